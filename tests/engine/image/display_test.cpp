// Display: fitted rectangle; background strips surround the rectangle; view curve; converters take
// the high byte; bands of the renderers and the RGB 24 converter.
#include "image/display.h"

#include <gtest/gtest.h>

#include <vector>

#include "image_fixtures.h"

using namespace vexo_test;

TEST(Display, FittedRectangle) {
  struct Case {
    int W, H, IW, IH;
    MP_FitRect pixels;
    float l, t, r, b;      // MP_UI_CalcFitRect
    float fl, ft, fr, fb;  // MP_UI_CalcFitRectF
  };
  const Case cases[] = {
      // wider image: letterbox
      {400, 300, 800, 400, {0, 50, 400, 250}, 0, 50 / 300.f, 1, 250 / 300.f, 0, 0.1666667f, 1, 0.8333333f},
      // taller image: pillarbox
      {400, 300, 300, 600, {125, 0, 275, 300}, 0.3125f, 0, 0.6875f, 1, 0.3125f, 0, 0.6875f, 1},
      // same aspect: the whole view
      {400, 300, 800, 600, {0, 0, 400, 300}, 0, 0, 1, 1, 0, 0, 1, 1},
      // truncation hides the letterbox in the integer form only
      {400, 300, 1203, 901, {0, 0, 400, 300}, 0, 0, 1, 1, 0, 0.000693f, 1, 0.999307f},
  };
  for (const Case& c : cases) {
    const MP_FitRect f = MP_CalcFitRectPixels(c.W, c.H, c.IW, c.IH);
    EXPECT_EQ(f.x0, c.pixels.x0);
    EXPECT_EQ(f.y0, c.pixels.y0);
    EXPECT_EQ(f.x1, c.pixels.x1);
    EXPECT_EQ(f.y1, c.pixels.y1);
    float l, t, r, b;
    EXPECT_EQ(MP_UI_CalcFitRect(c.W, c.H, c.IW, c.IH, &l, &t, &r, &b), 1);
    EXPECT_FLOAT_EQ(l, c.l);
    EXPECT_FLOAT_EQ(t, c.t);
    EXPECT_FLOAT_EQ(r, c.r);
    EXPECT_FLOAT_EQ(b, c.b);
    EXPECT_EQ(MP_UI_CalcFitRectF(c.W, c.H, c.IW, c.IH, &l, &t, &r, &b), 1);
    EXPECT_NEAR(l, c.fl, 1e-6);
    EXPECT_NEAR(t, c.ft, 1e-6);
    EXPECT_NEAR(r, c.fr, 1e-6);
    EXPECT_NEAR(b, c.fb, 1e-6);
  }
  // Null outputs are skipped; empty images give an empty rectangle.
  EXPECT_EQ(MP_UI_CalcFitRect(400, 300, 800, 400, nullptr, nullptr, nullptr, nullptr), 1);
  const MP_FitRect empty = MP_CalcFitRectPixels(400, 300, 0, 0);
  EXPECT_EQ(empty.x1 - empty.x0, 0);
}

TEST(Display, BackgroundStripsSurroundTheRectangle) {
  constexpr int W = 10, H = 6, stride = 12;
  std::vector<uint32_t> buf(stride * H, 0);
  const MP_FitRect rect{3, 1, 7, 5};
  MP_PaintFitBackground(buf.data(), W, H, stride, rect, MP_DisplayBackground(0x2E2E2E));
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < stride; ++x) {
      const bool inside = x >= 3 && x < 7 && y >= 1 && y < 5;
      const uint32_t want = x >= W || inside ? 0u : 0xFF2E2E2Eu;
      ASSERT_EQ(buf[y * stride + x], want) << x << "," << y;
    }
}

TEST(Display, ViewCurve) {
  MP_CalcViewCurve(1.0f);
  for (int i = 0; i < 65536; ++i) ASSERT_EQ(MP_SharedIntLUT[i], i);
  MP_CalcViewCurve(2.2f);
  EXPECT_EQ(MP_SharedIntLUT[32768], 14263);
  EXPECT_EQ(MP_SharedIntLUT[32768] >> 8, 55);
  EXPECT_EQ(MP_SharedIntLUT[65535], 65535);
  EXPECT_EQ(MP_SharedIntLUT[0], 0);
}

TEST(Display, ConvertersTakeTheHighByte) {
  const Image48 img = MakeRGB48(5, 3, [](int x, int y, int c) {
    const uint16_t v[3] = {0x12FF, 0xFFFF, uint16_t(x * 0x1111 + y)};
    return v[c];
  });
  std::vector<uint32_t> argb(15, 0);
  MP_MT_ConvertRGB48ToARGB32(5, 3, img.data(), argb.data());
  EXPECT_EQ(argb[0], 0xFF12FF00u);
  EXPECT_EQ(argb[4], 0xFF12FF44u);
  // RGB24 from a source whose rows are longer than the width.
  std::vector<uint8_t> rgb(3 * 3 * 3, 0), single(3 * 3 * 3, 0);
  MP_MT_ConvertRGB48ToRGB24(3, 3, 5, 0, img.data(), rgb.data());
  MP_ConvertRGB48ToRGB24(3, 3, 5, 0, img.data(), single.data());
  EXPECT_EQ(rgb, single);
  EXPECT_EQ(rgb[0], 0x12);
  EXPECT_EQ(rgb[1], 0xFF);
  EXPECT_EQ(rgb[3 * 3 * 2 + 3 * 2 + 2], 0x22);  // row 2, pixel 2: 0x2222 + 2
  // Nothing is written without a source, a destination or a size.
  std::vector<uint32_t> untouched(15, 7);
  MP_MT_ConvertRGB48ToARGB32(5, 3, nullptr, untouched.data());
  MP_MT_ConvertRGB48ToARGB32(0, 3, img.data(), untouched.data());
  EXPECT_EQ(untouched, std::vector<uint32_t>(15, 7));
}

TEST(Display, BandsOfTheRenderersAndTheRGB24Converter) {
  struct Case {
    int threads;
    int64_t pixels;
    int bands;
  };
  for (const Case& c : {Case{64, 400 * 400, 8}, Case{64, 1000 * 800, 16}, Case{64, 1200 * 1200, 32},
                        Case{64, 2000 * 1000, 64}, Case{8, 1000, 8}, Case{12, 500000, 12}, Case{1, 10, 1}})
    EXPECT_EQ(MP_RGB24BandCount(c.threads, c.pixels), c.bands) << c.threads << " " << c.pixels;

  // Every row of [first, end) runs once, in absolute row numbers.
  for (int bands : {1, 3, 7, 64}) {
    std::vector<int> hits(50, 0);
    TaskFuncParams tmpl{};
    tmpl.pJob = &hits;
    MP_DispatchRenderBands(
        [](TaskFuncParams p) {
          auto* h = static_cast<std::vector<int>*>(p.pJob);
          for (uint32_t y = p.iFirstRow; y < p.iEndRow; ++y) (*h)[y] += 1;
        },
        tmpl, 10, 40, bands);
    for (int y = 0; y < 50; ++y) ASSERT_EQ(hits[y], (y >= 10 && y < 40) ? 1 : 0) << bands;
  }

  const Image48 noise = NoiseRGB48(37, 29);
  const auto runs = OneAndManyThreads<std::vector<uint32_t>>([&] {
    std::vector<uint32_t> out(37 * 29);
    MP_MT_ConvertRGB48ToARGB32(37, 29, noise.data(), out.data());
    return out;
  });
  EXPECT_EQ(runs.first, runs.second);
}
