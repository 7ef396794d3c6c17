#pragma once
// Motion blurs: the directional blur along a segment set by two points, box
// blurs along rows or columns, directional sharpening away from the segment
// average, and the radial blur along circles round the centre. Layer row 3
// and geometry row 4 (the radial blur: 2 and 3).

#include <cstdint>

#include "mp_params.h"

int MP_calcPixelDirBlur(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                        MP_Params* params);
int MP_calcPixelHorBlur(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                        MP_Params* params);
int MP_calcPixelVerBlur(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                        MP_Params* params);
int MP_calcPixelDirSharpen(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params);
int MP_calcPixelRadialBlur(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params);

// Red, green and blue scaled radially about a centre by their own amounts
// (rows 2, 0, 1; centre row 4; layer row 5, geometry row 6).
int MP_calcPixelChromaticZoom(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params);
