// Focus and the tilt operators: the sharp centre, the tilt line, the
// colour-temperature extremes and the clamped radius and loop step.
#include <gtest/gtest.h>

#include "core/buffers.h"
#include "engine/operators/op_fixture.h"
#include "framework/kernel_shape.h"
#include "operators/lens/lens.h"

using namespace optest;

namespace {

std::unique_ptr<MP_Params> LensBlock(int radius) {
  auto b = Block();
  b->unit_kernel_multiplier = 0.5f;
  b->cpu_loopstep_mulitplier = 4.0f;
  b->kernel_exponent = 2.0f;
  b->loopstep = 1;
  MP_CalcKernelGeometry(radius, b.get());
  return b;
}

BlockMaker FocusBlock(float radius, float zone, float multiplier = 4.0f, float unit = 0.5f) {
  return [=] {
    auto b = LensBlock(int(radius * 500.0f * unit));
    b->unit_kernel_multiplier = unit;
    b->cpu_loopstep_mulitplier = multiplier;
    b->p[0][0] = radius;
    b->p[1][0] = zone;
    b->p[2][0] = 0.5f, b->p[2][1] = 0.5f;
    Layer(b.get(), 3, 0, 100);
    return b;
  };
}

TEST(Focus, KeepsTheCentreAndBlursTheRest) {
  const Image src = Textured(64, 32);
  const Image out = RunSep(&MP_calcPixelFocus, src, 64, 32, FocusBlock(0.02f, 0.0f));
  for (int c = 0; c < 3; ++c) EXPECT_EQ(out[(16 * 64 + 32) * 3 + c], src[(16 * 64 + 32) * 3 + c]);
  EXPECT_GT(MeanAbsDiff(out, src), 50.0);
}

TEST(Focus, RadiusAndLoopStepAreClamped) {
  // Radius 1000 (kernel multiplier 2) and a loop-step multiplier below 1.
  const Image src = Textured(24, 16);
  int rc = -5;
  const Image out = RunSep(&MP_calcPixelFocus, src, 24, 16, FocusBlock(1.0f, 0.0f, 0.5f, 2.0f), 3, &rc);
  EXPECT_EQ(rc, MP_SUCCESS);
  EXPECT_EQ(out, RunSep(&MP_calcPixelFocus, src, 24, 16, FocusBlock(1.0f, 0.0f, 0.5f, 2.0f), 5));
  const MP_LensKernel k = MP_LensKernelFor(1000, LensBlock(3).get());
  EXPECT_LE(k.radius, 500);
  EXPECT_GE(k.step, 1);
  EXPECT_EQ(k.radius % k.step, 0);
}

BlockMaker TiltBlock(float radius, float colour, float multiplier = 4.0f) {
  return [=] {
    auto b = LensBlock(3);
    b->cpu_loopstep_mulitplier = multiplier;
    b->p[0][0] = radius;
    b->p[1][0] = 0.3f;
    b->p[2][0] = colour;
    b->p[3][0] = 0.0f, b->p[3][1] = 0.5f, b->p[3][2] = 1.0f, b->p[3][3] = 0.5f;
    Layer(b.get(), 4, 0, 100);
    return b;
  };
}

TEST(TiltShift, LineGreyAndTemperature) {
  const Image src = Textured(32, 20);
  // e = 1 (p[2] = 0.4): greys keep their value; on the line no blur.
  const Image grey = Flat(32, 20, 30000, 30000, 30000);
  const Image g = RunSep(&MP_calcPixelTiltShift, grey, 32, 20, TiltBlock(0.012f, 0.4f));
  for (uint16_t v : g) ASSERT_NEAR(int(v), 30000, 2);
  // e = 0 (p[2] = 0): every channel becomes the mean of the three.
  const Image mean = RunSep(&MP_calcPixelTiltShift, src, 32, 20, TiltBlock(0.012f, 0.0f));
  for (size_t i = 0; i < mean.size(); i += 3) {
    ASSERT_NEAR(int(mean[i]), int(mean[i + 1]), 1);
    ASSERT_NEAR(int(mean[i + 1]), int(mean[i + 2]), 1);
  }
  // A multiplier below 1 and a radius above 500 are clamped, not divided by.
  int rc = -5;
  RunSep(&MP_calcPixelTiltShift, src, 32, 20, TiltBlock(9.0f, 0.4f, 0.25f), 3, &rc);
  EXPECT_EQ(rc, MP_SUCCESS);
}

TEST(TiltGamma, OnTheLineExactAndFarFromItLifted) {
  auto mk = [](float gamma, float lineY) {
    return [=] {
      auto b = Block();
      b->p[0][0] = gamma;
      b->p[1][0] = 0.3f;
      b->p[2][0] = 0.0f, b->p[2][1] = lineY, b->p[2][2] = 1.0f, b->p[2][3] = lineY;
      Layer(b.get(), 3, 0, 100);
      return b;
    };
  };
  // A line one image height above: every pixel is at least 1 away, the full
  // curve applies and the plain path lifts black to trunc((1/65535)^0.1 * 65535).
  const Image black = Flat(3, 4, 0, 0, 0);
  for (uint16_t v : RunSep(&MP_calcPixelTiltGamma, black, 3, 4, mk(1.0f, -1.0f))) ASSERT_EQ(v, 21618);
  // On the line (the top row) the plain path returns the source exactly.
  const Image src = Textured(10, 10);
  const Image top = RunSep(&MP_calcPixelTiltGamma, src, 10, 10, mk(0.7f, 0.0f));
  for (int i = 0; i < 30; ++i) EXPECT_EQ(top[i], src[i]);
}

TEST(TiltColor, NoBandNoTint) {
  const Image src = Textured(12, 8);
  auto mk = [] {
    auto b = Block();
    b->p[0][0] = 0.0f;
    b->p[1][0] = 0.0f;
    b->p[2][0] = 0.0f, b->p[2][1] = 0.5f, b->p[2][2] = 1.0f, b->p[2][3] = 0.5f;
    b->p[3][2] = 1.0f, b->p[3][3] = 0.2f, b->p[3][4] = 0.2f;
    Layer(b.get(), 4, 0, 100);
    return b;
  };
  EXPECT_EQ(RunSep(&MP_calcPixelTiltColor, src, 12, 8, mk), RoundTrip(src));
}

}  // namespace

namespace {

// A 64 x 64 shape in the slot: a plus sign (bright bars of 8 texels).
void InstallPlus(int slot) {
  MP_UI_ReleaseTexture(slot);
  ASSERT_EQ(MP_UI_AllocTexture(slot, 64, 64, 6, 0), MP_SUCCESS);
  auto* t = static_cast<uint16_t*>(MP_UI_GetTexturePixels(slot));
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const bool bar = (x >= 28 && x < 36 && y >= 4 && y < 60) || (y >= 28 && y < 36 && x >= 4 && x < 60);
      for (int c = 0; c < 3; ++c) t[(y * 64 + x) * 3 + c] = bar ? 65535 : 0;
    }
}

BlockMaker BokehBlock(float size, float light) {
  return [=] {
    auto b = Block();
    b->p[0][0] = 0.0f;
    b->p[1][0] = size;
    b->p[2][0] = 0.4834f;  // no turn: 1 - p - 0.0166 = 0.5
    b->p[3][0] = light;
    b->p[4][0] = 0.5f;
    b->p[5][0] = 1.0f;  // working copy at half size
    Layer(b.get(), 6, 0, 100);
    return b;
  };
}

TEST(Bokeh, AWhiteDotSpreadsIntoTheShape) {
  InstallPlus(68);
  const int W = 80, H = 80;
  Image dot = Flat(W, H, 2000, 2000, 2000);
  for (int y = 38; y < 42; ++y)
    for (int x = 38; x < 42; ++x)
      for (int c = 0; c < 3; ++c) dot[(size_t(y) * W + x) * 3 + c] = 65535;
  const Image out = RunSep(&MP_calcPixelBokehBlur, dot, W, H, BokehBlock(0.16f, 1.0f));
  auto at = [&](int x, int y) { return int(out[(size_t(y) * W + x) * 3]); };
  // Along the bars the light reaches far, on the diagonal between them it does not.
  EXPECT_GT(at(40, 28), 4000);
  EXPECT_GT(at(28, 40), 4000);
  EXPECT_LT(at(30, 30), 2600);
  EXPECT_LT(at(50, 50), 2600);
  MP_UI_ReleaseTexture(68);
}

TEST(Bokeh, LightWithoutAmountAndMissingShapes) {
  InstallPlus(660);
  const Image src = Textured(40, 30);
  EXPECT_EQ(RunSep(&MP_calcPixelBokehLight, src, 40, 30, BokehBlock(0.1f, 0.0f)), RoundTrip(src));
  MP_UI_ReleaseTexture(660);
  int rc = 0;
  EXPECT_EQ(RunSep(&MP_calcPixelBokehLight, src, 40, 30, BokehBlock(0.1f, 0.0f), 3, &rc), Image(src.size(), 0));
  EXPECT_EQ(rc, MP_OUTOFMEMORY);
}

}  // namespace
