// Image bloom and neon light: neutral settings, black stays black, the
// radius is held to the kernel table, missing planes are reported.
#include "operators/smooth/bloom.h"

#include <gtest/gtest.h>

#include "core/mathutil.h"
#include "core/taskpool.h"
#include "engine/operators/op_fixture.h"
#include "framework/kernel_shape.h"

using namespace optest;

namespace {

std::unique_ptr<MP_Params> BloomBlock(float radius, float strength) {
  auto p = Block();
  p->unit_kernel_multiplier = 1.0f;
  p->loopstep = 1;
  p->cpu_loopstep_mulitplier = 1000.0f;
  p->kernel_exponent = 2.0f;
  p->p[0][0] = radius, p->p[1][0] = strength, p->p[2][0] = 0.35f;
  FlatCurve(p.get(), 3, 1.0f);
  Layer(p.get(), 4, 0, 100);
  MP_CalcKernelGeometry(MP_MinI(int(radius * 500.0f), 500), p.get());
  return p;
}

TEST(ImageBloom, StrengthZeroReturnsTheSourceAndBlackStaysBlack) {
  const int w = 30, h = 20;
  const Image src = Textured(w, h);
  EXPECT_EQ(RunSep(&MP_calcPixelImageBloom, src, w, h, [] { return BloomBlock(0.01f, 0.0f); }), RoundTrip(src));
  const Image bloomed = RunSep(&MP_calcPixelImageBloom, src, w, h, [] { return BloomBlock(0.01f, 1.0f); });
  EXPECT_GT(MeanAbsDiff(bloomed, src), 100.0);
  // A black region inside a bright image: lum0 = 0 and the local mean of a
  // black window is 0, so the centre of a large black block stays 0.
  Image mixed = Flat(w, h, 50000, 40000, 30000);
  for (int y = 5; y < 15; ++y)
    for (int x = 10; x < 22; ++x)
      for (int c = 0; c < 3; ++c) mixed[(size_t(y) * w + x) * 3 + c] = 0;
  const Image out = RunSep(&MP_calcPixelImageBloom, mixed, w, h, [] { return BloomBlock(0.004f, 1.0f); });
  for (int c = 0; c < 3; ++c) EXPECT_EQ(out[(size_t(10) * w + 16) * 3 + c], 0);
}

TEST(ImageBloom, RadiiAboveTheTableAreHeldTo500) {
  const int w = 24, h = 16;
  const Image src = Textured(w, h, 4);
  const Image at500 = RunSep(&MP_calcPixelImageBloom, src, w, h, [] { return BloomBlock(1.0f, 0.8f); });
  const Image beyond = RunSep(&MP_calcPixelImageBloom, src, w, h, [] {
    auto p = BloomBlock(1.0f, 0.8f);
    p->p[0][0] = 7.0f;  // 3500 px
    return p;
  });
  EXPECT_EQ(at500, beyond);
  EXPECT_NE(at500, src);
}

std::unique_ptr<MP_Params> NeonBlock(float n, float dark) {
  auto p = Block();
  p->p[0][0] = n, p->p[1][0] = 0.2f, p->p[2][0] = dark;
  p->p[3][2] = 0.9f, p->p[3][3] = 0.2f, p->p[3][4] = 0.1f;
  Layer(p.get(), 4, 0, 100);
  return p;
}

TEST(NeonLight, NeutralSettingsKeepTheSourceAndTheNeonColourGlows) {
  const int w = 32, h = 24;
  const Image src = Textured(w, h, 5);
  EXPECT_EQ(RunSep(&MP_calcPixelNeonLight, src, w, h, [] { return NeonBlock(0.0f, 0.0f); }), RoundTrip(src));
  // A patch in the neon colour lights up its grey surroundings in red.
  Image scene = Flat(w, h, 10000, 10000, 10000);
  for (int y = 10; y < 14; ++y)
    for (int x = 14; x < 18; ++x) {
      uint16_t* px = &scene[(size_t(y) * w + x) * 3];
      px[0] = 58000, px[1] = 12900, px[2] = 6450;
    }
  const Image out = RunSep(&MP_calcPixelNeonLight, scene, w, h, [] { return NeonBlock(0.5f, 0.0f); });
  const uint16_t* near = &out[(size_t(12) * w + 18) * 3];  // next to the patch
  EXPECT_GT(int(near[0]), 10000 + 1000);
  EXPECT_GT(int(near[0]) - 10000, 3 * (int(near[2]) - 10000));
}

TEST(NeonLight, MissingPlanesAreReportedAndLeaveTheDestination) {
  Image src(64, 1000), dst(64, 4242);
  auto p = NeonBlock(0.5f, 0.2f);
  EXPECT_EQ(MP_calcPixelNeonLight(1 << 22, 1 << 22, src.data(), dst.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
  EXPECT_EQ(dst, Image(64, 4242));
}

}  // namespace
