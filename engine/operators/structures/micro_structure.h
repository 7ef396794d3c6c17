#pragma once
// Micro structure: fine texture detail added to the brightness (HSV value) of
// every pixel from a set of seven grey detail textures (neutral and six hue
// bands), weighed by hue, saturation, brightness and the local contrast, so
// flat areas and black pixels stay as they are.
//   p[0][0] texture set: slots 1000 + trunc(p[0][0] * 55 + 0.05) .. + 6
//   p[1][0] strength, p[2..8][0] weights grey, red, yellow, green, cyan, blue, purple
//   layer row 9, geometry row 10

#include <cstdint>

#include "mp_params.h"

int MP_calcPixelAddMicroStructure(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                  int dstPixelBytes, MP_Params* params);
