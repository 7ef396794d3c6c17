#include "operators/light/rain_snow.h"

#include <cmath>
#include <initializer_list>

#include "core/buffers.h"
#include "core/mathutil.h"
#include "core/parameters.h"
#include "framework/index_guard.h"
#include "framework/operator_registry.h"
#include "image/copy_transform.h"
#include "mp_params.h"
#include "operators/frame/driver_frame.h"
#include "operators/frame/light_common.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/light/rain_snow_args.h"
#include "framework/operator_args_view.h"

namespace {

// ---------------------------------------------------------------- Rain

constexpr int kRainLayerRow = 4;
constexpr int kRainGeometryRow = 5;
constexpr int kRainGrey = 52428;

struct RainJob {
  int width, height, count;
  float slant;
  const float* x;
  const float* opacity;
  const float* length;
  const int32_t* cls;
  uint16_t* image;
};

inline void RainPixel(uint16_t* p, int a) {
  for (int c = 0; c < 3; ++c) p[c] = uint16_t((int(p[c]) * (16384 - a) + a * kRainGrey) >> 14);
}

// Draws the drops of class iUserA (stored as int).
void RainWorker(TaskFuncParams t) {
  const auto& j = *static_cast<const RainJob*>(t.pJob);
  const int cls = int32_t(t.iUserA);
  const int w = j.width, h = j.height;
  const float spacing = float(h) / float(j.count);
  for (int i = 0; i < j.count; ++i) {
    if (j.cls[i] != cls) continue;
    const int y0 = MP_TruncToRange(float(i) * spacing, 0, h - 1);
    const int n = MP_TruncToRange(j.length[i], 0, 1 << 20);
    for (int k = 0; k < n; ++k) {
      const float tt = float(k) / j.length[i];
      const float prof = tt < 0.8f ? 1.25f * tt : 1.0f - (tt - 0.8f) * 5.0f;
      const float A = prof * j.opacity[i] * 16384.0f;
      float xj = j.x[i] + float(k) * j.slant;
      while (xj < 0.0f) xj += float(w);
      while (xj >= float(w)) xj -= float(w);
      const int xi = MP_TruncToRange(xj, 0, w - 1);
      const float f = xj - float(xi);
      const int row = (y0 + k) % h;
      uint16_t* line = j.image + size_t(row) * size_t(w) * 3;
      RainPixel(line + size_t(xi) * 3, MP_TruncToRange((1.0f - f) * A, 0, 16384));
      RainPixel(line + size_t(xi + 1 < w ? xi + 1 : 0) * 3, MP_TruncToRange(f * A, 0, 16384));
    }
  }
}

// The blend pass of both operators: the scratch copy with the drawn image.
void BlendWithCopy(MP_FrameRun& run, const uint16_t* copy, uint16_t* dst, MP_ProgressCadence cadence,
                   bool singlePass) {
  MP_FrameRun blend = run;
  blend.policy.progress = cadence;
  if (singlePass) {
    blend.policy.passRule = MP_PassRule::Fixed;
    blend.policy.passValue = 1;
  }
  blend.job.source = copy;
  blend.job.result = dst;
  blend.job.destination = dst;
  MP_FrameDispatch(blend, &MP_MT_GeometryBlendWorker, &blend.job);
}

// The unprocessed copy for the blend, when one is needed and can be had.
uint16_t* SourceCopy(const MP_FrameRun& run, const uint16_t* src, int width, int height) {
  if (!run.blend) return nullptr;
  uint64_t bytes = 0;
  if (__builtin_mul_overflow(uint64_t(width) * uint64_t(height), uint64_t(6), &bytes)) return nullptr;
  auto* copy = static_cast<uint16_t*>(MP_GetScratchBuffer(bytes));
  if (copy) MP_MT_CopyImage(src, copy, width, height);
  return copy;
}

// ---------------------------------------------------------------- Snow

constexpr int kSnowLayerRow = 3;
constexpr int kSnowGeometryRow = 4;

struct Flake {
  int32_t size;
  int32_t shape[3];
  int32_t mask[3];
  int32_t weight[3];
  int32_t x, y;
};
static_assert(sizeof(Flake) == 12 * 4);

struct SnowJob {
  int width, height;
  int perLayer;
  const Flake* flakes;
  const uint16_t* texture;
  int texWidth;
  uint16_t* image;
};

inline int WrapOnce(int v, int n) { return v >= n ? v - n : (v < 0 ? v + n : v); }

void SnowWorker(TaskFuncParams t) {
  const auto& j = *static_cast<const SnowJob*>(t.pJob);
  const int y0 = int(t.iFirstRow), y1 = int(t.iEndRow);
  const int w = j.width, h = j.height;
  const uint16_t* tex = j.texture;
  const size_t tw = size_t(j.texWidth);
  for (int layer = 0; layer < MP_SNOW_LAYERS; ++layer) {
    const Flake* f = j.flakes + size_t(layer) * MP_SNOW_FLAKES_PER_LAYER;
    for (int n = 0; n < j.perLayer; ++n, ++f) {
      const int d = MP_ClampI(3 * f->size, 0, 31);
      // Rows y + d .. y + 63 - d; a flake that wraps past the bottom edge is
      // never rejected by its end rows (its wrapped part lies above them).
      const int top = f->y + d, bottom = f->y - d + 64;
      if (bottom <= h && (bottom <= y0 || top >= y1)) continue;
      for (int r = d; r <= 63 - d; ++r) {
        const int Y = WrapOnce(f->y + r, h);
        if (Y < y0 || Y >= y1) continue;
        uint16_t* line = j.image + size_t(Y) * size_t(w) * 3;
        const size_t shapeRow = size_t(f->size * 64 + r) * tw;
        for (int c = d; c <= 63 - d; ++c) {
          const int X = WrapOnce(f->x + c, w);
          if (X < 0 || X >= w) continue;
          int64_t v = 0;
          for (int k = 0; k < 3; ++k) {
            const int64_t S = tex[(shapeRow + size_t(f->shape[k] * 64 + c)) * 3 + 1];
            const int64_t M = tex[(size_t(f->mask[k] * 64 + r) * tw + size_t(512 + c)) * 3 + 1];
            v += ((((S >> 1) * (M >> 1)) >> 14) * f->weight[k]) >> 14;
          }
          uint16_t* p = line + size_t(X) * 3;
          for (int ch = 0; ch < 3; ++ch) p[ch] = uint16_t(MP_MinI(int(p[ch] + v), 65535));
        }
      }
    }
  }
}

inline int Draw() { return MP_GetRandom() & 0x7FFF; }

}  // namespace

int MP_calcPixelRain(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                     MP_Params* params) {
  const MP_ArgView<MP_RainArgs> named(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  MP_FramePolicy policy = MP_FRAME_ARTISTIC;
  const MP_FrameArgs args{width,         height,          src, dst, srcPixelBytes, dstPixelBytes, params,
                          kRainLayerRow, kRainGeometryRow};
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, policy, args);
  if (rc != MP_SUCCESS || run.empty) return rc;
  uint16_t* copy = SourceCopy(run, src, width, height);
  if (src != dst) MP_MT_CopyImage(src, dst, width, height);

  const float density = MP_LightFinite(named.get<"density">(), 0.0f, 1.0f) * 0.99f + 0.01f;
  const int N = MP_TruncToRange((float(width) + float(height)) * 50.0f * density, 0, 1 << 28);
  const float L =
      std::pow(float(height), 0.6f) * (MP_LightFinite(named.get<"length">(), 0.0f, 1.0f) * 0.99f + 0.01f);
  const float clear = (1.0f - MP_LightFinite(named.get<"transparency">(), 0.0f, 1.0f)) * 0.4f;
  const uint64_t drops = uint64_t(N);
  MP_LightBuffer<float> xs(drops), op(drops), len(drops);
  MP_LightBuffer<int32_t> cls(drops);
  if (N > 0 && xs && op && len && cls) {
    MP_SetRandomSeed(0x12345678);
    const int q1 = width / 4, q2 = 2 * width / 4, q3 = 3 * width / 4, q4 = 4 * width / 4, half = width / 2;
    for (int i = 0; i < N; ++i) {
      xs[i] = float(Draw()) * (float(width) / 32768.0f);
      op[i] = float(Draw()) * clear / 32768.0f;
      len[i] = MP_MaxF((float(Draw()) / 32768.0f * 0.5f + 0.5f) * L, 1.0f);
      const int x0 = int(xs[i]), l = MP_TruncToRange(len[i], 0, 1 << 20);
      const int xb = x0 - l - 1, xa = x0 + l + 1;
      int c = -1;
      if (xb >= 0 && xa < q1) c = 0;
      else if (xb >= q1 && xa < q2) c = 1;
      else if (xb >= q2 && xa < q3) c = 2;
      else if (xb >= q3 && xa < q4) c = 3;
      else if (xb >= 0 && xa < half) c = 10;
      else if (xb >= half && xa < width) c = 11;
      cls[i] = c;
    }
    RainJob j{width,    height,   N,         (MP_LightFinite(named.get<"tilt">(), -100.0f, 100.0f) - 0.5f) * 2.0f,
              xs.get(), op.get(), len.get(), cls.get(),
              dst};
    TaskFuncParams t{};
    t.pJob = &j;
    // Phases of disjoint column ranges: quarters, halves, the rest (column
    // classes, not row bands: started here).
    for (const auto& phase : {std::initializer_list<int>{0, 1, 2, 3}, {10, 11}, {-1}}) {
      for (int c : phase) {
        t.iUserA = uint32_t(c);
        MP_StartTask(&RainWorker, &t);
      }
      MP_WaitForTasks();
    }
  }
  if (copy && MP_UI_GetCancelRequest() == 0) BlendWithCopy(run, copy, dst, MP_ProgressCadence::Every8th, false);
  return MP_SUCCESS;
}

int MP_calcPixelSnow(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                     MP_Params* params) {
  const MP_ArgView<MP_SnowArgs> named(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const auto* texture = static_cast<const uint16_t*>(MP_UI_GetTexturePixels(MP_SNOW_TEXTURE_SLOT));
  const int tw = MP_UI_GetTextureWidth(MP_SNOW_TEXTURE_SLOT);
  const int th = MP_UI_GetTextureHeight(MP_SNOW_TEXTURE_SLOT);
  // The tiles are addressed up to 576 x 640 pixels of 16-bit RGB.
  if (texture && (tw < MP_SNOW_TEXTURE_WIDTH || th < MP_SNOW_TEXTURE_HEIGHT ||
                  MP_UI_GetTextureBytesPerPixel(MP_SNOW_TEXTURE_SLOT) != 6))
    return MP_OUTOFMEMORY;
  MP_FramePolicy policy = MP_FRAME_ARTISTIC;
  policy.progress = MP_ProgressCadence::Never;
  const MP_FrameArgs args{width,         height,          src, dst, srcPixelBytes, dstPixelBytes, params,
                          kSnowLayerRow, kSnowGeometryRow};
  MP_LightBuffer<Flake> flakes(uint64_t(MP_SNOW_LAYERS) * MP_SNOW_FLAKES_PER_LAYER);
  if (!flakes) return MP_OUTOFMEMORY;
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, policy, args);
  if (rc != MP_SUCCESS || run.empty) return rc;
  uint16_t* copy = SourceCopy(run, src, width, height);
  if (src != dst) MP_MT_CopyImage(src, dst, width, height);

  const float psf = MP_LightFinite(params->previewscalingfactor, 0.0f, 1000.0f);
  // Preview scales above 1 would ask for more flakes than a layer holds.
  const int perLayer =
      texture
          ? MP_TruncToRange((MP_LightFinite(named.get<"density">(), 0.0f, 1.0f) * 0.99f + 0.01f) * 40000.0f * psf,
                            0, MP_SNOW_FLAKES_PER_LAYER)
          : 0;
  const float size = MP_LightFinite(named.get<"flakeSize">(), 0.0f, 1.0f) * 0.99f + 0.01f;
  const float bright = MP_LightFinite(named.get<"brightness">(), 0.0f, 100.0f);
  MP_SetRandomSeed(0x12345678);
  for (int layer = 0; layer < MP_SNOW_LAYERS; ++layer)
    for (int n = 0; n < perLayer; ++n) {
      Flake& f = flakes[size_t(layer) * MP_SNOW_FLAKES_PER_LAYER + size_t(n)];
      f.size = MP_MaxI(0, 9 - MP_TruncToRange(float(Draw()) / 32768.0f * float(layer) * psf * size, 0, 9));
      for (int k = 0; k < 3; ++k) f.shape[k] = Draw() & 7;
      for (int k = 0; k < 3; ++k) f.mask[k] = Draw() % 10;
      for (int k = 0; k < 3; ++k)
        f.weight[k] = MP_TruncToRange(float(Draw()) * bright * (0.166f / 32768.0f) * 16384.0f, 0, 1 << 24);
      f.x = MP_TruncToRange(float(Draw()) * float(width) / 32768.0f, 0, width - 1);
      f.y = MP_TruncToRange(float(Draw()) * float(height) / 32768.0f, 0, height - 1);
    }
  if (perLayer > 0) {
    SnowJob j{width, height, perLayer, flakes.get(), texture, tw, dst};
    MP_BandPlan plan;
    plan.total = uint32_t(height);
    plan.bands = MP_UI_GetIdealThreadCount();
    plan.rule = MP_BandRule::FloatFraction;
    TaskFuncParams t{};
    t.pJob = &j;
    MP_DispatchPlan(&SnowWorker, t, plan);
  }
  if (copy && MP_UI_GetCancelRequest() == 0) BlendWithCopy(run, copy, dst, MP_ProgressCadence::Never, true);
  return MP_SUCCESS;
}

void MP_RegisterRainSnow() {
  MP_RegisterOperator("MP_calcPixelRain", &MP_calcPixelRain);
  MP_RegisterOperatorArgs("MP_calcPixelRain", MP_RainArgs);
  MP_RegisterOperator("MP_calcPixelSnow", &MP_calcPixelSnow);
  MP_RegisterOperatorArgs("MP_calcPixelSnow", MP_SnowArgs);
}
