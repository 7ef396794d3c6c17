#pragma once
// Border, BlackWhite and ColorSolarize: a border of one colour round the
// picture, a local-threshold black and white, and a colour-keeping
// solarisation of the brightness. Each reads only its own source pixel (and
// BlackWhite a luminance map of the source), so source and destination may
// be one image.

#include <cstdint>

struct MP_Params;

// Rows: 0 edge softness (0 hard), 1 width (fraction of the longer side),
// 2 colour (entries 2..4), 3 layer row, 4 geometry row.
int MP_calcPixelBorder(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                       MP_Params* params);

// Rows: 0 neighbourhood half size (x 500, at most 500), 1 percentile of the
// neighbourhood's luminances used as threshold, 2 curve over luminance (how
// much of the black-and-white value a pixel takes), 3 layer row, 4 geometry
// row. Reads the block's kernel half widths lx.
int MP_calcPixelBlackWhite(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params);

// Rows: 0 frequency, 1 layer row, 2 geometry row.
int MP_calcPixelColorSolarize(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params);
