#include "framework/kernel_weights.h"

#include "core/lookup_tables.h"
#include "framework/index_guard.h"
#include "framework/kernel_shape.h"
#include "framework/mask_planes.h"
#include "framework/splines.h"
#include "mp_params.h"
#include "mp_types.h"

float MP_SimilarityTable[MP_TWO_SIDED_SIZE];
float MP_SimilarityPowerTable[MP_TWO_SIDED_SIZE];

void MP_MT_KernelWeightTableWorker(TaskFuncParams task) {
  const auto& j = *static_cast<const MP_KernelWeightJob*>(task.pJob);
  const int r = j.columns;
  const float g = j.scale;
  const int first = int32_t(task.iFirstRow), last = int32_t(task.iEndRow);
  for (int ky = first; ky <= last; ++ky) {
    float* row =
        MP_KernelWeightTable + (ky + MP_KERNEL_TABLE_HALF) * MP_KERNEL_TABLE_STRIDE + MP_KERNEL_TABLE_HALF;
    for (int kx = -r; kx <= r; ++kx) {
      const int32_t q = kx * kx + ky * ky;
      const float f = float(q) * g;
      const int i = f >= 65535.0f ? 65535 : int(f);
      row[kx] = MP_ExpTable[i < 0 ? 0 : i];
    }
  }
}

void MP_FillKernelWeights(int radius, float scale, int bands, const MP_Params* params) {
  const int r = MP_ClampI(radius, 1, MP_KERNEL_TABLE_HALF);
  const int n = bands < 1 ? 1 : bands;
  const int columns = params ? MP_ClampI(params->lx_max, r, MP_KERNEL_TABLE_HALF) : r;
  MP_KernelWeightJob job{r, scale, columns};
  // Row bands of the 2r + 1 table rows; each row goes to one band only, so no
  // two tasks write the same row. The worker takes its rows as -r .. r, both
  // ends included.
  MP_BandPlan plan;
  plan.total = uint32_t(2 * r + 1);
  plan.bands = n;
  MP_ParallelPlan(plan, [&job, r](uint32_t first, uint32_t end, uint32_t) {
    TaskFuncParams t{};
    t.pJob = &job;
    t.iFirstRow = uint32_t(int32_t(first) - r);
    t.iEndRow = uint32_t(int32_t(end) - 1 - r);
    MP_MT_KernelWeightTableWorker(t);
  });
}

void MP_MT_LuminancePlaneWorker(TaskFuncParams task) {
  const auto& j = *static_cast<const MP_LuminancePlaneJob*>(task.pJob);
  const auto* p = reinterpret_cast<const MP_Params*>(task.pUserC);
  if (!p || !j.source || !j.plane) return;
  MP_MaskLuminanceRows(j.source, nullptr, j.plane, j.width, task.iFirstRow, task.iEndRow,
                       MP_LuminanceWeight14(p->lumr), MP_LuminanceWeight14(p->lumg),
                       MP_LuminanceWeight14(p->lumb));
}

void MP_LuminancePlaneStage(const uint16_t* source, uint16_t* plane, int width, int height,
                            const MP_Params* params) {
  if (width < 1 || height < 1) return;
  MP_LuminancePlaneJob job{width, source, plane, nullptr};
  TaskFuncParams t{};
  t.pJob = &job;
  t.pUserC = reinterpret_cast<uintptr_t>(params);
  MP_DispatchBands(&MP_MT_LuminancePlaneWorker, t, uint32_t(height), MP_UI_GetIdealThreadCount());
}

void MP_FillSimilarityRange(float* table, uint32_t first, uint32_t end, float eps) {
  MP_FillTwoSided(table, first, end, [eps](uint32_t i) { return 1.0f / (float(i) * MP_U16_TO_FLOAT + eps); });
}

void MP_CurveTableRange(const MP_Params* params, int row, float* table, uint32_t first, uint32_t end) {
  const float* r = params->p[row];
  MP_CalcSplineLUT(int(first), int(end), table, r[0], r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7], r[9],
                   r[11]);
}

void MP_CurveRowLUT(const MP_Params* params, int row, int first, int end) {
  MP_CurveTableRange(params, row, MP_CurveTable, uint32_t(first), uint32_t(end));
}

void MP_MT_SplineLUTRowWorker(TaskFuncParams task) {
  MP_CurveRowLUT(reinterpret_cast<const MP_Params*>(task.pUserC), int(task.iUserA), int(task.iFirstRow),
                 int(task.iEndRow));
}

void MP_FillCurveTable(const MP_Params* params, int row, int bands) {
  TaskFuncParams t{};
  t.iUserA = uint32_t(row);
  t.pUserC = reinterpret_cast<uintptr_t>(params);
  MP_DispatchBands(&MP_MT_SplineLUTRowWorker, t, uint32_t(MP_CURVE_TABLE_SIZE), bands);
}

void MP_BilateralTablesRange(const MP_Params* params, int curveRow, float exponent, float eps, uint32_t first,
                             uint32_t end) {
  MP_CurveRowLUT(params, curveRow, int(first), int(end));
  MP_FillTwoSided(MP_SimilarityPowerTable, first, end,
                  [exponent](uint32_t i) { return MP_Pow(float(i) * MP_U16_TO_FLOAT, exponent); });
  MP_FillSimilarityRange(MP_SimilarityTable, first, end, eps);
}

void MP_FillBilateralTables(const MP_Params* params, int curveRow, float exponent, float eps, int bands) {
  MP_ParallelBands(65536u, bands, [=](uint32_t f, uint32_t e, uint32_t) {
    MP_BilateralTablesRange(params, curveRow, exponent, eps, f, e);
  });
}

MP_GridRadius MP_GridRadiusOf(const MP_Params* params, float size) {
  const float rf = params->p[0][0] * size * params->previewscalingfactor * params->unit_kernel_multiplier;
  MP_GridRadius g;
  g.r0 = MP_TruncToRange(rf, 0, MP_KERNEL_TABLE_HALF);
  g.step = MP_calcLoopstep(params->loopstep, g.r0, params);
  g.r = MP_ClampI(g.r0 - g.r0 % g.step, 1, MP_KERNEL_TABLE_HALF);
  return g;
}
