#include "operators/paint/blend_pass.h"

#include "operators/frame/driver_frame.h"

namespace {
template <int Row>
void BlendPassRows(TaskFuncParams p) {
  MP_FrameJob job = *static_cast<const MP_FrameJob*>(p.pJob);
  job.geometryRow = Row;
  p.pJob = &job;
  MP_MT_GeometryBlendWorker(p);
}
}  // namespace

void MP_MT_BlendPassRow8Worker(TaskFuncParams p) { BlendPassRows<8>(p); }
void MP_MT_BlendPassRow7Worker(TaskFuncParams p) { BlendPassRows<7>(p); }
void MP_MT_BlendPassRow5Worker(TaskFuncParams p) { BlendPassRows<5>(p); }
