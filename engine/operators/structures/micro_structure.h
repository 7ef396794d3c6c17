#pragma once
// Micro structure: fine texture detail added to the brightness (HSV value) of
// every pixel from a set of seven grey detail textures (neutral and six hue
// bands), weighed by hue, saturation, brightness and the local contrast, so
// flat areas and black pixels stay as they are.
//   `intensity` (the texture set: slots 1000 + trunc(intensity * 55 + 0.05)
//   .. + 6), `radius` (the strength), then the weights of grey, red, yellow,
//   green, cyan, blue and purple (`strength` .. `saturation`), the layer row,
//   `areas`

#include <cstdint>

#include "mp_params.h"

int MP_calcPixelAddMicroStructure(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                  int dstPixelBytes, MP_Params* params);
