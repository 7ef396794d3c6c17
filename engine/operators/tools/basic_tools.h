#pragma once
// Brightness, contrast and gamma ("Helligkeit Kontrast Gamma"), and the two
// 3 x 3 luminance-range sharpeners ("Schärfen" and the sub-sharpen of presets).

#include <cstdint>

struct MP_Params;

int MP_calcPixelBasicTools(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params);
int MP_calcPixelSharpen(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                        int dstPixelBytes, MP_Params* params);
int MP_calcPixelSubSharpen(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params);

// The luminance plane of an RGB48 image, (R*wr + G*wg + B*wb) >> 14 with
// w = trunc(lum * 16384) from the block, in one preparatory row job.
void MP_CalcLuminancePlane(int width, int height, const uint16_t* src, uint16_t* plane,
                           const MP_Params* params);
