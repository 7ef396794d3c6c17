// Colour denoise. Rows: p[0][0] radius (r0 = trunc(p * 50 / 3 * preview
// scale * unit multiplier), r = r0 - r0 mod 4 with the loop step 4, or r = 1
// with step 1 below 4), p[1][0] strength s, p[2] mask curve, layer row 3,
// geometry row 4. Neighbours weigh 1 / (|d| / 65535 + 0.001) times the
// Gaussian K(ky, kx). The mean colour, scaled to the pixel's luminance,
// replaces the share s of the pixel. A pixel whose walk visits no neighbour
// keeps its value.

#include "operators/denoise/colour_denoise.h"

#include "core/mathutil.h"
#include "core/parameters.h"
#include "framework/index_guard.h"
#include "framework/kernel_weights.h"
#include "framework/operator_registry.h"
#include "framework/splines.h"
#include "operators/frame/driver_frame.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"

namespace {

constexpr float kU = MP_U16_TO_FLOAT;

struct ColourDenoiseOp {
  const uint16_t* source;
  const uint16_t* plane;
  MP_KernelWalk walk;
  float s;
  float lr, lg, lb;

  int Row(int y) const { return y; }

  bool Mean(int x, int y, int L0, float* mean) const {
    const int w = walk.width;
    float sw = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
    MP_WalkKernel(walk, x, y, [&](int col, int ky, int kx) {
      const size_t i = size_t(y + ky) * size_t(w) + size_t(col);
      const float wt = MP_SimilarityTable[MP_TWO_SIDED_ZERO + int(plane[i]) - L0] * MP_KernelWeightRow(ky)[kx];
      const uint16_t* n = source + i * 3;
      sw += wt;
      sr += float(n[0]) * wt;
      sg += float(n[1]) * wt;
      sb += float(n[2]) * wt;
    });
    if (!(sw > 0.0f)) return false;
    const float inv = 1.0f / sw;
    mean[0] = sr * inv, mean[1] = sg * inv, mean[2] = sb * inv;
    return true;
  }

  void Plain(int y, int x, const uint16_t* px, uint16_t* d) const {
    const int L0 = plane[size_t(y) * size_t(walk.width) + size_t(x)];
    float m[3];
    if (!Mean(x, y, L0, m)) {
      d[0] = px[0], d[1] = px[1], d[2] = px[2];
      return;
    }
    const float k = float(L0) / (lr * m[0] + lg * m[1] + lb * m[2] + 0.001f);
    const float v = MP_CurveTable[L0];
    for (int c = 0; c < 3; ++c) {
      const float out = float(px[c]) * (1.0f - v + (1.0f - s) * v) + k * s * v * m[c];
      d[c] = uint16_t(MP_TruncToRange(out, 0, 65535));
    }
  }

  void Effect(int y, int x, const uint16_t*, const float* S, float* E) const {
    const int L0 = plane[size_t(y) * size_t(walk.width) + size_t(x)];
    float m[3];
    if (!Mean(x, y, L0, m)) {
      E[0] = S[0], E[1] = S[1], E[2] = S[2];
      return;
    }
    for (float& c : m) c *= kU;
    const float k = float(L0) * kU / (lr * m[0] + lg * m[1] + lb * m[2] + 0.001f) * s;
    for (int c = 0; c < 3; ++c) E[c] = MP_MinF(k * m[c] + (1.0f - s) * S[c], 1.0f);
    const float v = MP_CurveTable[L0];
    if (v < 1.0f)
      for (int c = 0; c < 3; ++c) E[c] = v * E[c] + (1.0f - v) * S[c];
  }
};

}  // namespace

int MP_calcPixelDeNoiseColor(int width, int height, uint16_t* src, uint16_t* dst,
                             int srcPixelBytes, int dstPixelBytes, MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const float rf = params->p[0][0] * 50.0f / 3.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
  const int r0 = rf >= 1.0f ? int(MP_MinF(rf, float(MP_KERNEL_TABLE_HALF))) : 0;
  int r = r0 - r0 % 4, step = 4;
  if (r < 1) r = 1, step = 1;
  MP_FramePolicy policy = MP_FRAME_SHARPEN;
  policy.progress = MP_ProgressCadence::Every4th;
  MP_FrameRun run;
  const uint64_t planeBytes = MP_PlaneBytes(width, height);
  const int rc = MP_FrameBegin(
      run, policy, MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params, 3, 4}, planeBytes);
  if (rc != MP_SUCCESS || run.empty) return rc;
  auto* plane = reinterpret_cast<uint16_t*>(run.extra);
  const int n = MP_MinI(16, MP_UI_GetIdealThreadCount());
  MP_LuminancePlaneStage(src, plane, width, height, params);
  MP_FillKernelWeights(r, MP_GaussKernelScale(r), n, params);
  MP_ParallelBands(65536u, n, [params](uint32_t f, uint32_t e, uint32_t) {
    MP_CurveRowLUT(params, 2, int(f), int(e));
    MP_FillSimilarityRange(MP_SimilarityTable, f, e, 0.001f);
  });
  const ColourDenoiseOp op{src, plane, MP_KernelWalk{width, height, r, step, params->lx, MP_UI_GetPanoramaMode() != 0},
                           params->p[1][0], params->lumr, params->lumg, params->lumb};
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

void MP_RegisterColourDenoise() { MP_RegisterOperator("MP_calcPixelDeNoiseColor", &MP_calcPixelDeNoiseColor); }
