#include "operators/light/rainbow.h"

#include <cmath>
#include <cstring>

#include "core/mathutil.h"
#include "framework/index_guard.h"
#include "framework/operator_registry.h"
#include "framework/splines.h"
#include "image/copy_transform.h"
#include "core/parameters.h"
#include "mp_params.h"
#include "operators/frame/driver_frame.h"
#include "operators/frame/light_common.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/light/rainbow_args.h"
#include "framework/operator_args_view.h"

namespace {

constexpr int kLayerRow = 6;
constexpr int kGeometryRow = 7;
constexpr float kPi = 3.14159265f;

// The spectrum from the inner to the outer edge, in 1/256.
constexpr uint8_t kSpectrum[23][3] = {{0, 0, 0},     {135, 2, 127},  {125, 6, 182},  {69, 21, 228}, {18, 57, 244},
                                      {8, 118, 249}, {4, 183, 238},  {5, 229, 203},  {9, 248, 143}, {27, 253, 78},
                                      {70, 254, 31}, {135, 254, 10}, {196, 252, 5},  {235, 247, 4}, {250, 234, 4},
                                      {253, 209, 4}, {254, 172, 5},  {254, 126, 11}, {253, 83, 19}, {253, 49, 25},
                                      {250, 26, 21}, {176, 12, 12},  {0, 0, 0}};

struct RainbowOp {
  float cx, cy, inner2, outer2, halfWidth, a0, a1, intensity;

  int Row(int y) const { return y; }

  // The light the arc adds at (x, y); false outside the arc.
  bool Light(int y, int x, float* L) const {
    const float dx = cx - float(x), dy = cy - float(y);
    const float r2 = dx * dx + dy * dy;
    if (!(inner2 < r2 && r2 < outer2)) return false;
    const float ang = std::atan2(dy, dx) / kPi;
    if (!(a0 <= ang && ang <= a1)) return false;
    const float wb = halfWidth;
    const float t = (std::sqrt(r2 / outer2) * (1.0f + wb) - (1.0f - wb)) / (2.0f * wb);
    const float e = (std::sin(ang * 6.35f * kPi) + std::cos(ang * 5.39f * kPi)) * 0.03f + 1.0f;
    const float tt =
        t > 0.5f ? std::pow((t - 0.5f) * 2.0f, e) * 0.5f + 0.5f : 0.5f - std::pow((0.5f - t) * 2.0f, e) * 0.5f;
    const float s = MP_ClampF(tt * 22.0f, 0.0f, 22.0f);
    float b = MP_CurveTable[uint32_t(MP_TruncToRange((1.0f - MP_Fabs(s - 11.0f) * 0.0909091f) * 65535.0f, -65536,
                                                     65536)) &
                            0xFFFFu];
    const int i = MP_TruncToRange(s, 0, 21);
    const float f = s - float(i);
    if (ang < a0 + 0.1f) b *= std::pow(MP_MaxF((ang - a0) * 10.0f, 0.0f), 0.75f);
    if (ang > a1 - 0.1f) b *= std::pow(MP_MaxF(1.0f - (ang - (a1 - 0.1f)) * 10.0f, 0.0f), 0.75f);
    const float m = ((std::sin(ang * 7.31f * kPi) + std::cos(ang * 5.73f * kPi)) * 0.5f * 0.29f + 0.3f) * b;
    for (int c = 0; c < 3; ++c) {
      const float col = ((1.0f - f) * float(kSpectrum[i][c]) + f * float(kSpectrum[i + 1][c])) / 256.0f;
      L[c] = ((1.0f - m) * col + m * 0.5f) * b * intensity;
    }
    return true;
  }
  void Plain(int y, int x, const uint16_t* s, uint16_t* d) const {
    float L[3];
    if (!Light(y, x, L)) {
      if (d != s) std::memcpy(d, s, 6);
      return;
    }
    for (int c = 0; c < 3; ++c)
      d[c] = uint16_t(MP_MinI(65535, int(s[c]) + MP_TruncToRange(L[c] * 65535.0f, -65535, 65535)));
  }
  void Effect(int y, int x, const uint16_t*, const float* S, float* E) const {
    float L[3];
    const bool lit = Light(y, x, L);
    for (int c = 0; c < 3; ++c) E[c] = lit ? MP_MinF(1.0f, S[c] + L[c]) : S[c];
  }
};

// ---------------------------------------------------------------- PolarLight

constexpr int kCurtainProfile[13] = {1, 7, 18, 35, 56, 81, 102, 119, 134, 145, 152, 112, 1};

struct Curtain {
  int width, height;
  float x1, y1, dx, dy, steps, wf, heightScale, brightness;
  float colour[3];
  float fx1, fx2, fh1, fh2, fi1, fi2, fi3, fy1, fy2;
  uint16_t* image;

  float Phase(int i) const { return float(i) / steps * kPi * wf; }
  float X(int i, float phi) const {
    return std::sin(phi * fx1) * dx * 0.05f + std::sin(phi * fx2) * dx * 0.03f + float(i) / steps * dx + x1;
  }
  int Height(float phi, int yb) const {
    return MP_MaxI(1, MP_TruncToRange((0.05f * std::sin(phi * fh2) + 0.1f * std::sin(phi * fh1) + 0.7f) *
                                          float(height) * heightScale * (1.0f - float(yb) / float(height) * 0.8f),
                                      0, 1 << 24));
  }
  int Offset(float phi) const {
    return MP_TruncToRange((std::sin(phi * fy1) * dy * 0.05f + std::sin(phi * fy2) * dy * 0.03f) * 0.5f * wf,
                           -(1 << 24), 1 << 24);
  }
};

// Walks every step of the curtain and draws the rows [iFirstRow, iEndRow).
void CurtainWorker(TaskFuncParams t) {
  const auto& c = *static_cast<const Curtain*>(t.pJob);
  const int y0 = int(t.iFirstRow), y1 = int(t.iEndRow);
  float last = c.dx > 0.0f ? -1e9f : 1e9f;
  const float half = c.steps / 2.0f;
  for (int i = 0; float(i) < c.steps; ++i) {
    const float phi = c.Phase(i);
    const float xf = c.X(i, phi);
    if (c.dx != 0.0f && !(c.dx > 0.0f ? xf > last : xf < last)) continue;
    const int xi = MP_TruncToRange(xf, -2, 1 << 30);
    if (xi < 1 || xi > c.width - 2) continue;
    last = xf;
    const float e = MP_Fabs(half - float(i)) / half;
    const float a =
        (0.15f * std::sin(phi * c.fi1) + 0.1f * std::sin(phi * c.fi2) + 0.05f * std::sin(phi * c.fi3) + 0.4f) *
        (1.0f - e * e);
    if (!(a * c.brightness > 0.05f)) continue;
    const int yb = MP_TruncToRange(float(i) / c.steps * c.dy + c.y1, -(1 << 24), 1 << 24);
    const int H = c.Height(phi, yb);
    const int ys = yb + c.Offset(phi) - H / 2;
    const float f = xf - float(xi);
    int wl[3], wr[3];
    for (int ch = 0; ch < 3; ++ch) {
      const float S = c.colour[ch] * c.brightness * a * 256.0f;
      wl[ch] = MP_TruncToRange((1.0f - f) * S, -(1 << 24), 1 << 24);
      wr[ch] = MP_TruncToRange(f * S, -(1 << 24), 1 << 24);
    }
    const int k0 = MP_MaxI(0, y0 - ys), k1 = MP_MinI(H, y1 - ys);
    for (int k = k0; k < k1; ++k) {
      const float pos = float(k) * 12.0f / float(H);
      const int j = MP_TruncToRange(pos, 0, 11);
      const int q = MP_TruncToRange((pos - float(j)) * 256.0f, 0, 256);
      const int64_t P = int64_t(kCurtainProfile[j]) * (256 - q) + int64_t(kCurtainProfile[j + 1]) * q;
      uint16_t* px = c.image + (size_t(ys + k) * size_t(c.width) + size_t(xi)) * 3;
      for (int ch = 0; ch < 3; ++ch) {
        px[ch] = uint16_t(MP_ClampI(int(px[ch] + ((P * wl[ch]) >> 16)), 0, 65535));
        px[3 + ch] = uint16_t(MP_ClampI(int(px[3 + ch] + ((P * wr[ch]) >> 16)), 0, 65535));
      }
    }
  }
}

inline float Frequency(float k) { return (float(MP_GetRandom() & 0x7FFF) / 26384.0f + 1.0f) * k; }

}  // namespace

int MP_calcPixelRegenbogen(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_RegenbogenArgs> named(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_FrameArgs args{width, height, src, dst, srcPixelBytes, dstPixelBytes, params, kLayerRow, kGeometryRow};
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, MP_FRAME_ARTISTIC, args);
  if (rc != MP_SUCCESS || run.empty) return rc;
  MP_ParallelBands(65536u, MP_UI_GetIdealThreadCount(), [](uint32_t a, uint32_t b, uint32_t) {
    for (uint32_t i = a; i < b; ++i) MP_CurveTable[i] = std::pow(float(i) * MP_U16_TO_FLOAT, 0.85f);
  });
  RainbowOp op{};
  const float rc0 = float(MP_MaxI(width, height)) * MP_LightFinite(named.get<"size">(), 0.0f, 100.0f);
  op.halfWidth = MP_LightFinite(named.get<"bandwidth">(), 0.0f, 1.0f) * 0.24f + 0.01f;
  const float ri = (1.0f - op.halfWidth) * rc0, ro = (1.0f + op.halfWidth) * rc0;
  op.inner2 = ri * ri;
  op.outer2 = ro * ro;
  op.a0 = 0.4f * MP_LightFinite(named.get<"leftEnd">(), -10.0f, 10.0f);
  op.a1 = 0.6f + 0.4f * MP_LightFinite(named.get<"rightEnd">(), -10.0f, 10.0f);
  op.cx = float(width) * MP_LightFinite(named.get<"positionX">(), -100.0f, 100.0f);
  op.cy = float(height) * (MP_LightFinite(named.get<"positionY">(), -100.0f, 100.0f) + 0.3f);
  op.intensity = MP_LightFinite(named.get<"intensity">(), -100.0f, 100.0f);
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

int MP_calcPixelPolarLight(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_PolarLightArgs> named(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_FrameArgs args{width, height, src, dst, srcPixelBytes, dstPixelBytes, params, kLayerRow, kGeometryRow};
  MP_FramePolicy policy = MP_FRAME_ARTISTIC;
  policy.progress = MP_ProgressCadence::Never;
  MP_FrameRun run;
  const int rc = MP_LightBegin(run, policy, args, 6);
  if (rc != MP_SUCCESS || run.empty) return rc;
  auto* copy = reinterpret_cast<uint16_t*>(run.extra);
  MP_MT_CopyImage(src, copy, width, height);
  if (src != dst) MP_MT_CopyImage(src, dst, width, height);

  Curtain c{};
  c.width = width;
  c.height = height;
  c.x1 = float(width) * MP_LightFinite(named.get<"baselineX1">(), -100.0f, 100.0f);
  c.y1 = float(height) * MP_LightFinite(named.get<"baselineY1">(), -100.0f, 100.0f);
  c.dx = float(width) * MP_LightFinite(named.get<"baselineX2">(), -100.0f, 100.0f) - c.x1;
  c.dy = float(height) * MP_LightFinite(named.get<"baselineY2">(), -100.0f, 100.0f) - c.y1;
  c.steps = MP_MaxF(1.0f, 10.0f * std::sqrt(c.dx * c.dx + c.dy * c.dy));
  c.wf = 0.7f * MP_LightFinite(named.get<"waviness">(), -100.0f, 100.0f);
  c.heightScale = MP_LightFinite(named.get<"height">(), 0.0f, 100.0f);
  c.brightness = 25.0f * MP_LightFinite(named.get<"brightness">(), 0.0f, 100.0f);
  const float colour[3] = {named.get<"colourRed">(), named.get<"colourGreen">(), named.get<"colourBlue">()};
  for (int ch = 0; ch < 3; ++ch) c.colour[ch] = MP_LightFinite(colour[ch], 0.0f, 100.0f);
  c.image = dst;

  MP_SetRandomSeed(0x12345678);
  const float variation = 100.0f * MP_LightFinite(named.get<"variant">(), 0.0f, 1.0f);
  for (int i = 0; float(i) < variation; ++i) {
    const int hi = MP_GetRandom();
    MP_SetRandomSeed((hi << 15) + MP_GetRandom());
  }
  c.fx1 = Frequency(2.97f), c.fx2 = Frequency(5.77f), c.fh1 = Frequency(1.79f);
  c.fh2 = Frequency(7.53f), c.fi1 = Frequency(5.34f), c.fi2 = Frequency(13.97f);
  c.fi3 = Frequency(37.33f), c.fy1 = Frequency(3.75f), c.fy2 = Frequency(11.11f);

  // The rows the curtain's streaks can reach.
  int top = height, bottom = 0;
  for (int i = 0; float(i) < c.steps; ++i) {
    const float phi = c.Phase(i);
    const int x = MP_TruncToRange(c.X(i, phi), -1, 1 << 30);
    if (x < 0 || x >= width) continue;
    const int y = MP_TruncToRange(float(i) * c.dy / c.steps + c.y1, -(1 << 24), 1 << 24);
    const int H = c.Height(phi, y);
    const int yo = c.Offset(phi);
    top = MP_MinI(top, y + yo - H / 2);
    bottom = MP_MaxI(bottom, y + yo + H - H / 2);
  }
  const int r0 = MP_MaxI(0, top), r1 = MP_MinI(bottom, height);
  if (r1 > r0) {
    MP_BandPlan plan;
    plan.first = uint32_t(r0);
    plan.total = uint32_t(r1 - r0);
    plan.bands = MP_UI_GetIdealThreadCount();
    plan.rule = MP_BandRule::FloatFraction;
    TaskFuncParams t{};
    t.pJob = &c;
    MP_DispatchPlan(&CurtainWorker, t, plan);
  }
  if (run.blend && MP_UI_GetCancelRequest() == 0) {
    MP_FrameRun blend = run;
    blend.job.source = copy;
    blend.job.result = dst;
    blend.job.destination = dst;
    MP_FrameDispatch(blend, &MP_MT_GeometryBlendWorker, &blend.job);
  }
  return MP_SUCCESS;
}

void MP_RegisterRainbow() {
  MP_RegisterOperator("MP_calcPixelRegenbogen", &MP_calcPixelRegenbogen);
  MP_RegisterOperatorArgs("MP_calcPixelRegenbogen", MP_RegenbogenArgs);
  MP_RegisterOperator("MP_calcPixelPolarLight", &MP_calcPixelPolarLight);
  MP_RegisterOperatorArgs("MP_calcPixelPolarLight", MP_PolarLightArgs);
}
