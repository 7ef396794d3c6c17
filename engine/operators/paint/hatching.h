#pragma once
// Hatching: thin slanted pen strokes over the picture, one pixel wide and
// anti-aliased over two columns, fading in over their length and out at the
// end, each in the colour found at its middle. Positions, strengths and
// lengths come from the engine generator with a fixed seed.
//   p[0][0] stroke count, p[1][0] length, p[2][0] slant, p[3][0] strength
//   layer row 4, geometry row 5

#include <cstdint>

#include "mp_params.h"

// The strokes are painted on a copy of the source in the work buffer; the
// source stays intact. MP_OUTOFMEMORY (destination untouched) without it.
int MP_calcPixelHatching(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                         MP_Params* params);
