// The position picker's preview against the worked values of its rules:
// output packing, grid levels, markers, lines, the curve mode's colour bar
// and out-of-range curve, and the refusals.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/parameters.h"
#include "mp_types.h"
#include "views/position_picker.h"

namespace {

uint32_t Grey(int v) { return 0xFF000000u | uint32_t(v) * 0x010101u; }
uint32_t Rgb(int r, int g, int b) { return 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }

struct Picker {
  int width = 101, height = 101;
  std::vector<uint32_t> out = std::vector<uint32_t>(size_t(101) * 101, 0);
  float points[12] = {0.5f, 0.5f, 0.5f, 0.5f, 0.2f, 0.8f, 0.6f, 0.6f, 0.8f, 0.8f, 1.0f, 1.0f};
  // One mode flag set (0 position .. 4 colour, -1 none); background 11776.
  int run(int mode, int type = 0, int channel = 0, int diagonal = 0) {
    return MP_UI_RenderPositionPicker(0, 0, nullptr, width, height, out.data(), points, 11776, 11776, 11776, 1, 0,
                                      mode == 0, mode == 1, mode == 2, mode == 3, mode == 4, type, channel,
                                      diagonal);
  }
  uint32_t at(int x, int y) const { return out[size_t(y) * size_t(width) + size_t(x)]; }
};

struct MarkerSize {
  int saved = MP_UI_GetPickerMarkerSize();
  explicit MarkerSize(int s) { MP_UI_SetPickerMarkerSize(s); }
  ~MarkerSize() { MP_UI_SetPickerMarkerSize(saved); }
};

}  // namespace

TEST(PositionPicker, OutputBackgroundAndGridLevels) {
  Picker p;
  ASSERT_EQ(p.run(-1), MP_SUCCESS);
  EXPECT_EQ(p.at(50, 50), Grey(46));  // 11776 >> 8
  // A buffer value (65535, 32768, 0) packs to 0xFFFF8000.
  std::vector<uint16_t> buffer = {65535, 32768, 0};
  std::vector<uint32_t> one(1);
  const float points[12] = {};
  ASSERT_EQ(MP_UI_RenderPositionPicker(1, 1, buffer.data(), 1, 1, one.data(), points, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0,
                                       0, 0, 0),
            MP_SUCCESS);
  EXPECT_EQ(one[0], 0xFFFF8000u);
  // Grid of 4 x 4 cells on 101 x 101: lines at 0, 25, 50, 75, 100, dots on
  // every second pixel; outer 49151, inner halfway: 11776 / 2 + 24575.625.
  std::vector<uint16_t> grid(size_t(101) * 101 * 3, 11776);
  MP_DrawPickerGrid(grid.data(), 101, 101, 101, 4);
  auto g = [&](int x, int y) { return grid[(size_t(y) * 101 + size_t(x)) * 3]; };
  struct Case {
    int x, y, value;
  };
  for (const Case c :
       {Case{0, 40, 49151}, Case{100, 40, 49151}, Case{40, 100, 49151}, Case{40, 0, 49151}, Case{25, 40, 30463},
        Case{40, 50, 30463}, Case{25, 41, 11776}, Case{41, 75, 11776}, Case{50, 50, 39807}})
    EXPECT_EQ(g(c.x, c.y), c.value) << c.x << "," << c.y;
}

TEST(PositionPicker, MarkersAreHeldInsideAndSkipTheirCorners) {
  const MarkerSize size(4);
  Picker p;
  p.points[0] = p.points[1] = 0.0f;
  ASSERT_EQ(p.run(0), MP_SUCCESS);
  // The point (0, 0) marks pixel (1, 1).
  EXPECT_EQ(p.at(1, 1), Grey(255));
  EXPECT_EQ(p.at(5, 2), Grey(63));  // outline 16383
  EXPECT_EQ(p.at(2, 5), Grey(63));
  EXPECT_EQ(p.at(5, 5), Grey(46));  // corner left out
  EXPECT_EQ(p.at(6, 3), Grey(46));
  // Blended: (old (256 - a) + value a) >> 8 with a = 128.
  std::vector<uint16_t> b(size_t(20) * 20 * 3, 1000);
  MP_DrawPickerMarkerBlend(10, 10, 20, 20, 20, 2, b.data(), 0.5f);
  EXPECT_EQ(b[(10 * 20 + 10) * 3], (1000 * 128 + 65535 * 128) >> 8);
  EXPECT_EQ(b[(10 * 20 + 12) * 3], (1000 * 128 + 16383 * 128) >> 8);
  EXPECT_EQ(b[(12 * 20 + 12) * 3], 1000);
}

TEST(PositionPicker, LinesWalkHalfPixelSteps) {
  std::vector<uint16_t> b(size_t(8) * 4 * 3, 100);
  auto px = [&](int x, int y) { return b[(size_t(y) * 8 + size_t(x)) * 3]; };
  ASSERT_EQ(MP_DrawPickerLine(b.data(), 8, 4, 0, 1, 4, 1, 9, 9, 9), 0);
  for (int x = 0; x < 4; ++x) EXPECT_EQ(px(x, 1), 9);
  EXPECT_EQ(px(4, 1), 100);  // four points for a length of four
  ASSERT_EQ(MP_DrawPickerLineBlend(b.data(), 8, 4, 0, 2, 8, 2, 1100, 1100, 1100, 0.25f), 0);
  EXPECT_EQ(px(5, 2), uint16_t(100.0f * 0.75f + 1100.0f * 0.25f));
  ASSERT_EQ(MP_DrawPickerThickLine(b.data(), 8, 4, 6, 0, 7, 0, 7, 7, 7), 0);
  EXPECT_EQ(px(5, 1), 7);
  EXPECT_EQ(px(7, 1), 7);
  EXPECT_EQ(px(5, 2), uint16_t(100.0f * 0.75f + 1100.0f * 0.25f));
  EXPECT_EQ(MP_DrawPickerLine(nullptr, 8, 4, 0, 0, 1, 1, 0, 0, 0), MP_ZEROPOINTER);
  EXPECT_EQ(MP_DrawPickerThickLine(nullptr, 8, 4, 0, 0, 1, 1, 0, 0, 0), MP_ZEROPOINTER);
  EXPECT_EQ(
      MP_DrawPickerCurve(nullptr, 8, 4, 8, b.empty() ? nullptr : reinterpret_cast<const float*>(b.data()), 0),
      MP_ZEROPOINTER);
}

TEST(PositionPicker, LineModeWithEqualPointsDrawsOnlyTheMarkers) {
  const MarkerSize size(4);
  Picker p;
  p.points[2] = p.points[0];
  p.points[3] = p.points[1];
  ASSERT_EQ(p.run(1), MP_SUCCESS);
  EXPECT_EQ(p.at(50, 50), Grey(255));
  EXPECT_EQ(p.at(49, 30), Grey(46));  // no line through the point
  p.points[2] = 0.9f;                 // a horizontal line through both points, beyond the edges
  ASSERT_EQ(p.run(1), MP_SUCCESS);
  EXPECT_EQ(p.at(3, 50), Grey(52000 >> 8));
  EXPECT_EQ(p.at(99, 51), Grey(52000 >> 8));
}

TEST(PositionPicker, CurveModeBarTicksAndOutOfRangeCurve) {
  struct Case {
    int channel;
    bool square, ticks;
    int r, g, b;
  };
  for (const Case c : {Case{2, false, true, 96, 255, 96}, Case{4, true, false, 255, 255, 255},
                       Case{5, true, false, 255, 96, 64}}) {
    SCOPED_TRACE(c.channel);
    Picker p;
    p.width = 110;
    p.out.assign(size_t(110) * 101, 0);
    for (int k = 0; k < 6; ++k) {  // a flat curve high above the bar
      p.points[2 * k] = 0.2f * float(k);
      p.points[2 * k + 1] = 0.6f;
    }
    ASSERT_EQ(p.run(3, 0, c.channel), MP_SUCCESS);
    for (int x : {7, 31, 55, 77, 109}) {
      const float f = float(x) / 110.0f;
      const uint32_t v = uint32_t(int((c.square ? f * f : f) * 65535.0f));
      const bool tick = c.ticks && x % 10 == 0;
      const uint32_t expected =
          tick ? Grey(int(((77823 - v) >> 1) >> 8))
               : Rgb(int(((v * uint32_t(c.r)) >> 8) >> 8), int(((v * uint32_t(c.g)) >> 8) >> 8),
                     int(((v * uint32_t(c.b)) >> 8) >> 8));
      EXPECT_EQ(p.at(x, 99), expected) << x;                            // row 100 carries the grid's dots
      EXPECT_EQ(p.at(x, 89), Grey(int(((77823 - v) >> 1) >> 8))) << x;  // the separator row
    }
    if (c.ticks) {
      EXPECT_EQ(p.at(10, 99), Grey(int(((77823 - uint32_t(int(10.0f / 110.0f * 65535.0f))) >> 1) >> 8)));
    }
  }
  // A curve above 1 runs along the top row in orange, below 0 along the
  // bottom in blue (all six y equal: the spline is that value, unclamped).
  const MarkerSize size(2);
  for (const float y : {1.3f, -0.4f}) {
    Picker p;
    for (int k = 0; k < 6; ++k) {
      p.points[2 * k] = 0.2f * float(k);
      p.points[2 * k + 1] = y;
    }
    ASSERT_EQ(p.run(3, 0, 0), MP_SUCCESS);
    if (y > 1.0f) EXPECT_EQ(p.at(10, 0), Rgb(52000 >> 8, 22000 >> 8, 16000 >> 8));
    else EXPECT_EQ(p.at(10, 100), Rgb(16000 >> 8, 16000 >> 8, 52000 >> 8));
  }
}

TEST(PositionPicker, ColourModeFillsTheCornerDiamonds) {
  Picker p;
  p.points[2] = 1.0f;
  p.points[3] = 0.5f;
  p.points[4] = 0.0f;
  ASSERT_EQ(p.run(4), MP_SUCCESS);
  const uint32_t picked = Rgb(255, int(uint16_t(0.5f * 65535.0f) >> 8), 0);
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{30, 0}, std::pair{15, 15}, std::pair{100, 100},
                             std::pair{0, 100}, std::pair{86, 14}})
    EXPECT_EQ(p.at(x, y), picked) << x << "," << y;
  EXPECT_NE(p.at(16, 15), picked);
  std::vector<uint32_t> none;
  EXPECT_EQ(
      MP_UI_RenderPositionPicker(0, 0, nullptr, 4, 4, nullptr, p.points, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0),
      MP_ZEROPOINTER);
}
