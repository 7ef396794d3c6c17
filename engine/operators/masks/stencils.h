#pragma once
// Stencil corrections (clone stamps): a disc of the picture around a source
// position is blended over the disc around a target position. Positions are
// fractions 0..1 of the picture, the radius a fraction of its shorter side.

#include <cstdint>

// One stencil. R = min(width, height) * radius (0.001 when not above 0); for
// every offset with d^2 < R^2 whose target and source pixels both lie inside
// the picture, w = trunc((1 - (d^2 / R^2)^2) * 4096) and each channel
// becomes (source * w + destination * (4096 - w)) >> 12.
// MP_SUCCESS, or MP_ZEROPOINTER when a picture is missing.
int MP_ApplyStencil(float targetX, float targetY, float radius, float sourceX, float sourceY, int width,
                    int height, uint16_t* destination, const uint16_t* source);

// Stencils 0..count-1 in order; one whose target or source coordinate lies
// outside 0..1 is skipped. Destination and source may be the same picture
// (later stencils then see the result of earlier ones). Nothing when an
// array is missing or count < 1.
void MP_ApplyStencils(int count, const float* targetX, const float* targetY, const float* radius,
                      const float* sourceX, const float* sourceY, int width, int height, uint16_t* destination,
                      const uint16_t* source);
