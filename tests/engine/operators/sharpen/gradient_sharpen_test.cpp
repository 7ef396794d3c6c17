// Gradient sharpening: neutral settings, flat images, the sharpening of an
// edge, hue keeping and the luminance protection.
#include <gtest/gtest.h>

#include "engine/operators/op_fixture.h"
#include "operators/sharpen/gradient_sharpen.h"

using namespace optest;

namespace {

BlockMaker Gradient(float radius, float amount, float smooth, float protect, float detail, float hue) {
  return [=] {
    auto p = Block();
    p->p[0][0] = radius;
    p->p[1][0] = amount;
    p->p[2][0] = smooth;
    p->p[3][0] = protect;
    p->p[4][0] = detail;
    p->p[5][0] = hue;
    Layer(p.get(), 6, 0, 100);
    return p;
  };
}

TEST(GradientSharpen, ZeroAmountAndFlatImagesComeBackAfterTheRoundTrip) {
  const Image tex = Textured(31, 23);
  EXPECT_EQ(RunSep(&MP_calcPixelGradientSharpen, tex, 31, 23, Gradient(0.3f, 0.0f, 0.1f, 0, 0, 0)),
            RoundTrip(tex));
  // Flat: no gradient, both lines sample the pixel, D = 0; P4 = 1 gives s = 0.
  const Image flat = Flat(17, 12, 257, 30000, 65535);
  EXPECT_EQ(RunSep(&MP_calcPixelGradientSharpen, flat, 17, 12, Gradient(0.5f, 1.0f, 0.0f, 0, 1, 0)),
            RoundTrip(flat));
  EXPECT_EQ(
      RunSep(&MP_calcPixelGradientSharpen, Flat(1, 1, 100, 200, 300), 1, 1, Gradient(0.5f, 1.0f, 0.0f, 0, 0, 0)),
      (Image{100, 200, 300}));
}

TEST(GradientSharpen, AnEdgeGainsContrastAcrossItsGradient) {
  const int w = 40, h = 20;
  Image edge(size_t(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c)
        edge[(size_t(y) * w + x) * 3 + c] = uint16_t(x < 18 ? 20000 : (x > 21 ? 40000 : 20000 + (x - 17) * 4000));
  const Image out = RunSep(&MP_calcPixelGradientSharpen, edge, w, h, Gradient(0.1f, 0.5f, 0.0f, 0, 0, 0));
  const size_t dark = (size_t(10) * w + 18) * 3, bright = (size_t(10) * w + 21) * 3;
  EXPECT_LT(out[dark], RoundTrip(edge[dark]));
  EXPECT_GT(out[bright], RoundTrip(edge[bright]));
  // Far from the edge nothing moves.
  EXPECT_EQ(out[(size_t(10) * w + 2) * 3], RoundTrip(uint16_t(20000)));
  // Full luminance protection limits the change where luminance would move.
  const Image kept = RunSep(&MP_calcPixelGradientSharpen, edge, w, h, Gradient(0.1f, 0.5f, 0.0f, 1, 0, 0));
  EXPECT_LE(std::abs(int(kept[bright]) - int(edge[bright])), std::abs(int(out[bright]) - int(edge[bright])));
}

TEST(GradientSharpen, HueKeepingHoldsTheColourDirection) {
  // Full hue keeping writes the result's luminance along the source colour:
  // the channel ratios of a coloured pixel stay.
  const int w = 30, h = 16;
  Image im(size_t(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int k = x < 15 ? 1 : 2;
      uint16_t* p = &im[(size_t(y) * w + x) * 3];
      p[0] = uint16_t(12000 * k);
      p[1] = uint16_t(6000 * k);
      p[2] = uint16_t(3000 * k);
    }
  const Image out = RunSep(&MP_calcPixelGradientSharpen, im, w, h, Gradient(0.1f, 1.0f, 0.0f, 0, 0, 1));
  const uint16_t* p = &out[(size_t(8) * w + 15) * 3];
  EXPECT_NEAR(double(p[0]) / p[1], 2.0, 0.01);
  EXPECT_NEAR(double(p[1]) / p[2], 2.0, 0.01);
  // A black pixel takes the grey direction.
  const Image black = Flat(5, 5, 0, 0, 0);
  EXPECT_EQ(RunSep(&MP_calcPixelGradientSharpen, black, 5, 5, Gradient(0.1f, 1.0f, 0.0f, 0, 0, 1)), black);
}

}  // namespace
