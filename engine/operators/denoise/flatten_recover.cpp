// Luminance flatten and recover denoising. Arguments (both): `radius` (r0 =
// trunc(radius * 50 * preview scale * unit multiplier)), `strength`,
// `masking` (the mask curve), the layer row and `areas`.
//
// DeNoiseFlatten: radius on the loop step's grid; each neighbour weighs
// 1 - (kx^2 + ky^2) / (2 r^2). The weighted mean absolute luminance
// difference D (times 16 * 65535, capped) gives t = (D / 65535)^e, e = 1.49 s
// + 0.01; the pixel's three channels are scaled by one factor toward the
// ratio of the mean luminance to its own, fully where t = 0 (flat) and not
// at all where t = 1. It reads neighbours from the luminance plane only and
// writes the destination directly.
//
// DeNoiseRecover: works on the source and a reference, the destination's
// content when the call starts. Radius r0 - r0 mod 4 (at least 1), loop step
// 4, Gaussian kernel weights. Where the reference's luminance varies around
// a pixel (t up to 1), each reference channel Q moves toward Q times the
// ratio of the source's luminance to the reference's, by the share t * s * Q.
// The blend steps use the reference in place of the source colour. It writes
// the scratch image, copied into the destination at the end.
//
// A pixel whose walk visits no neighbour keeps its value (Recover: the
// reference's).

#include "operators/denoise/flatten_recover.h"

#include "core/buffers.h"
#include "core/mathutil.h"
#include "core/parameters.h"
#include "framework/index_guard.h"
#include "framework/kernel_weights.h"
#include "framework/operator_registry.h"
#include "framework/splines.h"
#include "image/copy_transform.h"
#include "operators/frame/driver_frame.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/denoise/flatten_recover_args.h"
#include "framework/operator_args_view.h"

namespace {

constexpr float kU = MP_U16_TO_FLOAT;

struct FlattenOp {
  const uint16_t* plane;
  MP_KernelWalk walk;
  float c2;     // 1 / (2 r^2), the plain worker's factor
  float twoR2;  // 2 r^2, the blending worker's divisor
  float lr, lg, lb;

  int Row(int y) const { return y; }

  // The factor of the pixel's channels for centre luminance l0 (0..1); false
  // without neighbours.
  template <bool Blend>
  bool Factor(int x, int y, float l0, int L0, float* f) const {
    float sw = 0.0f, sl = 0.0f, sd = 0.0f;
    MP_WalkKernel(walk, x, y, [&](int col, int ky, int kx) {
      const float q = float(kx * kx + ky * ky);
      const float w = Blend ? 1.0f - q / twoR2 : 1.0f - q * c2;
      const float ln = float(plane[size_t(y + ky) * size_t(walk.width) + size_t(col)]) / 65535.0f;
      sw += w;
      sl += ln * w;
      sd += MP_Fabs(l0 - ln) * w;
    });
    if (!(sw > 0.0f)) return false;
    const float inv = 1.0f / sw;
    const float D = MP_ClampF(inv * sd * 1048560.0f, 0.0f, 65535.0f);
    const float t = MP_SharedFloatTable[MP_TruncToRange(D, 0, 65535)];
    const float ratio = inv * sl / (l0 + 0.001f);
    const float v = MP_CurveTable[L0];
    *f = (ratio * (1.0f - t) + t) * v + (1.0f - v);
    return true;
  }

  void Plain(int y, int x, const uint16_t* s, uint16_t* d) const {
    const int L0 = plane[size_t(y) * size_t(walk.width) + size_t(x)];
    float f;
    if (!Factor<false>(x, y, float(L0) / 65535.0f, L0, &f)) {
      d[0] = s[0], d[1] = s[1], d[2] = s[2];
      return;
    }
    for (int c = 0; c < 3; ++c) d[c] = uint16_t(MP_TruncToRange(MP_MinF(float(s[c]) * f, 65535.0f), 0, 65535));
  }

  void Effect(int y, int x, const uint16_t*, const float* S, float* E) const {
    const float l0 = lg * S[1] + lr * S[0] + lb * S[2];
    float f;
    if (!Factor<true>(x, y, l0, MP_TruncToRange(l0 * 65535.0f, 0, 65535), &f)) {
      E[0] = S[0], E[1] = S[1], E[2] = S[2];
      return;
    }
    for (int c = 0; c < 3; ++c) E[c] = MP_MinF(S[c] * f, 1.0f);
  }
};

// The frame's source is the reference; `source` the operator's own input.
struct RecoverOp {
  const uint16_t* source;
  const uint16_t* plane;  // of the reference
  MP_KernelWalk walk;
  float s;
  float lr, lg, lb;

  int Row(int y) const { return y; }

  // Q is the reference colour.
  void Effect(int y, int x, const uint16_t*, const float* Q, float* E) const {
    const float lq = lg * Q[1] + lr * Q[0] + lb * Q[2];
    const int L0 = MP_TruncToRange(lq * 65535.0f, 0, 65535);
    float sw = 0.0f, sd = 0.0f;
    MP_WalkKernel(walk, x, y, [&](int col, int ky, int kx) {
      const float k = MP_KernelWeightRow(ky)[kx];
      const int dd = L0 - int(plane[size_t(y + ky) * size_t(walk.width) + size_t(col)]);
      sw += k;
      sd += float(dd < 0 ? -dd : dd) * k;
    });
    if (!(sw > 0.0f)) {
      E[0] = Q[0], E[1] = Q[1], E[2] = Q[2];
      return;
    }
    const float t = MP_ClampF((1.0f / sw) / 65535.0f * sd * 4.0f, 0.0f, 1.0f);
    const uint16_t* p = source + (size_t(y) * size_t(walk.width) + size_t(x)) * 3;
    const float P[3] = {float(p[0]) * kU, float(p[1]) * kU, float(p[2]) * kU};
    const float lp = lg * P[1] + lr * P[0] + lb * P[2];
    const float k = lq > 0.0f ? lp / lq : lp;
    const float a = t * s;
    const float v = MP_CurveTable[L0];
    for (int c = 0; c < 3; ++c) {
      const float aq = a * Q[c];
      const float m = MP_MinF((1.0f - aq) * Q[c] + aq * k * Q[c], 1.0f);
      E[c] = m * v + (1.0f - v) * Q[c];
    }
  }
};

uint16_t* AllocPlane(int width, int height) {
  return static_cast<uint16_t*>(MP_AllocLarge(uint64_t(uint32_t(width)) * uint64_t(uint32_t(height)), 2));
}

}  // namespace

int MP_calcPixelDeNoiseFlatten(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_DeNoiseFlattenArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_GridRadius grid = MP_GridRadiusOf(params, 50.0f);
  const int r = grid.r;
  const float e = args.get<"strength">() * 1.49f + 0.01f;
  MP_FramePolicy policy = MP_FRAME_SHARPEN;
  policy.output = MP_FrameOutput::Direct;
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, policy,
                               MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                            args.LayerRow(), args.AreasRow()},
                               MP_PlaneBytes(width, height));
  if (rc != MP_SUCCESS || run.empty) return rc;
  auto* plane = reinterpret_cast<uint16_t*>(run.extra);
  MP_LuminancePlaneStage(src, plane, width, height, params);
  MP_ParallelBands(65536u, MP_UI_GetIdealThreadCount(), [params, e](uint32_t f, uint32_t t, uint32_t) {
    MP_CurveRowLUT(params, 2, int(f), int(t));
    for (uint32_t i = f; i < t; ++i) MP_SharedFloatTable[i] = MP_Pow(float(i) * kU, e);
  });
  const float twoR2 = float(r * r * 2);
  const FlattenOp op{
      plane,        MP_KernelWalk{width, height, r, grid.step, params->lx, MP_UI_GetPanoramaMode() != 0},
      1.0f / twoR2, twoR2,
      params->lumr, params->lumg,
      params->lumb};
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

int MP_calcPixelDeNoiseRecover(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_DeNoiseRecoverArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const float rf = args.get<"radius">() * 50.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
  const int r0 = MP_TruncToRange(rf, 0, MP_KERNEL_TABLE_HALF);
  const int r = MP_MaxI(r0 - r0 % 4, 1);
  uint16_t* plane = AllocPlane(width, height);
  if (!plane) return MP_OUTOFMEMORY;
  // The reference (the destination's content) is the frame's source colour.
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, MP_FRAME_SHARPEN,
                               MP_FrameArgs{width, height, dst, dst, srcPixelBytes, dstPixelBytes, params,
                                            args.LayerRow(), args.AreasRow()});
  if (rc != MP_SUCCESS) {
    MP_FreeLarge(plane);
    return rc;
  }
  const int T = MP_UI_GetIdealThreadCount();
  MP_FillKernelWeights(r, MP_GaussKernelScale(r), T, params);
  MP_LuminancePlaneStage(dst, plane, width, height, params);
  MP_FillCurveTable(params, args.Row<"masking">(), T);
  const RecoverOp op{src,
                     plane,
                     MP_KernelWalk{width, height, r, 4, params->lx, MP_UI_GetPanoramaMode() != 0},
                     args.get<"strength">(),
                     params->lumr,
                     params->lumg,
                     params->lumb};
  MP_FrameRunPasses(run, op);
  const int end = MP_FrameEnd(run);
  MP_FreeLarge(plane);
  return end;
}

void MP_RegisterFlattenRecover() {
  MP_RegisterOperator("MP_calcPixelDeNoiseFlatten", &MP_calcPixelDeNoiseFlatten);
  MP_RegisterOperatorArgs("MP_calcPixelDeNoiseFlatten", MP_DeNoiseFlattenArgs);
  MP_RegisterOperator("MP_calcPixelDeNoiseRecover", &MP_calcPixelDeNoiseRecover);
  MP_RegisterOperatorArgs("MP_calcPixelDeNoiseRecover", MP_DeNoiseRecoverArgs);
}
