#include "operators/frame/relief_tables.h"

#include <cmath>

#include "core/mathutil.h"
#include "core/parameters.h"
#include "operators/frame/driver_frame.h"
#include "framework/kernel_weights.h"
#include "image/copy_transform.h"
#include "mp_types.h"

float MP_ReliefWeightTable[2 * MP_RELIEF_TABLE_HALF + 1];
float MP_ReliefWeightAbsTable[2 * MP_RELIEF_TABLE_HALF + 1];

void MP_FillReliefWeights(int radius, int reach) {
  reach = MP_ClampI(reach, 0, MP_RELIEF_TABLE_HALF);
  const float r = float(radius);
  for (int k = -reach; k <= reach; ++k) {
    const float w = MP_SignF(float(k)) * r / float((k < 0 ? -k : k) + 1);
    MP_ReliefWeightTable[MP_RELIEF_TABLE_HALF + k] = w;
    MP_ReliefWeightAbsTable[MP_RELIEF_TABLE_HALF + k] = MP_Fabs(w);
  }
}

void MP_MT_ScaledGammaTableWorker(TaskFuncParams t) {
  const float g = *static_cast<const float*>(t.pJob);
  const float scale = g * 0.5f + 1.0f;
  for (uint32_t i = t.iFirstRow; i < t.iEndRow; ++i)
    MP_SharedFloatTable[i] = powf(float(i) * MP_U16_TO_FLOAT, g) * scale;
}

void MP_FillScaledGammaTable(float g, int bands) {
  TaskFuncParams t{};
  t.pJob = &g;
  MP_DispatchBands(&MP_MT_ScaledGammaTableWorker, t, 65536u, bands);
}

void MP_FillSharedCurveTable(const MP_Params* params, int row, int bands) {
  MP_ParallelBands(65536u, bands, [params, row](uint32_t first, uint32_t end, uint32_t) {
    MP_CurveTableRange(params, row, MP_SharedFloatTable, first, end);
  });
}

MP_KernelWalk MP_PrepareRelief(const MP_FrameJob& job, float* plane, int radius, float g) {
  const int threads = MP_UI_GetIdealThreadCount();
  MP_FrameJob lum = job;
  lum.plane = plane;
  TaskFuncParams t{};
  t.pJob = &lum;
  t.pUserC = reinterpret_cast<uintptr_t>(job.params);
  MP_DispatchBands(&MP_MT_FloatLuminanceWorker, t, uint32_t(job.height), threads);
  radius = MP_ClampI(radius, 1, MP_RELIEF_TABLE_HALF);
  MP_FillReliefWeights(radius, MP_MaxI(radius, job.params->lx_max));
  MP_FillScaledGammaTable(g, threads);
  return {job.width, job.height, radius, 1, job.params->lx, MP_UI_GetPanoramaMode() != 0};
}
