#include "operators/light/daytime.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#include "core/mathutil.h"
#include "framework/index_guard.h"
#include "framework/operator_registry.h"
#include "framework/splines.h"
#include "image/copy_transform.h"
#include "image/display.h"
#include "image/image_stats.h"
#include "mp_params.h"
#include "operators/colour/colour_mix.h"
#include "operators/colour/light_shadow.h"
#include "operators/colour/tone_colour.h"
#include "operators/frame/driver_frame.h"
#include "operators/frame/light_common.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/colour/colour_mix_args.h"
#include "operators/colour/light_shadow_args.h"
#include "operators/colour/tone_colour_args.h"
#include "operators/light/daytime_args.h"
#include "framework/operator_args_view.h"

namespace {

// ---------------------------------------------------------------- Daytime

constexpr int kDayLayerRow = 2;
constexpr int kDayGeometryRow = 3;

constexpr float kLightLevel[25] = {0.0f,  0.08f, 0.15f, 0.3f,  0.55f, 0.7f,  0.8f,  0.86f, 0.92f,
                                   0.95f, 0.98f, 1.01f, 1.0f,  0.98f, 0.95f, 0.91f, 0.86f, 0.8f,
                                   0.7f,  0.55f, 0.3f,  0.15f, 0.08f, 0.0f,  0.0f};
constexpr float kTemperature[25] = {0.25f, 0.25f, 0.26f,   0.28f,   0.32f, 0.38f, 0.43f, 0.42f, 0.41f,
                                    0.38f, 0.36f, 0.3538f, 0.3538f, 0.36f, 0.38f, 0.41f, 0.43f, 0.45f,
                                    0.35f, 0.31f, 0.28f,   0.26f,   0.25f, 0.25f, 0.25f};

// The mask table M, the gamma table G and the exposure table E.
struct DaytimeTables {
  const MP_Params* params;
  float gamma, exposure;
};

struct DaytimeOp {
  int32_t wr, wg, wb, wm;  // white factors and their mean, x 16384
  int32_t lr, lg, lb;      // luminance weights, x 16384

  int Row(int y) const { return y; }
  void Values(const uint16_t* s, int32_t* out) const {
    const int32_t e[3] = {int32_t(MP_SharedFloatTable[s[0]]), int32_t(MP_SharedFloatTable[s[1]]),
                          int32_t(MP_SharedFloatTable[s[2]])};
    const int32_t w[3] = {wr, wg, wb};
    const int64_t lum = (int64_t(e[2]) * lb + int64_t(e[1]) * lg + int64_t(e[0]) * lr) >> 14;
    const int32_t m = MP_SharedIntLUT[lum < 0 ? 0 : (lum > 65535 ? 65535 : lum)];
    for (int c = 0; c < 3; ++c) {
      const int64_t t = (int64_t(wm - w[c] + 16384) * e[c]) >> 14;
      const int32_t tinted = int32_t(t < 0 ? 0 : (t > 65535 ? 65535 : t));
      const int64_t v = (int64_t(MP_SharedIntLUT2[tinted]) * m + int64_t(32767 - m) * e[c]) >> 15;
      out[c] = int32_t(v < 0 ? 0 : (v > 65535 ? 65535 : v));
    }
  }
  void Plain(int, int, const uint16_t* s, uint16_t* d) const {
    int32_t v[3];
    Values(s, v);
    d[0] = uint16_t(v[0]), d[1] = uint16_t(v[1]), d[2] = uint16_t(v[2]);
  }
  void Effect(int, int, const uint16_t* s, const float*, float* E) const {
    int32_t v[3];
    Values(s, v);
    for (int c = 0; c < 3; ++c) E[c] = float(v[c]) * MP_U16_TO_FLOAT;
  }
};

int Fixed14(float v) { return MP_TruncToRange(v * 16384.0f, -(1 << 20), 1 << 20); }

// ---------------------------------------------------------------- Yeartime

constexpr float kYear[10][5] = {{0.25f, 0.5f, 0.5f, 0.95f, 0.25f}, {0.28f, 0.55f, 0.57f, 0.92f, 0.28f},
                                {0.3f, 0.8f, 0.62f, 0.8f, 0.3f},   {0.4f, 0.85f, 0.58f, 0.65f, 0.4f},
                                {0.5f, 0.55f, 0.5f, 0.43f, 0.5f},  {0.5f, 0.5f, 0.5f, 0.42f, 0.5f},
                                {0.46f, 0.5f, 0.5f, 0.47f, 0.46f}, {0.4f, 0.5f, 0.5f, 0.5f, 0.4f},
                                {0.28f, 0.4f, 0.5f, 0.39f, 0.28f}, {0.1f, 0.45f, 0.5f, 0.25f, 0.1f}};

// A step's layer row at (0, 100 %) and the caller's areas.
template <const auto& Table>
void InnerRows(const MP_ArgBlock<Table>& step, const float* geometry) {
  step.setLayer(0.0f, 100.0f);
  step.copyAreas(geometry);
}

}  // namespace

int MP_calcPixelDaytime(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                        MP_Params* params) {
  const MP_ArgView<MP_DaytimeArgs> named(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const float t = MP_LightFinite(named.get<"timeOfDay">(), 0.0f, 1.0f) * 24.0f * 0.9999f;
  const int i = MP_TruncToRange(t, 0, 23);
  const float f = t - float(i);
  const float level = f * kLightLevel[i + 1] + (1.0f - f) * kLightLevel[i];
  float g = (1.0f - level * 0.5f) * 1.99f + 0.005f;
  if (g >= 1.0f) g = g * g;
  const float kelvin = (f * kTemperature[i + 1] + (1.0f - f) * kTemperature[i]) * 15500.0f + 1000.0f;
  float wr = 1.0f, wg = 1.0f, wb = 1.0f;
  MP_GetWhiteValueFromTemperature(kelvin, &wr, &wg, &wb);

  const MP_FrameArgs args{width,        height,         src, dst, srcPixelBytes, dstPixelBytes, params,
                          kDayLayerRow, kDayGeometryRow};
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, MP_FRAME_COLOUR, args);
  if (rc != MP_SUCCESS || run.empty) return rc;
  const float k = (MP_UI_GetAverageLuminance(float(width), float(height), src) - 0.5f) * 1.7f + 1.0f;

  const float* c = named.cells<"masking">();
  MP_ParallelBands(65536u, MP_UI_GetIdealThreadCount(), [&](uint32_t a, uint32_t b, uint32_t) {
    for (uint32_t j = a; j < b; ++j)
      MP_SharedIntLUT[j] =
          MP_TruncToRange(MP_CalcCubicSpline(float(j) * MP_U16_TO_FLOAT, 0.0f, c[2], c[4], c[6], c[8], c[10], c[1],
                                             c[3], c[5], c[7], c[9], c[11], 1) *
                              32767.0f,
                          0, 32767);
    for (uint32_t j = a; j < b; ++j)
      MP_SharedIntLUT2[j] = MP_TruncToRange(std::pow(float(j) * MP_U16_TO_FLOAT, g) * 65535.0f, 0, 65535);
    for (uint32_t j = a; j < b; ++j)
      MP_SharedFloatTable[j] = MP_LightFinite(std::pow(float(j) * MP_U16_TO_FLOAT, k) * 65535.0f, 0.0f, 65535.0f);
  });

  DaytimeOp op{};
  op.wr = Fixed14(wr), op.wg = Fixed14(wg), op.wb = Fixed14(wb);
  op.wm = Fixed14((wr + wg + wb) / 3.0f);
  op.lr = Fixed14(params->lumr), op.lg = Fixed14(params->lumg), op.lb = Fixed14(params->lumb);
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

int MP_calcPixelYeartime(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                         MP_Params* params) {
  const MP_ArgView<MP_YeartimeArgs> named(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const float s = MP_LightFinite(named.get<"season">(), 0.0f, 1.0f) * 4.0f * 0.9999f;
  const int i = MP_TruncToRange(s, 0, 3);
  const float f = s - float(i);
  float curve[10];
  for (int n = 0; n < 10; ++n) curve[n] = f * kYear[n][i + 1] + (1.0f - f) * kYear[n][i];

  MP_LightBuffer<uint16_t> temp(uint64_t(width) * uint64_t(height) * 3);
  if (!temp) return MP_OUTOFMEMORY;
  std::unique_ptr<MP_Params> copy(new (std::nothrow) MP_Params(*params));
  if (!copy) return MP_OUTOFMEMORY;
  // The unprepared areas, handed to every step.
  float geometry[MP_MAX_PARAMETERSETS];
  std::memcpy(geometry, named.areas(), sizeof(geometry));
  uint16_t* t = temp.get();

  const MP_ArgBlock<MP_ColorPaletteArgs> palette(copy.get());
  for (int n = 0; n < 8; ++n) palette.setSeries<"red", "pink">(n, curve[n]);
  InnerRows(palette, geometry);
  if (MP_calcPixelColorPalette(width, height, src, t, srcPixelBytes, dstPixelBytes, copy.get()) != MP_SUCCESS)
    return MP_OUTOFMEMORY;

  const MP_ArgBlock<MP_ColorTemperatureArgs> temperature(copy.get());
  temperature.set<"intensity">(curve[8]);
  temperature.setCurve<"masking">({1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
  InnerRows(temperature, geometry);
  if (MP_calcPixelColorTemperature(width, height, t, t, srcPixelBytes, dstPixelBytes, copy.get()) != MP_SUCCESS)
    return MP_OUTOFMEMORY;

  const MP_ArgBlock<MP_LightShadowArgs> lights(copy.get());
  lights.set<"highlightsClip">(1.0f), lights.set<"shadowsClip">(0.0f), lights.set<"highlightsFit">(curve[9]);
  lights.set<"shadowsFit">(0.5f);
  InnerRows(lights, geometry);
  if (MP_calcPixelLightShadow(width, height, t, t, srcPixelBytes, dstPixelBytes, copy.get()) != MP_SUCCESS)
    return MP_OUTOFMEMORY;

  // The own areas are prepared last: each step above rebuilt the engine's
  // area tables for its own copy.
  MP_FramePolicy policy = MP_FRAME_COLOUR;
  policy.progress = MP_ProgressCadence::Never;
  const MP_FrameArgs args{
      width, height, src, dst, srcPixelBytes, dstPixelBytes, params, named.LayerRow(), named.AreasRow()};
  return MP_FrameBlendResult(policy, args, t);
}

void MP_RegisterDaytime() {
  MP_RegisterOperator("MP_calcPixelDaytime", &MP_calcPixelDaytime);
  MP_RegisterOperatorArgs("MP_calcPixelDaytime", MP_DaytimeArgs);
  MP_RegisterOperator("MP_calcPixelYeartime", &MP_calcPixelYeartime);
  MP_RegisterOperatorArgs("MP_calcPixelYeartime", MP_YeartimeArgs);
}
