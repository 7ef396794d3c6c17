#pragma once
// Aging and SinePlasma. Aging runs a fixed chain of grain, colour intensity,
// sepia tint, tone tools and a second grain on a private copy of its block
// and blends the aged picture with the source; SinePlasma replaces the
// picture by a colour plasma of sines along the two diagonals.

#include <cstdint>

struct MP_Params;

// Rows: 0 age, 1 grain pattern, 2 tint colour (entries 2..4), 3 layer row,
// 4 geometry row. MP_OUTOFMEMORY (destination untouched) without work memory.
int MP_calcPixelAging(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                      MP_Params* params);

// Rows 0..8: amplitude and two frequencies of red, green and blue; 9 layer
// row, 10 geometry row. Without a blend the source is not read.
int MP_calcPixelSinePlasma(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params);
