#pragma once
// Gradient HD sharpen and gradient soften: the local contrast of the whole
// image, mixed into the source by a weight from the luminance gradient
// magnitude G (HD sharpen: edges) or from 1 - G (soften: flat areas).
//
//   `radius` (of the gradient window, x 50 px), `strength` (the curve
//   exponent), `mix` (the mixing strength), `masking` (the local contrast's
//   curve), the layer row, `areas`.
//
// A local contrast that fails gives MP_OUTOFMEMORY, the destination untouched.

#include <cstdint>

#include "mp_params.h"

int MP_calcPixelGradientHDSharpen(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                  int dstPixelBytes, MP_Params* params);
int MP_calcPixelGradientSoften(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params);
