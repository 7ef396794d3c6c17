#include "framework/param_sanitiser.h"

#include <cmath>
#include <initializer_list>

#include "framework/operator_args.h"
#include "mp_params.h"

namespace {

struct ScalarField {
  float MP_Params::*field;
  float start;  // taken by NaN and infinities
  float lo;
  float hi;
};

constexpr float kL = MP_PARAMS_VALUE_LIMIT;

// The scalar floats in block order, with the start values of the engine
// settings they are copied from.
constexpr ScalarField kScalars[] = {
    {&MP_Params::lumr, 0.3333f, -kL, kL},
    {&MP_Params::lumg, 0.3334f, -kL, kL},
    {&MP_Params::lumb, 0.3333f, -kL, kL},
    {&MP_Params::lummin, 0.0f, -kL, kL},
    {&MP_Params::lummax, 0.0f, -kL, kL},
    {&MP_Params::previewscalingfactor, 1.0f, 0.0f, 1.0f},
    {&MP_Params::kernel_exponent, 4.0f, 0.01f, 999.0f},
    {&MP_Params::anim_count, 0.0f, -kL, kL},
    {&MP_Params::videoposinseconds, 0.0f, -kL, kL},
    {&MP_Params::videodurationinseconds, 0.0f, -kL, kL},
    {&MP_Params::gpu_loopstep_mulitplier, 0.0f, -kL, kL},
    {&MP_Params::cpu_loopstep_mulitplier, 0.0f, -kL, kL},
    {&MP_Params::unit_kernel_multiplier, 0.5f, -kL, kL},
    {&MP_Params::tmedgeprotectexp, 1.0f, -kL, kL},
    {&MP_Params::tmedgeprotectmul, 0.0f, -kL, kL},
};

inline float Sane(float v, float start, float lo, float hi) {
  if (!std::isfinite(v)) return start;
  return v < lo ? lo : (v > hi ? hi : v);
}

void SaneArray(float* v, int n) {
  for (int i = 0; i < n; ++i) v[i] = Sane(v[i], 0.0f, -kL, kL);
}

}  // namespace

namespace {

// The cells of the arguments, before the blanket bound turns their NaNs
// into 0: a cell takes its argument's start value and range instead.
void SaneArgs(MP_Params* params, std::span<const MP_Arg> args) {
  for (const MP_Arg& a : args) {
    if (a.row >= MP_MAX_PARAMETER) continue;
    const int end = a.column + a.cells < MP_MAX_PARAMETERSETS ? a.column + a.cells : MP_MAX_PARAMETERSETS;
    for (int c = a.column; c < end; ++c) {
      float& v = params->p[a.row][c];
      v = Sane(v, a.start, a.lo, a.hi);
    }
  }
}

}  // namespace

void MP_SanitiseParams(MP_Params* params, std::span<const MP_Arg> args) {
  if (params == nullptr) return;
  SaneArgs(params, args);
  MP_SanitiseParams(params);
}

void MP_SanitiseParams(MP_Params* params) {
  if (params == nullptr) return;
  for (const ScalarField& f : kScalars) {
    float& v = params->*f.field;
    v = Sane(v, f.start, f.lo, f.hi);
  }
  for (float* spline : {params->a, params->b, params->c, params->d, params->xp}) SaneArray(spline, 7);
  SaneArray(&params->p[0][0], MP_MAX_PARAMETER * MP_MAX_PARAMETERSETS);
}
