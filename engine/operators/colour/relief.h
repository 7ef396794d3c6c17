#pragma once
// Relief lighting: the light tuner (colour times a factor of the cosine
// between the luminance slope's normal and the light), the reflector (a
// colour added by that cosine) and the soft relief (slope of a blurred
// luminance, with a tint). Radii are limited to the weight tables' 50.

#include <cstdint>

#include "mp_params.h"

inline constexpr int MP_MAX_LT_KERNELSIZE = 50;

int MP_calcPixelLightTuner(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params);
int MP_calcPixelAddReflector(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                             int dstPixelBytes, MP_Params* params);
int MP_calcPixelSoftRelief(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params);
