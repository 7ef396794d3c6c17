// The mask operators of the chain and the geometric, colour-class and
// network masks: what they leave in the combined and own masks.
#include "operators/masks/mask_operators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/buffers.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "engine/operators/op_fixture.h"
#include "framework/mask_planes.h"
#include "operators/masks/mask_geometry.h"

using namespace optest;

namespace {

using Plane = std::vector<uint16_t>;
constexpr int W = 23, H = 17;

Plane G1() { return Plane(MP_UI_GetOperatorMaskGrey1(), MP_UI_GetOperatorMaskGrey1() + W * H); }
Plane G2() { return Plane(MP_UI_GetOperatorMaskGrey2(), MP_UI_GetOperatorMaskGrey2() + W * H); }

// Defaults of the standard rows: c, smoothing 0, luminance addition 0.5
// (nothing added), invert 0, show 0.
std::unique_ptr<MP_Params> Std(float c, float invert = 0.0f, float show = 0.0f, float smooth = 0.0f) {
  auto p = Block();
  p->p[0][0] = c, p->p[1][0] = smooth, p->p[2][0] = 0.5f, p->p[3][0] = invert, p->p[4][0] = show;
  return p;
}

class MaskOperators : public ::testing::Test {
 protected:
  void SetUp() override {
    MP_SetEngineThreadCount(3);
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetGeometryMaskMode(0);
    ASSERT_EQ(MP_UI_AllocOperatorMaskBuffer(W, H, 1), MP_SUCCESS);
  }
  void TearDown() override { MP_UI_ReleaseOperatorMaskBuffer(1); }
  static int Run(MP_OperatorDriver d, const Image& src, Image& dst, MP_Params* p) {
    Image s = src;
    return d(W, H, s.data(), dst.data(), 6, 6, p);
  }
};

// Stretch of a plane to 0..65532 as the block does, recomputed.
Plane Stretched(Plane m) {
  const int lo = *std::min_element(m.begin(), m.end()), hi = *std::max_element(m.begin(), m.end());
  if (hi <= lo) return m;
  for (uint16_t& v : m) v = uint16_t(std::clamp(4 * ((int(v) - lo) * 16383 / (hi - lo)), 0, 65535));
  return m;
}

TEST_F(MaskOperators, DefaultsLeaveTheImageAndWriteStretchedMasks) {
  const Image src = Textured(W, H, 3);
  Image dst(src.size(), 0);
  auto p = Std(0.5f);
  ASSERT_EQ(Run(&MP_calcPixelMaskLuminance, src, dst, p.get()), MP_SUCCESS);
  EXPECT_EQ(dst, src) << "the destination receives the unchanged source";
  // The own mask, recomputed: luminance >> 14, the linear response, stretched.
  Plane expect(W * H);
  const uint32_t wr = uint32_t(0.299f * 16384.0f), wg = uint32_t(0.587f * 16384.0f),
                 wb = uint32_t(0.114f * 16384.0f);
  for (int i = 0; i < W * H; ++i) {
    const uint32_t L = (src[3 * i] * wr + src[3 * i + 1] * wg + src[3 * i + 2] * wb) >> 14;
    expect[size_t(i)] = uint16_t(std::min(65535, int(MP_MaskResponse(float(L) * MP_U16_TO_FLOAT, 0.5f))));
  }
  expect = Stretched(expect);
  EXPECT_EQ(G2(), expect);
  // The first of a run: the combined mask is the own mask, stretched again.
  EXPECT_EQ(G1(), Stretched(expect));
  // A second one intersects and stretches.
  auto q = Std(0.5f);
  ASSERT_EQ(Run(&MP_calcPixelMaskSaturation, src, dst, q.get()), MP_SUCCESS);
  Plane both = G2();
  for (int i = 0; i < W * H; ++i) both[size_t(i)] = std::min(both[size_t(i)], expect[size_t(i)]);
  EXPECT_EQ(G1(), Stretched(both));
}

TEST_F(MaskOperators, UniformImageGivesAConstantMask) {
  const Image src = Flat(W, H, 20000, 30000, 40000);
  Image dst(src.size());
  for (MP_OperatorDriver d :
       {&MP_calcPixelMaskDetail, &MP_calcPixelMaskLuminance, &MP_calcPixelMaskColor, &MP_calcPixelMaskChannelG}) {
    auto p = Std(0.7f, 0.0f, 0.0f, 0.1f);
    ASSERT_EQ(Run(d, src, dst, p.get()), MP_SUCCESS);
    const Plane g = G2();
    EXPECT_EQ(*std::min_element(g.begin(), g.end()), *std::max_element(g.begin(), g.end()));
  }
}

TEST_F(MaskOperators, InvertFromSixTenthsAndShowAtFullWeightShowsTheMask) {
  const Image src = Textured(W, H, 9);
  Image dst(src.size());
  auto p = Std(0.4f, 0.59f);
  ASSERT_EQ(Run(&MP_calcPixelMaskHighlights, src, dst, p.get()), MP_SUCCESS);
  const Plane plain = G2();
  MP_UI_AllocOperatorMaskBuffer(W, H, 1);
  p = Std(0.4f, 0.6f, 1.0f);
  ASSERT_EQ(Run(&MP_calcPixelMaskHighlights, src, dst, p.get()), MP_SUCCESS);
  const Plane inv = G2(), combined = G1();
  for (int i = 0; i < W * H; ++i) {
    EXPECT_EQ(inv[size_t(i)], 65535 - plain[size_t(i)]);
    for (int c = 0; c < 3; ++c) {
      const int v = dst[size_t(3 * i + c)], m = combined[size_t(i)];
      EXPECT_TRUE(v == m || v == m - 1) << i;
    }
  }
}

TEST_F(MaskOperators, NonDetailIsTheInverseDetailBeforeItsErosion) {
  const Image src = Textured(W, H, 13);
  Image dst(src.size());
  auto p = Std(0.3f);
  ASSERT_EQ(Run(&MP_calcPixelMaskDetail, src, dst, p.get()), MP_SUCCESS);
  const Plane detail = G2();
  MP_UI_AllocOperatorMaskBuffer(W, H, 1);
  p = Std(0.7f);
  ASSERT_EQ(Run(&MP_calcPixelMaskNonDetail, src, dst, p.get()), MP_SUCCESS);
  const Plane non = G2();
  for (int i = 0; i < W * H; ++i) EXPECT_EQ(non[size_t(i)], 65535 - detail[size_t(i)]);
}

TEST_F(MaskOperators, MinMaxSelectsTheLuminanceWindow) {
  const Image src = Textured(W, H, 17);
  Image dst(src.size());
  auto p = Block();
  p->p[0][0] = 0.6f, p->p[1][0] = 0.3f, p->p[3][0] = 0.5f;  // black point above the white point
  ASSERT_EQ(Run(&MP_calcPixelMaskMinMax, src, dst, p.get()), MP_SUCCESS);
  const float low = 0.6f * 0.999f, high = low + 0.001f;
  std::vector<uint16_t> lum(W * H);
  MP_MT_CalcMaskLuminance(src.data(), nullptr, lum.data(), W, H, p.get());
  const Plane g = G2();
  for (int i = 0; i < W * H; ++i) {
    const float l = float(lum[size_t(i)]) * MP_U16_TO_FLOAT;
    const bool in = low <= l && l <= high;
    // A window that holds no pixel leaves a constant plane the stretch keeps.
    EXPECT_EQ(g[size_t(i)], in ? 65532 : 0) << i;
  }
}

TEST_F(MaskOperators, MissingOrTooSmallPlanesChangeNothingAndRemoveEndsTheRun) {
  const Image src = Textured(W, H, 19);
  Image dst(src.size(), 77);
  auto p = Std(0.5f, 0.0f, 1.0f);
  MP_UI_ReleaseOperatorMaskBuffer(1);
  MP_UI_AllocOperatorMaskBuffer(W - 1, H, 1);
  EXPECT_EQ(Run(&MP_calcPixelMaskLuminance, src, dst, p.get()), MP_ZEROPOINTER);
  EXPECT_EQ(Run(&MP_calcPixelMaskGradient, src, dst, p.get()), MP_ZEROPOINTER);
  EXPECT_EQ(dst, Image(src.size(), 77));
  EXPECT_EQ(Run(&MP_calcPixelMaskRemove, src, dst, p.get()), MP_SUCCESS);
  EXPECT_EQ(Run(&MP_calcPixelMaskRemove, src, dst, p.get()), MP_SUCCESS);
  EXPECT_EQ(MP_UI_GetOperatorMaskGrey1(), nullptr);
  EXPECT_EQ(dst, src);
  dst.assign(src.size(), 77);
  for (MP_OperatorDriver d : {&MP_calcPixelMaskDetail, &MP_calcPixelMaskArtifacts, &MP_calcPixelMaskVignette,
                              &MP_calcPixelMaskSky, &MP_calcPixelMaskAISky})
    EXPECT_EQ(Run(d, src, dst, p.get()), MP_ZEROPOINTER);
  EXPECT_EQ(dst, Image(src.size(), 77));
}

TEST_F(MaskOperators, DetailSourceFadesTowardFullSelection) {
  const Image src = Textured(W, H, 29);
  Image dst(src.size());
  auto p = Std(0.5f);
  ASSERT_EQ(Run(&MP_calcPixelMaskDetail, src, dst, p.get()), MP_SUCCESS);
  const Plane detail = G2();
  MP_UI_AllocOperatorMaskBuffer(W, H, 1);
  p->p[5][0] = 0.5f;
  ASSERT_EQ(Run(&MP_CalcMaskDetailSource, src, dst, p.get()), MP_SUCCESS);
  const Plane faded = G2(), combined = G1();
  for (int i = 0; i < W * H; ++i) {
    EXPECT_EQ(faded[size_t(i)], int(float(detail[size_t(i)]) * 0.5f + 0.5f * 65535.0f));
    EXPECT_EQ(combined[size_t(i)], faded[size_t(i)]) << "no stretch of G1 below a factor of 1";
  }
}

// --- geometric and colour-class masks -----------------------------------------

TEST_F(MaskOperators, VignetteAndItsExponentialFormAgree) {
  const Image src = Textured(W, H, 5);
  Image dst(src.size());
  auto p = Block();
  p->p[0][0] = 1.0f, p->p[3][0] = 0.5f, p->p[3][1] = 0.5f;
  ASSERT_EQ(Run(&MP_calcPixelMaskVignette, src, dst, p.get()), MP_SUCCESS);
  const Plane v = G2();
  EXPECT_GT(*std::min_element(v.begin(), v.end()), 0);
  // At the corner the distance is 0.5 * sqrt 2 of s = 1 / (sqrt 2 + 0.01).
  EXPECT_NEAR(v[0], 32997, 40);
  EXPECT_EQ(G1(), v);  // no stretch
  auto q = Block();
  q->p[0][0] = 1.0f, q->p[1][0] = sqrtf(2.0f) - 1.0f, q->p[4][0] = 0.5f, q->p[4][1] = 0.5f;
  MP_UI_AllocOperatorMaskBuffer(W, H, 1);
  ASSERT_EQ(Run(&MP_calcPixelMaskExpVignette, src, dst, q.get()), MP_SUCCESS);
  const Plane e = G2();
  for (int i = 0; i < W * H; ++i) EXPECT_NEAR(e[size_t(i)], v[size_t(i)], 2) << i;
}

TEST_F(MaskOperators, GradientBandAlongItsLine) {
  const Image src = Textured(W, H, 5);
  Image dst(src.size());
  auto p = Block();
  const int mid = H / 2;
  const float line = float(mid) / float(H);
  p->p[0][0] = 0.5f, p->p[3][0] = 0.1f, p->p[3][1] = line, p->p[3][2] = 0.9f, p->p[3][3] = line;
  ASSERT_EQ(Run(&MP_calcPixelMaskGradient, src, dst, p.get()), MP_SUCCESS);
  const Plane g = G2();
  EXPECT_EQ(g[size_t(mid * W + 5)], 65535) << "on the line";
  EXPECT_LT(g[5], g[size_t(mid * W + 5)]);
  // Coinciding points still give a mask.
  p->p[3][2] = 0.1f, p->p[3][3] = line;
  MP_UI_AllocOperatorMaskBuffer(W, H, 1);
  ASSERT_EQ(Run(&MP_calcPixelMaskGradient, src, dst, p.get()), MP_SUCCESS);
  const Plane same = G2();
  EXPECT_GT(*std::max_element(same.begin(), same.end()), 0);
  // Geometry mask mode 1: the right half repeats the narrowed left half.
  MP_UI_SetGeometryMaskMode(1);
  p->p[3][2] = 0.9f, p->p[3][3] = 0.2f;
  MP_UI_AllocOperatorMaskBuffer(W, H, 1);
  ASSERT_EQ(Run(&MP_calcPixelMaskGradient, src, dst, p.get()), MP_SUCCESS);
  const Plane s = G2();
  for (int y = 0; y < H; ++y)
    for (int x = W / 2; x < W; ++x)
      EXPECT_EQ(s[size_t(y * W + x)], s[size_t(y * W + std::min(x - W / 2, W / 2 - 1))]);
  MP_UI_SetGeometryMaskMode(0);
}

TEST_F(MaskOperators, SkyFadesToTheHorizonAndProtectSkinInvertsSkin) {
  const Image src = Flat(W, H, 20000, 35000, 60000);  // sky blue everywhere
  Image dst(src.size());
  auto p = Block();
  p->p[0][0] = 0.5f, p->p[4][1] = 0.5f;
  ASSERT_EQ(Run(&MP_calcPixelMaskSky, src, dst, p.get()), MP_SUCCESS);
  const Plane g = G2();
  for (int y = 0; y < H; ++y) {
    const bool below = float(y) / float(H) >= 0.5f;
    if (below) {
      EXPECT_EQ(g[size_t(y * W + 3)], 0) << y;
    }
  }
  EXPECT_GT(g[3], 0);
  EXPECT_GE(g[3], g[size_t(3 * W + 3)]);

  const Image skin = Textured(W, H, 41);
  auto s = Block();
  s->p[0][0] = 0.5f;
  MP_UI_AllocOperatorMaskBuffer(W, H, 1);
  ASSERT_EQ(Run(&MP_calcPixelMaskSkin, skin, dst, s.get()), MP_SUCCESS);
  const Plane plain = G2();
  MP_UI_AllocOperatorMaskBuffer(W, H, 1);
  ASSERT_EQ(Run(&MP_calcPixelMaskProtectSkin, skin, dst, s.get()), MP_SUCCESS);
  const Plane prot = G2();
  for (int i = 0; i < W * H; ++i) EXPECT_EQ(prot[size_t(i)], 65535 - plain[size_t(i)]);
}

TEST_F(MaskOperators, NetworkMasksWithoutAMapSelectEverything) {
  MP_SetMaskNetworkMaps(nullptr, nullptr);
  const Image src = Textured(W, H, 43);
  Image dst(src.size());
  auto p = Block();
  p->p[3][0] = 1.0f;
  std::fill(MP_UI_GetOperatorMaskGrey2(), MP_UI_GetOperatorMaskGrey2() + W * H, uint16_t(1234));
  ASSERT_EQ(Run(&MP_calcPixelMaskAIDepthmap, src, dst, p.get()), MP_SUCCESS);
  EXPECT_EQ(G2(), Plane(W * H, 65535));
  EXPECT_EQ(dst, Image(src.size(), 65535));
  p->p[2][0] = 1.0f;  // inverted: nothing selected
  ASSERT_EQ(Run(&MP_calcPixelMaskAISky, src, dst, p.get()), MP_SUCCESS);
  EXPECT_EQ(G1(), Plane(W * H, 0));
}

}  // namespace
