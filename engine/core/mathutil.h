#pragma once
// Small scalar routines used in per-pixel loops; inline so they cost nothing.

#include <cmath>
#include <cstdint>

inline float MP_Fabs(float x) { return x < 0.0f ? -x : x; }
inline float MP_MinF(float a, float b) { return b >= a ? a : b; }
inline float MP_MaxF(float a, float b) { return a >= b ? a : b; }
inline int MP_MinI(int a, int b) { return a < b ? a : b; }
inline int MP_MaxI(int a, int b) { return a > b ? a : b; }
inline float MP_SignF(float x) { return x == 0.0f ? 0.0f : (x > 0.0f ? 1.0f : -1.0f); }
inline float MP_ClampF(float x, float lo, float hi) { return lo > x ? lo : (x > hi ? hi : x); }
inline int MP_ClampI(int x, int lo, int hi) { return x < lo ? lo : (x < hi ? x : hi); }

// Thin wrappers of the mathematical library, single precision in and out.
inline float MP_Log(float x) { return float(std::log(double(x))); }
inline float MP_Log2(float x) { return float(std::log(double(x))) / float(std::log(2.0)); }
inline float MP_LogBase(float x, float base) { return float(std::log(double(x))) / float(std::log(double(base))); }
inline float MP_Exp(float x) { return expf(x); }
inline float MP_Sqrt(float x) { return sqrtf(x); }
inline float MP_Pow(float x, float y) { return powf(x, y); }

// A vector of three floats.
struct MP_Vec3 {
  float x, y, z;
};

// The float nearest below 1/sqrt(3): the direction the engine gives a vector
// without length.
inline constexpr float MP_INV_SQRT3 = 0.57734996f;

// The vector divided by its length; a zero (or NaN) vector gives MP_INV_SQRT3
// in every component.
inline MP_Vec3 MP_Normalize3(MP_Vec3 v) {
  const float len = sqrtf(v.x * v.x + v.y * v.y + v.z * v.z);
  if (!(len > 0.0f)) return {MP_INV_SQRT3, MP_INV_SQRT3, MP_INV_SQRT3};
  return {v.x / len, v.y / len, v.z / len};
}
inline MP_Vec3 MP_Normalize3(float x, float y, float z) { return MP_Normalize3(MP_Vec3{x, y, z}); }
// In place, for callers that keep the vector as three floats.
inline void MP_Normalize3(float* v) {
  const MP_Vec3 n = MP_Normalize3(MP_Vec3{v[0], v[1], v[2]});
  v[0] = n.x;
  v[1] = n.y;
  v[2] = n.z;
}
