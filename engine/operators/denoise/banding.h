#pragma once
// Banding denoise ("Entrauschen (Banding)"): a bilateral mean replaces the
// pixel where the mean luminance difference around it is small (smooth,
// stepped gradients) and leaves textured areas.

#include <cstdint>

#include "mp_params.h"

int MP_calcPixelDeNoiseBanding(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params);
