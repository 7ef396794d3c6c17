#pragma once
// LensCorrection: adds or removes barrel and pincushion distortion with one
// strength. Every destination pixel is scaled about the picture centre by a
// factor that depends on its distance from a chosen position; bilinear
// samples, black outside the picture; computed into the engine scratch
// buffer, so it may run in place.

#include <cstdint>

struct MP_Params;

// Rows: 0 strength (0.5 none, below barrel, above pincushion), 1 position
// (fractions of width and height), 2 layer row, 3 geometry row.
int MP_calcPixelLensCorrection(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params);
