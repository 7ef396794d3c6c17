// Local contour: neutral strength and flat images keep the pixels; brightens along edges for
// positive strength darkens for negative. Color contrast: zero strength mixes with the luminance
// only; raises local colour contrast and lowers it for negative strength; blending and plain
// workers differ only slightly.
#include "operators/smooth/local_contour.h"

#include <gtest/gtest.h>

#include "engine/operators/op_fixture.h"
#include "engine/operators/kernel_block.h"

using namespace optest;

namespace {

// Radius 3, loop step 1.
std::unique_ptr<MP_Params> Contour(float strength, float curve = 1.0f, float layerOpacity = 100.0f) {
  auto p = Block();
  SmallKernel(p.get(), 3);
  p->p[1][0] = strength;
  FlatCurve(p.get(), 2, curve);
  Layer(p.get(), 3, 0, layerOpacity);
  return p;
}

// A vertical edge between two greys.
Image Edge(int w, int h) {
  Image im(size_t(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) im[(size_t(y) * w + x) * 3 + c] = uint16_t(x < w / 2 ? 15000 + 3000 * c : 40000);
  return im;
}

TEST(LocalContour, NeutralStrengthAndFlatImagesKeepThePixels) {
  const Image tex = Textured(24, 12, 4, 5000);
  EXPECT_EQ(RunSep(&MP_calcPixelLocalContour, tex, 24, 12, [] { return Contour(0.5f); }), RoundTrip(tex));
  const Image flat = Flat(16, 8, 12000, 30000, 52000);
  // d = 0 up to the rounding of the weighted mean: within one unit.
  for (float s : {0.0f, 1.0f}) {
    const Image out = RunSep(&MP_calcPixelLocalContour, flat, 16, 8, [s] { return Contour(s); });
    for (size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(int(out[i]), int(flat[i]), 1) << s;
  }
}

TEST(LocalContour, BrightensAlongEdgesForPositiveStrengthDarkensForNegative) {
  const int w = 20, h = 6;
  const Image src = Edge(w, h);
  const Image up = RunSep(&MP_calcPixelLocalContour, src, w, h, [] { return Contour(1.0f); });
  const Image down = RunSep(&MP_calcPixelLocalContour, src, w, h, [] { return Contour(0.0f); });
  for (size_t i = 0; i < src.size(); ++i) {
    ASSERT_GE(up[i], src[i]);
    ASSERT_LE(down[i], src[i]);
  }
  const size_t e = (size_t(3) * w + w / 2 - 1) * 3;  // next to the edge
  EXPECT_GT(up[e], src[e] + 500);
  EXPECT_LT(down[e] + 500, src[e]);
  const size_t far = (size_t(3) * w + 1) * 3;  // beyond the radius
  EXPECT_EQ(up[far], src[far]);
}

// Strength 0 still sets each channel to l0 * c / (l0 + 0.001), l0 from the
// 14-bit luminance plane in the plain worker.
TEST(ColorContrast, ZeroStrengthMixesWithTheLuminanceOnly) {
  const Image flat = Flat(10, 6, 2000, 1000, 3000);
  const Image out = RunSep(&MP_calcPixelColorContrast, flat, 10, 6, [] { return Contour(0.25f); });
  const int L =
      (2000 * int(0.299f * 16384.0f) + 1000 * int(0.587f * 16384.0f) + 3000 * int(0.114f * 16384.0f)) >> 14;
  const float l0 = float(L) / 65535.0f;
  const uint16_t src[3] = {2000, 1000, 3000};
  for (int c = 0; c < 3; ++c) {
    const float e = l0 * (float(src[c]) * MP_U16_TO_FLOAT) / (l0 + 0.001f);
    EXPECT_EQ(out[size_t(c)], uint16_t(int(e * 65535.0f))) << c;
  }
  EXPECT_LT(out[0], 2000);
}

TEST(ColorContrast, RaisesLocalColourContrastAndLowersItForNegativeStrength) {
  const int w = 20, h = 8;
  Image src(size_t(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint16_t* p = &src[(size_t(y) * w + x) * 3];
      const bool a = (x / 2) % 2 == 0;  // stripes of two colours of one luminance
      p[0] = a ? 30000 : 24000, p[1] = 27000, p[2] = a ? 24000 : 30000;
    }
  auto spread = [&](const Image& im) {
    double s = 0;
    for (size_t i = 0; i < im.size(); i += 3) s += std::abs(int(im[i]) - int(im[i + 2]));
    return s;
  };
  const Image up = RunSep(&MP_calcPixelColorContrast, src, w, h, [] { return Contour(0.8f); });
  const Image down = RunSep(&MP_calcPixelColorContrast, src, w, h, [] { return Contour(0.0f); });
  EXPECT_GT(spread(up), 1.2 * spread(src));
  EXPECT_LT(spread(down), 0.9 * spread(src));
}

// The blending worker takes the centre luminance from the float luminance
// of the source, the plain worker from the 14-bit plane: a white pixel
// differs by the plane's 65527 against about 65535.
TEST(ColorContrast, BlendingAndPlainWorkersDifferOnlySlightly) {
  const Image tex = Textured(18, 10, 9, 3000);
  const Image plain = RunSep(&MP_calcPixelColorContrast, tex, 18, 10, [] { return Contour(0.5f); });
  const Image blend = RunSep(&MP_calcPixelColorContrast, tex, 18, 10, [] { return Contour(0.5f, 1.0f, 99.999f); });
  EXPECT_NE(plain, blend);
  EXPECT_LT(MeanAbsDiff(plain, blend), 0.02 * MeanAbsDiff(plain, tex) + 30.0);
}

}  // namespace
