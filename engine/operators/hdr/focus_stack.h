#pragma once
// Focus-stacking weight maps: for one exposure of a focus series, a weight
// plane (encoding of weights_frame.h) that is high where the exposure shows
// fine local contrast. v = (mean measure around the pixel) * g - t, with the
// strength t from `strength` (corrected for the image size in megapixels for
// some operators). Plus a separable box blur of a 16-bit grey plane.

#include <cstdint>

#include "mp_params.h"

int MP_calcPixelHDRfocusstackpsflum(int width, int height, uint16_t* src, uint16_t* dst, int, int,
                                    MP_Params* params);
int MP_calcPixelHDRfocusstackpsfrgb(int width, int height, uint16_t* src, uint16_t* dst, int, int,
                                    MP_Params* params);
int MP_calcPixelHDRfocusstacklin(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* params);
int MP_calcPixelHDRfocusstacklum(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* params);

// The single-scale engine (modes 0 cubic brightness contrast, 1 squared
// colour differences, 2 absolute colour differences, 3 luminance deviation)
// and the pyramid engine (the mean of the maps of three levels, scales 1,
// 0.5 and 0.25, each resampled to full size).
int MP_CalcFocusStackWeights(int mode, int width, int height, uint16_t* src, uint16_t* dst, int, int,
                             MP_Params* params);
int MP_CalcFocusStackWeightsPyramid(int mode, int width, int height, uint16_t* src, uint16_t* dst, int, int,
                                    MP_Params* params);

// Box blur of a Grey16 plane: trunc(passes) passes of radius
// trunc(totalRadiusInPixels / passes) (raw values, not fractions), each
// horizontal then vertical over the 2r values x - r + 1 .. x + r; columns
// wrap in panorama mode. Nothing when the radius or the count is below 1.
int MP_calcPixelHDRlinBlurHorVer(int width, int height, uint16_t* src, uint16_t* dst, int, int tempPixelBytes,
                                 MP_Params* params);
