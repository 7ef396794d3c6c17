// Focus-stacking weight maps: zero and neutral settings, sharper exposures weighing more, the
// pyramid's mean, and the grey-plane box blur's window and panorama wrap.
#include <gtest/gtest.h>

#include <cmath>

#include "core/parameters.h"
#include "core/taskpool.h"
#include "engine/operators/op_fixture.h"
#include "framework/kernel_shape.h"
#include "operators/hdr/focus_stack.h"

using namespace optest;

namespace {

using DriverFn = int (*)(int, int, uint16_t*, uint16_t*, int, int, MP_Params*);
template <int M>
int Single(int w, int h, uint16_t* s, uint16_t* d, int a, int b, MP_Params* p) {
  return MP_CalcFocusStackWeights(M, w, h, s, d, a, b, p);
}
template <int M>
int Pyramid(int w, int h, uint16_t* s, uint16_t* d, int a, int b, MP_Params* p) {
  return MP_CalcFocusStackWeightsPyramid(M, w, h, s, d, a, b, p);
}
const DriverFn kFocus[] = {&MP_calcPixelHDRfocusstackpsflum,
                           &MP_calcPixelHDRfocusstackpsfrgb,
                           &MP_calcPixelHDRfocusstacklin,
                           &MP_calcPixelHDRfocusstacklum,
                           &Single<0>,
                           &Single<1>,
                           &Single<2>,
                           &Single<3>,
                           &Pyramid<0>,
                           &Pyramid<1>,
                           &Pyramid<2>,
                           &Pyramid<3>};

std::unique_ptr<MP_Params> FBlock(float weight, float strength) {
  auto p = Block();
  p->p[0][0] = 0.1f, p->p[2][0] = weight, p->p[3][0] = strength;
  p->unit_kernel_multiplier = 0.5f;
  p->loopstep = 1;
  p->cpu_loopstep_mulitplier = 4.0f;
  p->kernel_exponent = 2.0f;
  MP_CalcKernelGeometry(5, p.get());
  return p;
}

std::vector<uint16_t> Plane(DriverFn fn, const Image& src, int w, int h, MP_Params* p) {
  MP_SetEngineThreadCount(3);
  Image s = src;
  std::vector<uint16_t> d(size_t(w) * h, 0);
  EXPECT_EQ(fn(w, h, s.data(), d.data(), 6, 6, p), MP_SUCCESS);
  return d;
}

double Mean(const std::vector<uint16_t>& v) {
  double s = 0;
  for (uint16_t x : v) s += x;
  return s / double(v.size());
}

TEST(FocusStack, ZeroWeightGivesOneAndSharperExposuresWeighMore) {
  const int w = 24, h = 20;
  const Image sharp = Textured(w, h, 2, 6000), soft = Textured(w, h, 2, 300);
  for (DriverFn fn : kFocus) {
    auto zero = FBlock(0.0f, 0.0f);
    for (uint16_t x : Plane(fn, sharp, w, h, zero.get())) ASSERT_EQ(x, 1);
    auto p = FBlock(0.5f, 0.0f);
    EXPECT_GT(Mean(Plane(fn, sharp, w, h, p.get())), Mean(Plane(fn, soft, w, h, p.get())));
    // The strength is subtracted: a larger one never raises a weight.
    auto q = FBlock(0.5f, 0.5f);
    const auto a = Plane(fn, sharp, w, h, p.get()), b = Plane(fn, sharp, w, h, q.get());
    for (size_t i = 0; i < a.size(); ++i) ASSERT_LE(b[i], a[i]);
  }
}

TEST(FocusStack, BlurAveragesTheTwoRWindowAndWrapsInPanorama) {
  const int w = 16, h = 3;
  std::vector<uint16_t> src(size_t(w) * h * 3, 0), dst(size_t(w) * h, 0);
  for (int y = 0; y < h; ++y) src[size_t(y) * w + 7] = 60000;  // one bright column
  auto p = Block();
  p->p[0][0] = 5.0f, p->p[1][0] = 1.0f;  // one pass of radius 5: the values x - 4 .. x + 5
  MP_SetEngineThreadCount(2);
  ASSERT_EQ(MP_calcPixelHDRlinBlurHorVer(w, h, src.data(), dst.data(), 6, 2, p.get()), MP_SUCCESS);
  const int f = 65536 / 10;
  const int v = ((((60000 >> 8) * f) >> 8) * 10 >> 8) * f >> 8;  // horizontal, then vertical of 10 equal rows
  for (int x = 0; x < w; ++x) {
    const bool inside = x >= 7 - 5 && x <= 7 + 4;
    EXPECT_NEAR(dst[size_t(1) * w + x], inside ? v : 0, 2) << x;
  }
  // Below one pass: the destination stays as it was.
  std::vector<uint16_t> keep(size_t(w) * h, 4242);
  p->p[1][0] = 0.5f;
  ASSERT_EQ(MP_calcPixelHDRlinBlurHorVer(w, h, src.data(), keep.data(), 6, 2, p.get()), MP_SUCCESS);
  EXPECT_EQ(keep, std::vector<uint16_t>(size_t(w) * h, 4242));
  // Panorama: the first column takes values from the last ones.
  std::vector<uint16_t> edge(size_t(w) * h * 3, 0), a(size_t(w) * h), b(size_t(w) * h);
  for (int y = 0; y < h; ++y) edge[size_t(y) * w + w - 1] = 60000;
  p->p[1][0] = 1.0f;
  MP_calcPixelHDRlinBlurHorVer(w, h, edge.data(), a.data(), 6, 2, p.get());
  const int saved = MP_UI_GetPanoramaMode();
  MP_UI_SetPanoramaMode(1);
  MP_calcPixelHDRlinBlurHorVer(w, h, edge.data(), b.data(), 6, 2, p.get());
  MP_UI_SetPanoramaMode(saved);
  EXPECT_EQ(a[w], 0);
  EXPECT_GT(b[w], 0);
}

}  // namespace
