#pragma once
// Warp: streaks the image towards a centre point; every pixel becomes the
// mean of the source samples on a ray towards the centre, brightened by a
// glow and mixed in by a luminance curve.
// Plastics: a shiny plastic relief; the luminance around each pixel becomes
// a surface slope lit by a point light, laid over the colour by maximum.
//
// Both also run as device kernels of the same name. Both may run in place.

#include <cstdint>

struct MP_Params;

// Rows: 0 ray length, 1 glow, 2 centre (x, y fractions), 3 luminance curve,
// 4 layer row, 5 geometry row.
int MP_calcPixelWarp(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                     MP_Params* params);

// Rows: 0 neighbourhood size, 1 highlight exponent, 2 light position,
// 3 layer row, 4 geometry row. Reads the block's kernel half widths lx.
int MP_calcPixelPlastics(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                         MP_Params* params);
