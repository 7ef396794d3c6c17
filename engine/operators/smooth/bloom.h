#pragma once
// Glow operators of the basic tools.
//
//   ImageBloom   `radius` (the kernel size), `strength`, `colourTemperature`,
//                `masking` (the mask curve)
//   NeonLight    `intensity`, `size` (of the glow), `darken`,
//                `neonColourRed` .. `neonColourBlue`
// each then the layer row and `areas`.
//
// ImageBloom mixes every pixel, by the mask curve over its luminance, with a
// squared, tinted luminance mean of a large window (radius up to 500, on the
// loop step's grid). NeonLight blurs a plane of the pixels whose colour
// direction matches the neon colour and adds it, in that colour, to the
// image darkened by a power curve. Both return MP_OUTOFMEMORY when their
// planes cannot be had, with the destination untouched.

#include <cstdint>

#include "core/taskpool.h"
#include "mp_params.h"

int MP_calcPixelImageBloom(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params);
int MP_calcPixelNeonLight(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params);

// The bloom's row workers (pJob: the driver's frame task job).
void MP_MT_ImageBloomWorker(TaskFuncParams p);
void MP_MT_ImageBloomBlendWorker(TaskFuncParams p);
