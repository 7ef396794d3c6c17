// Halftone: white stays white and no strength changes nothing; full strength blackens the dot
// centres; in place dots do not compound; without scratch it reports out of memory and writes
// nothing.
#include "operators/artistic/halftone.h"

#include <gtest/gtest.h>

#include "core/buffers.h"
#include "engine/operators/op_fixture.h"

using namespace optest;

namespace {

constexpr int W = 40, H = 30;

uint16_t At(const Image& im, int x, int y, int c) { return im[(size_t(y) * W + x) * 3 + c]; }

// Cell size c = 0.0625 x 48 + 2 = 5 (step 5), strength k, exponent (e + 1)^2.
// With a mid grey the radius is (32767 / 65535) x 5 x 1.414 = 3.535.
BlockMaker HalftoneRows(float k, float e = 0.0f) {
  return [=] {
    auto p = Block();
    p->p[0][0] = 0.0625f;
    p->p[1][0] = k;
    p->p[2][0] = e;
    Layer(p.get(), 3, 0, 100);
    return p;
  };
}

TEST(Halftone, WhiteStaysWhiteAndNoStrengthChangesNothing) {
  const Image white = Flat(W, H, 65535, 65535, 65535);
  EXPECT_EQ(RunSep(&MP_calcPixelHalftone, white, W, H, HalftoneRows(1.0f)), white);
  const Image src = Textured(W, H);
  EXPECT_EQ(RunSep(&MP_calcPixelHalftone, src, W, H, HalftoneRows(0.0f)), src);
}

TEST(Halftone, FullStrengthBlackensTheDotCentres) {
  const Image grey = Flat(W, H, 32768, 32768, 32768);
  const Image out = RunSep(&MP_calcPixelHalftone, grey, W, H, HalftoneRows(1.0f));
  // Cell centres: rows y0 = -10, 10, 30 at x0 = -5, 5, 15, ...; rows 0, 20 at x0 = 0, 10, ...
  for (auto [x, y] : {std::pair{0, 0}, {10, 0}, {5, 10}, {15, 10}, {20, 20}, {30, 20}})
    for (int c = 0; c < 3; ++c) EXPECT_EQ(At(out, x, y, c), 0) << x << "," << y;
  // (8, 0) lies d = 4 from (10, 0): a = trunc(4 / 12.4968 x 16384) = 5244.
  EXPECT_NEAR(At(out, 8, 0, 0), (32768 * 5244) >> 14, 2);
  // Between the dots (d = 25 from the nearest centres) the grey stays.
  EXPECT_EQ(At(out, 5, 5, 0), 32768);
}

TEST(Halftone, InPlaceDotsDoNotCompound) {
  const Image src = Flat(W, H, 5000, 5000, 5000);  // dark: large, overlapping dots
  const auto rows = HalftoneRows(0.6f);
  EXPECT_EQ(RunInPlace(&MP_calcPixelHalftone, src, W, H, rows), RunSep(&MP_calcPixelHalftone, src, W, H, rows));
}

TEST(Halftone, WithoutScratchItReportsOutOfMemoryAndWritesNothing) {
  // A size whose scratch image cannot exist; only the first pixels are real.
  Image src(64, 1000), dst(64, 4242);
  auto p = HalftoneRows(0.5f)();
  EXPECT_EQ(MP_calcPixelHalftone(1 << 22, 1 << 22, src.data(), dst.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
  EXPECT_EQ(dst, Image(64, 4242));
}

}  // namespace
