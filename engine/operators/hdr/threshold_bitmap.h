#pragma once
// Threshold bitmaps: one byte per pixel of an RGB16 image, the pixel's
// brightness class 0 .. N - 1 with the classes cut at percentiles of the
// image's own luminance histogram (N = MP_align_mtb_size, 2, 4 or 6), so a
// dark and a bright exposure of one scene give nearly the same bitmap. The
// alignment passes, de-ghosting, the series' match score and its global
// weights compare such bitmaps by their congruence, the share of equal bytes.
//
// group: a task group 0..63 runs the rows as bands of that group; a negative
// group works in the calling thread.

#include <cstdint>

// Builds the bitmap (width x height bytes). low, mid and high (optional)
// receive the 17th, 50th and top (95th for N = 2, else 83rd) percentile bins
// as fractions of 16383.
void MP_CalcMTB(int group, const uint16_t* image, uint8_t* bitmap, int width, int height, float* low, float* mid,
                float* high);
// A 2r x 2r box average of the classes in place (each pass truncated);
// scratch (same size) is overwritten. A bitmap 1 pixel wide, a radius below
// 1 or a null buffer leave the bitmap unchanged.
void MP_SmoothMTB(int group, int radius, int width, int height, uint8_t* bitmap, uint8_t* scratch);
// Builds and smooths the image's bitmap into `bitmap` and returns its full
// congruence with `reference`.
float MP_CalcMTBCongruence(int group, const uint8_t* reference, uint8_t* scratch, uint8_t* bitmap,
                           const uint16_t* image, int width, int height);
// Share of positions holding equal bytes; 0 for a null bitmap or no pixel.
float MP_CalcMTBCongruenceFull(const uint8_t* a, const uint8_t* b, int width, int height);
// The same over columns and rows that are multiples of 4.
float MP_CalcMTBCongruenceSampled(const uint8_t* a, const uint8_t* b, int width, int height);
