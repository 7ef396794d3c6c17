#pragma once
// Calibration by dark and flat frames, and the image-stacking sum. Images
// and frames are RGB16 of one size.

#include <cstdint>

// Hot pixels are channels whose dark-frame value exceeds sigma; flagged
// pixels and their four neighbours are rebuilt from the (2s + 1)^2 window's
// unflagged pixels, the more so the darker the pixel. iterations below 1
// count as 1. A failed allocation or a cancel request leaves the image as
// it was.
void MP_UI_CalibrateDarkFrame(int iterations, uint16_t* image, const uint16_t* darkFrame, int width, int height,
                              int s, int sigma);
// Scales every pixel by how much darker its flat pixel is than the flat
// frame's average and corrects its colour by the flat pixel's colour share,
// both blended with the identity by strength (0 .. 1).
void MP_UI_CalibrateFlatFrame(uint16_t* image, const uint16_t* flatFrame, int width, int height, float strength);
// accumulator(i) += image(i) for every value; returns 0.
int MP_AddToStack(int width, int height, uint32_t* accumulator, const uint16_t* image);
