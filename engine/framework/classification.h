#pragma once
// Operator classes by name: which operators are neutral at their current
// values, must see the whole image, never run on an OpenCL device, are masks,
// tone-mapping operators or read the chain's original image. Every test
// compares whole names byte for byte; a name in no entry gets the default.

#include <cstdint>

struct MP_Params;

// 0 when the operator would leave the image unchanged with these values
// (it is then skipped), else 1. A null block counts as effective.
int MP_IsOperatorEffective(const char* name, const MP_Params* params);
// 1 when the operator must process the whole image in one piece.
int MP_IsWholeImageOperator(const char* name);
// 1 when the operator must not run on an OpenCL device; for ten kernels the
// answer is their force-CPU flag. 0 for a name outside the catalogue.
int MP_IsCPUOnlyOperator(const char* name);
int MP_IsMaskRemoveOperator(const char* name);
int MP_IsMaskOperator(const char* name);
int MP_IsToneMappingOperator(const char* name);
int MP_NeedsOriginalImage(const char* name);

// Per-kernel force-CPU flags (engine state, all 0 at start). Only the
// fourteen kernels of MP_ForceCPUKernels (classification_tables.h) have a
// flag: setting another name does nothing, reading it gives 0.
void MP_SetKernelForceCPU(const char* name, uint32_t flag);
uint32_t MP_GetKernelForceCPU(const char* name);
void MP_ResetKernelForceCPU();
