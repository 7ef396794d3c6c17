#pragma once
// Multi-scale Retinex with colour restoration: the logarithm of each pixel
// minus the mean logarithm of Gaussian-smoothed versions of the image at up
// to five scales, weighted by a colour-restoration factor, stretched to 16
// bits between fixed bounds and mixed with the source by a curve of the
// source brightness. "Retinex" smooths each channel, "LumRetinex" the
// luminance alone.

#include <cstdint>

#include "mp_params.h"

// The cores write the Retinex image into `output`; MP_SUCCESS, or
// MP_OUTOFMEMORY (output untouched) when their working memory cannot be had.
// They report progress from `base` up to base + 0.9 * scale.
int MP_CalcMultiScaleRetinex(const uint16_t* source, uint16_t* output, int width, int height, int channels,
                             float dyn, int n, int progressId, float base, float scale);
int MP_CalcMultiScaleLumRetinex(const uint16_t* source, uint16_t* output, int width, int height, int channels,
                                float dyn, int n, int progressId, float base, float scale,
                                const MP_Params* params);

int MP_calcPixelRetinex(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                        MP_Params* params);
int MP_calcPixelLumRetinex(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params);
