#pragma once
// The curve and power tables of the operators (basic tools, grain, tonal,
// lens, bloom, texture and relief operators and others), filled per
// operator call by table jobs before the row passes.
//
// The operators name the engine's shared tables by role; they are these:
//   gamma table (first shared float table)   MP_SharedFloatTable (image/copy_transform.h)
//   curve table (second shared float table)  MP_CurveTable (framework/splines.h)
//   first and second shared integer table    MP_SharedIntLUT, MP_SharedIntLUT2 (image/display.h)
//   exponential profile, square roots        MP_ExpTable, MP_SqrtTable (core/lookup_tables.h)
// A table's contents belong to the operator call that filled it last.

#include <cstdint>

#include "core/taskpool.h"

struct MP_Params;

// Exponents read by the three gamma-table workers (their pJob).
struct MP_GammaTableJob {
  float gamma = 1.0f;
  float gamma2 = 1.0f;
  float gamma3 = 1.0f;
};

// MP_SharedFloatTable[i] = powf(i * (1/65535), g) for i in [first, end), g
// the first, second or third exponent of the job.
void MP_MT_GammaTableWorker(TaskFuncParams t);
void MP_MT_GammaTableWorker2(TaskFuncParams t);
void MP_MT_GammaTableWorker3(TaskFuncParams t);

// The six-point curve of spline row 1, 2, 3 or 6 of the block (pUserC) into
// MP_CurveTable; the blur curve worker writes row 2 into MP_SharedFloatTable.
void MP_MT_SplineLUTRow1Worker(TaskFuncParams t);
void MP_MT_SplineLUTRow2Worker(TaskFuncParams t);
void MP_MT_SplineLUTRow3Worker(TaskFuncParams t);
void MP_MT_SplineLUTRow6Worker(TaskFuncParams t);
void MP_MT_BlurCurveTableWorker(TaskFuncParams t);

// MP_CurveTableRange (a spline row's curve into any table) is the
// framework's (framework/kernel_weights.h).

// Table-job task count: min(16, engine thread count).
int MP_TableJobTasks();

// Runs `worker` over the 65536 table entries in `tasks` tasks (pJob = job,
// pUserC = params) and waits.
void MP_RunTableJob(MP_TaskFunc worker, void* job, const MP_Params* params, int tasks);

// MP_FillCurveTable (the curve of a spline row into MP_CurveTable) is the
// framework's (framework/kernel_weights.h).
// powf(i / 65535, g) into MP_SharedFloatTable in `tasks` tasks.
void MP_FillGammaTable(float g, int tasks);
// The curve of row `row` into MP_CurveTable and trunc(curve * 16384) into
// `ints` (the grain operators' masking tables), in `tasks` tasks.
void MP_FillCurveTables(const MP_Params* params, int row, int32_t* ints, int tasks);
