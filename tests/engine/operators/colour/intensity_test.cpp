// Colour intensity and vibrance: exponent, table and the worked pixels.
#include <gtest/gtest.h>

#include "engine/operators/op_fixture.h"
#include "operators/colour/intensity.h"
#include "operators/frame/driver_frame.h"
#include "core/buffers.h"
#include "core/colormath.h"
#include "core/lookup_tables.h"
#include "core/parameters.h"
#include "framework/splines.h"
#include "image/copy_transform.h"

using namespace optest;

namespace {

BlockMaker Intensity(float p, float curve) {
  return [=] {
    auto b = Block();
    b->p[0][0] = p;
    FlatCurve(b.get(), 1, curve);
    Layer(b.get(), 2, 0, 100);
    return b;
  };
}

TEST(ColorIntensity, ExponentOfTheSlider) {
  EXPECT_FLOAT_EQ(MP_ColorIntensityExponent(0.0f), 0.0f);
  EXPECT_FLOAT_EQ(MP_ColorIntensityExponent(0.5f), 1.25f);
  EXPECT_FLOAT_EQ(MP_ColorIntensityExponent(0.4999f), 2.5f * 0.4999f);
  EXPECT_FLOAT_EQ(MP_ColorIntensityExponent(1.0f), 6.25f);
}

TEST(ColorIntensity, BlackWhiteAndTheMaskCurve) {
  const Image bw = {0, 0, 0, 65535, 65535, 65535};
  EXPECT_EQ(RunSep(&MP_calcPixelColorIntensity, bw, 2, 1, Intensity(0.9f, 1.0f)),
            (Image{65, 65, 65, 65535, 65535, 65535}));
  // Curve 0: every pixel is its normalised source.
  const Image src = Textured(9, 7);
  const Image out = RunSep(&MP_calcPixelColorIntensity, src, 9, 7, Intensity(0.9f, 0.0f));
  for (size_t i = 0; i < src.size(); ++i)
    ASSERT_EQ(out[i], uint16_t(int((float(src[i]) * MP_U16_TO_FLOAT * 0.999f + 0.001f) * 65535.0f)));
}

TEST(ColorIntensity, ZeroStrengthTurnsTheImageGrey) {
  const Image src = {10000, 30000, 50000};
  const Image out = RunSep(&MP_calcPixelColorIntensity, src, 1, 1, Intensity(0.0f, 1.0f));
  EXPECT_NEAR(int(out[0]), int(out[1]), 1);
  EXPECT_NEAR(int(out[1]), int(out[2]), 1);
  EXPECT_NEAR(int(out[0]), 30000, 40);
}

TEST(ColorIntensity, RaisingKeepsTheComponentSum) {
  const Image src = {12000, 30000, 20000};
  const Image out = RunSep(&MP_calcPixelColorIntensity, src, 1, 1, Intensity(0.8f, 1.0f));
  EXPECT_NEAR(int(out[0]) + out[1] + out[2], int(src[0]) + src[1] + src[2], 200);
  EXPECT_GT(int(out[1]) - int(out[0]), int(src[1]) - int(src[0]));  // more saturated
}

TEST(ColorVibrance, WeightSparesSaturatedAndSkinTones) {
  // Run the intensity table for p = 0.8 through the driver, then evaluate pixels.
  const Image any = {1000, 2000, 3000};
  RunSep(&MP_calcPixelColorIntensity, any, 1, 1, Intensity(0.8f, 1.0f));
  auto p = Block();
  // Pale blue (h = 210, sat = 0.2): w = 0.9.
  const float pale[3] = {0.8f, 0.9f, 1.0f};
  float I[3], E[3];
  MP_ColorIntensityPixel(0, pale, 0.8f, p.get(), I);
  MP_ColorIntensityPixel(1, pale, 0.8f, p.get(), E);
  // The hue of 210 degrees carries float rounding, and sqrt(x) magnifies it.
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(E[c], 0.1f * pale[c] + 0.9f * I[c], 2e-4f);
  // Strongly saturated orange (h = 30, sat near 1): w near 0.
  const float orange[3] = {1.0f, 0.5005f, 0.001f};
  MP_ColorIntensityPixel(1, orange, 0.8f, p.get(), E);
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(E[c], orange[c], 0.002f);
  // Smart vibrance, raising, on a saturated pixel: w near 0 as well.
  const float sat[3] = {0.001f, 0.9f, 0.2f};
  MP_ColorIntensityPixel(2, sat, 0.8f, p.get(), E);
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(E[c], sat[c], 0.002f);
}

}  // namespace
