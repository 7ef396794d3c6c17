#pragma once
// The render's window resampler and point sampler. The three methods (row
// copy, area average, bilinear) are the engine's picture resampling
// (image/resample.h); the render reaches them under its own names.
// MP_SR_MT_zoomDownscaledPicture is declared there.

#include <cstdint>

#include "image/resample.h"

// The same dispatcher as MP_SR_MT_zoomDownscaledPicture; only its log lines
// carry this name.
void MP_SR_MT_zoomUpscaledPicture(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0,
                                  float y0, float x1, float y1, const uint16_t* source, uint16_t* destination);

void MP_SR_zoomPreviewPictureSimple(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0,
                                    float y0, float x1, float y1, const uint16_t* source, uint16_t* destination);
void MP_SR_MT_zoomPreviewPictureAreaQuantize(float dstW, float dstH, float dstStride, float srcW, float srcH,
                                             float x0, float y0, float x1, float y1, const uint16_t* source,
                                             uint16_t* destination);
void MP_SR_MT_zoomPreviewPictureInterpolate(float dstW, float dstH, float dstStride, float srcW, float srcH,
                                            float x0, float y0, float x1, float y1, const uint16_t* source,
                                            uint16_t* destination);

// The three channels at a sub-pixel position as floats 0..1 (14-bit
// fixed-point bilinear; positions clamped to the image).
void MP_SR_SampleBilinear(float out[3], float x, float y, int width, int height, const uint16_t* image);
