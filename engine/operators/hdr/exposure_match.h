#pragma once
// Global tone curves of the exposure brightness matching and the two
// searches that bring an exposure's average luminance to a target: a power
// curve found by halving steps, and a linear gain in four stages. Both
// measure on a quarter-size copy of the preview and then apply the best
// curve in place to the full-size image and the preview.

#include <cstdint>

struct MP_Params;

// Power curve: e = (1.5 - value)^1.3 / (1.5 - reference)^1.3, every channel
// through T(i) = trunc((i / 65535)^e * 65535). -1 when the table cannot be
// had (nothing written), else 0. Source and destination may be one image.
int MP_ApplyGammaRGB16(int width, int height, const uint16_t* source, uint16_t* destination, int sourcePixelBytes,
                       int destinationPixelBytes, const MP_Params* params);
// Gain curve: g = 2 (value - 0.5), factor 10|g| + 1 (its reciprocal for g < 0);
// `reference` and `value` are the block's arguments (exposure_match.cpp).
int MP_ApplyGainRGB16(int width, int height, const uint16_t* source, uint16_t* destination, int sourcePixelBytes,
                      int destinationPixelBytes, const MP_Params* params);
// The average luminance the gain curve would give, the image unchanged.
float MP_GetAverageLuminanceWithGain(int width, int height, const uint16_t* image, const MP_Params* params);

// 0, or -1 when a buffer cannot be had (nothing changed).
int MP_MatchExposureGamma(int width, int height, int previewWidth, int previewHeight, float current, float target,
                          uint16_t* image, uint16_t* ignored1, uint16_t* preview, uint16_t* ignored2);
int MP_MatchExposureLevels(int width, int height, int previewWidth, int previewHeight, float current, float target,
                           uint16_t* image, uint16_t* ignored, uint16_t* preview);
