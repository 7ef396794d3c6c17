// Color clouds: flat luminance takes the mean colour and keeps the luminance; keeps colour at edges
// and with a zero curve; blending worker darkens very dark pixels.
#include "operators/denoise/colour_clouds.h"

#include <gtest/gtest.h>

#include "engine/operators/op_fixture.h"
#include "engine/operators/kernel_block.h"

using namespace optest;

namespace {

// Radius 3, loop step 1; equal luminance weights, so permuted channels
// share one luminance.
std::unique_ptr<MP_Params> Clouds(float strength, float curve = 1.0f, float opacity = 100.0f) {
  auto p = Block();
  p->lumr = p->lumg = p->lumb = 1.0f / 3.0f;
  SmallKernel(p.get(), 3);
  p->p[1][0] = strength;
  FlatCurve(p.get(), 2, curve);
  Layer(p.get(), 3, 0, opacity);
  return p;
}

// Colour noise of one luminance: two permutations of one triple.
Image ColourNoise(int w, int h) {
  Image im(size_t(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint16_t* p = &im[(size_t(y) * w + x) * 3];
      const bool a = ((x * 7 + y * 13) % 5) < 2;
      p[0] = a ? 36000 : 24000, p[1] = 30000, p[2] = a ? 24000 : 36000;
    }
  return im;
}

double Chroma(const Image& im) {
  double s = 0;
  for (size_t i = 0; i < im.size(); i += 3) s += std::abs(int(im[i]) - int(im[i + 2]));
  return s / double(im.size() / 3);
}

// Flat luminance: p = 0, the colour becomes the local mean colour for every
// strength, and the luminance stays.
TEST(ColorClouds, FlatLuminanceTakesTheMeanColourAndKeepsTheLuminance) {
  const int w = 24, h = 16;
  const Image src = ColourNoise(w, h);
  for (float s : {0.0f, 1.0f}) {
    const Image out = RunSep(&MP_calcPixelColorClouds, src, w, h, [s] { return Clouds(s); });
    EXPECT_LT(Chroma(out), 0.5 * Chroma(src)) << s;
    // The luminance kept is the plane's, (R + G + B) * 5461 >> 14: 29997 here.
    for (size_t i = 0; i < src.size(); i += 3)
      ASSERT_NEAR(int(out[i]) + out[i + 1] + out[i + 2], 3 * 29997, 4) << s;
  }
}

TEST(ColorClouds, KeepsColourAtEdgesAndWithAZeroCurve) {
  const int w = 24, h = 16;
  const Image tex = Textured(w, h, 2, 2000);
  EXPECT_EQ(RunSep(&MP_calcPixelColorClouds, tex, w, h, [] { return Clouds(1.0f, 0.0f); }), tex);
  // Strong luminance texture: a weak exponent (strength 0) keeps most colour.
  Image hard = Textured(w, h, 8, 20000);
  const Image weak = RunSep(&MP_calcPixelColorClouds, hard, w, h, [] { return Clouds(0.0f); });
  const Image strong = RunSep(&MP_calcPixelColorClouds, hard, w, h, [] { return Clouds(1.0f); });
  EXPECT_LT(MeanAbsDiff(weak, hard), MeanAbsDiff(strong, hard));
}

// The blending worker's 0.001 is of the full scale: a very dark pixel comes
// out darker than from the plain worker.
TEST(ColorClouds, BlendingWorkerDarkensVeryDarkPixels) {
  const Image dark = Flat(8, 8, 30, 20, 40);
  const Image plain = RunSep(&MP_calcPixelColorClouds, dark, 8, 8, [] { return Clouds(0.5f); });
  const Image blend = RunSep(&MP_calcPixelColorClouds, dark, 8, 8, [] { return Clouds(0.5f, 1.0f, 99.999f); });
  EXPECT_NEAR(int(plain[0]), 30, 2);  // the plane's luminance 29 of 30
  EXPECT_LT(int(blend[0]) + blend[1] + blend[2], int(plain[0]) + plain[1] + plain[2] - 10);
}

}  // namespace
