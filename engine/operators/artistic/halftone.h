#pragma once
// Halftone: a staggered screen of soft dots whose radius grows with the mean
// darkness around each cell centre; a dot multiplies the pixels under it by
// a factor rising from 1 - strength at its centre to 1 at its rim.

#include <cstdint>

struct MP_Params;

// Rows: 0 cell size, 1 dot strength, 2 dot size curve, 3 layer row,
// 4 geometry row. MP_OUTOFMEMORY (destination untouched) without scratch.
int MP_calcPixelHalftone(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                         MP_Params* params);
