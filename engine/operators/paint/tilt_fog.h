#pragma once
// Tilt fog: a band of textured fog along a straight line, densest on the
// line, fading out at a set distance, thinned in bright parts, in a chosen
// colour. Fog textures in slots 520..527 (green channel of RGB24).
//   p[0][0] texture, p[1][0] band width, p[2][0] strength, p[3][0] brightness
//   protection, p[4][0..3] line x1, y1, x2, y2, p[5][2..4] fog colour
//   layer row 6, geometry row 7

#include <cstdint>

#include "mp_params.h"

// MP_SUCCESS with the destination untouched while the fog texture is not
// loaded; MP_OUTOFMEMORY for a slot whose layout cannot be read.
int MP_calcPixelTiltFog(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                        MP_Params* params);
