#pragma once
// Min-max denoising: one luminance gain per pixel from the 3 x 3 block of a
// luminance plane pulls flat areas toward their mean and leaves edges; the
// iterative denoiser repeats that gain with a falling strength after a
// bilateral step.

#include <cstdint>

#include "mp_params.h"

int MP_calcPixelDeNoiseMinMax(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params);
int MP_calcPixelDeNoiseIterative(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                 int dstPixelBytes, MP_Params* params);
