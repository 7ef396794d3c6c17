#pragma once
// Local white balance: removes local colour casts estimated as the bilateral
// mean colour of each pixel's neighbourhood.

#include <cstdint>

#include "mp_params.h"

int MP_calcPixelLocalWhitebalance(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                  int dstPixelBytes, MP_Params* params);
