#pragma once
// Oil picture: region painting on a grey plane whose regions follow gentle
// gradients (each pixel compared with the one it was reached from, the
// allowed difference shrinking with every step), then the wax paint of the
// result in place.
//   `smoothing` (the wax radius), `depth` (its limit), `greyTolerance`,
//   `lightDirectionX` / `lightDirectionY` (the wax light), the layer row, `areas`

#include <cstdint>

#include "mp_params.h"

int MP_calcPixelOelbild(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                        MP_Params* params);
