// Worked values of negative, sepia, gamma and sigmoid colour, colour balance
// and exchange, palettes and spectra.
#include <gtest/gtest.h>

#include <functional>

#include "engine/operators/colour/colour_blocks.h"
#include "engine/operators/op_fixture.h"
#include "operators/colour/tone_colour.h"

using namespace optest;

namespace {

TEST(Negative, TwiceIsTheSource) {
  const Image src = Textured(7, 5);
  auto neg = With([](MP_Params* p) { Layer(p, 0, 0, 100); });
  const Image once = RunSep(&MP_calcPixelNegative, src, 7, 5, neg);
  EXPECT_EQ(once[0], 65535 - src[0]);
  EXPECT_EQ(RunSep(&MP_calcPixelNegative, once, 7, 5, neg), src);
}

TEST(Sepia, ZeroCurveKeepsTheSourceAndAGreyToneGivesTheTruncatedGrey) {
  const Image px = {100, 100, 100, 20000, 20000, 20000, 40000, 40000, 40000, 60000, 60000, 60000};
  auto sepia = [](float curve) {
    return With([curve](MP_Params* p) {
      p->lumr = 0.25f, p->lumg = 0.5f, p->lumb = 0.25f;
      FlatCurve(p, 0, curve);
      p->p[1][2] = p->p[1][3] = p->p[1][4] = 0.4f;
      Layer(p, 2, 0, 100);
    });
  };
  EXPECT_EQ(RunSep(&MP_calcPixelSepia, px, 4, 1, sepia(0.0f)), px);
  const Image grey = RunSep(&MP_calcPixelSepia, px, 4, 1, sepia(1.0f));
  const int lower[4] = {1, 2, 3, 4};  // (Y * 16383) >> 14 by range of Y
  for (int i = 0; i < 4; ++i)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(int(grey[3 * i + k]), int(px[3 * i]) - lower[i]) << i;
}

TEST(GammaColor, NeutralRowsKeepTheImageAndEndsBendIt) {
  const Image src = Textured(9, 7);
  auto gamma = [](float r, float g, float b) {
    return With([=](MP_Params* p) {
      p->p[0][0] = r, p->p[1][0] = g, p->p[2][0] = b;
      Layer(p, 3, 0, 100);
    });
  };
  EXPECT_EQ(RunSep(&MP_calcPixelGammaColor, src, 9, 7, gamma(0.5f, 0.5f, 0.5f)), RoundTrip(src));
  const Image out = RunSep(&MP_calcPixelGammaColor, Image{1, 30000, 30000}, 1, 1, gamma(1.0f, 0.0f, 0.5f));
  EXPECT_GT(out[0], 60000);
  EXPECT_LT(out[1], 30000 / 2);
}

TEST(SigmoidColor, SCurveKeepsBlackAndWhite) {
  const Image px = {0, 32768, 65535, 20000, 32768, 45000};
  const Image out = RunSep(&MP_calcPixelSigmoidColor, px, 2, 1, With([](MP_Params* p) {
    for (int c = 0; c < 3; ++c) p->p[2 * c][0] = 0.5f, p->p[2 * c + 1][0] = 1.0f;
    Layer(p, 6, 0, 100);
  }));
  EXPECT_EQ(out[0], 0);
  EXPECT_NEAR(int(out[2]), 65535, 1);
  EXPECT_LT(out[3], 20000);
  EXPECT_GT(out[5], 45000);
}

TEST(ColorBalance, ExponentsAndTheirCorrections) {
  float e[3];
  const float neutral[3] = {0.5f, 0.5f, 0.5f}, red[3] = {1.0f, 0.5f, 0.5f}, all[3] = {1.0f, 1.0f, 1.0f};
  MP_ColorBalanceExponents(neutral, e);
  EXPECT_EQ(e[0], 1.0f);
  MP_ColorBalanceExponents(red, e);
  EXPECT_NEAR(e[0], 0.005f, 1e-6f);
  EXPECT_NEAR(e[1], 0.5025f, 1e-6f);
  MP_ColorBalanceExponents(all, e);
  EXPECT_EQ(e[2], 0.0f);
  const Image out = RunSep(&MP_calcPixelColorBalance, Image{0, 100, 65535}, 1, 1, With([](MP_Params* p) {
    p->p[0][0] = p->p[1][0] = p->p[2][0] = 1.0f;
    Layer(p, 3, 0, 100);
  }));
  EXPECT_EQ(out, (Image{65535, 65535, 65535}));
}

TEST(ColorExchange, SwapsPairs) {
  auto ex = [](float a, float b, float c) {
    return With([=](MP_Params* p) {
      p->p[0][0] = a, p->p[1][0] = b, p->p[2][0] = c;
      Layer(p, 3, 0, 100);
    });
  };
  const Image px = {1000, 20000, 50000};
  EXPECT_EQ(RunSep(&MP_calcPixelColorExchange, px, 1, 1, ex(1, 0, 0)), (Image{20000, 1000, 50000}));
  EXPECT_EQ(RunSep(&MP_calcPixelColorExchange, px, 1, 1, ex(1, 1, 1)), (Image{50000, 20000, 1000}));
  EXPECT_EQ(RunSep(&MP_calcPixelColorExchange, px, 1, 1, ex(0, 0, 0)), px);
}

TEST(ColourFamilies, ZeroWeightsAndWorkedPixels) {
  auto weights = [](float red, float green) {
    return With([=](MP_Params* p) {
      for (int k = 0; k < 8; ++k) p->p[k][0] = 0.5f;
      p->p[0][0] = red, p->p[3][0] = green;
      Layer(p, 8, 0, 100);
    });
  };
  const Image grey = {30000, 30000, 30000, 0, 0, 0};
  // HSV saturation palette: a grey loses 66 levels in green and blue; black stays black.
  EXPECT_EQ(RunSep(&MP_calcPixelColorPalette, grey, 2, 1, weights(0.5f, 0.5f)),
            (Image{RoundTrip(30000), uint16_t(RoundTrip(30000) - 66), uint16_t(RoundTrip(30000) - 66), 0, 0, 0}));
  // Pure red with w0 = -1: nearly grey; the hue palette moves it to about 0.878.
  const Image red = {65535, 0, 0};
  const Image pale = RunSep(&MP_calcPixelHSLColorPalette, red, 1, 1, weights(0.0f, 0.5f));
  EXPECT_LT(int(pale[0]) - int(pale[1]), 0.05 * 65535);
  const Image hue = RunSep(&MP_calcPixelHSLHuePalette, red, 1, 1, weights(0.0f, 0.5f));
  EXPECT_GT(hue[2], hue[1]);  // towards magenta-rose
  // Spectrum: pure green with w3 = 1 darkens to lightness ~0.021, black rises to 65.
  const Image green = RunSep(&MP_calcPixelColorSpectrum, Image{0, 65535, 0, 0, 0, 0}, 2, 1, weights(0.5f, 1.0f));
  EXPECT_NEAR(green[1] / 65535.0, 2 * 0.021, 0.01);
  EXPECT_EQ(green[0], 0);
  EXPECT_EQ(green[3], 65);
  EXPECT_EQ(green[4], 65);
  EXPECT_NE(RunSep(&MP_calcPixelExtendedColorSpectrum, Textured(5, 4), 5, 4, weights(0.9f, 0.1f)),
            RunSep(&MP_calcPixelColorSpectrum, Textured(5, 4), 5, 4, weights(0.9f, 0.1f)));
}

}  // namespace
