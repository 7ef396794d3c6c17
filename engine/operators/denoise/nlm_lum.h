#pragma once
// Luminance non-local-means denoising: every search position gets one
// weight from its luminance patch, applied to all three channels; the
// masked forms apply the result by a detail or a block-grid mask.

#include <cstdint>

#include "mp_params.h"

int MP_calcPixelDeNoiseLumHD(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                             int dstPixelBytes, MP_Params* params);
int MP_calcPixelDeNoiseLumIterHD(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                 int dstPixelBytes, MP_Params* params);
int MP_calcPixelDeNoiseLumUHD(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params);
int MP_calcPixelDeNoiseLumU2HD(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params);
int MP_calcPixelMaskDeNoiseLumHD(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                 int dstPixelBytes, MP_Params* params);
int MP_calcPixelMaskDeNoiseArtifactsLumHD(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                          int dstPixelBytes, MP_Params* params);
