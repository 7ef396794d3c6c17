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
int MP_calcPixelFire(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                     MP_Params* params);

int MP_calcPixelSmoke(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                      MP_Params* params);

// Fire's flame walk on its own, the operator's steps between the direction
// field and the glow level: on pictures below 32767 pixels both ways the red
// and blue codes of `field` become velocity steps in place; then every flame
// walks over row strips. `glow` (width x height x 4, written here) gets three
// 32.32 sums a pixel and, fourth, the pixel's velocity steps. False when
// there is no memory to hand flames from strip to strip (the sums
// incomplete).
struct MP_FireFlames {
  int width = 0, height = 0;
  const uint16_t* picture = nullptr;  // colours the flames carry (the source)
  uint16_t* field = nullptr;          // direction field
  int64_t* glow = nullptr;
  const MP_Params* params = nullptr;  // areas of the geometry row
  float tint[3] = {1.0f, 1.0f, 1.0f};
  float decay = 0.99f, startWeight = 0.005f, wind = 0.0f, turbulence = 0.0f;
};
bool MP_FireFlamePasses(const MP_FireFlames& job);
