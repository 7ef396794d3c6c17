#pragma once
// Blending an operator's result with the image from before it by a Grey16
// mask: the operator acts fully where the mask is 0xFFFF and not at all
// where it is 0.

#include <cstdint>

// For every pixel w = mask >> 2 (0..16383) and per channel
// after = (after * w + before * (16384 - w)) >> 14, in row bands
// (g_iJobFactor x the engine thread count). Nothing when a plane is null.
void MP_MaskBlendImages(int width, int height, const uint16_t* before, uint16_t* after, const uint16_t* mask);
