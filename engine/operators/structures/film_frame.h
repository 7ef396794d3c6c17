#pragma once
// Film frame and projection: one texture stretched over the whole image.
// The film frame multiplies the image by a frame picture; the projection
// shows the image as projected in a camera obscura, magnified about the
// centre by a lens map, optionally upside down, over a background.
// Textures RGB24 in slots 300..329 (frame) and 340..345 (projection).
//   Filmframe: p[0][0] variant, p[1][0] strength, layer row 2, geometry row 3
//   Projection: p[0][0] variant, p[1][0] share of the image, p[2][0]
//     magnification, p[3][0] upside down (> 0.5), layer row 4, geometry row 5

#include <cstdint>

#include "mp_params.h"

// MP_OUTOFMEMORY (destination untouched) for an empty slot or missing memory.
int MP_calcPixelStructureFilmframe(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                   int dstPixelBytes, MP_Params* params);
int MP_calcPixelStructureProjection(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                    int dstPixelBytes, MP_Params* params);
