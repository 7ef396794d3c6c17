// Bilateral enhance operators.
//
//   Enhance         `radius`, `detail`, `microDetail`, `masking` (the mask curve)
//   ColorEnhance    `radius`, `detail` (power = 1 - 0.5 detail), `microContrast`,
//                   `targetColourRed` .. `targetColourBlue`
//   ArtworkEnhance  `radius`, `detail` (power = 0.5 - 0.5 detail + 0.001)
// each then the layer row and `areas`.
//
// Radius r0 = trunc(radius * 500 * preview scale * unit multiplier) on the loop
// step's grid (the step at least 1). Each neighbour weighs K(dy, dx) times
// I[d] = 1 / (|d| / 65535 + 0.001) of its luminance difference d; Enhance
// averages the signed root of d, the others its signed power. The spatial
// scale is 65535 / (2 r^2) (Gaussian), or 1 / r^2 (flat) for ArtworkEnhance.
// A pixel whose walk visits no neighbour keeps its colour.

#include "operators/enhance/enhance.h"

#include <cmath>

#include "core/mathutil.h"
#include "core/parameters.h"
#include "framework/kernel_shape.h"
#include "framework/index_guard.h"
#include "framework/kernel_weights.h"
#include "framework/operator_registry.h"
#include "framework/splines.h"
#include "operators/frame/driver_frame.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/enhance/enhance_args.h"
#include "framework/operator_args_view.h"

namespace {

constexpr float kU = MP_U16_TO_FLOAT;

enum class Kind { Detail, Colour, Artwork };

// Signed difference table D[d]: -f(i) for d >= 0, +f(i) below (i = -1 - d).
template <class F>
void FillSigned(uint32_t first, uint32_t end, F&& f) {
  for (uint32_t i = first; i < end; ++i) {
    const float v = f(float(i) * kU);
    MP_SimilarityPowerTable[MP_TWO_SIDED_ZERO + i] = -v;
    MP_SimilarityPowerTable[MP_TWO_SIDED_ZERO - 1 - i] = v;
  }
}

template <Kind K>
struct EnhanceOp {
  const uint16_t* plane;
  MP_KernelWalk walk;
  float detail, micro;  // Enhance: detail, micro detail; ColorEnhance: -, micro contrast
  float target[3];      // ColorEnhance

  int Row(int y) const { return y; }

  // Sums of w and w * D over the neighbourhood, relative to the luminance l0.
  void Scan(int x, int y, int l0, float* sw, float* su, float* sa) const {
    const int w = walk.width;
    MP_WalkKernel(walk, x, y, [&](int col, int ky, int kx) {
      const int l1 = plane[size_t(y + ky) * size_t(w) + size_t(col)];
      const int d = MP_TWO_SIDED_ZERO + l1 - l0;
      const float wt = MP_KernelWeightRow(ky)[kx] * MP_SimilarityTable[d];
      *sw += wt;
      *su += wt * MP_SimilarityPowerTable[d];
      if (sa) *sa += float(l1) * wt;
    });
  }

  // The operator's value of the pixel (unclamped) and, for Enhance, the
  // mask weight it is mixed with.
  void Value(int x, int y, const float* c, bool plainIndex, float* E) const {
    const int l0 = plane[size_t(y) * size_t(walk.width) + size_t(x)];
    const float n = 1.0f / (sqrtf(c[1] * c[1] + c[0] * c[0] + c[2] * c[2]) + 0.001f);
    if constexpr (K == Kind::Detail) {
      float S = 0.0f, U = 0.0f;
      Scan(x, y, l0, &S, &U, nullptr);
      const float e = S > 0.0f ? U * (1.0f / S) : 0.0f;
      const float g =
          ((1.0f + 5.0f * n * e) * micro + (1.0f + 1.3f * e) * (1.0f - micro)) * detail + (1.0f - detail);
      const float a =
          plainIndex ? MP_CurveTable[l0] : MP_CurveTable[MP_TruncToRange(float(l0) * kU * 65535.0f, 0, 65535)];
      for (int k = 0; k < 3; ++k)
        E[k] = plainIndex ? (g * a + (1.0f - a)) * c[k] : (1.0f - a) * c[k] + a * (g * c[k]);
    } else if constexpr (K == Kind::Colour) {
      const float m =
          (MP_Fabs(target[0] - n * c[0]) + MP_Fabs(target[1] - n * c[1]) + MP_Fabs(target[2] - n * c[2])) *
          0.333333f;
      const float q = (MP_CurveTable[MP_TruncToRange((1.0f - m) * 65535.0f, 0, 65535)] - 0.1f) / 0.9f;
      if (!(q > 0.0f)) {
        E[0] = c[0], E[1] = c[1], E[2] = c[2];
        return;
      }
      float S = 0.0001f, U = 0.0f;
      Scan(x, y, l0, &S, &U, nullptr);
      const float e = U * (1.0f / S);
      const float g = ((e + 1.0f) * (1.0f - micro) + (5.0f * n * e + 1.0f) * micro) * q + (1.0f - q);
      for (int k = 0; k < 3; ++k) E[k] = g * c[k];
    } else {
      float S1 = 0.0f, dummy = 0.0f, A = 0.0f;
      Scan(x, y, l0, &S1, &dummy, &A);
      if (!(S1 > 0.0f)) {
        E[0] = c[0], E[1] = c[1], E[2] = c[2];
        return;
      }
      const int mean = MP_TruncToRange(A * kU / S1 * 65535.0f, 0, 65535);
      float S2 = 0.0f, U = 0.0f;
      Scan(x, y, mean, &S2, &U, nullptr);
      const float g = S2 > 0.0f ? U / S2 + 1.0f : 1.0f;
      for (int k = 0; k < 3; ++k) E[k] = g * c[k];
    }
  }

  void Plain(int y, int x, const uint16_t* s, uint16_t* d) const {
    const float c[3] = {float(s[0]) * kU, float(s[1]) * kU, float(s[2]) * kU};
    float E[3];
    Value(x, y, c, true, E);
    for (int k = 0; k < 3; ++k) d[k] = MP_FloatToU16(MP_ClampF(E[k], 0.0f, 1.0f));
  }
  void Effect(int y, int x, const uint16_t*, const float* S, float* E) const { Value(x, y, S, false, E); }
};

// The second slider of the bilateral step: the micro detail, the micro
// contrast; the artwork enhance has none.
template <Kind K, const auto& Table>
float Micro(const MP_ArgView<Table>& args) {
  if constexpr (K == Kind::Detail) return args.template get<"microDetail">();
  else if constexpr (K == Kind::Colour) return args.template get<"microContrast">();
  else return 0.0f;
}

template <Kind K, const auto& Table>
int RunEnhance(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
               MP_Params* params) {
  using Args = MP_ArgView<Table>;
  const Args args(params);
  const int layerRow = Args::LayerRow(), geometryRow = Args::AreasRow();
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_GridRadius grid = MP_GridRadiusOf(params, 500.0f);
  const int step = grid.step, r = grid.r;
  const float scale = K == Kind::Artwork ? 1.0f / float(r * r) : 65535.0f / float(r * 2 * r);
  MP_FramePolicy policy = MP_FRAME_SHARPEN;
  policy.output = MP_FrameOutput::Direct;
  MP_FrameRun run;
  const uint64_t planeBytes = MP_PlaneBytes(width, height);
  const int rc = MP_FrameBegin(
      run, policy,
      MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params, layerRow, geometryRow},
      planeBytes);
  if (rc != MP_SUCCESS || run.empty) return rc;
  auto* plane = reinterpret_cast<uint16_t*>(run.extra);
  const int T = MP_UI_GetIdealThreadCount();
  const int bands = K == Kind::Detail ? MP_MinI(16, T) : T;
  MP_LuminancePlaneStage(src, plane, width, height, params);
  MP_FillKernelWeights(r, scale, bands, params);
  EnhanceOp<K> op{plane,
                  MP_KernelWalk{width, height, r, step, params->lx, MP_UI_GetPanoramaMode() != 0},
                  args.template get<"detail">(),
                  Micro<K, Table>(args),
                  {0.0f, 0.0f, 0.0f}};
  if constexpr (K == Kind::Detail) {
    MP_ParallelBands(65536u, bands, [params](uint32_t f, uint32_t e, uint32_t) {
      MP_FillSimilarityRange(MP_SimilarityTable, f, e, 0.001f);
      FillSigned(f, e, [](float v) { return sqrtf(v); });
      MP_CurveRowLUT(params, Args::template Row<"masking">(), int(f), int(e));
    });
  } else {
    const float d = args.template get<"detail">();
    const float power = K == Kind::Colour ? 1.0f - 0.5f * d : 0.5f - 0.5f * d + 0.001f;
    MP_ParallelBands(65536u, bands, [power](uint32_t f, uint32_t e, uint32_t) {
      FillSigned(f, e, [power](float v) { return MP_Pow(v, power); });
      MP_FillSimilarityRange(MP_SimilarityTable, f, e, 0.001f);
      if constexpr (K == Kind::Colour)
        for (uint32_t i = f; i < e; ++i) MP_CurveTable[i] = MP_Pow(float(i) * kU, 24.0f);
    });
    if constexpr (K == Kind::Colour) {
      const MP_Vec3 t = MP_Normalize3(args.template get<"targetColourRed">() + 0.001f,
                                      args.template get<"targetColourGreen">() + 0.001f,
                                      args.template get<"targetColourBlue">() + 0.001f);
      op.target[0] = t.x, op.target[1] = t.y, op.target[2] = t.z;
    }
  }
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

}  // namespace

int MP_calcPixelEnhance(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                        MP_Params* params) {
  return RunEnhance<Kind::Detail, MP_EnhanceArgs>(width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

int MP_calcPixelColorEnhance(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                             int dstPixelBytes, MP_Params* params) {
  return RunEnhance<Kind::Colour, MP_ColorEnhanceArgs>(width, height, src, dst, srcPixelBytes, dstPixelBytes,
                                                       params);
}

int MP_calcPixelArtworkEnhance(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params) {
  return RunEnhance<Kind::Artwork, MP_ArtworkEnhanceArgs>(width, height, src, dst, srcPixelBytes, dstPixelBytes,
                                                          params);
}

void MP_RegisterEnhance() {
  MP_RegisterOperator("MP_calcPixelEnhance", &MP_calcPixelEnhance);
  MP_RegisterOperatorArgs("MP_calcPixelEnhance", MP_EnhanceArgs);
  MP_RegisterOperator("MP_calcPixelColorEnhance", &MP_calcPixelColorEnhance);
  MP_RegisterOperatorArgs("MP_calcPixelColorEnhance", MP_ColorEnhanceArgs);
  MP_RegisterOperator("MP_calcPixelArtworkEnhance", &MP_calcPixelArtworkEnhance);
  MP_RegisterOperatorArgs("MP_calcPixelArtworkEnhance", MP_ArtworkEnhanceArgs);
}
