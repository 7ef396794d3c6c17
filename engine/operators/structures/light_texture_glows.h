#pragma once
// Light texture glows: light borders, bokeh discs, hearts and stars, neon
// tubes and the stray light of a faulty exposure, laid over the image as
// tinted light and again, blurred, as a glow (light_texture.h).
//   LightBorder, FaultExposure: `variant`, `size`, `rotation`, `intensity`,
//     `glow`, `hue`, `saturation`, `masking` (the curve), the layer row,
//     `areas`
//   bokeh glows, neon lights: `variant`, `intensity`, `size`, `rotation`,
//     `aspectRatio` (the stretch), `glow`, `hue`, `saturation`, `masking`
//     (the curve), the layer row, `areas`
// Textures RGB24 in slots 630.., 1200.., 1255.., 1270.., 1230.., 680...

#include <cstdint>

#include "mp_params.h"

// MP_OUTOFMEMORY (destination untouched) for an empty slot or missing memory.
int MP_calcPixelLightBorder(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                            int dstPixelBytes, MP_Params* params);
int MP_calcPixelBokehGlow(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params);
int MP_calcPixelBokehHeartGlow(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params);
int MP_calcPixelBokehStarGlow(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params);
int MP_calcPixelStructureNeonLights(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                    int dstPixelBytes, MP_Params* params);
int MP_calcPixelFaultExposure(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params);
