#pragma once
// Daytime ("Tageszeit"): darkens and tints the picture for an hour of the day
// from built-in light-level and colour-temperature tables, through a mask
// curve over luminance. Rows: 0 hour (0..24 h), 1 mask curve, 2 layer row,
// 3 geometry row.
//
// Yeartime: a position in the year drives three colour operators in a row
// (colour palette, colour temperature, light/shadow) with values from a
// table of season curves; the result is blended with the source. Rows:
// 0 position in the year, 1 layer row, 2 geometry row.
//
// Both may run in place.

#include <cstdint>

struct MP_Params;

int MP_calcPixelDaytime(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                        MP_Params* params);
int MP_calcPixelYeartime(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                         MP_Params* params);
