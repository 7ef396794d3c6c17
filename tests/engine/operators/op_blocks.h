#pragma once
// Parameter blocks that several operator suites run with: one place, so a
// change to an operator's rows is made once.

#include "engine/operators/op_fixture.h"
#include "framework/kernel_shape.h"
#include "mp_types.h"

namespace optest {

// Non-local means (per channel and luminance): strength and radius rows,
// a flat curve, then the layer row.
inline void NLMBlock(MP_Params* p) {
  p->p[0][0] = 0.6f;
  p->p[1][0] = 0.223f;
  FlatCurve(p, 2, 1.0f);
  Layer(p, 3, 0, 100);
}

// Local tone mapping: radius 4 on a step of 2, edge protection on.
inline void LocalTMBlock(MP_Params* p) {
  p->p[0][0] = 0.02f;
  p->p[1][0] = 0.6f;
  p->p[2][0] = 0.4f;
  FlatCurve(p, 5, 1.0f);
  Layer(p, 6, 0, 100);
  p->unit_kernel_multiplier = 0.5f;
  p->loopstep = 1;
  p->cpu_loopstep_mulitplier = 4.0f;
  p->kernel_exponent = 2.0f;
  p->tmedgeprotectexp = 1.0f;
  p->tmedgeprotectmul = 0.5f;
  MP_CalcKernelGeometry(10, p);
}

// Pencil painting (grey and colour): radius 3.
inline void PaintPencilBlock(MP_Params* p) {
  p->previewscalingfactor = 0.12f;  // radius 3
  p->unit_kernel_multiplier = 1.0f;
  p->kernel_exponent = 2.0f;
  MP_CalcKernelGeometry(3, p);
  p->p[0][0] = 0.3f;
  p->p[1][0] = 0.6f;
  FlatCurve(p, 2, 0.8f);
  Layer(p, 3, 0, 100);
}

}  // namespace optest
