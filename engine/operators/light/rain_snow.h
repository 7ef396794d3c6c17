#pragma once
// Rain: thin, slanted, semi-transparent grey streaks. Snow: flakes cut from
// a flake texture in ten depth layers. Both place their drops and flakes
// with the engine generator seeded 0x12345678 at every call, draw over a
// copy of the source in the destination and blend with the source by the
// layer row and areas.
//
// Rain rows: 0 density, 1 length, 2 slant, 3 transparency, 4 layer row,
// 5 geometry row.
// Snow rows: 0 density, 1 flake size, 2 brightness, 3 layer row, 4 geometry
// row. Reads texture slot 32 (16-bit RGB, green only, 64 x 64 tiles: shape
// tiles in tile columns 0..7 by size rows 0..9, mask tiles in tile column 8),
// at least 576 x 640 pixels; an empty slot draws no snow, a smaller texture
// gives MP_OUTOFMEMORY with nothing written.
//
// Both may run in place.

#include <cstdint>

struct MP_Params;

inline constexpr int MP_SNOW_TEXTURE_SLOT = 32;
inline constexpr int MP_SNOW_TEXTURE_WIDTH = 576;
inline constexpr int MP_SNOW_TEXTURE_HEIGHT = 640;
inline constexpr int MP_SNOW_LAYERS = 10;
inline constexpr int MP_SNOW_FLAKES_PER_LAYER = 40000;

int MP_calcPixelRain(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                     MP_Params* params);
int MP_calcPixelSnow(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                     MP_Params* params);
