#pragma once
// Intensity blending of a processed image with its source, and the image
// estimates: noise level, average brightness and sharpness. The estimates
// sample one grid over the whole image and add their sums in grid order, so
// they do not depend on the engine thread count.

#include <cstdint>

// k = trunc(intensity * 8192); for every channel value d of the destination
// and s of the source: d = clamp(s + (((d - s) * k) >> 13), 0, 65535), the
// shift arithmetic. 1 leaves the destination unchanged, 0 gives the source,
// 2 doubles the change. One row band per engine thread. Nothing for a null
// image or an empty size.
void MP_CalcIntensityBlending(const uint16_t* source, uint16_t* destination, int width, int height,
                              float intensity);
// 10 x the noise sigma (0..1 units) from the 3 x 3 Laplacian-difference mask
// at every step-th pixel of every step-th row inside the border; 0 when no
// sample fits.
float MP_EstimateDeNoise(int width, int height, const uint16_t* image, int step);
// Average of (R + G + B) / 3 / 65535 over every second pixel of every second
// row; 0 for an empty image.
float MP_EstimateGamma(int width, int height, const uint16_t* image);
// For every offset of the N x N neighbourhood the root-mean-square change of
// (R + G + B) / 3 / 65535 on a grid of step, summed over the offsets, / N^2
// x 10000; 0 when the grid is empty.
float MP_EstimateSharpen(int width, int height, int step, const uint16_t* image, int N);
