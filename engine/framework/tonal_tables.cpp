#include "framework/tonal_tables.h"

#include <cmath>

#include "core/mathutil.h"
#include "framework/kernel_weights.h"
#include "framework/splines.h"
#include "image/copy_transform.h"
#include "mp_params.h"
#include "mp_types.h"

namespace {

inline const MP_Params* Block(const TaskFuncParams& t) { return reinterpret_cast<const MP_Params*>(t.pUserC); }

void GammaRange(float g, uint32_t first, uint32_t end) {
  for (uint32_t i = first; i < end; ++i) MP_SharedFloatTable[i] = powf(float(i) * MP_U16_TO_FLOAT, g);
}

struct CurveIntJob {
  int row;
  int32_t* ints;
};

void CurveIntWorker(TaskFuncParams t) {
  const auto& j = *static_cast<const CurveIntJob*>(t.pJob);
  MP_CurveTableRange(Block(t), j.row, MP_CurveTable, t.iFirstRow, t.iEndRow);
  for (uint32_t i = t.iFirstRow; i < t.iEndRow; ++i) j.ints[i] = int32_t(MP_CurveTable[i] * 16384.0f);
}

}  // namespace

void MP_MT_GammaTableWorker(TaskFuncParams t) {
  GammaRange(static_cast<const MP_GammaTableJob*>(t.pJob)->gamma, t.iFirstRow, t.iEndRow);
}
void MP_MT_GammaTableWorker2(TaskFuncParams t) {
  GammaRange(static_cast<const MP_GammaTableJob*>(t.pJob)->gamma2, t.iFirstRow, t.iEndRow);
}
void MP_MT_GammaTableWorker3(TaskFuncParams t) {
  GammaRange(static_cast<const MP_GammaTableJob*>(t.pJob)->gamma3, t.iFirstRow, t.iEndRow);
}

void MP_MT_SplineLUTRow1Worker(TaskFuncParams t) {
  MP_CurveTableRange(Block(t), 1, MP_CurveTable, t.iFirstRow, t.iEndRow);
}
void MP_MT_SplineLUTRow2Worker(TaskFuncParams t) {
  MP_CurveTableRange(Block(t), 2, MP_CurveTable, t.iFirstRow, t.iEndRow);
}
void MP_MT_SplineLUTRow3Worker(TaskFuncParams t) {
  MP_CurveTableRange(Block(t), 3, MP_CurveTable, t.iFirstRow, t.iEndRow);
}
void MP_MT_SplineLUTRow6Worker(TaskFuncParams t) {
  MP_CurveTableRange(Block(t), 6, MP_CurveTable, t.iFirstRow, t.iEndRow);
}
void MP_MT_BlurCurveTableWorker(TaskFuncParams t) {
  MP_CurveTableRange(Block(t), 2, MP_SharedFloatTable, t.iFirstRow, t.iEndRow);
}

int MP_TableJobTasks() { return MP_MinI(16, MP_UI_GetIdealThreadCount()); }

void MP_RunTableJob(MP_TaskFunc worker, void* job, const MP_Params* params, int tasks) {
  TaskFuncParams tmpl{};
  tmpl.pJob = job;
  tmpl.pUserC = reinterpret_cast<uintptr_t>(params);
  MP_DispatchBands(worker, tmpl, 65536u, tasks < 1 ? 1 : tasks);
}

void MP_FillGammaTable(float g, int tasks) {
  MP_GammaTableJob job;
  job.gamma = g;
  MP_RunTableJob(&MP_MT_GammaTableWorker, &job, nullptr, tasks);
}

void MP_FillCurveTables(const MP_Params* params, int row, int32_t* ints, int tasks) {
  CurveIntJob job{row, ints};
  MP_RunTableJob(&CurveIntWorker, &job, params, tasks);
}
