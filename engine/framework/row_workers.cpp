#include "framework/row_workers.h"

#include "core/mathutil.h"
#include "core/parameters.h"
#include "framework/frame_rows.h"
#include "framework/index_guard.h"
#include "framework/local_adjust.h"
#include "framework/mask_planes.h"
#include "framework/splines.h"
#include "mp_params.h"
#include "mp_types.h"

void MP_MT_PrecalcLuminancePlaneWorker(TaskFuncParams task) {
  const auto& j = *static_cast<const MP_LuminancePlaneJob*>(task.pJob);
  const auto* p = reinterpret_cast<const MP_Params*>(task.pUserC);
  if (!p || !j.source || !j.plane) return;
  const uint16_t* weights = (j.weights && MP_UI_GetPrecalcSmooth() > 0) ? j.weights : nullptr;
  MP_MaskLuminanceRows(j.source, weights, j.plane, j.width, task.iFirstRow, task.iEndRow,
                       MP_LuminanceWeight14(p->lumr), MP_LuminanceWeight14(p->lumg),
                       MP_LuminanceWeight14(p->lumb));
}

namespace {

// The curve-mask pull toward the grey of the processed plane as the frame's
// effect; the frame mixes it in by the area opacity and stores it.
struct CurveMaskRow {
  const uint16_t* L;
  const uint16_t* P;
};

struct CurveMaskOp {
  const MP_CurveMaskBlendJob* job;
  int32_t s;

  CurveMaskRow Row(int y) const {
    const size_t row = size_t(uint32_t(y)) * size_t(job->width);
    return {job->luminance + row, job->processed + row};
  }
  void Effect(const CurveMaskRow& r, int x, const uint16_t* px, const float*, float* E) const {
    const int32_t t = MP_TruncToRange(MP_CurveTable[r.L[x]] * 16383.0f, 0, 16383);
    const int32_t g = ((t * int32_t(r.P[x])) >> 14) * s;
    for (int ch = 0; ch < 3; ++ch) E[ch] = float((int32_t(px[ch]) * (16384 - s) + g) >> 14) * MP_U16_TO_FLOAT;
  }
};

}  // namespace

void MP_MT_CurveMaskBlendWorker(TaskFuncParams task) {
  const auto& j = *static_cast<const MP_CurveMaskBlendJob*>(task.pJob);
  auto* p = reinterpret_cast<MP_Params*>(task.pUserC);
  if (!p || !j.image || !j.luminance || !j.processed) return;
  // In place, no layer method, full opacity: only the area mix. The areas
  // apply whenever they are prepared (the opacity does not read the row).
  MP_FrameJob frame;
  frame.width = j.width;
  frame.height = j.height;
  frame.source = j.image;
  frame.destination = j.image;
  frame.geometryRow = j.geometryRow >= 0 ? j.geometryRow : 0;
  frame.params = p;
  const CurveMaskOp op{&j, MP_ClampI(j.strength, 0, 16384)};
  MP_detail::FrameRows<CurveMaskOp, true>(frame, op, task.iFirstRow, task.iEndRow, 0, 1);
}
