#pragma once
// Brightness-weighted curve operators: light and shadow, colour light and
// shadow, exposure value, luminance adjustment and colour gradation.

#include <cstdint>

#include "mp_params.h"

int MP_calcPixelLightShadow(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                            int dstPixelBytes, MP_Params* params);
// The iterative tone mapping's form: no clipping, one pass, the pre-smoothed
// source in smoothBuffer; MP_ZEROPOINTER, nothing done, when plane or
// smoothBuffer is null.
int MP_CalcLightShadowIter(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params, uint16_t* plane, uint16_t* smoothBuffer);
int MP_calcPixelColorLightShadow(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                 int dstPixelBytes, MP_Params* params);
int MP_calcPixelExposureValue(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params);
int MP_calcPixelAdjustLuminance(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                int dstPixelBytes, MP_Params* params);
int MP_calcPixelColorGradation(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params);
int MP_calcPixelLogColorGradation(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                  int dstPixelBytes, MP_Params* params);
