#pragma once
// A texture slot of the selective painter: a tiled texture of the engine
// texture table (8-bit RGB) laid over the picture where the slot's mask is
// set, tinted, contrast-adjusted, displaced by the picture's luminance and
// lit as a relief from the texture's and the picture's gradients.

#include <cstdint>

#include "operators/selective/sp_params.h"

// The shading curve t^e0 + 0.5 and the red, green and blue tint curves of
// the slot, 65536 entries each.
void MP_CalcSPPhongTable(const MP_SPEffectsParams* p, int slot);

// The relief map of the slot's texture in the engine scratch buffer (tw x th
// x 3 bytes): per texel the horizontal gradient + 128, the grey value and the
// vertical gradient + 128 (neighbours wrap around the texture). Null when the
// scratch buffer cannot be had; an empty slot (or one that does not hold
// 8-bit RGB) gives the buffer unfilled, and the overlay skips such a slot.
uint8_t* MP_CalcSPTextureUVMap(const MP_SPEffectsParams* p, int slot);

// Lays the texture over the work rectangle in column-interleaved tasks, one
// per engine thread. `work` holds the blurred luminance plane and its
// gradient plane; `relief` is the relief map. Quality is held to 0..4 and
// strength to at most 1. Nothing for a missing relief map or texture.
void MP_CalcSPTextureMask(const MP_SPEffectsParams* p, int slot, int x0, int y0, int x1, int y1, int width,
                          int height, const int32_t* columns, const int32_t* rows, const uint16_t* work,
                          const uint8_t* relief);

// The slot's curves as the last Phong table built them: shading, then red,
// green and blue tint.
extern float MP_SPTextureCurve[4][65536];
