#pragma once
// Luminance flatten (each pixel scaled toward the mean luminance of its
// neighbourhood where that is smooth) and recover (a reference image, the
// destination's content, takes back the source's luminance where it shows
// structure) denoising.

#include <cstdint>

#include "mp_params.h"

int MP_calcPixelDeNoiseFlatten(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params);
// The destination must hold the reference image when the call starts.
int MP_calcPixelDeNoiseRecover(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params);
