// Cubify: refuses a missing or too small sheet and leaves the destination; own colour keeps the
// pixels and no own colour fills cubes with their mean. Ornament: repeats exactly and changes with
// the variant; no samples or amplitude leaves the source and huge rows stay in the arrays.
#include "operators/artistic/cubify_ornament.h"

#include <gtest/gtest.h>

#include "core/buffers.h"
#include "engine/operators/op_fixture.h"
#include "engine/operators/structures/synthetic_textures.h"

using namespace optest;

namespace {

constexpr int W = 40, H = 30;

// A sheet whose sprites are whole squares of one shade (43690 leaves the colour).
void InstallFlatSheet(int w, int h, int shade) {
  InstallRGB48(MP_CUBE_TEXTURE_SLOT, w, h, [shade](int, int, int) { return shade; });
}

BlockMaker CubifyRows(float size, float own, float spacing, float curve = 1.0f) {
  return [=] {
    auto p = Block();
    p->p[0][0] = size;
    p->p[1][0] = own;
    p->p[2][0] = spacing;
    FlatCurve(p.get(), 3, curve);
    Layer(p.get(), 4, 0, 100);
    return p;
  };
}

TEST(Cubify, RefusesAMissingOrTooSmallSheetAndLeavesTheDestination) {
  const Image src = Textured(W, H);
  for (int sheetRows : {0, 497}) {
    if (sheetRows == 0) MP_UI_ReleaseTexture(MP_CUBE_TEXTURE_SLOT);
    else InstallFlatSheet(50, sheetRows, 43690);  // size 8, spacing 8: 448 + 50 rows
    Image s = src, d(src.size(), 4242);
    auto p = CubifyRows(1.0f, 0.5f, 1.0f)();
    EXPECT_EQ(MP_calcPixelCubify(W, H, s.data(), d.data(), 6, 6, p.get()), MP_OUTOFMEMORY) << sheetRows;
    EXPECT_EQ(d, Image(src.size(), 4242));
  }
  InstallFlatSheet(50, 498, 43690);
  int rc = -5;
  RunSep(&MP_calcPixelCubify, src, W, H, CubifyRows(1.0f, 0.5f, 1.0f), 4, &rc);
  EXPECT_EQ(rc, MP_SUCCESS);
  MP_UI_ReleaseTexture(MP_CUBE_TEXTURE_SLOT);
}

TEST(Cubify, OwnColourKeepsThePixelsAndNoOwnColourFillsCubesWithTheirMean) {
  InstallFlatSheet(16, 16, 43690);
  const Image src = Textured(W, H);
  // q = 1, curve 1: each pixel's own colour times 43690 x 1.5 / 65535 (a hair below 1).
  const Image own = RunSep(&MP_calcPixelCubify, src, W, H, CubifyRows(0.0f, 1.0f, 0.0f));
  for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(own[i], src[i], 2) << i;
  // q = 0: cube size 1, step 3: 6 x 6 cubes in rows 5 apart, each the mean of its pixels.
  const Image flat = Flat(W, H, 1000, 2000, 3000);
  const Image mean = RunSep(&MP_calcPixelCubify, flat, W, H, CubifyRows(0.0f, 0.0f, 0.0f));
  for (size_t i = 0; i < flat.size(); ++i) ASSERT_NEAR(mean[i], flat[i], 1) << i;
  const Image tex = RunSep(&MP_calcPixelCubify, src, W, H, CubifyRows(0.0f, 0.0f, 0.0f));
  EXPECT_GT(MeanAbsDiff(tex, src), 500.0);
  // A curve of 0 keeps the source.
  EXPECT_EQ(RunSep(&MP_calcPixelCubify, src, W, H, CubifyRows(0.0f, 0.0f, 0.0f, 0.0f)), RoundTrip(src));
  MP_UI_ReleaseTexture(MP_CUBE_TEXTURE_SLOT);
}

BlockMaker OrnamentRows(float samples, float amplitude, float variant, float brush = 0.1f) {
  return [=] {
    auto p = Block();
    p->p[0][0] = samples;
    p->p[1][0] = brush;
    p->p[2][0] = amplitude;
    p->p[3][0] = 0.1f;
    p->p[4][0] = 0.5f;
    p->p[5][0] = 0.5f;
    p->p[6][0] = variant;
    p->p[7][2] = 1.0f, p->p[7][3] = 0.0f, p->p[7][4] = 0.0f;
    Layer(p.get(), 8, 0, 100);
    return p;
  };
}

TEST(Ornament, RepeatsExactlyAndChangesWithTheVariant) {
  const Image src = Flat(W, H, 10000, 20000, 30000);
  const auto rows = OrnamentRows(0.02f, 0.5f, 0.3f);
  const Image first = RunSep(&MP_calcPixelOrnament, src, W, H, rows, 8);
  EXPECT_GT(MeanAbsDiff(first, src), 200.0);
  EXPECT_EQ(RunSep(&MP_calcPixelOrnament, src, W, H, rows, 8), first);
  EXPECT_EQ(RunSep(&MP_calcPixelOrnament, src, W, H, rows, 1), first);
  EXPECT_NE(RunSep(&MP_calcPixelOrnament, src, W, H, OrnamentRows(0.02f, 0.5f, 0.31f)), first);
  // Eight-fold on a square picture: mirrored at both axes and the diagonal.
  constexpr int S = 32;
  const Image sq = RunSep(&MP_calcPixelOrnament, Flat(S, S, 10000, 20000, 30000), S, S, rows);
  const auto red = [&](int x, int y) { return sq[(size_t(y) * S + x) * 3]; };
  for (int y = 0; y < S; ++y)
    for (int x = 0; x < S; ++x) {
      ASSERT_EQ(red(x, y), red(S - 1 - x, y));
      ASSERT_EQ(red(x, y), red(x, S - 1 - y));
      ASSERT_EQ(red(x, y), red(y, x));
    }
}

TEST(Ornament, NoSamplesOrAmplitudeLeavesTheSourceAndHugeRowsStayInTheArrays) {
  const Image src = Textured(W, H);
  EXPECT_EQ(RunSep(&MP_calcPixelOrnament, src, W, H, OrnamentRows(0.0f, 0.5f, 0.3f)), src);
  EXPECT_EQ(RunSep(&MP_calcPixelOrnament, src, W, H, OrnamentRows(0.5f, 0.0f, 0.3f)), src);
  // 5 x 50000 x 3 samples asked for: the rows are held to 1, within the arrays.
  int rc = -5;
  const Image big = RunSep(&MP_calcPixelOrnament, src, W, H, OrnamentRows(5.0f, 2.0f, 0.3f, 3.0f), 4, &rc);
  EXPECT_EQ(rc, MP_SUCCESS);
  EXPECT_NE(big, src);
  EXPECT_EQ(big, RunSep(&MP_calcPixelOrnament, src, W, H, OrnamentRows(1.0f, 1.0f, 0.3f, 1.0f)));
}

}  // namespace
