// Gradient HD sharpen and gradient soften: weights from the gradient of a
// flat image, the strength 0 identity and the caller's block.
#include "operators/sharpen/gradient_hd.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/taskpool.h"
#include "engine/operators/op_fixture.h"
#include "framework/kernel_shape.h"

using namespace optest;

namespace {

std::unique_ptr<MP_Params> GradientBlock(float k) {
  auto p = Block();
  p->unit_kernel_multiplier = 0.5f;
  p->kernel_exponent = 2.0f;
  p->p[0][0] = 0.2f, p->p[1][0] = 0.5f, p->p[2][0] = k;
  const float ys[6] = {0, 0.8f, 1, 1, 0.8f, 0};
  for (int j = 0; j < 6; ++j) p->p[4][2 * j] = 0.2f * j, p->p[4][2 * j + 1] = ys[j];
  Layer(p.get(), 5, 0, 100);
  MP_CalcKernelGeometry(10, p.get());
  return p;
}

TEST(GradientHD, AFlatImageIsLeftBySharpenAndSoftenedFully) {
  const int w = 40, h = 24;
  const Image flat = Flat(w, h, 20000, 30000, 40000);
  // No gradient where the window is whole (10 columns, 5 rows from the
  // border): weight 0 for HD sharpen, the source comes back exactly. Near
  // the border the float luminance of the centre and the 14-bit plane differ
  // by a few levels, which a one-sided window turns into a small gradient.
  const Image hd = RunSep(&MP_calcPixelGradientHDSharpen, flat, w, h, [] { return GradientBlock(1.0f); });
  for (int y = 5; y < h - 5; ++y)
    for (int x = 10; x < w - 10; ++x)
      for (int c = 0; c < 3; ++c) ASSERT_EQ(hd[(size_t(y) * w + x) * 3 + c], flat[(size_t(y) * w + x) * 3 + c]);
  // Soften takes the local contrast at nearly full weight there: half the
  // strength gives half the change.
  const Image full = RunSep(&MP_calcPixelGradientSoften, flat, w, h, [] { return GradientBlock(1.0f); });
  const Image half = RunSep(&MP_calcPixelGradientSoften, flat, w, h, [] { return GradientBlock(0.5f); });
  EXPECT_GT(MeanAbsDiff(full, flat), 1.0);
  for (int y = 5; y < h - 5; ++y)
    for (int x = 10; x < w - 10; ++x)
      for (int c = 0; c < 3; ++c) {
        const size_t i = (size_t(y) * w + x) * 3 + c;
        ASSERT_NEAR(int(half[i]), (int(flat[i]) + int(full[i])) / 2, 2) << x << "," << y;
      }
}

TEST(GradientHD, StrengthZeroReturnsTheSourceAndTheBlockIsKept) {
  const int w = 26, h = 18;
  const Image src = Textured(w, h, 8);
  for (auto driver : {&MP_calcPixelGradientHDSharpen, &MP_calcPixelGradientSoften}) {
    EXPECT_EQ(RunSep(driver, src, w, h, [] { return GradientBlock(0.0f); }), src);
    EXPECT_GT(MeanAbsDiff(RunSep(driver, src, w, h, [] { return GradientBlock(1.0f); }), src), 1.0);
    auto p = GradientBlock(1.0f);
    auto before = std::make_unique<MP_Params>(*p);
    Image s = src, d(src.size());
    MP_SetEngineThreadCount(3);
    ASSERT_EQ(driver(w, h, s.data(), d.data(), 6, 6, p.get()), MP_SUCCESS);
    EXPECT_EQ(std::memcmp(before->p, p->p, sizeof(p->p)), 0);
    EXPECT_EQ(std::memcmp(before->lx, p->lx, sizeof(p->lx)), 0);
  }
  // Sharpen acts on edges, soften on flat parts: complementary weights.
  const Image hd = RunSep(&MP_calcPixelGradientHDSharpen, src, w, h, [] { return GradientBlock(1.0f); });
  const Image so = RunSep(&MP_calcPixelGradientSoften, src, w, h, [] { return GradientBlock(1.0f); });
  EXPECT_NE(hd, so);
}

}  // namespace
