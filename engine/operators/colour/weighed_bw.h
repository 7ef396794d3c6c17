#pragma once
// Black and white points from the image's histogram: the weighed stretch
// (its spread `intensity`, the layer row and `areas`; lummin and lummax are
// left in the block), its half form, the dynamic luminance composites (a curve
// and the weighed stretch at spread 0) and the histogram equalisation.

#include <cstdint>

#include "mp_params.h"

int MP_calcPixelWeighedBW(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params);
int MP_calcPixelHalfWeighedBW(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params);
int MP_calcPixelDynamicLuminance(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                 int dstPixelBytes, MP_Params* params);
int MP_calcPixelDoubleDynamicLuminance(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                       int dstPixelBytes, MP_Params* params);
// The equalising curve (row layout x0, y0 .. x5, y5) of strength `strength`.
void MP_HistogramEqualizeCurve(int width, int height, const uint16_t* src, const MP_Params* params, float row[12]);
// Writes its curve into row 0 of the block and runs the gradation curve.
int MP_calcPixelHistogramEqualize(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                  int dstPixelBytes, MP_Params* params);
