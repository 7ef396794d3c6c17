#pragma once
// Composite corrections: fixed chains of other operators on a private work
// image, blended into the destination at the end.
//
//   black-and-white correction  rows 0..7 (luminance, three colour casts for
//                               highlights and shadows), layer 8, geometry 9
//   tone calibration            amounts rows 0..3, outer weight 4, diagram 5,
//                               calibration colour 6, layer 7, geometry 8
//   automatic RGB transform     target 0, iterations 1, layer 2, geometry 3
//   polarising filter           a, b, c rows 0..2, layer 3, geometry 4
//   pastel                      k, b, c rows 0..2, layer 3, geometry 4
//   fog reduction               strength 0, layer 1, geometry 2
//   flatten luminance           s, d, g rows 0..2, target colour 3, layer 4, geometry 5
//   velvet smoothing            mix, blur, zoom, spread rows 0..3, centre 4,
//                               layer 5, geometry 6
//
// A stage that fails gives MP_OUTOFMEMORY with the destination untouched.

#include <cstdint>

#include "mp_params.h"

// Median offset M (-1..1) of the luminance from mid-grey, from every third
// pixel of every third row.
float MP_BWCorrectionMedianOffset(int width, int height, const uint16_t* src, const MP_Params* params);
// The curve (x0, y0 .. x5, y5) of the highlight (or shadow) set for median
// offset M and amount A.
void MP_BWCorrectionCurve(bool highlights, float M, float A, float row[12]);
// The tone-calibration curve of one channel: calibration value c, amount a,
// outer weight s.
void MP_ToneCalibrationCurve(float c, float a, float s, float row[12]);

int MP_calcPixelBWcorrection(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                             int dstPixelBytes, MP_Params* params);
int MP_calcPixelToneCalibrate(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params);
int MP_calcPixelAutoRGBTransform(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                 int dstPixelBytes, MP_Params* params);
int MP_calcPixelPolfilter(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params);
int MP_calcPixelPastell(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                        MP_Params* params);
int MP_calcPixelReduceFog(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params);
int MP_calcPixelFlattenLuminance(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                 int dstPixelBytes, MP_Params* params);
int MP_calcPixelVelvetGaussSmooth(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                  int dstPixelBytes, MP_Params* params);
