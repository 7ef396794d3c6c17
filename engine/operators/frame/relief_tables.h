#pragma once
// Relief and gamma tables of the artistic relief operators, the glow field
// of the light operators and the gradient HD sharpener, filled by the
// running operator right before its row passes and read while they run.
//
// Relief weights: entry 500 + k for the offset k (-500..500), the weight
// sign(k) * r / (|k| + 1) of a luminance difference at distance k for the
// kernel radius r, and its absolute value.

#include <cstdint>

#include "core/taskpool.h"
#include "framework/kernel_weights.h"

inline constexpr int MP_RELIEF_TABLE_HALF = 500;
extern float MP_ReliefWeightTable[2 * MP_RELIEF_TABLE_HALF + 1];
extern float MP_ReliefWeightAbsTable[2 * MP_RELIEF_TABLE_HALF + 1];

// Fills the offsets -reach..reach (reach held to 0..500) for the radius r.
void MP_FillReliefWeights(int radius, int reach);

// MP_SharedFloatTable[i] = (i * (1/65535))^g * (g * 0.5 + 1) over the entries
// [iFirstRow, iEndRow); g is the float the task's pJob points to.
void MP_MT_ScaledGammaTableWorker(TaskFuncParams t);

// The scaled gamma table over all 65536 entries in `bands` tasks, then waits.
void MP_FillScaledGammaTable(float g, int bands);

// The six-point curve of spline row `row` into MP_SharedFloatTable in
// `bands` tasks, then waits.
void MP_FillSharedCurveTable(const struct MP_Params* params, int row, int bands);

// The luminance slope of the relief operators at (x, y): over the kernel
// rows and half widths of `walk`, e = centre - plane(neighbour) is weighted
// by the relief weights of the column and the row offset; each sum is then
// times 10 over the sum of its absolute weights (when that is above 0).
// The relief weights must be filled for every offset the walk reaches.
struct MP_ReliefSlope {
  float sx;
  float sy;
};

inline MP_ReliefSlope MP_ReliefSlopeAt(const MP_KernelWalk& walk, const float* plane, int x, int y, float centre,
                                       float scale = 10.0f) {
  float sx = 0.0f, sy = 0.0f, ax = 0.0f, ay = 0.0f;
  const float* ws = MP_ReliefWeightTable + MP_RELIEF_TABLE_HALF;
  const float* wa = MP_ReliefWeightAbsTable + MP_RELIEF_TABLE_HALF;
  const size_t w = size_t(walk.width);
  MP_WalkKernel(walk, x, y, [&](int col, int ky, int kx) {
    const float e = centre - plane[size_t(y + ky) * w + size_t(col)];
    sx += e * ws[kx];
    sy += e * ws[ky];
    ax += wa[kx];
    ay += wa[ky];
  });
  if (ax > 0.0f) sx = sx * scale / ax;
  if (ay > 0.0f) sy = sy * scale / ay;
  return {sx, sy};
}

// The relief operators' driver steps before their passes: the float
// luminance plane of the source (14-bit weights) in one banded pass, the
// relief weights for the radius and every offset the half widths reach,
// and the scaled gamma table of the light exponent g. The radius is held
// to the tables (1..500). Returns the walk over `plane`.
MP_KernelWalk MP_PrepareRelief(const struct MP_FrameJob& job, float* plane, int radius, float g);
