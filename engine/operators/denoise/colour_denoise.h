#pragma once
// Colour denoise: a bilateral mean of the neighbourhood colours, rescaled to
// the pixel's own luminance and mixed in by the strength; the luminance stays.

#include <cstdint>

#include "mp_params.h"

int MP_calcPixelDeNoiseColor(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                             int dstPixelBytes, MP_Params* params);
