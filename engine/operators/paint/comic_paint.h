#pragma once
// Comic paint: flat areas take the mean colour of their surroundings with the
// brightness folded into a few bands, edges are drawn in a line colour, and
// the brightness is posterised into steps.
//   p[0][0] neighbourhood size, p[1][0] line sensitivity, p[2][0] folding,
//   p[3][0] posterisation, p[4][2..4] line colour
//   layer row 5, geometry row 6

#include <cstdint>

#include "mp_params.h"

int MP_calcPixelComicPaint(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params);
