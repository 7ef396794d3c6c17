#pragma once
// Reflection ("Spiegelung"): the part of the picture below a horizon row
// becomes a water reflection of the part above it, mirrored (and compressed
// or stretched), displaced by waves and faded with depth.
//
// Rows: 0 intensity, 1 angle (compression 2 p + 0.5), 2 refraction (waves),
// 3 horizon position (y used), 4 layer row, 5 geometry row. Column bands
// into the scratch buffer, copied into the destination. May run in place.

#include <cstdint>

struct MP_Params;

int MP_calcPixelReflection(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params);
