#pragma once
// Chromatic aberration correction: where the colours of a pixel's neighbours
// of similar brightness differ much from its own, the pixel is pulled toward
// its grey value, so colour fringes along edges lose their colour.

#include <cstdint>

#include "mp_params.h"

int MP_calcPixelChromaticAberration(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                    int dstPixelBytes, MP_Params* params);
