#pragma once
// Gradient HD sharpen and gradient soften: the local contrast of the whole
// image, mixed into the source by a weight from the luminance gradient
// magnitude G (HD sharpen: edges) or from 1 - G (soften: flat areas).
//
//   p[0][0] radius of the gradient window (x 50 px), p[1][0] curve exponent,
//   p[2][0] mixing strength, p[4] masking curve of the local contrast,
//   layer row 5, geometry row 6.
//
// A local contrast that fails gives MP_OUTOFMEMORY, the destination untouched.

#include <cstdint>

#include "mp_params.h"

int MP_calcPixelGradientHDSharpen(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                  int dstPixelBytes, MP_Params* params);
int MP_calcPixelGradientSoften(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params);
