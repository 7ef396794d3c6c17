#pragma once
// Paintbrush and aqua paintbrush: square stamps of a brush texture (its mask
// is the high byte of the green value) in the mean source colour under the
// mask, on a jittered grid, in passes of shrinking brushes.
//   Paintbrush: p[0][0] brush (slots 440..471), p[1][0] passes, p[2][0] size,
//     p[3][0] strength, p[4][0] variation, p[5][0] wax amount, p[6][0..1]
//     wax light, layer row 7, geometry row 8. Paints over the photograph.
//   Aqua paintbrush: p[0][0] texture (slots 770..785), p[1][0] passes,
//     p[2][0] strength, p[3][0] detail contrast, p[4][0] size curve,
//     p[5][0] window spread, p[6][0] variation, layer row 7, geometry row 8.
//     Paints onto white, each pass only where the detail mask lies in its
//     window.
// Both return MP_OUTOFMEMORY with the destination untouched for an empty
// brush slot or missing buffers. Source and destination may be the same.

#include <cstdint>

#include "mp_params.h"

int MP_calcPixelPaintbrush(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params);
int MP_calcPixelAquaPaintbrush(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params);
