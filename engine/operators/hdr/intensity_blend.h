#pragma once
// Intensity blending: a processed image moved towards or beyond its
// unprocessed source by a factor, in place in the processed image.

#include <cstdint>

// k = trunc(intensity * 8192); for every channel value d of the destination
// and s of the source: d = clamp(s + (((d - s) * k) >> 13), 0, 65535), the
// shift arithmetic. 1 leaves the destination unchanged, 0 gives the source,
// 2 doubles the change. One row band per engine thread. Nothing for a null
// image or an empty size.
void MP_CalcIntensityBlending(const uint16_t* source, uint16_t* destination, int width, int height,
                              float intensity);
