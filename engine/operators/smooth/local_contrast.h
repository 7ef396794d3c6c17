#pragma once
// Local contrast: each pixel's luminance is pushed away from an edge-aware
// Gaussian mean of its neighbourhood by a power-law amount, within a detail
// mask taken from a min-max pre-filtered copy and weighted by a curve.

#include <cstdint>

#include "mp_params.h"

int MP_calcPixelLocalContrast(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params);

// The same with the caller's mask plane (w x h, 16 bit), pre-smoothing
// buffer (RGB48, may be null) and filtered image (RGB48); no progress of its
// own. -1 when the mask plane or the filtered image is null.
int MP_CalcLocalContrastIter(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                             int dstPixelBytes, MP_Params* params, uint16_t* maskPlane, uint16_t* smoothBuffer,
                             uint16_t* filteredImage);

// The same with the detail mask from rows 2..6 (detail amount, smoothing,
// added luminance, inversion, shown over the result), mask curve row 7,
// layer row 8, geometry row 9.
int MP_calcPixelMaskLocalContrast(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                  int dstPixelBytes, MP_Params* params);
