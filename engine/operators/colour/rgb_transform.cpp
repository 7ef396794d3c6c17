// Per-channel levels: the RGB transform (black point, gamma, white point per
// channel) and the weighed RGB (each channel stretched between quantiles of
// its own histogram). Both compute a result image and blend it at the end.
#include "operators/colour/rgb_transform.h"

#include <cmath>
#include <vector>

#include "core/buffers.h"
#include "core/mathutil.h"
#include "core/progress.h"
#include "framework/operator_registry.h"
#include "mp_types.h"
#include "operators/colour/colour_frame.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "framework/operator_args_view.h"
#include "operators/colour/rgb_transform_args.h"

namespace {

struct RGBTransformOp {
  float black[3], k[3], gamma[3];
  int Row(int) const { return 0; }
  void Plain(int, int, const uint16_t* s, uint16_t* d) const {
    uint16_t o[3];
    for (int c = 0; c < 3; ++c) {
      const float y = MP_ClampF((float(s[c]) * MP_U16_TO_FLOAT - 0.975f * black[c]) * k[c], 0.0f, 1.0f);
      o[c] = uint16_t(MP_Int(powf(y, gamma[c]) * 65535.0f));
    }
    d[0] = o[0], d[1] = o[1], d[2] = o[2];
  }
  void Effect(int r, int x, const uint16_t* s, const float*, float* E) const {
    uint16_t o[3];
    Plain(r, x, s, o);
    for (int c = 0; c < 3; ++c) E[c] = float(o[c]) * MP_U16_TO_FLOAT;
  }
};

uint16_t* ResultImage(int width, int height) {
  return static_cast<uint16_t*>(MP_AllocLarge(uint64_t(width) * uint64_t(height), 6));
}

void ReportEnd() { ProgressUpdate(g_iProgressStepId, g_fProgressScale + g_fProgressBase); }

MP_FramePolicy Quiet() {
  MP_FramePolicy p = MP_FRAME_COLOUR;
  p.progress = MP_ProgressCadence::Never;
  return p;
}

}  // namespace

void MP_RGBTransformValues(const MP_Params* params, float black[3], float white[3], float gamma[3]) {
  // Black, gamma and white of each channel in turn.
  const MP_ArgView<MP_RGBTransformArgs> args(params);
  for (int c = 0; c < 3; ++c) {
    white[c] = args.series<"intensity", "saturation">(3 * c + 2) * 0.999f + 0.001f;
    black[c] = args.series<"intensity", "saturation">(3 * c) * 0.999f;
    if (black[c] > white[c]) black[c] = white[c] - 0.001f;
    const float t = (1.0f - args.series<"intensity", "saturation">(3 * c + 1)) * 2.0f - 1.0f;
    gamma[c] = powf(MP_Fabs(t), 1.5f) * 0.99f * MP_SignF(t) + 1.0f;
  }
}

int MP_calcPixelRGBTransform(MP_COLOUR_DRIVER_ARGS) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  RGBTransformOp op{};
  float white[3];
  MP_RGBTransformValues(params, op.black, white, op.gamma);
  for (int c = 0; c < 3; ++c) op.k[c] = 1.0f / (white[c] - 0.975f * op.black[c]);
  const bool blend = MP_NeedsBlend(width, height, params, 9, 10).Any();
  uint16_t* result = blend ? ResultImage(width, height) : nullptr;
  if (blend && !result) {
    ReportEnd();
    return MP_OUTOFMEMORY;
  }
  // Stage 1 into the result image, or straight into the destination.
  MP_FrameRun run;
  MP_FrameBegin(
      run, MP_FRAME_COLOUR,
      MP_FrameArgs{width, height, src, blend ? result : dst, srcPixelBytes, dstPixelBytes, params, -1, -1});
  MP_FrameRunPasses(run, op);
  if (blend && MP_UI_GetCancelRequest() == 0)
    MP_FrameBlendResult(
        Quiet(),
        MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                     MP_ArgView<MP_RGBTransformArgs>::LayerRow(), MP_ArgView<MP_RGBTransformArgs>::AreasRow()},
        result);
  ReportEnd();
  MP_FreeLarge(result);
  return MP_SUCCESS;
}

void MP_WeighedRGBRange(int width, int height, const uint16_t* src, int channel, float q, float* lo, float* hi) {
  std::vector<uint32_t> H(65536, 0);
  const size_t n = size_t(width) * size_t(height);
  for (size_t i = 0; i < n; ++i) ++H[src[3 * i + size_t(channel)]];
  for (int i = 1; i < 65536; ++i) H[size_t(i)] += H[size_t(i) - 1];
  const float inv = 1.0f / (float(width) * float(height));
  *lo = 0.0f;
  *hi = 1.0f;
  for (int i = 0; i < 65536; ++i)
    if (float(H[size_t(i)]) * inv <= q) *lo = float(i) / 65535.0f;
  for (int i = 0; i < 65536; ++i)
    if (float(H[size_t(i)]) * inv > 1.0f - q) {
      *hi = float(i) / 65535.0f;
      break;
    }
}

int MP_calcPixelWeighedRGB(MP_COLOUR_DRIVER_ARGS) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  uint16_t* result = ResultImage(width, height);
  if (!result) return MP_OUTOFMEMORY;
  const MP_ArgView<MP_WeighedRGBArgs> args(params);
  for (int c = 0; c < 3; ++c) {
    const float q = powf(args.series<"red", "blue">(c), 1.5f) * 0.25f + 0.0001f;
    float lo, hi;
    MP_WeighedRGBRange(width, height, src, c, q, &lo, &hi);
    const float scale = hi - lo > 0.0f ? 1.0f / (hi - lo) : 1.0f;
    MP_BandPlan plan;
    plan.total = uint32_t(height);
    plan.bands = MP_UI_GetIdealThreadCount();
    plan.startEmpty = true;
    const size_t w = size_t(width);
    auto body = [=](uint32_t y0, uint32_t y1, uint32_t) {
      for (size_t i = y0 * w; i < y1 * w; ++i)
        result[3 * i + size_t(c)] = uint16_t(MP_Int(
            MP_ClampF((float(src[3 * i + size_t(c)]) * MP_U16_TO_FLOAT - lo) * scale, 0.0f, 1.0f) * 65535.0f));
    };
    TaskFuncParams tmpl{};
    tmpl.pJob = &body;
    MP_DispatchPlan(&MP_detail::BandTrampoline<decltype(body)>, tmpl, plan);
  }
  ProgressUpdate(g_iProgressStepId, 0.5f * g_fProgressScale + g_fProgressBase);
  // A cancelled stretch left the result unfinished: the destination stays.
  if (MP_UI_GetCancelRequest() == 0)
    MP_FrameBlendResult(Quiet(),
                        MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                     args.LayerRow(), args.AreasRow()},
                        result);
  ReportEnd();
  MP_FreeLarge(result);
  return MP_SUCCESS;
}

void MP_RegisterRGBTransform() {
  MP_RegisterOperator("MP_calcPixelRGBTransform", &MP_calcPixelRGBTransform);
  MP_RegisterOperatorArgs("MP_calcPixelRGBTransform", MP_RGBTransformArgs);
  MP_RegisterOperator("MP_calcPixelWeighedRGB", &MP_calcPixelWeighedRGB);
  MP_RegisterOperatorArgs("MP_calcPixelWeighedRGB", MP_WeighedRGBArgs);
}
