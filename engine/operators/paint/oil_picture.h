#pragma once
// Oil picture: region painting on a grey plane whose regions follow gentle
// gradients (each pixel compared with the one it was reached from, the
// allowed difference shrinking with every step), then the wax paint of the
// result in place.
//   p[0][0] wax radius, p[1][0] depth limit, p[2][0] grey tolerance,
//   p[3][0..1] wax light direction, layer row 4, geometry row 5

#include <cstdint>

#include "mp_params.h"

int MP_calcPixelOelbild(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                        MP_Params* params);
