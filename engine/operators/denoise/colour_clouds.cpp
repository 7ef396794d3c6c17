// Colour clouds ("Entrauschen Farbwolken"). Arguments: `radius` (r0 =
// trunc(radius * 500 * preview scale * unit multiplier) on the loop step's
// grid), `strength` s, `masking`, the layer row and `areas`.
//
// Each neighbour weighs Ws[|Ln - L|] * K(ky, kx), Ws[i] = 1 / (i / 65535 +
// 0.01), K the Gaussian of deviation r. The weighted mean luminance
// deviation D (times 32, capped at 65535) gives the share p = Pw[D] =
// ((D / 65535)^e)^2, e = 0.05 + 1.95 s, that the pixel keeps of its own colour
// against the bilateral mean colour; the result is then scaled back to the
// pixel's luminance, so only chroma changes. The workers read neighbouring
// source pixels and write the scratch image. A pixel whose walk visits no
// neighbour keeps its value.

#include "operators/denoise/colour_clouds.h"

#include "operators/frame/bilateral_sums.h"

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
#include "operators/denoise/colour_clouds_args.h"
#include "framework/operator_args_view.h"

namespace {

constexpr float kU = MP_U16_TO_FLOAT;

using CloudSums = MP_BilateralColourSums;

struct ColourCloudsOp {
  const uint16_t* source;
  const uint16_t* plane;
  MP_BilateralWalk walk;
  float lr, lg, lb;

  int Row(int y) const { return y; }

  CloudSums Gather(int x, int y, int L) const {
    return MP_GatherBilateralColour<true>(walk, plane, source, x, y, L,
                                          MP_AbsDifferenceWeight(MP_SimilarityTable + MP_TWO_SIDED_ZERO, L));
  }

  static float Keep(const CloudSums& s) {
    const float det = MP_MinF(32.0f * s.d / s.w, 65535.0f);
    return MP_SharedFloatTable[MP_TruncToRange(det, 0, 65535)];
  }

  void Plain(int y, int x, const uint16_t* c, uint16_t* d) const {
    const int L = plane[size_t(y) * size_t(walk.width) + size_t(x)];
    const CloudSums s = Gather(x, y, L);
    if (!(s.w > 0.0f)) {
      d[0] = c[0], d[1] = c[1], d[2] = c[2];
      return;
    }
    const float p = Keep(s);
    const float sum[3] = {s.r, s.g, s.b};
    float a[3];
    for (int k = 0; k < 3; ++k) a[k] = p * float(c[k]) + (1.0f - p) * sum[k] / s.w;
    const float lum1 = lr * a[0] + lg * a[1] + lb * a[2] + 0.001f;
    const float m = MP_CurveTable[L];
    for (int k = 0; k < 3; ++k) {
      const float out = MP_MinF((1.0f - m) * float(c[k]) + m * a[k] * float(L) / lum1, 65535.0f);
      d[k] = uint16_t(MP_TruncToRange(out, 0, 65535));
    }
  }

  void Effect(int y, int x, const uint16_t*, const float* S, float* E) const {
    const float Y0 = lr * S[0] + lg * S[1] + lb * S[2];
    const int L = MP_TruncToRange(Y0 * 65535.0f, 0, 65535);
    const CloudSums s = Gather(x, y, L);
    if (!(s.w > 0.0f)) {
      E[0] = S[0], E[1] = S[1], E[2] = S[2];
      return;
    }
    const float p = Keep(s);
    const float sum[3] = {s.r, s.g, s.b};
    float a[3];
    for (int k = 0; k < 3; ++k) a[k] = p * S[k] + (1.0f - p) * (sum[k] / (65535.0f * s.w));
    const float lum1 = lr * a[0] + lg * a[1] + lb * a[2] + 0.001f;
    const float m = MP_CurveTable[L];
    for (int k = 0; k < 3; ++k) E[k] = (1.0f - m) * S[k] + m * MP_MinF(a[k] * Y0 / lum1, 1.0f);
  }
};

}  // namespace

int MP_calcPixelColorClouds(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                            int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_ColorCloudsArgs> named(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_GridRadius grid = MP_GridRadiusOf(params, 500.0f);
  const MP_FrameArgs args{
      width, height, src, dst, srcPixelBytes, dstPixelBytes, params, named.LayerRow(), named.AreasRow()};
  const int n = MP_MinI(16, MP_UI_GetIdealThreadCount());
  MP_FrameRun run;
  uint16_t* plane;
  const int rc = MP_BeginLuminanceFrame(run, MP_FRAME_SHARPEN, args, grid.r, n, &plane);
  if (rc != MP_SUCCESS || !plane) return rc;
  const float e = 0.05f + 1.95f * named.get<"strength">();
  MP_ParallelBands(65536u, n, [params, e](uint32_t f, uint32_t t, uint32_t) {
    MP_CurveRowLUT(params, 2, int(f), int(t));
    MP_FillSimilarityRange(MP_SimilarityTable, f, t, 0.01f);
    for (uint32_t i = f; i < t; ++i) {
      const float v = MP_Pow(float(i) * kU, e);
      MP_SharedFloatTable[i] = v * v;
    }
  });
  const ColourCloudsOp op{src,          plane,        MP_BilateralWalkOf(args, grid.r, grid.step),
                          params->lumr, params->lumg, params->lumb};
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

void MP_RegisterColourClouds() {
  MP_RegisterOperator("MP_calcPixelColorClouds", &MP_calcPixelColorClouds);
  MP_RegisterOperatorArgs("MP_calcPixelColorClouds", MP_ColorCloudsArgs);
}
