#pragma once
// Separable box blurs, one member per plane layout.
//
// Each pass is a moving average over 2r + 1 samples, horizontally into a
// temporary image and then vertically into the destination; running sums
// make the cost independent of r. Passes repeat on the previous result.
// The radius of every pass is clamped to width - 1 (also vertically).
//
// Edges: the single-threaded 16-bit blurs wrap around (panorama mode);
// every other member repeats the edge sample.
//
// Normalisation of the window sum s over n = 2r + 1 samples:
//  - 16-bit planes (signed, Grey16, and the two-channel RGB48 blur) round to
//    the nearest value, (s * ceil(2^46 / n) + 2^45) >> 46: exact rounding
//    for radii below 11585, and a flat area stays exactly flat;
//  - RGB48: min(65535, (s * round(2^32 / n) + 2^31) >> 32), the nearest
//    value (exact up to radius 127), so a flat area stays flat;
//  - float: per pass s / (2r + 1), or (RGBFloat) the raw horizontal sums
//    divided by n * n in the vertical pass.
//
// Return codes: 0 on success (also when the radius comes out below 1 or the
// pass count is below 1, which writes nothing, or copies for the two RGB48
// K, P blurs); -1 when the temporary image or the column sums cannot be
// allocated, or a caller's temporary is null (nothing is written then);
// -99 for a width or height below 1 in the RGB48 blurs. Buffers hold width *
// height elements; the "ignored" and element-size arguments are kept for
// the callers' argument lists and are not read (the temporary is sized from
// the layout).

#include <cstdint>

struct MP_Params;

// Signed 16-bit planes, in place.
int MP_BlurShortBuffer(int width, int height, int16_t* source, int16_t* destination, int ignored, int elementSize,
                       MP_Params* params);
int MP_MT_BlurShortBufferKernelSize(int kernelSize, int passes, int width, int height, int16_t* source,
                                    int16_t* destination, int ignored, int elementSize);
int MP_MT_BlurShortBufferKernelSizeEx(int kernelSize, int passes, int width, int height, int16_t* source,
                                      int16_t* destination, int ignoredA, int ignoredB, int16_t* temporary);

// Grey16 planes, in place.
int MP_BlurUnsignedShortBuffer(int width, int height, uint16_t* source, uint16_t* destination, int ignored,
                               int elementSize, MP_Params* params);
int MP_MT_BlurUnsignedShortBufferKernelSize(int kernelSize, int passes, int width, int height, uint16_t* source,
                                            uint16_t* destination, int ignored, int elementSize);
int MP_MT_BlurUnsignedShortBufferKernelSizeEx(int kernelSize, int passes, int width, int height, uint16_t* source,
                                              uint16_t* destination, int ignoredA, int ignoredB,
                                              uint16_t* temporary);

// RGB48 images; source and destination may differ (later passes read the
// destination).
int MP_MT_BlurRGB48KernelSize(int kernelSize, int passes, int width, int height, const uint16_t* source,
                              uint16_t* destination, int ignored, int elementSize);
int MP_MT_BlurRGB48KernelSizeEx(int kernelSize, int passes, int width, int height, const uint16_t* source,
                                uint16_t* destination, int ignoredA, int ignoredB, uint16_t* temporary);
// One horizontal or one vertical pass of radius min(r, width - 1) between
// distinct buffers; r < 1 writes nothing.
int MP_MT_BlurRGB48Horizontal(int radius, int width, int height, const uint16_t* source, uint16_t* destination);
int MP_MT_BlurRGB48Vertical(int radius, int width, int height, const uint16_t* source, uint16_t* destination);
// RGB48, first and third value of each pixel only, in place; the second
// value of every destination pixel is left as it is.
int MP_MT_BlurRGB48B(int kernelSize, int passes, int width, int height, uint16_t* source, uint16_t* destination,
                     int ignored, int elementSize);

// One float per pixel, single-threaded, in place; never outputs below 0.
int MP_BlurFloatMulti(int kernelSize, int passes, int width, int height, float* source, float* destination,
                      int ignored, int elementSize);
// RGBFloat images, in place.
int MP_MT_BlurFloat(int kernelSize, int passes, int width, int height, float* source, float* destination,
                    int ignored, int elementSize);

// How each member turns its kernel size K and pass count P into the radii of
// its passes.
enum class MP_BlurSchedule {
  Even,         // r = K / P for all P passes (nothing when r < 1 or P < 1)
  StepUp,       // step = ceil(K / P); each pass takes min(remaining, step)
  StepPlusOne,  // step = (K + 1) / P; each pass takes min(remaining, step)
};

// Writes the radii of the passes that run (radius-0 passes are skipped) into
// `radii` (room for `capacity`), returns how many passes run.
int MP_BlurPassRadii(MP_BlurSchedule schedule, int kernelSize, int passes, int* radii, int capacity);
