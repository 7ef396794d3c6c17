#pragma once
// LensFlare: twenty glows, discs and rings strung along the axis from a
// light source through the picture's centre and beyond. LensGlow: one soft
// glow, optionally broken into rays, around the light source. Both add light
// to the source, clamp, and blend with it by the layer row and areas.
//
// Rows (both): 0 intensity, 1 size, 2 shape (exponent of the outlines),
// 3 ray count, 4 ray strength, 5 light position (x, y fractions), 6 colour
// (entries 2..4), 7 layer row, 8 geometry row. Both may run in place.

#include <cstdint>

struct MP_Params;

int MP_calcPixelLensFlare(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params);
int MP_calcPixelLensGlow(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                         MP_Params* params);
