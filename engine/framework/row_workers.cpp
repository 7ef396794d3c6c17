#include "framework/row_workers.h"

#include "core/mathutil.h"
#include "core/parameters.h"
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
                       MP_LuminanceWeight14(p->lumr), MP_LuminanceWeight14(p->lumg), MP_LuminanceWeight14(p->lumb));
}

void MP_MT_CurveMaskBlendWorker(TaskFuncParams task) {
  const auto& j = *static_cast<const MP_CurveMaskBlendJob*>(task.pJob);
  const auto* p = reinterpret_cast<const MP_Params*>(task.pUserC);
  if (!p || !j.image || !j.luminance || !j.processed) return;
  constexpr float k = MP_U16_TO_FLOAT;
  const int32_t s = MP_ClampI(j.strength, 0, 16384);
  const bool areas = p->geometry_needed != 0;
  const size_t w = size_t(j.width);
  for (uint32_t y = task.iFirstRow; y < task.iEndRow; ++y) {
    uint16_t* px = j.image + size_t(y) * w * 3;
    const uint16_t* L = j.luminance + size_t(y) * w;
    const uint16_t* P = j.processed + size_t(y) * w;
    for (size_t x = 0; x < w; ++x, px += 3) {
      float c[3] = {float(px[0]) * k, float(px[1]) * k, float(px[2]) * k};
      const float o = areas ? MP_calcGeometryMethodOpacity(int(x), int(y), j.width, j.height, j.geometryRow, p)
                            : 1.0f;
      if (o > 0.0f) {
        const int32_t t = MP_TruncToRange(MP_CurveTable[L[x]] * 16383.0f, 0, 16383);
        const int32_t g = ((t * int32_t(P[x])) >> 14) * s;
        for (int ch = 0; ch < 3; ++ch) {
          const float e = float((int32_t(px[ch]) * (16384 - s) + g) >> 14) * k;
          c[ch] = (1.0f - o) * c[ch] + o * e;
        }
      }
      for (int ch = 0; ch < 3; ++ch) px[ch] = uint16_t(MP_TruncToRange(c[ch] * 65535.0f, 0, 65535));
    }
  }
}
