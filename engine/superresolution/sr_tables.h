#pragma once
// Lookup tables of the patch search: metric curves, patch-method curves,
// distance power tables and the patch stepping pattern. The render fills them
// once per render; the inner loops then need no powers, splines or quotients.

#include <cstdint>

#include "core/taskpool.h"

inline constexpr int SR_METRIC_TABLES = 17;
inline constexpr int SR_METHOD_TABLES = 8;
inline constexpr int SR_POWER_TABLES = 8;
inline constexpr int SR_CURVE_SIZE = 65536;
inline constexpr int SR_POWER_SIZE = 512;

// Curve 0 a gamma curve, curves 1..16 spline curves (one per patch metric).
extern uint16_t metricTable[SR_METRIC_TABLES][SR_CURVE_SIZE];
// One spline curve per metric-alias step.
extern uint16_t methodTables[SR_METHOD_TABLES][SR_CURVE_SIZE];
// The current patch-method curve (one of methodTables), set per alias pass.
extern const uint16_t* methodTable;
// Entry d + 256 of table k: trunc(2^24 * (|d| / 256)^e_k).
extern int32_t distancePowerTable[SR_POWER_TABLES][SR_POWER_SIZE];

void MP_SR_CalcDistancePowerTable(float exponent, int table);
void MP_SR_CalcPatchGammaTable(float gamma, int slot);

// Fills entries first..end-1 of a 65536-entry curve with the natural cubic
// spline through six points; the outer knots are fixed at -0.01 and 1.01, so
// x0 and x5 are accepted and not used.
void MP_SR_MT_CalcSplineTable(int first, int end, uint16_t* table, float x0, float x1, float x2, float x3,
                              float x4, float x5, float y0, float y1, float y2, float y3, float y4, float y5);
void MP_SR_MT_CalcSplineTableWorker(TaskFuncParams params);

// Positions to sample in a scan over n columns; returns their count.
int CreatePatchSteppingTable(uint32_t* table, int minCount, int n, float fraction);
