#include "operators/paint/hatching.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#include "core/buffers.h"
#include "core/mathutil.h"
#include "core/parameters.h"
#include "core/progress.h"
#include "core/taskpool.h"
#include "framework/index_guard.h"
#include "framework/operator_registry.h"
#include "operators/frame/driver_frame.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/paint/hatching_args.h"
#include "framework/operator_args_view.h"

namespace {

constexpr int kChunk = 65536;
// The strokes are painted in four row bands whatever the thread count, so
// the painting order (and the picture where strokes overlap) is the same on
// every machine.
constexpr int kBands = 4;

struct Stroke {
  float x0;
  float y0f;
  float alpha;
  float len;
  bool pending;
};

struct StrokeJob {
  Stroke* strokes;
  int count;
  float slope;
  int width;
  int height;
  uint16_t* canvas;
};

void PaintStroke(const StrokeJob& job, const Stroke& s, int y0, int li) {
  const int w = job.width, h = job.height;
  const float l = 2.0f * s.len;
  const int kx = MP_ClampI(MP_TruncToRange(l * job.slope * 0.5f + s.x0, INT_MIN + 1, INT_MAX), 0, w - 1);
  const int ky = MP_ClampI(MP_TruncToRange(l * 0.5f + s.y0f, INT_MIN + 1, INT_MAX), 0, h - 1);
  const uint16_t* k = job.canvas + (size_t(uint32_t(ky)) * uint32_t(w) + uint32_t(kx)) * 3;
  const int32_t colour[3] = {k[0], k[1], k[2]};
  const float inv = 1.0f / l;
  const int yEnd = MP_MinI(y0 + li, h - 1);
  float x = s.x0;
  for (int y = y0; y < yEnd; ++y, x += job.slope) {
    const int xi = MP_TruncToRange(x, INT_MIN + 1, INT_MAX);
    if (xi < 0 || xi >= w || y < 0) continue;
    const float t = float(y - y0) * inv;
    const float taper = t < 0.8f ? t * 1.25f : 1.0f - (t - 0.8f) * 5.0f;
    const float a1 = (1.0f - (x - float(xi))) * s.alpha * taper;
    uint16_t* p = job.canvas + (size_t(uint32_t(y)) * uint32_t(w) + uint32_t(xi)) * 3;
    const int32_t w1 = int32_t(a1 * 16383.0f);
    for (int c = 0; c < 3; ++c) p[c] = uint16_t((int32_t(p[c]) * (16383 - w1) + w1 * colour[c]) >> 14);
    if (xi + 1 < w) {
      const int32_t w2 = int32_t((1.0f - a1) * s.alpha * taper * 16383.0f);
      for (int c = 0; c < 3; ++c) p[3 + c] = uint16_t((int32_t(p[3 + c]) * (16383 - w2) + w2 * colour[c]) >> 14);
    }
  }
}

// Paints the pending strokes lying wholly within rows [first, end) (signed,
// carried in the unsigned row fields).
void MP_MT_HatchingStrokeWorker(TaskFuncParams p) {
  const auto& job = *static_cast<const StrokeJob*>(p.pJob);
  const int first = int32_t(p.iFirstRow), end = int32_t(p.iEndRow);
  for (int k = 0; k < job.count; ++k) {
    Stroke& s = job.strokes[k];
    const int y0 = MP_TruncToRange(s.y0f, INT_MIN / 2, INT_MAX / 2);
    const int li = MP_TruncToRange(2.0f * s.len, 0, INT_MAX / 2);
    if (!(y0 >= first && y0 + li < end) || !s.pending) continue;
    s.pending = false;
    if (y0 < job.height && y0 + li >= 0) PaintStroke(job, s, y0, li);
  }
}

// Started here, not by MP_DispatchPlan: one task over rows -height .. 2 height
// for the strokes crossing a band border, a range beyond the picture that no
// plan covers.
void StartRows(StrokeJob* job, int first, int end) {
  TaskFuncParams t{};
  t.iFirstRow = uint32_t(int32_t(first));
  t.iEndRow = uint32_t(int32_t(end));
  t.pJob = job;
  MP_StartTask(&MP_MT_HatchingStrokeWorker, &t);
}

constexpr MP_FramePolicy kBlendPolicy = {MP_PassRule::RowsPerThread, 64, MP_BandEndRule::Exact,
                                         MP_ProgressCadence::Every8th, MP_FrameOutput::Direct};

}  // namespace

int MP_calcPixelHatching(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                         MP_Params* params) {
  const MP_ArgView<MP_HatchingArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const uint64_t pixelBytes = uint64_t(srcPixelBytes > 0 ? srcPixelBytes : 6);
  uint64_t bytes;
  if (__builtin_mul_overflow(uint64_t(width) * uint64_t(height), pixelBytes, &bytes)) return MP_OUTOFMEMORY;
  auto* canvas = static_cast<uint16_t*>(MP_GetScratchBuffer(bytes));
  if (!canvas) return MP_OUTOFMEMORY;
  std::unique_ptr<Stroke[]> strokes(new (std::nothrow) Stroke[kChunk]);
  if (!strokes) return MP_OUTOFMEMORY;
  std::memcpy(canvas, src, size_t(bytes));

  // The stroke count and length grow with rows 0 and 1: held to the slider
  // range 0..1, so a stray value cannot make the painting run for minutes.
  const float q = MP_ClampF(args.get<"strokeCount">(), 0.0f, 1.0f);
  const float total = float(height + width) * 250.0f * (q * 0.99f + 0.01f);
  const int n = MP_TruncToRange(total, 0, INT_MAX - kChunk);
  const float ls = std::pow(float(height), 0.6f) *
                   (MP_ClampF(args.get<"strokeLength">(), 0.0f, 1.0f) * 0.99f + 0.01f) *
                   std::sqrt(params->previewscalingfactor);
  // Stroke opacity up to 0.4 at the slider's top: beyond 0..1 the 14-bit
  // blend weights would leave the int range.
  const float strength = MP_ClampF(args.get<"strokeWidth">(), 0.0f, 1.0f);
  StrokeJob job{strokes.get(), 0, (args.get<"tilt">() - 0.5f) * 4.0f, width, height, canvas};

  MP_SetRandomSeed(0x12345678);
  for (int s = 0; s < n; s += kChunk) {
    int e = s + kChunk;
    if (e >= n) e = n - 1;
    job.count = e > s ? e - s : 0;
    for (int j = 0; j < job.count; ++j) {
      Stroke& k = strokes[size_t(j)];
      const int r1 = MP_GetRandom() & 0x7FFF;
      k.x0 = (float(r1) * (1.0f / 32768.0f) * 1.2f - 0.1f) * float(width);
      k.y0f = (float(j) / float(e - s + 1) * 1.4f - 0.2f) * float(height);
      const int r2 = MP_GetRandom() & 0x7FFF;
      k.alpha = float(r2) * (1.0f / 32768.0f) * 0.4f * strength;
      const int r3 = MP_GetRandom() & 0x7FFF;
      k.len = (float(r3) * (1.0f / 32768.0f) * 0.5f + 0.5f) * ls;
      if (k.len < 1.0f) k.len = 1.0f;
      k.pending = true;
    }
    // The strokes within one of kBands row bands (empty bands too), then in
    // a second phase the strokes crossing a band border.
    MP_BandPlan bands;
    bands.total = uint32_t(height);
    bands.bands = kBands;
    bands.rule = MP_BandRule::Integer;
    bands.startEmpty = true;
    TaskFuncParams t{};
    t.pJob = &job;
    MP_DispatchPlan(&MP_MT_HatchingStrokeWorker, t, bands);
    StartRows(&job, -height, 2 * height);
    MP_WaitForTasks();
    ProgressUpdate(g_iProgressStepId, float(s) / float(n) * g_fProgressScale + g_fProgressBase);
  }
  if (MP_UI_GetCancelRequest() != 0) return MP_SUCCESS;
  return MP_FrameBlendResult(kBlendPolicy,
                             MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                          args.LayerRow(), args.AreasRow()},
                             canvas);
}

void MP_RegisterHatching() {
  MP_RegisterOperator("MP_calcPixelHatching", &MP_calcPixelHatching);
  MP_RegisterOperatorArgs("MP_calcPixelHatching", MP_HatchingArgs);
}
