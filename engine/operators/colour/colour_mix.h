#pragma once
// Per-pixel colour mixes: grey scale by hue weights, colour filter, blend
// with the earlier image, monochrome colour mix, colour temperature (one
// power curve per channel), tint towards white and red-eye reduction.

#include <cstdint>

#include "mp_params.h"

// Three power tables (x = i / 65535)^e per channel, shared with the gamma
// colour and colour balance operators: entries [first, end).
extern float MP_PowerTableR[65536];
extern float MP_PowerTableG[65536];
extern float MP_PowerTableB[65536];
void MP_FillPowerTables(uint32_t first, uint32_t end, float er, float eg, float eb);

// The balanced colour-temperature exponents of a slider value t (0..4 each).
void MP_ColorTemperatureExponents(float t, float e[3]);

int MP_calcPixelGreyscale(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params);
int MP_calcPixelColorFilter(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                            int dstPixelBytes, MP_Params* params);
// The destination holds the processed image on entry; the source the earlier one.
int MP_calcPixelOriginalBlend(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params);
int MP_calcPixelColorMix(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                         MP_Params* params);
int MP_calcPixelColorTemperature(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                 int dstPixelBytes, MP_Params* params);
int MP_calcPixelColorTint(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params);
int MP_calcPixelRedEyes(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                        MP_Params* params);
