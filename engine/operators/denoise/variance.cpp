// Variance denoising. Arguments: `radius` (R = max(1, trunc(radius * 50 *
// preview scale * unit multiplier))), `smoothing` (the difference exponent
// e = smoothing * 0.999 + 0.001), `masking` (the mask curve), the layer row
// and `areas`.
// Taps (dx, dy) of the block's kernel rows weigh K(dx, dy) (Gaussian of
// deviation R) times Q[d] = 1 / (|d| / 65535 + 0.05); with the weighted mean
// a of (|d| / 65535)^e the filtered channel is mean * (1 - a) + a * c.

#include "operators/denoise/variance.h"

#include "core/mathutil.h"
#include "core/parameters.h"
#include "framework/index_guard.h"
#include "framework/kernel_weights.h"
#include "framework/operator_registry.h"
#include "framework/splines.h"
#include "operators/frame/driver_frame.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/denoise/variance_args.h"
#include "framework/operator_args_view.h"

namespace {

constexpr float kU = MP_U16_TO_FLOAT;

struct VarianceOp {
  const uint16_t* source;
  const uint16_t* plane;
  MP_KernelWalk walk;

  int Row(int y) const { return y; }

  // value = (1 - w) * c + w * filtered for the centre components c in the
  // given scale (1 for 16-bit units, 1/65535 for the blend form).
  void Filter(int x, int y, const float* c, float unit, float* out) const {
    const int w = walk.width;
    const int32_t L0 = plane[size_t(y) * size_t(w) + size_t(x)];
    float st = 0.0f, sp = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
    MP_WalkKernel(walk, x, y, [&](int col, int ky, int kx) {
      const size_t i = size_t(y + ky) * size_t(w) + size_t(col);
      const int d = MP_TWO_SIDED_ZERO + int32_t(plane[i]) - L0;
      const float t = MP_KernelWeightRow(ky)[kx] * MP_SimilarityTable[d];
      st += t;
      sp += t * MP_SimilarityPowerTable[d];
      const uint16_t* n = source + i * 3;
      sr += t * float(n[0]);
      sg += t * float(n[1]);
      sb += t * float(n[2]);
    });
    const float inv = 1.0f / st;
    const float a = sp * inv;
    const float m = MP_CurveTable[L0];
    const float sums[3] = {sr * unit, sg * unit, sb * unit};
    for (int k = 0; k < 3; ++k) {
      const float filtered = sums[k] * (inv * (1.0f - a)) + a * c[k];
      out[k] = (1.0f - m) * c[k] + m * filtered;
    }
  }

  void Plain(int y, int x, const uint16_t* s, uint16_t* d) const {
    const float c[3] = {float(s[0]), float(s[1]), float(s[2])};
    float v[3];
    Filter(x, y, c, 1.0f, v);
    for (int k = 0; k < 3; ++k) d[k] = uint16_t(MP_TruncToRange(v[k], 0, 65535));
  }
  void Effect(int y, int x, const uint16_t*, const float* S, float* E) const { Filter(x, y, S, kU, E); }
};

}  // namespace

int MP_calcPixelDeNoiseVariance(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_DeNoiseVarianceArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const float rf = args.get<"radius">() * 50.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
  const int R = rf >= 1.0f ? int(MP_MinF(rf, float(MP_KERNEL_TABLE_HALF))) : 1;
  const float e = args.get<"smoothing">() * 0.999f + 0.001f;
  MP_FrameRun run;
  const uint64_t planeBytes = MP_PlaneBytes(width, height);
  const int rc = MP_FrameBegin(run, MP_FRAME_SHARPEN,
                               MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                            args.LayerRow(), args.AreasRow()},
                               planeBytes);
  if (rc != MP_SUCCESS || run.empty) return rc;
  auto* plane = reinterpret_cast<uint16_t*>(run.extra);
  const int T = MP_UI_GetIdealThreadCount();
  MP_LuminancePlaneStage(src, plane, width, height, params);
  MP_FillKernelWeights(R, MP_GaussKernelScale(R), T, params);
  MP_FillBilateralTables(params, args.Row<"masking">(), e, 0.05f, T);
  const VarianceOp op{src, plane, MP_KernelWalk{width, height, R, 1, params->lx, MP_UI_GetPanoramaMode() != 0}};
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

void MP_RegisterVarianceDenoise() {
  MP_RegisterOperator("MP_calcPixelDeNoiseVariance", &MP_calcPixelDeNoiseVariance);
  MP_RegisterOperatorArgs("MP_calcPixelDeNoiseVariance", MP_DeNoiseVarianceArgs);
}
