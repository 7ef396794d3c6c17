// Colour wheel: position to colour; colour to position finds the documented positions; round trip
// through the position grid. Direction table: entries pack the direction of the colour.
#include "core/colorwheel.h"

#include <gtest/gtest.h>

namespace {
struct Rgb {
  float r, g, b;
};
Rgb Wheel(float x, float y) {
  Rgb c{-1, -1, -1};
  MP_ColorWheelToRGB(x, y, &c.r, &c.g, &c.b);
  return c;
}
}  // namespace

TEST(ColourWheel, PositionToColour) {
  struct Case {
    float x, y;
    Rgb rgb;
  };
  const Case cases[] = {
      {0.5f, 0.5f, {1, 1, 1}},               // centre: white
      {0.5f, 0.0f, {0, 0, 0}},               // rim: black
      {0.0f, 0.0f, {0, 0, 0}},               // outside the disc
      {0.5f, 0.25f, {0.5f, 0.25f, 0.25f}},   // hue 0 straight up
      {0.75f, 0.5f, {0.375f, 0.5f, 0.25f}},  // hue 90 to the right
      {0.5f, 0.75f, {0.25f, 0.5f, 0.5f}},    // hue 180 straight down
      {0.25f, 0.5f, {0.375f, 0.25f, 0.5f}},  // hue 270 to the left
  };
  for (const Case& c : cases) {
    const Rgb got = Wheel(c.x, c.y);
    EXPECT_NEAR(got.r, c.rgb.r, 1e-6f) << c.x << "," << c.y;
    EXPECT_NEAR(got.g, c.rgb.g, 1e-6f) << c.x << "," << c.y;
    EXPECT_NEAR(got.b, c.rgb.b, 1e-6f) << c.x << "," << c.y;
  }
}

TEST(ColourWheel, ColourToPositionFindsTheDocumentedPositions) {
  struct Case {
    Rgb rgb;
    float x, y;
  };
  const Case cases[] = {
      {{1, 1, 1}, 0.5f, 0.5f},
      {{0, 0, 0}, 0.0f, 0.0f},
      {{0.5f, 0.25f, 0.25f}, 0.5f, 0.25f},
  };
  for (const Case& c : cases) {
    float x = -1, y = -1;
    MP_ColorWheelFromRGB(c.rgb.r, c.rgb.g, c.rgb.b, &x, &y);
    EXPECT_EQ(x, c.x) << c.rgb.r << " " << c.rgb.g << " " << c.rgb.b;
    EXPECT_EQ(y, c.y) << c.rgb.r << " " << c.rgb.g << " " << c.rgb.b;
  }
}

TEST(ColourWheel, RoundTripThroughThePositionGrid) {
  // Every colour drawn at a grid position inside the disc finds a position
  // whose colour matches it; away from the dark rim that is the position
  // itself (up to the coarse grid). Next to the grid's edges the fine search
  // is cut to 0..255.
  struct Case {
    int p[2];
    bool nearRim;
  };
  const Case cases[] = {{{128, 40}, false},  {{200, 128}, false}, {{90, 200}, false}, {{60, 70}, false},
                        {{170, 190}, false}, {{128, 252}, true},  {{252, 128}, true}, {{3, 128}, true}};
  for (const Case& k : cases) {
    const int* p = k.p;
    const Rgb c = Wheel(p[0] / 256.0f, p[1] / 256.0f);
    float x, y;
    MP_ColorWheelFromRGB(c.r, c.g, c.b, &x, &y);
    const Rgb back = Wheel(x, y);
    const float err =
        (back.g - c.g) * (back.g - c.g) + (back.r - c.r) * (back.r - c.r) + (back.b - c.b) * (back.b - c.b);
    EXPECT_LT(err, 1e-4f) << p[0] << "," << p[1];
    EXPECT_LE(x * 256.0f, 255.0f);
    EXPECT_LE(y * 256.0f, 255.0f);
    if (k.nearRim) continue;
    EXPECT_NEAR(x * 256.0f, float(p[0]), 4.0f) << p[0] << "," << p[1];
    EXPECT_NEAR(y * 256.0f, float(p[1]), 4.0f) << p[0] << "," << p[1];
  }
}

TEST(DirectionTable, EntriesPackTheDirectionOfTheColour) {
  MP_CalcDirectionTable();
  struct Case {
    int a, b, c;
    uint32_t d1, d2, d3;
  };
  const Case cases[] = {
      {31, 0, 0, 254, 0, 0}, {1, 1, 1, 144, 144, 144}, {31, 31, 31, 147, 147, 147}, {16, 8, 0, 227, 113, 0},
      {0, 0, 0, 0, 0, 0},    {0, 31, 0, 0, 254, 0},    {0, 0, 31, 0, 0, 254},
  };
  for (const Case& c : cases) {
    const uint32_t e = MP_DirectionTable[(c.a * 32 + c.b) * 32 + c.c];
    EXPECT_EQ(e, c.d1 * 65536u + c.d2 * 256u + c.d3) << c.a << "," << c.b << "," << c.c;
  }
  for (uint32_t e : MP_DirectionTable) {
    ASSERT_EQ(e >> 24, 0u);
    ASSERT_LE((e >> 16) & 0xFF, 254u);
    ASSERT_LE((e >> 8) & 0xFF, 254u);
    ASSERT_LE(e & 0xFF, 254u);
  }
  // A colour and a darker shade of it share a direction.
  EXPECT_EQ(MP_DirectionTable[(30 * 32 + 20) * 32 + 10] >> 16, MP_DirectionTable[(15 * 32 + 10) * 32 + 5] >> 16);
}
