// Chromatic aberration ("chromatische Aberrationen korrigieren"). Arguments:
// `radius` (r = max(1, trunc(radius * 30 * preview scale * unit multiplier))),
// `sharpness` (the strength s = sharpness * 20), the layer row and `areas`.
// Stages: the
// luminance plane, a practically flat kernel (scale 1 / r^2), the similarity
// table (eps 0.05), then the row passes into the scratch image.
//
// Per pixel: the weighted mean of |R - Rn| + |G - Gn| + |B - Bn| over the
// neighbourhood, the weight favouring neighbours of similar luminance; the
// amount a = clamp((mean / 3 / 65535 - 0.02) * s, 0, 1) mixes the pixel with
// its luminance Y.

#include "operators/frame/entry_check.h"
#include "operators/smooth/chromatic_aberration.h"

#include "core/mathutil.h"
#include "core/parameters.h"
#include "framework/index_guard.h"
#include "framework/kernel_weights.h"
#include "framework/operator_registry.h"
#include "operators/frame/driver_frame.h"
#include "operators/families.h"
#include "operators/smooth/chromatic_aberration_args.h"
#include "framework/operator_args_view.h"

namespace {

struct AberrationOp {
  const uint16_t* source;
  const uint16_t* plane;
  MP_KernelWalk walk;
  float strength;

  int Row(int y) const { return y; }

  // The correction amount for the centre components c (0..65535).
  float Amount(int x, int y, const int32_t c[3]) const {
    const int w = walk.width;
    const int32_t Y0 = plane[size_t(y) * size_t(w) + size_t(x)];
    float sumW = 0.0f, sumD = 0.0f;
    MP_WalkKernel(walk, x, y, [&](int col, int ky, int kx) {
      const size_t i = size_t(y + ky) * size_t(w) + size_t(col);
      const uint16_t* n = source + i * 3;
      const float weight =
          MP_SimilarityTable[MP_TWO_SIDED_ZERO + int32_t(plane[i]) - Y0] * MP_KernelWeightRow(ky)[kx];
      sumW += weight;
      const int32_t d0 = c[0] - int32_t(n[0]), d1 = c[1] - int32_t(n[1]), d2 = c[2] - int32_t(n[2]);
      const int32_t diff = (d2 < 0 ? -d2 : d2) + (d1 < 0 ? -d1 : d1) + (d0 < 0 ? -d0 : d0);
      sumD += weight * float(diff);
    });
    return MP_ClampF((sumD * 5.085832e-6f / sumW - 0.02f) * strength, 0.0f, 1.0f);
  }

  void Plain(int y, int x, const uint16_t* s, uint16_t* d) const {
    const int32_t c[3] = {s[0], s[1], s[2]};
    const float a = Amount(x, y, c);
    const float Y = float(plane[size_t(y) * size_t(walk.width) + size_t(x)]);
    for (int k = 0; k < 3; ++k) d[k] = uint16_t(MP_TruncToRange(float(c[k]) * (1.0f - a) + Y * a, 0, 65535));
  }

  void Effect(int y, int x, const uint16_t*, const float* S, float* E) const {
    const int32_t c[3] = {int32_t(S[0] * 65535.0f), int32_t(S[1] * 65535.0f), int32_t(S[2] * 65535.0f)};
    const float a = Amount(x, y, c);
    const float Y = float(plane[size_t(y) * size_t(walk.width) + size_t(x)]) * MP_U16_TO_FLOAT;
    for (int k = 0; k < 3; ++k) E[k] = (1.0f - a) * S[k] + a * Y;
  }
};

}  // namespace

int MP_calcPixelChromaticAberration(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                    int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_ChromaticAberrationArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const float rf = args.get<"radius">() * 30.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
  const int r = MP_ClampI(rf >= 1.0f ? int(MP_MinF(rf, 1.0e6f)) : 1, 1, MP_KERNEL_TABLE_HALF);
  MP_FrameRun run;
  const uint64_t planeBytes = MP_PlaneBytes(width, height);
  const int rc = MP_FrameBegin(run, MP_FRAME_SHARPEN,
                               MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                            args.LayerRow(), args.AreasRow()},
                               planeBytes);
  if (rc != MP_SUCCESS || run.empty) return rc;
  auto* plane = reinterpret_cast<uint16_t*>(run.extra);
  const int T = MP_UI_GetIdealThreadCount();
  const int n = MP_MinI(16, T);
  MP_LuminancePlaneStage(src, plane, width, height, params);
  MP_FillKernelWeights(r, 1.0f / float(r * r), n, params);
  MP_ParallelBands(65536u, n, [](uint32_t f, uint32_t e, uint32_t) {
    MP_FillSimilarityRange(MP_SimilarityTable, f, e, 0.05f);
  });
  const AberrationOp op{src, plane, MP_KernelWalk{width, height, r, 1, params->lx, MP_UI_GetPanoramaMode() != 0},
                        args.get<"sharpness">() * 20.0f};
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

void MP_RegisterChromaticAberration() {
  MP_RegisterOperator("MP_calcPixelChromaticAberration", &MP_calcPixelChromaticAberration);
  MP_RegisterOperatorArgs("MP_calcPixelChromaticAberration", MP_ChromaticAberrationArgs);
}
