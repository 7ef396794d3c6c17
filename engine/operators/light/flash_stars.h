#pragma once
// Flash: a lightning flash. A main streak walks from a start point toward an
// end point with random jitter, fading and spawning thinner branches, drawn
// as soft discs into a float light buffer; the light is added to the image,
// blurred into a wide aura and added again. Fixed seeds and a variant
// number make the same parameters give the same flash. Prints one timing
// line per stage.
// Rows: 0 thickness, 1 intensity, 2 branching, 3 aura, 4 jitter, 5 variant,
// 6 start and end point (x1, y1, x2, y2 fractions), 7 colour (entries 2..4),
// 8 layer row, 9 geometry row (areas scale the streak radius).
//
// Stars ("Sternenhimmel"): a field of soft, twinkling stars of random
// position, size and tint, blended into the sky above a horizon where the
// pixel's colour is close to the sky colour, more at the top and in the dark.
// Rows: 0 density, 1 size, 2 sky sharpness, 3 horizon (y used), 4 sky colour
// (entries 2..4), 5 layer row, 6 geometry row.
//
// Both may run in place.

#include <cstdint>

struct MP_Params;

int MP_calcPixelFlash(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                      MP_Params* params);
int MP_calcPixelStars(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                      MP_Params* params);

// Room of the star list: density 1 fills it exactly.
inline constexpr int MP_MAX_STARS = 10000;
