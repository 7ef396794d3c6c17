#include "operators/paint/light_paint.h"

#include <climits>
#include <cmath>
#include <cstring>

#include "core/buffers.h"
#include "core/parameters.h"
#include "core/progress.h"
#include "framework/index_guard.h"
#include "framework/kernel_weights.h"
#include "framework/operator_registry.h"
#include "image/box_blur.h"
#include "operators/frame/driver_frame.h"
#include "operators/frame/light_common.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/paint/light_paint_args.h"
#include "framework/operator_args_view.h"

namespace {

// Sobel-like gradient of the brightness (R + G + B) / 65535 / 3 over the
// 3 x 3 block (clamped at the border), thresholded: the source colour times
// the edge strength 0..1.
void EdgeRows(const uint16_t* src, uint16_t* edges, int width, int height, float threshold, uint32_t first,
              uint32_t end) {
  const size_t w = size_t(width);
  auto lum = [&](int x, int y) {
    const uint16_t* p = src + (size_t(y) * w + size_t(x)) * 3;
    return float(uint32_t(p[0]) + p[1] + p[2]) / 65535.0f / 3.0f;
  };
  for (uint32_t yy = first; yy < end; ++yy) {
    const int y = int(yy);
    const int yu = y > 0 ? y - 1 : 0, yd = y + 1 < height ? y + 1 : height - 1;
    for (int x = 0; x < width; ++x) {
      const int xl = x > 0 ? x - 1 : 0, xr = x + 1 < width ? x + 1 : width - 1;
      const float gx =
          (lum(xl, yu) + 3.0f * lum(xl, y) + lum(xl, yd)) - (lum(xr, yu) + 3.0f * lum(xr, y) + lum(xr, yd));
      const float gy =
          (lum(xl, yu) + 3.0f * lum(x, yu) + lum(xr, yu)) - (lum(xl, yd) + 3.0f * lum(x, yd) + lum(xr, yd));
      float m = (std::sqrt(gx * gx + gy * gy) - threshold) / (1.0f - threshold);
      m = MP_ClampF(m, 0.0f, 1.0f);
      const size_t i = (size_t(y) * w + size_t(x)) * 3;
      for (int k = 0; k < 3; ++k) edges[i + k] = uint16_t(MP_TruncToRange(float(src[i + k]) * m, 0, 65535));
    }
  }
}

// The finish: the accumulated light, desaturated by s, times the gain, over
// the share o of the photograph; the area opacity weighs the light here and
// again in the frame's blend step.
struct FinishOp {
  const uint16_t* light;
  int width;
  int height;
  float gain;
  float saturation;
  float share;
  bool areas;
  const MP_Params* params;

  int Row(int y) const { return y; }
  void Effect(int y, int x, const uint16_t*, const float* S, float* E) const {
    const float g = areas ? MP_calcGeometryMethodOpacity(x, y, width, height, 6, params) : 1.0f;
    const uint16_t* p = light + (size_t(y) * size_t(width) + size_t(x)) * 3;
    const float a[3] = {float(p[0]) * MP_U16_TO_FLOAT, float(p[1]) * MP_U16_TO_FLOAT,
                        float(p[2]) * MP_U16_TO_FLOAT};
    const float m3 = (a[1] + a[0] + a[2]) * 0.3333f * saturation;
    for (int k = 0; k < 3; ++k) {
      const float l = (1.0f - saturation) * a[k] + m3;
      const float e = (1.0f - g) * S[k] + g * (l * gain + S[k] * share);
      E[k] = e < 1.0f ? e : 1.0f;
    }
  }
};

constexpr MP_FramePolicy kFinishPolicy = {MP_PassRule::RowsPerThread,      64,
                                          MP_BandEndRule::Exact,           MP_ProgressCadence::Never,
                                          MP_FrameOutput::Direct,          MP_WorkerChoice::AlwaysBlend,
                                          MP_BandSplit::InterleavedColumns};

void Report(float fraction) { ProgressUpdate(g_iProgressStepId, g_fProgressBase + g_fProgressScale * fraction); }

}  // namespace

int MP_calcPixelLightPaint(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_LightPaintArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const float scale = params->previewscalingfactor;
  const float gain = (1.0f - 0.3f * scale) * 6.0f * args.get<"lightStrength">();
  const float threshold = 0.95f * args.get<"edgeThreshold">();
  const float saturation = (1.0f - args.get<"lightSaturation">()) * 2.0f - 1.0f;
  const int steps = MP_TruncToRange(args.get<"glowReach">() * 9.0f + 1.0f, 1, 10);
  const float share = args.get<"photoShare">();

  uint64_t bytes;
  if (__builtin_mul_overflow(uint64_t(width) * uint64_t(height), uint64_t(6), &bytes) || bytes > SIZE_MAX)
    return MP_OUTOFMEMORY;
  const MP_LightBuffer<uint16_t> light(bytes / 2), edges(bytes / 2);
  if (!light || !edges) return MP_OUTOFMEMORY;
  uint16_t* A = light.get();
  uint16_t* E = edges.get();

  MP_FrameRun run;
  const int rc = MP_FrameBegin(
      run, kFinishPolicy,
      MP_FrameArgs{width, height, src, A, srcPixelBytes, 6, params, args.LayerRow(), args.AreasRow()});
  if (rc != MP_SUCCESS) return rc;

  MP_RunRowPasses(height, [&](uint32_t first, uint32_t end, uint32_t) {
    EdgeRows(src, E, width, height, threshold, first, end);
  });
  Report(0.25f);
  std::memset(A, 0, size_t(bytes));
  const float spread = std::pow(scale, 0.85f);
  const int blur = MP_TruncToRange(scale * 30.0f, 0, INT_MAX);
  const size_t w3 = size_t(width) * 3;
  for (int i = 0; i < steps; ++i) {
    const float weight = spread * (0.3f - 0.01f * float(i));
    MP_RunRowPasses(height, [&](uint32_t first, uint32_t end, uint32_t) {
      for (size_t j = size_t(first) * w3; j < size_t(end) * w3; ++j)
        A[j] = uint16_t(MP_TruncToRange(float(E[j]) * weight + float(A[j]), 0, 65535));
    });
    if (i < steps - 1) {
      // The engine's work buffer holds the blur's intermediate image; the
      // blur allocates its own when that cannot be had.
      auto* temp = static_cast<uint16_t*>(MP_GetScratchBuffer(bytes));
      if (temp) MP_MT_BlurRGB48KernelSizeEx(blur, 2, width, height, E, E, 6, 6, temp);
      else MP_MT_BlurRGB48KernelSize(blur, 2, width, height, E, E, 6, 6);
    }
    Report(0.25f + 0.5f * float(i + 1) / float(steps));
  }
  const FinishOp op{A, width, height, gain, saturation, share, params->geometry_needed != 0, params};
  MP_FrameRunPasses(run, op);
  Report(1.0f);
  // A cancelled run leaves the destination as it was.
  if (MP_UI_GetCancelRequest() != 0) return MP_SUCCESS;
  (void)dstPixelBytes;
  std::memcpy(dst, A, size_t(bytes));
  return MP_SUCCESS;
}

void MP_RegisterLightPaint() {
  MP_RegisterOperator("MP_calcPixelLightPaint", &MP_calcPixelLightPaint);
  MP_RegisterOperatorArgs("MP_calcPixelLightPaint", MP_LightPaintArgs);
}
