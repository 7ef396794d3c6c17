#include "framework/row_workers.h"

#include "core/parameters.h"
#include "mp_params.h"
#include "operators/masks/mask_planes.h"

void MP_MT_PrecalcLuminancePlaneWorker(TaskFuncParams task) {
  const auto& j = *static_cast<const MP_LuminancePlaneJob*>(task.pJob);
  const auto* p = reinterpret_cast<const MP_Params*>(task.pUserC);
  if (!p || !j.source || !j.plane) return;
  const uint16_t* weights = (j.weights && MP_UI_GetPrecalcSmooth() > 0) ? j.weights : nullptr;
  MP_MaskLuminanceRows(j.source, weights, j.plane, j.width, task.iFirstRow, task.iEndRow,
                       MP_LuminanceWeight14(p->lumr), MP_LuminanceWeight14(p->lumg), MP_LuminanceWeight14(p->lumb));
}
