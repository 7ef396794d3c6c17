#include "operators/light/rainbow.h"

#include <cmath>
#include <cstring>

#include "core/mathutil.h"
#include "framework/index_guard.h"
#include "framework/operator_registry.h"
#include "framework/splines.h"
#include "mp_params.h"
#include "operators/frame/driver_frame.h"
#include "operators/light/light_common.h"

namespace {

constexpr int kLayerRow = 6;
constexpr int kGeometryRow = 7;
constexpr float kPi = 3.14159265f;

// The spectrum from the inner to the outer edge, in 1/256.
constexpr uint8_t kSpectrum[23][3] = {
    {0, 0, 0},       {135, 2, 127},   {125, 6, 182},   {69, 21, 228},   {18, 57, 244},
    {8, 118, 249},   {4, 183, 238},   {5, 229, 203},   {9, 248, 143},   {27, 253, 78},
    {70, 254, 31},   {135, 254, 10},  {196, 252, 5},   {235, 247, 4},   {250, 234, 4},
    {253, 209, 4},   {254, 172, 5},   {254, 126, 11},  {253, 83, 19},   {253, 49, 25},
    {250, 26, 21},   {176, 12, 12},   {0, 0, 0}};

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
    const float tt = t > 0.5f ? std::pow((t - 0.5f) * 2.0f, e) * 0.5f + 0.5f
                              : 0.5f - std::pow((0.5f - t) * 2.0f, e) * 0.5f;
    const float s = MP_ClampF(tt * 22.0f, 0.0f, 22.0f);
    float b = MP_CurveTable[uint32_t(MP_TruncToRange((1.0f - MP_Fabs(s - 11.0f) * 0.0909091f) * 65535.0f,
                                                     -65536, 65536)) &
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

}  // namespace

int MP_calcPixelRegenbogen(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params) {
  if (!params) return MP_ZEROPOINTER;
  const MP_FrameArgs args{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                          kLayerRow, kGeometryRow};
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, MP_FRAME_ARTISTIC, args);
  if (rc != MP_SUCCESS || run.empty) return rc;
  MP_ParallelBands(65536u, MP_UI_GetIdealThreadCount(), [](uint32_t a, uint32_t b, uint32_t) {
    for (uint32_t i = a; i < b; ++i) MP_CurveTable[i] = std::pow(float(i) * MP_U16_TO_FLOAT, 0.85f);
  });
  RainbowOp op{};
  const float rc0 = float(MP_MaxI(width, height)) * MP_LightFinite(params->p[1][0], 0.0f, 100.0f);
  op.halfWidth = MP_LightFinite(params->p[2][0], 0.0f, 1.0f) * 0.24f + 0.01f;
  const float ri = (1.0f - op.halfWidth) * rc0, ro = (1.0f + op.halfWidth) * rc0;
  op.inner2 = ri * ri;
  op.outer2 = ro * ro;
  op.a0 = 0.4f * MP_LightFinite(params->p[3][0], -10.0f, 10.0f);
  op.a1 = 0.6f + 0.4f * MP_LightFinite(params->p[4][0], -10.0f, 10.0f);
  op.cx = float(width) * MP_LightFinite(params->p[5][0], -100.0f, 100.0f);
  op.cy = float(height) * (MP_LightFinite(params->p[5][1], -100.0f, 100.0f) + 0.3f);
  op.intensity = MP_LightFinite(params->p[0][0], -100.0f, 100.0f);
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

void MP_RegisterRainbow() { MP_RegisterOperator("MP_calcPixelRegenbogen", &MP_calcPixelRegenbogen); }
