#pragma once
// Black and white points: levels operators that stretch every channel
// linearly so that a black point maps to 0 and a white point to full scale,
// through 65536-entry 16-bit tables.

#include <cstdint>

struct MP_Params;

// Points from lummin and lummax of the block, as the caller set them. An
// empty span (lummax not above lummin) leaves the image as it is.
// MP_OUTOFMEMORY when its table cannot be allocated.
int MP_calcPixelbwpoint(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                        MP_Params* params);
// The same points; only the layer row and `areas`.
int MP_calcPixelautomaticbwpoint(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                 int dstPixelBytes, MP_Params* params);
// Points from the sliders `intensity` (black) and `radius` (white), then the
// layer row and `areas`. Leaves the points in lummin and lummax of the block.
int MP_calcPixelmanualbwpoint(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params);
// One black and one white point per channel (`blackPointRed` ..
// `whitePointBlue`), then the layer row and `areas`. Leaves the blue points in
// lummin and lummax of the block.
int MP_calcPixelManualRGBpoint(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params);
// Half-strength bwpoint for the half-weighed black and white point: every
// value moves half-way towards its stretched value, (L[c] + c) >> 1.
int MP_CalcHalfBWPoint(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                       MP_Params* params);
