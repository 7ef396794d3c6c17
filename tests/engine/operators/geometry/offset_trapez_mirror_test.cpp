// Offset trapez: neutral rows give an exact copy. Offset: shifts cyclically and both ends give the
// same half shift. Trapez: extreme rows never show black. Mirrors: no amount or an axis on the
// border keeps every pixel; a full mirror copies one side onto the other. Dissolve: the pattern is
// the same for every thread count; without smoothing only nearby source colours appear; rows beyond
// the slider range dissolve as at its top; repeats for equal frames and changes from frame to
// frame.
#include "operators/geometry/offset_trapez_mirror.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "core/parameters.h"
#include "engine/operators/op_fixture.h"

using namespace optest;

namespace {

constexpr int W = 37, H = 29;

uint16_t At(const Image& im, int w, int x, int y, int c) { return im[(size_t(y) * w + x) * 3 + c]; }

// Rows 0.. from `values`, then the layer row at method 0, opacity 100 %.
BlockMaker RowsThenLayer(std::vector<float> values, int layerRow) {
  return [=] {
    auto p = Block();
    for (size_t r = 0; r < values.size(); ++r) p->p[r][0] = values[r];
    Layer(p.get(), layerRow, 0, 100);
    return p;
  };
}

// Mirror amount m and the axis position (fractions of width and height).
BlockMaker MirrorRows(float m, float axisX, float axisY) {
  return [=] {
    auto p = RowsThenLayer({m}, 2)();
    p->p[1][0] = axisX, p->p[1][1] = axisY;
    return p;
  };
}

TEST(OffsetTrapez, NeutralRowsGiveAnExactCopy) {
  const Image src = Textured(W, H);
  EXPECT_EQ(RunSep(&MP_calcPixelOffset, src, W, H, RowsThenLayer({0.5f, 0.5f}, 2)), src);
  EXPECT_EQ(RunSep(&MP_calcPixelTrapez, src, W, H, RowsThenLayer({0.5f, 0.5f, 0.5f, 0.5f}, 4)), src);
}

TEST(Offset, ShiftsCyclicallyAndBothEndsGiveTheSameHalfShift) {
  constexpr int w = 40, h = 20;  // even sizes: half and quarter shifts fall on whole pixels
  const Image src = Textured(w, h);
  // p[0][0] = 0.25: content from a quarter width to the right, p[1][0] = 0.75 from a quarter
  // height above.
  const Image q = RunSep(&MP_calcPixelOffset, src, w, h, RowsThenLayer({0.25f, 0.75f}, 2));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c)
        ASSERT_EQ(At(q, w, x, y, c), At(src, w, (x + w / 4) % w, (y - h / 4 + h) % h, c)) << x << "," << y;
  EXPECT_EQ(RunSep(&MP_calcPixelOffset, src, w, h, RowsThenLayer({0.0f, 0.5f}, 2)),
            RunSep(&MP_calcPixelOffset, src, w, h, RowsThenLayer({1.0f, 0.5f}, 2)));
}

TEST(Trapez, ExtremeRowsNeverShowBlack) {
  const Image src = Flat(W, H, 20000, 30000, 40000);
  for (float a : {0.0f, 1.0f})
    for (float b : {0.0f, 1.0f})
      for (float c : {0.0f, 1.0f}) {
        const Image out = RunSep(&MP_calcPixelTrapez, src, W, H, RowsThenLayer({a, b, c, 1.0f - c}, 4));
        EXPECT_EQ(out, src) << a << " " << b << " " << c;
      }
  // It does move pixels: a keystone on a textured picture changes it.
  const Image tex = Textured(W, H);
  EXPECT_GT(MeanAbsDiff(RunSep(&MP_calcPixelTrapez, tex, W, H, RowsThenLayer({0.2f, 0.5f, 0.5f, 0.5f}, 4)), tex),
            100.0);
}

TEST(Mirrors, NoAmountOrAnAxisOnTheBorderKeepsEveryPixel) {
  const Image src = Textured(W, H);
  const Image round = RoundTrip(src);
  // (amount, axis x, axis y)
  for (auto [m, ax, ay] : {std::tuple{0.5f, 0.5f, 0.5f},
                           {0.0f, 0.0f, 0.0f},
                           {1.0f, 0.0f, 0.0f},
                           {0.0f, 1.0f, 1.0f},
                           {1.0f, 1.0f, 1.0f}}) {
    EXPECT_EQ(RunSep(&MP_calcPixelHorMirror, src, W, H, MirrorRows(m, ax, ay)), round) << m << " " << ax;
    EXPECT_EQ(RunSep(&MP_calcPixelVerMirror, src, W, H, MirrorRows(m, ax, ay)), round) << m << " " << ay;
  }
}

TEST(Mirrors, AFullMirrorCopiesOneSideOntoTheOther) {
  const Image src = Textured(W, H);
  const Image round = RoundTrip(src);
  // HorMirror, m = 1: the left side of column X0 = trunc(37 * 0.4) = 14 onto the right.
  const Image hor = RunSep(&MP_calcPixelHorMirror, src, W, H, MirrorRows(1.0f, 0.4f, 0.5f));
  // VerMirror, m = -1: the rows below Y0 = trunc(29 * 0.6) = 17 onto the rows above.
  const Image ver = RunSep(&MP_calcPixelVerMirror, src, W, H, MirrorRows(0.0f, 0.5f, 0.6f));
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      for (int c = 0; c < 3; ++c) {
        const int xm = 2 * 14 - x, ym = 2 * 17 - y;
        ASSERT_EQ(At(hor, W, x, y, c), x > 14 && xm >= 0 ? At(round, W, xm, y, c) : At(round, W, x, y, c));
        ASSERT_EQ(At(ver, W, x, y, c), y < 17 && ym < H ? At(round, W, x, ym, c) : At(round, W, x, y, c));
      }
}

TEST(Dissolve, ThePatternIsTheSameForEveryThreadCount) {
  const Image src = Textured(W, 70);
  const auto rows = RowsThenLayer({0.1f, 0.3f, 0.5f}, 3);
  const Image one = RunSep(&MP_calcPixelDissolve, src, W, 70, rows, 1);
  EXPECT_GT(MeanAbsDiff(one, src), 100.0);
  for (int threads : {4, 8, 64})
    EXPECT_EQ(RunSep(&MP_calcPixelDissolve, src, W, 70, rows, threads), one) << threads;
}

TEST(Dissolve, WithoutSmoothingOnlyNearbySourceColoursAppear) {
  // Tiny pictures too: fewer than 16 rows and narrower than 8 columns.
  for (auto [w, h] : {std::pair{W, H}, {5, 6}, {1, 1}, {3, 20}}) {
    Image src(size_t(w) * h * 3);
    for (size_t i = 0; i < src.size(); ++i) src[i] = uint16_t(i * 7 + 1);  // every pixel unique
    // Radius 0 still makes one step of at most 3 pixels.
    const Image out = RunSep(&MP_calcPixelDissolve, src, w, h, RowsThenLayer({0.0f, 0.5f, 0.0f}, 3), 3);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const uint16_t v = At(out, w, x, y, 0);
        ASSERT_EQ((v - 1) % 21, 0) << "a source pixel's red";
        const int i = (v - 1) / 21, sx = i % w, sy = i / w;
        ASSERT_LE(std::abs(sx - x), 3);
        ASSERT_LE(std::abs(sy - y), 3);
        ASSERT_EQ(At(out, w, x, y, 1), At(src, w, sx, sy, 1));
      }
  }
}

// The draws per band and the smoothing share stop at the slider's top: a
// row far beyond it (1e4 draws a hundredfold the top's) gives the top's
// picture with the top's work.
TEST(Dissolve, RowsBeyondTheSliderRangeDissolveAsAtItsTop) {
  const Image src = Textured(W, H);
  const Image top = RunSep(&MP_calcPixelDissolve, src, W, H, RowsThenLayer({0.1f, 1.0f, 1.0f}, 3));
  EXPECT_EQ(RunSep(&MP_calcPixelDissolve, src, W, H, RowsThenLayer({0.1f, 1.0e4f, 1.0e4f}, 3)), top);
}

TEST(Dissolve, RepeatsForEqualFramesAndChangesFromFrameToFrame) {
  const Image src = Textured(W, H);
  const auto rows = RowsThenLayer({0.05f, 0.2f, 0.25f}, 3);
  const Image still = RunSep(&MP_calcPixelDissolve, src, W, H, rows);
  EXPECT_EQ(RunSep(&MP_calcPixelDissolve, src, W, H, rows), still);
  MP_UI_SetVideoFrameNr(3);
  const Image frame3 = RunSep(&MP_calcPixelDissolve, src, W, H, rows);
  MP_UI_SetVideoFrameNr(0);
  EXPECT_NE(frame3, still);
}

}  // namespace
