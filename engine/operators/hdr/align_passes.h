#pragma once
// Alignment passes: each moves one RGB16 exposure onto a reference by the
// transform under which the exposure's smoothed threshold bitmap agrees best
// with the reference bitmap, and writes the transformed pixels back only
// when the agreement (sampled congruence c0 before, c1 after) really rose.
//
// Work buffers: an optional caller block of width x height x 8 bytes (bitmap,
// scratch bitmap, RGB16 copy back to back); null makes the pass allocate its
// own. group: the task group of the pass's row bands (negative: the calling
// thread). Results:
//    0 transform found, improved and applied
//   -1 a buffer cannot be had, or the reference bitmap is null
//   -2 the exposure or the reference is null
//   -3 the exposure's bitmap holds too little information
//   -4 already congruent (c0 at or above MP_def_pic_percentil_for_equal)
//   -5 no transform found, or no improvement
// On every result but 0 the exposure is unchanged.

#include <cstdint>

inline constexpr int MP_ALIGN_OK = 0;
inline constexpr int MP_ALIGN_NO_MEMORY = -1;
inline constexpr int MP_ALIGN_NULL = -2;
inline constexpr int MP_ALIGN_NO_INFORMATION = -3;
inline constexpr int MP_ALIGN_CONGRUENT = -4;
inline constexpr int MP_ALIGN_NO_IMPROVEMENT = -5;

// The shift search. The rectangle is set to the frame at the start and, on
// success, moved by the shift (where the former picture lies afterwards).
int AlignScroll(int group, void* workBuffer, const uint16_t* reference, uint16_t* exposure, int width, int height,
                float ignored, float radiusFactor, float* c0, float* c1, int* x0, int* y0, int* x1, int* y1,
                const uint8_t* referenceBitmap);
// Rotation (angle and centre) and zoom (factor and centre) searches; the
// caller sets the rectangle, which is trimmed to the area still covered.
// interpolate 1 or more samples bilinearly, else the nearest pixel.
int AlignRotate(int pass, int group, void* workBuffer, const uint16_t* reference, uint16_t* exposure, int width,
                int height, int interpolate, float ignored1, float ignored2, float ignored3, float* c0, float* c1,
                int* x0, int* y0, int* x1, int* y1, const uint8_t* referenceBitmap);
int AlignZoom(int pass, int group, void* workBuffer, const uint16_t* reference, uint16_t* exposure, int width,
              int height, int interpolate, float ignored1, float ignored2, float ignored3, float* c0, float* c1,
              int* x0, int* y0, int* x1, int* y1, const uint8_t* referenceBitmap);
// Local mesh alignment: a grid of control points, each matched by a diamond
// patch search, smoothed, and the exposure warped triangle by triangle.
int MP_AlignScrollPass(int group, void* workBuffer, const uint16_t* reference, uint16_t* exposure, int width,
                       int height, int interpolate, float patchFactor, float rangeFactor, int spacing,
                       float matchRatio, float* c0, float* c1, const uint8_t* referenceBitmap);
// The same with patch factor 0, range factor 0, spacing 10 and ratio 0.9.
int MP_AlignScrollFine(int group, void* workBuffer, const uint16_t* reference, uint16_t* exposure, int width,
                       int height, int interpolate, float* c0, float* c1, const uint8_t* referenceBitmap);

// Copies an RGB16 image (in row bands of the group; negative: one block).
void MP_MT_CopyRGB16Rows(int threads, int group, int width, int height, const uint16_t* source,
                         uint16_t* destination);
// destination(x, y) = source(clamp(x + dx), clamp(y + dy)) for the rows
// firstRow .. endRow - 1.
void MP_ShiftRGB16Rows(int dx, int dy, int width, int height, int firstRow, int endRow, uint16_t* destination,
                       const uint16_t* source);

// Scores: the share of reference-bitmap samples (on a grid of about
// rate x rate) equal to the exposure bitmap at the transformed position.
float MP_CalcRotationScore(const uint8_t* referenceBitmap, const uint8_t* bitmap, int width, int height,
                           float angle, float cx, float cy, float minScore);
float MP_CalcRotationScoreFull(const uint8_t* referenceBitmap, const uint8_t* bitmap, int width, int height,
                               float angle, float cx, float cy);
float MP_CalcRotationScoreSelect(const uint8_t* referenceBitmap, const uint8_t* bitmap, int width, int height,
                                 float angle, float cx, float cy, float minScore);
// columnTable: room for width ints (may be null above 30000 pixels a side).
float MP_CalcZoomScore(int* columnTable, const uint8_t* referenceBitmap, const uint8_t* bitmap, int width,
                       int height, float zoom, float cx, float cy, float minScore);
