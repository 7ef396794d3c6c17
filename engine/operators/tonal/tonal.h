#pragma once
// Drivers of the soft tonal operators (the soft-contrast scheme) and the
// twins the iterative tone mapping calls on its own planes.

#include <cstdint>

struct MP_Params;

#define MP_TONAL_DRIVER(name)                                                                         \
  int name(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes, \
           MP_Params* params)

MP_TONAL_DRIVER(MP_calcPixelSoftContrast);
MP_TONAL_DRIVER(MP_calcPixelSoftDetail);
MP_TONAL_DRIVER(MP_calcPixelLuminanceContrast);
MP_TONAL_DRIVER(MP_calcPixelSoftAstroDetail);
MP_TONAL_DRIVER(MP_calcPixelSoftContour);
MP_TONAL_DRIVER(MP_calcPixelSoftRGBContrast);
MP_TONAL_DRIVER(MP_calcPixelSoftBorderlight);

// Soft contrast and soft detail on the caller's planes, in place on `image`
// (`source` is not read): a soft plane of width x height 16-bit values, a
// work buffer that must not be null and a temporary plane of at least as
// many values. Return MP_SUCCESS or MP_OUTOFMEMORY for a missing buffer.
int MP_CalcSoftContrastIter(int width, int height, uint16_t* source, uint16_t* image, int srcPixelBytes,
                            int dstPixelBytes, MP_Params* params, int16_t* softPlane, uint16_t* work,
                            int16_t* temporary);
int MP_CalcSoftDetailIter(int width, int height, uint16_t* source, uint16_t* image, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params, int16_t* softPlane, uint16_t* work,
                          int16_t* temporary);
