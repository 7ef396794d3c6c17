// 3D LUT lookup and the LUT adjustment's intensity.

#include <gtest/gtest.h>

#include <vector>

#include "core/taskpool.h"
#include "engine/operators/colour/colour_blocks.h"
#include "framework/blend_modes.h"
#include "mp_types.h"
#include "operators/colour/lut.h"

namespace {

std::vector<float> Identity(int n) { return optest::IdentityLut(n); }

void AdjustIntensity(int n, const float* src, float* dst, float intensity) {
  MP_calcLUTtoLUTCalc(n, src, dst, intensity, 0.5f, 0.5f, 0.5f, 0.0f, 1.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
                      0.35385185f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.35385185f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
                      0.35385185f, 0.5f, 0.5f, 0, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
                      0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f,
                      0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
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

// With a layer method the looked-up colour (not yet clamped) is blended over
// the pixel's own colour by that mode, then clamped; a mode of 0 or below,
// or one outside the table, only clamps. The same on any thread count.
TEST(LutToImage, LayerMethodBlendsTheLookUpOverThePixel) {
  const int w = 23, h = 19;
  std::vector<uint16_t> src;
  for (int i = 0; i < w * h * 3; ++i) src.push_back(uint16_t((i * 7919) % 65536));
  // N = 2: corner entries, some outside 0..1; the look-up weights are the
  // normalised components themselves (red, then green, then blue).
  float lut[24];
  for (int i = 0; i < 24; ++i) lut[i] = float(int(i % 7) - 1) * 0.25f;
  auto lookUp = [&](const float* f, float* e) {
    for (int ch = 0; ch < 3; ++ch) {
      auto at = [&](int r, int g, int b) { return lut[3 * ((b * 2 + g) * 2 + r) + ch]; };
      const float r00 = at(0, 0, 0) * (1.0f - f[0]) + at(1, 0, 0) * f[0];
      const float r10 = at(0, 1, 0) * (1.0f - f[0]) + at(1, 1, 0) * f[0];
      const float r01 = at(0, 0, 1) * (1.0f - f[0]) + at(1, 0, 1) * f[0];
      const float r11 = at(0, 1, 1) * (1.0f - f[0]) + at(1, 1, 1) * f[0];
      const float g0 = r00 * (1.0f - f[1]) + r10 * f[1];
      const float g1 = r01 * (1.0f - f[1]) + r11 * f[1];
      e[ch] = g0 * (1.0f - f[2]) + g1 * f[2];
    }
  };
  for (const int mode : {0, 3, 13, 30, 83, 60, -4}) {
    std::vector<uint16_t> img = src;
    MP_SetEngineThreadCount(5);
    MP_calcLUTtoImage(w, h, 2, lut, mode, img.data());
    std::vector<uint16_t> one = src;
    MP_SetEngineThreadCount(1);
    MP_calcLUTtoImage(w, h, 2, lut, mode, one.data());
    EXPECT_EQ(img, one) << "mode " << mode;
    for (size_t i = 0; i + 3 <= src.size(); i += 3) {
      if (src[i] == 65535 || src[i + 1] == 65535 || src[i + 2] == 65535) continue;  // upper corner
      float c[3], e[3];
      for (int k = 0; k < 3; ++k) c[k] = float(src[i + k]) * MP_U16_TO_FLOAT;
      lookUp(c, e);
      if (mode > 0) MP_calcLayerMethod(c, e, mode);
      for (int k = 0; k < 3; ++k) {
        const float v = e[k] < 0.0f ? 0.0f : (e[k] > 1.0f ? 1.0f : e[k]);
        ASSERT_EQ(img[i + k], uint16_t(v * 65535.0f)) << "mode " << mode << " at " << i;
      }
    }
  }
}

TEST(LutToLutCalc, IntensityMovesEachEntryFromItsLatticeColour) {
  const int n = 3;
  std::vector<float> src(size_t(n * n * n * 3), 1.0f);
  std::vector<float> dst(src.size());
  AdjustIntensity(n, src.data(), dst.data(), 0.25f);
  const std::vector<float> id = Identity(n);
  ASSERT_EQ(id.size(), dst.size());
  for (size_t i = 0; i < dst.size(); ++i) EXPECT_NEAR(dst[i], id[i] + 0.25f * (1.0f - id[i]), 1e-6f) << i;
  AdjustIntensity(n, src.data(), dst.data(), 1.0f);
  for (float v : dst) EXPECT_FLOAT_EQ(v, 1.0f);
}
