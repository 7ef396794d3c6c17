// Luminance-difference weighted mix: each pixel partly replaced by a mean
// of its neighbourhood in which a neighbour counts by how much its
// luminance differs from the pixel's own, times a spatial weight.
#include <cmath>
#include <memory>

#include "framework/kernel_weights.h"
#include "core/mathutil.h"
#include "core/parameters.h"
#include "framework/index_guard.h"
#include "framework/operator_registry.h"
#include "framework/splines.h"
#include "mp_params.h"
#include "mp_types.h"
#include "operators/frame/driver_frame.h"
#include "framework/tonal_tables.h"
#include "operators/frame/luminance_plane.h"
#include "operators/frame/entry_check.h"
#include "operators/tools/basic_tools.h"
#include "operators/tools/tools.h"
#include "operators/families.h"
#include "operators/tools/lumdiff_mix_args.h"
#include "framework/operator_args_view.h"

namespace {

constexpr int kMaxRadius = 20;
constexpr int kTable = 2 * kMaxRadius + 1;

struct DopplerOp {
  const uint16_t* src;
  const uint16_t* lum;
  int width, height, r;
  bool panorama;
  float k[kTable][kTable];  // spatial weights by (dy, dx) + 20
  const MP_Params* params;

  int Row(int y) const { return y; }
  void Effect(int y, int x, const uint16_t* s, const float* c, float* E) const {
    const int Lc = MP_TruncToRange((c[1] * params->lumg + c[0] * params->lumr + c[2] * params->lumb) * 65535.0f,
                                   -(1 << 30), 1 << 30);
    const size_t W = size_t(width);
    float S = 0.0f, sum[3] = {0.0f, 0.0f, 0.0f};
    for (int dy = -r; dy <= r; ++dy) {
      const int yy = y + dy;
      if (yy < 0 || yy >= height) continue;
      for (int dx = -r; dx <= r; ++dx) {
        int xx = x + dx;
        if (xx < 0 || xx >= width) {
          if (!panorama) continue;
          xx = ((xx % width) + width) % width;
        }
        const size_t i = size_t(yy) * W + size_t(xx);
        const int L = lum[i];
        if (L == Lc) continue;
        const float wgt = float(L > Lc ? L - Lc : Lc - L) * k[dy + kMaxRadius][dx + kMaxRadius];
        const uint16_t* n = src + i * 3;
        S += wgt;
        for (int j = 0; j < 3; ++j) sum[j] += wgt * float(n[j]);
      }
    }
    const float m = MP_CurveTable[uint32_t(Lc) & 0xFFFFu];
    for (int j = 0; j < 3; ++j) {
      const float mean = S > 0.0f ? sum[j] * MP_U16_TO_FLOAT / S : c[j];
      E[j] = (1.0f - m) * c[j] + m * mean;
    }
    (void)s;
  }
};

}  // namespace

int MP_calcPixelDoppler(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                        MP_Params* params) {
  const MP_ArgView<MP_DopplerArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const int R = MP_TruncToRange(args.get<"radius">() * 9.0f + 1.01f, 1, 10000);
  const float s = args.get<"softness">();
  const float sigma = (s * 0.5f + 0.5f) * float(R);
  const float q = powf(MP_MaxF(s, 0.0f), 0.75f);
  MP_FramePolicy policy = {MP_PassRule::RowsPerThread, 16, MP_BandEndRule::SinglePrecision,
                           R < 5 ? MP_ProgressCadence::Every8th : MP_ProgressCadence::Every4th,
                           MP_FrameOutput::WorkBuffer};
  MP_FrameRun run;
  uint16_t* lum;
  const int rc = MP_FrameBeginWithLuminance(run, policy,
                                            MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes,
                                                         params, args.LayerRow(), args.AreasRow()},
                                            &lum);
  if (rc != MP_SUCCESS || !lum) return rc;
  MP_FillCurveTable(params, args.Row<"masking">(), MP_UI_GetIdealThreadCount());
  auto op = std::make_unique<DopplerOp>();
  op->src = src;
  op->lum = lum;
  op->width = width;
  op->height = height;
  op->r = R < kMaxRadius ? R : kMaxRadius;
  op->panorama = MP_UI_GetPanoramaMode() != 0;
  op->params = params;
  const float s2 = sigma * sigma;
  for (int dy = -kMaxRadius; dy <= kMaxRadius; ++dy)
    for (int dx = -kMaxRadius; dx <= kMaxRadius; ++dx)
      op->k[dy + kMaxRadius][dx + kMaxRadius] =
          (expf(-float(dx * dx + dy * dy) / s2) * q + (1.0f - q)) * MP_U16_TO_FLOAT;
  MP_FrameRunPasses(run, *op);
  return MP_FrameEnd(run);
}

void MP_RegisterLumDiffMix() {
  MP_RegisterOperator("MP_calcPixelDoppler", &MP_calcPixelDoppler);
  MP_RegisterOperatorArgs("MP_calcPixelDoppler", MP_DopplerArgs);
}
