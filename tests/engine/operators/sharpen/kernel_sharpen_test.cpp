// Kernel sharpening family: radius sequence, weight table, kernel shaping,
// the gain rule, and the results of the camera-shake operators.
#include <gtest/gtest.h>

#include <vector>

#include "core/parameters.h"
#include "framework/presmooth.h"
#include "engine/operators/op_fixture.h"
#include "operators/sharpen/kernel_sharpen.h"

using namespace optest;

namespace {

TEST(KernelSharpen, RadiusSequence) {
  struct Row {
    float r0, s;
    int steps, n;
  };
  // Full strength fine (s 0.8), the defaults, coarse (s 0.2), radius 0, and
  // the enlargement's downscale, de-blur and keep-buffers de-blur values.
  const Row rows[] = {{50.0f, 0.8f, 17, 15},        {25.5f, 0.499f * 0.6f + 0.2f, 5, 5},
                      {50.0f, 0.2f, 3, 3},          {1.0f, 0.5f, 1, 1},
                      {0.15f * 49 + 1, 0.5f, 3, 3}, {0.25f * 49 + 1, 0.5f, 4, 4},
                      {0.18f * 49 + 1, 0.2f, 2, 2}};
  for (const Row& r : rows) {
    const MP_KSSteps st = MP_KS_CountSteps(r.r0, r.s);
    EXPECT_EQ(st.steps, r.steps) << r.r0 << " " << r.s;
    EXPECT_EQ(st.n, r.n) << r.r0 << " " << r.s;
  }
}

TEST(KernelSharpen, SmoothedCopyKeepsItsMemoryForTheNextCall) {
  const int saved = MP_UI_GetPrecalcSmooth();
  MP_UI_SetPrecalcSmooth(0);
  EXPECT_EQ(MP_SmoothedCopy(true, 64, 48).data, nullptr);  // switch off
  MP_UI_SetPrecalcSmooth(0x10);
  EXPECT_EQ(MP_SmoothedCopy(true, 64, 48).data, nullptr);  // no exponent: no weights
  MP_UI_SetPrecalcSmooth(0x110);
  EXPECT_EQ(MP_SmoothedCopy(false, 64, 48).data, nullptr);
  uint16_t* first = nullptr;
  {
    MP_SmoothedCopy a(true, 64, 48);
    ASSERT_NE(a.data, nullptr);
    first = a.data;
    // A second copy while the first lives has memory of its own.
    MP_SmoothedCopy b(true, 64, 48);
    ASSERT_NE(b.data, nullptr);
    EXPECT_NE(b.data, a.data);
    b.data[64 * 48 * 3 - 1] = 1;
  }
  {
    MP_SmoothedCopy again(true, 32, 40);
    EXPECT_EQ(again.data, first);
  }
  {
    MP_SmoothedCopy larger(true, 300, 200);
    ASSERT_NE(larger.data, nullptr);
    larger.data[300 * 200 * 3 - 1] = 1;
  }
  MP_UI_SetPrecalcSmooth(saved);
}

TEST(KernelSharpen, WeightTableAndItsKey) {
  MP_SetEngineThreadCount(5);
  MP_KS_FillWeightTable(0.5f, 5);
  EXPECT_FLOAT_EQ(MP_SharpenWeightTable[0], 0.5f);
  EXPECT_FLOAT_EQ(MP_SharpenWeightTable[65535], 1.0f);
  EXPECT_FLOAT_EQ(MP_SharpenWeightTableKey, 0.5f);
  MP_KS_FillWeightTable(1.0f, 3);
  EXPECT_FLOAT_EQ(MP_SharpenWeightTable[0], 0.0f);
  EXPECT_FLOAT_EQ(MP_SharpenWeightTableKey, 1.0f);
}

struct Kernel {
  std::vector<float> fk = std::vector<float>(MP_KS_ENTRIES, 0.0f);
  std::vector<int32_t> ik = std::vector<int32_t>(MP_KS_ENTRIES, -1);
  std::vector<int32_t> l = std::vector<int32_t>(MP_KS_STRIDE), r = std::vector<int32_t>(MP_KS_STRIDE);
  float& at(int dy, int dx) { return fk[(50 + dy) * MP_KS_STRIDE + 50 + dx]; }
  int32_t iat(int dy, int dx) { return ik[(50 + dy) * MP_KS_STRIDE + 50 + dx]; }
};

TEST(KernelSharpen, UniformKernelKeepsNothing) {
  Kernel k;
  const int R = 3;
  for (int dy = -R; dy <= R; ++dy)
    for (int dx = -R; dx <= R; ++dx) k.at(dy, dx) = 1.0f;
  EXPECT_EQ(MP_KS_ShapeKernel(k.fk.data(), k.ik.data(), k.l.data(), k.r.data(), R, 3.0f, 0.1f, false), 0);
  for (int dy = -R; dy <= R; ++dy) {
    EXPECT_EQ(k.l[50 + dy], R);
    EXPECT_EQ(k.r[50 + dy], -R);
    for (int dx = -R; dx <= R; ++dx) EXPECT_EQ(k.iat(dy, dx), 0);
  }
}

TEST(KernelSharpen, PeakedKernelIsWindowedThresholdedAndBounded) {
  Kernel k;
  const int R = 4;
  for (int dy = -R; dy <= R; ++dy)
    for (int dx = -R; dx <= R; ++dx) k.at(dy, dx) = 1.0f - 0.05f * float(dx * dx + dy * dy);
  const int kept = MP_KS_ShapeKernel(k.fk.data(), k.ik.data(), k.l.data(), k.r.data(), R, 1.5f, 0.2f, false);
  const int n = (2 * R + 1) * (2 * R + 1);
  EXPECT_GE(float(kept) / float(n), 0.2f);
  EXPECT_EQ(k.iat(0, 0), 255);  // the peak becomes 1
  EXPECT_EQ(k.iat(R, R), 0);    // the radial window reaches 0 in the corners
  for (int dy = -R; dy <= R; ++dy) {
    int sum = 0;
    for (int dx = -R; dx <= R; ++dx) sum += k.iat(dy, dx);
    EXPECT_LE(sum, 65535 - (2 * R - 1));
    if (k.l[50 + dy] <= k.r[50 + dy]) {
      EXPECT_GT(k.iat(dy, k.l[50 + dy]), 0);
      EXPECT_GT(k.iat(dy, k.r[50 + dy]), 0);
    }
  }
}

TEST(KernelSharpen, GainOfAFlatNeighbourhood) {
  // S / N = v: g0 = 1 + A / (v + 1); without protection the gain is g0.
  const float A = 1.5f;
  for (uint32_t v : {0u, 100u, 30000u, 65535u}) {
    const uint32_t N = 300;
    const float S = float(v) * float(N);
    EXPECT_FLOAT_EQ(MP_KS_Gain(v, S, N, A, 1.0f, 0.0f), 1.0f - (S / (float(v + 1) * float(N)) - 1.0f) * A);
  }
  EXPECT_FLOAT_EQ(MP_KS_Gain(500, 0.0f, 0, A, 1.0f, 0.5f), 1.0f);    // no weight: unchanged
  EXPECT_FLOAT_EQ(MP_KS_Gain(500, 123.0f, 1, A, 0.0f, 0.0f), 1.0f);  // table weight 0
  EXPECT_EQ(MP_KS_Gain(40000, 1e9f, 1, 10.0f, 1.0f, 0.0f), 0.0f);    // raised to 0
}

BlockMaker Shake(float radius, float strength, float layerOpacity = 100) {
  return [=] {
    auto p = Block();
    p->p[0][0] = radius;
    p->p[1][0] = 0.0f;
    p->p[2][0] = strength;
    p->p[3][0] = 0.499f;
    p->p[4][0] = 0.4975f;
    p->p[5][0] = 0.75f;
    p->p[6][0] = 0.5f;
    Layer(p.get(), 7, 0, layerOpacity);
    return p;
  };
}

TEST(KernelSharpen, UniformImageIsUnchanged) {
  const Image flat = Flat(30, 24, 1000, 30000, 65000);
  for (MP_OperatorDriver d : {&MP_calcPixelKernelSharpen, &MP_calcPixelKernelRGBSharpen}) {
    EXPECT_EQ(RunSep(d, flat, 30, 24, Shake(0.5f, 0.5f)), flat);
    EXPECT_EQ(RunInPlace(d, flat, 30, 24, Shake(0.5f, 0.5f)), flat);
  }
}

TEST(KernelSharpen, SmallImagesRun) {
  // 7 x 7: every round works at radius 1; 3 x 3: radius 0.
  for (int s : {7, 3, 1}) {
    const Image src = Textured(s, s);
    for (MP_OperatorDriver d : {&MP_calcPixelKernelSharpen, &MP_calcPixelKernelRGBSharpen}) {
      int rc = -5;
      RunSep(d, src, s, s, Shake(1.0f, 1.0f), 3, &rc);
      EXPECT_EQ(rc, MP_SUCCESS);
    }
  }
}

// A blurred step: the sharpened edge overshoots on both sides.
Image BlurredEdge(int w, int h) {
  Image im(size_t(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int d = x - w / 2;
      const int v = d < -3 ? 15000 : (d > 3 ? 45000 : 30000 + d * 4000);
      for (int c = 0; c < 3; ++c) im[(size_t(y) * w + x) * 3 + c] = uint16_t(v + c * 1000);
    }
  return im;
}

TEST(KernelSharpen, BlurredEdgeGetsSteeper) {
  const int w = 48, h = 40;
  const Image src = BlurredEdge(w, h);
  for (MP_OperatorDriver d : {&MP_calcPixelKernelSharpen, &MP_calcPixelKernelRGBSharpen}) {
    const Image out = RunSep(d, src, w, h, Shake(0.1f, 1.0f));
    const size_t lo = (size_t(20) * w + w / 2 - 4) * 3, hi = (size_t(20) * w + w / 2 + 4) * 3;
    EXPECT_LT(out[lo], src[lo]);
    EXPECT_GT(out[hi], src[hi]);
  }
}

TEST(KernelRGBSharpen, GreyStaysGrey) {
  const int w = 32, h = 28;
  Image src = BlurredEdge(w, h);
  for (size_t i = 0; i < src.size(); i += 3) src[i + 1] = src[i + 2] = src[i];
  const Image out = RunSep(&MP_calcPixelKernelRGBSharpen, src, w, h, Shake(0.2f, 1.0f));
  ASSERT_EQ(out.size(), size_t(w) * h * 3);
  for (size_t i = 0; i < out.size(); i += 3) {
    ASSERT_EQ(out[i], out[i + 1]);
    ASSERT_EQ(out[i], out[i + 2]);
  }
}

}  // namespace

namespace {

// Interior column groups walk the kernel once for the whole group; the
// result must be the per-pixel one, bit for bit, for every worker mode and
// for both the integer and the float accumulation.
TEST(KernelSharpen, ColumnGroupsGiveThePerPixelSums) {
  const int w = 61, h = 23, R = 6;
  for (float peak : {1.0f, 60.0f}) {  // the second kernel exceeds 65535 in total
    Kernel k;
    for (int dy = -R; dy <= R; ++dy)
      for (int dx = -R; dx <= R; ++dx) k.at(dy, dx) = 1.0f - 0.02f * float(dx * dx + dy * dy);
    MP_KS_ShapeKernel(k.fk.data(), k.ik.data(), k.l.data(), k.r.data(), R, 1.5f, 0.6f, false);
    if (peak > 1.0f)
      for (int32_t& v : k.ik) v = v > 0 ? v * 60 : 0;
    const Image src = Textured(w, h, 17, 6000);
    std::vector<uint16_t> plane(size_t(w) * h), detail(size_t(w) * h);
    for (size_t i = 0; i < plane.size(); ++i) plane[i] = src[3 * i + 1], detail[i] = uint16_t(i * 977);
    auto p = Block();
    MP_KS_FillWeightTable(0.5f, 2);
    for (int mode = 0; mode < 3; ++mode) {
      Image a = src, b = src;
      MP_SharpenJob j;
      j.width = w;
      j.height = h;
      j.radius = R;
      j.amount = 2.0f;
      j.protection = 0.5f;
      j.channel = 1;
      j.source = src.data();
      j.lum = plane.data();
      j.detail = detail.data();
      j.ikernel = k.ik.data();
      j.left = k.l.data();
      j.right = k.r.data();
      j.params = p.get();
      j.destination = a.data();
      MP_KS_SharpenRows(j, 0, h, 0, 1, mode == 0 ? 8 : 16, mode, false);
      j.destination = b.data();
      MP_KS_SharpenRows(j, 0, h, 0, 1, 1, mode, false);
      EXPECT_EQ(a, b) << "mode " << mode << " peak " << peak;
      EXPECT_NE(a, src);
    }
  }
}

}  // namespace
