#pragma once
// Synthetic exposure and re-exposure: two global exposure operators without
// local-adjustment areas or layer blend.

#include <cstdint>

struct MP_Params;

// `exposureValue` v (0.5 neutral): each component is scaled by
// (Y + 0.001)^(e - 1) of its pixel's luminance Y, plus an offset.
int MP_calcPixelSyntheticExposePicture(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                       int dstPixelBytes, MP_Params* params);
// `oldExposureValue` a, `newExposureValue` b: every component through
// the power g = (1.5 - b)^1.3 / (1.5 - a)^1.3. MP_OUTOFMEMORY when its table
// cannot be allocated (the destination is untouched then).
int MP_calcPixelReExposePicture(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                int dstPixelBytes, MP_Params* params);
