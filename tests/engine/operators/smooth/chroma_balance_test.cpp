// Balance chroma: greys and black keep their value a zero curve keeps everything; zero strength
// spreads the channels with their sum kept; iteration count follows the second row.
#include "operators/smooth/chroma_balance.h"

#include <gtest/gtest.h>

#include "engine/operators/op_fixture.h"

using namespace optest;

namespace {

std::unique_ptr<MP_Params> Balance(float strength, float iterations, float curve = 1.0f) {
  auto p = Block();
  p->p[0][0] = strength;
  p->p[1][0] = iterations;
  FlatCurve(p.get(), 2, curve);
  Layer(p.get(), 3, 0, 100);
  return p;
}

Image Pixel(uint16_t r, uint16_t g, uint16_t b) { return Flat(1, 1, r, g, b); }

Image Balanced(const Image& src, float strength, float iterations, float curve = 1.0f) {
  const int w = int(src.size() / 3);
  return RunSep(&MP_calcPixelBalanceChroma, src, w, 1, [=] { return Balance(strength, iterations, curve); });
}

TEST(BalanceChroma, GreysAndBlackKeepTheirValueAZeroCurveKeepsEverything) {
  for (uint16_t v : {0, 1000, 20000, 45000, 65535}) {
    const Image out = Balanced(Pixel(v, v, v), 1.0f, 1.0f);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(int(out[size_t(c)]), int(v), 1) << v;
  }
  const Image tex = Textured(20, 1, 3, 8000);
  EXPECT_EQ(Balanced(tex, 1.0f, 1.0f, 0.0f), tex);
}

// Strength 0: the iterations change nothing, the curve step spreads the
// channels with their sum kept.
TEST(BalanceChroma, ZeroStrengthSpreadsTheChannelsWithTheirSumKept) {
  const Image src = Pixel(40000, 30000, 10000);
  const Image out = Balanced(src, 0.0f, 0.5f);
  EXPECT_NE(out, src);
  EXPECT_NEAR(int(out[0]) + out[1] + out[2], 80000, 3);
  EXPECT_GT(int(out[0]) - int(out[2]), 30000);
}

// p[1][0] below about 0.047 gives one iteration, 1 gives 20; the strength
// acts through the iterations.
TEST(BalanceChroma, IterationCountFollowsTheSecondRow) {
  const Image src = Textured(30, 1, 5, 6000);
  EXPECT_EQ(Balanced(src, 1.0f, 0.0f), Balanced(src, 1.0f, 0.047f));
  EXPECT_NE(Balanced(src, 1.0f, 0.047f), Balanced(src, 1.0f, 0.048f));
  EXPECT_NE(Balanced(src, 1.0f, 1.0f), Balanced(src, 1.0f, 0.9f));
  EXPECT_NE(Balanced(src, 1.0f, 1.0f), Balanced(src, 0.0f, 1.0f));
}

}  // namespace
