#pragma once
// HDR fusion weight maps: fifteen operators that judge every pixel of one
// exposure (mid-tones, local detail, colourfulness, similarity to the
// neighbourhood, entropy) and write its weight plane (see weights_frame.h
// for the encoding and the shared rows). The destination is a 16-bit grey
// plane of width x height values, separate from the source. Returns
// MP_SUCCESS or MP_OUTOFMEMORY (the destination untouched).

#include <cstdint>

#include "mp_params.h"

int MP_calcPixelHDRaverage(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* params);
int MP_calcPixelFastHDRentropy(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* params);
int MP_calcPixelFastHDRmaxentropy(int width, int height, uint16_t* src, uint16_t* dst, int, int,
                                  MP_Params* params);
int MP_calcPixelFastHDRabsdist(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* params);
int MP_calcPixelFastHDRrgbabsdist(int width, int height, uint16_t* src, uint16_t* dst, int, int,
                                  MP_Params* params);
int MP_calcPixelFastHDRdistance(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* params);
int MP_calcPixelFastHDRrgrbgb(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* params);
int MP_calcPixelHDRdetail(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* params);
int MP_calcPixelHDRrgbdetail(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* params);
int MP_calcPixelHDRlinear(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* params);
int MP_calcPixelHDRlumrgb(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* params);
int MP_calcPixelHDRloglinear(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* params);
int MP_calcPixelHDRquadriclinear(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* params);
int MP_calcPixelHDRsatlig(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* params);
int MP_calcPixelHDRlumentropy(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* params);
