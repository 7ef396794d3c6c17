#pragma once
// ChromaticMove: separates the colour channels radially; each channel is
// sampled closer to the image centre by its own factor, which pulls in the
// more the farther the pixel lies from a chosen centre point, so colour
// fringes appear away from that point and vanish at it. May run in place.

#include <cstdint>

struct MP_Params;

// Rows: 0 strength, 1..3 red, green, blue offsets, 4 centre point,
// 5 layer row, 6 geometry row.
int MP_calcPixelChromaticMove(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params);
