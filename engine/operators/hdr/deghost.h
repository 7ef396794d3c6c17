#pragma once
// Automatic de-ghosting: where an exposure's de-ghost bitmap disagrees with
// the reference bitmap in square blocks of shrinking size, soft negative
// circles are painted into its preview and full-size weight-adjust maps.
//
// De-ghost bitmap classes: 0 darker than the lower threshold, 1 brighter
// than the upper one, 2 uncertain (never counted as a disagreement).

#include <cstdint>

// Global builder: thresholds at the 45th and 55th luminance percentiles;
// mtb45 and mtb55 (optional) receive them as fractions.
void MP_CalcDeGhostMTB(const uint16_t* image, uint8_t* bitmap, int width, int height, float* mtb45, float* mtb55);
// Local builder: the thresholds of a diamond window around each pixel, the
// level chosen by the engine's local method 0..3; reports 0.45 and 0.55.
void MP_CalcDeGhostLocalMTB(const uint16_t* image, uint8_t* bitmap, int width, int height, float* mtb45,
                            float* mtb55);
// 1 when at least one block was painted, 0 when none (or the exposure gives
// no reliable classes), -1 when its buffers cannot be had (maps unchanged).
int DeGhost(int width, int height, int fullWidth, int fullHeight, const uint16_t* image,
            const uint8_t* referenceBitmap, int16_t* previewMap, int16_t* fullMap, float sharpness,
            float gradientSize, float gradientMinimum, int gradientBits);
// Gradient weight in floor .. 1 (1 for bits 0): 1 top, 2 bottom, 4 left,
// 8 right, 16 centre, 32 edges, 64 vertical and 128 horizontal middle band.
float MP_CalcDeGhostWeight(int bits, float exponent, float floor, float x, float y, float width, float height);
// Gradient exponent of the gradient-size slider and floor of the
// gradient-minimum slider.
float MP_DeGhostSliderCurve1(float v);
float MP_DeGhostSliderCurve2(float v);
