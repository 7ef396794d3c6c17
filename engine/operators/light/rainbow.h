#pragma once
// Regenbogen: a rainbow, an arc of a spectral band above a centre point with
// soft ends and a slight irregularity, added to the picture.
// Rows: 0 intensity, 1 radius, 2 band width, 3 left end, 4 right end,
// 5 centre (x, y fractions; y + 0.3), 6 layer row, 7 geometry row.
// May run in place.

#include <cstdint>

struct MP_Params;

int MP_calcPixelRegenbogen(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params);

void MP_RegisterRainbow();
