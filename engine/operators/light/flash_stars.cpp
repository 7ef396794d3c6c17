#include "operators/light/flash_stars.h"

#include <cmath>
#include <cstring>

#include "core/buffers.h"
#include "core/mathutil.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "framework/index_guard.h"
#include "framework/operator_registry.h"
#include "framework/splines.h"
#include "image/box_blur.h"
#include "mp_params.h"
#include "operators/frame/driver_frame.h"
#include "operators/frame/light_common.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/light/flash_stars_args.h"
#include "framework/operator_args_view.h"

namespace {

// ---------------------------------------------------------------- Flash

constexpr int kFlashLayerRow = 8;
constexpr int kFlashGeometryRow = 9;
constexpr int kMaxFlashDepth = 300;

struct FlashDraw {
  float* light;  // w x h x 3
  int width, height;
  const MP_Params* params;
  bool areas;
  float colour[3];
  float jitter, chanceStep;
  int depth = 0;
};

struct Streak {
  int level;
  float thickness, intensity, decrement, chance;
  float x, y, dx, dy;
};

void DrawDisc(FlashDraw& f, int ix, int iy, float r, float a) {
  const int tr = MP_TruncToRange(r, 0, 1 << 16);
  const float r2 = r * r;
  const int y0 = MP_MaxI(iy - tr, 0), y1 = MP_MinI(iy + tr, f.height - 1);
  const int x0 = MP_MaxI(ix - tr, 0), x1 = MP_MinI(ix + tr, f.width - 1);
  for (int py = y0; py <= y1; ++py)
    for (int px = x0; px <= x1; ++px) {
      const float q = float((px - ix) * (px - ix) + (py - iy) * (py - iy)) / r2;
      if (!(q < 1.0f)) continue;
      const float u = 1.0f - q;
      const float wq = u * u * u * u;
      float* l = f.light + (size_t(py) * size_t(f.width) + size_t(px)) * 3;
      for (int c = 0; c < 3; ++c) l[c] += a * f.colour[c] * wq;
    }
}

// One streak and, depth first, its branches.
void WalkStreak(FlashDraw& f, Streak s) {
  ++f.depth;
  if (s.intensity < 0.001f) {
    --f.depth;
    return;
  }
  const float i0 = s.intensity, c0 = s.chance, dx0 = s.dx, dy0 = s.dy;
  float I = i0, c = c0;
  while (I >= 0.001f) {
    const int ix = MP_TruncToRange(s.x, -(1 << 30), 1 << 30);
    const int iy = MP_TruncToRange(s.y, -(1 << 30), 1 << 30);
    float g = 1.0f;
    if (f.areas && ix >= 0 && ix < f.width && iy >= 0 && iy < f.height)
      g = MP_calcGeometryMethodOpacity(ix, iy, f.width, f.height, kFlashGeometryRow, f.params);
    const float r = g * s.thickness;
    float a = I;
    if (s.level == 1 && I > 0.95f * i0) a = (i0 - I) * I / (0.05f * i0);  // fade-in
    if (int(r) >= 1 || s.thickness < 1.0f) DrawDisc(f, ix, iy, r, a);
    s.x += s.dx;
    s.y += s.dy;
    const float fj = 0.5f * I + 0.5f;
    const int r1 = MP_GetRandom() & 0x7FFF;
    s.dx = ((float(r1 - 16384) / 16384.0f) * 0.5f * fj * f.jitter + s.dx) * 0.875f + dx0 * 0.125f;
    const int r2 = MP_GetRandom() & 0x7FFF;
    s.dy = ((float(r2 - 16384) / 16384.0f) * 0.5f * fj * f.jitter + s.dy) * 0.875f + dy0 * 0.125f;
    I -= s.decrement;
    c += f.chanceStep;
    if (f.depth < kMaxFlashDepth) {
      const int r3 = MP_GetRandom() & 0x7FFF;
      if (r3 < MP_TruncToRange(c * 32767.0f, -1, 1 << 30)) {
        const int r4 = MP_GetRandom() & 0x7FFF;
        const float k = float(r4) / 32767.0f * 0.25f + 0.5f;
        WalkStreak(
            f, Streak{0, k * s.thickness, k * I, 0.001f, c0, s.x, s.y, (dx0 + s.dx) / 2.0f, (dy0 + s.dy) / 2.0f});
      }
    }
  }
  --f.depth;
}

// out = min(1, in + factor * light) over the rows of a band.
void AddLight(const uint16_t* in, uint16_t* out, const float* light, float factor, int width, uint32_t y0,
              uint32_t y1) {
  for (size_t i = size_t(y0) * size_t(width) * 3, e = size_t(y1) * size_t(width) * 3; i < e; ++i)
    out[i] = MP_FloatToU16(MP_MinF(1.0f, float(in[i]) * MP_U16_TO_FLOAT + factor * light[i]));
}

void Report(float share) { ProgressUpdate(g_iProgressStepId, g_fProgressBase + share * g_fProgressScale); }

// ---------------------------------------------------------------- Stars

constexpr int kStarsLayerRow = 5;
constexpr int kStarsGeometryRow = 6;

struct StarRow {
  bool sky;
  float fall;
  const uint16_t* stars;
};

struct StarsOp {
  const uint16_t* starImage;
  uint32_t width;
  float horizon;  // Hy
  float K[3];
  float lumr, lumg, lumb;

  StarRow Row(int y) const {
    const bool sky = float(y) < horizon;
    return {sky, sky ? (horizon - float(y)) / horizon : 0.0f, starImage + size_t(uint32_t(y)) * width * 3};
  }
  void Sky(const StarRow& row, int x, const float* S, float* E) const {
    const uint16_t* st = row.stars + size_t(x) * 3;
    const float n[3] = {S[0] + 0.001f, S[1] + 0.001f, S[2] + 0.001f};
    const float len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    const float diff =
        (MP_Fabs(K[0] - n[0] / len) + MP_Fabs(K[1] - n[1] / len) + MP_Fabs(K[2] - n[2] / len)) * 0.33333f;
    const float L = lumr * S[0] + lumg * S[1] + lumb * S[2];
    const float m = row.fall *
                    MP_CurveTable[uint32_t(MP_TruncToRange((1.0f - diff) * 65535.0f, -65536, 65536)) & 0xFFFFu] *
                    (1.0f - L * L);
    for (int c = 0; c < 3; ++c) E[c] = (1.0f - m) * S[c] + m * (float(st[c]) * MP_U16_TO_FLOAT);
  }
  void Plain(const StarRow& row, int x, const uint16_t* s, uint16_t* d) const {
    if (!row.sky) {
      if (d != s) std::memcpy(d, s, 6);
      return;
    }
    const float S[3] = {float(s[0]) * MP_U16_TO_FLOAT, float(s[1]) * MP_U16_TO_FLOAT,
                        float(s[2]) * MP_U16_TO_FLOAT};
    float E[3];
    Sky(row, x, S, E);
    MP_FrameStore(d, E);
  }
  void Effect(const StarRow& row, int x, const uint16_t*, const float* S, float* E) const {
    if (!row.sky) {
      E[0] = S[0], E[1] = S[1], E[2] = S[2];
      return;
    }
    Sky(row, x, S, E);
  }
};

inline float Unit15() { return float(MP_GetRandom() & 0x7FFF) / 32767.0f; }

}  // namespace

int MP_calcPixelFlash(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                      MP_Params* params) {
  const MP_ArgView<MP_FlashArgs> named(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const uint64_t pixels = uint64_t(width) * uint64_t(height);
  const float psf = params->previewscalingfactor;
  // Start and end a picture beyond the borders at most, intensity and
  // branching within their ranges: they bound the walk and its branches.
  const float gradient[4] = {named.get<"gradientX1">(), named.get<"gradientY1">(), named.get<"gradientX2">(),
                             named.get<"gradientY2">()};
  float p6[4];
  for (int k = 0; k < 4; ++k) p6[k] = MP_LightFinite(gradient[k], -1.0f, 2.0f);
  auto* light = static_cast<float*>(MP_GetScratchBuffer(pixels * 12));
  MP_LightBuffer<uint16_t> temp(light ? pixels * 3 : 0);
  if (!light || !temp) {
    Report(1.0f);
    return MP_OUTOFMEMORY;
  }
  MP_FrameRun run;
  const MP_FrameArgs args{width,          height,           src, dst, srcPixelBytes, dstPixelBytes, params,
                          kFlashLayerRow, kFlashGeometryRow};
  const int rc = MP_FrameBegin(run, MP_FRAME_ARTISTIC, args);
  if (rc != MP_SUCCESS) return rc;

  double t0 = MP_GetTicks();
  MP_LightZero(light, pixels * 3, height);
  MP_LogAlways("%8.2f ms Clear Buffer\r\n", MP_GetElapsedMs(t0));
  t0 = MP_GetTicks();

  MP_SetRandomSeed(0x12345678);
  for (int n = MP_TruncToRange(named.get<"variant">() * 1000.0f, 0, 1000); n > 0; --n) {
    const int a = MP_GetRandom() & 0x7FFF;
    const int b = MP_GetRandom() & 0x7FFF;
    MP_SetRandomSeed((a << 16) + b);
  }
  FlashDraw f{};
  f.light = light;
  f.width = width;
  f.height = height;
  f.params = params;
  f.areas = params->geometry_needed != 0;
  const float colour[3] = {named.get<"flashColourRed">(), named.get<"flashColourGreen">(),
                           named.get<"flashColourBlue">()};
  for (int c = 0; c < 3; ++c) f.colour[c] = MP_LightFinite(colour[c], -1000.0f, 1000.0f);
  f.jitter = MP_LightFinite(2.0f * named.get<"jitter">(), -1000.0f, 1000.0f);
  f.chanceStep = std::pow(MP_LightFinite(named.get<"branching">(), 0.0f, 1.0f), 1.5f) * 0.00007f;
  const float x0 = float(width) * (1.04f * p6[0] - 0.02f), y0 = float(height) * (1.04f * p6[1] - 0.02f);
  const float Dx = float(width) * 1.04f * (p6[2] - p6[0]), Dy = float(height) * 1.04f * (p6[3] - p6[1]);
  const float len = std::sqrt(Dx * Dx + Dy * Dy);
  const float thickness = MP_LightFinite(psf * (15.0f * named.get<"thickness">() + 1.0f), 0.0f, 1000.0f);
  // A streak of no length has no direction (and no decrement): it is skipped.
  if (len > 0.0f && std::isfinite(len) && std::isfinite(x0) && std::isfinite(y0)) {
    const float k = 1.0f / std::sqrt(2.0f);
    WalkStreak(f, Streak{1, thickness, MP_LightFinite(named.get<"intensity">(), 0.0f, 1.0f), 0.5f / len, 0.0f, x0,
                         y0, Dx / len * k, Dy / len * k});
  }
  MP_LogAlways("%8.2f ms Calc Streaks\r\n", MP_GetElapsedMs(t0));
  Report(0.1f);

  t0 = MP_GetTicks();
  uint16_t* tmp = temp.get();
  MP_LightRowPasses(height,
                    [&](uint32_t a, uint32_t b, uint32_t) { AddLight(src, tmp, light, 1.0f, width, a, b); });
  MP_LogAlways("%8.2f ms Add Streaks to Image\r\n", MP_GetElapsedMs(t0));
  Report(0.2f);

  t0 = MP_GetTicks();
  const float aura = MP_LightFinite(named.get<"aura">(), 0.0f, 1000.0f);
  const int ra = MP_TruncToRange(float(MP_MinI(width, height)) * 0.45f * aura * psf, 0, 1 << 20);
  MP_MT_BlurFloat(ra, 5, width, height, light, light, 12, 12);
  MP_LogAlways("%8.2f ms gauss-soften Aura\r\n", MP_GetElapsedMs(t0));
  t0 = MP_GetTicks();
  uint16_t* auraOut = run.blend ? tmp : dst;
  MP_LightRowPasses(
      height, [&](uint32_t a, uint32_t b, uint32_t) { AddLight(tmp, auraOut, light, 16.0f * aura, width, a, b); });
  MP_LogAlways("%8.2f ms Add Aura to Image\r\n", MP_GetElapsedMs(t0));
  Report(0.9f);

  if (run.blend) {
    // The areas act through the streak radius: the layer pass mixes by
    // method and opacity only.
    const int method = run.job.layerMethod;
    const float opacity = run.job.opacity;
    MP_LightRowPasses(height, [&](uint32_t a, uint32_t b, uint32_t) {
      for (size_t i = size_t(a) * size_t(width) * 3, e = size_t(b) * size_t(width) * 3; i < e; i += 3) {
        const float S[3] = {float(src[i]) * MP_U16_TO_FLOAT, float(src[i + 1]) * MP_U16_TO_FLOAT,
                            float(src[i + 2]) * MP_U16_TO_FLOAT};
        float E[3] = {float(tmp[i]) * MP_U16_TO_FLOAT, float(tmp[i + 1]) * MP_U16_TO_FLOAT,
                      float(tmp[i + 2]) * MP_U16_TO_FLOAT};
        MP_calcLayerMethodOpacity(S, E, method, opacity);
        MP_FrameStore(dst + i, E);
      }
    });
  }
  Report(1.0f);
  return MP_SUCCESS;
}

int MP_calcPixelStars(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                      MP_Params* params) {
  const MP_ArgView<MP_StarsArgs> named(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const float t = MP_UI_GetVideoPosInSeconds();
  MP_LightBuffer<float> list(2 * MP_MAX_STARS);
  if (!list) return MP_OUTOFMEMORY;
  const MP_FrameArgs args{width,          height,           src, dst, srcPixelBytes, dstPixelBytes, params,
                          kStarsLayerRow, kStarsGeometryRow};
  MP_FrameRun run;
  const int rc = MP_LightBegin(run, MP_FRAME_ARTISTIC, args, 6);
  if (rc != MP_SUCCESS || run.empty) return rc;
  auto* stars = reinterpret_cast<uint16_t*>(run.extra);

  const float e = 46.0f * MP_LightFinite(named.get<"strength">(), -1.0f, 1000.0f) + 1.0f;
  MP_ParallelBands(65536u, MP_UI_GetIdealThreadCount(), [e](uint32_t a, uint32_t b, uint32_t) {
    for (uint32_t i = a; i < b; ++i) MP_CurveTable[i] = std::pow(float(i) * MP_U16_TO_FLOAT, e);
  });

  // The list holds at most MP_MAX_STARS; a density above 1 is held there.
  MP_SetRandomSeed(0x56781234);
  const float N = named.get<"intensity">() * named.get<"intensity">() * 10000.0f;
  int count = 0;
  for (; count < MP_MAX_STARS && float(count) < N; ++count) {
    list[2 * count] = Unit15() * 3.1415927f * 2.0f;
    list[2 * count + 1] = Unit15();
  }

  const float horizon = MP_LightFinite(named.get<"centreY">() * float(height), 0.0f, float(height));
  const int skyRows = MP_MinI(height, MP_TruncToRange(std::ceil(horizon), 0, height));
  MP_LightZero(stars, uint64_t(skyRows) * uint64_t(width) * 3, skyRows);

  MP_SetRandomSeed(0x12345678);
  const float S = MP_LightFinite(named.get<"radius">() * params->previewscalingfactor, 0.0f, 100.0f);
  for (int i = 0; i < count; ++i) {
    const float a = Unit15(), b = Unit15(), c = Unit15(), d = Unit15();
    MP_GetRandom();
    const float s = float(MP_GetRandom() & 0x3FFF) * (1.0f / 16384.0f) * S;
    const float R =
        s * ((std::sin(t * list[2 * i + 1] * 2.2f + list[2 * i]) + 1.0f) * 0.25f + 0.5f) * 40.0f + 0.001f;
    float u = float(MP_GetRandom() & 0x3FFF) / 16383.0f * 2.0f;
    float kr = 0.2f, kb = 0.5f;
    if (!(u < 1.0f)) {
      u = 2.0f - u;
      kr = 0.5f;
      kb = 0.2f;
    }
    const float v = 1.0f - u;
    const float C[3] = {MP_MinF(65535.0f, (v * kr + u) * 131070.0f), MP_MinF(65535.0f, (v * 0.3f + u) * 131070.0f),
                        MP_MinF(65535.0f, (v * kb + u) * 131070.0f)};
    const int cx = MP_TruncToRange(float(width) * a, 0, width - 1);
    const int cy = MP_TruncToRange(float(height) * b, 0, height - 1);
    const int n = MP_TruncToRange(R + 1.0f, 0, 1 << 16);
    // Offsets beyond one wrap round the picture land nowhere.
    const int dyLo = MP_MaxI(-n, -cy - height), dyHi = MP_MinI(n, 2 * height - cy);
    const int dxLo = MP_MaxI(-n, -cx - width), dxHi = MP_MinI(n, 2 * width - cx);
    for (int dy = dyLo; dy < dyHi; ++dy)
      for (int dx = dxLo; dx < dxHi; ++dx) {
        const float q2 = (float(dx) + c) * (float(dx) + c) + (float(dy) + d) * (float(dy) + d);
        if (!(q2 < R * R)) continue;
        int X = cx + dx, Y = cy + dy;
        if (X < 0) X += width;
        else if (X >= width) X -= width;
        if (Y < 0) Y += height;
        else if (Y >= height) Y -= height;
        if (X < 0 || X >= width || Y < 0 || Y >= skyRows) continue;  // only sky rows are read
        const float k0 = 1.0f - std::sqrt(q2) / R;
        const float k = k0 * k0 * k0;
        uint16_t* px = stars + (size_t(Y) * size_t(width) + size_t(X)) * 3;
        for (int ch = 0; ch < 3; ++ch) px[ch] = uint16_t(MP_MaxI(px[ch], MP_TruncToRange(k * C[ch], 0, 65535)));
      }
  }

  StarsOp op{};
  op.starImage = stars;
  op.width = uint32_t(width);
  op.horizon = horizon;
  const MP_Vec3 K = MP_Normalize3(named.get<"hueRed">() + 0.001f, named.get<"hueGreen">() + 0.001f,
                                  named.get<"hueBlue">() + 0.001f);
  op.K[0] = K.x, op.K[1] = K.y, op.K[2] = K.z;
  op.lumr = params->lumr, op.lumg = params->lumg, op.lumb = params->lumb;
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

void MP_RegisterFlashStars() {
  MP_RegisterOperator("MP_calcPixelFlash", &MP_calcPixelFlash);
  MP_RegisterOperatorArgs("MP_calcPixelFlash", MP_FlashArgs);
  MP_RegisterOperator("MP_calcPixelStars", &MP_calcPixelStars);
  MP_RegisterOperatorArgs("MP_calcPixelStars", MP_StarsArgs);
}
