#pragma once
// Colour-space conversion through CIE XYZ in integer fixed point.

#include <cstdint>

struct MP_Params;

// `firstMatrix`: from the source RGB into XYZ, `secondMatrix`: from XYZ into
// the target RGB, both row-major; converted to 10 fractional bits.
int MP_calcPixelColorSpaceConversion(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                     int dstPixelBytes, MP_Params* params);
