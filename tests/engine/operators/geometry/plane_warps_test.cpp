// Plane warps: neutral rows give an exact copy; the centre pixel maps onto itself with any zoom;
// compression and shear leave black at the borders. Magnet: radius zero leaves only the zoom.
// Perspective: a tilt enlarges one side and shrinks the other. Remap op: the plain sample equals
// the clamped sampler everywhere.
#include "operators/geometry/plane_warps.h"

#include "operators/frame/geometry_frame.h"

#include <gtest/gtest.h>

#include "engine/operators/op_fixture.h"

using namespace optest;

namespace {

constexpr int W = 40, H = 30;

uint16_t At(const Image& im, int x, int y, int c) { return im[(size_t(y) * W + x) * 3 + c]; }

BlockMaker WarpRows(float r0, float r1, float zoom, float cx = 0.5f, float cy = 0.5f) {
  return [=] {
    auto p = Block();
    p->p[0][0] = r0;
    p->p[1][0] = r1;
    p->p[2][0] = zoom;
    p->p[3][0] = cx;
    p->p[3][1] = cy;
    Layer(p.get(), 4, 0, 100);
    return p;
  };
}

struct Warp {
  const char* name;
  Driver driver;
};
const Warp kWarps[] = {{"Perspective", &MP_calcPixelPerspective},
                       {"Scissor", &MP_calcPixelScissor},
                       {"Stretch", &MP_calcPixelStretch},
                       {"Magnet", &MP_calcPixelMagnet}};

TEST(PlaneWarps, NeutralRowsGiveAnExactCopy) {
  const Image src = Textured(W, H);
  for (const Warp& w : kWarps) EXPECT_EQ(RunSep(w.driver, src, W, H, WarpRows(0.5f, 0.5f, 0.0f)), src) << w.name;
  // Magnet's radius does nothing without strength.
  EXPECT_EQ(RunSep(&MP_calcPixelMagnet, src, W, H, WarpRows(0.5f, 0.7f, 0.0f)), src);
}

TEST(PlaneWarps, TheCentrePixelMapsOntoItselfWithAnyZoom) {
  const Image src = Textured(W, H);
  // Centre (10, 12) on a whole pixel.
  for (const Warp& w : kWarps) {
    const Image out = RunSep(w.driver, src, W, H, WarpRows(0.2f, 0.7f, 0.6f, 0.25f, 0.4f));
    EXPECT_GT(MeanAbsDiff(out, src), 50.0) << w.name;
    for (int c = 0; c < 3; ++c) EXPECT_EQ(At(out, 10, 12, c), At(src, 10, 12, c)) << w.name;
  }
}

TEST(Magnet, RadiusZeroLeavesOnlyTheZoom) {
  const Image src = Textured(W, H);
  // Full strength with radius 0 equals no strength with the same zoom, and the
  // centre pixel keeps its colour (no 0 / 0 there).
  const Image strong = RunSep(&MP_calcPixelMagnet, src, W, H, WarpRows(1.0f, 0.0f, 0.3f));
  EXPECT_EQ(strong, RunSep(&MP_calcPixelMagnet, src, W, H, WarpRows(0.5f, 0.0f, 0.3f)));
  for (int c = 0; c < 3; ++c) EXPECT_EQ(At(strong, 20, 15, c), At(src, 20, 15, c));
  // Inside the radius it does push.
  EXPECT_NE(RunSep(&MP_calcPixelMagnet, src, W, H, WarpRows(1.0f, 0.5f, 0.3f)), strong);
}

TEST(PlaneWarps, CompressionAndShearLeaveBlackAtTheBorders) {
  const Image src = Flat(W, H, 20000, 30000, 40000);
  const auto black = [](const Image& im, int x, int y) { return At(im, x, y, 0) == 0 && At(im, x, y, 2) == 0; };
  // Stretch p[0][0] = 0: two thirds of the width, black bands left and right.
  const Image narrow = RunSep(&MP_calcPixelStretch, src, W, H, WarpRows(0.0f, 0.5f, 0.0f));
  for (int y = 0; y < H; ++y) {
    EXPECT_TRUE(black(narrow, 0, y) && black(narrow, W - 1, y)) << y;
    EXPECT_FALSE(black(narrow, W / 2, y)) << y;
  }
  // Scissor at the end of the horizontal shear: black in two opposite corners.
  const Image shear = RunSep(&MP_calcPixelScissor, src, W, H, WarpRows(1.0f, 0.5f, 0.0f));
  EXPECT_TRUE(black(shear, W - 1, H - 1) && black(shear, 0, 0));
  EXPECT_FALSE(black(shear, 0, H - 1) || black(shear, W - 1, 0) || black(shear, W / 2, H / 2));
}

TEST(Perspective, ATiltEnlargesOneSideAndShrinksTheOther) {
  const Image src = Flat(W, H, 20000, 30000, 40000);
  // p[0][0] below 0.5: the rows above the centre shown smaller, black wedges in the top corners.
  const Image out = RunSep(&MP_calcPixelPerspective, src, W, H, WarpRows(0.0f, 0.5f, 0.0f));
  EXPECT_EQ(At(out, 0, 0, 1), 0);
  EXPECT_EQ(At(out, W - 1, 0, 1), 0);
  EXPECT_EQ(At(out, 0, H - 1, 1), 30000);
  EXPECT_EQ(At(out, W - 1, H - 1, 1), 30000);
  EXPECT_EQ(At(out, W / 2, H / 2, 1), 30000);
}

}  // namespace

namespace {

// A map that sends every pixel to a point of a table.
struct TablePoint {
  float sx, sy;
  int Row(int y) const { return y; }
  bool Source(int, int, float* x, float* y) const {
    *x = sx, *y = sy;
    return MP_InsidePicture(sx, sy, W, H);
  }
};

TEST(RemapOp, ThePlainSampleEqualsTheClampedSamplerEverywhere) {
  const Image src = Textured(W, H);
  for (float sx : {0.0f, 0.3f, 17.99f, 38.5f, 38.9999f, 39.0f, 39.5f, 39.99f})
    for (float sy : {0.0f, 0.7f, 12.25f, 28.5f, 28.9999f, 29.0f, 29.75f}) {
      const MP_RemapOp<TablePoint> op{{sx, sy}, src.data(), W, H};
      uint16_t got[3], want[3];
      op.Plain(0, 0, nullptr, got);
      MP_SampleRGB48BilinearU16(sx, sy, W, H, src.data(), want, want + 1, want + 2);
      for (int c = 0; c < 3; ++c) EXPECT_EQ(got[c], want[c]) << sx << "," << sy;
    }
}

}  // namespace
