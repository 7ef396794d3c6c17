#pragma once
// Blend-pass workers of the effect operators' separate blend pass: the
// frame's geometry blend worker (base = the job's source, effect = the job's
// result image, written to the job's destination, which may be either) with
// the geometry row fixed, whatever the job record names.

#include "core/taskpool.h"

void MP_MT_BlendPassRow8Worker(TaskFuncParams p);
void MP_MT_BlendPassRow7Worker(TaskFuncParams p);
void MP_MT_BlendPassRow5Worker(TaskFuncParams p);
