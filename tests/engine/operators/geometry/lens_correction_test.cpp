// Lens correction: neutral strength is an exact copy; scales each pixel about the picture centre;
// full barrel at the centre shrinks by 1 point 4 and blackens the corners.
#include "operators/geometry/lens_correction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/operators/op_fixture.h"
#include "image/samplers.h"

using namespace optest;

namespace {

constexpr int W = 40, H = 30;

uint16_t At(const Image& im, int x, int y, int c) { return im[(size_t(y) * W + x) * 3 + c]; }

BlockMaker LensRows(float strength, float px = 0.5f, float py = 0.5f, float opacity = 100.0f) {
  return [=] {
    auto p = Block();
    p->p[0][0] = strength;
    p->p[1][0] = px;
    p->p[1][1] = py;
    Layer(p.get(), 2, 0, opacity);
    return p;
  };
}

TEST(LensCorrection, NeutralStrengthIsAnExactCopy) {
  const Image src = Textured(W, H);
  EXPECT_EQ(RunSep(&MP_calcPixelLensCorrection, src, W, H, LensRows(0.5f, 0.3f, 0.8f)), src);
  EXPECT_EQ(RunInPlace(&MP_calcPixelLensCorrection, src, W, H, LensRows(0.5f)), src);
}

// The factor f of the distortion model, recomputed in double precision.
double Factor(double strength, double x, double y, double px, double py) {
  const double k = strength - 0.5, sk = k > 0 ? 1 : (k < 0 ? -1 : 0);
  const double D = 9.5 * std::pow(2 * std::fabs(k), 0.125), E = 10 - D;
  double c = 1 / (1 + 0.4 * std::pow(2 * std::fabs(k), 4));
  if (strength > 0.5) c = 1 / c;
  const double M = std::min(W, H);
  const double u = (x / W - px) * W / M, v = (y / H - py) * H / M;
  const double rho = std::sqrt(u * u + v * v + E * E);
  return (sk > 0 ? E / rho : (sk < 0 ? rho / E : 1.0)) * c;
}

TEST(LensCorrection, ScalesEachPixelAboutThePictureCentre) {
  const Image src = Textured(W, H);
  for (float s : {0.0f, 0.2f, 0.45f, 0.7f, 1.0f})
    for (auto [px, py] : {std::pair{0.5f, 0.5f}, {0.2f, 0.7f}}) {
      const Image out = RunSep(&MP_calcPixelLensCorrection, src, W, H, LensRows(s, px, py));
      for (auto [x, y] : {std::pair{3, 4}, {20, 15}, {35, 27}, {11, 22}}) {
        const double f = Factor(s, x, y, px, py);
        const double sx = (x - W / 2.0) * f + W / 2.0, sy = (y - H / 2.0) * f + H / 2.0;
        if (sx < 0.01 || sy < 0.01 || sx > W - 1.01 || sy > H - 1.01) {
          if (sx < -0.01 || sy < -0.01 || sx > W + 0.01 || sy > H + 0.01) {
            EXPECT_EQ(At(out, x, y, 0), 0) << s << " at " << x << "," << y;
          }
          continue;
        }
        uint16_t r, g, b;
        MP_SampleRGB48BilinearU16(float(sx), float(sy), W, H, src.data(), &r, &g, &b);
        // Single against double precision: a hundredth of a pixel of the gradient.
        EXPECT_NEAR(At(out, x, y, 1), g, 40) << s << " at " << x << "," << y;
      }
    }
}

TEST(LensCorrection, FullBarrelAtTheCentreShrinksBy1Point4AndBlackensTheCorners) {
  const Image src = Flat(W, H, 20000, 30000, 40000);
  const Image out = RunSep(&MP_calcPixelLensCorrection, src, W, H, LensRows(0.0f));
  EXPECT_EQ(At(out, 0, 0, 0), 0);
  EXPECT_EQ(At(out, W - 1, H - 1, 0), 0);
  EXPECT_EQ(At(out, W / 2, H / 2, 0), 20000);
  EXPECT_NEAR(Factor(0.0, W / 2.0, H / 2.0, 0.5, 0.5), 1 / 1.4, 1e-9);
}

}  // namespace
