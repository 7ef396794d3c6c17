#include "operators/light/glow_field.h"

#include <cmath>

#include "core/mathutil.h"
#include "framework/index_guard.h"
#include "image/box_blur.h"
#include "mp_params.h"
#include "mp_types.h"
#include "operators/frame/relief_tables.h"
#include "operators/frame/driver_frame.h"
#include "operators/frame/light_common.h"

namespace {

inline uint16_t Code(float v) { return uint16_t(int(MP_ClampF(v, 0.0f, 1.0f) * 65535.0f)); }

}  // namespace

void MP_MT_GlowDirectionFieldWorker(TaskFuncParams t) {
  const auto& job = *static_cast<const MP_GlowJob*>(t.pJob);
  const auto* params = reinterpret_cast<const MP_Params*>(t.pUserC);
  const int w = job.width, h = job.height, r = job.radius;
  const float* t1 = MP_ReliefWeightTable + MP_RELIEF_TABLE_HALF;
  const float* t2 = MP_ReliefWeightAbsTable + MP_RELIEF_TABLE_HALF;
  const float lumr = params->lumr, lumg = params->lumg, lumb = params->lumb;
  for (uint32_t yy = t.iFirstRow; yy < t.iEndRow; ++yy) {
    const int y = int(yy);
    const int dy0 = MP_MaxI(-r, -y), dy1 = MP_MinI(r, h - 1 - y);
    for (int x = 0; x < w; ++x) {
      const uint16_t* a = job.picture + (size_t(y) * size_t(w) + size_t(x)) * 3;
      const float l0 = float(a[0]) * MP_U16_TO_FLOAT * lumr + float(a[1]) * MP_U16_TO_FLOAT * lumg +
                       float(a[2]) * MP_U16_TO_FLOAT * lumb;
      float gx = 0.0f, gy = 0.0f, wx = 0.0f, wy = 0.0f, s = 0.0f;
      int count = 0;
      for (int dy = dy0; dy <= dy1; ++dy) {
        const int q = MP_ClampI(params->lx[MP_MAX_KERNEL_HEIGHT + dy], 0, MP_RELIEF_TABLE_HALF);
        const int dx0 = MP_MaxI(-q, -x), dx1 = MP_MinI(q, w - 1 - x);
        const float* row = job.plane + size_t(y + dy) * size_t(w) + size_t(x);
        float rowsum = 0.0f;
        for (int dx = dx0; dx <= dx1; ++dx) {
          const float diff = l0 - row[dx];
          rowsum += diff;
          gx += diff * t1[dx];
          wx += t2[dx];
        }
        const int n = dx1 >= dx0 ? dx1 - dx0 + 1 : 0;
        s += rowsum;
        gy += rowsum * t1[dy];
        count += n;
        wy += float(n) * t2[dy];
      }
      if (wx > 0.0f) gx = gx * 10.0f / wx;
      if (wy > 0.0f) gy = gy * 10.0f / wy;
      const float m = s / (l0 + 0.001f) * (count > 0 ? 1.0f / float(count) : 0.0f) * 0.5f + 0.5f;
      uint16_t* d = job.field + (size_t(y) * size_t(w) + size_t(x)) * 3;
      d[0] = Code(gx + 0.5f);
      d[1] = Code(m);
      d[2] = Code(gy + 0.5f);
    }
  }
}

void MP_BuildGlowField(const uint16_t* picture, int width, int height, int radius, int blur, float* plane,
                       uint16_t* field, MP_Params* params) {
  const int threads = MP_UI_GetIdealThreadCount();
  MP_FrameJob lum{};
  lum.width = width;
  lum.height = height;
  lum.source = picture;
  lum.plane = plane;
  TaskFuncParams t{};
  t.pJob = &lum;
  t.pUserC = reinterpret_cast<uintptr_t>(params);
  MP_DispatchBands(&MP_MT_FloatLuminanceWorker2, t, uint32_t(height), threads);

  radius = MP_ClampI(radius, 1, MP_RELIEF_TABLE_HALF);
  MP_FillReliefWeights(radius, MP_MaxI(radius, params->lx_max));

  MP_GlowJob job;
  job.width = width;
  job.height = height;
  job.radius = radius;
  job.picture = picture;
  job.plane = plane;
  job.field = field;
  MP_BandPlan plan;
  plan.total = uint32_t(height);
  plan.bands = threads;
  plan.passes = MP_LightPassCount(height, threads, 64);
  TaskFuncParams ft{};
  ft.pJob = &job;
  ft.pUserC = reinterpret_cast<uintptr_t>(params);
  MP_DispatchPlan(&MP_MT_GlowDirectionFieldWorker, ft, plan);

  // Only the gradient codes are blurred; a failed blur leaves them sharp.
  if (blur > 0) MP_MT_BlurRGB48B(5 * blur, 5, width, height, field, field, 6, 6);
}

int MP_GlowKernelRadius(const MP_Params* params) {
  return MP_TruncToRange(params->previewscalingfactor * 25.0f * params->unit_kernel_multiplier, 1,
                         MP_RELIEF_TABLE_HALF);
}

int MP_GlowBlurHalfWidth(const MP_Params* params, float v) {
  return MP_TruncToRange(std::sqrt(params->previewscalingfactor) * v * 25.0f, 0, 1 << 20);
}
