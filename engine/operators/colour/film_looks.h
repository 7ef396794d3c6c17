#pragma once
// Film looks and automatic levels: bleach bypass (S-curve gain and partial
// desaturation), Sin City and its inverse (colour kept near a target colour,
// grey elsewhere, or the reverse), and the shadow and light balance between
// automatic per-channel black and white points.

#include <cstdint>

#include "mp_params.h"

int MP_calcPixelBleachBypass(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                             int dstPixelBytes, MP_Params* params);
int MP_calcPixelSinCity(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                        MP_Params* params);
int MP_calcPixelInvSinCity(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params);
int MP_calcPixelBalanceShadowLight(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                   int dstPixelBytes, MP_Params* params);
int MP_calcPixelBalanceRGBShadowLight(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                      int dstPixelBytes, MP_Params* params);
