#pragma once
// Tilt fog: a band of textured fog along a straight line, densest on the
// line, fading out at a set distance, thinned in bright parts, in a chosen
// colour. Fog textures in slots 520..527 (green channel of RGB24).
//   `texture`, `width` (of the band), `strength`, `brightnessProtection`,
//   `gradientX1` .. `gradientY2` (the line), `fogColourRed` .. `fogColourBlue`,
//   the layer row, `areas`

#include <cstdint>

#include "mp_params.h"

// MP_SUCCESS with the destination untouched while the fog texture is not
// loaded; MP_OUTOFMEMORY for a slot whose layout cannot be read.
int MP_calcPixelTiltFog(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                        MP_Params* params);
