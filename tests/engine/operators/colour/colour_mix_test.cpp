// Worked values of the colour mixes: grey scale, colour filter, original
// blend, colour mix, colour temperature, tint and red eyes.
#include <gtest/gtest.h>

#include <functional>

#include "engine/operators/colour/colour_blocks.h"
#include "engine/operators/op_fixture.h"
#include "operators/colour/colour_mix.h"

using namespace optest;

namespace {

TEST(Greyscale, HueWeightsActInProportionToSaturation) {
  struct Case {
    float red;  // red slider; the others 0.5
    Image px, want;
  };
  const Case cases[] = {
      {0.5f, {30000, 20000, 10000}, {19998, 19998, 19998}},  // int(mean * 0.3333 * 3)
      {0.0f, {65535, 0, 0}, {0, 0, 0}},                      // pure red through a weight of 0
      {0.0f, {65535, 65535, 0}, {43685, 43685, 43685}},      // yellow keeps its mean
      {0.0f, {65535, 32767, 0}, {16381, 16381, 16381}},      // orange (~30 deg): half its mean
      {0.0f, {20000, 20000, 20000}, {19998, 19998, 19998}},  // grey keeps its mean
  };
  for (const Case& c : cases) {
    const Image out = RunSep(&MP_calcPixelGreyscale, c.px, 1, 1, With([&c](MP_Params* p) {
      for (int r = 0; r < 6; ++r) p->p[r][0] = 0.5f;
      p->p[0][0] = c.red;
      Layer(p, 6, 0, 100);
    }));
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(int(out[k]), int(c.want[k]), 2) << c.px[0] << "," << c.px[1];
  }
}

TEST(ColorFilter, EqualWeightsGiveTheMeanAndRedWrapsAround) {
  const Image px = {40000, 20000, 6000};
  // a = 0, s = 0: the plain mean grey.
  const Image grey = RunSep(&MP_calcPixelColorFilter, px, 1, 1, With([](MP_Params* p) {
    p->p[0][0] = 0.5f, p->p[1][0] = 0.0f, p->p[2][0] = 1.0f;
    Layer(p, 3, 0, 100);
  }));
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(int(grey[k]), 22000, 2);
  // Hue 1 is red again.
  auto filter = [&](float hue) {
    return RunSep(&MP_calcPixelColorFilter, px, 1, 1, With([hue](MP_Params* p) {
      p->p[0][0] = hue, p->p[1][0] = 0.25f, p->p[2][0] = 0.3f;
      Layer(p, 3, 0, 100);
    }));
  };
  EXPECT_EQ(filter(0.0f), filter(1.0f));
  const Image black = RunSep(&MP_calcPixelColorFilter, Image{0, 0, 0}, 1, 1, With([](MP_Params* p) {
    p->p[0][0] = 0.2f, p->p[1][0] = 0.9f;
    Layer(p, 3, 0, 100);
  }));
  EXPECT_EQ(black, (Image{0, 0, 0}));
}

TEST(OriginalBlend, AmountMovesTheDestinationTowardsOrAwayFromTheSource) {
  const Image earlier = {10000, 30000, 50000};
  const Image processed = {20000, 20000, 60000};
  auto run = [&](float amount, float curve) {
    Image s = earlier, d = processed;
    auto p = Block();
    p->p[0][0] = amount;
    FlatCurve(p.get(), 1, curve);
    Layer(p.get(), 2, 0, 100);
    MP_calcPixelOriginalBlend(1, 1, s.data(), d.data(), 6, 6, p.get());
    return d;
  };
  EXPECT_EQ(run(0.5f, 1.0f), processed);
  EXPECT_EQ(run(1.0f, 1.0f), earlier);
  EXPECT_EQ(run(0.0f, 1.0f), (Image{30000, 10000, 65535}));  // 2D - O, clamped
  EXPECT_EQ(run(1.0f, 0.0f), processed);
}

TEST(ColorMix, FullMixIsTheColourAtThePixelsLuminance) {
  auto mix = [](float r, float g, float b) {
    return With([=](MP_Params* p) {
      p->lumr = p->lumg = p->lumb = 1.0f / 3.0f;
      p->p[0][0] = 1.0f, p->p[1][2] = r, p->p[1][3] = g, p->p[1][4] = b;
      Layer(p, 2, 0, 100);
    });
  };
  EXPECT_EQ(RunSep(&MP_calcPixelColorMix, Image{32768, 32768, 32768}, 1, 1, mix(1, 0, 0)), (Image{65535, 0, 0}));
  // A black colour counts as an equal grey.
  const Image g = RunSep(&MP_calcPixelColorMix, Image{30000, 20000, 10000}, 1, 1, mix(0, 0, 0));
  const int want = int(20000.0f / 65535.0f * 0.57735f / (0.57735f + 0.001f) * 65535.0f);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(int(g[k]), want, 2);
}

TEST(ColorTemperature, ExponentsAndGreysAtBothEnds) {
  struct Case {
    float t;
    float e[3];
    float grey[3];  // a mid-grey 0.5 afterwards
  };
  const Case cases[] = {{0.0f, {1.525f, 1.0f, 0.525f}, {0.3475f, 0.5f, 0.695f}},
                        {1.0f, {0.54f, 0.83f, 1.31f}, {0.688f, 0.5625f, 0.403f}},
                        {0.353851852f, {1.0f, 1.0f, 1.0f}, {0.5f, 0.5f, 0.5f}}};
  for (const Case& c : cases) {
    float e[3];
    MP_ColorTemperatureExponents(c.t, e);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(e[k], c.e[k], 1e-5f) << c.t;
    const Image out =
        RunSep(&MP_calcPixelColorTemperature, Image{32768, 32768, 32768, 0, 0, 0, 65535, 65535, 65535}, 3, 1,
               With([&c](MP_Params* p) {
                 p->p[0][0] = c.t;
                 FlatCurve(p, 1, 1.0f);
                 Layer(p, 2, 0, 100);
               }));
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(out[k] / 65535.0, c.grey[k], 0.002) << c.t;
      EXPECT_EQ(out[3 + k], 0);
      EXPECT_GE(out[6 + k], 65534);
    }
  }
}

TEST(ColorTint, StrengthAndCurveTintTowardsWhite) {
  auto tint = [](float s, float curve) {
    return With([=](MP_Params* p) {
      p->p[0][0] = s;
      FlatCurve(p, 1, curve);
      Layer(p, 2, 0, 100);
    });
  };
  const Image px = {1000, 30000, 60000};
  EXPECT_EQ(RunSep(&MP_calcPixelColorTint, px, 1, 1, tint(0.0f, 1.0f)), px);
  EXPECT_EQ(RunSep(&MP_calcPixelColorTint, px, 1, 1, tint(0.7f, 0.0f)), px);
  EXPECT_EQ(RunSep(&MP_calcPixelColorTint, px, 1, 1, tint(1.0f, 1.0f)), (Image{65535, 65535, 65535}));
  const Image half = RunSep(&MP_calcPixelColorTint, px, 1, 1, tint(0.5f, 1.0f));
  EXPECT_NEAR(int(half[0]), (1000 + 65535) / 2, 1);
}

TEST(RedEyes, StrongRedIsPulledTowardsGreenAndBlue) {
  auto eyes = [](float p) {
    return With([p](MP_Params* b) {
      b->p[0][0] = p;
      Layer(b, 1, 0, 100);
    });
  };
  // t = 5: only red above five times the green-blue mean changes.
  EXPECT_EQ(RunSep(&MP_calcPixelRedEyes, Image{40000, 10000, 10000}, 1, 1, eyes(0.0f)),
            (Image{40000, 10000, 10000}));
  EXPECT_EQ(RunSep(&MP_calcPixelRedEyes, Image{60000, 0, 0}, 1, 1, eyes(0.0f)), (Image{0, 0, 0}));
  // t = 0: k = min(0.75 * R / a, 1) = 1 for R = 2a.
  EXPECT_EQ(RunSep(&MP_calcPixelRedEyes, Image{20000, 8000, 12000}, 1, 1, eyes(1.0f)),
            (Image{10000, 8000, 12000}));
  EXPECT_EQ(RunSep(&MP_calcPixelRedEyes, Image{0, 8000, 12000}, 1, 1, eyes(1.0f)), (Image{0, 8000, 12000}));
}

}  // namespace
