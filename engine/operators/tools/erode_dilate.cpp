// Erosion and dilation: iterations of a 3 x 3 pull of every pixel towards
// the weighted mean colour of the neighbours darker (erosion) or brighter
// (dilation) than itself, by the masking curve at its luminance. The last
// iteration may act only partly ("Radius" counts in tenths).
#include <cmath>
#include <cstring>

#include "framework/kernel_weights.h"
#include "core/buffers.h"
#include "core/mathutil.h"
#include "core/parameters.h"
#include "core/progress.h"
#include "framework/index_guard.h"
#include "framework/operator_registry.h"
#include "framework/splines.h"
#include "image/copy_transform.h"
#include "mp_params.h"
#include "mp_types.h"
#include "operators/frame/driver_frame.h"
#include "framework/tonal_tables.h"
#include "operators/frame/luminance_plane.h"
#include "operators/frame/entry_check.h"
#include "operators/tools/basic_tools.h"
#include "operators/tools/tools.h"
#include "operators/families.h"
#include "operators/tools/erode_dilate_args.h"
#include "framework/operator_args_view.h"

// The arguments of the operators of this file, by identifier: their tables
// share one layout, so the helpers read every operator's block through one view.
using NamedArgs = MP_ArgView<MP_ErodeArgs>;
static_assert(MP_SameArgLayout(MP_ErodeArgs, MP_DilateArgs));

namespace {

// Passes of 16 rows per thread, no progress inside an iteration.
constexpr MP_FramePolicy kIterationPolicy = {MP_PassRule::RowsPerThread, 16, MP_BandEndRule::SinglePrecision,
                                             MP_ProgressCadence::Never, MP_FrameOutput::Direct};
// The final blend: the frame's passes without progress.
constexpr MP_FramePolicy kBlendPolicy = {MP_PassRule::RowsPerThread, 64, MP_BandEndRule::SinglePrecision,
                                         MP_ProgressCadence::Never, MP_FrameOutput::Direct};

template <bool Dilate>
struct MorphologyOp {
  const uint16_t* input;  // the working copy
  const uint16_t* lum;    // its luminance plane
  int width, height;
  bool panorama;
  float f;
  float weight[3][3];
  const MP_Params* params;

  int Row(int y) const { return y; }
  void Plain(int y, int x, const uint16_t*, uint16_t* d) const {
    const size_t W = size_t(width);
    const uint16_t* c = input + (size_t(y) * W + size_t(x)) * 3;
    const float C[3] = {float(c[0]), float(c[1]), float(c[2])};
    const int Lc = MP_TruncToRange(C[1] * params->lumg + C[0] * params->lumr + C[2] * params->lumb, -1, 65536);
    float S = 0.0f, sum[3] = {0.0f, 0.0f, 0.0f};
    for (int dy = -1; dy <= 1; ++dy) {
      const int yy = y + dy;
      if (yy < 0 || yy >= height) continue;
      for (int dx = -1; dx <= 1; ++dx) {
        int xx = x + dx;
        if (xx < 0 || xx >= width) {
          if (!panorama) continue;
          xx = (xx + width) % width;
        }
        const size_t i = size_t(yy) * W + size_t(xx);
        const int P = lum[i];
        if (Dilate ? !(P > Lc) : !(P < Lc)) continue;
        const float w = weight[dy + 1][dx + 1];
        const uint16_t* n = input + i * 3;
        S += w;
        for (int k = 0; k < 3; ++k) sum[k] += w * float(n[k]);
      }
    }
    for (int k = 0; k < 3; ++k) {
      float v = C[k];
      if (S > 0.0f) {
        const float m = MP_CurveTable[Lc < 0 ? 0 : (Lc > 65535 ? 65535 : Lc)];
        v = ((1.0f - m) * C[k] + m * (sum[k] / S)) * f + (1.0f - f) * C[k];
      }
      d[k] = uint16_t(MP_TruncToRange(v, 0, 65535));
    }
  }
  void Effect(int y, int x, const uint16_t* s, const float*, float* E) const {
    uint16_t d[3];
    Plain(y, x, s, d);
    for (int k = 0; k < 3; ++k) E[k] = float(d[k]) * MP_U16_TO_FLOAT;
  }
};

template <bool Dilate>
int Driver(int width, int height, uint16_t* src, uint16_t* dst, int sb, int db, MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  float Nf = NamedArgs(params).get<"radius">() * 10.0f;
  // The slider gives at most 10 iterations; a preset file's value is held to
  // ten times that.
  constexpr int kMaxIterations = 100;
  Nf = MP_MinF(Nf, float(kMaxIterations));
  const int N = MP_TruncToRange(Nf, 0, kMaxIterations);
  const float c = (NamedArgs(params).get<"sharpness">() * 0.98f * 2.0f + 1.0f) * 0.5f;
  const uint64_t n = uint64_t(uint32_t(width)) * uint64_t(uint32_t(height));
  auto* lum = MP_AllocLargeArray<uint16_t>(n);
  auto* work = MP_AllocLargeArray<uint16_t>(n * 3);
  auto* result = static_cast<uint16_t*>(lum && work ? MP_GetScratchBuffer(n * 6) : nullptr);
  if (!lum || !work || !result) {
    MP_FreeLarge(lum);
    MP_FreeLarge(work);
    return MP_OUTOFMEMORY;
  }
  const MP_FrameArgs args{width, height, src, dst, sb, db, params, NamedArgs::LayerRow(), NamedArgs::AreasRow()};
  // The areas are prepared by the final blend (once: preparing rewrites the row).
  int rc = MP_SUCCESS;
  {
    MP_FillCurveTable(params, NamedArgs::Row<"masking">(), MP_UI_GetIdealThreadCount());
    MP_MT_CopyImage(src, work, width, height);
    MorphologyOp<Dilate> op{work, lum, width, height, MP_UI_GetPanoramaMode() != 0, 0.0f, {}, params};
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        op.weight[dy + 1][dx + 1] = expf(-float(dx * dx + dy * dy) * c) * MP_U16_TO_FLOAT;
    for (int k = 0; k <= N; ++k) {
      MP_CalcLuminancePlane(width, height, work, lum, params);
      op.f = Nf > 1.0f ? 1.0f : MP_ClampF(Nf, 0.0f, 1.0f);
      Nf -= 1.0f;
      MP_FrameRun run;
      MP_FrameBegin(run, kIterationPolicy, MP_FrameArgs{width, height, work, result, sb, db, params, -1, -1});
      MP_FrameRunPasses(run, op);
      if (k < N) MP_MT_CopyImage(result, work, width, height);
      ProgressUpdate(g_iProgressStepId, float(k + 1) / float(N + 1) * g_fProgressScale + g_fProgressBase);
    }
    // After a cancel the result is unfinished and the blend leaves the destination.
    rc = MP_FrameBlendResult(kBlendPolicy, args, result);
  }
  MP_FreeLarge(lum);
  MP_FreeLarge(work);
  return rc;
}

}  // namespace

int MP_calcPixelErode(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                      MP_Params* params) {
  return Driver<false>(width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

int MP_calcPixelDilate(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                       MP_Params* params) {
  return Driver<true>(width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

void MP_RegisterErodeDilate() {
  MP_RegisterOperator("MP_calcPixelErode", &MP_calcPixelErode);
  MP_RegisterOperatorArgs("MP_calcPixelErode", MP_ErodeArgs);
  MP_RegisterOperator("MP_calcPixelDilate", &MP_calcPixelDilate);
  MP_RegisterOperatorArgs("MP_calcPixelDilate", MP_DilateArgs);
}
