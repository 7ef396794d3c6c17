// Floyd–Steinberg dithering and artifact removal. Both requantise in raster
// order on the calling thread, spreading each pixel's (never negative)
// quantisation error over its unprocessed neighbours by 7, 3, 5 and 1,
// each share scaled by a value of the receiving pixel: its own input value
// (dithering) or its flatness (artifact removal, after a multi-level
// smoothing of the flat areas in row bands).
#include <cmath>
#include <cstring>

#include "core/buffers.h"
#include "core/mathutil.h"
#include "core/progress.h"
#include "core/taskpool.h"
#include "framework/blend_modes.h"
#include "framework/frame_rows.h"
#include "framework/index_guard.h"
#include "framework/local_adjust.h"
#include "framework/operator_registry.h"
#include "mp_params.h"
#include "mp_types.h"
#include "operators/frame/driver_frame.h"
#include "operators/frame/entry_check.h"
#include "operators/tools/tools.h"
#include "operators/families.h"
#include "operators/tools/dither_args.h"
#include "framework/operator_args_view.h"

namespace {

// One error-diffusion run. `work` holds the values being quantised (the
// error lands there), `input` the pixels before the run (the base colour of
// the blend), `receiver(i, k)` the scale of the error channel k of pixel i
// receives; `errScale` the error units per 1.0, `report(y)` after a row.
struct Diffusion {
  int width, height;
  float levels;
  float errScale;
  int geometryRow;
  int layerMethod;
  float opacity;
  bool blend;
  MP_Params* params;
};

template <class Receiver, class Report>
void Diffuse(const Diffusion& d, const uint16_t* input, uint16_t* work, uint16_t* dst, Receiver receiver,
             Report report) {
  const size_t W = size_t(uint32_t(d.width));
  const float inv = 1.0f / d.levels;
  const bool areas = d.blend && d.params->geometry_needed != 0;
  auto add = [&](size_t i, int k, int32_t e, int32_t w) {
    const int64_t v = int64_t(work[i * 3 + size_t(k)]) + ((int64_t(receiver(i, k)) * w * e) >> 11);
    work[i * 3 + size_t(k)] = uint16_t(v > 65535 ? 65535 : v);
  };
  for (int y = 0; y < d.height; ++y) {
    for (int x = 0; x < d.width; ++x) {
      const size_t i = size_t(y) * W + size_t(x);
      float o[3], b[3], q[3];
      for (int k = 0; k < 3; ++k) {
        o[k] = float(input[i * 3 + size_t(k)]) * MP_U16_TO_FLOAT;
        b[k] = float(work[i * 3 + size_t(k)]) * MP_U16_TO_FLOAT;
      }
      float g = 1.0f;
      if (areas) {
        g = MP_calcGeometryMethodOpacity(x, y, d.width, d.height, d.geometryRow, d.params);
        if (!(g > 0.0f)) {
          MP_FrameStore(dst + i * 3, o);
          continue;
        }
      }
      for (int k = 0; k < 3; ++k) {
        q[k] = float(MP_TruncToRange(b[k] * d.levels, 0, 1 << 30)) * inv;
        const int32_t e = MP_TruncToRange((b[k] - q[k]) * d.errScale, 0, 1 << 20);
        if (e == 0) continue;
        const bool right = x < d.width - 1, below = y < d.height - 1;
        if (right) add(i + 1, k, e, 7);
        if (below && x > 0) add(i + W - 1, k, e, 3);
        if (below) add(i + W, k, e, 5);
        if (right && below) add(i + W + 1, k, e, 1);
      }
      if (d.blend) MP_FrameBlendStep(o, q, d.layerMethod, d.opacity, g);
      MP_FrameStore(dst + i * 3, q);
    }
    report(y);
  }
}

Diffusion Setup(int width, int height, float levels, float errScale, MP_Params* params, int layerRow,
                int geometryRow, bool blend) {
  Diffusion d{width, height, levels, errScale, geometryRow, 0, 1.0f, blend, params};
  MP_FrameLayerRow(params, layerRow, &d.layerMethod, &d.opacity);
  return d;
}

// ---- Artifact removal, stage 1 ------------------------------------------------------

struct SmoothJob {
  const uint16_t* input;
  uint16_t* smoothed;
  uint16_t* flatness;
  int width, height, S;
  float a;
};

inline int SamplingStep(int d) {
  int s = 1;
  for (int limit = 4; limit <= 512 && d >= limit; limit *= 2) s *= 2;
  return s;
}

void SmoothRows(const SmoothJob& j, uint32_t y0, uint32_t y1) {
  float wt[10];
  for (int k = 0; k <= j.S; ++k) wt[k] = powf(1.0f - float(k) / float(2 * j.S + 1), j.a);
  const size_t W = size_t(uint32_t(j.width));
  const int maxD = 1 << j.S;
  for (uint32_t y = y0; y < y1; ++y)
    for (int x = 0; x < j.width; ++x) {
      const uint16_t* c = j.input + (size_t(y) * W + size_t(x)) * 3;
      const float mc = float(int(c[0]) + c[1] + c[2]) * 5.085832e-6f;
      float var = 0.0f, Wsum = 0.0f, mean[3] = {0.0f, 0.0f, 0.0f};
      int64_t Nsum = 0;
      for (int k = 0; k <= j.S; ++k) {
        const int d = (1 << k) - 1;
        if (d > maxD || d >= j.width) break;
        const int s = SamplingStep(d);
        int64_t sum[3] = {0, 0, 0};
        for (int dy = -d; dy <= d; dy += s) {
          const int yy = MP_MaxI(0, MP_MinI(int(y) + dy, j.height - 1));
          for (int dx = -d; dx <= d; dx += s) {
            const int xx = MP_MaxI(0, MP_MinI(x + dx, j.width - 1));
            const uint16_t* n = j.input + (size_t(yy) * W + size_t(xx)) * 3;
            sum[0] += n[0], sum[1] += n[1], sum[2] += n[2];
            const float m = float(int(n[0]) + n[1] + n[2]) * 5.085832e-6f;
            var += (m - mc) * (m - mc);
          }
        }
        const int side = (2 * d) / s + 1;
        const int n = side * side;
        Wsum += wt[k];
        Nsum += n;
        for (int ch = 0; ch < 3; ++ch) mean[ch] += float(sum[ch]) * wt[k] / float(n);
      }
      const float variance = var / float(Nsum);
      j.flatness[size_t(y) * W + size_t(x)] = uint16_t(MP_TruncToRange((1.0f - variance) * 65535.0f, 0, 65535));
      const float t = MP_MinF(1.5f * sqrtf(variance), 1.0f);
      uint16_t* out = j.smoothed + (size_t(y) * W + size_t(x)) * 3;
      for (int ch = 0; ch < 3; ++ch)
        out[ch] = uint16_t(MP_TruncToRange((1.0f - t) * (mean[ch] / Wsum) + t * float(c[ch]), 0, 65535));
    }
}

void SmoothWorker(TaskFuncParams t) { SmoothRows(*static_cast<const SmoothJob*>(t.pJob), t.iFirstRow, t.iEndRow); }

}  // namespace

int MP_calcPixelDitherFS(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                         MP_Params* params) {
  const MP_ArgView<MP_DitherFSArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const float L = (1.0f - powf(MP_MaxF(args.get<"strength">(), 0.0f), 0.001f)) * 65503.0f + 32.0f;
  const uint64_t bytes = uint64_t(uint32_t(width)) * uint64_t(uint32_t(height)) * 6u;
  auto* work = static_cast<uint16_t*>(MP_GetScratchBuffer(bytes));
  if (!work) return MP_OUTOFMEMORY;
  if (MP_PrepareGeometry(width, height, 2, params) != MP_SUCCESS) return MP_OUTOFMEMORY;
  // A cancel before the start leaves the image; once begun the run ends whole.
  if (MP_UI_GetCancelRequest() != 0) return MP_SUCCESS;
  std::memcpy(work, src, size_t(bytes));
  int method;
  float opacity;
  MP_FrameLayerRow(params, 1, &method, &opacity);
  const bool blend = params->geometry_needed != 0 || float(method) >= 0.01f || opacity <= 0.999f;
  const Diffusion d = Setup(width, height, L, 512.0f, params, 1, 2, blend);
  // The source is the image before the run: in place its pixels are read
  // before they are written.
  Diffuse(
      d, src, work, dst, [src](size_t i, int k) { return int32_t(src[i * 3 + size_t(k)]); },
      [&](int y) {
        if ((y & 511) == 0)
          ProgressUpdate(g_iProgressStepId, float(y) / float(height) * g_fProgressScale + g_fProgressBase);
      });
  return MP_SUCCESS;
}

int MP_calcPixelRemoveArtifacts(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_RemoveArtifactsArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const uint64_t n = uint64_t(uint32_t(width)) * uint64_t(uint32_t(height));
  auto* smoothed = MP_AllocLargeArray<uint16_t>(n * 3);
  auto* flat = MP_AllocLargeArray<uint16_t>(n);
  int rc = smoothed && flat ? MP_SUCCESS : MP_OUTOFMEMORY;
  MP_FrameRun run;
  if (rc == MP_SUCCESS) {
    const MP_FramePolicy policy = {MP_PassRule::RowsPerThread, 64, MP_BandEndRule::SinglePrecision,
                                   MP_ProgressCadence::EveryPass, MP_FrameOutput::Direct};
    rc = MP_FrameBegin(run, policy,
                       MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params, args.LayerRow(),
                                    args.AreasRow()});
  }
  if (rc == MP_SUCCESS) {
    SmoothJob job{src,
                  smoothed,
                  flat,
                  width,
                  height,
                  MP_TruncToRange(args.get<"levels">() * 8.0f + 1.0f, 1, 9),
                  (1.0f - args.get<"smoothing">()) * 8.0f + 1.0f};
    // The smoothing stage reports into the first 70 % of the share.
    const float scale = g_fProgressScale;
    g_fProgressScale = scale * 0.7f;
    MP_FrameDispatch(run, &SmoothWorker, &job);
    g_fProgressScale = scale;
    // A cancelled smoothing stage is unfinished: the image stays as it was.
    if (MP_UI_GetCancelRequest() == 0) {
      const float L = (1.0f - powf(MP_MaxF(args.get<"colourLevels">(), 0.0f), 0.001f)) * 65521.0f + 14.0f;
      const Diffusion d = Setup(width, height, L, 128.0f, params, 3, 4, run.blend);
      Diffuse(
          d, src, smoothed, dst, [flat](size_t i, int) { return int32_t(flat[i]); },
          [&](int y) {
            if ((y & 1023) == 0)
              ProgressUpdate(g_iProgressStepId,
                             (float(y) / float(height) * 0.3f + 0.7f) * g_fProgressScale + g_fProgressBase);
          });
    }
  }
  MP_FreeLarge(smoothed);
  MP_FreeLarge(flat);
  return rc;
}

void MP_RegisterDither() {
  MP_RegisterOperator("MP_calcPixelDitherFS", &MP_calcPixelDitherFS);
  MP_RegisterOperatorArgs("MP_calcPixelDitherFS", MP_DitherFSArgs);
  MP_RegisterOperator("MP_calcPixelRemoveArtifacts", &MP_calcPixelRemoveArtifacts);
  MP_RegisterOperatorArgs("MP_calcPixelRemoveArtifacts", MP_RemoveArtifactsArgs);
}
