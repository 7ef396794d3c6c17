#pragma once
// Colour intensity, vibrance and smart vibrance: a logarithmic power curve
// on each component, rescaled to keep the component sum, limited by a mask
// curve over luminance; the vibrance operators weight it per pixel.

#include <cstdint>

#include "mp_params.h"

// Exponent s of the strength slider p and the table normaliser q.
float MP_ColorIntensityExponent(float p);

// Per-pixel effect on normalised components S (0.001..1): variant 0
// intensity, 1 vibrance, 2 smart vibrance; p the raw slider value. Reads
// MP_SharedFloatTable and MP_CurveTable.
void MP_ColorIntensityPixel(int variant, const float S[3], float p, const MP_Params* prm, float E[3]);

int MP_calcPixelColorIntensity(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params);
int MP_calcPixelColorVibrance(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params);
int MP_calcPixelSmartColorVibrance(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                   int dstPixelBytes, MP_Params* params);
