// Mask building blocks used by the pre-smoothing: luminance, detail measure,
// stretch and blur.
#include "framework/mask_planes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/parameters.h"
#include "core/taskpool.h"
#include "mp_params.h"

namespace {

struct EngineGuard {
  int smooth = MP_UI_GetPrecalcSmooth();
  int panorama = MP_UI_GetPanoramaMode();
  int threads = MP_UI_GetIdealThreadCount();
  ~EngineGuard() {
    MP_UI_SetPrecalcSmooth(smooth);
    MP_UI_SetPanoramaMode(panorama);
    MP_SetEngineThreadCount(threads);
  }
};

std::vector<uint16_t> Plane(int w, int h, uint32_t seed) {
  std::vector<uint16_t> v(size_t(w) * h);
  for (auto& x : v) {
    seed = seed * 214013u + 2531011u;
    x = uint16_t(seed >> 16);
  }
  return v;
}

float Floor(float c) { return ((1.0f - c) * 0.99f + 0.01f) * 0.0001f; }

}  // namespace

TEST(MaskPlanes, JobCountIsCappedBySize) {
  EXPECT_EQ(MP_MaskJobCount(64, 100, 100), 8);
  EXPECT_EQ(MP_MaskJobCount(64, 600, 600), 12);  // 360,000 pixels
  EXPECT_EQ(MP_MaskJobCount(64, 800, 800), 16);  // 640,000 pixels
  EXPECT_EQ(MP_MaskJobCount(10, 600, 600), 10);
  EXPECT_EQ(MP_MaskJobCount(64, 1000, 1200), 32);
  EXPECT_EQ(MP_MaskJobCount(64, 2000, 2000), 64);
  EXPECT_EQ(MP_MaskJobCount(4, 10, 10), 4);
}

TEST(MaskPlanes, Luminance) {
  EngineGuard guard;
  auto p = std::make_unique<MP_Params>();
  p->lumr = 0.299f, p->lumg = 0.587f, p->lumb = 0.114f;
  std::vector<uint16_t> src = {65535, 65535, 65535, 65535, 0, 0};
  std::vector<uint16_t> smoothed = {32767, 0, 0, 32767, 0, 0};
  std::vector<uint16_t> lum(2);
  MP_UI_SetPrecalcSmooth(0);
  MP_MT_CalcMaskLuminance(src.data(), smoothed.data(), lum.data(), 2, 1, p.get());
  EXPECT_EQ(lum[0], 65527);  // weights 4898 + 9617 + 1867 = 16382
  EXPECT_EQ(lum[1], (65535u * 4898u) >> 14);
  MP_UI_SetPrecalcSmooth(0x100);
  MP_MT_CalcMaskLuminance(src.data(), smoothed.data(), lum.data(), 2, 1, p.get());
  EXPECT_EQ(lum[0], (65535u * 32767u) >> 15);  // 65533
  EXPECT_EQ(lum[1], (65535u * 32767u) >> 15);
}

TEST(MaskPlanes, StretchMapsTheRangeOntoFullScale) {
  std::vector<uint16_t> m = {1000, 3000, 1000, 3000, 2000, 1000};
  MP_MT_StretchMask(m.data(), 3, 2, nullptr);
  EXPECT_EQ(m, (std::vector<uint16_t>{0, 65532, 0, 65532, 4 * 8191, 0}));
  std::vector<uint16_t> flat(12, 777);
  MP_MT_StretchMask(flat.data(), 4, 3, nullptr);
  for (uint16_t v : flat) EXPECT_EQ(v, 777);
  EXPECT_EQ(MP_MaskStretchTable[0], 65535u);
  EXPECT_EQ(MP_MaskStretchTable[65535], 65535u);
}

TEST(MaskPlanes, DetailMeasure) {
  EngineGuard guard;
  MP_UI_SetPanoramaMode(0);
  const float c = 0.5f, e = 0.8f - 0.799f * std::sqrt(c);
  // A flat plane has no detail: the floor of the power curve everywhere.
  std::vector<uint16_t> flat(5 * 4, 20000), mask(flat.size(), 1);
  MP_MT_CalcMaskDetail(c, 0.0f, 1.0f, 1, 4, 5, 4, flat.data(), mask.data(), nullptr);
  const int floorValue = int(std::pow(Floor(c), e) * 65535.0f);
  for (uint16_t v : mask) EXPECT_EQ(v, floorValue);
  // Negative sign inverts.
  MP_MT_CalcMaskDetail(c, 0.0f, -1.0f, 1, 4, 5, 4, flat.data(), mask.data(), nullptr);
  for (uint16_t v : mask) EXPECT_EQ(v, 65535 - floorValue);

  // The top-left pixel uses itself, its right and lower neighbours and the
  // diagonal one, weighted 4, 2, 2, 1 about their plain mean.
  const std::vector<uint16_t> lum = {1000, 5000, 9000, 200, 30000, 700, 4000, 100, 60000};
  std::vector<uint16_t> out(9);
  MP_MT_CalcMaskDetail(c, 0.0f, 1.0f, 1, 2, 3, 3, lum.data(), out.data(), nullptr);
  const float k = 1.0f / 65535.0f;
  const float m = float(1000 + 5000 + 200 + 30000) / 4.0f;
  auto sq = [&](float v) { return (m - v) * (m - v); };
  const float v = (4 * sq(1000) + 2 * sq(5000) + 2 * sq(200) + 1 * sq(30000)) * k * k / 9.0f;
  EXPECT_NEAR(out[0], std::trunc(std::pow(v * (1 - Floor(c)) + Floor(c), e) * 65535.0f), 1.0);
  // The centre pixel: the full 3 x 3, weights summing to 16.
  float mc = 0;
  for (uint16_t x : lum) mc += x;
  mc = float(int(mc)) * 0.11111111f;
  const int wts[9] = {1, 2, 1, 2, 4, 2, 1, 2, 1};
  float vc = 0;
  for (int i = 0; i < 9; ++i) vc += float(wts[i]) * (mc - float(lum[i])) * (mc - float(lum[i]));
  vc = vc * k * k * 0.0625f;
  EXPECT_NEAR(out[4], std::trunc(std::pow(vc * (1 - Floor(c)) + Floor(c), e) * 65535.0f), 1.0);

  // One pixel wide: every pixel gets a value; null planes do nothing.
  std::vector<uint16_t> col = {10, 60000, 10, 60000}, colOut(4, 3);
  MP_MT_CalcMaskDetail(c, 0.0f, 1.0f, 1, 8, 1, 4, col.data(), colOut.data(), nullptr);
  for (uint16_t x : colOut) EXPECT_GT(x, floorValue);
  MP_MT_CalcMaskDetail(c, 0.0f, 1.0f, 1, 8, 1, 4, nullptr, colOut.data(), nullptr);

  // Thread count does not change the mask.
  const auto big = Plane(97, 61, 9);
  std::vector<uint16_t> a(big.size()), b(big.size());
  MP_MT_CalcMaskDetail(0.3f, 0.4f, 1.0f, 1, 1, 97, 61, big.data(), a.data(), nullptr);
  MP_MT_CalcMaskDetail(0.3f, 0.4f, 1.0f, 1, 13, 97, 61, big.data(), b.data(), nullptr);
  EXPECT_EQ(a, b);
}

TEST(MaskPlanes, LuminanceAdditionAndWriteRule) {
  EXPECT_EQ(MP_MaskWriteValue(100.7f, 50000, 0.0f, 1.0f), 100);
  EXPECT_EQ(MP_MaskWriteValue(100.0f, 50000, 0.5f, 1.0f), 100 + int(float((50000 - 32768) * 2) * 0.5f));
  EXPECT_EQ(MP_MaskWriteValue(100.0f, 20000, 0.5f, 1.0f), 100);  // highlights only
  EXPECT_EQ(MP_MaskWriteValue(100.0f, 1000, -1.0f, 1.0f), 100 + (65534 - 2000));
  EXPECT_EQ(MP_MaskWriteValue(65000.0f, 65535, 1.0f, 1.0f), 65535);
  EXPECT_EQ(MP_MaskWriteValue(100.0f, 0, 0.0f, -1.0f), 65435);
}

TEST(MaskPlanes, BlurInPlace) {
  EngineGuard guard;
  MP_UI_SetPanoramaMode(0);
  const int w = 16, h = 9;
  const auto orig = Plane(w, h, 21);
  std::vector<uint16_t> work(orig.size());
  auto m = orig;
  MP_MT_BlurMaskTo(m.data(), w, h, 0.99f, work.data());
  EXPECT_EQ(m, orig);
  MP_MT_BlurMaskTo(m.data(), w, h, 1.5f, work.data());  // two passes of radius 1 / 2 = 0
  EXPECT_EQ(m, orig);
  MP_MT_BlurMaskTo(m.data(), w, h, 1.0f, work.data());
  EXPECT_NE(m, orig);
  // Panorama mode wraps around the left and right border: a bright left
  // column bleeds into the right one.
  std::vector<uint16_t> edge(size_t(w) * h, 0);
  for (int y = 0; y < h; ++y) edge[size_t(y) * w] = 60000;
  auto clamped = edge;
  MP_MT_BlurMaskTo(clamped.data(), w, h, 1.0f, work.data());
  EXPECT_EQ(clamped[size_t(4) * w + w - 1], 0);
  MP_UI_SetPanoramaMode(1);
  MP_MT_BlurMaskTo(edge.data(), w, h, 1.0f, work.data());
  EXPECT_GT(edge[size_t(4) * w + w - 1], 0);
}
