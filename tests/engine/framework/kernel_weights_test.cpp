// Kernel weights: gaussian of radius one and every band split fills every row; luminance plane of
// the default weights; similarity table is mirrored about the middle; walk clips on the step grid
// wraps in panorama and can visit nobody.
#include "framework/kernel_weights.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/lookup_tables.h"
#include "core/taskpool.h"
#include "engine/operators/op_fixture.h"
#include "framework/kernel_shape.h"
#include "mp_params.h"

namespace {

TEST(KernelWeights, GaussianOfRadiusOneAndEveryBandSplitFillsEveryRow) {
  optest::EnsureTables();
  for (int bands : {1, 3, 16}) {
    MP_SetEngineThreadCount(4);
    for (int ky = -3; ky <= 3; ++ky)
      for (int kx = -3; kx <= 3; ++kx) MP_KernelWeightTable[(ky + 500) * 1001 + kx + 500] = -1.0f;
    MP_FillKernelWeights(1, MP_GaussKernelScale(1), bands);
    EXPECT_EQ(MP_KernelWeightRow(0)[0], 1.0f);
    EXPECT_NEAR(MP_KernelWeightRow(0)[1], 0.60653f, 1e-5f);
    EXPECT_NEAR(MP_KernelWeightRow(-1)[0], 0.60653f, 1e-5f);
    EXPECT_NEAR(MP_KernelWeightRow(1)[-1], std::exp(-1.0f), 1e-6f);
    EXPECT_EQ(MP_KernelWeightRow(2)[0], -1.0f) << "rows beyond the radius stay";
  }
  // A large radius: every row filled whatever the split, corners capped at exp(-1).
  MP_FillKernelWeights(37, MP_GaussKernelScale(37), 16);
  for (int ky = -37; ky <= 37; ++ky)
    for (int kx = -37; kx <= 37; ++kx) {
      const float q = float(kx * kx + ky * ky) * MP_GaussKernelScale(37);
      ASSERT_EQ(MP_KernelWeightRow(ky)[kx], MP_ExpTable[q >= 65535.0f ? 65535 : int(q)]);
    }
  EXPECT_EQ(MP_KernelWeightRow(37)[37], MP_ExpTable[65535]);
}

TEST(KernelWeights, LuminancePlaneOfTheDefaultWeights) {
  MP_Params p{};
  p.lumr = 0.3333f, p.lumg = 0.3334f, p.lumb = 0.3333f;
  const uint16_t px[6] = {65535, 65535, 65535, 0, 0, 0};
  uint16_t plane[2] = {1, 1};
  MP_LuminancePlaneStage(px, plane, 2, 1, &p);
  EXPECT_EQ(plane[0], 65527);
  EXPECT_EQ(plane[1], 0);
}

TEST(KernelWeights, SimilarityTableIsMirroredAboutTheMiddle) {
  std::vector<float> t(MP_TWO_SIDED_SIZE, 0.0f);
  MP_FillSimilarityRange(t.data(), 0, 65536, 0.05f);
  EXPECT_FLOAT_EQ(t[MP_TWO_SIDED_ZERO], 20.0f);
  EXPECT_EQ(t[MP_TWO_SIDED_ZERO - 1], t[MP_TWO_SIDED_ZERO]);  // d = -1 weighs as d = 0
  EXPECT_EQ(t[MP_TWO_SIDED_ZERO - 10], t[MP_TWO_SIDED_ZERO + 9]);
  EXPECT_EQ(t[0], t[MP_TWO_SIDED_SIZE - 1]);
}

struct Visit {
  int col, ky, kx;
  bool operator==(const Visit&) const = default;
};

std::vector<Visit> Walk(const MP_KernelWalk& k, int x, int y) {
  std::vector<Visit> v;
  MP_WalkKernel(k, x, y, [&](int c, int ky, int kx) { v.push_back({c, ky, kx}); });
  return v;
}

TEST(KernelWeights, WalkClipsOnTheStepGridWrapsInPanoramaAndCanVisitNobody) {
  MP_Params p{};
  p.kernel_exponent = 2.0f;
  MP_CalcKernelGeometry(2, &p);
  const MP_KernelWalk plain{10, 10, 2, 2, p.lx, false};
  // First row and column: offsets on the grid -2, 0, 2 that lie inside.
  for (const Visit& v : Walk(plain, 0, 0)) {
    EXPECT_GE(v.ky, 0);
    EXPECT_GE(v.kx, 0);
    EXPECT_EQ(v.ky % 2, 0);
    EXPECT_EQ((v.kx + p.lx[500 + v.ky]) % 2, 0);
  }
  // Panorama: the first column sees the last columns, rows are clipped not aligned.
  const MP_KernelWalk pano{10, 10, 2, 1, p.lx, true};
  bool wrapped = false;
  for (const Visit& v : Walk(pano, 0, 1)) {
    EXPECT_GE(v.ky, -1);
    if (v.kx < 0) {
      EXPECT_EQ(v.col, 10 + v.kx);
      wrapped = true;
    }
  }
  EXPECT_TRUE(wrapped);
  // r = 1 with step 3 in the first row: the grid skips the whole clipped range.
  MP_CalcKernelGeometry(1, &p);
  EXPECT_TRUE(Walk(MP_KernelWalk{10, 10, 1, 3, p.lx, false}, 4, 0).empty());
}

}  // namespace
