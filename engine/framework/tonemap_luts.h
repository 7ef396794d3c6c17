#pragma once
// Lookup tables that replace per-pixel powers in the tone-mapping operators
// and the HDR weighting. Each is one process-wide array of 65536 entries,
// read by trunc(value * 65535) (the HDR table by a signed 16-bit value + 32768).

#include <cstdint>

inline constexpr int MP_TM_TABLE_SIZE = 65536;

// 1 - (i / 65535)^exp * mul: tone-mapping edge protection.
extern float MP_EdgeProtectTable[MP_TM_TABLE_SIZE];
// (i / 65535)^k, k = v * 0.999 + 1.0 + 0.001: tone-mapping light compression.
extern float MP_PowerTable[MP_TM_TABLE_SIZE];
// Signed gain curve of the HDR weight adjustment.
extern int16_t MP_HDRCurveTable[MP_TM_TABLE_SIZE];

// Rebuilds the edge-protection table unless (exp, mul) equals the pair of the
// last call; with mul below 0.001 the table keeps its contents (readers use it
// only from 0.001 on). The pair is remembered either way.
void MP_CalcEdgeProtectLUT(float exp, float mul);
// Rebuilds the power table unless v equals the value of the last call.
void MP_CalcPowerLUT(float v);
// Rebuilds the HDR curve table with k = 2v (no cache).
void MP_CalcHDRCurveLUT(float v);
