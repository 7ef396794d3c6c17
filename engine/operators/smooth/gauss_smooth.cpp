// Gauss smoothing family. Blur size r = trunc(min(w, h) * a^1.3 * 0.48) of
// the first argument a for all members, so previews and full renders look
// alike.
//
//   GaussSmooth            `size`
//   GaussSaturationSmooth  `size`
//   ReduceVignette         `strength` (the amount), `runs` (the iterations)
//   GaussAura              `size`, `aura` (the amount), `darken`
// each then the layer row and `areas`.
//
// A blur that cannot get its work memory makes the operator return
// MP_OUTOFMEMORY with the destination untouched.

#include "operators/frame/entry_check.h"
#include "operators/smooth/gauss_smooth.h"

#include <cmath>
#include <cstring>

#include "core/buffers.h"
#include "core/colormath.h"
#include "core/mathutil.h"
#include "core/progress.h"
#include "framework/dispatcher.h"
#include "framework/index_guard.h"
#include "framework/kernel_weights.h"
#include "framework/operator_registry.h"
#include "image/box_blur.h"
#include "image/copy_transform.h"
#include "image/image_stats.h"
#include "operators/colour/bw_points.h"
#include "operators/colour/bw_points_args.h"
#include "operators/frame/driver_frame.h"
#include "operators/families.h"
#include "operators/smooth/gauss_smooth_args.h"
#include "framework/operator_args_view.h"

namespace {

constexpr float kU = MP_U16_TO_FLOAT;

// Direct output, progress after every pass.
constexpr MP_FramePolicy kGaussFrame = {MP_PassRule::RowsPerThread, 64, MP_BandEndRule::SinglePrecision,
                                        MP_ProgressCadence::EveryPass, MP_FrameOutput::Direct};

uint64_t ImageBytes(int width, int height) {
  return uint64_t(uint32_t(MP_MaxI(width, 0))) * uint64_t(uint32_t(MP_MaxI(height, 0))) * 6u;
}

// Hue of the blurred copy, the geometric mean of both saturations and the
// source's lightness.
struct SaturationOp {
  const uint16_t* blurred;
  int width;

  int Row(int y) const { return y; }
  void Effect(int y, int x, const uint16_t*, const float* S, float* E) const {
    const uint16_t* b = blurred + (size_t(y) * size_t(width) + size_t(x)) * 3;
    float hB, sB, lB, hS, sS, lS;
    MP_RGBtoHSL(float(b[0]) * kU, float(b[1]) * kU, float(b[2]) * kU, &hB, &sB, &lB);
    MP_RGBtoHSL(S[0], S[1], S[2], &hS, &sS, &lS);
    MP_HSLtoRGB(hB, sqrtf(sS * sB), lS, &E[0], &E[1], &E[2]);
  }
};

void CopyImage(uint16_t* dst, const uint16_t* src, uint64_t bytes) {
  if (dst != src) std::memmove(dst, src, size_t(bytes));
}

}  // namespace

int MP_GaussSmoothSize(int width, int height, float p) {
  const float v = MP_MinF(float(width), float(height)) * MP_Pow(MP_MaxF(p, 0.0f), 1.3f) * 0.48f;
  return MP_TruncToRange(v, 0, 1 << 24);
}

int MP_calcPixelGaussSmooth(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                            int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_GaussSmoothArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const int r = MP_GaussSmoothSize(width, height, args.get<"size">());
  auto* P = static_cast<uint16_t*>(MP_GetScratchBuffer(ImageBytes(width, height)));
  if (!P) return MP_OUTOFMEMORY;
  if (MP_MT_BlurRGB48KernelSize(r, 4, width, height, src, P, 6, 6) != 0) return MP_OUTOFMEMORY;
  return MP_FrameBlendResult(kGaussFrame,
                             MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                          args.LayerRow(), args.AreasRow()},
                             P);
}

int MP_calcPixelGaussSaturationSmooth(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                      int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_GaussSaturationSmoothArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, kGaussFrame,
                               MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                            args.LayerRow(), args.AreasRow()},
                               ImageBytes(width, height));
  if (rc != MP_SUCCESS || run.empty) return rc;
  auto* P = reinterpret_cast<uint16_t*>(run.extra);
  const int r = MP_GaussSmoothSize(width, height, args.get<"size">());
  if (MP_MT_BlurRGB48KernelSize(r, 4, width, height, src, P, 6, 6) != 0) return MP_OUTOFMEMORY;
  MP_FrameRunPasses(run, SaturationOp{P, width});
  return MP_FrameEnd(run);
}

namespace {

struct VignetteStep {
  const uint16_t* a;
  uint16_t* b;
  int width, height;
  float k;
};

void VignetteRows(const VignetteStep& s, uint32_t first, uint32_t end) {
  const float hw = 0.5f * float(s.width), hh = 0.5f * float(s.height);
  for (uint32_t yy = first; yy < end; ++yy) {
    const int y = int(yy);
    const float v = (float(y) - hh) / hh;
    for (int x = 0; x < s.width; ++x) {
      const size_t i = (size_t(y) * size_t(s.width) + size_t(x)) * 3;
      float H, Sat, V, hb, sb, Vb;
      MP_RGBtoHSV(float(s.a[i]) * kU, float(s.a[i + 1]) * kU, float(s.a[i + 2]) * kU, &H, &Sat, &V);
      MP_RGBtoHSV(float(s.b[i]) * kU, float(s.b[i + 1]) * kU, float(s.b[i + 2]) * kU, &hb, &sb, &Vb);
      const float q = sqrtf(sqrtf(V));
      const float V1 = Vb / (V + 0.001f) * V * (1.0f - q) + (1.0f - (1.0f - q)) * V;
      const float Sat1 = MP_MinF(1.0f, 4.0f * sqrtf(V)) * Sat;
      const float u = (float(x) - hw) / hw;
      const float d = sqrtf((u * u + v * v) * 0.5f);
      const float V2 = ((1.0f - d) * V + d * V1) * s.k + (1.0f - s.k) * V;
      float c[3];
      MP_HSVtoRGB(H, Sat1, V2, &c[0], &c[1], &c[2]);
      for (int k = 0; k < 3; ++k) s.b[i + k] = MP_FloatToU16(c[k]);
    }
  }
}

}  // namespace

int MP_calcPixelReduceVignette(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_ReduceVignetteArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const float base = g_fProgressBase, scale = g_fProgressScale;
  const uint64_t bytes = ImageBytes(width, height);
  auto* A = static_cast<uint16_t*>(MP_AllocLarge(bytes, 2));
  if (!A) {
    ProgressUpdate(g_iProgressStepId, scale + base);
    return MP_OUTOFMEMORY;
  }
  uint16_t* B = A + bytes / 2;
  MP_FramePolicy finalStage = kGaussFrame;
  finalStage.progress = MP_ProgressCadence::Never;
  MP_FrameRun run;
  int rc = MP_FrameBegin(run, finalStage,
                         MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                      args.LayerRow(), args.AreasRow()});
  const int r = MP_GaussSmoothSize(width, height, args.get<"strength">());
  const int iterations = MP_TruncToRange(args.get<"runs">() * 8.0f + 4.0001f, 1, 12);
  const VignetteStep step{A, B, width, height, MP_Pow(MP_MaxF(args.get<"strength">(), 0.0f), 0.5f)};
  if (rc == MP_SUCCESS) std::memcpy(A, src, size_t(bytes));
  for (int i = 0; rc == MP_SUCCESS && i < iterations; ++i) {
    if (MP_MT_BlurRGB48KernelSize(2 * r, 2, width, height, A, B, 6, 6) != 0) {
      rc = MP_OUTOFMEMORY;
      break;
    }
    const float fi = float(i), fn = float(iterations);
    ProgressUpdate(g_iProgressStepId, (0.5f / fn + 0.95f * fi / fn) * scale + base);
    MP_RunRowPasses(height, [&step](uint32_t f, uint32_t e, uint32_t) { VignetteRows(step, f, e); });
    ProgressUpdate(g_iProgressStepId, (0.99f / fn + 0.95f * fi / fn) * scale + base);
    if (i + 1 < iterations) std::memcpy(A, B, size_t(bytes));
  }
  if (rc == MP_SUCCESS) {
    ProgressUpdate(g_iProgressStepId, 0.95f * scale + base);
    if (MP_UI_GetCancelRequest() == 0) {
      if (run.blend) {
        run.job.result = B;
        MP_FrameDispatch(run, &MP_MT_GeometryBlendWorker, &run.job);
      } else {
        CopyImage(dst, B, bytes);
      }
    }
  }
  MP_FreeLarge(A);
  ProgressUpdate(g_iProgressStepId, scale + base);
  return rc;
}

namespace {

struct AuraOp {
  const uint16_t* blurred;
  int width;
  float a;

  int Row(int y) const { return y; }
  float Channel(float gs, uint16_t b) const {
    const float screen = 1.0f - (1.0f - float(b) * kU) * (1.0f - gs);
    return MP_ClampF((screen - gs) * a + gs, 0.0f, 1.0f);
  }
  void Plain(int y, int x, const uint16_t* s, uint16_t* d) const {
    const uint16_t* b = blurred + (size_t(y) * size_t(width) + size_t(x)) * 3;
    for (int c = 0; c < 3; ++c) d[c] = MP_FloatToU16(Channel(MP_SharedFloatTable[s[c]], b[c]));
  }
  void Effect(int y, int x, const uint16_t*, const float* S, float* E) const {
    const uint16_t* b = blurred + (size_t(y) * size_t(width) + size_t(x)) * 3;
    for (int c = 0; c < 3; ++c)
      E[c] = Channel(MP_SharedFloatTable[MP_TruncToRange(S[c] * 65535.0f, 0, 65535)], b[c]);
  }
};

int GaussAuraBody(int passes, int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                  int dstPixelBytes, MP_Params* params, uint16_t* blurred, uint16_t* temporary) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  if (!blurred || !temporary) return MP_OUTOFMEMORY;
  const MP_ArgView<MP_GaussAuraArgs> args(params);
  const int r = MP_GaussSmoothSize(width, height, args.get<"size">());
  const float g = args.get<"darken">() * 3.0f + 1.0f;
  float geometry[MP_MAX_PARAMETERSETS];
  std::memcpy(geometry, args.areas(), sizeof(geometry));
  MP_FramePolicy policy = kGaussFrame;
  policy.progress = MP_ProgressCadence::Every4th;
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, policy,
                               MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                            args.LayerRow(), args.AreasRow()});
  if (rc != MP_SUCCESS) return rc;
  MP_ParallelBands(65536u, MP_MinI(16, MP_UI_GetIdealThreadCount()), [g](uint32_t f, uint32_t e, uint32_t) {
    for (uint32_t i = f; i < e; ++i) MP_SharedFloatTable[i] = MP_Pow(float(i) * kU, g);
  });
  if (MP_MT_BlurRGB48KernelSizeEx(r, MP_MaxI(passes, 1), width, height, src, blurred, 6, 6, temporary) != 0)
    return MP_OUTOFMEMORY;
  MP_FrameRunPasses(run, AuraOp{blurred, width, args.get<"aura">()});
  // The stretch between the result's darkest and brightest luminance, limited
  // to the same areas.
  const MP_ArgBlock<MP_AutomaticbwpointArgs> bw(params);
  bw.clearAll();
  bw.setLayer(0.0f, 100.0f);
  bw.copyAreas(geometry);
  if (MP_UI_GetCancelRequest() != 0) return MP_SUCCESS;
  MP_MT_GetLuminanceMinMax(float(width), float(height), dst, &params->lummin, &params->lummax);
  MP_calcPixelautomaticbwpoint(width, height, dst, dst, srcPixelBytes, dstPixelBytes, params);
  return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelGaussAura(int passes, int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params) {
  const uint64_t bytes = ImageBytes(width, height);
  uint64_t both = 0;
  if (__builtin_mul_overflow(bytes, uint64_t(2), &both)) return MP_OUTOFMEMORY;
  auto* block = static_cast<uint16_t*>(MP_GetScratchBuffer(both > 0 ? both : 6));
  if (!block) return MP_OUTOFMEMORY;
  return GaussAuraBody(passes, width, height, src, dst, srcPixelBytes, dstPixelBytes, params, block,
                       block + bytes / 2);
}

int MP_CalcGaussAuraDefault(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                            int dstPixelBytes, MP_Params* params) {
  return MP_calcPixelGaussAura(4, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

int MP_CalcGaussAuraIter(int passes, int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                         int dstPixelBytes, MP_Params* params, uint16_t* blurred, uint16_t* temporary) {
  if (!blurred) return MP_OUTOFMEMORY;
  return GaussAuraBody(passes, width, height, src, dst, srcPixelBytes, dstPixelBytes, params, blurred, temporary);
}

void MP_RegisterGaussSmooth() {
  MP_RegisterOperator("MP_calcPixelGaussSmooth", &MP_calcPixelGaussSmooth);
  MP_RegisterOperatorArgs("MP_calcPixelGaussSmooth", MP_GaussSmoothArgs);
  MP_RegisterOperator("MP_calcPixelGaussSaturationSmooth", &MP_calcPixelGaussSaturationSmooth);
  MP_RegisterOperatorArgs("MP_calcPixelGaussSaturationSmooth", MP_GaussSaturationSmoothArgs);
  MP_RegisterOperator("MP_calcPixelReduceVignette", &MP_calcPixelReduceVignette);
  MP_RegisterOperatorArgs("MP_calcPixelReduceVignette", MP_ReduceVignetteArgs);
  MP_RegisterPassCountOperator("MP_calcPixelGaussAura", &MP_calcPixelGaussAura);
  MP_RegisterOperatorArgs("MP_calcPixelGaussAura", MP_GaussAuraArgs);
}
