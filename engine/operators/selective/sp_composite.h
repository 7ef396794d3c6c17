#pragma once
// A composite slot of the selective painter: a second picture (mask width x
// mask height pixels) scaled, scrolled, optionally tiled, adjusted in
// brightness, contrast, saturation and colour temperature, and blended into
// the destination where the slot's mask is set; its luminance may shift
// where the background is sampled, like glass.

#include <cstdint>

#include "operators/selective/sp_params.h"

// The brightness curve of the slot: curve[k] = trunc((k / 65535)^e * 65535)
// with base = 2 - brightness, e = base^4 above 1, else (base - 1) * 0.98 + 1.
void MP_CalcSPCompositeTable(const MP_SPEffectsParams* p, int slot);

// Builds the slot's temperature curves, snapshots the destination when
// displacement is used, and blends the composite over the work rectangle
// in row bands (three per engine thread). Strength is taken as at most 1.
void MP_CalcSPCompositeMask(const MP_SPEffectsParams* p, int slot, int x0, int y0, int x1, int y1,
                            const int32_t* columns, const int32_t* rows);

// The colour adjustment of one composite sample (integers 0..65535): contrast
// strongest at mid-grey, saturation about the mean, then the temperature
// curves of the last composite step.
void MP_SPCompositeAdjustColor(int k0, int k1, int k2, int contrast, int saturation, int* out0, int* out1,
                               int* out2);

// The slot's curves as the last steps built them: brightness, and red, green
// and blue temperature (0..65535).
extern int32_t MP_SPCompositeBrightnessCurve[65536];
extern float MP_SPCompositeTemperatureCurve[3][65536];
