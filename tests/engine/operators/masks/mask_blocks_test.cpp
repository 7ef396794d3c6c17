// The detail mask with its stretch table, used by the enlargement passes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/taskpool.h"
#include "engine/operators/op_fixture.h"
#include "operators/masks/mask_blocks.h"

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
