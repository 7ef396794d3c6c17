// The option previews, colour wheels, temperature bar and colour field
// against the worked values of their rules.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/colorwheel.h"
#include "image/image_stats.h"
#include "mp_types.h"
#include "views/option_previews.h"

namespace {

constexpr uint32_t kBack = 0xFF2E2E2Eu, kWhite = 0xFFFFFFFFu;
uint32_t Rgb(int r, int g, int b) { return 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }
uint32_t Grey(int v) { return Rgb(v, v, v); }

struct Picture {
  int w, h;
  std::vector<uint32_t> px;
  Picture(int width, int height) : w(width), h(height), px(size_t(width) * height, 0) {}
  uint32_t at(int x, int y) const { return px[size_t(y) * w + size_t(x)]; }
};

}  // namespace

TEST(QualityPreview, SuperellipseWithCentreLines) {
  // q = 0: every row white over 2 trunc(w / 2) columns from column 0.
  for (int w : {8, 7}) {
    Picture p(w, 6);
    ASSERT_EQ(MP_UI_RenderQualityPreview(p.px.data(), w, 6, w, 0.0f), 0);
    for (int y = 0; y < 6; ++y) {
      for (int x = 0; x < 2 * (w / 2); ++x) EXPECT_EQ(p.at(x, y), kWhite) << w << " " << x << "," << y;
      if (w % 2) {
        EXPECT_EQ(p.at(w - 1, y), kBack) << y;
      }
    }
  }
  // q = 2 is a diamond: row 5 of 20 has t = 0.5 and a half width of 5.
  Picture d(20, 20);
  MP_UI_RenderQualityPreview(d.px.data(), 20, 20, 20, 2.0f);
  for (int x = 0; x < 20; ++x) EXPECT_EQ(d.at(x, 5), (x >= 5 && x < 15) ? kWhite : kBack) << x;
  EXPECT_EQ(d.at(10, 0), kWhite);  // the vertical line
  EXPECT_EQ(d.at(0, 0), kBack);
  EXPECT_EQ(d.at(0, 10), kWhite);   // the horizontal line ...
  EXPECT_EQ(d.at(19, 10), kWhite);  // ... and the row's own span
  // q = 1 (ellipse): the top row has no span, only the centre column.
  Picture e(21, 20);
  MP_UI_RenderQualityPreview(e.px.data(), 21, 20, 21, 1.0f);
  EXPECT_EQ(e.at(10, 0), kWhite);
  EXPECT_EQ(e.at(9, 0), kBack);
  EXPECT_EQ(e.at(20, 10), kBack);  // the horizontal line stops before the last column
  EXPECT_EQ(MP_UI_RenderQualityPreview(nullptr, 4, 4, 4, 1.0f), MP_ZEROPOINTER);
}

TEST(OptimizePreview, PowerCurveFilledInRampGrey) {
  Picture p(10, 10);
  ASSERT_EQ(MP_UI_RenderOptimizePreview(p.px.data(), 10, 10, 10, 1.0f), 0);
  for (int y = 0; y < 10; ++y) EXPECT_EQ(p.at(0, y), kBack);  // b = 0
  for (int y = 0; y < 10; ++y) EXPECT_EQ(p.at(5, y), y >= 5 ? Grey(127) : kBack) << y;
  MP_UI_RenderOptimizePreview(p.px.data(), 10, 10, 10, 2.0f);
  for (int y = 0; y < 10; ++y) EXPECT_EQ(p.at(5, y), y >= 7 ? Grey(127) : kBack) << y;  // 1 - 0.25
  EXPECT_EQ(MP_UI_RenderOptimizePreview(nullptr, 4, 4, 4, 1.0f), MP_ZEROPOINTER);
}

TEST(ColorWheelImages, WheelColoursAndWeightedGrey) {
  const int n = 40, stride = 41;
  std::vector<uint32_t> colour(size_t(stride) * n, 0), grey(size_t(stride) * n, 0);
  ASSERT_EQ(MP_UI_RenderColorWheelImage(colour.data(), n, n, stride), 0);
  ASSERT_EQ(MP_UI_RenderColorWheelImage2(grey.data(), n, n, stride, 0.25f, 0.5f, 0.25f), 0);
  for (int y = 0; y < n; y += 3)
    for (int x = 0; x < n; x += 3) {
      float r, g, b;
      MP_ColorWheelToRGB(float(x) / n, float(y) / n, &r, &g, &b);
      const size_t i = size_t(y) * stride + size_t(x);
      EXPECT_EQ(colour[i], Rgb(int(255 * r), int(255 * g), int(255 * b))) << x << "," << y;
      EXPECT_EQ(grey[i], Grey(int(255 * (r * 0.25f + g * 0.5f + b * 0.25f)))) << x << "," << y;
    }
  EXPECT_EQ(colour[0], Rgb(0, 0, 0));    // outside the wheel
  EXPECT_EQ(colour[size_t(n) * 1], 0u);  // the padding column stays
  EXPECT_EQ(MP_UI_RenderColorWheelImage(nullptr, n, n, n), MP_ZEROPOINTER);
  EXPECT_EQ(MP_UI_RenderColorWheelImage2(nullptr, n, n, n, 1, 0, 0), MP_ZEROPOINTER);
}

TEST(TemperatureBar, ColumnColoursAndMarker) {
  const int w = 100, h = 3;
  auto plain = [&](int x) {
    std::array<float, 3> c{};
    MP_GetWhiteValueFromTemperature(float(x) / w * 15500.0f + 1000.0f, &c[0], &c[1], &c[2]);
    return c;
  };
  auto pixel = [](float r, float g, float b) { return Rgb(int(255 * r), int(255 * g), int(255 * b)); };
  struct Case {
    float position;
    int marker;  // -1: none
  };
  const Case cases[] = {{0.35f, 35}, {1.0f, 99}, {0.0f, 0}, {-0.0646f, -1}};
  for (const Case& c : cases) {
    Picture p(w, h);
    EXPECT_FLOAT_EQ(MP_UI_RenderTemperatureBar(p.px.data(), w, h, w, 1000, 16500, c.position),
                    1000 + 15500 * c.position);
    for (int x = 0; x < w; ++x) {
      std::array<float, 3> f = plain(x);
      for (float& ch : f) {
        if (x == c.marker) ch = 1 - ch;
        else if (c.marker >= 0 && (x == c.marker - 1 || x == c.marker - 2)) ch = (ch + 0.7f) * 0.5f;
        else if (c.marker >= 0 && (x == c.marker + 1 || x == c.marker + 2)) ch = (ch + 0.3f) * 0.5f;
      }
      for (int y = 0; y < h; ++y) EXPECT_EQ(p.at(x, y), pixel(f[0], f[1], f[2])) << c.position << " " << x;
    }
  }
  EXPECT_EQ(MP_UI_RenderTemperatureBar(nullptr, w, h, w, 1000, 16500, 0.5f), -2.0f);
}

TEST(ColorField, HueCircleMarkerAndSearch) {
  const int w = 60, h = 20;
  Picture p(w, h);
  EXPECT_EQ(MP_UI_RenderColorField(p.px.data(), w, h, w, 0, 0, 0), 0x633535);  // 99, 53, 53
  EXPECT_EQ(MP_UI_RenderColorField(p.px.data(), w, h, w, 0, 0, 1), 0xBD6666);  // 189, 102, 102
  MP_UI_RenderColorField(p.px.data(), w, h, w, 0.5f, 0.5f, 0);
  EXPECT_EQ(p.at(30, 10), Grey(229));  // the marker: inside 0.9 ...
  EXPECT_EQ(p.at(33, 12), Grey(25));   // ... on its ring 0.1
  // u = 3.4 (cyan towards blue) half way down: a 0.6 / 0.4 mix, half grey 0.4.
  const float f = 34.0f / 60.0f * 6.0f - 3.0f;
  auto mix = [&](int a, int b) {
    return int(255 * ((float(b) * f + float(a) * (1 - f)) / 256.0f * 0.5f + 0.4f * 0.5f));
  };
  EXPECT_EQ(p.at(34, 10), Rgb(mix(54, 54), mix(100, 54), mix(100, 100)));
  EXPECT_EQ(p.at(0, 19), Rgb(int(255 * (100.0f / 256 * 0.05f + 0.38f)), int(255 * (54.0f / 256 * 0.05f + 0.38f)),
                             int(255 * (54.0f / 256 * 0.05f + 0.38f))));  // towards grey 0.4
  EXPECT_EQ(MP_UI_RenderColorField(p.px.data(), w, h, w, 1.0f, 0.5f, 0), 0x5F5F5F);
  EXPECT_EQ(MP_UI_RenderColorField(nullptr, w, h, w, 0.5f, 0.5f, 0), 0x5F5F5F);

  float x = -1, y = -1;
  MP_UI_FindColorFieldPosition(w, h, 0x633535, 0, &x, &y);
  EXPECT_EQ(x, 0.0f);
  EXPECT_EQ(y, 0.0f);
  // A colour taken from the field is found back at (or next to) its place.
  const int colour = MP_UI_RenderColorField(p.px.data(), w, h, w, 0.25f, 0.4f, 1);
  MP_UI_FindColorFieldPosition(w, h, colour, 1, &x, &y);
  EXPECT_NEAR(x, 0.25f, 1.5f / w);
  EXPECT_NEAR(y, 0.4f, 1.5f / h);
  MP_UI_FindColorFieldPosition(w, 0, colour, 1, &x, &y);
  EXPECT_EQ(x, 0.5f);
  EXPECT_EQ(y, 0.5f);
  MP_UI_FindColorFieldPosition(w, h, colour, 1, nullptr, &y);  // nothing for a null pointer
  EXPECT_EQ(y, 0.5f);
}
