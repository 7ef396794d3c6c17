#pragma once
// The 3 x 3 median denoiser and the gap fill built on it: per-channel
// medians of the 3 x 3 block, masked by a curve over the pixel's luminance.

#include <cstdint>

#include "mp_params.h"

int MP_calcPixelDeNoiseMedian(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params);
int MP_calcPixelDeNoiseGapfill(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params);
