// Grey16 mask building blocks used by the sharpen passes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/taskpool.h"
#include "engine/operators/op_fixture.h"
#include "operators/masks/mask_blocks.h"

using namespace optest;

namespace {

TEST(MaskBlocks, BandCapByPixelCount) {
  struct Row {
    int jobs, w, h, want;
  };
  const Row rows[] = {{64, 400, 600, 8},   {64, 600, 600, 12},  {64, 900, 1000, 16},
                      {64, 1000, 1400, 32}, {64, 2000, 1000, 64}, {6, 10, 10, 6}, {0, 5, 5, 1}};
  for (const Row& r : rows) EXPECT_EQ(MP_MaskBandCap(r.jobs, r.w, r.h), r.want);
}

TEST(MaskBlocks, StretchMapsTheRangeOntoZeroTo65532) {
  MP_SetEngineThreadCount(6);
  std::vector<uint16_t> m = {1000, 3000, 3000, 1000, 2000, 1000};
  MP_MT_StretchMask(m.data(), 3, 2, nullptr);
  EXPECT_EQ(m, (std::vector<uint16_t>{0, 65532, 65532, 0, 4 * (1000 * 16383 / 2000), 0}));
  std::vector<uint16_t> flat(12, 777);
  MP_MT_StretchMask(flat.data(), 4, 3, nullptr);
  EXPECT_EQ(flat, std::vector<uint16_t>(12, 777));
  EXPECT_EQ(MP_MaskStretchTable[0], 65535u);
  EXPECT_EQ(MP_MaskStretchTable[777], 65535u);
}

TEST(MaskBlocks, LuminanceUsesFourteenBitWeights) {
  auto p = Block();
  const Image px = {65535, 0, 0, 1000, 2000, 3000};
  std::vector<uint16_t> lum(2);
  MP_MT_CalcMaskLuminance(px.data(), nullptr, lum.data(), 2, 1, p.get());
  const uint32_t wr = uint32_t(0.299f * 16384), wg = uint32_t(0.587f * 16384), wb = uint32_t(0.114f * 16384);
  EXPECT_EQ(lum[0], uint16_t((65535u * wr) >> 14));
  EXPECT_EQ(lum[1], uint16_t((1000u * wr + 2000u * wg + 3000u * wb) >> 14));
}

float Measured(float V, float c) {
  const float e = 0.8f - 0.799f * sqrtf(c);
  const float lo = ((1.0f - c) * 0.99f + 0.01f) * 0.0001f;
  return powf(V * (1.0f - lo) + lo, e) * 65535.0f;
}

TEST(MaskBlocks, DetailAtTheTopLeftPixelUsesItsFourNeighboursInside) {
  MP_SetEngineThreadCount(2);
  // 3 x 3 plane; at (0, 0) the pixel, its right, lower and lower-right
  // neighbours take part with weights 4, 2, 2, 1.
  const std::vector<uint16_t> lum = {10000, 20000, 0, 30000, 40000, 0, 0, 0, 0};
  std::vector<uint16_t> mask(9);
  MP_MT_CalcMaskDetail(0.5f, 0.0f, 1.0f, 1, 2, 3, 3, lum.data(), mask.data(), nullptr);
  const float M = float(10000 + 20000 + 30000 + 40000) / 4.0f, k = MP_U16_TO_FLOAT;
  float acc = 0;
  const float v[4] = {10000, 20000, 30000, 40000}, w[4] = {4, 2, 2, 1};
  for (int i = 0; i < 4; ++i) acc += w[i] * ((M - v[i]) * (M - v[i]));
  EXPECT_EQ(mask[0], uint16_t(int(Measured(acc * k * k / 9.0f, 0.5f))));
  // A flat plane gives the floor of the curve everywhere; the sign flips it.
  const std::vector<uint16_t> flat(12, 5000);
  std::vector<uint16_t> m2(12), m3(12);
  MP_MT_CalcMaskDetail(0.99f, 0.0f, 1.0f, 1, 2, 4, 3, flat.data(), m2.data(), nullptr);
  MP_MT_CalcMaskDetail(0.99f, 0.0f, -1.0f, 1, 2, 4, 3, flat.data(), m3.data(), nullptr);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(m2[i], uint16_t(int(Measured(0.0f, 0.99f))));
    EXPECT_EQ(m3[i], 65535 - m2[i]);
  }
}

TEST(MaskBlocks, DetailLuminanceAdditionAndNarrowImages) {
  MP_SetEngineThreadCount(3);
  const std::vector<uint16_t> lum = {60000, 60000, 60000, 1000, 1000, 1000};
  std::vector<uint16_t> hi(6), lo(6);
  MP_MT_CalcMaskDetail(0.5f, 0.5f, 1.0f, 1, 3, 1, 6, lum.data(), hi.data(), nullptr);
  MP_MT_CalcMaskDetail(0.5f, -0.5f, 1.0f, 1, 3, 1, 6, lum.data(), lo.data(), nullptr);
  // Highlights gain with a positive strength, shadows with a negative one.
  EXPECT_GT(hi[0], lo[0]);
  EXPECT_GT(lo[5], hi[5]);
  // DetailSR writes the same mask and leaves a stretch table for its range.
  std::vector<uint16_t> sr(6);
  MP_MT_CalcMaskDetailSR(0.5f, 0.5f, 1.0f, 1, 3, 1, 6, lum.data(), sr.data(), nullptr);
  EXPECT_EQ(sr, hi);
  uint16_t mn = 65535, mx = 0;
  for (uint16_t v : sr) mn = v < mn ? v : mn, mx = v > mx ? v : mx;
  EXPECT_EQ(MP_MaskStretchTable[mn], 0u);
  EXPECT_EQ(MP_MaskStretchTable[mx], 65532u);
}

}  // namespace
