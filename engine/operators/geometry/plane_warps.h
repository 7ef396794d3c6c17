#pragma once
// Perspective, Scissor, Stretch and Magnet: warps about a centre point with a
// zoom, by inverse mapping with bilinear samples and black outside the
// picture. They compute into the engine scratch buffer, so they may run in
// place.

#include <cstdint>

struct MP_Params;

// Common rows: 2 zoom - 1 (0 none), 3 centre (fractions of width and height),
// 4 layer row, 5 geometry row. Rows 0 and 1 (0.5 none):
//   Perspective: vertical tilt, horizontal tilt (logarithmic profile)
//   Scissor:     horizontal shear, vertical shear
//   Stretch:     horizontal stretch, vertical stretch
//   Magnet:      strength and direction, radius (fraction of the shorter side)
int MP_calcPixelPerspective(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                            int dstPixelBytes, MP_Params* params);
int MP_calcPixelScissor(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                        MP_Params* params);
int MP_calcPixelStretch(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                        MP_Params* params);
int MP_calcPixelMagnet(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                       MP_Params* params);
