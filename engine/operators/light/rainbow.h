#pragma once
// Regenbogen: a rainbow, an arc of a spectral band above a centre point with
// soft ends and a slight irregularity, added to the picture.
// Rows: 0 intensity, 1 radius, 2 band width, 3 left end, 4 right end,
// 5 centre (x, y fractions; y + 0.3), 6 layer row, 7 geometry row.
//
// PolarLight: a polar light, a curtain of vertical light streaks hanging
// along a base line, with height, brightness and position wandering by
// random frequencies (seed 0x12345678 and a variation count).
// Rows: 0 brightness, 1 height, 2 waviness, 3 variation, 4 base line (x1, y1,
// x2, y2 fractions), 5 colour (entries 2..4), 6 layer row, 7 geometry row.
//
// Both may run in place.

#include <cstdint>

struct MP_Params;

int MP_calcPixelRegenbogen(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params);

int MP_calcPixelPolarLight(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params);
