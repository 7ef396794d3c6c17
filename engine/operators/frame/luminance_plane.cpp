#include "operators/frame/luminance_plane.h"

#include "core/taskpool.h"
#include "framework/row_workers.h"
#include "mp_params.h"
#include "mp_types.h"

void MP_CalcLuminancePlane(int width, int height, const uint16_t* src, uint16_t* plane, const MP_Params* params) {
  MP_LuminancePlaneJob job{width, src, plane, nullptr};
  TaskFuncParams tmpl{};
  tmpl.pJob = &job;
  tmpl.pUserC = reinterpret_cast<uintptr_t>(params);
  MP_DispatchBands(&MP_MT_PrecalcLuminancePlaneWorker, tmpl, uint32_t(height), MP_UI_GetIdealThreadCount());
}

uint64_t MP_PlaneBytes(int width, int height, uint64_t valueBytes) {
  if (width < 1 || height < 1) return 0;
  return uint64_t(uint32_t(width)) * uint64_t(uint32_t(height)) * valueBytes;
}

int MP_FrameBeginWithLuminance(MP_FrameRun& run, const MP_FramePolicy& policy, const MP_FrameArgs& args,
                               uint16_t** plane) {
  *plane = nullptr;
  const int rc = MP_FrameBegin(run, policy, args, MP_PlaneBytes(args.width, args.height, 2));
  if (rc != MP_SUCCESS || run.empty) return rc;
  *plane = reinterpret_cast<uint16_t*>(run.extra);
  MP_CalcLuminancePlane(args.width, args.height, args.source, *plane, args.params);
  return MP_SUCCESS;
}
