#pragma once
// Paintbrush and aqua paintbrush: square stamps of a brush texture (its mask
// is the high byte of the green value) in the mean source colour under the
// mask, on a jittered grid, in passes of shrinking brushes.
//   Paintbrush: `texture` (the brush, slots 440..471), `passes`, `brushSize`,
//     `strokeWidth` (the strength), `variation`, `wax` (its amount),
//     `lightDirectionX` / `lightDirectionY` (the wax light), the layer row,
//     `areas`. Paints over the photograph.
//   Aqua paintbrush: `texture` (slots 770..785), `passes`, `strokeWidth` (the
//     strength), `contrast` (of the detail), `sizeGradient` (the size curve),
//     `scatter` (the window spread), `variation`, the layer row, `areas`.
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
