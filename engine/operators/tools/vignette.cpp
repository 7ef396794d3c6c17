// Vignette and centre light: tone changes by the distance from a chosen
// centre, measured in units of the shorter side (aspect mix 0) up to
// fractions of each side (aspect mix 1).
#include <cmath>

#include "core/mathutil.h"
#include "framework/index_guard.h"
#include "framework/operator_registry.h"
#include "image/copy_transform.h"
#include "mp_params.h"
#include "mp_types.h"
#include "operators/frame/driver_frame.h"
#include "framework/tonal_tables.h"
#include "operators/tools/tools.h"
#include "operators/families.h"
#include "operators/tools/vignette_args.h"
#include "framework/operator_args_view.h"

namespace {

// The largest gain of a brightening vignette: where the fall-off reaches 0
// the gain would be infinite; this saturates every non-black channel alike.
constexpr float kMaxGain = 1.0e20f;

struct Radial {
  float ax, ay, invW, invH, cx, cy;

  Radial(int width, int height, float m, float cx_, float cy_) : cx(cx_), cy(cy_) {
    const float wf = float(width), hf = float(height);
    const float mind = MP_MinF(wf, hf);
    ax = (wf / mind) * (1.0f - m) + m;
    ay = (hf / mind) * (1.0f - m) + m;
    invW = 1.0f / wf;
    invH = 1.0f / hf;
  }
  float Dy(int y) const { return (float(y) * invH - cy) * ay; }
  float Dx(int x) const { return (float(x) * invW - cx) * ax; }
};

struct VignetteOp {
  Radial geo;
  float s, k, z, z2;
  float tint[3];
  bool tinted;
  const MP_Params* params;

  float Row(int y) const {
    const float dy = geo.Dy(y);
    return dy * dy + z2;
  }
  // The result for channel values v on the scale `unit` (65535 or 1).
  void Compute(float q, int x, const float* v, float* out) const {
    const float dx = geo.Dx(x);
    const float d = sqrtf(dx * dx + q);
    const float c = d > 0.0f ? z / d : 0.0f;
    const float Tv = MP_SharedFloatTable[MP_TruncToRange(c * 65535.0f, 0, 65535)];
    const float t = MP_ClampF((Tv - 0.25f) * 2.0f, 0.0f, 1.0f);
    float F = Tv;
    if (s > 0.0f) F = Tv > 0.0f ? MP_MinF(1.0f / Tv, kMaxGain) : kMaxGain;
    float u[3] = {v[0], v[1], v[2]};
    if (tinted) {
      const float lum = v[0] * params->lumr + v[1] * params->lumg + v[2] * params->lumb;
      for (int ch = 0; ch < 3; ++ch) u[ch] = lum * tint[ch] * (1.0f - t) + v[ch] * t;
    }
    for (int ch = 0; ch < 3; ++ch) out[ch] = u[ch] * k * F + (1.0f - k) * v[ch];
  }
  void Plain(float q, int x, const uint16_t* s16, uint16_t* d) const {
    float v[3], r[3];
    for (int ch = 0; ch < 3; ++ch) v[ch] = MP_MaxF(float(s16[ch]), 1.0f);
    Compute(q, x, v, r);
    for (int ch = 0; ch < 3; ++ch) d[ch] = uint16_t(MP_TruncToRange(r[ch], 0, 65535));
  }
  void Effect(float q, int x, const uint16_t*, const float* S, float* E) const { Compute(q, x, S, E); }
};

struct CenterLightOp {
  Radial geo;
  float a, b;

  float Row(int y) const { return geo.Dy(y); }
  void Effect(float dy, int x, const uint16_t*, const float* S, float* E) const {
    const float dx = geo.Dx(x);
    const float d = sqrtf(dx * dx + dy * dy);
    float e;
    if (1.0f - (2.0f * d - 0.5f) > 0.5f) {
      e = 1.0f - MP_ClampF(1.0f - 2.0f * d, 0.0f, 1.0f) * a;
    } else {
      const float o = 1.0f + b * MP_ClampF(2.0f * d - 1.0f, 0.0f, 1.0f);
      e = o * o * o;
    }
    for (int ch = 0; ch < 3; ++ch) E[ch] = MP_ClampF(powf(S[ch], e), 0.0f, 1.0f);
  }
};

void VignetteTableWorker(TaskFuncParams t) {
  const float n = *static_cast<const float*>(t.pJob);
  for (uint32_t i = t.iFirstRow; i < t.iEndRow; ++i) MP_SharedFloatTable[i] = powf(float(i) * MP_U16_TO_FLOAT, n);
}

MP_FramePolicy Policy() {
  MP_FramePolicy p = MP_FRAME_TONAL;
  p.progress = MP_ProgressCadence::Every4th;
  return p;
}

}  // namespace

int MP_calcPixelVignette(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                         MP_Params* params) {
  const MP_ArgView<MP_VignetteArgs> args(params);
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, Policy(),
                               MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                            args.LayerRow(), args.AreasRow()});
  if (rc != MP_SUCCESS || run.empty) return rc;
  const float off = args.get<"strength">() - 0.5f;
  const float s = MP_Fabs(off) * (off > 0.0f ? 1.0f : (off < 0.0f ? -1.0f : 0.0f)) * 3.9f;
  const float e = 5.0f * args.get<"steepness">() + 1.0f;
  float n = 3.0f * (e * e);
  MP_RunTableJob(&VignetteTableWorker, &n, params, MP_TableJobTasks());
  const float z = 2.0f - MP_Fabs(s);
  VignetteOp op{
      Radial(width, height, args.get<"aspectMix">(), args.get<"centreX">(), args.get<"centreY">()),
      s,
      sqrtf(MP_Fabs(2.0f * s)),
      z,
      z * z,
      {args.get<"tintRed">(), args.get<"tintGreen">(), args.get<"tintBlue">()},
      !(args.get<"tintRed">() == args.get<"tintGreen">() && args.get<"tintGreen">() == args.get<"tintBlue">()),
      params};
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

int MP_calcPixelCenterLight(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                            int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_CenterLightArgs> args(params);
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, Policy(),
                               MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                            args.LayerRow(), args.AreasRow()});
  if (rc != MP_SUCCESS || run.empty) return rc;
  const CenterLightOp op{
      Radial(width, height, args.get<"imageFormat">(), args.get<"centreX">(), args.get<"centreY">()),
      args.get<"centreBright">() * 2.0f - 1.0f, (1.0f - args.get<"surroundingsBright">()) * 2.0f - 1.0f};
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

void MP_RegisterVignette() {
  MP_RegisterOperator("MP_calcPixelVignette", &MP_calcPixelVignette);
  MP_RegisterOperatorArgs("MP_calcPixelVignette", MP_VignetteArgs);
  MP_RegisterOperator("MP_calcPixelCenterLight", &MP_calcPixelCenterLight);
  MP_RegisterOperatorArgs("MP_calcPixelCenterLight", MP_CenterLightArgs);
}
