// Relief lighting: the flat-image factor, the reflector on black, borders,
// and radii beyond the weight tables.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/mathutil.h"
#include "core/parameters.h"
#include "engine/operators/op_fixture.h"
#include "framework/kernel_shape.h"
#include "operators/colour/relief.h"

using namespace optest;

namespace {

BlockMaker Tuner(float radius, float exponent, float lx, float ly, float scaling = 1.0f) {
  return [=] {
    auto p = Block();
    p->previewscalingfactor = scaling;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 2.0f;
    p->p[0][0] = radius, p->p[1][0] = exponent, p->p[2][0] = lx, p->p[2][1] = ly;
    Layer(p.get(), 3, 0, 100);
    MP_CalcKernelGeometry(MP_MaxI(1, int(radius * 50.0f * scaling)), p.get());
    return p;
  };
}

TEST(LightTuner, FlatImageWithTheLightOverheadGetsOnePlusHalfTheExponent) {
  const Image flat = Flat(12, 9, 20000, 30000, 10000);
  const float g = 0.3f * 2.0f + 0.001f;
  const Image out = RunSep(&MP_calcPixelLightTuner, flat, 12, 9, Tuner(0.1f, 0.3f, 0.5f, 0.5f));
  const float f = powf(1.0f, g) * (1.0f + g / 2.0f);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(out[k], uint16_t(int(MP_MinF(f * float(flat[k]), 65535.0f))));
  EXPECT_EQ(out, RunSep(&MP_calcPixelLightTuner, flat, 12, 9, Tuner(0.1f, 0.3f, 0.5f, 0.5f), 1));
}

TEST(LightTuner, AnEdgeFacingTheLightBrightensAndRadiiBeyondFiftyAreLimited) {
  Image step = Flat(40, 20, 10000, 10000, 10000);
  for (int y = 0; y < 20; ++y)
    for (int x = 20; x < 40; ++x)
      for (int k = 0; k < 3; ++k) step[(size_t(y) * 40 + x) * 3 + k] = 50000;
  // Light from the right: the bright side of the edge faces it.
  const Image lit = RunSep(&MP_calcPixelLightTuner, step, 40, 20, Tuner(0.06f, 0.5f, 1.0f, 0.5f));
  const size_t left = (10 * 40 + 18) * 3, right = (10 * 40 + 21) * 3;
  EXPECT_NE(lit[left], lit[right]);
  // Radius 10 x 50 = 500 with a kernel shape of radius 80: the window is
  // limited to the weight tables' 50 offsets (the sanitiser run checks the reads).
  auto wide = [] {
    auto p = Tuner(1.0f, 0.5f, 0.8f, 0.3f, 10.0f)();
    MP_CalcKernelGeometry(80, p.get());
    return p;
  };
  const Image big = RunSep(&MP_calcPixelLightTuner, step, 40, 20, wide);
  EXPECT_EQ(big, RunSep(&MP_calcPixelLightTuner, step, 40, 20, wide, 1));
  EXPECT_NE(big, step);
}

TEST(AddReflector, BlackGetsNothingAndLightPixelsGetTheColour) {
  auto block = [] {
    auto p = Block();
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->p[0][0] = 0.5f, p->p[0][1] = 0.5f, p->p[1][2] = 1.0f, p->p[1][3] = 0.0f, p->p[1][4] = 0.0f;
    Layer(p.get(), 2, 0, 100);
    MP_CalcKernelGeometry(25, p.get());
    return p;
  };
  EXPECT_EQ(RunSep(&MP_calcPixelAddReflector, Flat(6, 5, 0, 0, 0), 6, 5, block), Flat(6, 5, 0, 0, 0));
  const Image out = RunSep(&MP_calcPixelAddReflector, Flat(6, 5, 30000, 30000, 30000), 6, 5, block);
  EXPECT_GT(out[0], 30000);
  EXPECT_EQ(out[1], RoundTrip(30000));
}

TEST(SoftRelief, NoTintOnAFlatImageIsTheLightsOwnFactor) {
  auto block = [](float s) {
    return [s] {
      auto p = Block();
      p->previewscalingfactor = 1.0f;
      p->unit_kernel_multiplier = 1.0f;
      p->p[0][0] = 0.1f, p->p[1][0] = 0.4f, p->p[2][0] = 0.0f, p->p[3][0] = s;
      p->p[4][0] = 0.5f, p->p[4][1] = 0.5f;
      Layer(p.get(), 6, 0, 100);
      MP_CalcKernelGeometry(5, p.get());
      return p;
    };
  };
  // Grey: the luminance equals the half-luminance plane up to its 15 bits.
  const Image flat = Flat(10, 8, 32768, 32768, 32768);
  const Image out = RunSep(&MP_calcPixelSoftRelief, flat, 10, 8, block(0.0f));
  const float g = 0.4f * 1.5f + 0.001f;
  EXPECT_NEAR(out[0] / 65535.0, 32768 / 65535.0 * (1.0 + g / 2.0), 0.01);
  // Full tint with Q = 0 keeps direction and luminance.
  const Image tinted = RunSep(&MP_calcPixelSoftRelief, flat, 10, 8, block(1.0f));
  const float d = 0.57734996f / (0.57734996f + 0.001f);
  EXPECT_NEAR(int(tinted[0]), int(float(out[0]) * d * d), 2);
}

}  // namespace
