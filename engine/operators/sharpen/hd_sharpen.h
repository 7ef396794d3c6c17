#pragma once
// HD sharpening: every pixel is pushed away from its per-channel
// non-local-means estimate, weighted by a masking curve over the luminance.

#include <cstdint>

#include "mp_params.h"

int MP_calcPixelHDSharpen(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params);
