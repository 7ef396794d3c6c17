#pragma once
// Structure vignette: darkens or brightens the image towards its edges
// through a grey vignette mask, stretched over the image through a power
// curve that widens the clear centre, and movable. Textures RGB24 in slots
// 240..260 (the green channel is the mask).
//   `variant`, `strength` (signed, 0.5 = none), `gradient` (the curve
//   exponent), `centreX` / `centreY` (the mask position), the layer row,
//   `areas`

#include <cstdint>

#include "mp_params.h"

// MP_OUTOFMEMORY (destination untouched) for an empty slot or missing memory.
int MP_calcPixelStructureVignette(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                  int dstPixelBytes, MP_Params* params);
