#pragma once
// Image-relative box-blur smoothing: the blurred copy itself (GaussSmooth),
// its hue and part of its saturation (GaussSaturationSmooth), iterated
// brightening of the corners toward it (ReduceVignette) and a screened glow
// over a darkened copy (GaussAura).

#include <cstdint>

#include "mp_params.h"

int MP_calcPixelGaussSmooth(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                            int dstPixelBytes, MP_Params* params);
int MP_calcPixelGaussSaturationSmooth(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                      int dstPixelBytes, MP_Params* params);
int MP_calcPixelReduceVignette(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params);

// The aura with `passes` box-blur passes (the dispatcher passes 4). The block
// comes back rewritten for the final black and white point stretch.
int MP_calcPixelGaussAura(int passes, int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params);
int MP_CalcGaussAuraDefault(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                            int dstPixelBytes, MP_Params* params);
// With the caller's blurred image and blur temporary (w x h RGB48 each);
// -1 when the blurred image is null.
int MP_CalcGaussAuraIter(int passes, int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                         int dstPixelBytes, MP_Params* params, uint16_t* blurred, uint16_t* temporary);

// Blur size of the family: trunc(min(w, h) * p^1.3 * 0.48).
int MP_GaussSmoothSize(int width, int height, float p);
