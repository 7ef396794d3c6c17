#pragma once
// Bubble, AirBubbles and SoapBubbles. Bubble turns the picture into a grid of
// shaded spheres on black, one per cell, sized by the cell's brightness;
// AirBubbles and SoapBubbles scatter bubble images of texture slots 40..45
// over the picture from a fixed seed, so equal rows give an equal picture.

#include <cstdint>

struct MP_Params;

// The six bubble images: RGB48, one common size.
inline constexpr int MP_BUBBLE_TEXTURE_FIRST_SLOT = 40;
inline constexpr int MP_BUBBLE_TEXTURES = 6;

// Rows: 0 cell size, 1 colour mix (cell mean .. pixel), 2 light direction,
// 3 layer row, 4 geometry row. MP_OUTOFMEMORY (destination untouched)
// without scratch.
int MP_calcPixelBubble(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                       MP_Params* params);

// Rows: 0 bubble count, 1 size, 2 intensity, 3 spread of the cloud, 4 its
// centre, 5 layer row, 6 geometry row. The source is never written; without
// scratch, or with bubble images of differing sizes, MP_OUTOFMEMORY and the
// destination untouched. Without all six images no bubbles are drawn.
int MP_calcPixelAirBubbles(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params);
int MP_calcPixelSoapBubbles(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                            int dstPixelBytes, MP_Params* params);
