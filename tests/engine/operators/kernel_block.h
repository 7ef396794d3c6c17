#pragma once
// The kernel rows of the neighbourhood operators' tests: radius row p[0][0]
// = r / 10 of the 500 scale at preview scale 0.02 (radius r), loop step 1,
// the block's half-widths filled for r.

#include "core/mathutil.h"
#include "framework/kernel_shape.h"
#include "mp_params.h"

namespace optest {

inline void SmallKernel(MP_Params* p, int r) {
  p->p[0][0] = float(r) / 10.0f;
  p->previewscalingfactor = 0.02f;
  p->unit_kernel_multiplier = 1.0f;
  p->loopstep = 1;
  p->cpu_loopstep_mulitplier = 100.0f;
  p->kernel_exponent = 2.0f;
  MP_CalcKernelGeometry(MP_MaxI(r, 1), p);
}

}  // namespace optest
