#pragma once
// What every mask operator shares: the slider conversions, the operator-mask
// planes of the call and the copy of the source into the destination.

#include <cstdint>

#include "mp_params.h"

// "Maske glätten": blur radius value * 50 * previewscalingfactor.
float MP_MaskSmoothRadius(const MP_Params* p, float value);
// "Luminanz addieren": sign(v - 0.5) * ((v - 0.5) * 2)^2, -1..1.
float MP_MaskLuminanceStrength(float value);
// "Maske invertieren": trunc(value + 0.4).
int MP_MaskInvertFlag(float value);
// "Maske anzeigen": trunc(value * 16384).
int MP_MaskShowWeight(float value);

// The combined mask G1 and the operator's own mask G2 of a call.
struct MP_MaskPlanes {
  uint16_t* combined;
  uint16_t* own;
};

// The planes for a width x height image: MP_ZEROPOINTER when either plane
// is missing or the set holds fewer pixels than the image (the pipeline
// allocates the set for the image before each mask operator).
int MP_GetMaskPlanes(int width, int height, MP_MaskPlanes* planes);

// The operator's result starts as its source: the destination receives a
// copy when the two are different buffers (in bands, so a cancel request
// leaves the destination as it was).
void MP_MaskCopySource(int width, int height, const uint16_t* source, uint16_t* destination);

// Bands of the mask operators' own row workers (no cap by pixel count).
int MP_MaskOperatorBands();
