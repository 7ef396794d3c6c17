#pragma once
// Fire and smoke. Fire: flames rise from the picture's edges. Where the local-contrast
// direction field shows an edge a flame starts upward, bent by the field and
// the wind, carrying the pixel's colour toward a tint into a glow image; the
// glow is added to the picture sharp and, blurred, as a halo.
//
// Rows: 0 field blur, 1 flame length, 2 intensity, 3 balance of sharp flames
// and halo, 4 wind, 5 turbulence, 7 tint colour (entries 2, 3, 4), 8 layer
// row, 9 geometry row (areas limit where flames start).
// Smoke: plumes rise from the same edges, swirled by a seeded field, and
// deposit a density that is blurred and painted over the picture in a smoke
// colour. Rows: 0 field and density blur, 2 density, 3 wind, 4 gradient
// push, 5 turbulence, 6 pattern variant, 7 smoke colour (entries 2, 3, 4),
// 8 layer row, 9 geometry row. Both may run in place.

#include <cstdint>

struct MP_Params;

// MP_OUTOFMEMORY (destination untouched) when a working image cannot be had
// or the local-contrast stage fails.
int MP_calcPixelFire(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                     int dstPixelBytes, MP_Params* params);

int MP_calcPixelSmoke(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                      int dstPixelBytes, MP_Params* params);

void MP_RegisterFireSmoke();
