#pragma once
// Structure vignette: darkens or brightens the image towards its edges
// through a grey vignette mask, stretched over the image through a power
// curve that widens the clear centre, and movable. Textures RGB24 in slots
// 240..260 (the green channel is the mask).
//   p[0][0] variant, p[1][0] signed strength (0.5 = none), p[2][0] curve
//   exponent, p[3][0..1] mask position, layer row 4, geometry row 5

#include <cstdint>

#include "mp_params.h"

// MP_OUTOFMEMORY (destination untouched) for an empty slot or missing memory.
int MP_calcPixelStructureVignette(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                  int dstPixelBytes, MP_Params* params);
