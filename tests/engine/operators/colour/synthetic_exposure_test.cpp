// Synthetic exposure: neutral value changes only by truncation; golden values at the ends; thread
// count does not change the result. Re exposure: equal values keep the image and extremes bend it.
#include "operators/colour/synthetic_exposure.h"

#include <gtest/gtest.h>

#include <cmath>

#include "colour_test_support.h"
#include "mp_types.h"

namespace {

TEST(SyntheticExposure, NeutralValueChangesOnlyByTruncation) {
  MP_SetEngineThreadCount(4);
  const Pixels src = AllValues();
  MP_Params p = ColourParams();
  p.p[0][0] = 0.5f;
  bool same = false;
  const Pixels out = RunBoth(&MP_calcPixelSyntheticExposePicture, src, 256, 256, p, &same);
  EXPECT_TRUE(same);
  int lowered = 0;
  for (size_t i = 0; i < src.size(); ++i) {
    ASSERT_LE(src[i] - out[i], 1);
    ASSERT_GE(src[i] - out[i], 0);
    lowered += src[i] != out[i];
  }
  EXPECT_GT(lowered, 0);
}

TEST(SyntheticExposure, GoldenValuesAtTheEnds) {
  MP_SetEngineThreadCount(3);
  MP_Params p = ColourParams();
  // v = 1: d = 1, e = 1/3. Black becomes 0.5, white stays white.
  p.p[0][0] = 1.0f;
  Pixels img = {0, 0, 0, 65535, 65535, 65535};
  EXPECT_EQ(MP_calcPixelSyntheticExposePicture(2, 1, img.data(), img.data(), 6, 6, &p), MP_SUCCESS);
  EXPECT_EQ(img, (Pixels{32767, 32767, 32767, 65535, 65535, 65535}));
  // v = 0: d = 1, e = 3. Mid-grey becomes 0.5 * 0.501^2 - 0.125 (about 0.0005), black stays 0.
  p.p[0][0] = 0.0f;
  img = {32768, 32768, 32768, 0, 0, 0};
  MP_calcPixelSyntheticExposePicture(2, 1, img.data(), img.data(), 6, 6, &p);
  const double expected = (0.5 * 0.501 * 0.501 - 0.125) * 65535.0;
  EXPECT_NEAR(img[0], expected, 2.0);
  EXPECT_EQ(img[3], 0);
}

TEST(SyntheticExposure, ThreadCountDoesNotChangeTheResult) {
  const Pixels src = AllValues();
  MP_Params p = ColourParams();
  p.p[0][0] = 0.3f;
  MP_SetEngineThreadCount(1);
  const Pixels one = RunBoth(&MP_calcPixelSyntheticExposePicture, src, 256, 256, p);
  MP_SetEngineThreadCount(7);
  EXPECT_EQ(RunBoth(&MP_calcPixelSyntheticExposePicture, src, 256, 256, p), one);
}

TEST(ReExposure, EqualValuesKeepTheImageAndExtremesBendIt) {
  MP_SetEngineThreadCount(4);
  const Pixels src = AllValues();
  MP_Params p = ColourParams();
  p.p[0][0] = p.p[1][0] = 0.37f;
  bool same = false;
  Pixels out = RunBoth(&MP_calcPixelReExposePicture, src, 256, 256, p, &same);
  EXPECT_TRUE(same);
  for (size_t i = 0; i < src.size(); ++i) ASSERT_LE(src[i] - out[i], 1);

  // a = 0, b = 1: g = (0.5 / 1.5)^1.3 (about 0.24), strongly lighter;
  // a = 1, b = 0: g = 3^1.3 (about 4.17), darker.
  const struct {
    float a, b;
    double g;
  } cases[] = {{0.0f, 1.0f, std::pow(0.5 / 1.5, 1.3)}, {1.0f, 0.0f, std::pow(1.5 / 0.5, 1.3)}};
  for (const auto& c : cases) {
    p.p[0][0] = c.a;
    p.p[1][0] = c.b;
    Pixels grey = {32768, 16384, 65535};
    EXPECT_EQ(MP_calcPixelReExposePicture(1, 1, grey.data(), grey.data(), 6, 6, &p), MP_SUCCESS);
    EXPECT_NEAR(grey[0], std::pow(32768 / 65535.0, c.g) * 65535.0, 2.0);
    EXPECT_NEAR(grey[1], std::pow(16384 / 65535.0, c.g) * 65535.0, 2.0);
    EXPECT_EQ(grey[2], 65535);
  }
}

}  // namespace
