#pragma once
// Row-band dispatch of the alignment and de-ghosting helpers: a task group of
// 0..63 runs the rows as bands of that group (one per engine thread) and
// waits for it; a negative group, or one beyond the engine's groups, runs
// them in the calling thread.

#include <cstdint>

#include "core/taskpool.h"

template <class Body>
void MP_HDRRunRows(int group, uint32_t height, Body&& body) {
  if (height == 0) return;
  if (group < 0 || group >= MP_TASK_GROUPS) {
    body(0u, height, 0u);
    return;
  }
  MP_BandPlan plan;
  plan.total = height;
  plan.bands = MP_UI_GetIdealThreadCount();
  plan.group = group;
  MP_ParallelPlan(plan, body);
}

// Integer luminance weights trunc(weight * scale) from the engine's weights.
void MP_HDRIntegerLuminanceWeights(float scale, int32_t* wr, int32_t* wg, int32_t* wb);
