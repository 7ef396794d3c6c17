// 3D LUT lookup and the LUT adjustment's intensity.

#include <gtest/gtest.h>

#include <vector>

#include "operators/colour/lut.h"

namespace {

std::vector<float> Identity(int n) {
  std::vector<float> lut;
  for (int b = 0; b < n; ++b)
    for (int g = 0; g < n; ++g)
      for (int r = 0; r < n; ++r)
        for (int c : {r, g, b}) lut.push_back(float(c) / float(n - 1));
  return lut;
}

void AdjustIntensity(int n, const float* src, float* dst, float intensity) {
  MP_calcLUTtoLUTCalc(n, src, dst, intensity, 0.5f, 0.5f, 0.5f, 0.0f, 1.0f, 0.0f, 0.5f, 0.5f, 0.5f,
                      0.5f, 0.5f, 0.35385185f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.35385185f, 0.5f,
                      0.5f, 0.5f, 0.5f, 0.5f, 0.35385185f, 0.5f, 0.5f, 0, 0.5f, 0.5f, 0.5f, 0.5f,
                      0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
                      0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                      0.0f, 0.0f);
}

}  // namespace

TEST(LutToImage, IdentityKeepsTheImageToOneUnitAndEntriesAreClampedAfterLookUp) {
  std::vector<uint16_t> img;
  for (int i = 0; i < 64 * 3; ++i) img.push_back(uint16_t(i * 1031 % 65536));
  img[0] = img[1] = img[2] = 0;
  img[3] = img[4] = img[5] = 65535;
  const std::vector<uint16_t> original = img;
  const std::vector<float> lut = Identity(17);
  MP_calcLUTtoImage(8, 8, 17, lut.data(), 0, img.data());
  for (size_t i = 0; i < img.size(); ++i) {
    EXPECT_LE(img[i], original[i]) << i;
    EXPECT_GE(img[i] + 1, original[i]) << i;
  }
  EXPECT_EQ(img[3], 65535);

  // Entries outside 0..1 clamp; N = 1 takes entry 0 for every pixel.
  std::vector<float> big(2 * 2 * 2 * 3, 1.5f);
  MP_calcLUTtoImage(8, 8, 2, big.data(), 0, img.data());
  for (uint16_t v : img) ASSERT_EQ(v, 65535);
  const float one[3] = {0.25f, -1.0f, 0.5f};
  MP_calcLUTtoImage(8, 8, 1, one, 0, img.data());
  EXPECT_EQ(img[0], uint16_t(0.25f * 65535.0f));
  EXPECT_EQ(img[1], 0);
  EXPECT_EQ(img[2], uint16_t(0.5f * 65535.0f));
}

TEST(LutToLutCalc, IntensityMovesEachEntryFromItsLatticeColour) {
  const int n = 3;
  std::vector<float> src(size_t(n * n * n * 3), 1.0f);
  std::vector<float> dst(src.size());
  AdjustIntensity(n, src.data(), dst.data(), 0.25f);
  const std::vector<float> id = Identity(n);
  for (size_t i = 0; i < dst.size(); ++i) EXPECT_NEAR(dst[i], id[i] + 0.25f * (1.0f - id[i]), 1e-6f) << i;
  AdjustIntensity(n, src.data(), dst.data(), 1.0f);
  for (float v : dst) EXPECT_FLOAT_EQ(v, 1.0f);
}
