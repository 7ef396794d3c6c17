// Average denoising.
//
// DeNoiseAverage: `strength` (difference exponent strength + 0.005),
// `masking` (the mask curve), the layer row and `areas`. The eight neighbours' luminance
// differences vote through W[d] = (d / 65535)^exponent: a = sum W / 9 is the
// share the pixel keeps, 1 - a that of the block mean.
//
// SubDeNoiseAverage: `overallStrength` a0, `meanShare` a1 and `areas`, no
// layer row; integer fixed point but for the final
// weights. Outside panorama mode the missing border columns are left out of
// the mean, in panorama mode the missing rows.

#include "operators/denoise/average.h"

#include "core/mathutil.h"
#include "core/parameters.h"
#include "framework/index_guard.h"
#include "framework/kernel_weights.h"
#include "framework/local_adjust.h"
#include "framework/operator_registry.h"
#include "framework/splines.h"
#include "operators/frame/driver_frame.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/denoise/average_args.h"
#include "framework/operator_args_view.h"

namespace {

constexpr float kU = MP_U16_TO_FLOAT;

float g_DifferenceWeight[65536];

struct AverageOp {
  const uint16_t* source;
  int width, height;
  bool panorama;
  float lr, lg, lb;
  int32_t wr, wg, wb;

  int Row(int y) const { return y; }

  void Value(int y, int x, const float* S, float* V) const {
    const size_t stride = size_t(width) * 3;
    const int u = y > 0 ? y - 1 : 0, d = y + 1 < height ? y + 1 : height - 1;
    int l, r;
    MP_SideColumns(x, width, panorama, &l, &r);
    const int L = MP_TruncToRange((S[1] * lg + S[0] * lr + S[2] * lb) * 65535.0f, 0, 65535);
    float a = 0.0f;
    int32_t sum[3] = {0, 0, 0};
    const int rows[3] = {u, y, d}, cols[3] = {l, x, r};
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        const uint16_t* p = source + size_t(rows[j]) * stride + size_t(cols[i]) * 3;
        sum[0] += p[0], sum[1] += p[1], sum[2] += p[2];
        if (j == 1 && i == 1) continue;
        const int32_t ln = int32_t((int64_t(p[0]) * wr + int64_t(p[1]) * wg + int64_t(p[2]) * wb) >> 14);
        a += g_DifferenceWeight[uint16_t(L > ln ? L - ln : ln - L)];
      }
    a = a * 0.11111111f;
    const float q = (1.0f - a) * 1.6954469e-6f;
    const float m = MP_CurveTable[L & 0xFFFF];
    for (int c = 0; c < 3; ++c) V[c] = (1.0f - m) * S[c] + m * (float(sum[c]) * q + a * S[c]);
  }

  void Plain(int y, int x, const uint16_t* s, uint16_t* d) const {
    const float S[3] = {float(s[0]) * kU, float(s[1]) * kU, float(s[2]) * kU};
    float V[3];
    Value(y, x, S, V);
    for (int c = 0; c < 3; ++c) d[c] = MP_FloatToU16(MP_ClampF(V[c], 0.0f, 1.0f));
  }
  void Effect(int y, int x, const uint16_t*, const float* S, float* E) const { Value(y, x, S, E); }
};

constexpr MP_FramePolicy kAverageFrame = {MP_PassRule::RowsPerThread, 64, MP_BandEndRule::SinglePrecision,
                                          MP_ProgressCadence::Every4th, MP_FrameOutput::WorkBuffer};

struct SubAverageOp {
  const uint16_t* source;
  int width, height;
  bool panorama;
  bool areas;
  const MP_Params* params;
  int32_t wr, wg, wb, k;
  float a0, a1;

  int Row(int y) const { return y; }
  void Plain(int y, int x, const uint16_t* s, uint16_t* d) const {
    float o = 1.0f;
    if (areas) {
      o = MP_calcGeometryMethodOpacity(x, y, width, height, 2, params);
      if (!(o > 0.0f)) {
        d[0] = s[0], d[1] = s[1], d[2] = s[2];
        return;
      }
    }
    const size_t stride = size_t(width) * 3;
    int rows[3], cols[3], nr = 0, nc = 0;
    if (panorama) {
      cols[nc++] = x > 0 ? x - 1 : width - 1;
      cols[nc++] = x;
      cols[nc++] = x + 1 < width ? x + 1 : 0;
      if (y >= 1) rows[nr++] = y - 1;
      rows[nr++] = y;
      if (y + 1 < height) rows[nr++] = y + 1;
    } else {
      rows[nr++] = y > 0 ? y - 1 : 0;
      rows[nr++] = y;
      rows[nr++] = y + 1 < height ? y + 1 : height - 1;
      if (x >= 1) cols[nc++] = x - 1;
      cols[nc++] = x;
      if (x + 1 < width) cols[nc++] = x + 1;
    }
    const int n = nr * nc;
    int64_t sum[3] = {0, 0, 0};
    for (int j = 0; j < nr; ++j)
      for (int i = 0; i < nc; ++i) {
        const uint16_t* p = source + size_t(rows[j]) * stride + size_t(cols[i]) * 3;
        sum[0] += p[0], sum[1] += p[1], sum[2] += p[2];
      }
    const int64_t Lc = (int64_t(s[0]) * wr + int64_t(s[1]) * wg + int64_t(s[2]) * wb) >> 14;
    const int64_t Lm = ((sum[0] * wr + sum[1] * wg + sum[2] * wb) / n) >> 14;
    const int64_t Lb = (Lm * k + (16384 - k) * Lc) >> 14;
    const int64_t diff = Lc - Lb / n;
    const int64_t D = diff < 0 ? -diff : diff;
    const float inv = 1.0f / float(n);
    const float dd = float(D) * inv * kU;
    const float A = inv * a1 * (1.0f - dd) * a0;
    const float B = ((1.0f - a1) * (1.0f - dd) + dd) * a0 + (1.0f - a0);
    for (int c = 0; c < 3; ++c) {
      float v = float(sum[c]) * A + float(s[c]) * B;
      if (o < 1.0f) v = (1.0f - o) * float(s[c]) + o * v;
      d[c] = uint16_t(MP_TruncToRange(v, 0, 65535));
    }
  }
  void Effect(int y, int x, const uint16_t* s, const float*, float* E) const {
    uint16_t d[3];
    Plain(y, x, s, d);
    for (int c = 0; c < 3; ++c) E[c] = float(d[c]) * kU;
  }
};

}  // namespace

int MP_calcPixelDeNoiseAverage(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_DeNoiseAverageArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, kAverageFrame,
                               MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                            args.LayerRow(), args.AreasRow()});
  if (rc != MP_SUCCESS || run.empty) return rc;
  const float e = args.get<"strength">() + 0.005f;
  MP_ParallelBands(65536u, MP_UI_GetIdealThreadCount(), [params, e](uint32_t f, uint32_t t, uint32_t) {
    for (uint32_t i = f; i < t; ++i) g_DifferenceWeight[i] = MP_Pow(float(i) * kU, e);
    MP_CurveRowLUT(params, 1, int(f), int(t));
  });
  const AverageOp op{src,
                     width,
                     height,
                     MP_UI_GetPanoramaMode() != 0,
                     params->lumr,
                     params->lumg,
                     params->lumb,
                     MP_TruncToRange(params->lumr * 16383.0f, 0, 16383),
                     MP_TruncToRange(params->lumg * 16383.0f, 0, 16383),
                     MP_TruncToRange(params->lumb * 16383.0f, 0, 16383)};
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

int MP_calcPixelSubDeNoiseAverage(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                  int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_SubDeNoiseAverageArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  MP_FramePolicy policy = kAverageFrame;
  policy.progress = MP_ProgressCadence::Every8th;
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, policy,
                               MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params, -1, 2});
  if (rc != MP_SUCCESS || run.empty) return rc;
  SubAverageOp op{};
  op.source = src;
  op.width = width;
  op.height = height;
  op.panorama = MP_UI_GetPanoramaMode() != 0;
  op.areas = params->geometry_needed != 0;
  op.params = params;
  op.wr = MP_TruncToRange(params->lumr * 16383.0f, 0, 16383);
  op.wg = MP_TruncToRange(params->lumg * 16383.0f, 0, 16383);
  op.wb = MP_TruncToRange(params->lumb * 16383.0f, 0, 16383);
  op.a0 = args.get<"overallStrength">();
  op.a1 = args.get<"meanShare">();
  op.k = int32_t(op.a1 * 16384.0f);
  // The areas are applied per pixel by the operator itself (a pixel outside
  // every area keeps its exact value), so the plain worker always runs.
  MP_detail::FrameTaskJob<SubAverageOp> t{&run.job, &op};
  MP_FrameDispatch(run, MP_FrameWorker<SubAverageOp>(false), &t);
  return MP_FrameEnd(run);
}

void MP_RegisterAverageDenoise() {
  MP_RegisterOperator("MP_calcPixelDeNoiseAverage", &MP_calcPixelDeNoiseAverage);
  MP_RegisterOperatorArgs("MP_calcPixelDeNoiseAverage", MP_DeNoiseAverageArgs);
  MP_RegisterOperator("MP_calcPixelSubDeNoiseAverage", &MP_calcPixelSubDeNoiseAverage);
  MP_RegisterOperatorArgs("MP_calcPixelSubDeNoiseAverage", MP_SubDeNoiseAverageArgs);
}
