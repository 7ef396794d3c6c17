#pragma once
// The combined pre-pass of every loaded exposure: luminance smoothing of flat
// areas, desaturation of dark areas, per-channel white gains and two colour
// matrices in one pass.

#include <cstdint>

#include "mp_params.h"

int MP_calcPixelCombinedPrePass(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                int dstPixelBytes, MP_Params* params);
