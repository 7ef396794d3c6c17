#pragma once
// UnderWater: tints a photograph as seen under water, red, then green, then
// blue absorbed with the depth, which grows from the top row to the bottom.
// Mandelbrot: replaces the image by a coloured picture of the Mandelbrot set
// (escape-time colouring with cyclic bands and supersampling); the source
// enters only through the layer blend and the local-adjustment areas.
//
// Both are CPU drivers of the artistic family and may run in place.

#include <cstdint>

struct MP_Params;

// Rows: 0 depth, 1 layer row, 2 geometry row.
int MP_calcPixelUnderWater(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params);

// Rows: 0 iteration limit, 1 magnification, 2 colour offset, 3 band length,
// 4 colour twirl, 5 supersampling, 6 centre (x, y), 7 colour (entries 2..4),
// 8 layer row, 9 geometry row.
int MP_calcPixelMandelbrot(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params);
