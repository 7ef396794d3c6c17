#pragma once
// Posterize: floors each pixel's luminance to a multiple of a step and
// scales the three channels by the ratio, so hue and saturation survive
// while the brightness falls into flat bands.
// WaxPaint: a waxy relief; the luminance slope inside a kernel, lit from a
// movable light, scales the pixel by the light response. The painting
// operators and Polygonize call it directly, in place.
//
// Both read only the source pixel they write, so they may run in place.

#include <cstdint>

#include "core/taskpool.h"

struct MP_Params;

// Rows: 0 posterize step, 1 layer row, 2 geometry row.
int MP_calcPixelPosterize(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params);

// Rows: 0 kernel radius, 1 light exponent, 2 light direction, 3 layer row,
// 4 geometry row. Reads the block's kernel half widths lx.
int MP_calcPixelWaxPaint(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                         MP_Params* params);

// Entries [iFirstRow, iEndRow) of MP_SharedFloatTable: the level factor of
// the posterize step d (the float pJob points to): entry 0 is 0, entry i is
// (x - fmod(x, d)) / x * 0.99 + 0.005 with x = i / 65535.
void MP_MT_PosterizeTableWorker(TaskFuncParams t);

// The whole level table in engine-thread-count bands, then waits.
void MP_FillPosterizeTable(float d);
