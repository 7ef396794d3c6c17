// Local contour and colour contrast: the edge-aware Gaussian mean of the
// local contrast operator on the unfiltered image, without a detail mask.
//
//   LocalContour   `radius`, `strength` (s = (strength - 0.5) * 3), `masking`
//   ColorContrast  `radius`, `strength` (s = (strength - 0.25) * 8), `masking`
// each then the layer row and `areas`.
//
// Radius r0 = trunc(radius * 500 * preview scale * unit multiplier) on the loop
// step's grid. A neighbour weighs W[Ln - L] * K(ky, kx), W[d] = 1 / (|d| /
// 65535 + 0.01), K the Gaussian of deviation r.
//
// LocalContour brightens (s > 0) or darkens each channel by a * c^2, a =
// 20 s |L - mean| / 65535; it reads neighbours from the luminance plane only
// and writes the destination directly. ColorContrast pushes each channel
// away from the local mean colour by Qs[|c - M|] = s v^(1 + 4v), mixed with
// the pixel's luminance; it reads neighbouring source pixels and so writes
// the scratch image. A pixel whose walk visits no neighbour keeps its value.

#include "operators/frame/entry_check.h"
#include "operators/smooth/local_contour.h"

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
#include "operators/smooth/local_contour_args.h"
#include "framework/operator_args_view.h"

// The arguments of the operators of this file, by identifier: their tables
// share one layout, so the helpers read every operator's block through one view.
using NamedArgs = MP_ArgView<MP_LocalContourArgs>;
static_assert(MP_SameArgLayout(MP_LocalContourArgs, MP_ColorContrastArgs));

namespace {

constexpr float kU = MP_U16_TO_FLOAT;

// The luminance sums of local contour around a pixel of centre luminance L.
struct LuminanceSums {
  float w = 0.0f, l = 0.0f;
};

LuminanceSums GatherLuminance(const MP_KernelWalk& walk, const uint16_t* plane, int x, int y, int L) {
  LuminanceSums s;
  MP_WalkKernel(walk, x, y, [&](int col, int ky, int kx) {
    const int ln = plane[size_t(y + ky) * size_t(walk.width) + size_t(col)];
    const float wt = MP_SimilarityTable[MP_TWO_SIDED_ZERO + ln - L] * MP_KernelWeightRow(ky)[kx];
    s.w += wt;
    s.l += float(ln) * wt;
  });
  return s;
}

struct LocalContourOp {
  const uint16_t* plane;
  MP_KernelWalk walk;
  float s;

  int Row(int y) const { return y; }

  void Effect(int y, int x, const uint16_t*, const float* S, float* E) const {
    const int L = plane[size_t(y) * size_t(walk.width) + size_t(x)];
    const LuminanceSums n = GatherLuminance(walk, plane, x, y, L);
    if (!(n.w > 0.0f)) {
      E[0] = S[0], E[1] = S[1], E[2] = S[2];
      return;
    }
    const float mean = n.l / n.w;
    const float d = MP_Fabs(float(L) - mean) / 65535.0f;
    const float v = 1.0f - 20.0f * s * d;
    const float a = 1.0f - v;
    const float m = MP_CurveTable[L];
    for (int c = 0; c < 3; ++c) {
      const float e = MP_ClampF(S[c] + a * S[c] * S[c], 0.0f, 1.0f);
      E[c] = (1.0f - m) * S[c] + m * e;
    }
  }
};

// The colour contrast of one pixel from its centre luminance L (l0 = its
// 0..1 value) and source colour S.
struct ColourContrastOp {
  const uint16_t* source;
  const uint16_t* plane;
  MP_BilateralWalk walk;
  float s;
  float lr, lg, lb;

  int Row(int y) const { return y; }

  void Contrast(int x, int y, int L, float l0, const float* S, float* E) const {
    const MP_BilateralColourSums n = MP_GatherBilateralColour<false>(walk, plane, source, x, y, L,
                                                                     MP_TwoSidedSimilarity(MP_SimilarityTable, L));
    if (!(n.w > 0.0f)) {
      E[0] = S[0], E[1] = S[1], E[2] = S[2];
      return;
    }
    const float sum[3] = {n.r, n.g, n.b};
    const float k = s / 7.0f;
    const float m = MP_CurveTable[L];
    for (int c = 0; c < 3; ++c) {
      const float M = sum[c] / (65535.0f * n.w);
      const float d = S[c] - M;
      float a = M * k + (1.0f - k) * l0;
      if (d >= 0.0f) a += MP_SharedFloatTable[MP_TruncToRange(d * 65535.0f, 0, 65535)];
      else a -= MP_SharedFloatTable[MP_TruncToRange(-d * 65535.0f, 0, 65535)];
      const float e = MP_ClampF(a * S[c] / (l0 + 0.001f), 0.0f, 1.0f);
      E[c] = (1.0f - m) * S[c] + m * e;
    }
  }

  // The plain worker takes the centre luminance from the 14-bit plane.
  void Plain(int y, int x, const uint16_t* s0, uint16_t* d) const {
    const int L = plane[size_t(y) * size_t(walk.width) + size_t(x)];
    const float S[3] = {float(s0[0]) * kU, float(s0[1]) * kU, float(s0[2]) * kU};
    float E[3];
    Contrast(x, y, L, float(L) / 65535.0f, S, E);
    MP_FrameStore(d, E);
  }

  // The blending worker from the float luminance of the source.
  void Effect(int y, int x, const uint16_t*, const float* S, float* E) const {
    (void)y;
    const float Y0 = lr * S[0] + lg * S[1] + lb * S[2];
    Contrast(x, y, MP_TruncToRange(Y0 * 65535.0f, 0, 65535), Y0, S, E);
  }
};

enum class Kind { Contour, Colour };

template <Kind K>
int Run(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
        MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_GridRadius grid = MP_GridRadiusOf(params, 500.0f);
  MP_FramePolicy policy = MP_FRAME_SHARPEN;
  if constexpr (K == Kind::Contour) policy.output = MP_FrameOutput::Direct;
  const MP_FrameArgs args{
      width, height, src, dst, srcPixelBytes, dstPixelBytes, params, NamedArgs::LayerRow(), NamedArgs::AreasRow()};
  const int T = MP_UI_GetIdealThreadCount();
  MP_FrameRun run;
  uint16_t* plane;
  const int rc = MP_BeginLuminanceFrame(run, policy, args, grid.r, T, &plane);
  if (rc != MP_SUCCESS || !plane) return rc;
  const float s = K == Kind::Contour ? (NamedArgs(params).get<"strength">() - 0.5f) * 3.0f
                                     : (NamedArgs(params).get<"strength">() - 0.25f) * 8.0f;
  MP_ParallelBands(65536u, T, [=](uint32_t f, uint32_t e, uint32_t) {  // s in the colour form only
    MP_CurveRowLUT(params, 2, int(f), int(e));
    MP_FillSimilarityRange(MP_SimilarityTable, f, e, 0.01f);
    if constexpr (K == Kind::Colour)
      for (uint32_t i = f; i < e; ++i) {
        const float v = float(i) * kU;
        MP_SharedFloatTable[i] = s * MP_Pow(v, 1.0f + 4.0f * v);
      }
  });
  const MP_KernelWalk walk = MP_WalkOf(args, grid.r, grid.step);
  if constexpr (K == Kind::Contour) MP_FrameRunPasses(run, LocalContourOp{plane, walk, s});
  else
    MP_FrameRunPasses(
        run, ColourContrastOp{src, plane, MP_BilateralWalkOf(walk), s, params->lumr, params->lumg, params->lumb});
  return MP_FrameEnd(run);
}

}  // namespace

int MP_calcPixelLocalContour(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                             int dstPixelBytes, MP_Params* params) {
  return Run<Kind::Contour>(width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

int MP_calcPixelColorContrast(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params) {
  return Run<Kind::Colour>(width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

void MP_RegisterLocalContour() {
  MP_RegisterOperator("MP_calcPixelLocalContour", &MP_calcPixelLocalContour);
  MP_RegisterOperatorArgs("MP_calcPixelLocalContour", MP_LocalContourArgs);
  MP_RegisterOperator("MP_calcPixelColorContrast", &MP_calcPixelColorContrast);
  MP_RegisterOperatorArgs("MP_calcPixelColorContrast", MP_ColorContrastArgs);
}
