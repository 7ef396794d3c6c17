// Local whitebalance: lowers the dominant channel of the cast; zero strength neutral and black
// neighbourhoods keep the pixels.
#include "operators/colour/local_white_balance.h"

#include <gtest/gtest.h>

#include "engine/operators/op_fixture.h"
#include "engine/operators/kernel_block.h"

using namespace optest;

namespace {

std::unique_ptr<MP_Params> Balance(int r, float strength) {
  auto p = Block();
  SmallKernel(p.get(), r);
  p->p[1][0] = strength;
  Layer(p.get(), 2, 0, 100);
  return p;
}

// A neighbourhood of mean (1, 0.5, 0.5) in proportion gives the cast
// a = (1, 0.25, 0.25), v = 1.5, and at full strength the factors 0.6625 for
// red and 1.253 for green and blue.
TEST(LocalWhitebalance, LowersTheDominantChannelOfTheCast) {
  const Image cast = Flat(12, 9, 40000, 20000, 20000);
  const Image out = RunSep(&MP_calcPixelLocalWhitebalance, cast, 12, 9, [] { return Balance(3, 1.0f); });
  ASSERT_EQ(out.size(), size_t(12) * 9 * 3);
  for (size_t i = 0; i < out.size(); i += 3) {
    ASSERT_NEAR(int(out[i]), int(40000 * 0.6625), 3);
    ASSERT_NEAR(int(out[i + 1]), int(20000 * 1.2531), 3);
    ASSERT_NEAR(int(out[i + 2]), int(20000 * 1.2531), 3);
  }
}

TEST(LocalWhitebalance, ZeroStrengthNeutralAndBlackNeighbourhoodsKeepThePixels) {
  const Image tex = Textured(16, 10, 3, 4000);
  EXPECT_EQ(RunSep(&MP_calcPixelLocalWhitebalance, tex, 16, 10, [] { return Balance(3, 0.0f); }), RoundTrip(tex));
  const Image grey = Flat(10, 8, 30000, 30000, 30000);
  const Image g = RunSep(&MP_calcPixelLocalWhitebalance, grey, 10, 8, [] { return Balance(3, 1.0f); });
  for (size_t i = 0; i < g.size(); ++i) ASSERT_NEAR(int(g[i]), 30000, 2);
  const Image black = Flat(10, 8, 0, 0, 0);
  EXPECT_EQ(RunSep(&MP_calcPixelLocalWhitebalance, black, 10, 8, [] { return Balance(0, 1.0f); }), black);
}

}  // namespace
