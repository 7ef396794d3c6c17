#pragma once
// Engine tables of the colour module.

#include <cstdint>

// HSV of every cell (r, g, b) of the quantised RGB cube, levels i / 127,
// index ((r * 128 + g) * 128 + b) * 3: hue, saturation and value times 65535,
// truncated. A pixel (R, G, B) lies in the cell (R >> 9, G >> 9, B >> 9).
inline constexpr int MP_CM_LEVELS = 128;
extern uint16_t MP_CM_RGBToHSVTable[MP_CM_LEVELS * MP_CM_LEVELS * MP_CM_LEVELS * 3];
// Fills MP_CM_RGBToHSVTable (engine start-up).
void MP_CM_InitRGBToHSVTable();

// The colour module's three work buffers and their size field.
extern void* MP_CM_Buffers[3];
extern uint64_t MP_CM_BufferSize;
// Frees each work buffer that is set and zeroes the size field.
void MP_CM_FreeBuffers();
