#include "operators/light/lens_flare.h"

#include <cmath>

#include "core/mathutil.h"
#include "framework/index_guard.h"
#include "framework/operator_registry.h"
#include "image/copy_transform.h"
#include "mp_params.h"
#include "operators/frame/driver_frame.h"
#include "operators/frame/light_common.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/light/lens_flare_args.h"
#include "framework/operator_args_view.h"

namespace {

constexpr int kLayerRow = 7;
constexpr int kGeometryRow = 8;
constexpr int kElements = 20;

// Axis position, size, type, red, green, blue, ray weight.
struct FlareElement {
  float t, size;
  int type;
  float r, g, b, ray;
};
constexpr FlareElement kFlare[kElements] = {
    {-0.72f, 0.11f, 3, 0.12f, 0.12f, 0.26f, 0.5f}, {-0.55f, 0.04f, 2, 0.12f, 0.28f, 0.16f, 0.2f},
    {-0.30f, 0.15f, 1, 0.16f, 0.15f, 0.10f, 0.2f}, {0.00f, 2.00f, 2, 0.80f, 0.80f, 0.80f, 1.0f},
    {0.00f, 2.00f, 5, 0.80f, 0.80f, 0.80f, 0.0f},  {0.00f, 0.43f, 4, 0.08f, 0.04f, 0.04f, 0.3f},
    {0.55f, 0.10f, 3, 0.10f, 0.10f, 0.26f, 0.5f},  {0.60f, 0.20f, 3, 0.12f, 0.12f, 0.26f, 0.5f},
    {0.65f, 0.13f, 3, 0.15f, 0.20f, 0.25f, 0.5f},  {0.90f, 0.11f, 3, 0.18f, 0.17f, 0.12f, 0.5f},
    {1.05f, 0.01f, 2, 0.10f, 0.30f, 0.10f, 0.2f},  {1.20f, 0.02f, 2, 0.10f, 0.20f, 0.10f, 0.2f},
    {1.38f, 0.12f, 3, 0.18f, 0.17f, 0.12f, 0.5f},  {1.53f, 0.17f, 3, 0.18f, 0.17f, 0.12f, 0.5f},
    {1.58f, 0.08f, 3, 0.18f, 0.17f, 0.12f, 0.5f},  {1.82f, 0.09f, 3, 0.08f, 0.14f, 0.06f, 0.5f},
    {1.85f, 0.04f, 2, 0.06f, 0.08f, 0.16f, 0.2f},  {2.30f, 0.28f, 3, 0.19f, 0.17f, 0.04f, 0.5f},
    {2.70f, 0.50f, 4, 0.10f, 0.10f, 0.10f, 0.3f},  {3.30f, 0.90f, 4, 0.09f, 0.05f, 0.03f, 0.3f},
};

// The outline exponent ((shape - 0.5) * 0.8 + 0.5) * 4.
float ShapeExponent(float shape) { return ((shape - 0.5f) * 0.8f + 0.5f) * 4.0f; }

// The light colour raised by 0.001, of length `scale`.
void LightColour(const MP_Params* params, float scale, float* out) {
  const MP_ArgView<MP_LensFlareArgs> p(params);
  MP_Vec3 c = MP_Normalize3(p.get<"lightColourRed">() + 0.001f, p.get<"lightColourGreen">() + 0.001f,
                            p.get<"lightColourBlue">() + 0.001f);
  out[0] = c.x * scale, out[1] = c.y * scale, out[2] = c.z * scale;
}

// A ring's rise to its rim at 0.9 and its fall behind it.
inline float Ring(float w) { return w < 0.9f ? w / 0.9f : 1.0f - (w - 0.9f) * 10.0f; }

struct FlareRow {
  int n;
  uint8_t active[kElements];
  float dy[kElements];
  float Dy[kElements];
};

struct FlareOp {
  float k;
  bool square;
  float rays, rayStrength;
  float x[kElements], y[kElements], r[kElements], Rk[kElements], inner[kElements], Q[kElements];
  int c0[kElements], c1[kElements];
  float w[kElements][3];

  FlareRow Row(int yy) const {
    FlareRow row{};
    const float fy = float(yy);
    for (int i = 0; i < kElements; ++i) {
      row.dy[i] = y[i] - fy;
      const float a = MP_Fabs(row.dy[i]);
      row.Dy[i] = square ? a * a : std::pow(a, k);
      if (y[i] - r[i] <= fy && fy <= y[i] + r[i]) row.active[row.n++] = uint8_t(i);
    }
    return row;
  }

  void Plain(const FlareRow& row, int xx, const uint16_t* s, uint16_t* d) const {
    float c[3] = {float(s[0]) * MP_U16_TO_FLOAT, float(s[1]) * MP_U16_TO_FLOAT, float(s[2]) * MP_U16_TO_FLOAT};
    for (int a = 0; a < row.n; ++a) {
      const int i = row.active[a];
      if (xx < c0[i] || xx > c1[i]) continue;
      const float dx = x[i] - float(xx);
      const float dist = square ? dx * dx + row.Dy[i] : std::pow(MP_Fabs(dx), k) + row.Dy[i];
      if (!(dist < Rk[i])) continue;
      const int type = kFlare[i].type;
      if (type == 4 && !(dist > inner[i])) continue;
      const float rw = kFlare[i].ray;
      const float m = (std::sin(std::atan2(row.dy[i], dx) * rays) * rayStrength * 0.5f + 0.5f) * rw + (1.0f - rw);
      const float q = std::sqrt(dist * Q[i]);
      const float v = m * (1.0f - q);
      float u = 0.0f;
      switch (type) {
        case 1: u = Ring(1.0f - v); break;
        case 2: u = v * v; break;
        case 3: u = Ring(1.0f - std::sqrt(std::sqrt(v * v * v))); break;
        case 4: {
          const float wr = 1.0f - v;
          if (wr < 0.9f) continue;
          u = wr < 0.95f ? (wr - 0.9f) * 20.0f : 1.0f - (wr - 0.95f) * 20.0f;
          break;
        }
        default: u = v * v * v * v; break;
      }
      for (int ch = 0; ch < 3; ++ch) c[ch] += u * w[i][ch];
    }
    for (int ch = 0; ch < 3; ++ch) c[ch] = MP_ClampF(c[ch], 0.0f, 1.0f);
    MP_FrameStore(d, c);
  }
};

constexpr MP_FramePolicy kFlarePolicy = {MP_PassRule::RowsPerThread, 64, MP_BandEndRule::SinglePrecision,
                                         MP_ProgressCadence::EveryPass, MP_FrameOutput::Direct};

// The blend pass: the scratch copy of the source with the drawn destination.
void BlendPass(MP_FrameRun& run, const uint16_t* copy, uint16_t* dst, int bands) {
  MP_FrameRun blend = run;
  blend.policy.progress = MP_ProgressCadence::Never;
  blend.policy.bands = bands;
  blend.job.source = copy;
  blend.job.result = dst;
  blend.job.destination = dst;
  MP_FrameDispatch(blend, &MP_MT_GeometryBlendWorker, &blend.job);
}

struct GlowJob {
  int width;
  uint16_t* image;
  float k, cx, cy, Rk, Q, rays, rayStrength;
  float colour[3];
};

void GlowWorker(TaskFuncParams t) {
  const auto& j = *static_cast<const GlowJob*>(t.pJob);
  // A band without its column table keeps the source.
  MP_LightBuffer<float> columns(uint64_t(j.width));
  if (!columns) return;
  for (int x = 0; x < j.width; ++x) columns[x] = std::pow(MP_Fabs(j.cx - float(x)), j.k);
  for (uint32_t y = t.iFirstRow; y < t.iEndRow; ++y) {
    const float dyv = j.cy - float(y);
    const float Dy = std::pow(MP_Fabs(dyv), j.k);
    uint16_t* row = j.image + size_t(y) * size_t(j.width) * 3;
    for (int x = 0; x < j.width; ++x) {
      const float d = Dy + columns[x];
      if (!(d < j.Rk)) continue;
      const float m = j.rayStrength > 0.0f
                          ? std::sin(std::atan2(dyv, j.cx - float(x)) * j.rays) * j.rayStrength * 0.5f + 0.5f
                          : 0.5f;
      const float a = 1.0f - std::sqrt(d * j.Q);
      const float v = (a * m) * (a * m) + a * a * a * a;
      for (int c = 0; c < 3; ++c)
        row[size_t(x) * 3 + c] = uint16_t(
            MP_TruncToRange(MP_MinF(65535.0f, float(row[size_t(x) * 3 + c]) + v * j.colour[c]), 0, 65535));
    }
  }
}

}  // namespace

int MP_calcPixelLensFlare(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_LensFlareArgs> named(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_FrameArgs args{width, height, src, dst, srcPixelBytes, dstPixelBytes, params, kLayerRow, kGeometryRow};
  MP_FrameRun run;
  const int rc = MP_LightBegin(run, kFlarePolicy, args, 6);
  if (rc != MP_SUCCESS || run.empty) return rc;
  auto* copy = reinterpret_cast<uint16_t*>(run.extra);
  if (run.blend) MP_MT_CopyImage(src, copy, width, height);

  FlareOp op{};
  op.k = ShapeExponent(MP_LightFinite(named.get<"shape">(), -10.0f, 10.0f));
  if (MP_Fabs(op.k - 2.0f) < 0.001f) op.k = 2.0f;
  op.square = op.k == 2.0f;
  op.rays = float(MP_TruncToRange((named.get<"rays">() + 0.01f) * 47.0f, 0, 1 << 16) + 3);
  op.rayStrength = MP_LightFinite(named.get<"rayStrength">(), -100.0f, 100.0f);
  float C[3];
  LightColour(params, 2.0f * MP_LightFinite(named.get<"intensity">(), -100.0f, 100.0f), C);
  const float sx = float(width) * MP_LightFinite(named.get<"lightSourceX">(), -100.0f, 100.0f);
  const float sy = float(height) * MP_LightFinite(named.get<"lightSourceY">(), -100.0f, 100.0f);
  const float mx = float(width) / 2.0f, my = float(height) / 2.0f;
  const float unit = float(MP_MinI(width, height)) * 0.5f;
  const float size = 2.0f * MP_LightFinite(named.get<"size">(), 0.0f, 100.0f);
  for (int i = 0; i < kElements; ++i) {
    const FlareElement& e = kFlare[i];
    op.x[i] = sx + e.t * (mx - sx);
    op.y[i] = sy + e.t * (my - sy);
    op.r[i] = unit * e.size * size;
    op.Rk[i] = std::pow(op.r[i], op.k);
    op.inner[i] = e.type == 4 ? std::pow(0.85f * op.r[i], op.k) : -1.0f;
    op.Q[i] = op.Rk[i] > 0.0f ? 1.0f / op.Rk[i] : 1.0f;
    op.c0[i] = MP_TruncToRange(op.x[i] - op.r[i], -(1 << 30), 1 << 30);
    op.c1[i] = MP_TruncToRange(op.x[i] + op.r[i], -(1 << 30), 1 << 30);
    op.w[i][0] = e.r * C[0], op.w[i][1] = e.g * C[1], op.w[i][2] = e.b * C[2];
  }
  MP_detail::FrameTaskJob<FlareOp> t{&run.job, &op};
  MP_FrameDispatch(run, &MP_detail::FrameTask<FlareOp, false>, &t);
  if (run.blend && MP_UI_GetCancelRequest() == 0) BlendPass(run, copy, dst, 0);
  return MP_SUCCESS;
}

int MP_calcPixelLensGlow(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                         MP_Params* params) {
  const MP_ArgView<MP_LensGlowArgs> named(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  MP_FramePolicy policy = kFlarePolicy;
  policy.progress = MP_ProgressCadence::Never;
  const MP_FrameArgs args{width, height, src, dst, srcPixelBytes, dstPixelBytes, params, kLayerRow, kGeometryRow};
  MP_FrameRun run;
  const int rc = MP_LightBegin(run, policy, args, 6);
  if (rc != MP_SUCCESS || run.empty) return rc;
  auto* copy = reinterpret_cast<uint16_t*>(run.extra);
  if (src != dst) MP_MT_CopyImage(src, dst, width, height);
  if (run.blend) MP_MT_CopyImage(src, copy, width, height);

  GlowJob j{};
  j.width = width;
  j.image = dst;
  j.k = ShapeExponent(MP_LightFinite(named.get<"shape">(), -10.0f, 10.0f));
  j.cx = float(width) * MP_LightFinite(named.get<"lightSourceX">(), -100.0f, 100.0f);
  j.cy = float(height) * MP_LightFinite(named.get<"lightSourceY">(), -100.0f, 100.0f);
  j.Rk = std::pow(
      2.0f * (float(MP_MinI(width, height)) * 0.5f) * (2.0f * MP_LightFinite(named.get<"size">(), 0.0f, 100.0f)),
      j.k);
  j.Q = j.Rk > 0.0f ? 1.0f / j.Rk : 1.0f;
  j.rays = MP_LightFinite(named.get<"rays">(), -100.0f, 100.0f) * 47.0f + 3.0f;
  j.rayStrength = MP_LightFinite(named.get<"rayStrength">(), -100.0f, 100.0f);
  LightColour(params, MP_LightFinite(named.get<"intensity">(), -100.0f, 100.0f) * 65535.0f, j.colour);
  const int bands = 2 * MP_UI_GetIdealThreadCount();
  TaskFuncParams t{};
  t.pJob = &j;
  MP_DispatchBands(&GlowWorker, t, uint32_t(height), bands);
  if (run.blend && MP_UI_GetCancelRequest() == 0) BlendPass(run, copy, dst, bands);
  return MP_SUCCESS;
}

void MP_RegisterLensFlare() {
  MP_RegisterOperator("MP_calcPixelLensFlare", &MP_calcPixelLensFlare);
  MP_RegisterOperatorArgs("MP_calcPixelLensFlare", MP_LensFlareArgs);
  MP_RegisterOperator("MP_calcPixelLensGlow", &MP_calcPixelLensGlow);
  MP_RegisterOperatorArgs("MP_calcPixelLensGlow", MP_LensGlowArgs);
}
