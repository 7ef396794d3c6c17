// Combined pre pass: neutral rows pass the image unchanged; smooths flat noise keeps uniform areas
// and clamps the gains; dark areas lose colour and panorama wraps a one pixel column.
#include "operators/enhance/prepass.h"

#include <gtest/gtest.h>

#include "core/parameters.h"
#include "engine/operators/op_fixture.h"

using namespace optest;

namespace {

std::unique_ptr<MP_Params> Neutral() {
  auto p = Block();
  for (int k : {0, 4, 8}) p->p[3][k] = p->p[4][k] = 1.0f;
  return p;
}

TEST(CombinedPrePass, NeutralRowsPassTheImageUnchanged) {
  const Image src = Textured(33, 21);
  EXPECT_EQ(RunSep(&MP_calcPixelCombinedPrePass, src, 33, 21, Neutral, 3), src);
  EXPECT_EQ(RunInPlace(&MP_calcPixelCombinedPrePass, src, 33, 21, Neutral, 5), src);
}

TEST(CombinedPrePass, SmoothsFlatNoiseKeepsUniformAreasAndClampsTheGains) {
  auto smooth = [] {
    auto p = Neutral();
    p->p[0][0] = 1.0f;
    return p;
  };
  const Image flat = Flat(9, 7, 20000, 30000, 40000);
  EXPECT_EQ(RunSep(&MP_calcPixelCombinedPrePass, flat, 9, 7, smooth), flat);
  // Weak noise is pulled toward the neighbourhood mean.
  Image noisy = flat;
  noisy[(3 * 9 + 4) * 3 + 1] += 300;
  const Image out = RunSep(&MP_calcPixelCombinedPrePass, noisy, 9, 7, smooth);
  EXPECT_LT(out[(3 * 9 + 4) * 3 + 1], 30300);
  // Gains beyond full scale saturate.
  auto bright = [] {
    auto p = Neutral();
    p->p[3][0] = 4.0f;
    return p;
  };
  EXPECT_EQ(RunSep(&MP_calcPixelCombinedPrePass, flat, 9, 7, bright)[0], 65535);
}

TEST(CombinedPrePass, DarkAreasLoseColourAndPanoramaWrapsAOnePixelColumn) {
  auto desat = [] {
    auto p = Neutral();
    p->p[1][0] = 1.0f;
    return p;
  };
  const Image dark = Flat(4, 4, 2000, 8000, 4000);
  const Image out = RunSep(&MP_calcPixelCombinedPrePass, dark, 4, 4, desat);
  EXPECT_LT(std::abs(int(out[0]) - int(out[1])), 6000 - 1000);

  MP_UI_SetPanoramaMode(1);
  auto smooth = [] {
    auto p = Neutral();
    p->p[0][0] = 0.7f;
    return p;
  };
  const Image column = Textured(1, 9);
  const Image a = RunSep(&MP_calcPixelCombinedPrePass, column, 1, 9, smooth, 1);
  const Image b = RunSep(&MP_calcPixelCombinedPrePass, column, 1, 9, smooth, 4);
  MP_UI_SetPanoramaMode(0);
  EXPECT_EQ(a, b);
}

}  // namespace
