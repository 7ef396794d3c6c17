#pragma once
// AddFrame and MotivFrame. AddFrame shrinks the picture about a centre and
// surrounds it with black; MotivFrame shrinks it about the middle and fills a
// border band with small repeated copies of the picture, optionally blurred
// and shifted in hue, saturation and lightness. Both compute into the engine
// scratch buffer, so they may run in place.

#include <cstdint>

struct MP_Params;

// Rows: 0 picture size (0 half, 1 whole), 1 centre, 2 layer row, 3 geometry row.
int MP_calcPixelAddFrame(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                         MP_Params* params);

// Rows: 0 tile count (4..20), 1 hue, 2 saturation, 3 lightness shift (0.5
// none), 4 blur of the frame picture, 5 size of the centre picture, 7 layer
// row, 8 geometry row.
int MP_calcPixelMotivFrame(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params);
