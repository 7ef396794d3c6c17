#pragma once
// Colour clouds: colour noise removal that replaces each pixel's colour by an
// edge-aware local mean colour where the luminance is flat, keeps it where
// the luminance varies, and keeps the pixel's luminance.

#include <cstdint>

#include "mp_params.h"

int MP_calcPixelColorClouds(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                            int dstPixelBytes, MP_Params* params);
