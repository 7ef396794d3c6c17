// Sine table 2: holds sines with the step of one turn in 65535. Rotate: neutral settings enlarge
// slightly about the centre; a half turn mirrors through the centre; a quarter turn is clockwise
// and leaves black corners; twist turns outer rings further; the smoothing composites zoom has no
// black border; without twist every pixel shows the exactly turned point. Horizon: turns at most
// ten degrees.
#include "operators/geometry/rotate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/operators/op_fixture.h"
#include "image/copy_transform.h"
#include "image/samplers.h"

using namespace optest;

namespace {

// A smooth picture: bilinear samples of it are close to the exact values.
Image Smooth(int w, int h) {
  Image im(size_t(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint16_t* q = &im[(size_t(y) * w + x) * 3];
      q[0] = uint16_t(1000 + x * 1500);
      q[1] = uint16_t(1000 + y * 1500);
      q[2] = uint16_t(30000 + (x - y) * 300);
    }
  return im;
}

uint16_t At(const Image& im, int w, int x, int y, int c) { return im[(size_t(y) * w + x) * 3 + c]; }

BlockMaker RotateRows(float angle, float twist, float zoom, float cx = 0.5f, float cy = 0.5f) {
  return [=] {
    auto p = Block();
    p->p[0][0] = angle;
    p->p[1][0] = twist;
    p->p[2][0] = zoom;
    p->p[3][0] = cx;
    p->p[3][1] = cy;
    Layer(p.get(), 4, 0, 100);
    return p;
  };
}

BlockMaker HorizonRows(float tilt, float zoom) {
  return [=] {
    auto p = Block();
    p->p[0][0] = tilt;
    p->p[1][0] = zoom;
    p->p[2][0] = 0.5f;
    p->p[2][1] = 0.5f;
    Layer(p.get(), 3, 0, 100);
    return p;
  };
}

TEST(SineTable2, HoldsSinesWithTheStepOfOneTurnIn65535) {
  MP_SetEngineThreadCount(5);
  MP_FillSineTable2();
  for (int i : {0, 1, 16384, 32767, 49151, 65535})
    EXPECT_EQ(MP_SharedFloatTable[i], std::sin(float(i) * 9.5875264e-5f)) << i;
}

TEST(Rotate, NeutralSettingsEnlargeSlightlyAboutTheCentre) {
  constexpr int W = 40, H = 30;
  const Image src = Smooth(W, H);
  const Image out = RunSep(&MP_calcPixelRotate, src, W, H, RotateRows(0.5f, 0.5f, 0.0f));
  // The centre (20, 15) maps onto itself; elsewhere the picture is within a
  // level or two of the source, but not a copy.
  for (int c = 0; c < 3; ++c) EXPECT_EQ(At(out, W, 20, 15, c), At(src, W, 20, 15, c));
  EXPECT_NE(out, src);
  for (int y = 1; y < H - 1; ++y)
    for (int x = 1; x < W - 1; ++x)
      for (int c = 0; c < 3; ++c) ASSERT_NEAR(At(out, W, x, y, c), At(src, W, x, y, c), 40) << x << "," << y;
}

TEST(Rotate, AHalfTurnMirrorsThroughTheCentre) {
  constexpr int W = 40, H = 30;
  const Image src = Smooth(W, H);
  for (float a : {0.0f, 1.0f}) {
    const Image out = RunSep(&MP_calcPixelRotate, src, W, H, RotateRows(a, 0.5f, 0.0f));
    for (int y = 2; y < H - 1; ++y)
      for (int x = 2; x < W - 1; ++x)
        for (int c = 0; c < 3; ++c)
          ASSERT_NEAR(At(out, W, x, y, c), At(src, W, 40 - x, 30 - y, c), 60) << a << " " << x << "," << y;
  }
}

TEST(Rotate, AQuarterTurnIsClockwiseAndLeavesBlackCorners) {
  constexpr int W = 40, H = 40;
  const Image src = Smooth(W, H);
  const Image out = RunSep(&MP_calcPixelRotate, src, W, H, RotateRows(0.75f, 0.5f, 0.0f));
  // Turned clockwise by a quarter: the destination (x, y) shows the source
  // (y, 40 - x) about the centre (20, 20).
  for (int y = 5; y < 35; ++y)
    for (int x = 5; x < 35; ++x) ASSERT_NEAR(At(out, W, x, y, 0), At(src, W, y, 40 - x, 0), 60) << x << "," << y;
  const Image tilt = RunSep(&MP_calcPixelRotate, src, W, H, RotateRows(0.625f, 0.5f, 0.0f));
  for (int c = 0; c < 3; ++c) EXPECT_EQ(At(tilt, W, 0, 0, c), 0);
}

TEST(Rotate, TwistTurnsOuterRingsFurther) {
  constexpr int W = 40, H = 40;
  const Image src = Smooth(W, H);
  const Image plain = RunSep(&MP_calcPixelRotate, src, W, H, RotateRows(0.5f, 0.5f, 0.0f));
  const Image twisted = RunSep(&MP_calcPixelRotate, src, W, H, RotateRows(0.5f, 0.7f, 0.0f));
  for (int c = 0; c < 3; ++c) EXPECT_EQ(At(twisted, W, 20, 20, c), At(plain, W, 20, 20, c));
  int near = 0, far = 0;
  for (int c = 0; c < 3; ++c) {
    near += std::abs(At(twisted, W, 21, 20, c) - At(plain, W, 21, 20, c));
    far += std::abs(At(twisted, W, 35, 20, c) - At(plain, W, 35, 20, c));
  }
  EXPECT_GT(far, near);
}

TEST(Rotate, TheSmoothingCompositesZoomHasNoBlackBorder) {
  constexpr int W = 33, H = 27;
  const Image src = Smooth(W, H);
  const Image out = RunInPlace(&MP_calcPixelRotate, src, W, H, RotateRows(0.5f, 0.5f, 0.05f, 0.3f, 0.6f));
  ASSERT_EQ(out.size(), size_t(W) * H * 3);
  for (size_t i = 0; i < out.size(); ++i) ASSERT_GT(out[i], 0) << i;
}

// Without a twist every pixel, up to the last column of rows whose width is
// not a whole number of runs, shows the source at the exactly turned point
// (double precision), and black where that point lies outside.
TEST(Rotate, WithoutTwistEveryPixelShowsTheExactlyTurnedPoint) {
  constexpr int W = 150, H = 97;
  Image src(size_t(W) * H * 3);  // gradients that stay within 16 bits
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      uint16_t* q = &src[(size_t(y) * W + x) * 3];
      q[0] = uint16_t(2000 + x * 400), q[1] = uint16_t(2000 + y * 600), q[2] = uint16_t(30000);
    }
  struct Case {
    float angle, zoom, cx, cy;
  };
  for (const Case& k : {Case{0.5f + 10.0f / 360.0f, 0.2f, 0.5f, 0.5f}, Case{0.3f, 0.0f, 0.3f, 0.6f},
                        Case{0.9f, 0.5f, 0.7f, 0.2f}}) {
    const Image out = RunSep(&MP_calcPixelRotate, src, W, H, RotateRows(k.angle, 0.5f, k.zoom, k.cx, k.cy));
    const double a = ((1.0 - k.angle) - 0.75) * 2.0 * 3.14159265358979, s = 0.9995 / (k.zoom + 1.0);
    const double cx = W * double(k.cx), cy = H * double(k.cy);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const double dx = x - cx, dy = y - cy;
        const double sx = cx - s * (dx * std::sin(a) + dy * std::cos(a));
        const double sy = cy + s * (dx * std::cos(a) - dy * std::sin(a));
        if (sx < -0.01 || sy < -0.01 || sx > W + 0.01 || sy > H + 0.01) {
          ASSERT_EQ(At(out, W, x, y, 0), 0) << k.angle << " at " << x << "," << y;
          continue;
        }
        if (sx < 0.01 || sy < 0.01 || sx > W - 1.01 || sy > H - 1.01) continue;
        uint16_t r, g, b;
        MP_SampleRGB48BilinearU16(float(sx), float(sy), W, H, src.data(), &r, &g, &b);
        // Within a hundredth of a pixel of the steepest gradient (600 levels a pixel).
        ASSERT_NEAR(At(out, W, x, y, 0), r, 3) << k.angle << " at " << x << "," << y;
        ASSERT_NEAR(At(out, W, x, y, 1), g, 3) << k.angle << " at " << x << "," << y;
      }
  }
}

TEST(Horizon, TurnsAtMostTenDegrees) {
  constexpr int W = 40, H = 40;
  const Image src = Smooth(W, H);
  const Image neutral = RunSep(&MP_calcPixelHorizon, src, W, H, HorizonRows(0.5f, 0.0f));
  for (int c = 0; c < 3; ++c) EXPECT_EQ(At(neutral, W, 20, 20, c), At(src, W, 20, 20, c));
  EXPECT_LE(MeanAbsDiff(neutral, RunSep(&MP_calcPixelRotate, src, W, H, RotateRows(0.5f, 0.5f, 0.0f))), 1.0);
  // Full tilt: a turn of 1/36 of a full turn, the same as Rotate's 0.5 + 1/36.
  const Image tilted = RunSep(&MP_calcPixelHorizon, src, W, H, HorizonRows(1.0f, 0.0f));
  const Image rotated = RunSep(&MP_calcPixelRotate, src, W, H, RotateRows(0.5f + 1.0f / 36.0f, 0.5f, 0.0f));
  EXPECT_LE(MeanAbsDiff(tilted, rotated), 2.0);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(At(tilted, W, 0, 0, c), 0);
  // The zoom pushes the corners out of the frame.
  const Image zoomed = RunSep(&MP_calcPixelHorizon, src, W, H, HorizonRows(1.0f, 0.3f));
  EXPECT_GT(At(zoomed, W, 0, 0, 0), 0);
}

}  // namespace
