#pragma once
// Local contour (each pixel brightened or darkened by how far its luminance
// lies from the edge-aware local mean) and colour contrast (each channel
// pushed away from the edge-aware local mean colour).

#include <cstdint>

#include "mp_params.h"

int MP_calcPixelLocalContour(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                             int dstPixelBytes, MP_Params* params);
int MP_calcPixelColorContrast(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params);
