#pragma once
// Gradient sharpening: an unsharp mask whose averaging footprint is a cross
// of two short lines, one along and one across the gradient of a strongly
// smoothed luminance, modulated by the local detail, limited where the
// luminance would change much, and optionally keeping the pixel's hue.

#include <cstdint>

#include "mp_params.h"

int MP_calcPixelGradientSharpen(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                int dstPixelBytes, MP_Params* params);
