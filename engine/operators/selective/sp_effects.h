#pragma once
// The selective painter's rendering: the luminance and gradient planes of
// its work buffer, the fifteen effect steps, and the pipeline that copies
// the work rectangle and applies every active effect slot by its mask.

#include <cstdint>

#include "operators/selective/sp_params.h"

// Grey16 luminance ((R + G + B) * 5461) >> 14 of the destination into the
// first width x height values of `work`, over the rectangle widened by
// `margin` and clamped to the picture.
void MP_CalcSPLuminanceMap(const MP_SPEffectsParams* p, uint16_t* work, int x0, int y0, int x1, int y1,
                           int margin);
// Horizontal and vertical 3 x 3 gradients of that plane (neighbours wrap
// around the picture) into the pairs that follow it: (trunc(g * scale) >> 4)
// + 32768 each.
void MP_CalcGradientFromLuminanceMap(const MP_SPEffectsParams* p, uint16_t* work, int x0, int y0, int x1, int y1,
                                     int margin, float scale);

// One effect step over the work rectangle, in row bands of three per engine
// thread. `extra` is the blurred picture (Blur) or the luminance plane
// (Sharpen, Details, Details_Neg, Beauty); the other steps ignore it. A
// non-zero `variant` runs the step's second rule (steps other than
// OriginalBlend, EffectBlend, Blur, Redeyes and ColorShift). Strengths are
// taken as at most 1.
void MP_CalcSPEffect(const MP_SPEffectsParams* p, int slot, const MP_SPWork& work, const uint16_t* extra,
                     int variant = 0);

// Renders the selective painter's job: copies the work rectangle from source
// to destination (unless they are one buffer), then runs, by the flags, the
// first effect pass (1: Blur, EffectBlend), the composite slots (4), the
// texture slots (8) and the second effect pass (1). MP_SUCCESS,
// MP_ZEROPOINTER for a missing record or picture, MP_NORESOLUTION for an
// empty picture or mask size, MP_OUTOFMEMORY when the tables or the work
// buffer cannot be had (destination untouched).
int MP_UI_CalcSPEffects(MP_SPEffectsParams* params, uint32_t flags);
