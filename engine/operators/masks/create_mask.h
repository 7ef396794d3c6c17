#pragma once
// Masks created at a picked position: everything in the picture that
// resembles the picked pixel in colour, luminance or local detail, with a
// value falling linearly from 65535 (equal) to 0 at the tolerance. The
// blurred analysis picture of each kind is built once and kept
// (mask_buffers.h) while the picture size and kind stay the same.

#include <cstdint>

// Method 1 colour, 2 luminance, 3 detail (any other: -99, nothing done);
// combine 1 adds to the mask (the larger value wins), anything else
// replaces it. The engine's return code.
int MP_UI_CreateMaskAtPos(int method, int combine, int x, int y, int width, int height, uint16_t* mask,
                          const uint16_t* picture, float tolerance);
// replace 1 replaces the mask, anything else adds. MP_ZEROPOINTER for a
// missing mask or picture, MP_OUTOFMEMORY when the buffers cannot be had
// (mask unchanged in both).
int MP_UI_CreateMaskAtPosFromColor(int replace, int x, int y, int width, int height, uint16_t* mask,
                                   const uint16_t* picture, float tolerance);
int MP_UI_CreateMaskAtPosFromLuminance(int replace, int x, int y, int width, int height, uint16_t* mask,
                                       const uint16_t* picture, float tolerance);
int MP_UI_CreateMaskAtPosFromDetail(int replace, int x, int y, int width, int height, uint16_t* mask,
                                    const uint16_t* picture, float tolerance);

// The analysis picture of a kind (0 the picture, 1 its colour directions,
// 2 its mean absolute neighbour differences), blurred by 2, 4 or 6 pixels
// by picture size; the kept one when size and kind are its key. Null when
// it cannot be allocated, for a missing picture or another kind.
uint16_t* MP_UI_AllocCreateMaskBuffer(int width, int height, const uint16_t* picture, int kind);

// The channel averages of the (2 radius + 1)^2 window around (x, y),
// indices clamped to the picture; 0, 0, 0 without a picture.
void MP_GetCreateMaskReference(int x, int y, int width, int height, const uint16_t* analysis, int radius, int* c0,
                               int* c1, int* c2);

// The falloff of the last click: entry d = 65535 * (T - d) / T below T.
extern int32_t MP_CreateMaskFalloff[65536];
