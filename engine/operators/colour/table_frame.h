#pragma once
// Frame run of the colour operators that build a 65,536-entry table first
// (curves, intensity): the table pre-pass, then the row passes.

#include <cstdint>

#include "core/taskpool.h"
#include "operators/frame/driver_frame.h"

// After MP_FrameBegin: `table` over the entries in at most 16 bands, then the
// passes with the blending or the plain worker; returns MP_FrameEnd's code.
inline int MP_RunTableFrame(MP_FrameRun& run, void* job, MP_Params* params, MP_TaskFunc table,
                            MP_TaskFunc plain, MP_TaskFunc blend) {
  const int T = MP_UI_GetIdealThreadCount();
  TaskFuncParams tmpl{};
  tmpl.pUserC = reinterpret_cast<uintptr_t>(params);
  tmpl.pJob = job;
  MP_DispatchBands(table, tmpl, 65536u, T < 16 ? T : 16);
  MP_FrameDispatch(run, run.blend ? blend : plain, job);
  return MP_FrameEnd(run);
}
