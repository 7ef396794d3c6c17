// Border: a thin hard border is as wide on every side; a soft edge fades inward and the opacity
// worker mixes. Black white: a median threshold blackens flat areas and whitens bright detail;
// radii beyond the tables are held at 500. Color solarize: keeps the hue and folds the brightness.
#include "operators/artistic/border_bw_solarize.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/operators/op_fixture.h"
#include "framework/kernel_shape.h"

using namespace optest;

namespace {

uint16_t At(const Image& im, int w, int x, int y, int c) { return im[(size_t(y) * w + x) * 3 + c]; }

BlockMaker BorderRows(float soft, float width, float opacity = 100.0f) {
  return [=] {
    auto p = Block();
    p->p[0][0] = soft;
    p->p[1][0] = width;
    p->p[2][2] = 1.0f, p->p[2][3] = 0.5f, p->p[2][4] = 0.0f;
    Layer(p.get(), 3, 0, opacity);
    return p;
  };
}

TEST(Border, AThinHardBorderIsAsWideOnEverySide) {
  // 0.001 of the longer side: 3 pixels on 3000 x 2000, whichever side is longer.
  for (const auto& size : {std::pair{3000, 2000}, {2000, 3000}}) {
    const int w = size.first, h = size.second;
    const Image src = Flat(w, h, 1000, 2000, 3000);
    const Image out = RunSep(&MP_calcPixelBorder, src, w, h, BorderRows(0.0f, 0.0f));
    const auto border = [&](int x, int y) { return At(out, w, x, y, 0) == 65535 && At(out, w, x, y, 1) == 32767; };
    // 0-2 at the near sides, the last 3 (4 along the longer side, by rounding) at the far ones.
    for (int i : {0, 2}) EXPECT_TRUE(border(i, h / 2) && border(w / 2, i)) << w << " " << i;
    EXPECT_TRUE(border(w / 2, h - 3) && border(w / 2, h - 1) && border(w - 1, h / 2));
    EXPECT_FALSE(border(3, h / 2) || border(w / 2, 3) || border(w / 2, h - 5) || border(w - 5, h / 2));
    // Inside: the 16-bit samples unchanged.
    for (auto [x, y] : {std::pair{3, h / 2}, {w / 2, 3}, {w - 5, h - 5}, {w / 2, h / 2}})
      EXPECT_EQ(At(out, w, x, y, 2), 3000) << w << ": " << x << "," << y;
  }
}

TEST(Border, ASoftEdgeFadesInwardAndTheOpacityWorkerMixes) {
  constexpr int w = 60, h = 40;
  const Image src = Flat(w, h, 10000, 10000, 10000);
  const Image soft = RunSep(&MP_calcPixelBorder, src, w, h, BorderRows(1.0f, 0.1f));
  // Red rises from the source toward the border colour as x approaches the edge.
  EXPECT_EQ(At(soft, w, w / 2, h / 2, 0), 10000);
  int last = 10000;
  for (int x = w / 2; x >= 0; --x) {
    const int r = At(soft, w, x, h / 2, 0);
    EXPECT_GE(r, last) << x;
    last = r;
  }
  EXPECT_EQ(last, 65535);
  // Opacity 50 %: halfway between the source and the plain result.
  const Image half = RunSep(&MP_calcPixelBorder, src, w, h, BorderRows(1.0f, 0.1f, 50.0f));
  for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(half[i], (int(src[i]) + int(soft[i])) / 2, 2) << i;
}

BlockMaker BlackWhiteRows(float radius, float q) {
  return [=] {
    auto p = Block();
    p->unit_kernel_multiplier = 1.0f;
    p->cpu_loopstep_mulitplier = 1.0f;
    p->kernel_exponent = 2.0f;
    p->loopstep = 1;
    p->p[0][0] = radius;
    p->p[1][0] = q;
    FlatCurve(p.get(), 2, 1.0f);
    Layer(p.get(), 3, 0, 100);
    const int r0 = int(std::fmin(radius * 500.0f, 500.0f));
    MP_CalcKernelGeometry(r0 < 1 ? 1 : r0, p.get());
    return p;
  };
}

TEST(BlackWhite, AMedianThresholdBlackensFlatAreasAndWhitensBrightDetail) {
  constexpr int w = 30, h = 20;
  Image src = Flat(w, h, 30000, 30000, 30000);
  for (int c = 0; c < 3; ++c) src[(size_t(10) * w + 15) * 3 + c] = 50000;  // one bright pixel
  const Image out = RunSep(&MP_calcPixelBlackWhite, src, w, h, BlackWhiteRows(0.01f, 0.5f));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int expect = x == 15 && y == 10 ? 65535 : 0;
      for (int c = 0; c < 3; ++c) ASSERT_EQ(At(out, w, x, y, c), expect) << x << "," << y;
    }
}

TEST(BlackWhite, RadiiBeyondTheTablesAreHeldAt500) {
  constexpr int w = 24, h = 16;
  const Image src = Textured(w, h);
  // p[0][0] = 3 asks for 1500 pixels: the same as 500 (the kernel tables' bound).
  EXPECT_EQ(RunSep(&MP_calcPixelBlackWhite, src, w, h, BlackWhiteRows(3.0f, 0.5f)),
            RunSep(&MP_calcPixelBlackWhite, src, w, h, BlackWhiteRows(1.0f, 0.5f)));
}

BlockMaker SolarizeRows(float f) {
  return [=] {
    auto p = Block();
    p->p[0][0] = f;
    Layer(p.get(), 1, 0, 100);
    return p;
  };
}

TEST(ColorSolarize, KeepsTheHueAndFoldsTheBrightness) {
  constexpr int w = 4, h = 1;
  const Image src = {20000, 10000, 5000, 0, 0, 0, 65535, 65535, 65535, 40000, 30000, 60000};
  // Frequency 0.999: no fold, largest channel 0.999 x lum, same direction.
  const Image out = RunSep(&MP_calcPixelColorSolarize, src, w, h, SolarizeRows(0.0f));
  const float lum0 = 0.299f * 20000 / 65535 + 0.587f * 10000 / 65535 + 0.114f * 5000 / 65535;
  EXPECT_NEAR(out[0], 0.999f * lum0 * 65535, 2);
  EXPECT_NEAR(double(out[1]) / out[0], 0.5, 1e-3);
  EXPECT_NEAR(double(out[2]) / out[0], 0.25, 1e-3);
  for (int c = 3; c < 6; ++c) EXPECT_EQ(out[c], 0) << "black stays black";
  // Frequency 5.999 on white: v = 5.999 - 4 = 1.999, folded to 0.001.
  const Image folded = RunSep(&MP_calcPixelColorSolarize, src, w, h, SolarizeRows(1.0f));
  for (int c = 6; c < 9; ++c) EXPECT_NEAR(folded[c], 0.001 * 65535, 3);
}

}  // namespace
