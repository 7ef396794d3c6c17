#pragma once
// Mask operators whose own mask comes from geometry (a band along a line, a
// round or superelliptic vignette), from colour classes (skin, sky, organic
// green) or from a neural network (depth map, sky map). They combine into
// the combined mask as the other mask operators do, but stretch nothing and
// add no luminance. Same arguments and results as mask_operators.h.

#include <cstdint>

#include "operators/masks/mask_operators.h"

MP_MASK_OPERATOR(MP_calcPixelMaskGradient);
MP_MASK_OPERATOR(MP_calcPixelMaskVignette);
MP_MASK_OPERATOR(MP_calcPixelMaskExpVignette);
// The exponential vignette of the image series, faded toward full selection
// by `fade` before the intersection.
MP_MASK_OPERATOR(MP_CalcMaskExpVignetteSource);
MP_MASK_OPERATOR(MP_calcPixelMaskSkin);
MP_MASK_OPERATOR(MP_calcPixelMaskProtectSkin);
MP_MASK_OPERATOR(MP_calcPixelMaskSky);
MP_MASK_OPERATOR(MP_calcPixelMaskGrass);
MP_MASK_OPERATOR(MP_calcPixelMaskAIDepthmap);
MP_MASK_OPERATOR(MP_calcPixelMaskAISky);

// The network maps the AI masks run (the network module installs them at
// its registration). Without them, or when they fail, the AI masks run their
// tail on what G2 holds.
using MP_MaskDepthMapFn = int (*)(float contour, float smoothing, int width, int height, const uint16_t* source,
                                  uint16_t* destination, MP_Params* params, int progressStepId,
                                  float progressStart, float progressSpan);
using MP_MaskSkyMapFn = int (*)(float contour, int width, int height, const uint16_t* source,
                                uint16_t* destination, MP_Params* params, int progressStepId, float progressStart,
                                float progressSpan);
void MP_SetMaskNetworkMaps(MP_MaskDepthMapFn depth, MP_MaskSkyMapFn sky);
