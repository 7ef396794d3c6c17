#pragma once
// Colour-space conversion through CIE XYZ in integer fixed point.

#include <cstdint>

struct MP_Params;

// p[3][0..8]: matrix from the source RGB into XYZ, p[4][0..8]: matrix from
// XYZ into the target RGB, both row-major; converted to 10 fractional bits.
int MP_calcPixelColorSpaceConversion(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                     int dstPixelBytes, MP_Params* params);
