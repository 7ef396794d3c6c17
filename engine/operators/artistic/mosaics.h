#pragma once
// Photo mosaics: FotoMosaik rebuilds the picture from tiles made of its own
// n x n parts (in five tones and four orientations), ThemeMosaik from the
// 6 x 6 pictures of a theme sheet (in five tones). Every tile position takes
// the candidate with the smallest sum of absolute differences, recoloured
// toward the area it replaces.

#include <cstdint>

struct MP_Params;

// Theme sheets: RGB48, 6 x 6 pictures each.
inline constexpr int MP_THEME_TEXTURE_FIRST_SLOT = 540;
inline constexpr int MP_THEME_TEXTURES = 3;

// Rows: 0 tile size, 1 source grid (1..10), 2 colour adaption, 3 layer row,
// 4 geometry row. MP_OUTOFMEMORY (destination untouched) without memory.
int MP_calcPixelFotoMosaik(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params);
// Rows: 0 theme, 1 tile size, 2 colour adaption, 3 layer row, 4 geometry row.
// MP_OUTOFMEMORY (destination untouched) without memory or theme sheet.
int MP_calcPixelThemeMosaik(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                            int dstPixelBytes, MP_Params* params);
