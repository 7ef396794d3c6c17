#pragma once
// The kernel rows of the neighbourhood operators' tests: radius row p[0][0]
// = r / 10 of the 500 scale at preview scale 0.02 (radius r), loop step 1,
// the block's half-widths filled for r.

#include <memory>

#include "core/mathutil.h"
#include "engine/operators/op_fixture.h"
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

// The block of the kernel denoise operators: radius and strength rows, a
// flat masking curve at `curve` in row 2, the layer in row 3 and the
// half-widths of r0 = trunc(radius * scale).
inline std::unique_ptr<MP_Params> RadiusStrengthBlock(float radius, float strength, float curve, int loopstep,
                                                      float scale) {
  auto p = Block();
  p->p[0][0] = radius;
  p->p[1][0] = strength;
  FlatCurve(p.get(), 2, curve);
  Layer(p.get(), 3, 0, 100);
  p->unit_kernel_multiplier = 1.0f;
  p->loopstep = loopstep;
  p->cpu_loopstep_mulitplier = 100.0f;
  p->kernel_exponent = 2.0f;
  MP_CalcKernelGeometry(MP_MaxI(int(radius * scale), 1), p.get());
  return p;
}

}  // namespace optest
