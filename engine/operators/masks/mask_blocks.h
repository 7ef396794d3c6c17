#pragma once
// Grey16 mask building blocks used by the sharpening passes: luminance
// plane, local-detail mask (with and without its stretch table) and the
// contrast stretch. Each runs its own row bands and waits for them.

#include <cstdint>

#include "mp_params.h"

// Stretch table of the last MP_MT_StretchMask / MP_MT_CalcMaskDetailSR.
extern uint32_t MP_MaskStretchTable[65536];

// Band count of the mask blocks: J lowered for small images.
int MP_MaskBandCap(int jobs, int width, int height);

void MP_MT_CalcMaskLuminance(const uint16_t* src, const uint16_t* smoothed, uint16_t* lum,
                             int width, int height, const MP_Params* params);

void MP_MT_CalcMaskDetail(float contrast, float strength, float sign, int unused, int jobs,
                          int width, int height, const uint16_t* lum, uint16_t* mask,
                          const MP_Params* params);

// As MP_MT_CalcMaskDetail; also fills MP_MaskStretchTable for the mask's range
// (the mask itself is not stretched).
void MP_MT_CalcMaskDetailSR(float contrast, float strength, float sign, int unused, int jobs,
                            int width, int height, const uint16_t* lum, uint16_t* mask,
                            const MP_Params* params);

// Stretches the mask's range to 0..65532 (a constant mask stays as it is).
void MP_MT_StretchMask(uint16_t* mask, int width, int height, const MP_Params* params);
