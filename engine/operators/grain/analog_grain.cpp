// Analog grain: seven layers of grains stamped from a grain texture (its
// green channel), each grain on a jittered grid point with a random signed
// strength, the layers with ever smaller grains; their sum, tinted, goes
// into the channels, the HSV value or the HSL lightness under a masking
// curve. Grains crossing a border continue on the opposite one.
#include <cmath>
#include <cstring>
#include <memory>

#include "core/buffers.h"
#include "core/mathutil.h"
#include "core/taskpool.h"
#include "framework/index_guard.h"
#include "framework/operator_registry.h"
#include "image/display.h"
#include "mp_params.h"
#include "operators/frame/driver_frame.h"
#include "operators/frame/entry_check.h"
#include "operators/grain/grain.h"
#include "operators/grain/grain_mix.h"
#include "framework/tonal_tables.h"
#include "operators/frame/luminance_plane.h"
#include "operators/families.h"
#include "operators/grain/analog_grain_args.h"
#include "framework/operator_args_view.h"

// The arguments of the operators of this file, by identifier: their tables
// share one layout, so the helpers read every operator's block through one view.
using NamedArgs = MP_ArgView<MP_AnalogGrainArgs>;
static_assert(MP_SameArgLayout(MP_AnalogGrainArgs, MP_AnalogHSVGrainArgs) &&
              MP_SameArgLayout(MP_AnalogGrainArgs, MP_AnalogHSLGrainArgs));

namespace {

constexpr int kLayers = 7;
constexpr int kNeutral = 32639;
constexpr int kFirstSlot = 900;
// A grain spans at most this many columns (and texture columns map onto
// them): wider textures and larger grains are refused or limited.
constexpr int kMaxGrainColumns = 64;
constexpr float kMaxGrainRadius = 31.0f;

struct LayerJob {
  uint16_t* layers;
  const uint16_t* texture;
  int width, height, tw, th;
  float s, Af;
  uint32_t states[kLayers];
};

void StampLayer(const LayerJob& j, int k) {
  float sk = j.s;
  for (int i = 0; i <= k; ++i) sk = sk * 0.9f + 0.1f;
  uint32_t x = j.states[k];
  auto draw = [&x]() { return int32_t(MP_GrainDraw(x)) - 16383; };
  const float jitter = sk * 6.1035156e-5f;
  const float ku = (1.0f / sk) * (float(j.tw) * 0.5f);
  const float kv = (1.0f / sk) * (float(j.th) * 0.5f);
  const size_t W = size_t(uint32_t(j.width));
  for (float gy = -sk; gy < float(j.height) + sk; gy += 2.0f * sk)
    for (float gx = -sk; gx < float(j.width) + sk; gx += 2.0f * sk) {
      const int32_t d1 = draw(), d2 = draw(), d3 = draw();
      const float cx = gx + float(d1) * jitter;
      const float cy = gy + float(d2) * jitter;
      const int32_t a = int32_t(float(d3) * j.Af);
      const int x0 = int(cx - sk), x1 = int(cx + sk);
      const int y0 = int(cy - sk), y1 = int(cy + sk);
      float v = (cy - float(y0)) * kv + float(j.th) * 0.5f;
      for (int y = y0; y <= y1; ++y, v -= kv) {
        const int tv = MP_TruncToRange(v, 0, j.th - 1);
        const int ly = ((y % j.height) + j.height) % j.height;
        const uint16_t* trow = j.texture + size_t(tv) * size_t(j.tw);
        uint16_t* lrow = j.layers + size_t(ly) * W * kLayers + size_t(k);
        float u = (cx - float(x0)) * ku + float(j.tw) * 0.5f;
        for (int xx = x0; xx <= x1; ++xx, u -= ku) {
          const int tu = MP_TruncToRange(u, 0, j.tw - 1);
          const int lx = ((xx % j.width) + j.width) % j.width;
          uint16_t& cell = lrow[size_t(lx) * kLayers];
          cell = uint16_t(cell + uint16_t((int32_t(trow[tu]) * a) >> 14));
        }
      }
    }
}

struct Layers {
  const uint16_t* layers;
  size_t width;
  const uint16_t* Row(int y) const { return layers + size_t(uint32_t(y)) * width * kLayers; }
  int Value(const uint16_t* row, int x) const {
    const uint16_t* p = row + size_t(x) * kLayers;
    int sum = 0;
    for (int k = 0; k < kLayers; ++k) sum += p[k];
    return sum - kLayers * kNeutral;
  }
  float Shift(float v, int g) const {
    return MP_ClampF(v + (v + 1.0f) * 0.5f * 4.0f * float(g) / 7.0f * 3.0518509e-5f, 0.0f, 1.0f);
  }
};

template <MP_GrainModel Model>
int Driver(int width, int height, uint16_t* src, uint16_t* dst, int sb, int db, MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const int t = MP_TruncToRange(NamedArgs(params).get<"type">() * 17.0f + 0.05f, 0, 17);
  const float i = MP_MinF(powf(MP_MaxF(NamedArgs(params).get<"iso">(), 0.0f), 0.5f), 32767.0f);
  float s =
      powf(MP_MaxF(NamedArgs(params).get<"size">(), 0.0f), 1.5f) * 10.0f * params->previewscalingfactor + 1.0f;
  s = s > 1.0f ? MP_MinF(s, kMaxGrainRadius) : 1.0f;
  const int Rn = MP_TruncToRange(NamedArgs(params).get<"randomness">() * 1000.0f, 0, 1000000);
  const float c[3] = {NamedArgs(params).get<"hueRed">(), NamedArgs(params).get<"hueGreen">(),
                      NamedArgs(params).get<"hueBlue">()};
  float tint[3] = {1.0f, 1.0f, 1.0f};
  if (!(c[0] == 0.0f && c[1] == 0.0f && c[2] == 0.0f)) {
    const float mx = MP_MaxF(c[0], MP_MaxF(c[1], c[2]));
    for (int k = 0; k < 3; ++k) tint[k] = mx > 0.0f ? c[k] / mx : 0.0f;
  }

  // The texture slot must hold an RGB48 grain texture the stamping reads as
  // laid out: at least one pixel, at most kMaxGrainColumns columns.
  const int slot = kFirstSlot + t;
  const int tw = MP_UI_GetTextureWidth(slot), th = MP_UI_GetTextureHeight(slot);
  const auto* tex = static_cast<const uint16_t*>(MP_UI_GetTexturePixels(slot));
  const int bpp = MP_UI_GetTextureBytesPerPixel(slot);
  if (!tex || tw < 1 || th < 1 || tw > kMaxGrainColumns || bpp != 6) return MP_OUTOFMEMORY;
  auto* plane = MP_AllocLargeArray<uint16_t>(uint64_t(tw) * uint64_t(th));
  if (!plane) return MP_OUTOFMEMORY;
  const uint64_t n = MP_PlaneBytes(width, height, 1);
  MP_FrameRun run;
  const int rc = MP_FrameBegin(
      run, MP_FRAME_TONAL,
      MP_FrameArgs{width, height, src, dst, sb, db, params, NamedArgs::LayerRow(), NamedArgs::AreasRow()},
      n * kLayers * 2);
  if (rc != MP_SUCCESS || run.empty) {
    MP_FreeLarge(plane);
    return rc;
  }
  auto* layers = reinterpret_cast<uint16_t*>(run.extra);
  MP_FillCurveTables(params, NamedArgs::Row<"masking">(), MP_SharedIntLUT, MP_UI_GetIdealThreadCount());
  for (size_t p = 0; p < size_t(tw) * size_t(th); ++p) plane[p] = tex[p * 3 + 1];

  auto job = std::make_unique<LayerJob>();
  *job = LayerJob{layers, plane, width, height, tw, th, s, (i / 7.0f) * MP_U16_TO_FLOAT * 32639.0f, {}};
  MP_GrainFrameSeed(0);
  MP_GrainBandSeeds(kLayers, Rn + int(i * 253.0f), job->states);

  if constexpr (Model == MP_GrainModel::RGB) {
    const double start = MP_GetTicks();
    MP_ParallelBands(uint32_t(n * kLayers), MP_TableJobTasks(), [layers](uint32_t a, uint32_t b, uint32_t) {
      for (uint32_t v = a; v < b; ++v) layers[v] = kNeutral;
    });
    MP_LogAlways("%11.4f ms - clear noisemap\r\n", MP_GetElapsedMs(start));
  } else {
    std::memset(layers, 0x7F, size_t(n) * kLayers * 2);
  }
  const LayerJob& j = *job;
  MP_ParallelBands(kLayers, kLayers, [&j](uint32_t a, uint32_t b, uint32_t) {
    for (uint32_t k = a; k < b; ++k) StampLayer(j, int(k));
  });

  MP_GrainMixOp<Model, Layers> op{};
  op.src = Layers{layers, size_t(uint32_t(width))};
  op.SetWeights(params);
  for (int k = 0; k < 3; ++k) {
    op.tint[k] = tint[k];
    op.tint14[k] = MP_TruncToRange(tint[k] * 16384.0f, 0, 16384);
  }
  MP_FrameRunPasses(run, op);
  MP_FreeLarge(plane);
  return MP_FrameEnd(run);
}

}  // namespace

int MP_calcPixelAnalogGrain(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                            int dstPixelBytes, MP_Params* params) {
  return Driver<MP_GrainModel::RGB>(width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}
int MP_calcPixelAnalogHSVGrain(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params) {
  return Driver<MP_GrainModel::HSV>(width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}
int MP_calcPixelAnalogHSLGrain(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params) {
  return Driver<MP_GrainModel::HSL>(width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

void MP_RegisterAnalogGrain() {
  MP_RegisterOperator("MP_calcPixelAnalogGrain", &MP_calcPixelAnalogGrain);
  MP_RegisterOperatorArgs("MP_calcPixelAnalogGrain", MP_AnalogGrainArgs);
  MP_RegisterOperator("MP_calcPixelAnalogHSVGrain", &MP_calcPixelAnalogHSVGrain);
  MP_RegisterOperatorArgs("MP_calcPixelAnalogHSVGrain", MP_AnalogHSVGrainArgs);
  MP_RegisterOperator("MP_calcPixelAnalogHSLGrain", &MP_calcPixelAnalogHSLGrain);
  MP_RegisterOperatorArgs("MP_calcPixelAnalogHSLGrain", MP_AnalogHSLGrainArgs);
}
