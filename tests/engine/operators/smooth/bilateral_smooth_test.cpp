// Bilateral smooth: neutral strengths return the source; one channel smooths alone and flat areas
// stay; a walk without neighbours keeps the source pixel.
#include "operators/smooth/bilateral_smooth.h"

#include <gtest/gtest.h>

#include "engine/operators/op_fixture.h"
#include "framework/kernel_shape.h"

using namespace optest;

namespace {

// Radius trunc(p * 500 * 0.02) with loop step 1.
std::unique_ptr<MP_Params> SmoothBlock(float radius) {
  auto p = Block();
  p->p[0][0] = radius;
  p->previewscalingfactor = 0.02f;
  p->unit_kernel_multiplier = 1.0f;
  p->loopstep = 1;
  p->cpu_loopstep_mulitplier = 100.0f;
  p->kernel_exponent = 2.0f;
  MP_CalcKernelGeometry(int(radius * 500.0f * 0.02f), p.get());
  return p;
}

TEST(BilateralSmooth, NeutralStrengthsReturnTheSource) {
  const int w = 25, h = 19;
  const Image src = Textured(w, h);
  auto channel = [] {
    auto p = SmoothBlock(0.4f);
    Layer(p.get(), 4, 0, 100);
    return p;
  };
  EXPECT_EQ(RunSep(&MP_calcPixelChannelSmooth, src, w, h, channel), src);
  auto veiling = [] {
    auto p = SmoothBlock(0.4f);
    FlatCurve(p.get(), 2, 1.0f);
    Layer(p.get(), 3, 0, 100);
    return p;
  };
  EXPECT_EQ(RunSep(&MP_calcPixelVeilingGlare, src, w, h, veiling), src);
  auto image = [] {
    auto p = SmoothBlock(0.4f);
    p->p[1][0] = 0.5f;
    FlatCurve(p.get(), 2, 0.0f);
    Layer(p.get(), 3, 0, 100);
    return p;
  };
  EXPECT_EQ(RunSep(&MP_calcPixelImageSmooth, src, w, h, image), src);
}

TEST(BilateralSmooth, OneChannelSmoothsAloneAndFlatAreasStay) {
  const int w = 25, h = 19;
  const Image src = Textured(w, h, 3, 3000);
  auto red = [] {
    auto p = SmoothBlock(0.4f);
    p->p[1][0] = 1.0f;
    Layer(p.get(), 4, 0, 100);
    return p;
  };
  const Image out = RunSep(&MP_calcPixelChannelSmooth, src, w, h, red);
  double moved = 0;
  for (size_t i = 0; i < src.size(); i += 3) {
    moved += std::abs(int(out[i]) - int(src[i]));
    ASSERT_EQ(out[i + 1], src[i + 1]);
    ASSERT_EQ(out[i + 2], src[i + 2]);
  }
  EXPECT_GT(moved / double(w * h), 100.0);
  // A flat image keeps its value (or one below it) under every member.
  const Image flat = Flat(w, h, 30000, 20000, 10000);
  auto img = [] {
    auto p = SmoothBlock(0.4f);
    FlatCurve(p.get(), 2, 1.0f);
    Layer(p.get(), 3, 0, 100);
    p->p[1][0] = 0.7f;
    return p;
  };
  for (auto d : {&MP_calcPixelImageSmooth, &MP_calcPixelVeilingGlare}) {
    const Image o = RunSep(d, flat, w, h, img);
    for (size_t i = 0; i < o.size(); ++i) ASSERT_NEAR(int(o[i]), int(flat[i]), 1);
  }
}

TEST(BilateralSmooth, AWalkWithoutNeighboursKeepsTheSourcePixel) {
  // r0 = 2 with step 3: radius 2, and the first row's grid -2, 1 starts
  // beyond its clipped rows when also the half width is 0.
  const int w = 12, h = 9;
  const Image src = Textured(w, h);
  auto mk = [] {
    auto p = SmoothBlock(0.2f);  // r0 = 2
    p->loopstep = 3;             // q = 3 + 2 / 100 = 3, r = 2 - 2 = 0 -> 1
    p->p[1][0] = 1.0f;
    FlatCurve(p.get(), 2, 1.0f);
    Layer(p.get(), 3, 0, 100);
    Layer(p.get(), 4, 0, 100);
    return p;
  };
  for (auto d : {&MP_calcPixelImageSmooth, &MP_calcPixelVeilingGlare, &MP_calcPixelChannelSmooth}) {
    const Image out = RunSep(d, src, w, h, mk);
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) ASSERT_EQ(out[size_t(x) * 3 + c], src[size_t(x) * 3 + c]) << x;
  }
}

}  // namespace
