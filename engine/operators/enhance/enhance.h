#pragma once
// Bilateral enhance operators: detail and micro-detail boost (Enhance), the
// same gated to colours near a target (ColorEnhance), and an exaggerated
// contrast around the bilateral mean (ArtworkEnhance).

#include <cstdint>

#include "mp_params.h"

int MP_calcPixelEnhance(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                        MP_Params* params);
int MP_calcPixelColorEnhance(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                             int dstPixelBytes, MP_Params* params);
int MP_calcPixelArtworkEnhance(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params);
