#pragma once
// Small pieces the per-pixel colour operators share: the driver arguments,
// the spline of a curve row, and a frame run with a table pre-pass given as
// a closure over table entries.

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/mathutil.h"
#include "core/taskpool.h"
#include "framework/local_adjust.h"
#include "framework/splines.h"
#include "mp_params.h"
#include "operators/frame/driver_frame.h"

// Truncation toward zero that is defined for every float: values beyond the
// int range saturate, NaN gives 0 (parameter rows may hold extreme values).
inline int MP_Int(float v) {
  if (v >= 2147483520.0f) return INT_MAX;
  if (v > -2147483648.0f) return int(v);
  return v != v ? 0 : INT_MIN;
}

#define MP_COLOUR_DRIVER_ARGS \
  int width, int height, uint16_t *src, uint16_t *dst, int srcPixelBytes, int dstPixelBytes, MP_Params *params

// Entries [first, end) of `table` from the six knots of curve row `row`
// (inner positions row[2], [4], [6], [8]; values row[1], [3], ..., [11]).
inline void MP_SplineRowLUT(uint32_t first, uint32_t end, float* table, const float* row) {
  MP_CalcSplineLUT(int(first), int(end), table, row[0], row[2], row[4], row[6], row[8], row[10], row[1], row[3],
                   row[5], row[7], row[9], row[11]);
}

// Fills 65536 table entries in min(16, T) slices: fill(first, end).
template <class Fill>
inline void MP_FillTableSlices(Fill&& fill) {
  MP_ParallelBands(65536u, MP_MinI(16, MP_UI_GetIdealThreadCount()),
                   [&fill](uint32_t first, uint32_t end, uint32_t) { fill(first, end); });
}

// A whole colour driver: begin (areas of the geometry row, layer row), the
// table pre-pass `fill` (nothing when the image is empty), then `makeOp(run)`
// gives the operator for the passes.
template <class Fill, class MakeOp>
inline int MP_RunColourFrame(const MP_FramePolicy& policy, const MP_FrameArgs& args, Fill&& fill,
                             MakeOp&& makeOp) {
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, policy, args);
  if (rc != MP_SUCCESS || run.empty) return rc;
  fill(run);
  MP_FrameRunPasses(run, makeOp(run));
  return MP_FrameEnd(run);
}

inline constexpr MP_FramePolicy MP_FRAME_COLOUR_EVERY4 = {MP_PassRule::RowsPerThread, 64,
                                                          MP_BandEndRule::SinglePrecision,
                                                          MP_ProgressCadence::Every4th, MP_FrameOutput::Direct};

// A private copy of a block, for stages and for learning whether areas are
// active without preparing the caller's block twice.
struct MP_BlockCopy {
  MP_Params* p = static_cast<MP_Params*>(std::malloc(sizeof(MP_Params)));
  explicit MP_BlockCopy(const MP_Params* from) {
    if (p) std::memcpy(p, from, sizeof(MP_Params));
  }
  ~MP_BlockCopy() { std::free(p); }
  MP_BlockCopy(const MP_BlockCopy&) = delete;
  MP_BlockCopy& operator=(const MP_BlockCopy&) = delete;
};

// What the layer row and the areas of the geometry row ask for; the areas
// are learnt on a copy, so the caller's block is prepared only once, by the
// final blend.
struct MP_BlendNeed {
  int method;
  float opacity;
  bool areas;
  bool Any() const { return areas || method > 0 || opacity < 1.0f; }
};
inline MP_BlendNeed MP_NeedsBlend(int width, int height, const MP_Params* params, int layerRow, int geometryRow) {
  MP_BlendNeed n{0, 1.0f, true};
  MP_FrameLayerRow(params, layerRow, &n.method, &n.opacity);
  MP_BlockCopy copy(params);
  if (copy.p) {
    MP_PrepareGeometry(width, height, geometryRow, copy.p);
    n.areas = copy.p->geometry_needed != 0;
  }
  return n;
}
