#pragma once
// The operator driver frame: what every CPU operator driver
//   int MP_calcPixel<Name>(width, height, src, dst, srcPixelBytes, dstPixelBytes, params)
// has in common. A driver reads its values, prepares its local-adjustment
// areas, chooses the plain or the blending worker once per call, runs passes
// of about 64 rows per thread (one band per thread and pass) on the task pool,
// waits after every pass and reports progress.
//
// The families differ only in a few policies, collected in MP_FramePolicy:
//
//   family (operators)                 pass rule      band end   progress   output
//   sharpen, NLM denoise, enhance      64 rows/thread float      every pass work buffer
//   colour and exposure                64 rows/thread float      every 8th  direct
//   basic tools, grain, tonal          64 rows/thread float      every 8th  direct
//   artistic, style, geometry          64 rows/thread float      every 8th  direct
//     Mandelbrot                       8 fixed passes float      every pass direct
//   light, nature, texture effects     64 rows/thread exact      every pass work buffer
//
// "float" band ends are trunc(k*h / (B*P) + (p/P)*h) in single precision in
// that order, "exact" ones floor(h*(p*B + k) / (B*P)) in integers; either way
// the last band of the last pass ends at the height, so every row is computed
// exactly once. A "work buffer" is the engine scratch buffer, copied into the
// destination after the last pass. Where a family departs from its row
// (another pass factor or cadence, a single pass, interleaved column bands,
// the blending worker always), that is one more policy value.
//
// A family's job record is its operator object `Op`: its own derived values,
// next to the frame's common fields (MP_FrameJob). The per-pixel work is
// templated on Op, so it inlines into the row loop:
//
//   struct MyOp {
//     RowState Row(int y) const;                       // once per row
//     void Plain(const RowState&, int x, const uint16_t* s, uint16_t* d) const;
//     void Effect(const RowState&, int x, const uint16_t* s, const float* S, float* E) const;
//     static void Source(const uint16_t* s, float* S);  // optional: source as float
//   };
//
// Plain writes the operator's result; Effect gives it as a float colour E
// for the blend step (S is the source colour; an operator with a mask curve
// weights E there). Without Plain the plain worker writes trunc(E * 65535).
// Without Source, S = v * (1/65535); a family that maps its source into
// another range (v * 0.999 / 65535 + 0.001) says so in Source, and a pixel
// outside every area is then written back from that S.
//
// Cancellation: while the cancel request is set the task pool starts nothing;
// the frame runs through its passes (waits and progress included) and returns
// MP_SUCCESS. Rows whose bands did not run keep the destination's content, and
// a work buffer is not copied into the destination, so a cancelled run never
// leaves unfinished scratch in the image.

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#include "core/progress.h"
#include "core/taskpool.h"
#include "framework/blend_modes.h"
#include "framework/frame_rows.h"
#include "framework/local_adjust.h"
#include "mp_params.h"
#include "mp_types.h"

enum class MP_PassRule : uint8_t {
  RowsPerThread,  // P = max(1, trunc(h / (T * passValue))), in single precision
  Fixed,          // P = passValue (1: a single pass)
  RowsPerPass,    // P = max(1, trunc(h / passValue)): a divisor the driver derives itself
};

enum class MP_BandEndRule : uint8_t {
  SinglePrecision,  // trunc(k*h / (B*P) + (p/P)*h), float, in that order
  Exact,            // floor(h * (p*B + k) / (B*P)), integers
};

enum class MP_ProgressCadence : uint8_t { EveryPass, Every4th, Every8th, Never };

enum class MP_FrameOutput : uint8_t {
  Direct,      // the workers write the destination
  WorkBuffer,  // they write the scratch buffer, copied into the destination at the end
};

enum class MP_WorkerChoice : uint8_t {
  Auto,         // blending worker when an area is active, a layer method > 0 or opacity < 1
  AlwaysBlend,  // one worker that always runs the blend step
};

enum class MP_BandSplit : uint8_t {
  Rows,                // band k of a pass: rows [previous end, end)
  InterleavedColumns,  // all bands share the pass's rows; band j takes columns j, j+B, ...
};

struct MP_FramePolicy {
  MP_PassRule passRule = MP_PassRule::RowsPerThread;
  uint32_t passValue = 64;  // rows per thread in a pass, or the fixed pass count
  MP_BandEndRule bandEnd = MP_BandEndRule::SinglePrecision;
  MP_ProgressCadence progress = MP_ProgressCadence::Every8th;
  MP_FrameOutput output = MP_FrameOutput::Direct;
  MP_WorkerChoice worker = MP_WorkerChoice::Auto;
  MP_BandSplit split = MP_BandSplit::Rows;
  int maxBands = 0;  // bands per pass at most (0: the engine thread count)
  int bands = 0;     // bands per pass (0: the engine thread count), before maxBands
};

inline constexpr MP_FramePolicy MP_FRAME_SHARPEN = {MP_PassRule::RowsPerThread, 64,
                                                    MP_BandEndRule::SinglePrecision, MP_ProgressCadence::EveryPass,
                                                    MP_FrameOutput::WorkBuffer};
inline constexpr MP_FramePolicy MP_FRAME_COLOUR = {MP_PassRule::RowsPerThread, 64, MP_BandEndRule::SinglePrecision,
                                                   MP_ProgressCadence::Every8th, MP_FrameOutput::Direct};
inline constexpr MP_FramePolicy MP_FRAME_TONAL = MP_FRAME_COLOUR;
inline constexpr MP_FramePolicy MP_FRAME_ARTISTIC = MP_FRAME_COLOUR;
inline constexpr MP_FramePolicy MP_FRAME_EFFECT = {MP_PassRule::RowsPerThread, 64, MP_BandEndRule::Exact,
                                                   MP_ProgressCadence::EveryPass, MP_FrameOutput::WorkBuffer};
// One pass of one band per thread, no progress (table sweeps, plane sweeps).
inline constexpr MP_FramePolicy MP_FRAME_SINGLE_PASS = {MP_PassRule::Fixed, 1, MP_BandEndRule::SinglePrecision,
                                                        MP_ProgressCadence::Never, MP_FrameOutput::Direct};

// The driver's arguments and the rows the frame reads (-1: the operator has
// none). An operator without a geometry row prepares no areas and applies
// none: areas a calling operator prepared for its own blend stay in force.
struct MP_FrameArgs {
  int width;
  int height;
  const uint16_t* source;
  uint16_t* destination;
  int srcPixelBytes;
  int dstPixelBytes;
  MP_Params* params;
  int layerRow;
  int geometryRow;
};

// One driver call from its beginning to its end.
struct MP_FrameRun {
  MP_FramePolicy policy;
  MP_FrameArgs args;
  MP_FrameJob job;           // destination = the workers' target
  bool blend = false;        // the blending worker runs
  bool empty = false;        // no pixels: nothing to do
  uint8_t* extra = nullptr;  // extra scratch bytes the driver asked for
};

// Layer method and opacity of a layer row (method 0, opacity 1 without one).
void MP_FrameLayerRow(const MP_Params* params, int layerRow, int* method, float* opacity);

// Steps before the passes: checks the arguments, obtains the work buffer
// (and `extraBytes` more scratch after it), prepares the geometry row (if any),
// reads the layer row and chooses the worker. Returns MP_SUCCESS, or
// MP_OUTOFMEMORY / MP_ZEROPOINTER with the destination untouched.
int MP_FrameBegin(MP_FrameRun& run, const MP_FramePolicy& policy, const MP_FrameArgs& args,
                  uint64_t extraBytes = 0);

// Runs the passes with `worker`, started with a template whose pJob is `job`
// and pUserC the parameter block; waits after each pass and reports progress.
void MP_FrameDispatch(const MP_FrameRun& run, MP_TaskFunc worker, void* job);

// Steps after the passes: copies the work buffer into the destination unless
// the run was cancelled. Returns MP_SUCCESS.
int MP_FrameEnd(MP_FrameRun& run);

namespace MP_detail {

template <class Op>
struct FrameTaskJob {
  const MP_FrameJob* job;
  const Op* op;
};

template <class Op, bool Blend>
void FrameTask(TaskFuncParams p) {
  const auto& t = *static_cast<const FrameTaskJob<Op>*>(p.pJob);
  // iUserA is the band count of interleaved column bands (0 for row bands).
  const uint32_t step = p.iUserA ? p.iUserA : 1;
  const uint32_t x0 = p.iUserA ? p.iBand : 0;
  FrameRows<Op, Blend>(*t.job, *t.op, p.iFirstRow, p.iEndRow, x0, step);
}

}  // namespace MP_detail

// The plain and the blending worker of an operator, as task functions whose
// pJob is an MP_FrameTaskJob<Op> (for drivers that start them themselves).
template <class Op>
inline MP_TaskFunc MP_FrameWorker(bool blend) {
  return blend ? &MP_detail::FrameTask<Op, true> : &MP_detail::FrameTask<Op, false>;
}

// The passes of a run with the operator's plain or blending worker.
template <class Op>
void MP_FrameRunPasses(const MP_FrameRun& run, const Op& op) {
  if (run.empty) return;
  MP_detail::FrameTaskJob<Op> t{&run.job, &op};
  MP_FrameDispatch(run, MP_FrameWorker<Op>(run.blend), &t);
}

// The standard driver in one call: begin, passes, end.
template <class Op>
int MP_RunFrame(const MP_FramePolicy& policy, const MP_FrameArgs& args, const Op& op) {
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, policy, args);
  if (rc != MP_SUCCESS) return rc;
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

// Shared row workers. Their pJob is an MP_FrameJob, pUserC the block.
//
// Geometry blend worker: for each pixel of its band the blend step with the
// job's source as base colour and the job's result image as the operator's
// colour, written to the job's destination (which may be the source or the
// result). The second name is the same worker, used with geometry row 7.
void MP_MT_GeometryBlendWorker(TaskFuncParams p);
void MP_MT_GeometryBlendWorker2(TaskFuncParams p);

// Float luminance worker: plane[y * width + x] = float((R*wr + G*wg + B*wb) >> 14) / 65535
// with w = trunc(lum * 16384) from the block's luminance weights. Both names
// are the same worker.
void MP_MT_FloatLuminanceWorker(TaskFuncParams p);
void MP_MT_FloatLuminanceWorker2(TaskFuncParams p);

// Combines a finished result image with the source into the destination by
// the layer row and the areas of the geometry row (prepared here), running
// the geometry blend worker in the policy's passes; copies the result when
// nothing is to be mixed. A cancelled run leaves the destination as it was.
// `worker` is the geometry blend worker under the name its caller uses.
// Returns MP_SUCCESS, MP_OUTOFMEMORY or MP_ZEROPOINTER.
int MP_FrameBlendResult(const MP_FramePolicy& policy, const MP_FrameArgs& args, const uint16_t* result,
                        MP_TaskFunc worker = &MP_MT_GeometryBlendWorker);
