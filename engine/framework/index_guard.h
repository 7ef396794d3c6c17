#pragma once
// Float-to-integer conversion for values that become sizes, radii or table
// indices: truncation toward zero, limited to [lo, hi] first, so a NaN or an
// out-of-range value can never reach a table or overflow the conversion.

#include <cstdint>

// trunc(x) limited to [lo, hi]; NaN gives lo.
inline int MP_TruncToRange(float x, int lo, int hi) {
  if (!(x > float(lo))) return lo;  // also NaN
  if (!(x < float(hi))) return hi;
  const int v = int(x);
  return v < lo ? lo : (v > hi ? hi : v);
}

inline uint32_t MP_TruncToRangeU(float x, uint32_t hi) {
  if (!(x > 0.0f)) return 0;
  if (!(x < float(hi))) return hi;
  const uint32_t v = uint32_t(x);
  return v > hi ? hi : v;
}
