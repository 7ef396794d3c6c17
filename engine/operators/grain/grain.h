#pragma once
// The grain operators: added grain (a hashed noise plane), fractal grain
// (octaves of noise enlarged into a grain map) and analog grain (grain
// textures stamped into seven layers), each on the channels, the HSV value
// or the HSL lightness.

#include <cstdint>

struct MP_Params;

int MP_calcPixelAddGrain(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                         MP_Params* params);
int MP_calcPixelFractalGrain(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                             int dstPixelBytes, MP_Params* params);
int MP_calcPixelFractalHSVGrain(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                int dstPixelBytes, MP_Params* params);
int MP_calcPixelFractalHSLGrain(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                int dstPixelBytes, MP_Params* params);
int MP_calcPixelAnalogGrain(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                            int dstPixelBytes, MP_Params* params);
int MP_calcPixelAnalogHSVGrain(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params);
int MP_calcPixelAnalogHSLGrain(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params);

// Unsmoothed added-grain noise of pixel (x, y) for seed S and amplitude A:
// -A .. A-1.
int MP_AddGrainNoise(uint32_t x, uint32_t y, uint32_t S, int A);

// The eight band-generator states of fractal grain for the block (seeding
// the engine's generators as the operator does).
void MP_FractalGrainSeeds(const MP_Params* params, uint32_t states[8]);
