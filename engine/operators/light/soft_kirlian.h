#pragma once
// SoftKirlian and FluidKirlian: smear the picture along the glow direction
// field. Every pixel follows a short path that starts at rest at its centre
// and picks up speed from the field; its new colour is the mean of the
// source colours met on the way. FluidKirlian doubles the horizontal push
// and adds a constant upward one, so features are drawn out below them.
//
// Rows (both): 0 direction-field blur, 1 path length, 2 field strength and
// sign (0.5 none), 3 layer row, 4 geometry row (areas shorten the paths;
// FluidKirlian also blends by them). Reads the block's kernel half widths lx.
// Both may run in place.

#include <cstdint>

struct MP_Params;

int MP_calcPixelSoftKirlian(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                            int dstPixelBytes, MP_Params* params);
int MP_calcPixelFluidKirlian(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                             int dstPixelBytes, MP_Params* params);
