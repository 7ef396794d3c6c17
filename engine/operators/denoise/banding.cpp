// Banding denoise. Arguments: `radius` (r0 = trunc(radius * 500 * preview
// scale * unit multiplier), loop step s = loopstep + r0 / trunc(cpu
// multiplier), r = r0 - r0 mod s, at least 1), `intensity` (e = intensity *
// 1.45 + 0.05), `masking` (the mask curve), the layer row and `areas`.
//
// Each neighbour weighs R[|d|] * K(ky, kx), R[i] = 1 / (i / 65535 + 0.01);
// with the weighted mean absolute difference D (times 32, capped at 65535)
// t = (D / 65535)^e is the share the pixel keeps against the bilateral mean.
// A pixel whose walk visits no neighbour keeps its value.

#include "operators/denoise/banding.h"

#include "operators/frame/bilateral_sums.h"

#include "core/mathutil.h"
#include "core/parameters.h"
#include "framework/kernel_shape.h"
#include "framework/index_guard.h"
#include "framework/kernel_weights.h"
#include "framework/operator_registry.h"
#include "framework/splines.h"
#include "image/copy_transform.h"
#include "operators/frame/driver_frame.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/denoise/banding_args.h"
#include "framework/operator_args_view.h"

namespace {

constexpr float kU = MP_U16_TO_FLOAT;

float g_BandingWeight[65536];  // R[i]

using BandingSums = MP_BilateralColourSums;

struct BandingOp {
  const uint16_t* source;
  const uint16_t* plane;
  MP_BilateralWalk walk;
  float lr, lg, lb;

  int Row(int y) const { return y; }

  BandingSums Gather(int x, int y, int L0) const {
    return MP_GatherBilateralColour<true>(walk, plane, source, x, y, L0,
                                          MP_AbsDifferenceWeight(g_BandingWeight, L0));
  }

  static float Share(float D) {
    const float c = MP_MinF(D, 65535.0f);
    return MP_SharedFloatTable[MP_TruncToRange(c, 0, 65535)];
  }

  void Plain(int y, int x, const uint16_t* s, uint16_t* d) const {
    const int L0 = plane[size_t(y) * size_t(walk.width) + size_t(x)];
    const BandingSums m = Gather(x, y, L0);
    if (!(m.w > 0.0f)) {
      d[0] = s[0], d[1] = s[1], d[2] = s[2];
      return;
    }
    const float inv = 1.0f / m.w;
    const float t = Share(m.d * inv * 32.0f);
    const float v = MP_CurveTable[L0];
    const float a = 1.0f - v + v * t;
    const float b = inv * ((1.0f - t) * v);
    const float sum[3] = {m.r, m.g, m.b};
    for (int c = 0; c < 3; ++c) d[c] = uint16_t(MP_TruncToRange(float(s[c]) * a + sum[c] * b, 0, 65535));
  }

  void Effect(int y, int x, const uint16_t*, const float* S, float* E) const {
    const int L0 = MP_TruncToRange((lg * S[1] + lr * S[0] + lb * S[2]) * 65535.0f, 0, 65535);
    const BandingSums m = Gather(x, y, L0);
    if (!(m.w > 0.0f)) {
      E[0] = S[0], E[1] = S[1], E[2] = S[2];
      return;
    }
    const float inv = 1.0f / m.w;
    const float t = Share(m.d * inv * kU * 32.0f * 65535.0f);
    const float v = MP_CurveTable[L0];
    const float mean[3] = {m.r * inv * kU, m.g * inv * kU, m.b * inv * kU};
    for (int c = 0; c < 3; ++c) E[c] = (t * S[c] + (1.0f - t) * mean[c]) * v + (1.0f - v) * S[c];
  }
};

}  // namespace

int MP_calcPixelDeNoiseBanding(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_DeNoiseBandingArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_GridRadius grid = MP_GridRadiusOf(params, 500.0f);
  const int step = grid.step, r = grid.r;
  const float e = args.get<"intensity">() * 1.45f + 0.05f;
  MP_FrameRun run;
  const uint64_t planeBytes = MP_PlaneBytes(width, height);
  const int rc = MP_FrameBegin(run, MP_FRAME_SHARPEN,
                               MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                            args.LayerRow(), args.AreasRow()},
                               planeBytes);
  if (rc != MP_SUCCESS || run.empty) return rc;
  auto* plane = reinterpret_cast<uint16_t*>(run.extra);
  const int n = MP_MinI(16, MP_UI_GetIdealThreadCount());
  MP_LuminancePlaneStage(src, plane, width, height, params);
  MP_FillKernelWeights(r, MP_GaussKernelScale(r), n, params);
  const float c = 0.001f * 10.0f;
  MP_ParallelBands(65536u, n, [params, e, c](uint32_t f, uint32_t t, uint32_t) {
    MP_CurveRowLUT(params, 2, int(f), int(t));
    for (uint32_t i = f; i < t; ++i) {
      g_BandingWeight[i] = 1.0f / (float(i) * kU + c);
      MP_SharedFloatTable[i] = MP_Pow(float(i) * kU, e);
    }
  });
  const BandingOp op{
      src,
      plane,
      MP_BilateralWalkOf(MP_KernelWalk{width, height, r, step, params->lx, MP_UI_GetPanoramaMode() != 0}),
      params->lumr,
      params->lumg,
      params->lumb};
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

void MP_RegisterBandingDenoise() {
  MP_RegisterOperator("MP_calcPixelDeNoiseBanding", &MP_calcPixelDeNoiseBanding);
  MP_RegisterOperatorArgs("MP_calcPixelDeNoiseBanding", MP_DeNoiseBandingArgs);
}
