// De noise banding: smooths steps keeps texture flat areas and a zero mask; a walk without
// neighbours keeps the source pixel. De noise color: zero strength keeps the source black stays and
// colour noise falls.
#include "operators/denoise/banding.h"

#include <gtest/gtest.h>

#include "engine/operators/kernel_block.h"
#include "engine/operators/op_fixture.h"
#include "core/mathutil.h"
#include "framework/kernel_shape.h"

using namespace optest;

namespace {

std::unique_ptr<MP_Params> Banding(float radius, float strength, float curve = 1.0f, int loopstep = 1) {
  return RadiusStrengthBlock(radius, strength, curve, loopstep, 500.0f);
}

// A horizontal gradient in steps of 40 units every 8 columns.
Image Steps(int w, int h) {
  Image im(size_t(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) im[(size_t(y) * w + x) * 3 + c] = uint16_t(20000 + (x / 8) * 40);
  return im;
}

TEST(DeNoiseBanding, SmoothsStepsKeepsTextureFlatAreasAndAZeroMask) {
  const int w = 64, h = 16;
  const Image steps = Steps(w, h);
  const Image out = RunSep(&MP_calcPixelDeNoiseBanding, steps, w, h, [] { return Banding(0.012f, 0.5f); });
  // The step between columns 7 and 8 becomes a ramp.
  const size_t a = (size_t(8) * w + 7) * 3, b = (size_t(8) * w + 8) * 3;
  EXPECT_GT(out[a], steps[a]);
  EXPECT_LT(out[b], steps[b]);
  // Strong texture (differences far above 2048) stays.
  const Image tex = Textured(w, h, 3, 20000);
  const Image kept = RunSep(&MP_calcPixelDeNoiseBanding, tex, w, h, [] { return Banding(0.004f, 0.5f); });
  EXPECT_LT(MeanAbsDiff(kept, tex), 0.3 * MeanAbsDiff(RunSep(&MP_calcPixelDeNoiseBanding, steps, w, h,
                                                             [] { return Banding(0.004f, 0.5f); }),
                                                      steps) +
                                        2000.0);
  const Image flat = Flat(w, h, 100, 30000, 65535);
  const Image f = RunSep(&MP_calcPixelDeNoiseBanding, flat, w, h, [] { return Banding(0.01f, 1.0f); });
  for (size_t i = 0; i < f.size(); ++i) ASSERT_NEAR(int(f[i]), int(flat[i]), 1);
  EXPECT_EQ(RunSep(&MP_calcPixelDeNoiseBanding, tex, w, h, [] { return Banding(0.01f, 1.0f, 0.0f); }), tex);
}

TEST(DeNoiseBanding, AWalkWithoutNeighboursKeepsTheSourcePixel) {
  const int w = 12, h = 6;
  const Image src = Textured(w, h);
  // r0 = 1 with loop step 3: radius 1, and the first row's grid starts at 2.
  const Image out = RunSep(&MP_calcPixelDeNoiseBanding, src, w, h, [] { return Banding(0.002f, 1.0f, 1.0f, 3); });
  for (int x = 0; x < w; ++x)
    for (int c = 0; c < 3; ++c) ASSERT_EQ(out[size_t(x) * 3 + c], src[size_t(x) * 3 + c]) << x;
}

}  // namespace

// Colour denoise, the other luminance-keeping bilateral denoiser.
#include "operators/denoise/colour_denoise.h"

namespace {

std::unique_ptr<MP_Params> ColourDenoise(float strength) {
  auto p = Block();
  p->p[0][0] = 0.5f;
  p->unit_kernel_multiplier = 1.0f;
  p->kernel_exponent = 2.0f;
  MP_CalcKernelGeometry(8, p.get());
  p->p[1][0] = strength;
  FlatCurve(p.get(), 2, 1.0f);
  Layer(p.get(), 3, 0, 100);
  return p;
}

TEST(DeNoiseColor, ZeroStrengthKeepsTheSourceBlackStaysAndColourNoiseFalls) {
  const Image src = Textured(30, 20, 6, 4000);
  EXPECT_EQ(RunSep(&MP_calcPixelDeNoiseColor, src, 30, 20, [] { return ColourDenoise(0.0f); }), src);
  const Image black = Flat(9, 9, 0, 0, 0);
  EXPECT_EQ(RunSep(&MP_calcPixelDeNoiseColor, black, 9, 9, [] { return ColourDenoise(1.0f); }), black);
  // Chroma noise on a grey area: the channels move together, the luminance stays.
  Image grey = Flat(24, 24, 30000, 30000, 30000);
  for (size_t i = 0; i < grey.size(); i += 3) {
    const int n = int((i * 2654435761u) >> 20) % 2000 - 1000;
    grey[i] = uint16_t(30000 + n), grey[i + 2] = uint16_t(30000 - n);
  }
  const Image out = RunSep(&MP_calcPixelDeNoiseColor, grey, 24, 24, [] { return ColourDenoise(1.0f); });
  double before = 0, after = 0;
  for (size_t i = 0; i < grey.size(); i += 3) {
    before += std::abs(int(grey[i]) - int(grey[i + 2]));
    after += std::abs(int(out[i]) - int(out[i + 2]));
  }
  EXPECT_LT(after, 0.5 * before);
}

}  // namespace
