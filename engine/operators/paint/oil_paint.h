#pragma once
// Oil paint: a pixel takes the mean colour of its neighbourhood when at least
// three quarters of the samples lie on one side of it in brightness (channel
// sum), and keeps its own colour on edges and in fine structure.
//   `radius` 0..1 (the neighbourhood, up to 500 pixels), the layer row, `areas`

#include <cstdint>

#include "mp_params.h"

int MP_calcPixelOilpaint(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                         MP_Params* params);
