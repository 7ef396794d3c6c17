// Bilateral smoothing family.
//
//   ImageSmooth    `radius`, `edgeSharpness`, `masking` (the curve)
//   ChannelSmooth  `radius`, `red`, `green`, `blue`
//   VeilingGlare   `radius`, `strength`, `masking` (the curve)
// each then the layer row and `areas`.
//
// Radius r0 = trunc(radius * 500 * preview scale * unit multiplier), loop step q =
// loopstep + r0 / trunc(cpu multiplier), r = r0 - r0 mod q (at least 1). The
// neighbourhood is sampled every q pixels; each neighbour weighs
// K(dy, dx) (Gaussian, scale 65535 / (2 r^2)) times W[Yn - Y0] (similarity,
// 1 / (|d| / 65535 + eps)). A pixel whose walk visits no neighbour keeps its
// value.

#include "operators/frame/entry_check.h"
#include "operators/smooth/bilateral_smooth.h"

#include "core/mathutil.h"
#include "core/parameters.h"
#include "framework/kernel_shape.h"
#include "framework/index_guard.h"
#include "framework/kernel_weights.h"
#include "framework/operator_args_view.h"
#include "framework/operator_registry.h"
#include "framework/splines.h"
#include "image/copy_transform.h"
#include "operators/frame/driver_frame.h"
#include "operators/families.h"
#include "operators/smooth/bilateral_smooth_args.h"

namespace {

constexpr float kU = MP_U16_TO_FLOAT;

enum class Kind { Image, Channel, Veiling };

// The bilateral sums of one pixel; sumP only for ImageSmooth.
struct Sums {
  float w = 0.0f, r = 0.0f, g = 0.0f, b = 0.0f, p = 0.0f;
};

template <Kind K>
struct SmoothOp {
  const uint16_t* source;
  const uint16_t* plane;
  MP_KernelWalk walk;
  float strength[3];  // ChannelSmooth: per channel; VeilingGlare: s in [0]

  int Row(int y) const { return y; }

  Sums Gather(int x, int y) const {
    const int w = walk.width;
    const int32_t Y0 = plane[size_t(y) * size_t(w) + size_t(x)];
    Sums s;
    MP_WalkKernel(walk, x, y, [&](int col, int ky, int kx) {
      const size_t i = size_t(y + ky) * size_t(w) + size_t(col);
      const uint16_t* n = source + i * 3;
      const int d = MP_TWO_SIDED_ZERO + int32_t(plane[i]) - Y0;
      const float wn = MP_SimilarityTable[d] * MP_KernelWeightRow(ky)[kx];
      s.w += wn;
      s.r += float(n[0]) * wn;
      s.g += float(n[1]) * wn;
      s.b += float(n[2]) * wn;
      if constexpr (K == Kind::Image) s.p += wn * MP_SimilarityPowerTable[d];
    });
    return s;
  }

  // The operator's value of channel c from the mean M (same units as c;
  // `full` is the full scale, 65535 or 1).
  float Value(int ch, float c, float M, float t, float u, float full) const {
    if constexpr (K == Kind::Image) {
      return u * ((1.0f - t) * M + t * c) + (1.0f - u) * c;
    } else if constexpr (K == Kind::Channel) {
      const float sc = strength[ch];
      return (1.0f - sc) * c + sc * M;
    } else {
      const float s = strength[0];
      const float delta = M - c;
      const float mag = delta > 0.0f ? delta : -delta;
      const float idx = full == 1.0f ? mag * 65535.0f : mag;
      const int i = MP_TruncToRange(idx, 0, 65535);
      const float e = delta > 0.0f ? c - MP_SharedFloatTable[i] * full : c + MP_SharedFloatTable[i] * full;
      const float e2 = MP_ClampF((1.0f - s) * c + s * e, 0.0f, full);
      return u * e2 + (1.0f - u) * c;
    }
  }

  float Curve(int x, int y) const {
    if constexpr (K == Kind::Channel) {
      return 0.0f;
    } else {
      return MP_CurveTable[plane[size_t(y) * size_t(walk.width) + size_t(x)]];
    }
  }

  void Plain(int y, int x, const uint16_t* s, uint16_t* d) const {
    const Sums m = Gather(x, y);
    if (!(m.w > 0.0f)) {
      d[0] = s[0], d[1] = s[1], d[2] = s[2];
      return;
    }
    const float inv = 1.0f / m.w;
    const float M[3] = {m.r * inv, m.g * inv, m.b * inv};
    const float t = m.p * inv, u = Curve(x, y);
    for (int c = 0; c < 3; ++c)
      d[c] = uint16_t(MP_TruncToRange(Value(c, float(s[c]), M[c], t, u, 65535.0f), 0, 65535));
  }

  void Effect(int y, int x, const uint16_t*, const float* S, float* E) const {
    const Sums m = Gather(x, y);
    if (!(m.w > 0.0f)) {
      E[0] = S[0], E[1] = S[1], E[2] = S[2];
      return;
    }
    const float inv = 1.0f / m.w;
    const float M[3] = {m.r * inv * kU, m.g * inv * kU, m.b * inv * kU};
    const float t = m.p * inv, u = Curve(x, y);
    for (int c = 0; c < 3; ++c) E[c] = Value(c, S[c], M[c], t, u, 1.0f);
  }
};

template <Kind K>
int RunSmooth(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
              MP_Params* params, int layerRow, int geometryRow) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_GridRadius rad = MP_GridRadiusOf(params, 500.0f);
  MP_FrameRun run;
  const uint64_t planeBytes = MP_PlaneBytes(width, height);
  const int rc = MP_FrameBegin(
      run, MP_FRAME_SHARPEN,
      MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params, layerRow, geometryRow},
      planeBytes);
  if (rc != MP_SUCCESS || run.empty) return rc;
  auto* plane = reinterpret_cast<uint16_t*>(run.extra);
  const int T = MP_UI_GetIdealThreadCount();
  MP_LuminancePlaneStage(src, plane, width, height, params);
  MP_FillKernelWeights(rad.r, MP_GaussKernelScale(rad.r), T, params);

  SmoothOp<K> op{src,
                 plane,
                 MP_KernelWalk{width, height, rad.r, rad.step, params->lx, MP_UI_GetPanoramaMode() != 0},
                 {0.0f, 0.0f, 0.0f}};
  if constexpr (K == Kind::Image) {
    using Args = MP_ArgView<MP_ImageSmoothArgs>;
    const float k = (Args(params).get<"edgeSharpness">() * 0.999f + 0.001f) * 2.0f;
    MP_FillBilateralTables(params, Args::Row<"masking">(), k, 0.05f, T);
  } else if constexpr (K == Kind::Channel) {
    const MP_ArgView<MP_ChannelSmoothArgs> args(params);
    op.strength[0] = args.get<"red">();
    op.strength[1] = args.get<"green">();
    op.strength[2] = args.get<"blue">();
    MP_ParallelBands(65536u, T, [](uint32_t f, uint32_t e, uint32_t) {
      MP_FillSimilarityRange(MP_SimilarityTable, f, e, 0.05f);
    });
  } else {
    using Args = MP_ArgView<MP_VeilingGlareArgs>;
    const float s = Args(params).get<"strength">();
    op.strength[0] = s;
    const float eps = 0.001f * 10.0f;
    MP_ParallelBands(65536u, T, [params, s, eps](uint32_t f, uint32_t e, uint32_t) {
      MP_CurveRowLUT(params, Args::Row<"masking">(), int(f), int(e));
      const float ex = 1.0f - s * 0.5f;
      for (uint32_t i = f; i < e; ++i) MP_SharedFloatTable[i] = MP_Pow(float(i) * kU, ex);
      MP_FillSimilarityRange(MP_SimilarityTable, f, e, eps);
    });
  }
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

}  // namespace

int MP_calcPixelImageSmooth(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                            int dstPixelBytes, MP_Params* params) {
  return RunSmooth<Kind::Image>(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, 3, 4);
}

int MP_calcPixelChannelSmooth(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params) {
  return RunSmooth<Kind::Channel>(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, 4, 5);
}

int MP_calcPixelVeilingGlare(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                             int dstPixelBytes, MP_Params* params) {
  return RunSmooth<Kind::Veiling>(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, 3, 4);
}

void MP_RegisterBilateralSmooth() {
  MP_RegisterOperator("MP_calcPixelImageSmooth", &MP_calcPixelImageSmooth);
  MP_RegisterOperatorArgs("MP_calcPixelImageSmooth", MP_ImageSmoothArgs);
  MP_RegisterOperator("MP_calcPixelChannelSmooth", &MP_calcPixelChannelSmooth);
  MP_RegisterOperatorArgs("MP_calcPixelChannelSmooth", MP_ChannelSmoothArgs);
  MP_RegisterOperator("MP_calcPixelVeilingGlare", &MP_calcPixelVeilingGlare);
  MP_RegisterOperatorArgs("MP_calcPixelVeilingGlare", MP_VeilingGlareArgs);
}
