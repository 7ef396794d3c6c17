// The exposure, compare and luminance views and the histogram picture,
// against the worked values of their rules.

#include <gtest/gtest.h>

#include <vector>

#include "core/colormath.h"
#include "core/parameters.h"
#include "framework/tonemap_luts.h"
#include "image/display.h"
#include "mp_types.h"
#include "views/exposure_views.h"
#include "views/histogram.h"

namespace {

uint32_t Rgb(int r, int g, int b) { return 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }

struct ShowLimits {
  int saved = MP_UI_GetShowLimits();
  explicit ShowLimits(int v) { MP_UI_SetShowLimits(v); }
  ~ShowLimits() { MP_UI_SetShowLimits(saved); }
};

}  // namespace

TEST(ExposurePreview, ShowLimitsFalseColoursWinOverTheCurve) {
  const ShowLimits on(1);
  struct Case {
    uint16_t v;
    uint32_t shown;
  };
  const Case cases[] = {{65535, Rgb(255, 0, 0)},
                        {57344, Rgb(255, 255, 0)},
                        {8192, Rgb(32, 32, 32)},
                        {8191, Rgb(255, 0, 255)},
                        {0, Rgb(0, 0, 255)}};
  MP_SharedIntLUT[100] = 4242;
  for (const Case& c : cases) {
    const uint16_t px[3] = {c.v, c.v, c.v};
    uint32_t out = 0;
    MP_UI_RenderExposurePreview(1, 1, 1, 1, 1, 0, 0, 1, 1, px, &out, 1);
    EXPECT_EQ(out, c.shown) << c.v;
  }
  EXPECT_EQ(MP_SharedIntLUT[100], 4242);  // the curve was not computed
}

TEST(ExposurePreview, StepsColumnsInFixedPointAndShowsHighBytes) {
  const ShowLimits off(0);
  std::vector<uint16_t> src(400 * 300 * 3);
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 400; ++x) {
      uint16_t* p = &src[(size_t(y) * 400 + size_t(x)) * 3];
      p[0] = uint16_t(x << 8);
      p[1] = uint16_t(y << 8);
      p[2] = 0x12FF;
    }
  std::vector<uint32_t> out(200 * 150);
  MP_UI_RenderExposurePreview(200, 150, 200, 400, 300, 0, 0, 400, 300, src.data(), out.data(), 0);
  EXPECT_EQ(out[size_t(7) * 200 + 13], Rgb(26 & 0xFF, 14, 0x12));  // column 26, row 14
  EXPECT_EQ(out[size_t(149) * 200 + 199], Rgb(398 & 0xFF, 298 & 0xFF, 0x12));
  // Through the view curve each channel is its curve entry's high byte.
  MP_UI_RenderExposurePreview(200, 150, 200, 400, 300, 0, 0, 400, 300, src.data(), out.data(), 1);
  EXPECT_EQ(out[5], Rgb(MP_SharedIntLUT[10 << 8] >> 8, MP_SharedIntLUT[0] >> 8, MP_SharedIntLUT[0x12FF] >> 8));
}

TEST(WeightMapView, AddsTwiceTheCurvedAdjustment) {
  MP_CalcHDRCurveLUT(0.5f);
  struct Case {
    uint16_t w;
    int16_t a;
  };
  const Case cases[] = {{40000, -30000}, {65535, 32767}, {20000, 0}, {100, 5000}};
  for (const Case& c : cases) {
    uint32_t out = 0;
    MP_UI_RenderWeightMap(1, 1, 1, 1, 1, 0, 0, 1, 1, &c.w, &c.a, &out);
    int v = (int(c.w) + 2 * int(MP_HDRCurveTable[c.a + 32768])) >> 8;
    v = v < 0 ? 0 : (v > 255 ? 255 : v);
    EXPECT_EQ(out, Rgb(v, v, v)) << c.w << " " << c.a;
  }
}

TEST(Magnifier, FramesEveryBlock) {
  std::vector<uint32_t> patch(49, 0xFF123456u), view(105 * 105, 0);
  MP_UI_RenderImagePreview(105, 105, 7, 7, patch.data(), view.data());
  auto at = [&](int x, int y) { return view[size_t(y) * 105 + size_t(x)]; };
  EXPECT_EQ(at(45, 45), 0xFFFFFFFFu);  // frame of the centre block
  EXPECT_EQ(at(46, 46), 0xFF123456u);
  EXPECT_EQ(at(44, 44), Rgb(46, 46, 46));
  EXPECT_EQ(at(0, 50), 0xFFFFFFFFu);
  EXPECT_EQ(at(104, 104), 0xFFFFFFFFu);
}

TEST(CompareView, SplitsAndMarks) {
  const int IW = 40, IH = 40;
  std::vector<uint16_t> a(IW * IH * 3, 0x4000), b(IW * IH * 3, 0xC000);
  std::vector<uint32_t> out(40 * 40, 0);
  // Vertical split at x0 + trunc((iw - 1) * 0.5) = 19.
  ASSERT_EQ(MP_MT_RenderCompareView(40, 40, out.data(), IW, IH, a.data(), b.data(), 0, 0, 0.5f, 0, 0.5f, 1, 0, 0,
                                    1, 0, 1),
            1);
  EXPECT_EQ(out[18], Rgb(0x40, 0x40, 0x40));
  EXPECT_EQ(out[19], Rgb(0xC0, 0xC0, 0xC0));
  // With swap the other way round.
  MP_MT_RenderCompareView(40, 40, out.data(), IW, IH, a.data(), b.data(), 0, 0, 0.5f, 0, 0.5f, 1, 1, 0, 1, 0, 1);
  EXPECT_EQ(out[18], Rgb(0xC0, 0xC0, 0xC0));
  // Horizontal at 0.3: rows above 11 show image 1 but their last column.
  MP_MT_RenderCompareView(40, 40, out.data(), IW, IH, a.data(), b.data(), 0, 0, 0, 0.3f, 1, 0.3f, 0, 0, 1, 0, 1);
  EXPECT_EQ(out[size_t(10) * 40 + 5], Rgb(0x40, 0x40, 0x40));
  EXPECT_EQ(out[size_t(10) * 40 + 39], Rgb(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(out[size_t(11) * 40 + 5], Rgb(0xC0, 0xC0, 0xC0));
  // Mode 3 marks 0..1310 and 64224..65535; only hatch pixels invert.
  MP_CalcMarkFlags(3, 0.02f, 0.98f, 0);
  EXPECT_EQ(MP_SharedIntLUT2[1310], 1);
  EXPECT_EQ(MP_SharedIntLUT2[1311], 0);
  EXPECT_EQ(MP_SharedIntLUT2[64223], 0);
  EXPECT_EQ(MP_SharedIntLUT2[64224], 1);
  std::vector<uint16_t> black(IW * IH * 3, 0);
  MP_MT_RenderCompareView(40, 40, out.data(), IW, IH, black.data(), black.data(), 0, 0, 0.5f, 0, 0.5f, 1, 0, 0.02f,
                          0.98f, 3, 1);
  EXPECT_EQ(out[0], Rgb(255, 255, 255));  // (0, 0) on the hatch
  EXPECT_EQ(out[1], Rgb(0, 0, 0));
  // Colour flag 0: grey (R + G + B) / 3.
  std::vector<uint16_t> colour(IW * IH * 3);
  for (size_t i = 0; i < colour.size(); i += 3) {
    colour[i] = 0x3000;
    colour[i + 1] = 0x6000;
    colour[i + 2] = 0xF000;
  }
  MP_MT_RenderCompareView(40, 40, out.data(), IW, IH, colour.data(), colour.data(), 0, 0, 0.5f, 0, 0.5f, 1, 0, 0,
                          1, 0, 0);
  EXPECT_EQ(out[7], Rgb(0x80, 0x80, 0x80));  // (0x30 + 0x60 + 0xF0) / 3
  EXPECT_EQ(
      MP_MT_RenderCompareView(40, 40, out.data(), IW, IH, nullptr, b.data(), 0, 0, 0, 0, 1, 1, 0, 0, 1, 0, 1), 0);
}

TEST(LuminanceView, RampTicksAndMarks) {
  std::vector<uint32_t> out(256 * 6);
  ASSERT_EQ(MP_UI_RenderLuminanceView(256, 6, out.data(), 0, 1, 0, 2), 1);
  EXPECT_EQ(out[10], Rgb(65, 65, 65));  // v = 9, mode 0: (9 >> 2) + 63
  EXPECT_EQ(out[23], Rgb(140, 140, 140));
  for (int tick : {46, 69, 93, 116, 139, 162, 186, 209, 232})
    EXPECT_EQ(out[size_t(tick)],
              Rgb((303 - tick * 255 / 256) >> 1, (303 - tick * 255 / 256) >> 1, (303 - tick * 255 / 256) >> 1))
        << tick;
  MP_CalcMarkFlags(3, 0.2f, 0.8f, 1);
  EXPECT_EQ(MP_SharedIntLUT2[50], 1);
  EXPECT_EQ(MP_SharedIntLUT2[51], 0);
  EXPECT_EQ(MP_SharedIntLUT2[203], 0);
  EXPECT_EQ(MP_SharedIntLUT2[204], 1);
  EXPECT_EQ(MP_UI_RenderLuminanceView(0, 6, out.data(), 0, 1, 0, 2), 0);
}

TEST(Histogram, FramesCountsAndScales) {
  // A null source gives the framed background and MP_ZEROPOINTER.
  std::vector<uint32_t> out(256 * 100, 0);
  EXPECT_EQ(MP_UI_RenderHistogram(nullptr, out.data(), 256, 0, 0, 256, 100, 1, 1, 1, 1, 0, 0), MP_ZEROPOINTER);
  EXPECT_EQ(out[size_t(99) * 256 + 2], 0xFF606060u);  // the bottom row
  EXPECT_EQ(out[size_t(79) * 256 + 2], 0xFF202020u);  // no full grid
  EXPECT_EQ(out[size_t(1) * 256 + 1], 0xFF202020u);
  EXPECT_EQ(out[size_t(2) * 256 + 0], 0xFF606060u);  // column 0
  MP_UI_RenderHistogram(nullptr, out.data(), 256, 0, 0, 256, 100, 1, 1, 1, 1, 0, 1);
  for (int row : {99, 79, 59, 39, 19}) EXPECT_EQ(out[size_t(row) * 256 + 4], 0xFF606060u) << row;
  EXPECT_EQ(out[size_t(4) * 256 + 51], 0xFF606060u);
  EXPECT_EQ(out[size_t(4) * 256 + 255], 0xFF606060u);

  // A flat mid-grey image: one luminance spike filling its column up to the top.
  std::vector<uint16_t> grey(64 * 64 * 3, 32768);
  MP_UI_SetLuminanceWeights(0.25f, 0.5f, 0.25f);
  ASSERT_EQ(MP_UI_RenderHistogram(grey.data(), out.data(), 40, 64, 64, 40, 30, 1, 0, 0, 0, 0, 0), MP_SUCCESS);
  const int spike = (32768 * 40) >> 16;  // 20
  const uint32_t v = uint32_t(float(spike) / 40.0f * 255.0f);
  // The bar of the spike's bin in its ramp grey, under the white outline
  // that rises to it from the left and falls from it to the right.
  for (int y = 0; y < 29; ++y) EXPECT_NE(out[size_t(y) * 40 + size_t(spike)], 0xFF202020u) << y;
  int greys = 0, whites = 0;
  for (int y = 0; y < 29; ++y) {
    greys += out[size_t(y) * 40 + size_t(spike)] == (0xFF000000u | v * 0x010101u);
    whites += out[size_t(y) * 40 + size_t(spike)] == 0xFFFFFFFFu;
  }
  EXPECT_EQ(greys + whites, 29);
  EXPECT_EQ(out[size_t(28) * 40 + 7], 0xFF202020u);  // an empty bin, off the grid
  MP_InitLuminanceWeights();
}

TEST(Histogram, LinesStayInsideThePicture) {
  std::vector<uint32_t> out(10 * 10, 0);
  EXPECT_EQ(MP_DrawHistogramLine(out.data(), 10, 10, 10, -5, 5, 20, 5, 255, 0, 0), 0);
  EXPECT_EQ(out[size_t(5) * 10 + 0], Rgb(255, 0, 0));
  EXPECT_EQ(MP_DrawHistogramLine(nullptr, 10, 10, 10, 0, 0, 1, 1, 0, 0, 0), MP_ZEROPOINTER);
}
