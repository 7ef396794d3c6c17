// RAW geometry: neutral rows magnify by the inverse of 0.9995 about the centre; the fit finds the
// smallest scale that covers the output; rows outside their range are held to it.
#include "operators/enhance/raw_geometry.h"

#include <gtest/gtest.h>

#include "engine/operators/op_fixture.h"
#include "image/samplers.h"

using namespace optest;

namespace {

std::unique_ptr<MP_Params> Neutral() {
  auto p = Block();
  for (int r : {0, 1, 2, 3, 5}) p->p[r][0] = 0.5f;
  p->p[6][0] = p->p[6][1] = 0.5f;
  p->p[7][0] = p->p[7][1] = 0.5f;
  for (int i = 0; i < 4; ++i) p->p[9][i] = 0.5f;
  return p;
}

TEST(RAWGeometry, NeutralRowsMagnifyByTheInverseOf09995AboutTheCentre) {
  const int w = 48, h = 32;
  const Image src = Textured(w, h);
  const Image out = RunSep(&MP_calcPixelRAWGeometry, src, w, h, Neutral, 3);
  int far = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float X = 24.0f + (float(x) - 24.0f) * 0.9995f, Y = 16.0f + (float(y) - 16.0f) * 0.9995f;
      float v[3];
      MP_SampleRGB48BilinearF(v, X, Y, w, h, src.data());
      for (int c = 0; c < 3; ++c) {
        const int d = std::abs(int(out[(size_t(y) * w + x) * 3 + c]) - int(v[c] * 65535.0f));
        far += d > 1;  // single-precision error of the polar round trip only
      }
      EXPECT_NE(out[(size_t(y) * w + x) * 3], 0) << "no black pixel at " << x << "," << y;
    }
  EXPECT_EQ(far, 0);
  EXPECT_EQ(RunInPlace(&MP_calcPixelRAWGeometry, src, w, h, Neutral, 2), out);
}

TEST(RAWGeometry, TheFitFindsTheSmallestScaleThatCoversTheOutput) {
  const int w = 60, h = 40;
  auto rotated = [] {
    auto p = Neutral();
    p->p[3][0] = 0.8f;  // a rotation: black corners without the fit
    p->p[0][0] = 0.3f;  // and barrel distortion
    return p;
  };
  auto fitted = [&] {
    auto p = rotated();
    p->p[8][0] = 1.0f;
    return p;
  };
  auto p = fitted();
  const MP_RawGeometry g = MP_RawGeometryFromParams(p.get(), w, h);
  const float best = MP_RawGeometryFitScale(g, w, h);
  EXPECT_GT(best, 1.0f);
  EXPECT_LT(best, 5.01f);
  EXPECT_TRUE(MP_RawGeometryBorderInside(g, best, w, h));
  EXPECT_FALSE(MP_RawGeometryBorderInside(g, best * 0.999f, w, h));
  const Image src = Flat(w, h, 30000, 30000, 30000);
  const Image plain = RunSep(&MP_calcPixelRAWGeometry, src, w, h, rotated, 4);
  EXPECT_EQ(plain[0], 0) << "the rotated corner maps outside";
  const Image fit = RunSep(&MP_calcPixelRAWGeometry, src, w, h, fitted, 4);
  for (size_t i = 0; i < fit.size(); ++i) ASSERT_NE(fit[i], 0) << i;
  // The scale row adds to the fitted scale; 0 keeps it exactly.
  EXPECT_EQ(RunSep(&MP_calcPixelRAWGeometry, src, w, h, fitted, 1), fit);
}

TEST(RAWGeometry, RowsOutsideTheirRangeAreHeldToIt) {
  const int w = 20, h = 16;
  const Image src = Textured(w, h);
  auto wild = [] {
    auto p = Neutral();
    p->p[1][0] = 40.0f;
    p->p[2][0] = -40.0f;
    return p;
  };
  auto held = [] {
    auto p = Neutral();
    p->p[1][0] = 1.0f;
    p->p[2][0] = 0.0f;
    return p;
  };
  EXPECT_EQ(RunSep(&MP_calcPixelRAWGeometry, src, w, h, wild), RunSep(&MP_calcPixelRAWGeometry, src, w, h, held));
}

}  // namespace
