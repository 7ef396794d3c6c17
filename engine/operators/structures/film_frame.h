#pragma once
// Film frame and projection: one texture stretched over the whole image.
// The film frame multiplies the image by a frame picture; the projection
// shows the image as projected in a camera obscura, magnified about the
// centre by a lens map, optionally upside down, over a background.
// Textures RGB24 in slots 300..329 (frame) and 340..345 (projection).
//   Filmframe: `variant`, `strength`, the layer row, `areas`
//   Projection: `variant`, `share` (of the image), `magnification`, `invert`
//     (upside down above 0.5), the layer row, `areas`

#include <cstdint>

#include "mp_params.h"

// MP_OUTOFMEMORY (destination untouched) for an empty slot or missing memory.
int MP_calcPixelStructureFilmframe(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                   int dstPixelBytes, MP_Params* params);
int MP_calcPixelStructureProjection(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                    int dstPixelBytes, MP_Params* params);
