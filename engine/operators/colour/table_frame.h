#pragma once
// Frame run of the colour operators that build a 65,536-entry table first
// (curves, intensity): the table pre-pass, then the row passes.

#include <cstdint>

#include "core/taskpool.h"
#include "operators/frame/driver_frame.h"

// After MP_FrameBegin: `table` over the entries in min(16, T) slices (its
// pJob is `tableJob`, pUserC the block), then the frame's passes of `op`;
// returns MP_FrameEnd's code.
template <class Op>
inline int MP_RunTableFrame(MP_FrameRun& run, void* tableJob, MP_TaskFunc table, const Op& op) {
  const int T = MP_UI_GetIdealThreadCount();
  TaskFuncParams tmpl{};
  tmpl.pUserC = reinterpret_cast<uintptr_t>(run.args.params);
  tmpl.pJob = tableJob;
  MP_DispatchBands(table, tmpl, 65536u, T < 16 ? T : 16);
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}
