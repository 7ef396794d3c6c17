#pragma once
// Writers of 96-bit float RGB image-library bitmaps for saving high-dynamic-
// range results, linearised with the view gamma. Library rows run bottom-up:
// scan line y is engine row height - 1 - y. The bitmap must be a float RGB
// bitmap of width x height (nothing is written otherwise).

#include <cstdint>

struct FIBITMAP;

// Each channel (value / 65535)^(view gamma).
void MP_MT_RGB16ToFloatBitmap(int width, int height, FIBITMAP* bitmap, const uint16_t* source);
// Each channel value^(view gamma), from an engine float RGB image.
void MP_MT_FloatToFloatBitmap(int width, int height, FIBITMAP* bitmap, const float* source);
