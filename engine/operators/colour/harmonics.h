#pragma once
// Colour harmonics: the tonal and colour character of a reference texture
// (slots 950-979, 880-889, 690-701 and 710-719 by driver) through a 17-point
// LUT, the LUT adjustment and the LUT application; layer row 7, geometry
// row 8. A missing texture or memory leaves the destination and returns 0.

#include <cstdint>

#include "mp_params.h"

// The reference LUT (N^3 RGB triples, red index fastest) of an RGB48 image;
// mode 2 desaturates the hues the reference lacks. False, with the LUT
// unwritten, when the image is missing or the count arrays cannot be had.
bool MP_CalcHarmonicLUT(const uint16_t* image, int width, int height, float* lut, int N, int mode);

int MP_calcPixelColorHarmonic(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params);
int MP_calcPixelColorAHarmonic(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params);
int MP_calcPixelColorBHarmonic(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params);
int MP_calcPixelColorCHarmonic(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params);
