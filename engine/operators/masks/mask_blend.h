#pragma once
// Blending an operator's result with the image from before it by a Grey16
// mask: the operator acts fully where the mask is 0xFFFF and not at all
// where it is 0.

#include <cstdint>

// For every pixel w = mask >> 2 (0..16383) and per channel
// after = (after * w + before * (16384 - w)) >> 14, in row bands
// (g_iJobFactor x the engine thread count). Nothing when a plane is null.
void MP_MaskBlendImages(int width, int height, const uint16_t* before, uint16_t* after, const uint16_t* mask);

// The operator-mask set (core/buffers.h) of a chain's mask operators: its
// RGB plane holds the picture from before, its first grey plane the
// combined mask. Blends `image` with the set by the mask; true when the set
// exists at the image's size and the blend ran, else nothing happens.
bool MP_BlendWithOperatorMaskSet(int width, int height, uint16_t* image);
// Copies `image` into the set's RGB plane, the "before" of the next blend;
// false, with nothing copied, without a set of the image's size.
bool MP_StoreInOperatorMaskSet(int width, int height, const uint16_t* image);
