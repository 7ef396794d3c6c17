// Black and white points found in the image's own histogram (weighed and
// half weighed), the dynamic luminance composites built on them, and the
// histogram equalisation through the gradation curve.
#include "operators/colour/weighed_bw.h"

#include <cstdlib>
#include <cstring>

#include "core/buffers.h"
#include "core/mathutil.h"
#include "core/progress.h"
#include "framework/local_adjust.h"
#include "framework/operator_registry.h"
#include "mp_types.h"
#include "operators/colour/bw_points.h"
#include "operators/colour/colour_frame.h"
#include "operators/colour/composite_rows.h"
#include "operators/colour/gradation.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/colour/weighed_bw_args.h"
#include "operators/colour/gradation_args.h"
#include "framework/operator_args_view.h"

namespace {

constexpr int kHistogramBands = 8;

// Integer mix by the opacity alone: (source * (16384 - q) + result * q) >> 14.
void OpacityMix(int width, int height, const uint16_t* src, const uint16_t* result, uint16_t* dst, float opacity) {
  MP_CompositeJob job;
  job.frame.width = width;
  job.frame.height = height;
  job.frame.source = src;
  job.frame.result = result;
  job.frame.destination = dst;
  job.frame.opacity = opacity;
  MP_BandPlan plan;
  plan.total = uint32_t(height);
  const int T = MP_UI_GetIdealThreadCount();
  plan.bands = T;
  plan.passes = MP_MaxI(1, int(float(height) / (float(T) * 64.0f)));
  TaskFuncParams tmpl{};
  tmpl.pJob = &job;
  MP_DispatchPlan(&MP_MT_OpacityBlendWorker, tmpl, plan);
}

// The black-and-white stretch of the operator with table `Table`, whose
// argument `Strength` sets how much of both ends is cut.
template <const auto& Table, MP_ArgId Strength>
int WeighedBW(bool half, MP_COLOUR_DRIVER_ARGS) {
  using Args = MP_ArgView<Table>;
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const float s = Args(params).template get<Strength>();
  const float t = MP_ClampF(s * s * 0.25f + 0.00005f, 0.0f, 1.0f);
  auto* block = static_cast<uint32_t*>(std::calloc(size_t(kHistogramBands) * 65536, sizeof(uint32_t)));
  if (!block) return MP_OUTOFMEMORY;
  MP_CompositeJob job;
  job.frame.width = width;
  job.frame.source = src;
  job.histograms = block;
  MP_BandPlan plan;
  plan.total = uint32_t(height);
  plan.bands = kHistogramBands;
  plan.rule = MP_BandRule::FloatFraction;
  plan.startEmpty = true;
  TaskFuncParams tmpl{};
  tmpl.pJob = &job;
  MP_DispatchPlan(&MP_MT_BandHistogramWorker, tmpl, plan);
  uint64_t cum = 0;
  const float invN = 1.0f / (float(width) * float(height) * 3.0f);
  float black = 0.0f, white = 1.0f;
  for (uint32_t i = 0; i < 65536; ++i) {
    for (int b = 0; b < kHistogramBands; ++b) cum += block[size_t(b) * 65536 + i];
    const float F = float(cum) * invN;
    if (t >= F) black = float(i) / 65535.0f;
    if (white == 1.0f && F > 1.0f - t * 0.25f) white = float(i) / 65535.0f;
  }
  std::free(block);
  ProgressUpdate(g_iProgressStepId, g_fProgressScale * 0.5f + g_fProgressBase);
  const MP_BlendNeed need = MP_NeedsBlend(width, height, params, Args::LayerRow(), Args::AreasRow());
  params->lummin = black;
  params->lummax = white;
  auto stretch = half ? &MP_CalcHalfBWPoint : &MP_calcPixelbwpoint;
  int rc = MP_SUCCESS;
  if (!need.Any()) {
    rc = stretch(width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
  } else {
    auto* result = static_cast<uint16_t*>(MP_AllocLarge(uint64_t(width) * uint64_t(height), 6));
    if (!result) {
      rc = MP_OUTOFMEMORY;
    } else {
      rc = stretch(width, height, src, result, srcPixelBytes, dstPixelBytes, params);
      // A stretch that failed or was cancelled leaves the result unfilled: no blend.
      if (rc == MP_SUCCESS && MP_UI_GetCancelRequest() == 0) {
        if (!need.areas && need.method == 0) OpacityMix(width, height, src, result, dst, need.opacity);
        else
          rc = MP_FrameBlendResult(MP_FRAME_COLOUR,
                                   MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                                Args::LayerRow(), Args::AreasRow()},
                                   result);
      }
      MP_FreeLarge(result);
    }
  }
  ProgressUpdate(g_iProgressStepId, g_fProgressScale + g_fProgressBase);
  return rc;
}

// The dynamic luminance curve for intensity i and compression k.
void DynamicCurve(float i, float k, float* row) {
  const float d = (i - 0.5f) * 2.0f;
  const float c = MP_Fabs(i - 0.5f) * 2.0f * k;
  const bool neg = d < 0.0f;
  const float y[6] = {0.0f,
                      0.2f + 0.16f * c + (neg ? 0.15f : 0.16f) * d,
                      0.4f + 0.08f * c + (neg ? 0.24f : 0.21f) * d,
                      0.6f - 0.08f * c + (neg ? 0.26f : 0.19f) * d,
                      0.8f - 0.16f * c + (neg ? 0.19f : 0.14f) * d,
                      1.0f};
  for (int p = 0; p < 6; ++p) row[2 * p] = 0.2f * float(p), row[2 * p + 1] = y[p];
}

// A stage block: the caller's with the stage's layer row at (0, 100) and its
// areas cleared.
template <const auto& Table>
void StageRows(const MP_ArgBlock<Table>& stage) {
  stage.setLayer(0.0f, 100.0f);
  stage.clearAreas();
}

// The dynamic luminance of the operator with table `Table`, whose argument
// `Compression` bends the curve; `twice` runs the curve two times.
template <const auto& Table, MP_ArgId Compression>
int DynamicLuminance(bool twice, MP_COLOUR_DRIVER_ARGS) {
  using Args = MP_ArgView<Table>;
  const Args args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const bool blend = MP_NeedsBlend(width, height, params, Args::LayerRow(), Args::AreasRow()).Any();
  uint16_t* result = nullptr;
  if (blend || twice) {
    result = static_cast<uint16_t*>(MP_AllocLarge(uint64_t(width) * uint64_t(height), 6));
    if (!result) return MP_OUTOFMEMORY;
  }
  float curve[12];
  DynamicCurve(args.template get<"intensity">(), args.template get<Compression>(), curve);
  uint16_t* target = blend ? result : dst;
  auto curveStage = [&](uint16_t* from, uint16_t* to) {
    MP_BlockCopy stage(params);
    if (!stage.p) return;
    const MP_ArgBlock<MP_GradationLagrangeArgs> rows(stage.p);
    rows.copy<"gradationCurve">(curve);
    StageRows(rows);
    MP_calcPixelGradationLagrange(width, height, from, to, srcPixelBytes, dstPixelBytes, stage.p);
  };
  uint16_t* bwFrom = target;
  if (twice) {
    curveStage(src, result);
    curveStage(result, result);
    bwFrom = result;
  } else {
    curveStage(src, target);
  }
  {
    MP_BlockCopy stage(params);
    if (stage.p) {
      const MP_ArgBlock<MP_WeighedBWArgs> rows(stage.p);
      rows.set<"intensity">(0.0f);
      StageRows(rows);
      WeighedBW<MP_WeighedBWArgs, "intensity">(false, width, height, bwFrom, target, srcPixelBytes, dstPixelBytes,
                                               stage.p);
    }
  }
  if (blend && MP_UI_GetCancelRequest() == 0) {
    MP_FramePolicy quiet = MP_FRAME_COLOUR;
    quiet.progress = MP_ProgressCadence::Never;
    MP_FrameBlendResult(quiet,
                        MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                     Args::LayerRow(), Args::AreasRow()},
                        result);
  }
  MP_FreeLarge(result);
  return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelWeighedBW(MP_COLOUR_DRIVER_ARGS) {
  return WeighedBW<MP_WeighedBWArgs, "intensity">(false, width, height, src, dst, srcPixelBytes, dstPixelBytes,
                                                  params);
}
int MP_calcPixelHalfWeighedBW(MP_COLOUR_DRIVER_ARGS) {
  return WeighedBW<MP_HalfWeighedBWArgs, "spread">(true, width, height, src, dst, srcPixelBytes, dstPixelBytes,
                                                   params);
}
int MP_calcPixelDynamicLuminance(MP_COLOUR_DRIVER_ARGS) {
  return DynamicLuminance<MP_DynamicLuminanceArgs, "radius">(false, width, height, src, dst, srcPixelBytes,
                                                             dstPixelBytes, params);
}
int MP_calcPixelDoubleDynamicLuminance(MP_COLOUR_DRIVER_ARGS) {
  return DynamicLuminance<MP_DoubleDynamicLuminanceArgs, "compression">(true, width, height, src, dst,
                                                                        srcPixelBytes, dstPixelBytes, params);
}

void MP_HistogramEqualizeCurve(int width, int height, const uint16_t* src, const MP_Params* params, float* row) {
  const uint32_t wr = uint32_t(MP_Int(params->lumr * 16383.0f)), wg = uint32_t(MP_Int(params->lumg * 16383.0f)),
                 wb = uint32_t(MP_Int(params->lumb * 16383.0f));
  static thread_local uint32_t h[16384];
  std::memset(h, 0, sizeof(h));
  for (int y = 0; y < height; y += 7)
    for (int x = 0; x < width; x += 7) {
      const uint16_t* p = src + (size_t(y) * size_t(width) + size_t(x)) * 3;
      const uint32_t bin = (p[0] * wr + p[1] * wg + p[2] * wb) >> 16;
      ++h[bin < 16383u ? bin : 16383u];
    }
  for (int b = 11; b <= 16374; ++b) h[b] += h[b - 1];
  const float S = MP_MaxF(0.001f, float(h[16374]));
  auto F = [&](int b) { return float(h[b]) * (1.0f / S); };
  const float k = MP_ArgView<MP_HistogramEqualizeArgs>(params).get<"strength">();
  const float q[4] = {0.2f, 0.4f, 0.6f, 0.8f}, wt[4] = {0.35f, 0.7f, 0.7f, 0.35f};
  const int bins[4] = {3276, 6553, 9830, 13107};
  row[0] = 0.0f, row[1] = 0.0f, row[10] = 1.0f, row[11] = 1.0f;
  for (int i = 0; i < 4; ++i) {
    row[2 + 2 * i] = q[i];
    row[3 + 2 * i] = MP_ClampF(q[i] - (q[i] - F(bins[i])) * wt[i] * k, 0.01f, 0.99f);
  }
}

int MP_calcPixelHistogramEqualize(MP_COLOUR_DRIVER_ARGS) {
  const MP_ArgView<MP_HistogramEqualizeArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  float row[12];
  MP_HistogramEqualizeCurve(width, height, src, params, row);
  // The block becomes the gradation's: the curve, then the layer row as is.
  const MP_ArgBlock<MP_GradationLagrangeArgs> gradation(params);
  static_assert(MP_ArgView<MP_GradationLagrangeArgs>::LayerRow() ==
                MP_ArgView<MP_HistogramEqualizeArgs>::LayerRow());
  gradation.copy<"gradationCurve">(row);
  gradation.setLayer(float(MP_Int(args.get<"layerMode">())), args.get<"opacity">() * 0.01f * 100.0f);
  MP_calcPixelGradationLagrange(width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
  return MP_SUCCESS;
}

void MP_RegisterWeighedBW() {
  MP_RegisterOperator("MP_calcPixelWeighedBW", &MP_calcPixelWeighedBW);
  MP_RegisterOperatorArgs("MP_calcPixelWeighedBW", MP_WeighedBWArgs);
  MP_RegisterOperator("MP_calcPixelHalfWeighedBW", &MP_calcPixelHalfWeighedBW);
  MP_RegisterOperatorArgs("MP_calcPixelHalfWeighedBW", MP_HalfWeighedBWArgs);
  MP_RegisterOperator("MP_calcPixelDynamicLuminance", &MP_calcPixelDynamicLuminance);
  MP_RegisterOperatorArgs("MP_calcPixelDynamicLuminance", MP_DynamicLuminanceArgs);
  MP_RegisterOperator("MP_calcPixelDoubleDynamicLuminance", &MP_calcPixelDoubleDynamicLuminance);
  MP_RegisterOperatorArgs("MP_calcPixelDoubleDynamicLuminance", MP_DoubleDynamicLuminanceArgs);
  MP_RegisterOperator("MP_calcPixelHistogramEqualize", &MP_calcPixelHistogramEqualize);
  MP_RegisterOperatorArgs("MP_calcPixelHistogramEqualize", MP_HistogramEqualizeArgs);
}
