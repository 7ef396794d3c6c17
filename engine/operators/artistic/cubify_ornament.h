#pragma once
// Cubify and Ornament. Cubify rebuilds the picture from shaded cube sprites
// of texture slot 3, each filled with the mean colour under it, mixed into
// the source by a brightness curve. Ornament stamps sine-driven curves with
// soft round brushes into a mask, mirrored eight-fold, and tints the picture
// toward a colour through it; its curves come from a fixed seed and a
// variant number, so equal rows give an equal ornament.

#include <cstdint>

struct MP_Params;

// The cube sheet: RGB48, the sprite of cube size s (1..8) in rows 64 (s - 1)
// onward and columns 0 onward; red 0 marks pixels outside the cube.
inline constexpr int MP_CUBE_TEXTURE_SLOT = 3;

// Rows: 0 cube size, 1 own-colour weight, 2 spacing, 3 brightness curve,
// 4 layer row, 5 geometry row. MP_OUTOFMEMORY (destination untouched) without
// scratch or with a cube sheet smaller than the cube size needs.
int MP_calcPixelCubify(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                       MP_Params* params);

// Rows: 0 samples per curve (with row 2), 1 brush size, 2 amplitude, 3 curve
// count, 4 frequency scale, 5 taper, 6 variant, 7 tint colour (entries 2..4),
// 8 layer row, 9 geometry row. MP_OUTOFMEMORY (destination untouched) without
// work memory.
int MP_calcPixelOrnament(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                         MP_Params* params);
