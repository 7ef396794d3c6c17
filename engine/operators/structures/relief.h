#pragma once
// Relief structures: a texture read as a relief (red and blue bytes the
// slopes in x and y, 128 flat) lit from a chosen direction, so the image
// looks embossed into metal, water waves or puzzle pieces. Textures RGB24 in
// slots 25..31 (metal), 33..39 (puzzle), 400..403 (wave).
//   Metal: `variant`, `scaling`, `brightness` (the amount), `shift` (the
//     displacement), `lightDirectionX` / `lightDirectionY`, the layer row,
//     `areas`
//   Wave: `variant`, `brightness` (the amount), `shift` (the displacement),
//     `lightDirectionX` / `lightDirectionY`, the layer row, `areas`
//   Puzzle: `variant`, `scaling` (the repetitions), `brightness` (the
//     shading), `lightDirectionX` / `lightDirectionY`, the layer row, `areas`

#include <cstdint>

#include "mp_params.h"

// MP_OUTOFMEMORY (destination untouched) for an empty slot or missing memory.
int MP_calcPixelStructureMetal(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params);
int MP_calcPixelStructureWave(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params);
int MP_calcPixelStructurePuzzle(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                int dstPixelBytes, MP_Params* params);
