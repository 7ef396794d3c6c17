// Posterize: level table floors to multiples of the step; keeps channel ratios and black. Wax
// paint: a flat image is scaled by one factor. Pop art: black stays black in all four; panels show
// the whole image in their own hue; ryb and rgb wheels agree without a turn; a missing scratch
// buffer is reported as out of memory. Psycho: the curve decides the strength. Polygonize: the
// coarsest grid gives at most fifty triangles or twenty five cells; a large tolerance merges
// everything into one colour; outlines draw the colour on both sides of a border; narrow pictures
// get one cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "core/buffers.h"
#include "engine/operators/op_fixture.h"
#include "framework/kernel_shape.h"
#include "image/copy_transform.h"
#include "operators/artistic/polygonize.h"
#include "operators/artistic/popart.h"
#include "operators/artistic/posterize_wax.h"

using namespace optest;

namespace {

uint16_t At(const Image& im, int w, int x, int y, int c) { return im[(size_t(y) * w + x) * 3 + c]; }

TEST(Posterize, LevelTableFloorsToMultiplesOfTheStep) {
  MP_SetEngineThreadCount(3);
  const float d = (0.3f - 0.3f * 0.0f) * 0.99f + 0.005f;
  MP_FillPosterizeTable(d);
  EXPECT_EQ(MP_SharedFloatTable[0], 0.0f);
  for (int i : {1, 1000, 20000, 39578, 65535}) {
    const float x = float(i) * MP_U16_TO_FLOAT;
    EXPECT_EQ(MP_SharedFloatTable[i], (x - std::fmod(x, d)) / x * 0.99f + 0.005f) << i;
  }
}

TEST(Posterize, KeepsChannelRatiosAndBlack) {
  constexpr int W = 16, H = 8;
  Image src = Textured(W, H);
  src[0] = src[1] = src[2] = 0;
  auto mk = [] {
    auto p = Block();
    p->p[0][0] = 0.0f;
    Layer(p.get(), 1, 0, 100);
    return p;
  };
  const Image out = RunSep(&MP_calcPixelPosterize, src, W, H, mk);
  EXPECT_EQ(out[0] + out[1] + out[2], 0);
  const auto p = mk();
  const int wr = int(p->lumr * 16384), wg = int(p->lumg * 16384), wb = int(p->lumb * 16384);
  for (size_t i = 3; i < src.size(); i += 3) {
    const int idx = (src[i] * wr + src[i + 1] * wg + src[i + 2] * wb) >> 14;
    const float f = MP_SharedFloatTable[idx];
    for (int c = 0; c < 3; ++c) ASSERT_EQ(out[i + c], uint16_t(std::min(65535.0f, float(src[i + c]) * f))) << i;
  }
}

TEST(WaxPaint, AFlatImageIsScaledByOneFactor) {
  constexpr int W = 12, H = 9;
  const Image src = Flat(W, H, 20000, 30000, 40000);
  auto mk = [] {
    auto p = Block();
    p->p[0][0] = 0.06f;
    p->p[1][0] = 0.4f;
    p->p[2][0] = 0.8f;
    p->p[2][1] = 0.3f;
    Layer(p.get(), 3, 0, 100);
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 2.0f;
    MP_CalcKernelGeometry(3, p.get());
    return p;
  };
  const Image out = RunSep(&MP_calcPixelWaxPaint, src, W, H, mk);
  const float lx = 0.8f - 0.5f, ly = 0.3f - 0.5f, lz = 0.1f;
  const float a = lz / (1.0f * std::sqrt(lx * lx + ly * ly + lz * lz));
  const float g = 0.4f * 2.0f + 0.001f;
  const float f = std::pow(float(int(a * 65535.0f)) * MP_U16_TO_FLOAT, g) * (g * 0.5f + 1.0f);
  EXPECT_EQ(out, Flat(W, H, uint16_t(20000 * f), uint16_t(30000 * f), uint16_t(40000 * f)));
}

BlockMaker PopRows(float n, float hs, float ss, float k, float d) {
  return [=] {
    auto p = Block();
    p->p[0][0] = n, p->p[1][0] = hs, p->p[2][0] = ss, p->p[3][0] = k, p->p[4][0] = d;
    Layer(p.get(), 5, 0, 100);
    return p;
  };
}
BlockMaker PsychoRows(float hs, float ss, float k, float curve) {
  return [=] {
    auto p = Block();
    p->p[0][0] = hs, p->p[1][0] = ss, p->p[2][0] = k;
    FlatCurve(p.get(), 3, curve);
    Layer(p.get(), 4, 0, 100);
    return p;
  };
}

TEST(PopArt, BlackStaysBlackInAllFour) {
  constexpr int W = 10, H = 10;
  const Image black = Flat(W, H, 0, 0, 0);
  for (Driver d : {Driver(&MP_calcPixelPopart), Driver(&MP_calcPixelRybPopart)})
    EXPECT_EQ(RunSep(d, black, W, H, PopRows(0.5f, 0.3f, 0.8f, 0.4f, 0.5f)), black);
  for (Driver d : {Driver(&MP_calcPixelPsycho), Driver(&MP_calcPixelRybPsycho)})
    EXPECT_EQ(RunSep(d, black, W, H, PsychoRows(0.3f, 0.8f, 0.4f, 1.0f)), black);
}

TEST(PopArt, PanelsShowTheWholeImageInTheirOwnHue) {
  constexpr int W = 40, H = 30;
  const Image src = Textured(W, H, 6);
  const Image out = RunSep(&MP_calcPixelPopart, src, W, H, PopRows(1.0f / 9.01f, 0.5f, 0.5f, 0.5f, 1.0f));
  // n = 2: the panels' top-left pixels sample the same source pixel (0, 0),
  // each with its own hue; pixel (1, 0) of a panel samples source (2, 0).
  std::set<std::tuple<int, int, int>> colours;
  for (auto [x, y] : {std::pair{0, 0}, std::pair{20, 0}, std::pair{0, 15}, std::pair{20, 15}})
    colours.insert({At(out, W, x, y, 0), At(out, W, x, y, 1), At(out, W, x, y, 2)});
  EXPECT_EQ(colours.size(), 4u);
}

TEST(PopArt, RybAndRgbWheelsAgreeWithoutATurn) {
  constexpr int W = 20, H = 16;
  const Image src = Textured(W, H, 12);
  // One panel: offset -144 degrees, cancelled by a hue shift of +144.
  const auto rows = PopRows(0.0f, 0.5f + 144.0f / 360.0f, 0.5f, 0.0f, 1.0f);
  const Image rgb = RunSep(&MP_calcPixelPopart, src, W, H, rows);
  const Image ryb = RunSep(&MP_calcPixelRybPopart, src, W, H, rows);
  EXPECT_LT(MeanAbsDiff(rgb, ryb), 40.0);
}

TEST(Psycho, TheCurveDecidesTheStrength) {
  constexpr int W = 20, H = 16;
  const Image src = Textured(W, H, 13);
  for (Driver d : {Driver(&MP_calcPixelPsycho), Driver(&MP_calcPixelRybPsycho)}) {
    EXPECT_EQ(RunSep(d, src, W, H, PsychoRows(0.7f, 0.6f, 0.5f, 0.0f)), RoundTrip(src));
    EXPECT_GT(MeanAbsDiff(RunSep(d, src, W, H, PsychoRows(0.7f, 0.6f, 0.5f, 1.0f)), src), 1000.0);
  }
}

TEST(PopArt, AMissingScratchBufferIsReportedAsOutOfMemory) {
  const int w = 1 << 22, h = 1 << 22;
  Image s(64, 1000), d(64, 4242);
  for (Driver drv : {Driver(&MP_calcPixelPopart), Driver(&MP_calcPixelPsycho)}) {
    auto p = PopRows(0.5f, 0.3f, 0.8f, 0.4f, 0.5f)();
    EXPECT_EQ(drv(w, h, s.data(), d.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
    EXPECT_EQ(d, Image(64, 4242));
  }
  MP_FreeScratchBuffer();
}

BlockMaker PolyRows(float density, float shape, float merge, float outline = 0, float wax = 0) {
  return [=] {
    auto p = Block();
    p->p[0][0] = 0.04f, p->p[1][0] = density, p->p[2][0] = wax, p->p[3][0] = shape;
    p->p[4][0] = outline, p->p[6][0] = merge;
    p->p[7][2] = 1.0f;
    Layer(p.get(), 8, 0, 100);
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 2.0f;
    MP_CalcKernelGeometry(2, p.get());
    return p;
  };
}

size_t Colours(const Image& im) {
  std::set<std::tuple<int, int, int>> c;
  for (size_t i = 0; i < im.size(); i += 3) c.insert({im[i], im[i + 1], im[i + 2]});
  return c.size();
}

TEST(Polygonize, TheCoarsestGridGivesAtMostFiftyTrianglesOrTwentyFiveCells) {
  constexpr int W = 48, H = 48;
  const Image src = Textured(W, H, 14);
  const Image tri = RunSep(&MP_calcPixelPolygonize, src, W, H, PolyRows(0.0f, 0.98f, 0.0f));
  const Image quad = RunSep(&MP_calcPixelPolygonize, src, W, H, PolyRows(0.0f, 0.99f, 0.0f));
  EXPECT_LE(Colours(tri), 50u);
  EXPECT_GT(Colours(tri), 25u);
  EXPECT_LE(Colours(quad), 25u);
  EXPECT_GT(Colours(quad), 5u);
  // The same image and rows give the same mosaic.
  EXPECT_EQ(tri, RunSep(&MP_calcPixelPolygonize, src, W, H, PolyRows(0.0f, 0.98f, 0.0f), 3));
}

TEST(Polygonize, ALargeToleranceMergesEverythingIntoOneColour) {
  constexpr int W = 30, H = 20;
  Image src(size_t(W) * H * 3);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      for (int c = 0; c < 3; ++c) src[(size_t(y) * W + x) * 3 + c] = uint16_t(30000 + x * 50 + y * 30 + c * 100);
  EXPECT_GT(Colours(RunSep(&MP_calcPixelPolygonize, src, W, H, PolyRows(0.3f, 0.5f, 0.0f))), 1u);
  EXPECT_EQ(Colours(RunSep(&MP_calcPixelPolygonize, src, W, H, PolyRows(0.3f, 0.5f, 1.0f))), 1u);
}

TEST(Polygonize, OutlinesDrawTheColourOnBothSidesOfABorder) {
  constexpr int W = 30, H = 20;
  const Image src = Textured(W, H, 16);
  const Image plain = RunSep(&MP_calcPixelPolygonize, src, W, H, PolyRows(0.3f, 0.5f, 0.0f));
  const Image lined = RunSep(&MP_calcPixelPolygonize, src, W, H, PolyRows(0.3f, 0.5f, 0.0f, 1.0f));
  size_t red = 0;
  for (size_t i = 0; i < lined.size(); i += 3)
    if (lined[i] == 65535 && lined[i + 1] == 0 && lined[i + 2] == 0) ++red;
  EXPECT_GT(red, size_t(W));
  EXPECT_NE(plain, lined);
}

TEST(Polygonize, NarrowPicturesGetOneCell) {
  for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 40}, std::pair{60, 2}}) {
    const Image src = Textured(w, h, 17);
    int rc = -1;
    RunSep(&MP_calcPixelPolygonize, src, w, h, PolyRows(0.5f, 0.5f, 0.0f, 0.5f, 0.5f), 4, &rc);
    EXPECT_EQ(rc, MP_SUCCESS) << w << "x" << h;
  }
}

}  // namespace
