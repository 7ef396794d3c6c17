#pragma once
// Variance denoising: a bilateral filter over a circular kernel of up to 50
// pixels whose mean is mixed back with the centre by the weighted mean of a
// power of the luminance differences.

#include <cstdint>

#include "mp_params.h"

int MP_calcPixelDeNoiseVariance(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                int dstPixelBytes, MP_Params* params);
