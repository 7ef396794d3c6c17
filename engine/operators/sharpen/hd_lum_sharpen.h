#pragma once
// HD luminance sharpening: every pixel is pushed away from its luminance
// non-local-means mean (c0 + 1.2 (c0 - mean)), weighted by a curve over its
// luminance; the masked form applies the result by a detail mask.

#include <cstdint>

#include "mp_params.h"

int MP_calcPixelHDLumSharpen(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                             int dstPixelBytes, MP_Params* params);
int MP_calcPixelUHDLumSharpen(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params);
int MP_calcPixelU2HDLumSharpen(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params);
int MP_calcPixelMaskHDLumSharpen(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                 int dstPixelBytes, MP_Params* params);
