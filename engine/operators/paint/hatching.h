#pragma once
// Hatching: thin slanted pen strokes over the picture, one pixel wide and
// anti-aliased over two columns, fading in over their length and out at the
// end, each in the colour found at its middle. Positions, strengths and
// lengths come from the engine generator with a fixed seed.
//   `strokeCount`, `strokeLength`, `tilt` (the slant), `strokeWidth` (the
//   strength), the layer row, `areas`

#include <cstdint>

#include "mp_params.h"

// The strokes are painted on a copy of the source in the work buffer; the
// source stays intact. MP_OUTOFMEMORY (destination untouched) without it.
int MP_calcPixelHatching(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                         MP_Params* params);
