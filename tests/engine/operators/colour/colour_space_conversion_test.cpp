// Color space conversion: identity matrices keep every value; round trip clamp and cleared block.
#include "operators/colour/colour_space_conversion.h"

#include <gtest/gtest.h>

#include "colour_test_support.h"

namespace {

void SetMatrices(MP_Params& p, const float (&into)[9], const float (&outOf)[9]) {
  for (int j = 0; j < 9; ++j) {
    p.p[3][j] = into[j];
    p.p[4][j] = outOf[j];
  }
}

constexpr float kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

TEST(ColorSpaceConversion, IdentityMatricesKeepEveryValue) {
  MP_SetEngineThreadCount(4);
  const Pixels src = AllValues();
  MP_Params p = ColourParams();
  SetMatrices(p, kIdentity, kIdentity);
  bool same = false;
  EXPECT_EQ(RunBoth(&MP_calcPixelColorSpaceConversion, src, 256, 256, p, &same), src);
  EXPECT_TRUE(same);
}

TEST(ColorSpaceConversion, RoundTripClampAndClearedBlock) {
  MP_SetEngineThreadCount(2);
  const Pixels src = AllValues();
  MP_Params p = ColourParams();
  const float toXYZ[9] = {0.4124f, 0.3576f, 0.1805f, 0.2126f, 0.7152f, 0.0722f, 0.0193f, 0.1192f, 0.9505f};
  const float fromXYZ[9] = {3.2406f, -1.5372f, -0.4986f, -0.9689f, 1.8758f, 0.0415f, 0.0557f, -0.2040f, 1.0570f};
  SetMatrices(p, toXYZ, fromXYZ);
  const Pixels round = RunBoth(&MP_calcPixelColorSpaceConversion, src, 256, 256, p);
  int worst = 0;
  for (size_t i = 0; i < src.size(); ++i) worst = std::max(worst, std::abs(round[i] - src[i]));
  EXPECT_LE(worst, 300);  // truncated 10-bit coefficients and the shifts

  // A narrower target: out-of-gamut results clamp per channel.
  const float boost[9] = {2, 0, 0, 0, 1, 0, 0, 0, 1};
  const float negate[9] = {1, 0, 0, 0, -1, 0, 0, 0, 1};
  SetMatrices(p, boost, negate);
  Pixels px = {50000, 1000, 7};
  MP_calcPixelColorSpaceConversion(1, 1, px.data(), px.data(), 6, 6, &p);
  EXPECT_EQ(px, (Pixels{65535, 0, 7}));

  // A cleared block turns the image black.
  MP_Params zero = ColourParams();
  px = {50000, 1000, 7};
  EXPECT_EQ(MP_calcPixelColorSpaceConversion(1, 1, px.data(), px.data(), 6, 6, &zero), MP_SUCCESS);
  EXPECT_EQ(px, (Pixels{0, 0, 0}));
}

}  // namespace
