// Warp: the pixel at the centre only glows; curve decides how much of the streak is taken; centre
// fraction one is the last pixel. Plastics: a flat image under a light straight above turns white;
// a pixel is its lit slope recomputed; panorama mode wraps the columns; radii beyond the tables are
// held to them.
#include "operators/artistic/warp_plastics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/parameters.h"
#include "engine/operators/op_fixture.h"
#include "framework/kernel_shape.h"

using namespace optest;

namespace {

void WarpRows(MP_Params* p, float length, float glow, float cx, float cy, float curve) {
  p->p[0][0] = length;
  p->p[1][0] = glow;
  p->p[2][0] = cx;
  p->p[2][1] = cy;
  FlatCurve(p, 3, curve);
  Layer(p, 4, 0, 100);
}

void PlasticsRows(MP_Params* p, float size, float g, float lx, float ly) {
  p->p[0][0] = size;
  p->p[1][0] = g;
  p->p[2][0] = lx;
  p->p[2][1] = ly;
  Layer(p, 3, 0, 100);
  p->unit_kernel_multiplier = 1.0f;
  p->kernel_exponent = 2.0f;
}

uint16_t At(const Image& im, int w, int x, int y, int c) { return im[(size_t(y) * w + x) * 3 + c]; }

TEST(Warp, ThePixelAtTheCentreOnlyGlows) {
  constexpr int W = 21, H = 21;
  const Image src = Textured(W, H);
  // Centre at pixel (10, 10): a single sample, the pixel itself; curve 1.
  const Image out = RunSep(&MP_calcPixelWarp, src, W, H, [] {
    auto p = Block();
    WarpRows(p.get(), 0.0f, 0.5f, 10.0f / W, 10.0f / H, 1.0f);
    return p;
  });
  for (int c = 0; c < 3; ++c) {
    const float s = float(At(src, W, 10, 10, c)) * MP_U16_TO_FLOAT;
    const float a = float(At(src, W, 10, 10, c)) * MP_U16_TO_FLOAT / 1.0f;
    const float g = std::fmin(s * s * 0.707f + a * a * 0.707f, 1.0f);
    const float e = a + (g - a) * 0.5f;
    const float expected = s + (e - s) * 1.0f;
    EXPECT_EQ(At(out, W, 10, 10, c), uint16_t(int(expected * 65535.0f))) << c;
  }
}

TEST(Warp, CurveDecidesHowMuchOfTheStreakIsTaken) {
  constexpr int W = 40, H = 30;
  const Image src = Textured(W, H, 3);
  const Image none = RunSep(&MP_calcPixelWarp, src, W, H, [] {
    auto p = Block();
    WarpRows(p.get(), 0.8f, 0.3f, 0.5f, 0.5f, 0.0f);
    return p;
  });
  EXPECT_EQ(none, RoundTrip(src));
  const Image full = RunSep(&MP_calcPixelWarp, src, W, H, [] {
    auto p = Block();
    WarpRows(p.get(), 0.8f, 0.0f, 0.5f, 0.5f, 1.0f);
    return p;
  });
  // Without glow a corner pixel is the mean of its ray: the ray of (0, 0)
  // has len2 = trunc(4010 * dist / diagonal) samples towards (20, 15).
  const int len = 4010;
  const float diag = std::sqrt(float(W * W + H * H));
  const float dist = std::sqrt(20.0f * 20.0f + 15.0f * 15.0f);
  const int len2 = std::max(int(float(len) * dist / diag), 1);
  const float add = 0.0003f * float(len) / float(len2);
  uint32_t sum = 0;
  float x1 = 0, y1 = 0;
  for (int i = 0; i < len2; ++i) {
    sum += At(src, W, int(x1), int(y1), 0);
    x1 += (20.0f - x1) * add;
    y1 += (15.0f - y1) * add;
  }
  const float a = float(sum) * MP_U16_TO_FLOAT / float(len2);
  EXPECT_EQ(At(full, W, 0, 0, 0), uint16_t(int(a * 65535.0f)));
}

TEST(Warp, CentreFractionOneIsTheLastPixel) {
  constexpr int W = 16, H = 12;
  const Image src = Textured(W, H, 5);
  auto mk = [](float c) {
    return [c] {
      auto p = Block();
      WarpRows(p.get(), 0.3f, 0.2f, c, c, 1.0f);
      return p;
    };
  };
  // (1, 1) lands on (W - 1, H - 1): the same picture as the fractions of that pixel.
  const Image one = RunSep(&MP_calcPixelWarp, src, W, H, mk(1.0f));
  const Image last = RunSep(&MP_calcPixelWarp, src, W, H, [] {
    auto p = Block();
    WarpRows(p.get(), 0.3f, 0.2f, 15.0f / 16.0f, 11.0f / 12.0f, 1.0f);
    return p;
  });
  EXPECT_EQ(one, last);
}

TEST(Plastics, AFlatImageUnderALightStraightAboveTurnsWhite) {
  constexpr int W = 20, H = 14;
  const Image src = Flat(W, H, 20000, 30000, 40000);
  for (float size : {0.0f, 0.2f}) {
    const Image out = RunSep(&MP_calcPixelPlastics, src, W, H, [size] {
      auto p = Block();
      PlasticsRows(p.get(), size, 0.5f, 0.5f, 0.5f);
      MP_CalcKernelGeometry(std::max(1, int(size * 50)), p.get());
      return p;
    });
    EXPECT_EQ(out, Flat(W, H, 65535, 65535, 65535)) << size;
  }
}

TEST(Plastics, APixelIsItsLitSlopeRecomputed) {
  constexpr int W = 24, H = 16;
  const Image src = Textured(W, H, 4);
  auto mk = [] {
    auto p = Block();
    PlasticsRows(p.get(), 0.06f, 0.2f, 0.9f, 0.3f);  // radius 3
    MP_CalcKernelGeometry(3, p.get());
    return p;
  };
  const Image out = RunSep(&MP_calcPixelPlastics, src, W, H, mk);
  const auto p = mk();
  auto lum = [&](int x, int y) {
    const int wr = int(p->lumr * 16384.0f), wg = int(p->lumg * 16384.0f), wb = int(p->lumb * 16384.0f);
    const uint16_t* q = &src[(size_t(y) * W + x) * 3];
    return float((q[0] * wr + q[1] * wg + q[2] * wb) >> 14) * MP_U16_TO_FLOAT;
  };
  auto weight = [](int k) { return (k == 0 ? 0.0f : (k > 0 ? 1.0f : -1.0f)) * 3.0f / float(std::abs(k) + 1); };
  for (const auto& [x, y] : {std::pair{11, 8}, std::pair{0, 0}, std::pair{23, 15}}) {
    float ldx = 0, ldy = 0, ddx = 0, ddy = 0;
    for (int ky = std::max(-3, -y); ky <= std::min(3, H - 1 - y); ++ky) {
      const int hw = p->lx[500 + ky];
      for (int kx = std::max(-hw, -x); kx <= std::min(hw, W - 1 - x); ++kx) {
        const float l1 = lum(x, y) - lum(x + kx, y + ky);
        ldx += l1 * weight(kx);
        ldy += l1 * weight(ky);
        ddx += std::fabs(weight(kx));
        ddy += std::fabs(weight(ky));
      }
    }
    if (ddx > 0) ldx = ldx * 10.0f / ddx;
    if (ddy > 0) ldy = ldy * 10.0f / ddy;
    const float lx = 0.9f - 0.5f, ly = 0.3f - 0.5f, lz = 0.1f;
    const float angle =
        (ldx * lx + ldy * ly + lz) / std::sqrt((ldx * ldx + ldy * ldy + 1.0f) * (lx * lx + ly * ly + lz * lz));
    const float g = 0.2f * 2.0f + 0.001f;
    const float hl = std::pow(float(std::abs(int(angle * 65535.0f))) * MP_U16_TO_FLOAT, g) * (g * 0.5f + 1.0f);
    for (int c = 0; c < 3; ++c) {
      const float e = std::fmin(std::fmax(float(At(src, W, x, y, c)) * MP_U16_TO_FLOAT, hl), 1.0f);
      EXPECT_EQ(At(out, W, x, y, c), uint16_t(int(e * 65535.0f))) << x << "," << y << " " << c;
    }
  }
}

TEST(Plastics, PanoramaModeWrapsTheColumns) {
  constexpr int W = 24, H = 10;
  Image src = Textured(W, H, 9);
  auto mk = [] {
    auto p = Block();
    PlasticsRows(p.get(), 0.06f, 0.3f, 0.8f, 0.2f);
    MP_CalcKernelGeometry(3, p.get());
    return p;
  };
  const Image cut = RunSep(&MP_calcPixelPlastics, src, W, H, mk);
  const int saved = MP_UI_GetPanoramaMode();
  MP_UI_SetPanoramaMode(1);
  const Image wrapped = RunSep(&MP_calcPixelPlastics, src, W, H, mk);
  MP_UI_SetPanoramaMode(saved);
  // The left and right edges see each other; the middle columns do not change.
  EXPECT_NE(At(cut, W, 0, 5, 0), At(wrapped, W, 0, 5, 0));
  for (int y = 0; y < H; ++y)
    for (int x = 6; x < W - 6; ++x) EXPECT_EQ(At(cut, W, x, y, 1), At(wrapped, W, x, y, 1));
}

TEST(Plastics, RadiiBeyondTheTablesAreHeldToThem) {
  constexpr int W = 30, H = 20;
  const Image src = Textured(W, H, 2);
  int rc = -1;
  const Image out = RunSep(
      &MP_calcPixelPlastics, src, W, H,
      [] {
        auto p = Block();
        PlasticsRows(p.get(), 0.5f, 0.3f, 0.7f, 0.3f);
        p->unit_kernel_multiplier = 1000.0f;  // radius 25000
        MP_CalcKernelGeometry(400, p.get());
        p->lx_max = 2000;
        return p;
      },
      4, &rc);
  EXPECT_EQ(rc, MP_SUCCESS);
  EXPECT_NE(out, src);
}

}  // namespace
