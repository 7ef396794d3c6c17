#pragma once
// Light window and laser structures. The laser adds coloured beams as the
// light texture glows do (light_texture.h); the light window lets light fall
// through a window into a dim room: dark parts of the window darken the image
// by one power curve, bright parts light it by a steeper one plus the light.
//   LightWindow: `variant`, `size`, `rotation`, `intensity`, `glow`,
//     `masking` (the curve), the layer row, `areas`
//   Laser: `variant`, `size`, `rotation`, `intensity`, `glow`, `hue`,
//     `saturation`, `masking` (the curve), the layer row, `areas`
// Textures RGB24 in slots 790..799 (window) and 930..941 (laser).

#include <cstdint>

#include "mp_params.h"

// MP_OUTOFMEMORY (destination untouched) for an empty slot or missing memory.
int MP_calcPixelLightWindow(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                            int dstPixelBytes, MP_Params* params);
int MP_calcPixelStructureLaser(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params);
