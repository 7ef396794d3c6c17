#pragma once
// The series' names for the engine's threshold-bitmap functions.

#include <cstdint>

#include "operators/hdr/threshold_bitmap.h"

// The bitmap filter of the series: the engine's smoothing with radius 2.
inline void MP_CalcMTBMask(int slot, int, int width, int height, uint8_t* bitmap,
                           uint8_t* scratch) {
  MP_SmoothMTB(slot, 2, width, height, bitmap, scratch);
}
inline float MP_CalcMTBEqualityRatio(const uint8_t* a, const uint8_t* b, int width, int height) {
  return MP_CalcMTBCongruenceSampled(a, b, width, height);
}
inline float MP_CalcMTBEquality(int slot, const uint8_t* reference, uint8_t* scratch,
                                uint8_t* work, const uint16_t* image, int width, int height) {
  return MP_CalcMTBCongruence(slot, reference, scratch, work, image, width, height);
}
