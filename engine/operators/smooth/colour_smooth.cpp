// Colour and sky smoothing. Arguments (both): `radius` (r0 = trunc(radius *
// 500 * preview scale * unit multiplier) on the loop step's grid),
// `edgeSharpness` (e = (edgeSharpness * 0.999 + 0.001) * 2),
// `targetColourRed` .. `targetColourBlue`, the layer row and `areas`. No mask
// curve: the curve table holds
// the colour similarity curve C24[i] = (i / 65535)^24.
//
// Each pixel takes a bilateral mean of its neighbourhood (Gaussian K times
// Sm[d] = 1 / (|d| / 65535 + 0.05)); the weighted mean of X[d] = (|d| /
// 65535)^e is the share f of the source pixel, so strong luminance
// differences keep it. The result is applied by C24 of how close the
// direction of the neighbourhood's summed colour lies to the target's (an
// L1 distance dd of unit vectors). SkySmooth's plain worker indexes C24 by
// trunc((3 - dd) * 21845) instead of trunc((1 - dd / 3) * 65535). The
// workers read neighbouring source pixels and write the scratch image. A
// pixel whose walk visits no neighbour keeps its value.

#include "operators/frame/entry_check.h"
#include "operators/smooth/colour_smooth.h"

#include "operators/frame/bilateral_sums.h"

#include "core/mathutil.h"
#include "core/parameters.h"
#include "framework/index_guard.h"
#include "framework/kernel_weights.h"
#include "framework/operator_registry.h"
#include "framework/splines.h"
#include "operators/frame/driver_frame.h"
#include "operators/families.h"
#include "operators/smooth/colour_smooth_args.h"
#include "framework/operator_args_view.h"

// The arguments of the operators of this file, by identifier: their tables
// share one layout, so the helpers read every operator's block through one view.
using NamedArgs = MP_ArgView<MP_ColorSmoothArgs>;
static_assert(MP_SameArgLayout(MP_ColorSmoothArgs, MP_SkySmoothArgs));

namespace {

constexpr float kU = MP_U16_TO_FLOAT;

template <bool Sky>
struct ColourSmoothOp {
  const uint16_t* source;
  const uint16_t* plane;
  MP_KernelWalk walk;
  MP_Vec3 target;

  int Row(int y) const { return y; }

  // E from the source colour P; `skyIndex` selects the sky operator's curve index.
  void Smooth(int x, int y, const float* P, float* E, bool skyIndex) const {
    const int L0 = plane[size_t(y) * size_t(walk.width) + size_t(x)];
    float sw = 0.0f, sx = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
    MP_WalkKernel(walk, x, y, [&](int col, int ky, int kx) {
      const size_t i = size_t(y + ky) * size_t(walk.width) + size_t(col);
      const int d = MP_TWO_SIDED_ZERO + int(plane[i]) - L0;
      const float w = MP_SimilarityTable[d] * MP_KernelWeightRow(ky)[kx];
      const uint16_t* n = source + i * 3;
      sw += w;
      sx += w * MP_SimilarityPowerTable[d];
      sr += float(n[0]) * w;
      sg += float(n[1]) * w;
      sb += float(n[2]) * w;
    });
    if (!(sw > 0.0f)) {
      E[0] = P[0], E[1] = P[1], E[2] = P[2];
      return;
    }
    const float inv = 1.0f / sw;
    const float f = sx * inv;
    const float sum[3] = {sr, sg, sb};
    const MP_Vec3 N = MP_Normalize3(sr + 0.001f, sg + 0.001f, sb + 0.001f);
    const float dd = MP_Fabs(target.x - N.x) + MP_Fabs(target.y - N.y) + MP_Fabs(target.z - N.z);
    const float idx = skyIndex ? (3.0f - dd) * 21845.0f : (1.0f - dd * 0.33333f) * 65535.0f;
    const float v = MP_CurveTable[MP_TruncToRange(idx, 0, 65535)];
    for (int c = 0; c < 3; ++c) {
      const float M = (1.0f - f) * (sum[c] * inv / 65535.0f) + f * P[c];
      E[c] = M * v + (1.0f - v) * P[c];
    }
  }

  void Plain(int y, int x, const uint16_t* s, uint16_t* d) const {
    const float P[3] = {float(s[0]) * kU, float(s[1]) * kU, float(s[2]) * kU};
    float E[3];
    Smooth(x, y, P, E, Sky);
    MP_FrameStore(d, E);
  }

  // The blending worker is the same for both operators.
  void Effect(int y, int x, const uint16_t*, const float* S, float* E) const { Smooth(x, y, S, E, false); }
};

template <bool Sky>
int Run(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
        MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_GridRadius grid = MP_GridRadiusOf(params, 500.0f);
  const MP_FrameArgs args{
      width, height, src, dst, srcPixelBytes, dstPixelBytes, params, NamedArgs::LayerRow(), NamedArgs::AreasRow()};
  const int T = MP_UI_GetIdealThreadCount();
  MP_FrameRun run;
  uint16_t* plane;
  const int rc = MP_BeginLuminanceFrame(run, MP_FRAME_SHARPEN, args, grid.r, T, &plane);
  if (rc != MP_SUCCESS || !plane) return rc;
  const float e = (NamedArgs(params).get<"edgeSharpness">() * 0.999f + 0.001f) * 2.0f;
  MP_ParallelBands(65536u, T, [e](uint32_t f, uint32_t t, uint32_t) {
    MP_FillTwoSided(MP_SimilarityPowerTable, f, t, [e](uint32_t i) { return MP_Pow(float(i) * kU, e); });
    MP_FillSimilarityRange(MP_SimilarityTable, f, t, 0.05f);
    for (uint32_t i = f; i < t; ++i) MP_CurveTable[i] = MP_Pow(float(i) * kU, 24.0f);
  });
  const MP_Vec3 target = MP_Normalize3(NamedArgs(params).get<"targetColourRed">() + 0.001f,
                                       NamedArgs(params).get<"targetColourGreen">() + 0.001f,
                                       NamedArgs(params).get<"targetColourBlue">() + 0.001f);
  const ColourSmoothOp<Sky> op{src, plane, MP_WalkOf(args, grid.r, grid.step), target};
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

}  // namespace

int MP_calcPixelColorSmooth(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                            int dstPixelBytes, MP_Params* params) {
  return Run<false>(width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

int MP_calcPixelSkySmooth(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params) {
  return Run<true>(width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

void MP_RegisterColourSmooth() {
  MP_RegisterOperator("MP_calcPixelColorSmooth", &MP_calcPixelColorSmooth);
  MP_RegisterOperatorArgs("MP_calcPixelColorSmooth", MP_ColorSmoothArgs);
  MP_RegisterOperator("MP_calcPixelSkySmooth", &MP_calcPixelSkySmooth);
  MP_RegisterOperatorArgs("MP_calcPixelSkySmooth", MP_SkySmoothArgs);
}
