#pragma once
// Threshold bitmaps: one byte per pixel of an RGB48 image, 1 where the
// pixel's luminance lies above the image's median, 0 otherwise, with pixels
// within the noise band of the neighbourhood size around the median left 0.
// Two bitmaps are compared by the share of agreeing pixels.

#include <cstdint>

// Builds the bitmap (width x height bytes); the slot and out values are
// kept for the callers' signature and not used. Returns 0, or -2 for a
// null pointer or an empty size.
int MP_CalcMTB(int slot, const uint16_t* image, uint8_t* bitmap, int width, int height,
               float* unused1, float* unused2, float* unused3);
// A 3 x 3 majority filter of the bitmap in place; `scratch` is overwritten.
void MP_CalcMTBMask(int slot, int mode, int width, int height, uint8_t* bitmap, uint8_t* scratch);
// Share 0..1 of agreeing pixels, every 4th pixel of every 4th row (0 when a
// bitmap is missing or the size holds no sample).
float MP_CalcMTBEqualityRatio(const uint8_t* a, const uint8_t* b, int width, int height);
// Builds the image's bitmap into `work` (filtered through `scratch`) and
// returns its share of pixels agreeing with the reference, all pixels counted.
float MP_CalcMTBEquality(int slot, const uint8_t* reference, uint8_t* scratch, uint8_t* work,
                         const uint16_t* image, int width, int height);
