#pragma once
// The per-channel non-local-means denoisers HD, UHD and U2HD (the machinery
// is shared with the sharpen family: operators/frame/nlm_core.h).

#include <cstdint>

struct MP_Params;

int MP_calcPixelDeNoiseHD(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params);
int MP_calcPixelDeNoiseUHD(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params);
int MP_calcPixelDeNoiseU2HD(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                            int dstPixelBytes, MP_Params* params);
