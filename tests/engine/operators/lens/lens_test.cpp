// Focus and the tilt operators: the sharp centre, the tilt line, the
// colour-temperature extremes and the clamped radius and loop step.
#include <gtest/gtest.h>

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
