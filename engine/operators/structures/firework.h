#pragma once
// Firework and sparkler structures: a burst of light, turned, jittered and
// placed at a chosen point, added as light three times, each time through a
// more blurred copy of the placement. Textures RGB24 in slots 720..737
// (firework) and 1290..1299 (sparkler).
//   `texture` (the variant), `size`, `rotation`, `intensity`, `hue` (its
//   shift), `saturation`, `scatter` (the jitter), `centreX` / `centreY`, the
//   layer row, `areas`

#include <cstdint>

#include "mp_params.h"

// MP_OUTOFMEMORY (destination untouched) for an empty slot or missing memory.
int MP_calcPixelStructureFirework(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                  int dstPixelBytes, MP_Params* params);
int MP_calcPixelStructureSparkler(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                  int dstPixelBytes, MP_Params* params);
