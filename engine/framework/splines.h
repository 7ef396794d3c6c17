#pragma once
// Natural cubic splines: dense tables from a list of control points, and the
// six-point curves of the operators (the spline control of an operator
// definition) as a value, as coefficients in the parameter block and as
// lookup tables over 0..1.

#include <cstdint>

struct MP_Params;

// ---- Control-point tables ---------------------------------------------------
inline constexpr int MP_SPLINE_TABLE_MIN_POINTS = 2;
inline constexpr int MP_SPLINE_TABLE_MAX_POINTS = 501;

// Samples the natural cubic spline through (xs[i], ys[i]), i < count (xs
// strictly increasing) at steps + 1 positions from xFirst, accumulating the
// step (xLast - xFirst) / steps, into table[0..steps]; values below 0 become 0,
// there is no upper clamp. Returns false and writes nothing when steps is
// negative, a pointer is null or count lies outside 2..501.
bool MP_CalcCubicSplineTable(float xFirst, float xLast, int steps, float* table, int count, const float* xs,
                             const float* ys);

// ---- Six-point operator curves ----------------------------------------------
// The first and last knot positions are fixed at -0.01 and 1.01 whatever the
// caller passes; x2..x5 come in ascending order. Coinciding knots stay finite.

// The curve at x. All six y equal: y1, unclamped. Otherwise clamped to 0..1
// when clamp is not 0.
float MP_CalcCubicSpline(float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1, float y2,
                         float y3, float y4, float y5, float y6, int clamp);

// Writes xp, a, b, c, d of the block (index 0 is a placeholder the kernels
// never read: xp[0] = -0.02, the rest 0).
void MP_CalcSplineCoefficients(float x1, float x2, float x3, float x4, float x5, float x6, float y1, float y2,
                               float y3, float y4, float y5, float y6, MP_Params* params);

inline constexpr int MP_CURVE_TABLE_SIZE = 65536;

// table[i] = clamp(curve(i / 65535), 0, 1) for i in [first, end) (limited to
// 0..65536); safe to call concurrently on disjoint ranges of one table.
void MP_CalcSplineLUT(int first, int end, float* table, float x1, float x2, float x3, float x4, float x5, float x6,
                      float y1, float y2, float y3, float y4, float y5, float y6);
// table[i] = trunc(clamp(curve(i / 65535), 0, 1) * 65535).
void MP_CalcSplineLUT16(int first, int end, uint16_t* table, float x1, float x2, float x3, float x4, float x5,
                        float x6, float y1, float y2, float y3, float y4, float y5, float y6);
// table[i] = trunc(clamp(curve(i * (1 / steps)), 0, 1) * scale) for i in
// [first, end); nothing for steps below 1 or first below 0.
void MP_CalcDepthSplineLUT(int first, int end, uint32_t* table, int steps, float scale, float x1, float x2,
                           float x3, float x4, float x5, float x6, float y1, float y2, float y3, float y4,
                           float y5, float y6);

// The block row that holds the operator's curve (0..8), or -1.
int MP_GetSplineParameterIndex(const char* name);

// Fills the curve coefficients of the operator's curve row into the block, as
// the kernel runner does before a kernel; returns the row or -1 (nothing done).
int MP_PrepareSplineCoefficients(const char* name, MP_Params* params);

// Engine curve table: filled by each user with its curve before use.
extern float MP_CurveTable[MP_CURVE_TABLE_SIZE];
