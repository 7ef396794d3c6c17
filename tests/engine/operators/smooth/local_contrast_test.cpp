// Local contrast: strength zero scales by l over l plus 65536 where the mask lets it through;
// positive strength raises and negative lowers contrast; callers progress range stays as it was;
// iter entry refuses missing buffers.
#include "operators/smooth/local_contrast.h"

#include <gtest/gtest.h>

#include "engine/operators/op_fixture.h"
#include "core/progress.h"
#include "framework/kernel_shape.h"

using namespace optest;

namespace {

std::unique_ptr<MP_Params> Contrast(float strength) {
  auto p = Block();
  p->p[0][0] = 0.4f;
  p->previewscalingfactor = 0.02f;  // radius 4, mask blur radius 0.4
  p->unit_kernel_multiplier = 1.0f;
  p->loopstep = 1;
  p->cpu_loopstep_mulitplier = 100.0f;
  p->kernel_exponent = 2.0f;
  MP_CalcKernelGeometry(4, p.get());
  p->p[1][0] = strength;
  FlatCurve(p.get(), 2, 1.0f);
  Layer(p.get(), 3, 0, 100);
  return p;
}

// A checkerboard of two greys whose difference the min-max pre-filter keeps.
Image Checker(int w, int h, uint16_t dark, uint16_t bright) {
  Image im(size_t(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) im[(size_t(y) * w + x) * 3 + c] = (x + y) % 2 ? bright : dark;
  return im;
}

TEST(LocalContrast, StrengthZeroScalesByLOverLPlus65536WhereTheMaskLetsItThrough) {
  const int w = 24, h = 16;
  const Image src = Checker(w, h, 655, 30000);
  const Image out = RunSep(&MP_calcPixelLocalContrast, src, w, h, [] { return Contrast(0.25f); });
  // L of the dark grey with the weights 0.299, 0.587, 0.114 is 655 * 16382 >> 14.
  const float L = float((655 * 16382) >> 14);
  const float full = L / (L + 65.536f);  // about 9 % darker at a mask of 65535
  const size_t d = (size_t(8) * w + 8) * 3;
  ASSERT_LT(out[d], src[d]);
  EXPECT_GE(out[d], int(655.0f * full) - 1);
  // The amount follows one mask value k for the dark and the bright grey alike.
  const float k = (1.0f - float(out[d]) / 655.0f) / (1.0f - full);
  const float Lb = float((30000 * 16382) >> 14);
  const size_t b = (size_t(8) * w + 9) * 3;
  const float expect = 30000.0f * ((Lb / (Lb + 65.536f)) * k + (1.0f - k));
  EXPECT_NEAR(float(out[b]), expect, 2.0f);
  // Black stays black.
  const Image black =
      RunSep(&MP_calcPixelLocalContrast, Checker(w, h, 0, 30000), w, h, [] { return Contrast(0.25f); });
  EXPECT_EQ(black[d], 0);
}

TEST(LocalContrast, PositiveStrengthRaisesAndNegativeLowersContrast) {
  const int w = 32, h = 24;
  const Image src = Textured(w, h, 4, 3000);
  const Image more = RunSep(&MP_calcPixelLocalContrast, src, w, h, [] { return Contrast(0.8f); });
  const Image less = RunSep(&MP_calcPixelLocalContrast, src, w, h, [] { return Contrast(0.05f); });
  auto spread = [&](const Image& im) {
    double s = 0;
    for (int y = 1; y < h; ++y)
      for (int x = 1; x < w; ++x)
        s += std::abs(int(im[(size_t(y) * w + x) * 3]) - int(im[(size_t(y) * w + x - 1) * 3]));
    return s;
  };
  EXPECT_GT(spread(more), spread(src));
  EXPECT_LT(spread(less), spread(more));
}

// The operator reports within the caller's progress range and leaves it as it was,
// so the steps after it report where the pipeline expects them.
TEST(LocalContrast, CallersProgressRangeStaysAsItWas) {
  const int w = 32, h = 24;
  const float savedBase = g_fProgressBase, savedScale = g_fProgressScale;
  g_fProgressBase = 0.25f;
  g_fProgressScale = 0.5f;
  RunSep(&MP_calcPixelLocalContrast, Textured(w, h, 4, 3000), w, h, [] { return Contrast(0.5f); });
  EXPECT_EQ(g_fProgressBase, 0.25f);
  EXPECT_EQ(g_fProgressScale, 0.5f);
  g_fProgressBase = savedBase;
  g_fProgressScale = savedScale;
}

TEST(LocalContrast, IterEntryRefusesMissingBuffers) {
  Image src = Textured(8, 8), dst(src.size(), 7), F(src.size());
  std::vector<uint16_t> M(64);
  auto p = Contrast(0.5f);
  EXPECT_EQ(MP_CalcLocalContrastIter(8, 8, src.data(), dst.data(), 6, 6, p.get(), nullptr, nullptr, F.data()),
            MP_OUTOFMEMORY);
  EXPECT_EQ(MP_CalcLocalContrastIter(8, 8, src.data(), dst.data(), 6, 6, p.get(), M.data(), nullptr, nullptr),
            MP_OUTOFMEMORY);
  EXPECT_EQ(dst, Image(src.size(), 7));
  MP_SetEngineThreadCount(2);
  EXPECT_EQ(MP_CalcLocalContrastIter(8, 8, src.data(), dst.data(), 6, 6, p.get(), M.data(), nullptr, F.data()),
            MP_SUCCESS);
  EXPECT_EQ(dst, RunSep(
                     &MP_calcPixelLocalContrast, src, 8, 8, [] { return Contrast(0.5f); }, 2));
}

}  // namespace
