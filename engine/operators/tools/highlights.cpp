// Highlight recovery and highlight protection. Recovery pulls the channels
// of bright areas (a heavily smoothed, power-shaped luminance plane) towards
// their squares, four times in a row, and partly restores each pixel's
// colour balance. Protection compresses bright pixels towards a normalised
// logarithmic curve, by the cube of their luminance, 1 to 10 times.
#include <cmath>

#include "core/buffers.h"
#include "core/lookup_tables.h"
#include "core/mathutil.h"
#include "core/parameters.h"
#include "core/progress.h"
#include "framework/index_guard.h"
#include "framework/operator_registry.h"
#include "image/box_blur.h"
#include "image/copy_transform.h"
#include "image/display.h"
#include "mp_params.h"
#include "mp_types.h"
#include "operators/frame/plain_effect.h"
#include "operators/frame/driver_frame.h"
#include "framework/tonal_tables.h"
#include "operators/frame/entry_check.h"
#include "operators/frame/wrapping_blur_args.h"
#include "operators/tools/tools.h"
#include "operators/families.h"
#include "operators/tools/highlights_args.h"
#include "framework/operator_args_view.h"

namespace {

// ---- Highlight recovery ---------------------------------------------------------------

int32_t* const kPowE = MP_SharedIntLUT;     // trunc((i / 65535)^e * 65535)
int32_t* const kSquare = MP_SharedIntLUT2;  // trunc((i / 65535)^2 * 65535)

void RecoverTableWorker(TaskFuncParams t) {
  const float e = *static_cast<const float*>(t.pJob);
  for (uint32_t i = t.iFirstRow; i < t.iEndRow; ++i) {
    const float x = float(i) * MP_U16_TO_FLOAT;
    kPowE[i] = MP_TruncToRange(powf(x, e) * 65535.0f, 0, 65535);
    kSquare[i] = MP_TruncToRange(powf(x, 2.0f) * 65535.0f, 0, 65535);
  }
}

struct RecoverOp : MP_PlainAsEffect<RecoverOp> {
  const uint16_t* input;
  const uint16_t* plane;
  size_t width;
  int64_t sq;

  size_t Row(int y) const { return size_t(uint32_t(y)) * width; }
  void Plain(size_t row, int x, const uint16_t*, uint16_t* d) const {
    const size_t i = row + size_t(x);
    const uint16_t* px = input + i * 3;
    const int64_t a = (int64_t(plane[i]) * sq) >> 16;
    const int64_t b = 16384 - a;
    const int64_t w = int64_t(MP_SqrtTable[(uint32_t(px[2]) + 2u * px[1] + px[0]) >> 2] * 16384.0f);
    const int64_t wb = 16384 - w;
    int64_t t[3];
    for (int k = 0; k < 3; ++k) {
      const int64_t c = px[k];
      const int64_t q = (int64_t(kSquare[c]) * a + b * c) >> 14;
      t[k] = (q * w + wb * c) >> 14;
    }
    const float inv = 1.0f / MP_MaxF(0.001f, float(int(px[0]) + px[1] + px[2]) * 0.3333f);
    const int64_t mn = t[0] < t[1] ? (t[0] < t[2] ? t[0] : t[2]) : (t[1] < t[2] ? t[1] : t[2]);
    const int64_t mx = t[0] > t[1] ? (t[0] > t[2] ? t[0] : t[2]) : (t[1] > t[2] ? t[1] : t[2]);
    const float sat = sqrtf(MP_MaxF(float(mx - mn) / MP_MaxF(1.0f, float(mx)), 0.0f));
    const float avg = float(t[0] + t[1] + t[2]) * 0.3333f;
    for (int k = 0; k < 3; ++k) {
      const float v = float(px[k]) * inv * (1.0f - sat) * avg + float(t[k]) * sat;
      d[k] = uint16_t(MP_TruncToRange(MP_MinF(v, 65535.0f), 0, 65535));
    }
  }
};

// ---- Highlight protection ---------------------------------------------------------------

struct LogCurveJob {
  float x, factor;
};

void LogCurveWorker(TaskFuncParams t) {
  const auto& j = *static_cast<const LogCurveJob*>(t.pJob);
  for (uint32_t i = t.iFirstRow; i < t.iEndRow; ++i)
    MP_SharedFloatTable[i] = powf(logf(float(i) * MP_U16_TO_FLOAT + 1.0f), j.x) * j.factor;
}

struct ProtectOp {
  float k;
  const MP_Params* params;

  int Row(int) const { return 0; }
  void Effect(int, int, const uint16_t*, const float* S, float* E) const {
    const float r = S[0], g = S[1], b = S[2];
    const float L = g * params->lumg + r * params->lumr + b * params->lumb;
    const float d = (1.0f - g) + (1.0f - r) + (1.0f - b);
    if (L <= 0.0f || L >= 1.0f || !(d > 0.0f)) {
      E[0] = r, E[1] = g, E[2] = b;
      return;
    }
    const float a = k * L * L * L;
    const float f = ((1.0f - g) / d * g + (1.0f - r) / d * r + (1.0f - b) / d * b) * a / L + (1.0f - a);
    float t[3];
    for (int c = 0; c < 3; ++c) t[c] = MP_SharedFloatTable[MP_TruncToRange(S[c] * 65535.0f, 0, 65535)];
    const float sum = t[0] + t[1] + t[2];
    const float ratio = sum > 0.0f ? (r + g + b) / sum : 1.0f;
    const float c3 = L * L * L;
    for (int c = 0; c < 3; ++c) E[c] = (1.0f - c3) * f * S[c] + c3 * MP_MinF(t[c] * ratio, 1.0f);
  }
};

}  // namespace

int MP_calcPixelHighlightRecover(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                 int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_HighlightRecoverArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const uint64_t n = uint64_t(uint32_t(width)) * uint64_t(uint32_t(height));
  auto* plane = MP_AllocLargeArray<uint16_t>(n);
  auto* work = static_cast<uint16_t*>(plane ? MP_GetScratchBuffer(n * 6) : nullptr);
  if (!work) {
    MP_FreeLarge(plane);
    return MP_OUTOFMEMORY;
  }
  MP_FrameRun run;
  int rc = MP_FrameBegin(run, MP_FRAME_TONAL,
                         MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                      args.LayerRow(), args.AreasRow()});
  if (rc == MP_SUCCESS) {
    const float sigma = args.get<"smoothing">() * args.get<"smoothing">() * 0.15f + 0.001f;
    float e = args.get<"contrast">() + 1.0f;
    MP_RunTableJob(&RecoverTableWorker, &e, params, MP_TableJobTasks());
    // The plane and the first iteration read the source (in place the same).
    const uint32_t wr = uint32_t(MP_TruncToRange(params->lumr * 16384.0f, 0, 16384));
    const uint32_t wg = uint32_t(MP_TruncToRange(params->lumg * 16384.0f, 0, 16384));
    const uint32_t wb = uint32_t(MP_TruncToRange(params->lumb * 16384.0f, 0, 16384));
    MP_ParallelBands(uint32_t(height), MP_UI_GetIdealThreadCount(), [&](uint32_t y0, uint32_t y1, uint32_t) {
      for (size_t i = size_t(y0) * size_t(width); i < size_t(y1) * size_t(width); ++i) {
        const uint16_t* s = src + 3 * i;
        const uint32_t Y = (uint32_t(s[0]) * wr + uint32_t(s[1]) * wg + uint32_t(s[2]) * wb) >> 14;
        plane[i] = uint16_t(kPowE[Y < 65535u ? Y : 65535u]);
      }
    });
    const int rho = MP_TruncToRange(float(MP_MaxI(width, height)) * sigma * 0.5f, 0, 1 << 29) * 2;
    if (MP_UI_GetPanoramaMode() == 0) {
      MP_MT_BlurUnsignedShortBufferKernelSize(rho, 2, width, height, plane, plane, 2, 2);
    } else {
      MP_Params block{};
      const MP_ArgBlock<MP_WrappingBlurArgs> blur(&block);
      blur.set<"radius">(float(rho)), blur.set<"passes">(2.0f);
      MP_BlurUnsignedShortBuffer(width, height, plane, plane, 2, 2, &block);
    }
    const MP_FramePolicy quiet = {MP_PassRule::RowsPerThread, 64, MP_BandEndRule::SinglePrecision,
                                  MP_ProgressCadence::Never, MP_FrameOutput::Direct};
    RecoverOp op{};
    op.plane = plane;
    op.width = size_t(uint32_t(width));
    op.sq = int64_t(MP_TruncToRange(args.get<"strength">() * 16384.0f, -(1 << 30), 1 << 30));
    for (int i = 0; i < 4; ++i) {
      op.input = i == 0 ? src : work;
      uint16_t* out = (i == 3 && !run.blend) ? dst : work;
      MP_FrameRun pass;
      MP_FrameBegin(pass, quiet,
                    MP_FrameArgs{width, height, src, out, srcPixelBytes, dstPixelBytes, params, -1, -1});
      MP_FrameRunPasses(pass, op);
      ProgressUpdate(g_iProgressStepId, float(i + 1) * g_fProgressScale * 0.25f + g_fProgressBase);
    }
    if (run.blend && MP_UI_GetCancelRequest() == 0) {
      run.job.result = work;
      MP_FrameDispatch(run, &MP_MT_GeometryBlendWorker, &run.job);
    }
  }
  MP_FreeLarge(plane);
  return rc;
}

int MP_calcPixelHighlightProtect(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                 int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_HighlightProtectArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  MP_FramePolicy policy = MP_FRAME_TONAL;
  policy.progress = MP_ProgressCadence::Never;
  policy.worker = MP_WorkerChoice::AlwaysBlend;
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, policy,
                               MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                            args.LayerRow(), args.AreasRow()});
  if (rc != MP_SUCCESS || run.empty) return rc;
  const int n = MP_TruncToRange(args.get<"strength">() * 9.0f + 1.0f, 1, 10);
  float v = 0.25f + 0.45f * sqrtf(float(20 - n) / 20.0f) * args.get<"contrast">();
  v = v < 0.5f ? 0.25f * v : v - 0.375f;
  LogCurveJob table{10.0f * v, 0.0f};
  table.factor = 1.0f / powf(logf(2.0f), table.x);
  MP_RunTableJob(&LogCurveWorker, &table, params, MP_UI_GetIdealThreadCount());
  const ProtectOp op{args.get<"smoothing">(), params};
  // Later repetitions continue on the destination, so separate buffers
  // compound as the pipeline's in-place calls do.
  for (int i = 0; i < n; ++i) {
    if (i == 1) run.job.source = dst;
    MP_FrameRunPasses(run, op);
  }
  return MP_FrameEnd(run);
}

void MP_RegisterHighlights() {
  MP_RegisterOperator("MP_calcPixelHighlightRecover", &MP_calcPixelHighlightRecover);
  MP_RegisterOperatorArgs("MP_calcPixelHighlightRecover", MP_HighlightRecoverArgs);
  MP_RegisterOperator("MP_calcPixelHighlightProtect", &MP_calcPixelHighlightProtect);
  MP_RegisterOperatorArgs("MP_calcPixelHighlightProtect", MP_HighlightProtectArgs);
}
