// Gauss smooth: zero size returns the source and half opacity mixes half way. Gauss saturation
// smooth: grey stays and lightness is kept. Reduce vignette: lifts dark corners keeps black and the
// centre. Gauss aura: bright areas glow into their dark surroundings; a failed blur leaves the
// destination and the block.
#include "operators/smooth/gauss_smooth.h"

#include <gtest/gtest.h>

#include "engine/operators/op_fixture.h"
#include "framework/dispatcher.h"

using namespace optest;

namespace {

std::unique_ptr<MP_Params> Size(float size, float opacity = 100.0f) {
  auto p = Block();
  p->p[0][0] = size;
  Layer(p.get(), 1, 0, opacity);
  return p;
}

TEST(GaussSmooth, ZeroSizeReturnsTheSourceAndHalfOpacityMixesHalfWay) {
  const Image src = Textured(40, 30);
  EXPECT_EQ(RunSep(&MP_calcPixelGaussSmooth, src, 40, 30, [] { return Size(0.0f); }), src);
  const Image sat = RunSep(&MP_calcPixelGaussSaturationSmooth, src, 40, 30, [] { return Size(0.0f); });
  for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(int(sat[i]), int(src[i]), 2) << i;
  const Image full = RunSep(&MP_calcPixelGaussSmooth, src, 40, 30, [] { return Size(0.6f); });
  EXPECT_GT(MeanAbsDiff(full, src), 500.0);
  const Image half = RunSep(&MP_calcPixelGaussSmooth, src, 40, 30, [] { return Size(0.6f, 50.0f); });
  for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(int(half[i]), (int(src[i]) + int(full[i])) / 2, 2) << i;
}

TEST(GaussSaturationSmooth, GreyStaysAndLightnessIsKept) {
  Image grey = Textured(30, 20);
  for (size_t i = 0; i < grey.size(); i += 3) grey[i + 1] = grey[i + 2] = grey[i];
  const Image out = RunSep(&MP_calcPixelGaussSaturationSmooth, grey, 30, 20, [] { return Size(0.7f); });
  for (size_t i = 0; i < grey.size(); ++i) ASSERT_NEAR(int(out[i]), int(grey[i]), 1) << i;
}

std::unique_ptr<MP_Params> Vignette(float amount, float iterations) {
  auto p = Block();
  p->p[0][0] = amount;
  p->p[1][0] = iterations;
  Layer(p.get(), 2, 0, 100);
  return p;
}

TEST(ReduceVignette, LiftsDarkCornersKeepsBlackAndTheCentre) {
  const int w = 40, h = 30;
  Image src = Flat(w, h, 40000, 36000, 30000);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float d = std::hypot(float(x - 20) / 20.0f, float(y - 15) / 15.0f);
      for (int c = 0; c < 3; ++c)
        src[(size_t(y) * w + x) * 3 + c] =
            uint16_t(float(src[(size_t(y) * w + x) * 3 + c]) * (1.0f - 0.25f * d * d));
    }
  for (int c = 0; c < 3; ++c) src[(size_t(1) * w + 20) * 3 + c] = 0;  // a black pixel
  const Image four = RunSep(&MP_calcPixelReduceVignette, src, w, h, [] { return Vignette(0.5f, 0.0f); });
  const Image twelve = RunSep(&MP_calcPixelReduceVignette, src, w, h, [] { return Vignette(0.5f, 1.0f); });
  EXPECT_GT(four[0], src[0]);
  EXPECT_GT(twelve[0], four[0]);
  const size_t centre = (size_t(15) * w + 20) * 3;
  EXPECT_NEAR(int(four[centre]), int(src[centre]), 2);
  EXPECT_EQ(four[(size_t(1) * w + 20) * 3], 0);
}

std::unique_ptr<MP_Params> Aura(float amount, float darkening) {
  auto p = Block();
  p->p[0][0] = 0.3f;
  p->p[1][0] = amount;
  p->p[2][0] = darkening;
  Layer(p.get(), 3, 0, 100);
  return p;
}

TEST(GaussAura, BrightAreasGlowIntoTheirDarkSurroundings) {
  const int w = 40, h = 40;
  Image src = Flat(w, h, 0, 0, 0);
  for (int y = 16; y < 24; ++y)
    for (int x = 16; x < 24; ++x)
      for (int c = 0; c < 3; ++c) src[(size_t(y) * w + x) * 3 + c] = 60000;
  auto drv = [](int W, int H, uint16_t* s, uint16_t* d, int a, int b, MP_Params* p) {
    return MP_calcPixelGaussAura(MP_DISPATCH_BLUR_PASSES, W, H, s, d, a, b, p);
  };
  const Image out = RunSep(drv, src, w, h, [] { return Aura(1.0f, 0.0f); });
  EXPECT_GT(out[(size_t(20) * w + 13) * 3], 0) << "glow beside the square";
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(RunSep(&MP_CalcGaussAuraDefault, src, w, h, [] { return Aura(1.0f, 0.0f); }), out);
}

TEST(GaussAura, AFailedBlurLeavesTheDestinationAndTheBlock) {
  const int w = 12, h = 10;
  Image src = Textured(w, h), dst(src.size(), 4242), blurred(src.size());
  auto p = Aura(0.5f, 0.5f);
  const float before = p->p[1][0];
  MP_SetEngineThreadCount(2);
  EXPECT_EQ(MP_CalcGaussAuraIter(2, w, h, src.data(), dst.data(), 6, 6, p.get(), nullptr, nullptr),
            MP_OUTOFMEMORY);
  EXPECT_EQ(MP_CalcGaussAuraIter(2, w, h, src.data(), dst.data(), 6, 6, p.get(), blurred.data(), nullptr),
            MP_OUTOFMEMORY);
  EXPECT_EQ(dst, Image(src.size(), 4242));
  EXPECT_EQ(p->p[1][0], before);
}

}  // namespace
