#pragma once
// Comic paint: flat areas take the mean colour of their surroundings with the
// brightness folded into a few bands, edges are drawn in a line colour, and
// the brightness is posterised into steps.
//   `radius` (the neighbourhood size), `lineSensitivity`, `brightnessFold`,
//   `posterization`, `lineColourRed` .. `lineColourBlue`, the layer row, `areas`

#include <cstdint>

#include "mp_params.h"

int MP_calcPixelComicPaint(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params);
