// Bleach bypass, Sin City and the shadow and light balance.
#include <gtest/gtest.h>

#include <functional>

#include "engine/operators/colour/colour_blocks.h"
#include "engine/operators/op_fixture.h"
#include "operators/colour/film_looks.h"

using namespace optest;

namespace {

TEST(BleachBypass, MaskAndSaturationLimits) {
  const Image src = Textured(9, 7);
  auto bleach = [](float sat, float curve) {
    return With([=](MP_Params* p) {
      p->p[0][0] = 1.0f, p->p[1][0] = sat;
      FlatCurve(p, 2, curve);
      Layer(p, 3, 0, 100);
    });
  };
  EXPECT_EQ(RunSep(&MP_calcPixelBleachBypass, src, 9, 7, bleach(0.5f, 0.0f)), src);
  // sigma = 0: every pixel becomes a grey.
  const Image grey = RunSep(&MP_calcPixelBleachBypass, src, 9, 7, bleach(1.0f, 1.0f));
  for (size_t i = 0; i < grey.size(); i += 3) {
    ASSERT_NEAR(int(grey[i]), int(grey[i + 1]), 1);
    ASSERT_NEAR(int(grey[i + 1]), int(grey[i + 2]), 1);
  }
  EXPECT_EQ(RunSep(&MP_calcPixelBleachBypass, Image{0, 0, 0}, 1, 1, bleach(0.3f, 1.0f)), (Image{0, 0, 0}));
}

TEST(SinCity, TargetColourKeepsColourOthersTurnGreyAndGreysStayGrey) {
  auto look = [](float r, float g, float b) {
    return With([=](MP_Params* p) {
      for (int k = 0; k < 6; ++k) p->p[0][2 * k] = 0.2f * k, p->p[0][2 * k + 1] = 0.2f * k;
      p->p[1][2] = r, p->p[1][3] = g, p->p[1][4] = b;
      Layer(p, 2, 0, 100);
    });
  };
  const Image px = {50000, 5000, 5000, 5000, 5000, 50000, 20000, 20000, 20000};
  const Image out = RunSep(&MP_calcPixelSinCity, px, 3, 1, look(1.0f, 0.1f, 0.1f));
  EXPECT_GT(out[0], out[1] + 20000);            // red stays red
  EXPECT_NEAR(int(out[3]), int(out[5]), 3000);  // blue is nearly grey
  EXPECT_NEAR(int(out[6]), int(out[7]), 1);
  EXPECT_NEAR(int(out[7]), int(out[8]), 1);
  const Image inv = RunSep(&MP_calcPixelInvSinCity, px, 3, 1, look(1.0f, 0.1f, 0.1f));
  EXPECT_NEAR(int(inv[0]), int(inv[1]), 1);  // the target turns fully grey
  EXPECT_GT(inv[5], inv[3] + 10000);
}

TEST(BalanceShadowLight, ZeroStrengthIsTheIdentityAndDefaultsStretch) {
  const Image src = Textured(20, 16, 3, 9000);
  const Image same =
      RunSep(&MP_calcPixelBalanceShadowLight, src, 20, 16, With([](MP_Params* p) { Layer(p, 2, 0, 100); }));
  EXPECT_EQ(same, RoundTrip(src));
  const Image out = RunSep(&MP_calcPixelBalanceShadowLight, src, 20, 16, With([](MP_Params* p) {
    p->p[0][0] = 0.5f, p->p[1][0] = 0.5f;
    Layer(p, 2, 0, 100);
  }));
  uint16_t lo = 65535, hi = 0, slo = 65535, shi = 0;
  for (size_t i = 0; i < src.size(); ++i) {
    lo = std::min(lo, out[i]), hi = std::max(hi, out[i]);
    slo = std::min(slo, src[i]), shi = std::max(shi, src[i]);
  }
  EXPECT_LE(lo, slo);
  EXPECT_GE(hi, shi);
  // Per channel with zero strengths: the identity too.
  EXPECT_EQ(
      RunSep(&MP_calcPixelBalanceRGBShadowLight, src, 20, 16, With([](MP_Params* p) { Layer(p, 6, 0, 100); })),
      RoundTrip(src));
}

}  // namespace
