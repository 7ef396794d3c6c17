// Color smooth: smooths the target colour and leaves its complement; low sharpness keeps the source
// where the luminance differs. Sky smooth: equals colour smooth when the blending worker runs.
#include "operators/smooth/colour_smooth.h"

#include <gtest/gtest.h>

#include "engine/operators/op_fixture.h"
#include "engine/operators/kernel_block.h"

using namespace optest;

namespace {

// Radius 3, loop step 1, target colour (r, g, b).
std::unique_ptr<MP_Params> Smooth(float sharpness, float r, float g, float b, float opacity = 100.0f) {
  auto p = Block();
  SmallKernel(p.get(), 3);
  p->p[1][0] = sharpness;
  p->p[2][2] = r, p->p[2][3] = g, p->p[2][4] = b;
  Layer(p.get(), 3, 0, opacity);
  return p;
}

// A colour with seeded noise of the given amplitude in every channel.
Image Noisy(int w, int h, uint16_t r, uint16_t g, uint16_t b, int amp) {
  Image im = Flat(w, h, r, g, b);
  for (size_t i = 0; i < im.size(); ++i) {
    const int n = int(((i / 3) * 2654435761u) >> 20) % (2 * amp + 1) - amp;
    im[i] = uint16_t(int(im[i]) + n);
  }
  return im;
}

double Deviation(const Image& im, const Image& flat) { return MeanAbsDiff(im, flat); }

TEST(ColorSmooth, SmoothsTheTargetColourAndLeavesItsComplement) {
  const int w = 20, h = 14;
  for (auto op : {&MP_calcPixelColorSmooth, &MP_calcPixelSkySmooth}) {
    const Image sky = Noisy(w, h, 20000, 35000, 60000, 600);
    const Image smoothed = RunSep(op, sky, w, h, [] { return Smooth(1.0f, 0.33f, 0.58f, 1.0f); });
    EXPECT_LT(Deviation(smoothed, Flat(w, h, 20000, 35000, 60000)),
              0.5 * Deviation(sky, Flat(w, h, 20000, 35000, 60000)));
    const Image orange = Noisy(w, h, 60000, 35000, 20000, 600);
    const Image kept = RunSep(op, orange, w, h, [] { return Smooth(1.0f, 0.33f, 0.58f, 1.0f); });
    EXPECT_LT(MeanAbsDiff(kept, orange), 0.05 * Deviation(orange, Flat(w, h, 60000, 35000, 20000)) + 1.0);
  }
}

// Sharpness 0: X is almost 1 for every difference, so luminance noise keeps
// the source; sharpness 1 lets small differences through to the mean.
TEST(ColorSmooth, LowSharpnessKeepsTheSourceWhereTheLuminanceDiffers) {
  const int w = 20, h = 14;
  const Image sky = Noisy(w, h, 20000, 35000, 60000, 600);
  const Image low = RunSep(&MP_calcPixelColorSmooth, sky, w, h, [] { return Smooth(0.0f, 0.33f, 0.58f, 1.0f); });
  const Image high = RunSep(&MP_calcPixelColorSmooth, sky, w, h, [] { return Smooth(1.0f, 0.33f, 0.58f, 1.0f); });
  EXPECT_LT(MeanAbsDiff(low, sky), 0.25 * MeanAbsDiff(high, sky));
}

// With the blending worker both operators index the curve alike.
TEST(SkySmooth, EqualsColourSmoothWhenTheBlendingWorkerRuns) {
  const Image tex = Textured(22, 12, 4, 3000);
  auto mk = [] { return Smooth(0.6f, 0.5f, 0.6f, 0.7f, 99.999f); };
  EXPECT_EQ(RunSep(&MP_calcPixelSkySmooth, tex, 22, 12, mk), RunSep(&MP_calcPixelColorSmooth, tex, 22, 12, mk));
}

}  // namespace
