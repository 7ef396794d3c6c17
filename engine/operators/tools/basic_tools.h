#pragma once
// Brightness, contrast and gamma ("Helligkeit Kontrast Gamma"), and the two
// 3 x 3 luminance-range sharpeners ("Schärfen" and the sub-sharpen of presets).

#include <cstdint>

struct MP_Params;

int MP_calcPixelBasicTools(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params);
int MP_calcPixelSharpen(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                        MP_Params* params);
int MP_calcPixelSubSharpen(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params);
