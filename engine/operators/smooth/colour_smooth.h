#pragma once
// Colour and sky smoothing: an edge-preserving mean of each pixel's
// neighbourhood, applied where the neighbourhood's colour is close to a
// target colour.

#include <cstdint>

#include "mp_params.h"

int MP_calcPixelColorSmooth(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                            int dstPixelBytes, MP_Params* params);
int MP_calcPixelSkySmooth(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params);
