// Scalar math: min max clamp and sign follow the engine rules; normalize 3. Luminance weights:
// presets and normalisation. Colour spaces: HSV of the primaries and round trip. Colour classes:
// skin sky and grass. Hue wheels: map between the RGB and the RYB wheel.
#include "core/colormath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/mathutil.h"

namespace {
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
}

TEST(ScalarMath, MinMaxClampAndSignFollowTheEngineRules) {
  EXPECT_EQ(MP_MinF(kNaN, 2.0f), 2.0f);
  EXPECT_TRUE(std::isnan(MP_MaxF(2.0f, kNaN)));  // a NaN b is returned
  EXPECT_EQ(MP_MinF(3.0f, 2.0f), 2.0f);
  EXPECT_EQ(MP_MaxF(3.0f, 2.0f), 3.0f);
  EXPECT_TRUE(std::signbit(MP_MinF(-0.0f, 0.0f)));  // equal values: a
  EXPECT_FALSE(std::signbit(MP_MaxF(0.0f, -0.0f)));
  EXPECT_EQ(MP_SignF(0.0f), 0.0f);
  EXPECT_EQ(MP_SignF(kNaN), -1.0f);
  EXPECT_EQ(MP_ClampF(0.0f, 2.0f, 1.0f), 2.0f);  // lo > hi: the lower bound is tested first
  EXPECT_EQ(MP_ClampF(5.0f, 2.0f, 1.0f), 1.0f);
  EXPECT_EQ(MP_ClampI(5, 2, 1), 1);
  EXPECT_EQ(MP_ClampI(-3, 0, 9), 0);
  EXPECT_FLOAT_EQ(MP_Log2(8.0f), 3.0f);
  EXPECT_FLOAT_EQ(MP_LogBase(100.0f, 10.0f), 2.0f);
  EXPECT_FLOAT_EQ(MP_Log(std::exp(1.0f)), 1.0f);
}

TEST(ScalarMath, Normalize3) {
  const MP_Vec3 zero = MP_Normalize3(0.0f, 0.0f, 0.0f);
  EXPECT_EQ(zero.x, 0.57734996f);
  EXPECT_EQ(zero.y, 0.57734996f);
  EXPECT_EQ(zero.z, 0.57734996f);
  const MP_Vec3 nan = MP_Normalize3(kNaN, 0.0f, 0.0f);
  EXPECT_EQ(nan.x, 0.57734996f);
  float v[3] = {3.0f, 0.0f, 4.0f};
  MP_Normalize3(v);
  EXPECT_EQ(v[0], 0.6f);
  EXPECT_EQ(v[1], 0.0f);
  EXPECT_EQ(v[2], 0.8f);
}

TEST(LuminanceWeights, PresetsAndNormalisation) {
  float r = -1, g = -1, b = -1;
  MP_GetLuminanceWeightsPreset(3, &r, &g, &b);
  EXPECT_EQ(r, 0.299f);
  EXPECT_EQ(g, 0.587f);
  EXPECT_EQ(b, 0.114f);
  MP_GetLuminanceWeightsPreset(7, &r, &g, &b);  // writes nothing
  EXPECT_EQ(r, 0.299f);
  MP_GetLuminanceWeightsPreset(2, nullptr, &g, nullptr);
  EXPECT_EQ(g, 0.7154f);

  struct Case {
    float in[3], out[3];
  };
  const Case cases[] = {{{2, 2, 4}, {0.25f, 0.25f, 0.5f}}, {{0, 0, 0}, {0, 0, 0}}, {{-1, 0, 0}, {-1, 0, 0}}};
  for (const Case& c : cases) {
    MP_UI_SetLuminanceWeights(c.in[0], c.in[1], c.in[2]);
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    EXPECT_EQ(r, c.out[0]);
    EXPECT_EQ(g, c.out[1]);
    EXPECT_EQ(b, c.out[2]);
  }
  MP_InitLuminanceWeights();
  MP_UI_GetLuminanceWeights(&r, &g, &b);
  EXPECT_EQ(r, 0.3333f);
  EXPECT_EQ(g, 0.3334f);
  EXPECT_EQ(b, 0.3333f);
}

TEST(ColourSpaces, HSVOfThePrimariesAndRoundTrip) {
  float h, s, v;
  MP_RGBtoHSV(1, 0, 0, &h, &s, &v);
  EXPECT_EQ(h, 0.0f);
  EXPECT_FLOAT_EQ(s, 1.0f);
  EXPECT_EQ(v, 1.0f);
  MP_RGBtoHSV(0, 1, 0, &h, &s, &v);
  EXPECT_FLOAT_EQ(h, 1.0f / 3.0f);
  MP_RGBtoHSV(0, 0, 1, &h, &s, &v);
  EXPECT_FLOAT_EQ(h, 2.0f / 3.0f);
  MP_RGBtoHSV(0.4f, 0.4f, 0.4f, &h, &s, &v);
  EXPECT_EQ(h, 0.0f);
  EXPECT_EQ(s, 0.0f);

  float r = -1, g = -1, b = -1;
  // A hue outside [0, 1) is taken modulo 1; every output is written.
  const float wrapped[][2] = {{1.0f, 0.0f}, {-0.1f, 0.9f}, {2.25f, 0.25f}, {-1e-9f, 0.0f}, {-3.5f, 0.5f}};
  for (const auto& [hue, same] : wrapped) {
    float er, eg, eb;
    MP_HSVtoRGB(same, 0.5f, 0.5f, &er, &eg, &eb);
    r = g = b = -1;
    MP_HSVtoRGB(hue, 0.5f, 0.5f, &r, &g, &b);
    EXPECT_NEAR(r, er, 1e-6f) << hue;
    EXPECT_NEAR(g, eg, 1e-6f) << hue;
    EXPECT_NEAR(b, eb, 1e-6f) << hue;
  }
  MP_HSVtoRGB(1.0f, 0.5f, 0.5f, &r, &g, &b);  // a full turn is red
  EXPECT_EQ(r, 0.5f);
  EXPECT_EQ(g, 0.25f);
  EXPECT_EQ(b, 0.25f);
  // NaN and hues too large for a sector give the grey of the value (and no
  // integer conversion).
  for (float bad :
       {std::numeric_limits<float>::quiet_NaN(), 3.0e38f, -3.0e38f, std::numeric_limits<float>::infinity()}) {
    r = g = b = -1;
    MP_HSVtoRGB(bad, 0.5f, 0.4f, &r, &g, &b);
    EXPECT_EQ(r, 0.4f);
    EXPECT_EQ(g, 0.4f);
    EXPECT_EQ(b, 0.4f);
  }

  for (float c : {0.1f, 0.35f, 0.6f, 0.9f}) {
    const float rgb[][3] = {{c, 0.2f, 0.7f}, {0.8f, c, 0.1f}, {0.3f, 0.5f, c}};
    for (const auto& in : rgb) {
      MP_RGBtoHSV(in[0], in[1], in[2], &h, &s, &v);
      if (h >= 1.0f) h = 0.0f;
      MP_HSVtoRGB(h, s, v, &r, &g, &b);
      EXPECT_NEAR(r, in[0], 1e-5f);
      EXPECT_NEAR(g, in[1], 1e-5f);
      EXPECT_NEAR(b, in[2], 1e-5f);
      float l;
      MP_RGBtoHSL(in[0], in[1], in[2], &h, &s, &l);
      MP_HSLtoRGB(h, s, l, &r, &g, &b);
      EXPECT_NEAR(r, in[0], 1e-5f);
      EXPECT_NEAR(g, in[1], 1e-5f);
      EXPECT_NEAR(b, in[2], 1e-5f);
    }
  }
  float l;
  MP_RGBtoHSL(0.5f, 0.5f, 0.5f, &h, &s, &l);
  EXPECT_EQ(h, 0.0f);
  EXPECT_EQ(s, 0.0f);
  EXPECT_EQ(l, 0.5f);
}

TEST(ColourClasses, SkinSkyAndGrass) {
  for (float t : {0.0f, 0.5f, 1.0f}) {
    EXPECT_NEAR(MP_GetSkinColorWeight(0.083f, 0.35f, 0.6f, t), 1.0f, 1e-4f) << t;
    EXPECT_EQ(MP_GetSkinColorWeight(0.5f, 0.35f, 0.6f, t), 0.0f) << t;
    EXPECT_NEAR(MP_GetSkyColorWeight(0.6f, 0.7f, 1.0f, t), 1.0f, 1e-5f) << t;
    EXPECT_EQ(MP_GetSkyColorWeight(0.2f, 0.7f, 1.0f, t), 0.0f) << t;
    EXPECT_EQ(MP_GetSkyColorWeight(0.6f, 0.7f, 0.05f, t), 0.0f) << t;
    EXPECT_NEAR(MP_GetGrassColorWeight(0.31f, 1.0f, 1.0f, t), 1.0f, 1e-5f) << t;
    EXPECT_EQ(MP_GetGrassColorWeight(0.31f, 1.0f, 0.02f, t), 0.0f) << t;
    EXPECT_EQ(MP_GetGrassColorWeight(0.9f, 1.0f, 1.0f, t), 0.0f) << t;
  }
}

TEST(HueWheels, MapBetweenTheRGBAndTheRYBWheel) {
  struct Case {
    float in, out;
  };
  const Case toRYB[] = {{60, 120}, {30, 30 + 3.0f / 7.0f * 15}, {120, 180}, {360, 360}, {400, 400}, {-5, -5},
                        {0, 0}};
  for (const Case& c : toRYB) EXPECT_NEAR(MP_RGBHueToRYBHue(c.in), c.out, 1e-4f) << c.in;
  const Case toRGB[] = {{180, 120}, {187.5f, 137}, {120, 60}};
  for (const Case& c : toRGB) EXPECT_NEAR(MP_RYBHueToRGBHue(c.in), c.out, 1e-4f) << c.in;
  for (float hue = 0; hue < 360; hue += 7.5f)
    EXPECT_NEAR(MP_RYBHueToRGBHue(MP_RGBHueToRYBHue(hue)), hue, 1e-3f) << hue;
}
