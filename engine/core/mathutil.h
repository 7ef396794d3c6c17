#pragma once
// Small scalar routines used in per-pixel loops; inline so they cost nothing.

#include <cstdint>

inline float MP_Fabs(float x) { return x < 0.0f ? -x : x; }
inline float MP_MinF(float a, float b) { return b >= a ? a : b; }
inline float MP_MaxF(float a, float b) { return a >= b ? a : b; }
inline int MP_MinI(int a, int b) { return a < b ? a : b; }
inline int MP_MaxI(int a, int b) { return a > b ? a : b; }
inline float MP_SignF(float x) { return x == 0.0f ? 0.0f : (x > 0.0f ? 1.0f : -1.0f); }
inline float MP_ClampF(float x, float lo, float hi) { return lo > x ? lo : (x > hi ? hi : x); }
inline int MP_ClampI(int x, int lo, int hi) { return x < lo ? lo : (x < hi ? x : hi); }
