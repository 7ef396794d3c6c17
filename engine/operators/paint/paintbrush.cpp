#include "operators/paint/paintbrush.h"

#include <cmath>
#include <cstring>
#include <new>
#include <vector>

#include "core/parameters.h"
#include "core/progress.h"
#include "framework/index_guard.h"
#include "framework/kernel_weights.h"
#include "framework/mask_planes.h"
#include "framework/operator_registry.h"
#include "operators/artistic/posterize_wax.h"
#include "operators/frame/driver_frame.h"
#include "operators/frame/light_common.h"
#include "framework/mask_blocks.h"
#include "framework/texture_slots.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/paint/paintbrush_args.h"
#include "operators/artistic/posterize_wax_args.h"
#include "framework/operator_args_view.h"

namespace {

constexpr int kJitterSize = 65536;
constexpr MP_FramePolicy kBlendPolicy = {MP_PassRule::RowsPerThread, 64, MP_BandEndRule::Exact,
                                         MP_ProgressCadence::Never, MP_FrameOutput::Direct};

struct StrokeJob {
  int half;      // R (aqua: S)
  int gridStep;  // 2R (aqua: S / 2)
  int strength;  // trunc(k * 16384)
  int width;
  int height;
  MP_TextureView texture;
  const uint16_t* source;
  uint16_t* canvas;
  const int32_t* jitter;
  const uint16_t* mask;  // aqua: the detail mask, null for the paintbrush
  int lo;
  int hi;
};

// Paints every stroke of the grid into the canvas rows [first, end). A
// stroke's colour is the mean under its mask over all its rows, so the
// canvas does not depend on the bands.
void StrokeRows(const StrokeJob& job, int first, int end) {
  const int R = job.half, w = job.width, h = job.height;
  const int tw = job.texture.width, th = job.texture.height;
  const float tx = float(tw) * (1.0f / float(2 * R));
  const float ty = float(job.texture.height) * (1.0f / float(2 * R));
  const uint16_t* tex = job.texture.rgb48();
  // The column and row tables of this thread; without them the band paints
  // nothing in this pass.
  thread_local std::vector<int32_t> rowoff, col;
  try {
    if (rowoff.size() < size_t(h)) rowoff.resize(size_t(h));
    if (col.size() < size_t(w)) col.resize(size_t(w));
  } catch (const std::bad_alloc&) {
    return;
  }
  const int32_t* J = job.jitter;
  const int s = job.strength;
  for (int by = -R; by < h + R; by += job.gridStep) {
    const float byTerm = float(by) * 0.71281826f * 31.0f;
    for (int bx = -R; bx < w + R; bx += job.gridStep) {
      if (job.mask) {
        const int m = job.mask[size_t(MP_ClampI(by, 0, h - 1)) * size_t(w) + size_t(MP_ClampI(bx, 0, w - 1))];
        if (m < job.lo || m >= job.hi) continue;
      }
      const int idx = MP_TruncToRange(float(bx) * 0.1415926f * 17.0f + byTerm, INT32_MIN + 1, INT32_MAX) & 0xFFFF;
      const int cy = by + J[65535 - idx];
      const int cx = bx + J[idx];
      const int y0 = MP_MaxI(0, cy - R), y1 = MP_MinI(cy + R, h);
      if (y1 < first || y0 > end) continue;
      const int x0 = MP_MaxI(0, cx - R), x1 = MP_MinI(cx + R, w);
      if (y1 <= y0 || x1 <= x0) continue;
      // Held inside the texture: a rounded-up scale must not read past it.
      for (int y = y0; y < y1; ++y) rowoff[size_t(y)] = MP_MinI(int32_t(float(y - cy + R) * ty), th - 1) * tw * 3;
      for (int x = x0; x < x1; ++x) col[size_t(x)] = MP_MinI(int32_t(float(x - cx + R) * tx), tw - 1) * 3 + 1;
      uint64_t sum[3] = {0, 0, 0};
      uint32_t count = 0;
      for (int y = y0; y < y1; ++y) {
        const uint16_t* t = tex + rowoff[size_t(y)];
        const uint16_t* p = job.source + size_t(y) * size_t(w) * 3;
        for (int x = x0; x < x1; ++x) {
          if ((t[col[size_t(x)]] >> 8) < 4) continue;
          const uint16_t* q = p + size_t(x) * 3;
          sum[0] += q[0] >> 3, sum[1] += q[1] >> 3, sum[2] += q[2] >> 3;
          ++count;
        }
      }
      int32_t mean[3] = {0, 0, 0};
      if (count > 0)
        for (int k = 0; k < 3; ++k) mean[k] = int32_t(sum[k] / count);
      for (int y = MP_MaxI(y0, first); y < MP_MinI(y1, end); ++y) {
        const uint16_t* t = tex + rowoff[size_t(y)];
        uint16_t* p = job.canvas + size_t(y) * size_t(w) * 3;
        for (int x = x0; x < x1; ++x) {
          const int32_t a = t[col[size_t(x)]] >> 8;
          if (a < 4) continue;
          uint16_t* c = p + size_t(x) * 3;
          for (int k = 0; k < 3; ++k) {
            const int32_t v = c[k];
            const int32_t mixed = (v * (16384 - s) + mean[k] * 8 * s) >> 14;
            c[k] = uint16_t((mixed * a + v * (256 - a)) >> 8);
          }
        }
      }
    }
  }
}

// The generator as both operators seed it: the fixed seed, re-seeded from
// its own numbers `variations` times.
void SeedStrokes(int variations) {
  MP_SetRandomSeed(0x12345678);
  for (int i = 0; i < variations; ++i) {
    const int a = MP_GetRandom() & 0x7FFF;
    const int b = MP_GetRandom() & 0x7FFF;
    MP_SetRandomSeed((a << 16) + b);
  }
}

// One pass of strokes: one band per engine thread, then the wait.
void RunStrokePass(StrokeJob& job, int pass, int passes) {
  MP_BandPlan plan;
  plan.total = uint32_t(job.height);
  plan.bands = MP_UI_GetIdealThreadCount();
  plan.rule = MP_BandRule::FloatFraction;
  MP_ParallelPlan(plan, [&job](uint32_t first, uint32_t end, uint32_t) { StrokeRows(job, int(first), int(end)); });
  if (pass % 4 == 0)
    ProgressUpdate(g_iProgressStepId, float(pass + 1) / float(passes) * g_fProgressScale * 0.9f + g_fProgressBase);
}

// The start both drivers share: the arguments, the brush texture of the
// slot range and the canvas size. MP_SUCCESS to go on; kNothingToPaint for
// an empty picture; an engine code otherwise.
constexpr int kNothingToPaint = 1;
int StartStrokes(int width, int height, uint16_t* src, const uint16_t* dst, const MP_Params* params, int firstSlot,
                 int variants, StrokeJob* job, uint64_t* canvasBytes) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run)
    return entry.code == MP_SUCCESS ? kNothingToPaint : entry.code;
  if (const MP_Entry entry =
          MP_CheckSlot(MP_TextureSlotView(MP_VariantSlot(params, firstSlot, variants), 6, &job->texture));
      !entry.run)
    return entry.code;
  if (__builtin_mul_overflow(uint64_t(width) * uint64_t(height), uint64_t(6), canvasBytes) ||
      *canvasBytes > SIZE_MAX)
    return MP_OUTOFMEMORY;
  job->width = width;
  job->height = height;
  job->source = src;
  return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelPaintbrush(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_PaintbrushArgs> args(params);
  StrokeJob job{};
  uint64_t bytes;
  const int start = StartStrokes(width, height, src, dst, params, 440, 32, &job, &bytes);
  if (start != MP_SUCCESS) return start == kNothingToPaint ? MP_SUCCESS : start;
  const int passes = MP_TruncToRange(args.get<"passes">() * 95.0f + 5.0f, 1, 100000);
  const float base = float(job.texture.width) * args.get<"brushSize">() * params->previewscalingfactor * 3.0f;
  job.strength = MP_TruncToRange(args.get<"strokeWidth">() * 16384.0f, 0, 16384);
  const int variations = MP_TruncToRange(args.get<"variation">() * 1000.0f, 0, 1000000);
  const float wax = args.get<"wax">();
  const MP_LightBuffer<uint16_t> canvas(bytes / 2);
  if (!canvas) return MP_OUTOFMEMORY;
  // The wax stage reads the block as it was before the areas were prepared.
  MP_Params saved;
  std::memcpy(&saved, params, sizeof(MP_Params));

  std::memcpy(canvas.get(), src, size_t(bytes));
  std::vector<int32_t> jitter(kJitterSize);
  job.canvas = canvas.get();
  job.jitter = jitter.data();
  SeedStrokes(variations);
  for (int i = 0; i < passes; ++i) {
    job.half = MP_MaxI(1, MP_TruncToRange((1.0f - float(i) / float(passes) * 0.8f) * base, 0, 1 << 24));
    job.gridStep = 2 * job.half;
    for (int32_t& j : jitter) j = MP_GetRandom() % (2 * job.half) - job.half;
    RunStrokePass(job, i, passes);
  }
  if (MP_UI_GetCancelRequest() != 0) return MP_SUCCESS;
  const int rc = MP_FrameBlendResult(kBlendPolicy,
                                     MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                                  args.LayerRow(), args.AreasRow()},
                                     canvas.get());
  if (rc != MP_SUCCESS || !(wax > 0.01f) || MP_UI_GetCancelRequest() != 0) return rc;
  // The wax stage: the brush's light direction and areas, its opacity the wax.
  const MP_ArgView<MP_PaintbrushArgs> brush(&saved);
  const MP_ArgBlock<MP_WaxPaintArgs> stage(&saved);
  stage.set<"radius">(0.1f);
  stage.set<"strength">(0.5f);
  stage.set<"lightDirectionX">(brush.get<"lightDirectionX">());
  stage.set<"lightDirectionY">(brush.get<"lightDirectionY">());
  stage.setLayer(0.0f, wax * 100.0f);
  stage.copyAreas(brush.areas());
  MP_calcPixelWaxPaint(width, height, dst, dst, srcPixelBytes, dstPixelBytes, &saved);
  return MP_SUCCESS;
}

int MP_calcPixelAquaPaintbrush(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_AquaPaintbrushArgs> args(params);
  StrokeJob job{};
  uint64_t bytes;
  const int start = StartStrokes(width, height, src, dst, params, 770, 16, &job, &bytes);
  if (start != MP_SUCCESS) return start == kNothingToPaint ? MP_SUCCESS : start;
  const int passes = MP_TruncToRange(args.get<"passes">() * 19.0f + 2.0f, 1, 100000);
  job.strength = MP_TruncToRange((args.get<"strokeWidth">() * 0.99f + 0.01f) * 16384.0f, 0, 16384);
  const float exponent = args.get<"sizeGradient">() + 1.0f;
  const float spread = 1.0f - args.get<"scatter">() * 0.9f;
  const int variations = MP_TruncToRange(args.get<"variation">() * 1000.0f, 0, 1000000);
  const uint64_t pixels = uint64_t(width) * uint64_t(height);
  const MP_LightBuffer<uint16_t> canvas(bytes / 2), lum(pixels), mask(pixels);
  if (!canvas || !lum || !mask) return MP_OUTOFMEMORY;

  MP_LuminancePlaneStage(src, lum.get(), width, height, params);
  const int jobs = g_iJobFactor * MP_UI_GetIdealThreadCount();
  MP_MT_CalcMaskDetail(args.get<"contrast">(), 0.0f, 1.0f, 1, jobs, width, height, lum.get(), mask.get(), params);
  MP_MT_StretchMask(mask.get(), width, height, params);
  MP_MT_InvertMask(mask.get(), width, height, 0, params);
  std::memset(canvas.get(), 0xFF, size_t(bytes));

  std::vector<int32_t> jitter(kJitterSize);
  job.canvas = canvas.get();
  job.jitter = jitter.data();
  job.mask = mask.get();
  SeedStrokes(variations);
  const float n = float(passes);
  const float size = float(job.texture.width) * params->previewscalingfactor;
  for (int i = 0; i < passes; ++i) {
    const int S = MP_MaxI(2, MP_TruncToRange(std::pow(1.0f - float(i) / n * 0.99f, exponent) * size, 0, 1 << 24));
    job.half = S;
    job.gridStep = S / 2;
    for (int32_t& j : jitter) j = MP_GetRandom() % (S / 2) - S / 4;
    job.lo = MP_TruncToRange((float(i) - n * 0.25f * spread) / n * 65535.0f, INT32_MIN + 1, INT32_MAX);
    job.hi = MP_TruncToRange((float(i + 1) + n * 0.25f * spread) / n * 65535.0f, INT32_MIN + 1, INT32_MAX);
    RunStrokePass(job, i, passes);
  }
  if (MP_UI_GetCancelRequest() != 0) return MP_SUCCESS;
  return MP_FrameBlendResult(kBlendPolicy,
                             MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                          args.LayerRow(), args.AreasRow()},
                             canvas.get());
}

void MP_RegisterPaintbrush() {
  MP_RegisterOperator("MP_calcPixelPaintbrush", &MP_calcPixelPaintbrush);
  MP_RegisterOperatorArgs("MP_calcPixelPaintbrush", MP_PaintbrushArgs);
  MP_RegisterOperator("MP_calcPixelAquaPaintbrush", &MP_calcPixelAquaPaintbrush);
  MP_RegisterOperatorArgs("MP_calcPixelAquaPaintbrush", MP_AquaPaintbrushArgs);
}
