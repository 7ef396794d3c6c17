#pragma once
// Gradation curves: the luminance of each pixel through a six-knot spline
// (all channels scaled by f(Y) / Y), its squared-knot variant, and the
// lightness (HSL) and value (HSV) variants.

#include <cstdint>

#include "mp_params.h"

// Band count of the single-pass curve operators: at most 2, 4 or 8 bands
// below 125,000, 250,000 or 500,000 pixels.
int MP_GradationBands(int threads, int64_t pixels);

int MP_calcPixelGradationLagrange(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                  int dstPixelBytes, MP_Params* params);
int MP_calcPixelLogGradationLagrange(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                     int dstPixelBytes, MP_Params* params);
int MP_calcPixelGradationHSLLagrange(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                     int dstPixelBytes, MP_Params* params);
int MP_calcPixelGradationHSVLagrange(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                     int dstPixelBytes, MP_Params* params);

// Frees the pre-smoothed copy GradationLagrange keeps from call to call.
void MP_FreeGradationBuffers();
