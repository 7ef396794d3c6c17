#pragma once
// Grey16 mask building blocks of the mask operators, the masked non-local
// means, the sharpeners and the paintbrush (the luminance, detail, stretch
// and blur blocks live in framework/mask_planes.h). Every block works in place on planes the caller
// owns, cuts its rows into bands of g_iJobFactor x the engine thread count
// (capped by pixel count) and returns nothing.

#include <cstdint>

#include "framework/mask_planes.h"

// The local-detail mask of the enlargement's sharpen passes: the detail
// measure of MP_MT_CalcMaskDetail together with the stretch table for its
// range (the mask itself is not stretched; the caller applies the table).
void MP_MT_CalcMaskDetailSR(float contrast, float strength, float sign, int unused, int jobs, int width,
                            int height, const uint16_t* lum, uint16_t* mask, const MP_Params* params);

// 8 x 8 block-artefact pattern anchored at the top-left pixel:
// powf(r, (1 - contrast) * 7 + 1) * 65535 with r the distance from the block
// centre over 3.5 * sqrt(2), through the mask write rule (luminance addition
// of `strength` from the luminance plane, inverted for a negative sign).
// Nothing when a plane is null.
void MP_MT_CalcMaskArtifacts(float contrast, float strength, float sign, int jobs, int width, int height,
                             const uint16_t* luminance, uint16_t* mask, const MP_Params* params);

// Every m becomes 65535 - m when invert is not 0.
void MP_MT_InvertMask(uint16_t* mask, int width, int height, int invert, const MP_Params* params);

// Fades toward full selection: m = trunc(m * f + (1 - f) * 65535) for a
// factor below 1; nothing from 1 up.
void MP_MT_ScaleMask(uint16_t* mask, int width, int height, float factor, const MP_Params* params);

// Per row: the left half becomes the row narrowed to half width (pairs
// averaged), the right half a copy of the new left half.
void MP_MT_SqueezeMaskSideBySide(uint16_t* mask, int width, int height, const MP_Params* params);

// Mixes the mask as grey into the image with weight 0..16384:
// v = (c * (16384 - weight) + m * weight) >> 14, stored as trunc(v / 65535 *
// 65535) in single precision. Nothing for a weight below 3.
void MP_MT_ShowMask(uint16_t* image, const uint16_t* mask, int width, int height, int weight,
                    const MP_Params* params);

// target := min(target, mask).
void MP_MT_MinimumMask(uint16_t* target, const uint16_t* mask, int width, int height, const MP_Params* params);
