// Storage transform of the side files and the tone curves of exposure matching.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "core/colormath.h"
#include "engine/operators/hdr/hdr_scene.h"
#include "image/image_stats.h"
#include "mp_params.h"
#include "operators/hdr/exposure_match.h"
#include "operators/hdr/storage_transform.h"

namespace {

std::vector<uint16_t> Noise(int w, int h, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<uint16_t> img(size_t(w) * size_t(h) * 3);
  for (uint16_t& v : img) v = uint16_t(rng());
  return img;
}

TEST(StorageTransform, ExactModesRoundTrip) {
  for (int mode : {0, MP_STORAGE_BYTE_PLANES, MP_STORAGE_SAVE_MODE}) {
    const auto original = Noise(13, 11, unsigned(mode) + 1);
    auto img = original;
    EXPECT_EQ(MP_CompressPrepareRGB16(img.data(), 13, 11, mode), mode);
    if (mode != 0) {
      EXPECT_NE(img, original);
    }
    EXPECT_TRUE(MP_CompressRestoreRGB16(img.data(), 13, 11, mode));
    EXPECT_EQ(img, original) << mode;
  }
}

TEST(StorageTransform, DifferenceCodingKeepsAllButTheLowestBit) {
  std::vector<uint16_t> row = {1001, 0, 0, 2000, 0, 0, 3001, 0, 0};
  MP_CompressPrepareRGB16(row.data(), 3, 1, MP_STORAGE_DIFFERENCE);
  EXPECT_EQ(row[0], 1001);
  EXPECT_EQ(row[3], 33268);
  EXPECT_EQ(row[6], 33268);
  MP_CompressRestoreRGB16(row.data(), 3, 1, MP_STORAGE_DIFFERENCE);
  EXPECT_EQ(row[3], 2001);
  EXPECT_EQ(row[6], 3001);
  // Mode 3 (the projects without a stored mode): difference coding, then planes.
  const auto original = Noise(9, 4, 3);
  auto img = original;
  MP_CompressPrepareRGB16(img.data(), 9, 4, 3);
  MP_CompressRestoreRGB16(img.data(), 9, 4, 3);
  for (size_t i = 0; i < img.size(); ++i) {
    const size_t rowFirst = i / 27 * 27 + i % 3;  // the row's first sample of the channel
    EXPECT_EQ(img[i], uint16_t((original[i] & ~1u) | (original[rowFirst] & 1u))) << i;
  }
}

TEST(StorageTransform, BlockCosineTransform) {
  // A constant block: DC coefficient 125 (stored 32892), every other 32767.
  std::vector<uint16_t> plane(64, 1000), coeff(64, 0);
  MP_ForwardDCT8x8Plane(plane.data(), coeff.data(), 8, 8);
  EXPECT_EQ(coeff[0], 32892);
  for (int i = 1; i < 64; ++i) EXPECT_EQ(coeff[size_t(i)], 32767) << i;
  std::vector<uint16_t> back(64, 0);
  MP_InverseDCT8x8Plane(coeff.data(), back.data(), 8, 8);
  for (uint16_t v : back) EXPECT_NEAR(v, 1000, 1);

  // Mode 8 on 12 x 10: per plane 64 coefficients, 32 remainder columns, 24
  // remainder row samples; the remainder is stored untouched.
  std::vector<uint16_t> img(12 * 10 * 3);
  for (size_t i = 0; i < img.size(); ++i) img[i] = uint16_t(1000 + (i % 3) * 80);
  auto prepared = img;
  MP_CompressPrepareRGB16(prepared.data(), 12, 10, MP_STORAGE_DCT_GROUPED);
  for (int p = 0; p < 3; ++p) {
    const uint16_t* q = prepared.data() + p * 120;
    EXPECT_EQ(q[0], 32767 + 125 + 10 * p);
    for (int i = 64; i < 120; ++i) EXPECT_EQ(q[i], 1000 + p * 80) << p << " " << i;
  }
  // A photograph-like image comes back close but not exact through 4 and 8.
  const HdrScene scene{64.0f, 48.0f};
  const auto photo = scene.Render(64, 48, IdentityMap);
  for (int mode : {MP_STORAGE_DCT, MP_STORAGE_DCT_GROUPED}) {
    auto t = photo;
    MP_CompressPrepareRGB16(t.data(), 64, 48, mode);
    MP_CompressRestoreRGB16(t.data(), 64, 48, mode);
    double err = 0.0;
    for (size_t i = 0; i < t.size(); ++i) err += std::abs(int(t[i]) - int(photo[i]));
    EXPECT_LT(err / double(t.size()), 16.0) << mode;
  }
}

std::unique_ptr<MP_Params> Curve(float p0, float p1) {
  auto p = std::make_unique<MP_Params>();
  p->p[0][0] = p0;
  p->p[1][0] = p1;
  return p;
}

TEST(ToneCurves, GammaGainAndTheGainMeasure) {
  std::vector<uint16_t> values(65536 * 3);
  for (size_t i = 0; i < values.size(); ++i) values[i] = uint16_t(i / 3);
  auto t = values;
  ASSERT_EQ(MP_ApplyGammaRGB16(65536, 1, t.data(), t.data(), 6, 6, Curve(0.5f, 0.5f).get()), 0);
  EXPECT_EQ(t[257 * 3], 256);
  int lower = 0;
  for (int i = 0; i < 65536; ++i) lower += t[size_t(i) * 3] == i - 1;
  EXPECT_EQ(lower, 512);
  t = values;
  MP_ApplyGainRGB16(65536, 1, t.data(), t.data(), 6, 6, Curve(0.5f, 1.0f).get());
  EXPECT_EQ(t[5958 * 3], 65535);
  EXPECT_EQ(t[5957 * 3], 65527);
  MP_UI_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f);
  const std::vector<uint16_t> white(30, 65535);
  EXPECT_FLOAT_EQ(MP_GetAverageLuminanceWithGain(10, 1, white.data(), Curve(0.5f, 0.5f).get()), 4095.0f / 4096.0f);
}

TEST(ExposureMatching, GammaMovesTheAverageToTheTarget) {
  MP_UI_SetLuminanceWeights(0.3f, 0.59f, 0.11f);
  const HdrScene scene{96.0f, 64.0f};
  const auto full0 = scene.Render(96, 64, IdentityMap, 0.5f);
  const auto prev0 = scene.Render(
      48, 32,
      [](float x, float y, float* sx, float* sy) {
        *sx = x * 2.0f;
        *sy = y * 2.0f;
      },
      0.5f);
  const float current = MP_UI_GetAverageLuminanceExact(48, 32, prev0.data());
  auto full = full0, prev = prev0;
  ASSERT_EQ(
      MP_MatchExposureGamma(96, 64, 48, 32, current, current, full.data(), full.data(), prev.data(), prev.data()),
      0);
  EXPECT_EQ(full, full0);
  const float target = current + 0.15f;
  ASSERT_EQ(
      MP_MatchExposureGamma(96, 64, 48, 32, current, target, full.data(), full.data(), prev.data(), prev.data()),
      0);
  EXPECT_NEAR(MP_UI_GetAverageLuminanceExact(48, 32, prev.data()), target, 0.02f);
  EXPECT_GT(MP_UI_GetAverageLuminanceExact(96, 64, full.data()), current + 0.1f);

  auto levels = full0, lprev = prev0;
  ASSERT_EQ(
      MP_MatchExposureLevels(96, 64, 48, 32, current, current + 0.0008f, levels.data(), nullptr, lprev.data()), 0);
  EXPECT_EQ(levels, full0);
  ASSERT_EQ(MP_MatchExposureLevels(96, 64, 48, 32, current, current * 0.5f, levels.data(), nullptr, lprev.data()),
            0);
  EXPECT_NEAR(MP_UI_GetAverageLuminanceExact(48, 32, lprev.data()), current * 0.5f, 0.02f);
}

}  // namespace
