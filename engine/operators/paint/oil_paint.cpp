#include "operators/paint/oil_paint.h"

#include "core/parameters.h"
#include "framework/kernel_weights.h"
#include "framework/operator_registry.h"
#include "operators/frame/driver_frame.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/paint/oil_paint_args.h"
#include "framework/operator_args_view.h"

namespace {

// Channel sums and counts of one neighbourhood.
struct Gathered {
  uint64_t sum[3] = {0, 0, 0};
  uint32_t n = 0;
  uint32_t below = 0;
  // Mean when at least three quarters of the samples are darker, or at most
  // a quarter; an empty neighbourhood (the step skips every row) keeps the centre.
  bool TakesMean() const { return n > 0 && (below >= 3 * n / 4 || below <= n / 4); }
};

struct OilpaintOp {
  const uint16_t* source;
  MP_KernelWalk walk;

  Gathered Gather(int x, int y, uint32_t centreSum) const {
    Gathered g;
    const uint16_t* img = source;
    const size_t w = size_t(uint32_t(walk.width));
    MP_WalkKernel(walk, x, y, [&](int column, int ky, int) {
      const uint16_t* q = img + (size_t(uint32_t(y + ky)) * w + size_t(uint32_t(column))) * 3;
      g.sum[0] += q[0];
      g.sum[1] += q[1];
      g.sum[2] += q[2];
      ++g.n;
      if (uint32_t(q[0]) + q[1] + q[2] < centreSum) ++g.below;
    });
    return g;
  }

  int Row(int y) const { return y; }
  void Plain(int y, int x, const uint16_t* s, uint16_t* d) const {
    const Gathered g = Gather(x, y, uint32_t(s[0]) + s[1] + s[2]);
    if (!g.TakesMean()) {
      d[0] = s[0], d[1] = s[1], d[2] = s[2];
      return;
    }
    const float inv = 1.0f / float(g.n);
    for (int k = 0; k < 3; ++k) d[k] = uint16_t(float(g.sum[k]) * inv);
  }
  void Effect(int y, int x, const uint16_t*, const float* S, float* E) const {
    const uint32_t centre = uint32_t(((S[1] + S[0]) + S[2]) * 65535.0f);
    const Gathered g = Gather(x, y, centre);
    if (!g.TakesMean()) {
      E[0] = S[0], E[1] = S[1], E[2] = S[2];
      return;
    }
    const float scale = MP_U16_TO_FLOAT / float(g.n);
    for (int k = 0; k < 3; ++k) E[k] = float(g.sum[k]) * scale;
  }
};

}  // namespace

int MP_calcPixelOilpaint(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                         MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_GridRadius radius = MP_GridRadiusOf(params, 500.0f);
  const OilpaintOp op{
      src, MP_KernelWalk{width, height, radius.r, radius.step, params->lx, MP_UI_GetPanoramaMode() != 0}};
  return MP_RunFrame(
      MP_FRAME_EFFECT,
      MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                   MP_ArgView<MP_OilpaintArgs>::LayerRow(), MP_ArgView<MP_OilpaintArgs>::AreasRow()},
      op);
}

void MP_RegisterOilPaint() {
  MP_RegisterOperator("MP_calcPixelOilpaint", &MP_calcPixelOilpaint);
  MP_RegisterOperatorArgs("MP_calcPixelOilpaint", MP_OilpaintArgs);
}
