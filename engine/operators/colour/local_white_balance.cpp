// Local white balance. Arguments: `radius` (r0 = trunc(radius * 500 *
// preview scale * unit multiplier) on the loop step's grid), `strength`
// (strength * 0.45), the layer row and `areas`.
//
// The colour cast of a pixel's neighbourhood is its bilateral mean colour
// (Gaussian K times 1 / (|dL| / 65535 + 0.001)), squared per channel and
// divided by its largest channel: a. Each channel is multiplied by
// (v - a_c)^2 * strength + 1 - strength, v = (a_r + a_g + a_b) / 3 + 1, which
// lowers the dominant channels of the cast and raises the others. The
// workers read neighbouring source pixels and write the scratch image. A
// pixel whose walk visits no neighbour keeps its value.

#include "operators/colour/local_white_balance.h"

#include "operators/frame/bilateral_sums.h"

#include "core/mathutil.h"
#include "core/parameters.h"
#include "framework/index_guard.h"
#include "framework/kernel_weights.h"
#include "framework/operator_registry.h"
#include "image/copy_transform.h"
#include "operators/frame/driver_frame.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/colour/local_white_balance_args.h"
#include "framework/operator_args_view.h"

namespace {

constexpr float kU = MP_U16_TO_FLOAT;

struct LocalWhiteBalanceOp {
  const uint16_t* source;
  const uint16_t* plane;
  MP_BilateralWalk walk;
  float strength;

  int Row(int y) const { return y; }

  void Effect(int y, int x, const uint16_t*, const float* S, float* E) const {
    const int L0 = plane[size_t(y) * size_t(walk.width) + size_t(x)];
    const MP_BilateralColourSums n = MP_GatherBilateralColour<false>(
        walk, plane, source, x, y, L0, MP_TwoSidedSimilarity(MP_SimilarityTable, L0));
    const float W = n.w, sum[3] = {n.r, n.g, n.b};
    if (!(W > 0.0f)) {
      E[0] = S[0], E[1] = S[1], E[2] = S[2];
      return;
    }
    float a[3];
    const float k = kU / W;
    for (int c = 0; c < 3; ++c) a[c] = MP_SharedFloatTable[MP_TruncToRange(sum[c] * k * 65535.0f, 0, 65535)];
    const float M = MP_MaxF(a[0], MP_MaxF(a[1], a[2]));
    if (M > 0.0f)
      for (float& c : a) c /= M;
    const float v = (a[0] + a[1] + a[2]) * 0.33333f + 1.0f;
    for (int c = 0; c < 3; ++c) {
      const float d = v - a[c];
      E[c] = S[c] * (d * d * strength + (1.0f - strength));
    }
  }
};

}  // namespace

int MP_calcPixelLocalWhitebalance(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                  int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_LocalWhitebalanceArgs> named(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_GridRadius grid = MP_GridRadiusOf(params, 500.0f);
  const MP_FrameArgs args{
      width, height, src, dst, srcPixelBytes, dstPixelBytes, params, named.LayerRow(), named.AreasRow()};
  const int T = MP_UI_GetIdealThreadCount();
  MP_FrameRun run;
  uint16_t* plane;
  const int rc = MP_BeginLuminanceFrame(run, MP_FRAME_SHARPEN, args, grid.r, T, &plane);
  if (rc != MP_SUCCESS || !plane) return rc;
  MP_ParallelBands(65536u, T, [](uint32_t f, uint32_t e, uint32_t) {
    for (uint32_t i = f; i < e; ++i) {
      const float v = float(i) * kU;
      MP_SharedFloatTable[i] = v * v;
    }
    MP_FillSimilarityRange(MP_SimilarityTable, f, e, 0.001f);
  });
  const LocalWhiteBalanceOp op{src, plane, MP_BilateralWalkOf(args, grid.r, grid.step),
                               named.get<"strength">() * 0.45f};
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

void MP_RegisterLocalWhiteBalance() {
  MP_RegisterOperator("MP_calcPixelLocalWhitebalance", &MP_calcPixelLocalWhitebalance);
  MP_RegisterOperatorArgs("MP_calcPixelLocalWhitebalance", MP_LocalWhitebalanceArgs);
}
