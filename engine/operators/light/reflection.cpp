#include "operators/light/reflection.h"

#include <cmath>

#include "core/mathutil.h"
#include "framework/operator_registry.h"
#include "image/copy_transform.h"
#include "image/samplers.h"
#include "mp_params.h"
#include "operators/frame/driver_frame.h"
#include "operators/frame/light_common.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/light/reflection_args.h"
#include "framework/operator_args_view.h"

namespace {

constexpr int kLayerRow = 4;
constexpr int kGeometryRow = 5;
constexpr float kPi = 3.14159265f;

struct ReflectionJob {
  const MP_FrameJob* frame;
  float intensity, compression, waves, horizon, time;
};

// Columns [iFirstRow, iEndRow) of every row; Blend selects the blending
// worker (smaller waves, no time term).
template <bool Blend>
void ReflectionWorker(TaskFuncParams t) {
  const auto& j = *static_cast<const ReflectionJob*>(t.pJob);
  const MP_FrameJob& f = *j.frame;
  const int w = f.width, h = f.height;
  const float fh = float(h);
  const float amp = Blend ? 0.05f : 0.1f;
  for (int y = 0; y < h; ++y) {
    const bool below = float(y) >= j.horizon;
    const float base = (float(y) - j.horizon) / fh;
    const float k = (1.0f - std::sqrt(MP_MaxF(base, 0.0f))) * j.intensity;
    const float a = float(y) / fh * kPi;
    const float s =
        Blend ? std::sin(a * 67.7352066f * j.waves) : std::sin(a * 67.7352066f * j.waves + j.time * 0.89f);
    const float c =
        Blend ? std::cos(a * 91.5632477f * j.waves) : std::cos(a * 91.5632477f * j.waves - j.time * 1.07f);
    // yh - (base + wave * base) * F * h, with base * h taken as the row
    // distance itself so that calm water mirrors row for row.
    const float depth = float(y) - j.horizon;
    float sy =
        j.horizon - (depth + (s + c) * amp * (MP_Fabs(depth) / fh) * j.waves * 3.0f * depth) * j.compression;
    sy = MP_ClampF(sy, 0.0f, float(h - 1));
    const size_t row = size_t(y) * size_t(w);
    for (uint32_t x = t.iFirstRow; x < t.iEndRow; ++x) {
      const uint16_t* src = f.source + (row + x) * 3;
      uint16_t* d = f.destination + (row + x) * 3;
      float out[3] = {float(src[0]) * MP_U16_TO_FLOAT, float(src[1]) * MP_U16_TO_FLOAT,
                      float(src[2]) * MP_U16_TO_FLOAT};
      if (below) {
        float sample[3];
        MP_SampleRGB48BilinearF(sample, MP_ClampF(float(x), 0.0f, float(w - 1)), sy, w, h, f.source);
        for (int ch = 0; ch < 3; ++ch) out[ch] = (1.0f - j.intensity) * out[ch] + k * sample[ch];
      } else if (!Blend) {
        continue;  // the working copy already holds the source
      }
      if (Blend) MP_LightBlendPixel(f, int(x), y, src, out, d);
      else MP_FrameStore(d, out);
    }
  }
}

}  // namespace

int MP_calcPixelReflection(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_ReflectionArgs> named(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_FrameArgs args{width, height, src, dst, srcPixelBytes, dstPixelBytes, params, kLayerRow, kGeometryRow};
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, MP_FRAME_EFFECT, args);
  if (rc != MP_SUCCESS || run.empty) return rc;
  MP_MT_CopyImage(src, run.job.destination, width, height);

  ReflectionJob job{&run.job,
                    MP_LightFinite(named.get<"intensity">(), -1000.0f, 1000.0f),
                    MP_LightFinite(2.0f * named.get<"radius">() + 0.5f, -1000.0f, 1000.0f),
                    MP_LightFinite(named.get<"strength">(), -1000.0f, 1000.0f),
                    MP_LightFinite(float(height) * named.get<"centreY">(), -1e9f, 1e9f),
                    MP_UI_GetVideoPosInSeconds()};
  const MP_TaskFunc worker = run.blend ? &ReflectionWorker<true> : &ReflectionWorker<false>;
  // Column bands in the frame's passes; every band is started, also an empty
  // one. Started here for the progress report after every 8th pass.
  const int threads = MP_UI_GetIdealThreadCount();
  MP_BandPlan plan;
  plan.total = uint32_t(width);
  plan.bands = threads;
  plan.passes = MP_LightPassCount(height, threads, 64);
  TaskFuncParams t{};
  t.pJob = &job;
  t.pUserC = reinterpret_cast<uintptr_t>(params);
  uint32_t first = 0;
  for (int p = 0; p < plan.passes; ++p) {
    uint32_t end = first;
    for (int b = 1; b <= threads; ++b) {
      end = MP_MaxI(int(first), int(MP_PlanBandEnd(plan, p, b)));
      t.iFirstRow = first;
      t.iEndRow = end;
      MP_StartTask(worker, &t);
      first = end;
    }
    MP_WaitForTasks();
    if ((p & 7) == 0) MP_LightProgress(end, uint32_t(width));
  }
  return MP_FrameEnd(run);
}

void MP_RegisterReflection() {
  MP_RegisterOperator("MP_calcPixelReflection", &MP_calcPixelReflection);
  MP_RegisterOperatorArgs("MP_calcPixelReflection", MP_ReflectionArgs);
}
