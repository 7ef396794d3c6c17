// C 64: blocks of palette colours cut at the border. Kaleidoskop: folds into an n fold pattern
// about the centre. Pointilize: one round moves colours at most one pixel and keeps the border.
#include "operators/artistic/c64_kaleidoskop_pointilize.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/operators/op_fixture.h"

using namespace optest;

namespace {

uint16_t At(const Image& im, int w, int x, int y, int c) { return im[(size_t(y) * w + x) * 3 + c]; }

BlockMaker C64Rows(float size) {
  return [=] {
    auto p = Block();
    p->p[0][0] = size;
    Layer(p.get(), 1, 0, 100);
    return p;
  };
}

TEST(C64, BlocksOfPaletteColoursCutAtTheBorder) {
  constexpr int w = 25, h = 11;
  // White left of column 20, black from there: 20 x 10 blocks, the right ones cut to 5 columns.
  Image src(size_t(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) src[(size_t(y) * w + x) * 3 + c] = x < 20 ? 65535 : 0;
  const Image out = RunSep(&MP_calcPixelC64, src, w, h, C64Rows(1.0f));
  EXPECT_EQ(At(out, w, 0, 0, 0), 65280);
  EXPECT_EQ(At(out, w, 19, 10, 2), 65280);
  EXPECT_EQ(At(out, w, 20, 0, 0), 0);
  // 2 x 1 blocks of a grey half way between palette greys 68 and 108 (88 x 256): the lower
  // index (11) wins the tie.
  const Image grey = Flat(w, h, 88 * 256, 88 * 256, 88 * 256);
  const Image fine = RunSep(&MP_calcPixelC64, grey, w, h, C64Rows(0.0f));
  EXPECT_EQ(fine, Flat(w, h, 68 * 256, 68 * 256, 68 * 256));
}

BlockMaker KaleidoskopRows(float corners) {
  return [=] {
    auto p = Block();
    p->p[0][0] = corners;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.0f;
    p->p[3][0] = 0.5f;
    p->p[4][0] = 0.5f, p->p[4][1] = 0.5f;
    Layer(p.get(), 5, 0, 100);
    return p;
  };
}

TEST(Kaleidoskop, FoldsIntoAnNFoldPatternAboutTheCentre) {
  constexpr int w = 41, h = 41;
  const Image src = Textured(w, h);
  // n = trunc(0.077 x 13 + 3.051) = 4: a quarter turn about (20.5, 20.5), (x, y) to
  // (41 - y, x), maps the pattern
  // onto itself up to the sampling.
  const Image out = RunSep(&MP_calcPixelKaleidoskop, src, w, h, KaleidoskopRows(0.077f));
  EXPECT_GT(MeanAbsDiff(out, src), 500.0);
  double diff = 0;
  int count = 0;
  for (int y = 12; y < 29; ++y)
    for (int x = 12; x < 29; ++x) {
      diff += std::abs(int(At(out, w, x, y, 1)) - int(At(out, w, 41 - y, x, 1)));
      ++count;
    }
  EXPECT_LT(diff / count, 0.08 * MeanAbsDiff(out, Flat(w, h, 0, 0, 0)));
  // Odd and even corner counts both end in the contrast step.
  EXPECT_NE(RunSep(&MP_calcPixelKaleidoskop, src, w, h, KaleidoskopRows(0.16f)), out);
}

BlockMaker PointilizeRows(float rounds, float own) {
  return [=] {
    auto p = Block();
    p->p[0][0] = rounds;
    p->p[1][0] = own;
    Layer(p.get(), 2, 0, 100);
    return p;
  };
}

TEST(Pointilize, OneRoundMovesColoursAtMostOnePixelAndKeepsTheBorder) {
  constexpr int w = 20, h = 16;
  Image src(size_t(w) * h * 3);
  for (size_t i = 0; i < src.size(); ++i) src[i] = uint16_t((i * 2654435761u) >> 16);  // distinct-ish noise
  const Image out = RunSep(&MP_calcPixelPointilize, src, w, h, PointilizeRows(0.0f, 0.0f));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (y == 0 || x == 0 || y == h - 1 || x == w - 1) {
        for (int c = 0; c < 3; ++c) ASSERT_EQ(At(out, w, x, y, c), At(src, w, x, y, c));
        continue;
      }
      bool found = false;  // km = 0: a pure copy of one of the 3 x 3 neighbours
      for (int dy = -1; dy <= 1 && !found; ++dy)
        for (int dx = -1; dx <= 1 && !found; ++dx)
          found = At(out, w, x, y, 0) == At(src, w, x + dx, y + dy, 0) &&
                  At(out, w, x, y, 1) == At(src, w, x + dx, y + dy, 1);
      ASSERT_TRUE(found) << x << "," << y;
    }
  // Full own weight keeps 250 / 256 of each pixel's colour.
  EXPECT_LT(MeanAbsDiff(RunSep(&MP_calcPixelPointilize, src, w, h, PointilizeRows(0.0f, 1.0f)), src),
            0.05 * MeanAbsDiff(out, src));
}

}  // namespace
