#include "operators/geometry/distortions.h"

#include <immintrin.h>

#include <cmath>

#include "core/lookup_tables.h"
#include "core/mathutil.h"
#include "core/taskpool.h"
#include "framework/operator_registry.h"
#include "framework/splines.h"
#include "image/copy_transform.h"
#include "mp_params.h"
#include "operators/frame/geometry_frame.h"
#include "framework/texture_slots.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/geometry/distortions_args.h"
#include "framework/operator_args_view.h"

namespace {

constexpr float kPi = 3.1415927f;

// Progress after every 4th pass (GlasStruct, WaveDistort).
constexpr MP_FramePolicy kGeometryEvery4th = [] {
  MP_FramePolicy p = MP_FRAME_GEOMETRY;
  p.progress = MP_ProgressCadence::Every4th;
  return p;
}();

// A 65536-entry table in as many bands as the engine has threads.
template <class F>
void FillTable(F&& entry) {
  MP_ParallelBands(65536u, MP_UI_GetIdealThreadCount(), [&](uint32_t first, uint32_t end, uint32_t) {
    for (uint32_t i = first; i < end; ++i) entry(i);
  });
}

inline uint32_t TableIndex(float u) { return uint32_t(MP_detail::SaturatingTrunc(u)) & 0xFFFFu; }

// ---- Airbag: a radial power curve from a table --------------------------------

struct AirbagMap {
  float cx, cy, W, H;
  int width, height;

  int Row(int y) const { return y; }
  bool Source(int y, int x, float* sx, float* sy) const {
    const float dx = (float(x) - cx) / W;
    const float dy = (float(y) - cy) / H;
    const float r = std::sqrt(dx * dx + dy * dy);
    const float f = MP_SharedFloatTable[TableIndex(r * 32767.0f)] / (r + 0.0001f);
    *sx = f * dx * W + cx;
    *sy = f * dy * H + cy;
    return MP_InsidePicture(*sx, *sy, width, height);
  }
};

// ---- Twirl: a turn that grows toward the centre inside radius R -----------------

struct TwirlMap {
  float cx, cy, R, q, k;
  int width, height;

  int Row(int y) const { return y; }
  bool Source(int y, int x, float* sx, float* sy) const {
    const float X = float(x) - cx, Y = float(y) - cy;
    const float r = std::sqrt(X * X + Y * Y);
    float t = std::atan2(Y, X) - 1.5707964f;
    if (r < R) {
      const float e = 1.0f - r / R;
      t += r * q * (e * e);
    }
    const uint32_t n = uint32_t(MP_detail::SaturatingTrunc(t * 10430.378f));
    *sx = cx - r * MP_SharedFloatTable[n & 0xFFFFu] * k;
    *sy = cy + r * MP_SharedFloatTable[(n + 16384u) & 0xFFFFu] * k;
    return MP_InsidePicture(*sx, *sy, width, height);
  }

  // Source's points in 8 lanes, the table steps through the vector arc
  // tangent; lanes whose step is not sure take Source itself.
  __attribute__((target("avx2"))) void PointsAvx2(int y, int x0, float* sx, float* sy) const {
    const __m256 Y = _mm256_set1_ps(float(y) - cy), YY = _mm256_mul_ps(Y, Y);
    const __m256 vcx = _mm256_set1_ps(cx), vcy = _mm256_set1_ps(cy), vR = _mm256_set1_ps(R);
    const __m256 vq = _mm256_set1_ps(q), vk = _mm256_set1_ps(k), one = _mm256_set1_ps(1.0f);
    const __m256 quarter = _mm256_set1_ps(-1.5707964f);
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    for (int k0 = 0; k0 < kRemapRun; k0 += 8) {
      const __m256 X = _mm256_sub_ps(_mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x0 + k0), lane)), vcx);
      const __m256 r = _mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(X, X), YY));
      const __m256 e = _mm256_sub_ps(one, _mm256_div_ps(r, vR));
      // Outside the radius the twist adds +0, which leaves every step as it is.
      const __m256 twist = _mm256_and_ps(_mm256_mul_ps(_mm256_mul_ps(r, vq), _mm256_mul_ps(e, e)),
                                         _mm256_cmp_ps(r, vR, _CMP_LT_OQ));
      unsigned sure;
      const __m256i n = MP_detail::TurnStepsAvx2(Y, X, quarter, twist, &sure);
      __m256 s, c;
      MP_detail::TableSinCosAvx2(MP_SharedFloatTable, n, &s, &c);
      _mm256_store_ps(sx + k0, _mm256_sub_ps(vcx, _mm256_mul_ps(_mm256_mul_ps(r, s), vk)));
      _mm256_store_ps(sy + k0, _mm256_add_ps(vcy, _mm256_mul_ps(_mm256_mul_ps(r, c), vk)));
      for (unsigned unsure = ~sure & 0xFFu; unsure; unsure &= unsure - 1) {
        const int l = __builtin_ctz(unsure);
        Source(y, x0 + k0 + l, &sx[k0 + l], &sy[k0 + l]);
      }
    }
  }
};

// ---- GlasStruct: slope texture as displacement and shading ---------------------

struct GlassOp {
  const uint16_t* src;
  const uint16_t* tex;
  int width, height, tw, th;
  float u, v;               // texture steps per pixel: s * tw / w, s * th / h
  float offU, offV;         // w * 0.5 * u, h * 0.5 * v
  float lx, ly, lightNorm;  // light direction; lx^2 + ly^2 + 1
  float W, H, a, a2;

  struct RowState {
    float y, ty;
  };
  RowState Row(int y) const { return {float(y), float(y) * v - offV}; }
  void Effect(const RowState& r, int x, const uint16_t*, const float*, float* E) const {
    float t[3];
    MP_SampleRGB48BilinearWrapF(t, float(x) * u - offU, r.ty, tw, th, tex);
    const float nx = -(4.0f * t[0] - 2.0f);
    const float ny = -(4.0f * t[2] - 2.0f);
    const float d = ny * ly + nx * lx + 1.0f;
    const float shade = d > 0.0f ? d / std::sqrt((ny * ny + nx * nx + 1.0f) * lightNorm) : 0.0f;
    const float sx = float(x) + (t[0] - 0.5f) * W * 0.05f * a;
    const float sy = r.y + (t[2] - 0.5f) * H * 0.05f * a;
    MP_SampleRGB48BilinearF(E, sx, sy, width, height, src);
    const float gain = (shade - 0.5f) * a2 + 1.0f;
    E[0] *= gain;
    E[1] *= gain;
    E[2] *= gain;
  }
};

// ---- WaveDistort: two crossed waves and a wave-shaped sheen ---------------------

// The animation phases of one worker.
struct WavePhases {
  float p1, p2, p3, p4;
};
// The plain and the blending worker use slightly different phases; with
// anim_count 0 both give the same picture.
constexpr WavePhases kPlainPhases{5.03f, 6.72f, 2.13f, 2.57f};
constexpr WavePhases kBlendPhases{5.0f, 6.7f, 2.1f, 2.5f};

struct WaveOp {
  const uint16_t* src;
  const float* sine;
  const float* cosine;
  const float* sheen;
  int width, height;
  float W, H, ax, ay, z, t;
  float A, B, A3, B3, B21, A17;
  float lumr, lumg, lumb;

  int Row(int y) const { return y; }
  float Sn(float u) const { return sine[TableIndex(u)]; }
  float Cs(float u) const { return cosine[TableIndex(u)]; }

  // The colour before the upper clamp; false (black) outside the picture.
  bool Colour(int y, int x, const WavePhases& P, float* E) const {
    const float X = float(x), Y = float(y);
    const float sx = (((X + W * ax * Sn((X + Y + P.p1 * t) * A)) / W - 0.5f) * z + 0.5f) * W;
    const float sy = (((Y + H * ay * Cs((Y - X - P.p2 * t) * B)) / H - 0.5f) * z + 0.5f) * H;
    if (!MP_InsidePicture(sx, sy, width, height)) {
      E[0] = E[1] = E[2] = 0.0f;
      return false;
    }
    MP_SampleRGB48BilinearF(E, sx, sy, width, height, src);
    const float L = lumr * E[0] + lumg * E[1] + lumb * E[2];
    const float x2 = X + L * W * 0.1f;
    const float y2 = Y - L * H * 0.1f;
    const float sx2 = (((x2 + 1.5f * W * ax * Sn((y2 + x2 + P.p3 * t) * A3)) / W - 0.5f) * z + 0.5f) * W;
    const float sy2 = (((y2 + 1.5f * H * ay * Cs((y2 - x2 - P.p4 * t) * B3)) / H - 0.5f) * z + 0.5f) * H;
    const float s = Cs((sy2 - sx2 + 1.9f * t) * B21) + Sn((sy2 + sx2 - 1.3f * t) * A17);
    const float m = 1.0f - std::fabs(s) * 0.5f;
    const float m2 = m * m;
    const float G = m2 * m2 * 0.5f + 0.001f + 1.0f;
    // A luminance weight sum above 1 must not index past the curve.
    const float c = sheen[MP_detail::SaturatingTrunc(MP_ClampF(L, 0.0f, 1.0f) * 65535.0f)];
    for (int k = 0; k < 3; ++k) E[k] = G * E[k] * c + (1.0f - c) * E[k];
    return true;
  }

  void Plain(int y, int x, const uint16_t*, uint16_t* d) const {
    float E[3];
    Colour(y, x, kPlainPhases, E);
    for (float& e : E) e = e > 1.0f ? 1.0f : e;
    MP_FrameStore(d, E);
  }
  // The layer blend clamps to 0..1, so the upper clamp after it holds.
  void Effect(int y, int x, const uint16_t*, const float*, float* E) const { Colour(y, x, kBlendPhases, E); }
};

}  // namespace

int MP_calcPixelAirbag(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                       MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_ArgView<MP_AirbagArgs> p(params);
  const float e = 1.0f + 0.5f * p.get<"strength">();
  const float k = 1.0f + p.get<"size">();
  const AirbagMap m{float(width) * p.get<"centreX">(),
                    float(height) * p.get<"centreY">(),
                    float(width),
                    float(height),
                    width,
                    height};
  const MP_RemapOp<AirbagMap> op{m, src, width, height};
  const MP_FrameArgs args{width,         height, src,          dst,         srcPixelBytes,
                          dstPixelBytes, params, p.LayerRow(), p.AreasRow()};
  return MP_RunGeometryFrame(
      args,
      [&] {
        FillTable([&](uint32_t i) {
          MP_SharedFloatTable[i] = std::pow(float(i) * 2.0f * (1.0f / 65535.0f), e) * (1.0f / k);
        });
      },
      op);
}

int MP_calcPixelGlasStruct(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  MP_TextureView tex;
  if (const MP_Entry entry = MP_CheckSlot(MP_TextureSlotView(MP_GLASS_TEXTURE_SLOT, 6, &tex)); !entry.run)
    return entry.code;
  const MP_ArgView<MP_GlasStructArgs> p(params);
  GlassOp op{};
  op.src = src;
  op.tex = tex.rgb48();
  op.width = width;
  op.height = height;
  op.tw = tex.width;
  op.th = tex.height;
  const float s = 2.5f * p.get<"size">() + 0.1f;
  op.W = float(width);
  op.H = float(height);
  op.u = s * float(tex.width) / op.W;
  op.v = s * float(tex.height) / op.H;
  op.offU = op.W * 0.5f * op.u;
  op.offV = op.H * 0.5f * op.v;
  op.a = p.get<"strength">();
  op.a2 = op.a * op.a;
  op.lx = p.get<"lightDirectionX">() - 0.5f;
  op.ly = p.get<"lightDirectionY">() - 0.5f;
  op.lightNorm = op.lx * op.lx + op.ly * op.ly + 1.0f;
  const MP_FrameArgs args{width,         height, src,          dst,         srcPixelBytes,
                          dstPixelBytes, params, p.LayerRow(), p.AreasRow()};
  return MP_RunGeometryFrame(
      args, [] {}, op, kGeometryEvery4th);
}

int MP_calcPixelTwirl(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                      MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_ArgView<MP_TwirlArgs> p(params);
  TwirlMap m{};
  m.cx = float(width) * p.get<"centreX">();
  m.cy = float(height) * p.get<"centreY">();
  m.R = MP_MinF(float(width), float(height)) * (p.get<"size">() + 0.001f) * 0.5f;
  m.q = (0.5f - p.get<"rotation">()) * 0.01f / params->previewscalingfactor;
  m.k = 0.9995f / (p.get<"zoom">() + 1.0f);
  m.width = width;
  m.height = height;
  const MP_RemapOp<TwirlMap> op{m, src, width, height};
  const MP_FrameArgs args{width,         height, src,          dst,         srcPixelBytes,
                          dstPixelBytes, params, p.LayerRow(), p.AreasRow()};
  return MP_RunGeometryFrame(
      args, [] { MP_MT_CalcSineTable(); }, op);
}

int MP_calcPixelWaveDistort(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                            int dstPixelBytes, MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_ArgView<MP_WaveDistortArgs> p(params);
  constexpr float kTwoPi = 6.2831855f;
  const float fx = p.get<"horizontalFrequency">() * 3.0f * 2.0f * kPi;
  const float fy = p.get<"verticalFrequency">() * 3.0f * 2.0f * kPi;
  WaveOp op{};
  op.src = src;
  op.sine = MP_CurveTable;
  op.cosine = MP_SharedFloatTable3;
  op.sheen = MP_SharedFloatTable;
  op.width = width;
  op.height = height;
  op.W = float(width);
  op.H = float(height);
  op.ax = p.get<"horizontalAmplitude">() * 0.1f;
  op.ay = p.get<"verticalAmplitude">() * 0.1f;
  op.z = 1.0f / (p.get<"zoom">() + 1.0f);
  op.t = params->anim_count;
  op.A = fx / op.W / kTwoPi * 65535.0f;
  op.B = fy / op.H / kTwoPi * 65535.0f;
  op.A3 = 3.0f * fx / op.W / kTwoPi * 65535.0f;
  op.B3 = 3.0f * fy / op.H / kTwoPi * 65535.0f;
  op.B21 = 2.1f * fy / op.H / kTwoPi * 65535.0f;
  op.A17 = 1.7f * fx / op.W / kTwoPi * 65535.0f;
  op.lumr = params->lumr;
  op.lumg = params->lumg;
  op.lumb = params->lumb;
  const float* c = p.cells<"masking">();
  const MP_FrameArgs args{width,         height, src,          dst,         srcPixelBytes,
                          dstPixelBytes, params, p.LayerRow(), p.AreasRow()};
  return MP_RunGeometryFrame(
      args,
      [&] {
        MP_ParallelBands(65536u, MP_UI_GetIdealThreadCount(), [&](uint32_t first, uint32_t end, uint32_t) {
          MP_CalcSplineLUT(int(first), int(end), MP_SharedFloatTable, 0.0f, c[2], c[4], c[6], c[8], c[10], c[1],
                           c[3], c[5], c[7], c[9], c[11]);
          for (uint32_t i = first; i < end; ++i) {
            MP_CurveTable[i] = std::sin(float(i) * (1.0f / 65535.0f) * kPi * 2.0f);
            MP_SharedFloatTable3[i] = std::cos(float(i) * (1.0f / 65535.0f) * kPi * 2.0f);
          }
        });
      },
      op, kGeometryEvery4th);
}

void MP_RegisterDistortions() {
  MP_RegisterOperator("MP_calcPixelAirbag", &MP_calcPixelAirbag);
  MP_RegisterOperatorArgs("MP_calcPixelAirbag", MP_AirbagArgs);
  MP_RegisterOperator("MP_calcPixelGlasStruct", &MP_calcPixelGlasStruct);
  MP_RegisterOperatorArgs("MP_calcPixelGlasStruct", MP_GlasStructArgs);
  MP_RegisterOperator("MP_calcPixelTwirl", &MP_calcPixelTwirl);
  MP_RegisterOperatorArgs("MP_calcPixelTwirl", MP_TwirlArgs);
  MP_RegisterOperator("MP_calcPixelWaveDistort", &MP_calcPixelWaveDistort);
  MP_RegisterOperatorArgs("MP_calcPixelWaveDistort", MP_WaveDistortArgs);
}
