#pragma once
// Per-channel levels: RGB transform (rows 0..8: black point, gamma, white
// point of red, green, blue; layer row 9, geometry row 10) and weighed RGB
// (clip amounts rows 0..2; layer row 3, geometry row 4).

#include <cstdint>

#include "mp_params.h"

// Black point, white point and exponent of each channel from the nine rows.
void MP_RGBTransformValues(const MP_Params* params, float black[3], float white[3], float gamma[3]);
// Low and high quantile point (0..1) of one channel for the clip share q.
void MP_WeighedRGBRange(int width, int height, const uint16_t* src, int channel, float q, float* lo, float* hi);

int MP_calcPixelRGBTransform(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                             int dstPixelBytes, MP_Params* params);
int MP_calcPixelWeighedRGB(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params);
