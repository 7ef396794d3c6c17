#pragma once
// Chalk paint: a chalk drawing on a board. The source mixed with a board
// colour is the background; the edges of a smoothed copy become round dabs
// of chalk, roughened by a chalk texture (slots 510..513, green channel of
// RGB24), in the smoothed colours lifted toward white at full brightness.
//   p[0][0] texture, p[1][0] edge curve, p[2][0] dab and texture scale,
//   p[3][0] colour lift, p[4][0] share of the source in the board,
//   p[5][2..4] board colour, layer row 6, geometry row 7

#include <cstdint>

#include "mp_params.h"

// MP_OUTOFMEMORY with the destination untouched for an empty texture slot, a
// missing buffer or a failed smoothing stage.
int MP_calcPixelChalkPaint(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params);
