#pragma once
// Per-pixel tone and colour operators: negative, sepia, gamma colour, sigmoid
// colour, colour balance, colour exchange, colour palettes and spectra.

#include <cstdint>

#include "mp_params.h"

// Colour balance exponents of the three slider values, each corrected by the
// other two sliders' distance from neutral, clamped to 0..4.
void MP_ColorBalanceExponents(const float p[3], float e[3]);

#define MP_TONE_DRIVER(name)                                                                          \
  int name(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes, \
           MP_Params* params)
MP_TONE_DRIVER(MP_calcPixelNegative);
MP_TONE_DRIVER(MP_calcPixelSepia);
MP_TONE_DRIVER(MP_calcPixelGammaColor);
MP_TONE_DRIVER(MP_calcPixelSigmoidColor);
MP_TONE_DRIVER(MP_calcPixelColorBalance);
MP_TONE_DRIVER(MP_calcPixelColorExchange);
MP_TONE_DRIVER(MP_calcPixelColorPalette);
MP_TONE_DRIVER(MP_calcPixelHSLColorPalette);
MP_TONE_DRIVER(MP_calcPixelHSLLuminancePalette);
MP_TONE_DRIVER(MP_calcPixelHSLHuePalette);
MP_TONE_DRIVER(MP_calcPixelColorSpectrum);
MP_TONE_DRIVER(MP_calcPixelExtendedColorSpectrum);
#undef MP_TONE_DRIVER
