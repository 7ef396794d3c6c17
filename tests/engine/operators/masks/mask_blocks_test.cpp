// The detail mask with its stretch table, used by the enlargement passes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/taskpool.h"
#include "engine/operators/op_fixture.h"
#include "framework/mask_blocks.h"

using namespace optest;

namespace {

TEST(MaskDetailSR, SameMaskAndAStretchTableForItsRange) {
  MP_SetEngineThreadCount(3);
  const std::vector<uint16_t> lum = {60000, 60000, 60000, 1000, 1000, 1000};
  std::vector<uint16_t> hi(6), lo(6);
  MP_MT_CalcMaskDetail(0.5f, 0.5f, 1.0f, 1, 3, 1, 6, lum.data(), hi.data(), nullptr);
  MP_MT_CalcMaskDetail(0.5f, -0.5f, 1.0f, 1, 3, 1, 6, lum.data(), lo.data(), nullptr);
  // Highlights gain with a positive strength, shadows with a negative one.
  EXPECT_GT(hi[0], lo[0]);
  EXPECT_GT(lo[5], hi[5]);
  // DetailSR writes the same mask and leaves a stretch table for its range;
  // a constant mask leaves 65535 everywhere.
  std::vector<uint16_t> sr(6);
  MP_MT_CalcMaskDetailSR(0.5f, 0.5f, 1.0f, 1, 3, 1, 6, lum.data(), sr.data(), nullptr);
  EXPECT_EQ(sr, hi);
  uint16_t mn = 65535, mx = 0;
  for (uint16_t v : sr) mn = v < mn ? v : mn, mx = v > mx ? v : mx;
  EXPECT_EQ(MP_MaskStretchTable[mn], 0u);
  EXPECT_EQ(MP_MaskStretchTable[mx], 65532u);
  const std::vector<uint16_t> flat(12, 5000);
  std::vector<uint16_t> m(12);
  MP_MT_CalcMaskDetailSR(0.5f, 0.0f, 1.0f, 1, 3, 4, 3, flat.data(), m.data(), nullptr);
  EXPECT_EQ(MP_MaskStretchTable[m[0]], 65535u);
  EXPECT_EQ(MP_MaskStretchTable[0], 65535u);
}

}  // namespace

namespace {

TEST(MaskBlocks, ReshapingBlocksFollowTheirRules) {
  MP_SetEngineThreadCount(3);
  const int w = 5, h = 4;
  std::vector<uint16_t> m(w * h);
  for (int i = 0; i < w * h; ++i) m[size_t(i)] = uint16_t(i * 3000);
  const std::vector<uint16_t> orig = m;

  MP_MT_InvertMask(m.data(), w, h, 0, nullptr);
  EXPECT_EQ(m, orig);
  MP_MT_InvertMask(m.data(), w, h, 1, nullptr);
  for (int i = 0; i < w * h; ++i) EXPECT_EQ(m[size_t(i)], 65535 - orig[size_t(i)]);

  m = orig;
  MP_MT_ScaleMask(m.data(), w, h, 1.0f, nullptr);
  EXPECT_EQ(m, orig);
  MP_MT_ScaleMask(m.data(), w, h, 0.25f, nullptr);
  for (int i = 0; i < w * h; ++i)
    EXPECT_EQ(m[size_t(i)], uint16_t(int(float(orig[size_t(i)]) * 0.25f + 0.75f * 65535.0f)));

  std::vector<uint16_t> t = orig, other(w * h, 20000);
  MP_MT_MinimumMask(t.data(), other.data(), w, h, nullptr);
  for (int i = 0; i < w * h; ++i) EXPECT_EQ(t[size_t(i)], std::min<uint16_t>(orig[size_t(i)], 20000));

  // Squeeze: pairs averaged into the left half, the right half repeats it;
  // an odd width takes the last left value for its extra column.
  std::vector<uint16_t> row = {10, 20, 30, 50, 7};
  MP_MT_SqueezeMaskSideBySide(row.data(), 5, 1, nullptr);
  EXPECT_EQ(row, (std::vector<uint16_t>{15, 40, 15, 40, 40}));
  std::vector<uint16_t> one = {123, 456};
  MP_MT_SqueezeMaskSideBySide(one.data(), 1, 2, nullptr);
  EXPECT_EQ(one, (std::vector<uint16_t>{123, 456}));
}

TEST(MaskBlocks, ShowMaskMixesTheMaskAsGrey) {
  MP_SetEngineThreadCount(2);
  const std::vector<uint16_t> mask = {0, 1000, 65535, 32768};
  const std::vector<uint16_t> img0 = {100, 200, 300, 40000, 40000, 40000, 5, 6, 7, 65535, 0, 12345};
  std::vector<uint16_t> img = img0;
  MP_MT_ShowMask(img.data(), mask.data(), 2, 2, 2, nullptr);
  EXPECT_EQ(img, img0);
  MP_MT_ShowMask(img.data(), mask.data(), 2, 2, 16384, nullptr);
  int lowered = 0;
  for (int i = 0; i < 4; ++i)
    for (int c = 0; c < 3; ++c) {
      const int v = img[size_t(3 * i + c)];
      EXPECT_TRUE(v == mask[size_t(i)] || v == mask[size_t(i)] - 1) << i;
      lowered += v != mask[size_t(i)];
    }
  EXPECT_EQ(img[6], 65535);  // the conversion keeps the end points
  EXPECT_EQ(img[0], 0);
  (void)lowered;
  img = img0;
  MP_MT_ShowMask(img.data(), mask.data(), 2, 2, 8192, nullptr);
  const uint32_t v = (40000u * 8192u + 1000u * 8192u) >> 14;
  EXPECT_EQ(img[3], uint16_t(int(float(v) * MP_U16_TO_FLOAT * 65535.0f)));
}

TEST(MaskBlocks, ArtifactPatternIsSymmetricPerBlockAndLowestAtTheCentre) {
  MP_SetEngineThreadCount(4);
  const int w = 19, h = 13;
  const std::vector<uint16_t> lum(w * h, 20000);
  std::vector<uint16_t> m(w * h), inv(w * h);
  MP_MT_CalcMaskArtifacts(0.5f, 0.0f, 1.0f, 4, w, h, lum.data(), m.data(), nullptr);
  MP_MT_CalcMaskArtifacts(0.5f, 0.0f, -1.0f, 4, w, h, lum.data(), inv.data(), nullptr);
  auto at = [&](int x, int y) { return m[size_t(y * w + x)]; };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      EXPECT_EQ(at(x, y), at((x & ~7) + 7 - (x & 7) < w ? (x & ~7) + 7 - (x & 7) : x, y));
      EXPECT_EQ(at(x, y), at(x % 8, y % 8));
      EXPECT_GE(at(x, y), at(3, 3));
      EXPECT_EQ(inv[size_t(y * w + x)], 65535 - at(x, y));
    }
  EXPECT_EQ(at(3, 3), at(4, 4));
  EXPECT_EQ(at(3, 4), at(4, 3));
  // Corner of a block: r = 1, the full value.
  EXPECT_EQ(at(0, 0), 65535);
  const float r = sqrtf(0.25f + 0.25f) / (sqrtf(2.0f) * 3.5f);
  EXPECT_EQ(at(3, 3), int(powf(r, 4.5f) * 65535.0f));
  // The luminance addition lifts highlights for a positive strength.
  const std::vector<uint16_t> bright(w * h, 60000);
  std::vector<uint16_t> lifted(w * h);
  MP_MT_CalcMaskArtifacts(0.5f, 0.5f, 1.0f, 4, w, h, bright.data(), lifted.data(), nullptr);
  EXPECT_EQ(lifted[3 * w + 3], std::min(65535, at(3, 3) + int(float((60000 - 32768) * 2) * 0.5f)));
  // Missing planes: nothing.
  MP_MT_CalcMaskArtifacts(0.5f, 0.0f, 1.0f, 4, w, h, nullptr, m.data(), nullptr);
}

TEST(MaskBlocks, BlurMaskSplitsItsRadiusIntoPasses) {
  MP_SetEngineThreadCount(2);
  const int w = 9, h = 7;
  std::vector<uint16_t> m(w * h, 0);
  m[size_t(3 * w + 4)] = 65535;
  std::vector<uint16_t> a = m, b = m, work(w * h);
  MP_MT_BlurMask(a.data(), w, h, 0.99f);
  EXPECT_EQ(a, m);
  // Radius 1.5: two passes of ceil(1 / 2) = 1 and 0 here, against 1 / 2 = 0
  // each with the caller's plane.
  MP_MT_BlurMask(a.data(), w, h, 1.5f);
  MP_MT_BlurMaskTo(b.data(), w, h, 1.5f, work.data());
  EXPECT_EQ(b, m);
  std::vector<uint16_t> c = m;
  MP_MT_BlurMask(c.data(), w, h, 1.0f);
  EXPECT_EQ(a, c);
  EXPECT_NE(a, m);
}

}  // namespace
