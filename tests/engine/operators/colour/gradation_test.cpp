// Gradation curves: band rule and the worked pixels of the four variants.
#include <gtest/gtest.h>

#include "engine/operators/op_fixture.h"
#include "operators/colour/gradation.h"

using namespace optest;

namespace {

BlockMaker Curve(const float (&y)[6]) {
  return [y] {
    auto b = Block();
    for (int k = 0; k < 6; ++k) b->p[0][2 * k] = 0.2f * k, b->p[0][2 * k + 1] = y[k];
    Layer(b.get(), 1, 0, 100);
    return b;
  };
}
const float kIdentity[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
const float kLift[6] = {0.3f, 0.45f, 0.6f, 0.7f, 0.85f, 1.0f};

TEST(Gradation, BandsFollowThePixelCount) {
  EXPECT_EQ(MP_GradationBands(16, 100000), 2);
  EXPECT_EQ(MP_GradationBands(16, 200000), 4);
  EXPECT_EQ(MP_GradationBands(16, 300000), 8);
  EXPECT_EQ(MP_GradationBands(16, 600000), 16);
  EXPECT_EQ(MP_GradationBands(1, 100000), 1);
}

TEST(Gradation, BlackStaysBlackAndIdentityKnotsNearlyKeepMidTones) {
  const Image px = {0, 0, 0, 32768, 32768, 32768};
  const Image lifted = RunSep(&MP_calcPixelGradationLagrange, px, 2, 1, Curve(kLift));
  EXPECT_EQ(lifted[0], 0);
  EXPECT_GT(lifted[3], 32768 + 5000);
  const Image same = RunSep(&MP_calcPixelGradationLagrange, px, 2, 1, Curve(kIdentity));
  EXPECT_NEAR(int(same[3]), 32768, 30);
  const Image logSame = RunSep(&MP_calcPixelLogGradationLagrange, px, 2, 1, Curve(kIdentity));
  EXPECT_EQ(logSame[0], 0);
  EXPECT_NEAR(int(logSame[3]), 32768, 300);
}

TEST(Gradation, ChannelThatPassesWhiteClipsAlone) {
  const Image px = {60000, 20000, 10000};
  const Image out = RunSep(&MP_calcPixelGradationLagrange, px, 1, 1, Curve(kLift));
  EXPECT_EQ(out[0], 65535);
  EXPECT_LT(out[1], 65535);
  EXPECT_GT(out[1], 20000);
}

TEST(Gradation, HSLAndHSVKeepGreyGrey) {
  const Image grey = {20000, 20000, 20000};
  for (MP_OperatorDriver d : {&MP_calcPixelGradationHSLLagrange, &MP_calcPixelGradationHSVLagrange}) {
    const Image out = RunSep(d, grey, 1, 1, Curve(kLift));
    EXPECT_EQ(out[0], out[1]);
    EXPECT_EQ(out[1], out[2]);
    EXPECT_GT(out[0], 20000 + 5000);
  }
}

}  // namespace
