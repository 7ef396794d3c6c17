#pragma once
// What the neighbourhood operators share: the kernel weight table (the
// spatial weight of every kernel offset), the 16-bit luminance plane, the
// two-sided tables addressed by a signed luminance difference, and the one
// walk by which a row worker visits the neighbours of a pixel.
//
// Kernel weight table K: 1001 x 1001 floats for row and column offsets
// -500..500. A run fills rows and columns -r..r for its radius r with
// K(ky, kx) = MP_ExpTable[min(trunc(float(kx*kx + ky*ky) * g), 65535)];
// g = 65535 / (2 r^2) gives a Gaussian of deviation r, g = 1 / r^2 a
// practically flat box. The table belongs to the running operator.

#include <cstdint>

#include "core/lookup_tables.h"
#include "core/mathutil.h"
#include "core/taskpool.h"
#include "framework/row_workers.h"

struct MP_Params;

// The table itself (MP_KernelWeightTable, MP_KERNEL_TABLE_HALF/STRIDE) is the
// engine core's.

// Row ky of the table, to be indexed by kx (-500..500).
inline const float* MP_KernelWeightRow(int ky) {
  return MP_KernelWeightTable + (ky + MP_KERNEL_TABLE_HALF) * MP_KERNEL_TABLE_STRIDE + MP_KERNEL_TABLE_HALF;
}

struct MP_KernelWeightJob {
  int radius;   // 1..500
  float scale;  // g
  int columns;  // columns -columns..columns of each row (at least the radius)
};

// Task: fills the kernel rows iFirstRow..iEndRow, both inclusive and signed
// (stored as int32 in the unsigned fields), columns -columns..columns.
void MP_MT_KernelWeightTableWorker(TaskFuncParams task);

// The kernel stage: rows -r..r in `bands` tasks (band k ends at
// min(trunc(k * (2r + 1) / n) - r, r), neighbouring bands share their
// boundary row), then waits. r is held to 1..500. Each row is filled for
// the columns -c..c, c = max(r, the block's lx_max) up to 500, so that a
// caller's kernel rows wider than r read weights of this run.
void MP_FillKernelWeights(int radius, float scale, int bands, const MP_Params* params = nullptr);

// The Gaussian scale 65535 / (2 r^2) in single precision.
inline float MP_GaussKernelScale(int r) { return 65535.0f / (float(r) * 2.0f * float(r)); }

// Task: luminance plane of rows [iFirstRow, iEndRow) of an MP_LuminancePlaneJob
// (weights ignored): (R*wr + G*wg + B*wb) >> 14, w = trunc(lum * 16384) from
// the block in pUserC.
void MP_MT_LuminancePlaneWorker(TaskFuncParams task);

// The luminance stage: one pass over all rows in engine-thread-count bands.
void MP_LuminancePlaneStage(const uint16_t* source, uint16_t* plane, int width, int height,
                            const MP_Params* params);

// --- Tables addressed by a signed difference d = -65536..65535 ------------------
// Entry 65536 + d; the side d < 0 takes the value of i = -1 - d, so the
// table is mirrored about 65535.5.
inline constexpr int MP_TWO_SIDED_SIZE = 131072;
inline constexpr int MP_TWO_SIDED_ZERO = 65536;

// Storage shared by the operators of one engine job at a time.
extern float MP_SimilarityTable[MP_TWO_SIDED_SIZE];
extern float MP_SimilarityPowerTable[MP_TWO_SIDED_SIZE];

// Fills the entries i in [first, end) of 0..65535 on both sides: 65536 + i
// and 65535 - i with f(i).
template <class T, class F>
inline void MP_FillTwoSided(T* table, uint32_t first, uint32_t end, F&& f) {
  for (uint32_t i = first; i < end; ++i) {
    const T v = f(i);
    table[MP_TWO_SIDED_ZERO + i] = v;
    table[MP_TWO_SIDED_ZERO - 1 - i] = v;
  }
}

// 1 / (i * (1/65535) + eps) over [first, end).
void MP_FillSimilarityRange(float* table, uint32_t first, uint32_t end, float eps);

// --- Kernel neighbourhood walk --------------------------------------------------
// For the centre (x, y): kernel rows ky from y1 to y2 in steps of `step`,
// outside panorama mode y1 = -r raised by whole steps until y + y1 >= 0, in
// panorama mode y1 = max(-r, -y); y2 = min(r, h - 1 - y); rows never wrap.
// Row ky has the half width hw = lx[500 + ky]; outside panorama mode kx runs
// from -hw raised by whole steps until x + kx >= 0 up to min(hw, w - 1 - x),
// in panorama mode from -hw to hw with the column taken modulo the width.
// visit(column, ky, kx) for every neighbour, rows in increasing ky, columns
// in increasing kx. Visits nobody when the step skips the clipped range.
struct MP_KernelWalk {
  int width;
  int height;
  int radius;
  int step;         // at least 1
  const short* lx;  // the block's half widths, index 500 + ky
  bool panorama;
};

namespace MP_detail {
// First offset of the grid lo, lo + s, ... at or above `min`.
inline int RaiseToGrid(int lo, int min, int s) {
  if (lo >= min) return lo;
  const int k = (min - lo + s - 1) / s;
  return lo + k * s;
}
inline int WrapColumn(int c, int w) {
  if (c >= 0 && c < w) return c;
  c %= w;
  return c < 0 ? c + w : c;
}
}  // namespace MP_detail

// The kernel rows y1 .. y2 (step k.step) that pixel row y visits: clipped to
// the image, or from the top edge on in a panorama.
struct MP_KernelRows {
  int y1, y2, step;
};
inline MP_KernelRows MP_KernelRowsAt(const MP_KernelWalk& k, int y) {
  const int s = k.step < 1 ? 1 : k.step;
  const int r = k.radius;
  const int y1 = k.panorama ? (y - r < 0 ? -y : -r) : MP_detail::RaiseToGrid(-r, -y, s);
  const int y2 = y + r < k.height - 1 ? r : k.height - 1 - y;
  return {y1, y2, s};
}

// Interior: the caller knows every kernel row of x reaches -hw..hw inside the
// image, so the columns are walked without clipping or wrapping tests.
template <bool Interior = false, class Visit>
[[gnu::always_inline]] inline void MP_WalkKernel(const MP_KernelWalk& k, int x, int y, Visit&& visit) {
  const auto [y1, y2, s] = MP_KernelRowsAt(k, y);
  for (int ky = y1; ky <= y2; ky += s) {
    const int hw = MP_ClampI(k.lx[MP_KERNEL_TABLE_HALF + ky], 0, MP_KERNEL_TABLE_HALF);
    if constexpr (Interior) {
      for (int kx = -hw; kx <= hw; kx += s) visit(x + kx, ky, kx);
    } else if (k.panorama) {
      for (int kx = -hw; kx <= hw; kx += s) visit(MP_detail::WrapColumn(x + kx, k.width), ky, kx);
    } else {
      const int x1 = MP_detail::RaiseToGrid(-hw, -x, s);
      const int x2 = x + hw < k.width - 1 ? hw : k.width - 1 - x;
      for (int kx = x1; kx <= x2; kx += s) visit(x + kx, ky, kx);
    }
  }
}

// --- Mask curve of a parameter row ----------------------------------------------
// MP_CurveTable[i] for i in [first, end) from the six-knot curve of row `row`
// (values at the odd entries 1..11, inner positions at 2, 4, 6, 8).
void MP_CurveRowLUT(const MP_Params* params, int row, int first, int end);
// The same curve into entries [first, end) of any 65,536-entry table.
void MP_CurveTableRange(const MP_Params* params, int row, float* table, uint32_t first, uint32_t end);

// Task: MP_CurveRowLUT over [iFirstRow, iEndRow) of row iUserA of the block in pUserC.
void MP_MT_SplineLUTRowWorker(TaskFuncParams task);

// The table stage of a mask curve: 65536 entries in `bands` tasks, then waits.
void MP_FillCurveTable(const MP_Params* params, int row, int bands);

// --- 3 x 3 median ---------------------------------------------------------------------
// The fixed compare-exchange network of nine values; v[4] ends as the median.
template <class T>
[[gnu::always_inline]] inline void MP_Sort2(T& a, T& b) {
  const T lo = a < b ? a : b;
  const T hi = a < b ? b : a;
  a = lo;
  b = hi;
}

template <class T>
[[gnu::always_inline]] inline T MP_Median9(T p0, T p1, T p2, T p3, T p4, T p5, T p6, T p7, T p8) {
  MP_Sort2(p1, p2);
  MP_Sort2(p4, p5);
  MP_Sort2(p7, p8);
  MP_Sort2(p0, p1);
  MP_Sort2(p3, p4);
  MP_Sort2(p6, p7);
  MP_Sort2(p1, p2);
  MP_Sort2(p4, p5);
  MP_Sort2(p7, p8);
  MP_Sort2(p0, p3);
  MP_Sort2(p5, p8);
  MP_Sort2(p4, p7);
  MP_Sort2(p3, p6);
  MP_Sort2(p1, p4);
  MP_Sort2(p2, p5);
  MP_Sort2(p4, p7);
  MP_Sort2(p4, p2);
  MP_Sort2(p6, p4);
  MP_Sort2(p4, p2);
  return p4;
}

// The bilateral tables of a slice [first, end) of 0..65535: the mask curve of
// `curveRow` into MP_CurveTable, the power table (i / 65535)^exponent into
// MP_SimilarityPowerTable and the similarity 1 / (i / 65535 + eps) into
// MP_SimilarityTable, both two-sided.
void MP_BilateralTablesRange(const MP_Params* params, int curveRow, float exponent, float eps, uint32_t first,
                             uint32_t end);
// The same over all entries in `bands` tasks, then waits.
void MP_FillBilateralTables(const MP_Params* params, int curveRow, float exponent, float eps, int bands);

// Eight lanes at once (GCC and Clang vector extensions, any target): the
// same network on vectors, min and max by a compare mask.
typedef uint16_t MP_U16x8 __attribute__((vector_size(16)));
typedef int16_t MP_Mask16x8 __attribute__((vector_size(16)));

[[gnu::always_inline]] inline void MP_Sort2(MP_U16x8& a, MP_U16x8& b) {
  const MP_U16x8 m = (MP_U16x8)(a < b);
  const MP_U16x8 lo = (a & m) | (b & ~m);
  const MP_U16x8 hi = (b & m) | (a & ~m);
  a = lo;
  b = hi;
}

// --- Shared driver steps -------------------------------------------------------------
// The radius of the neighbourhood operators whose radius lies on their loop
// step's grid: r0 = trunc(p[0][0] * size * preview scale * unit multiplier)
// (at most 500), step = MP_calcLoopstep (at least 1), r = r0 - r0 mod step,
// then 1..500.
struct MP_GridRadius {
  int r0;
  int step;
  int r;
};
MP_GridRadius MP_GridRadiusOf(const MP_Params* params, float size);

// Bytes of a 16-bit plane of width x height (0 for empty sizes).
inline uint64_t MP_PlaneBytes(int width, int height) {
  return uint64_t(uint32_t(width > 0 ? width : 0)) * uint64_t(uint32_t(height > 0 ? height : 0)) * 2u;
}

// Columns x - 1 and x + 1 of a 3 x 3 block: clamped, or wrapped in panorama mode.
inline void MP_SideColumns(int x, int width, bool panorama, int* left, int* right) {
  if (panorama) {
    *left = x > 0 ? x - 1 : width - 1;
    *right = x + 1 < width ? x + 1 : 0;
  } else {
    *left = x > 0 ? x - 1 : 0;
    *right = x + 1 < width ? x + 1 : width - 1;
  }
}

// body(firstRow, endRow, band) over all rows in the frame's passes of 64 rows
// per thread (one band per thread and pass), waiting after each pass.
template <class Body>
void MP_RunRowPasses(int height, Body&& body) {
  MP_BandPlan plan;
  plan.total = uint32_t(height > 0 ? height : 0);
  plan.bands = MP_UI_GetIdealThreadCount();
  const float q = float(height) / float(64 * plan.bands);
  plan.passes = q >= 1.0f ? int(q) : 1;
  MP_ParallelPlan(plan, body);
}
