#pragma once
// Light texture glows: light borders, bokeh discs, hearts and stars, neon
// tubes and the stray light of a faulty exposure, laid over the image as
// tinted light and again, blurred, as a glow (light_texture.h).
//   LightBorder, FaultExposure: p[0][0] variant, p[1][0] size, p[2][0]
//     rotation, p[3][0] intensity, p[4][0] glow, p[5][0] hue, p[6][0]
//     saturation, p[7] curve, layer row 8, geometry row 9
//   bokeh glows, neon lights: p[0][0] variant, p[1][0] intensity, p[2][0]
//     size, p[3][0] rotation, p[4][0] stretch, p[5][0] glow, p[6][0] hue,
//     p[7][0] saturation, p[8] curve, layer row 9, geometry row 10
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
