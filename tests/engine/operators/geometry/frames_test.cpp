// Add frame: half size leaves a black frame and a corner centre anchors the picture. Motiv frame:
// tiles the border band and shrinks the centre.
#include "operators/geometry/frames.h"

#include <gtest/gtest.h>

#include "engine/operators/op_fixture.h"

using namespace optest;

namespace {

constexpr int W = 40, H = 30;

uint16_t At(const Image& im, int x, int y, int c) { return im[(size_t(y) * W + x) * 3 + c]; }

BlockMaker AddFrameRows(float size, float cx, float cy) {
  return [=] {
    auto p = Block();
    p->p[0][0] = size;
    p->p[1][0] = cx, p->p[1][1] = cy;
    Layer(p.get(), 2, 0, 100);
    return p;
  };
}

TEST(AddFrame, HalfSizeLeavesABlackFrameAndACornerCentreAnchorsThePicture) {
  const Image src = Flat(W, H, 20000, 30000, 40000);
  const Image half = RunSep(&MP_calcPixelAddFrame, src, W, H, AddFrameRows(0.0f, 0.5f, 0.5f));
  EXPECT_EQ(At(half, 0, 0, 1), 0);
  EXPECT_EQ(At(half, 9, 15, 1), 0);
  EXPECT_EQ(At(half, 11, 15, 1), 30000);
  EXPECT_EQ(At(half, 20, 15, 1), 30000);
  EXPECT_EQ(At(half, 20, 23, 1), 0);
  // Centre at the top-left corner: the picture stays there, black at the far sides.
  const Image corner = RunSep(&MP_calcPixelAddFrame, src, W, H, AddFrameRows(0.0f, 0.0f, 0.0f));
  EXPECT_EQ(At(corner, 0, 0, 1), 30000);
  EXPECT_EQ(At(corner, 18, 13, 1), 30000);
  EXPECT_EQ(At(corner, 21, 13, 1), 0);
  // Full size: 1 / 0.9995 of the picture, no frame.
  const Image full = RunSep(&MP_calcPixelAddFrame, src, W, H, AddFrameRows(1.0f, 0.5f, 0.5f));
  EXPECT_EQ(full, src);
}

BlockMaker MotivFrameRows(float tiles, float hue, float sat, float light, float blur, float size) {
  return [=] {
    auto p = Block();
    const float v[6] = {tiles, hue, sat, light, blur, size};
    for (int r = 0; r < 6; ++r) p->p[r][0] = v[r];
    Layer(p.get(), 7, 0, 100);
    return p;
  };
}

TEST(MotivFrame, TilesTheBorderBandAndShrinksTheCentre) {
  const Image src = Textured(W, H);
  // Four tiles, no colour shift, no blur, a whole-size centre picture.
  const Image out = RunSep(&MP_calcPixelMotivFrame, src, W, H, MotivFrameRows(0.0f, 0.5f, 0.5f, 0.5f, 0.0f, 1.0f));
  // The band (x < 10, x > 30, y < 7, y > 23) holds T at (4x mod W, 4y mod H): with no shift
  // T is the source through HSL and back, within a level of it.
  for (auto [x, y] : {std::pair{3, 15}, {35, 2}, {20, 25}, {9, 6}})
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(At(out, x, y, c), At(src, (4 * x) % W, (4 * y) % H, c), 2) << x << "," << y;
  for (int c = 0; c < 3; ++c) EXPECT_EQ(At(out, 20, 15, c), At(src, 20, 15, c));
  // A hue shift of half a turn at either end wraps to the same picture (up to the rounding
  // of hue - 0.5 + 1 against hue + 0.5 - 1), unlike no shift.
  const Image back =
      RunSep(&MP_calcPixelMotivFrame, src, W, H, MotivFrameRows(0.0f, 0.0f, 0.5f, 0.5f, 0.3f, 0.5f));
  const Image forth =
      RunSep(&MP_calcPixelMotivFrame, src, W, H, MotivFrameRows(0.0f, 1.0f, 0.5f, 0.5f, 0.3f, 0.5f));
  for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(back[i], forth[i], 1) << i;
  EXPECT_GT(MeanAbsDiff(back, RunSep(&MP_calcPixelMotivFrame, src, W, H,
                                     MotivFrameRows(0.0f, 0.5f, 0.5f, 0.5f, 0.3f, 0.5f))),
            100.0);
}

}  // namespace
