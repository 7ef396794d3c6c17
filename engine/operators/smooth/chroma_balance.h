#pragma once
// Chroma balance: pulls the strongest channels of each pixel down while its
// luminance stays, then spreads the channels by a logarithmic power curve
// with their sum kept; weighted by the mask curve.

#include <cstdint>

#include "mp_params.h"

int MP_calcPixelBalanceChroma(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params);
