// Soft kirlian: one step paths keep every pixel. Fluid kirlian: features are drawn out below them.
#include "operators/light/soft_kirlian.h"

#include <gtest/gtest.h>

#include "engine/operators/op_fixture.h"
#include "framework/kernel_shape.h"
#include "mp_params.h"

using namespace optest;

namespace {

constexpr int W = 40, H = 48;

BlockMaker FlowRows(float length, float strength) {
  return [=] {
    auto p = Block();
    p->p[0][0] = 0.1f;
    p->p[1][0] = length;
    p->p[2][0] = strength;
    Layer(p.get(), 3, 0, 100);
    p->unit_kernel_multiplier = 0.1f;
    p->kernel_exponent = 2.0f;
    MP_CalcKernelGeometry(2, p.get());
    return p;
  };
}

TEST(SoftKirlian, OneStepPathsKeepEveryPixel) {
  const Image src = Textured(W, H, 18);
  // Length 0 still walks one step: the pixel's own colour.
  for (auto driver : {&MP_calcPixelSoftKirlian, &MP_calcPixelFluidKirlian})
    EXPECT_EQ(RunSep(driver, src, W, H, FlowRows(0.0f, 0.9f)), RoundTrip(src));
}

TEST(FluidKirlian, FeaturesAreDrawnOutBelowThem) {
  // A bright bar on dark: without field strength the paths still rise, so
  // the rows below the bar take its light and the rows above stay dark.
  Image src = Flat(W, H, 4000, 4000, 4000);
  for (int y = 20; y < 24; ++y)
    for (int x = 0; x < W; ++x)
      for (int c = 0; c < 3; ++c) src[(size_t(y) * W + x) * 3 + c] = 60000;
  const Image out = RunSep(&MP_calcPixelFluidKirlian, src, W, H, FlowRows(0.2f, 0.5f));
  const auto at = [&](int y) { return int(out[(size_t(y) * W + W / 2) * 3]); };
  EXPECT_GT(at(27), 8000);
  EXPECT_LE(at(16), 4000);
  // SoftKirlian without field strength keeps the picture almost (the
  // rescaled neutral code drifts by 2/32768 pixel per step).
  const Image soft = RunSep(&MP_calcPixelSoftKirlian, src, W, H, FlowRows(0.2f, 0.5f));
  EXPECT_LT(MeanAbsDiff(soft, src), 1.0);
}

}  // namespace
