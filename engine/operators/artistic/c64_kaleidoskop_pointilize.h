#pragma once
// C64, Kaleidoskop and Pointilize. C64 turns the picture into blocks of a
// fixed 16-colour palette; Kaleidoskop folds it n-fold about a centre (the
// brighter of a pixel and its turned copy, n rounds) and stretches the
// contrast; Pointilize lets the colours of the local peaks of a brightness
// and colourfulness map spread into flat patches.

#include <cstdint>

struct MP_Params;

// Rows: 0 block height (blocks twice as wide), 1 layer row, 2 geometry row.
int MP_calcPixelC64(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                    MP_Params* params);

// Rows: 0 corners (3..16), 1 twist (0.5 none), 2 zoom, 3 contrast, 4 centre,
// 5 layer row, 6 geometry row. MP_OUTOFMEMORY (destination untouched)
// without its two working images.
int MP_calcPixelKaleidoskop(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                            int dstPixelBytes, MP_Params* params);

// Rows: 0 rounds, 1 own-colour weight, 2 layer row, 3 geometry row.
// MP_OUTOFMEMORY (destination untouched) without its working memory.
int MP_calcPixelPointilize(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params);
