#pragma once
// Moon: a textured, shaded disc with a phase, a warm tint and a glowing halo,
// rendered into a moon layer (the scratch buffer) and added to the picture.
//
// Rows: 0 size, 1 phase (0 and 1 new moon, 0.5 full), 2 intensity, 3 colour
// (white, yellow, orange), 4 halo, 5 position (x, y fractions), 6 layer row,
// 7 geometry row. Reads texture slot 1 (8-bit RGB, any size); without it
// the driver returns MP_OUTOFMEMORY. May run in place.

#include <cstdint>

struct MP_Params;

inline constexpr int MP_MOON_TEXTURE_SLOT = 1;

int MP_calcPixelMoon(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                     MP_Params* params);
