#pragma once
// Making 3D LUTs (layout as in lut.h) from images: the neutral LUT, the
// look of one photo (its tonal distribution per channel and the hues it
// uses), the LUT that maps one image onto another (the source image onto
// its processed result), and Hald images in both directions.

#include <cstddef>
#include <cstdint>

// The identity of edge length N: entry (r, g, b) = (r, g, b) / (N - 1).
void MP_LUTIdentity(int N, float* lut);

// The look of an RGB48 image (the panel hands a 1000 x 1000 working image)
// as a LUT of edge length N (2..64): per channel the N quantiles of its
// histogram pull the lattice towards the image's tones and curve them by
// the median; the variants `type1` (tones only), `type2` (saturation of
// hues the image hardly uses taken down) and `type3` (the same, counting a
// hue's complement too) are averaged; with no variant every entry is black.
// False when the working tables cannot be had (the LUT is then untouched).
bool MP_LUTFromImage(const uint16_t* image, int width, int height, int N, bool type1, bool type2, bool type3,
                     float* lut);

// Called with the fraction done (0..1) on the calling thread.
using MP_LUTProgress = void (*)(float fraction, void* context);

inline constexpr int MP_LUT_DIFFERENCE_SIZE = 64;

// The 64-point LUT that maps `source` onto `destination` (RGB48, same size):
// every source pixel adds its destination colour to its lattice cell, and
// so do 26 darkened copies of both (factors 5/256 .. 255/256, every s-th row
// and two pixels at a time, s growing with the pixel count), as if the look
// had been applied to a series of exposures; every cell starts with a
// quarter weight of its own colour, and cells no sample reached take the
// mean of their reached neighbours. Sums are exact (integers), so the
// result does not depend on the thread count. Prints the time of the
// darkened passes. Returns 0, or -1 when its working memory cannot be had
// (the LUT is then untouched), -2 for missing buffers or a size below 1.
int MP_LUTFromImageDifference(const uint16_t* source, const uint16_t* destination, int width, int height,
                              float* lut, MP_LUTProgress progress = nullptr, void* context = nullptr);
// The most working memory MP_LUTFromImageDifference may take, in bytes (0,
// the start value: what it needs); a larger need fails as memory that cannot
// be had. Lets tests take the memory away.
void MP_LUTDifferenceSetMemoryLimit(size_t bytes);
// The row step of the darkened passes for a pixel count.
int MP_LUTDifferenceRowStep(int64_t pixels);

// Hald images of level L hold the n = L * L lattice in an L^3 x L^3 image,
// pixel k (rows top first) being entry k. The three sizes the LUT panel
// writes: n = 25, 64 or 256.
// The side L * n of the image for n lattice points (L = floor(sqrt(n + 0.01))).
int MP_HaldSide(int n);
// The identity Hald image of n points (side MP_HaldSide(n)): channel value
// min(65535, floor(65536 * k / (n - 1))) for lattice index k.
void MP_HaldIdentityImage(int n, uint16_t* image);
// The LUT a Hald image holds: 125 x 125 gives N = 25, 512 x 512 N = 64 and
// 4096 x 4096 N = 64 sampled at the steps floor(i * 255 / 63) of its 256.
// Returns N, or 0 for any other size (the LUT is then untouched).
int MP_LUTFromHaldImage(const uint16_t* image, int width, int height, float* lut);
