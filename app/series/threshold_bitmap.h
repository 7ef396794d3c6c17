#pragma once
// The series' names for the engine's threshold-bitmap functions.

#include <cstdint>

#include "core/align_params.h"
#include "operators/hdr/deghost.h"
#include "operators/hdr/threshold_bitmap.h"

// The bitmap filter of the series: the engine's smoothing with radius 2.
inline void MP_CalcMTBMask(int slot, int, int width, int height, uint8_t* bitmap, uint8_t* scratch) {
  MP_SmoothMTB(slot, 2, width, height, bitmap, scratch);
}
inline float MP_CalcMTBEqualityRatio(const uint8_t* a, const uint8_t* b, int width, int height) {
  return MP_CalcMTBCongruenceSampled(a, b, width, height);
}
inline float MP_CalcMTBEquality(int slot, const uint8_t* reference, uint8_t* scratch, uint8_t* work,
                                const uint16_t* image, int width, int height) {
  return MP_CalcMTBCongruence(slot, reference, scratch, work, image, width, height);
}

// De-ghosting's reference bitmaps: the local and the histogram method.
inline void MP_CalcReferenceMTB(const uint16_t* image, uint8_t* bitmap, int width, int height, float* a,
                                float* b) {
  MP_CalcDeGhostLocalMTB(image, bitmap, width, height, a, b);
}
inline void MP_CalcReferenceMTBHistogram(const uint16_t* image, uint8_t* bitmap, int width, int height, float* a,
                                         float* b) {
  MP_CalcDeGhostMTB(image, bitmap, width, height, a, b);
}

// The series' names for the iteration limits of the alignment presets.
inline int& MP_align_max_passes = MP_align_series_level;
inline float& MP_align_pass_min_improvement = MP_align_series_threshold;
