#pragma once
// Bilateral smoothing and veiling glare: an edge-aware mean of each pixel's
// neighbourhood (Gaussian in distance, reciprocal in luminance difference),
// mixed in per channel (ChannelSmooth), where the neighbourhood is flat
// (ImageSmooth), or pushed away from by a power law (VeilingGlare).

#include <cstdint>

#include "mp_params.h"

int MP_calcPixelImageSmooth(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                            int dstPixelBytes, MP_Params* params);
int MP_calcPixelChannelSmooth(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params);
int MP_calcPixelVeilingGlare(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                             int dstPixelBytes, MP_Params* params);
