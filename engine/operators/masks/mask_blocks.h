#pragma once
// The local-detail mask of the enlargement's sharpen passes: the detail
// measure of MP_MT_CalcMaskDetail together with the stretch table for its
// range (the mask itself is not stretched; the caller applies the table).

#include <cstdint>

#include "framework/mask_planes.h"

void MP_MT_CalcMaskDetailSR(float contrast, float strength, float sign, int unused, int jobs,
                            int width, int height, const uint16_t* lum, uint16_t* mask,
                            const MP_Params* params);
