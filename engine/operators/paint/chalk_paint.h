#pragma once
// Chalk paint: a chalk drawing on a board. The source mixed with a board
// colour is the background; the edges of a smoothed copy become round dabs
// of chalk, roughened by a chalk texture (slots 510..513, green channel of
// RGB24), in the smoothed colours lifted toward white at full brightness.
//   `texture`, `edgeHardness` (the edge curve), `strokeSize` (dab and texture
//   scale), `brighten` (the colour lift), `background` (the source's share in
//   the board), `boardColourRed` .. `boardColourBlue`, the layer row, `areas`

#include <cstdint>

#include "mp_params.h"

// MP_OUTOFMEMORY with the destination untouched for an empty texture slot, a
// missing buffer or a failed smoothing stage.
int MP_calcPixelChalkPaint(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params);
