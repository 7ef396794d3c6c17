#pragma once
// Pencil and colour pencil paint: a line where a pixel's brightness differs
// from its surroundings (the mean of a power of the grey differences over a
// disc of radius 2..25), mixed into the photograph by a gradation curve over
// the pixel's brightness. The pencil draws black lines on white paper, the
// colour pencil the pixel's own colour on white paper.
//   `fineness` (of the line), `strokeWidth` (the line weight), `gradation`
//   (the curve), the layer row, `areas`

#include <cstdint>

#include "core/taskpool.h"
#include "mp_params.h"

// The paint family's tables, filled anew by every call of the pencil and the
// comic operators: a difference table addressed by 65536 + d for the grey
// differences d = -65535..65535, and two 65536-entry tables (pencil: the
// gradation and the line strength; comic: the logarithm and the fold).
inline constexpr int MP_PAINT_DIFF_ZERO = 65536;
extern float MP_PaintDiffTable[2 * 65536];
extern float MP_PaintTableA[65536];
extern float MP_PaintTableB[65536];

// (i / 65535)^exponent, computed in double precision and rounded once to
// single: the same value on every runtime whose double pow is accurate,
// which keeps the device kernel's sums equal to these tables'.
float MP_PaintPower(uint32_t i, float exponent);

// Entries [first, end) of 0..65535 of the difference table: 65536 + i and
// 65536 - i get MP_PaintPower(i, exponent).
void MP_FillPaintDiffTable(uint32_t first, uint32_t end, float exponent);

// The pencil radius: max(2, trunc(preview scale * 25 * unit multiplier)), at
// most 500 (the kernel shape table's reach).
int MP_PencilRadius(const MP_Params* params);

int MP_calcPixelPencilPaint(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                            int dstPixelBytes, MP_Params* params);
int MP_calcPixelColorPencilPaint(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                 int dstPixelBytes, MP_Params* params);
