#pragma once
// Resampling a rectangle of a signed 16-bit map to a destination size, with
// the image resampler's choice of path: a copy at the rectangle's size, the
// box average when the rectangle is at least twice the destination in both
// axes, bilinear otherwise. Single-threaded (jobs call it side by side); the
// MT form cuts the rows into bands on the task pool, with the same result.

#include <cstdint>

void MP_TransformSigned16Map(float dstWidth, float dstHeight, float dstStride, float srcWidth, float srcHeight,
                             float x0, float y0, float x1, float y1, const int16_t* source, int16_t* destination);
void MP_MT_TransformSigned16Map(float dstWidth, float dstHeight, float dstStride, float srcWidth, float srcHeight,
                                float x0, float y0, float x1, float y1, const int16_t* source,
                                int16_t* destination);
// Rows [first, end) of MP_TransformSigned16Map's destination on the calling
// thread, with the values the whole call writes there.
void MP_TransformSigned16MapRows(float dstWidth, float dstHeight, float dstStride, float srcWidth, float srcHeight,
                                 float x0, float y0, float x1, float y1, const int16_t* source,
                                 int16_t* destination, int first, int end);
