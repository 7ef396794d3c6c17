#pragma once
// Average denoising over the 3 x 3 block: an edge-aware mix of each pixel
// with its block mean (DeNoiseAverage) and a fixed-point pull toward the
// mean with two strengths (SubDeNoiseAverage).

#include <cstdint>

#include "mp_params.h"

int MP_calcPixelDeNoiseAverage(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params);
int MP_calcPixelSubDeNoiseAverage(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                  int dstPixelBytes, MP_Params* params);
