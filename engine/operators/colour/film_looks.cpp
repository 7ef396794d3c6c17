// Film looks and automatic levels: bleach bypass, Sin City and its inverse
// (selective colour), and the shadow and light balance between automatic
// black and white points.
#include "operators/colour/film_looks.h"

#include <cmath>
#include <vector>

#include "core/mathutil.h"
#include "framework/operator_registry.h"
#include "image/copy_transform.h"
#include "mp_types.h"
#include "operators/colour/colour_frame.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/colour/film_looks_args.h"
#include "framework/operator_args_view.h"

namespace {

MP_FrameArgs Args(MP_COLOUR_DRIVER_ARGS, int layerRow, int geometryRow) {
  return MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params, layerRow, geometryRow};
}
inline float Lum(const MP_Params* p, const float* c) { return p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2]; }
inline uint32_t Index(float v) { return uint32_t(MP_Int(v)) & 0xFFFFu; }

// --- Bleach bypass -----------------------------------------------------------------

struct BleachBypassOp {
  float sigma;
  const MP_Params* params;
  int Row(int) const { return 0; }
  // c on the scale `one` (1 or 65535); `scale` turns it into a table index.
  void Apply(const float* c, float one, float scale, float* out) const {
    const uint32_t L = Index(Lum(params, c) * scale);
    const float g = MP_SharedFloatTable[L];
    const float c1[3] = {MP_MinF(g * c[0], one), MP_MinF(g * c[1], one), MP_MinF(g * c[2], one)};
    const float grey = Lum(params, c1) * (1.0f - sigma);
    const float m = MP_CurveTable[L];
    for (int i = 0; i < 3; ++i) out[i] = (1.0f - m) * c[i] + m * (c1[i] * sigma + grey);
  }
  void Plain(int, int, const uint16_t* s, uint16_t* d) const {
    const float c[3] = {float(s[0]), float(s[1]), float(s[2])};
    float o[3];
    Apply(c, 65535.0f, 1.0f, o);
    for (int i = 0; i < 3; ++i) d[i] = uint16_t(MP_Int(o[i]));
  }
  void Effect(int, int, const uint16_t*, const float* S, float* E) const { Apply(S, 1.0f, 65535.0f, E); }
};

// --- Sin City ------------------------------------------------------------------------

struct SinCityOp {
  bool inverse;
  MP_Vec3 n;
  const MP_Params* params;
  int Row(int) const { return 0; }
  void Effect(int, int, const uint16_t*, const float* S, float* E) const {
    const MP_Vec3 u = MP_Normalize3(S[0] + 0.001f, S[1] + 0.001f, S[2] + 0.001f);
    const float dist = (MP_Fabs(n.x - u.x) + MP_Fabs(n.y - u.y) + MP_Fabs(n.z - u.z)) * 0.333333f;
    const float t[3] = {MP_CurveTable[Index(S[0] * 65535.0f)], MP_CurveTable[Index(S[1] * 65535.0f)],
                        MP_CurveTable[Index(S[2] * 65535.0f)]};
    const float st = t[0] + t[1] + t[2];
    const float k = st > 0.0f ? (S[0] + S[1] + S[2]) / st : 1.0f;
    const float y = MP_SharedFloatTable[Index(Lum(params, S) * 65535.0f)];
    float w;  // weight of the colour part
    if (!inverse) {
      float d = 1.0f - dist;
      d *= d;
      d *= d;
      w = d * d;
    } else {
      const float f = MP_MaxF(0.0f, dist * 1.2f - 0.2f);
      float g = 1.0f - f;
      g *= g;
      w = 1.0f - g * g;
    }
    for (int i = 0; i < 3; ++i) E[i] = w * MP_MinF(t[i] * k, 1.0f) + (1.0f - w) * y;
  }
  void Plain(int r, int x, const uint16_t* s, uint16_t* d) const {
    float S[3], E[3];
    for (int i = 0; i < 3; ++i) S[i] = float(s[i]) * MP_U16_TO_FLOAT;
    Effect(r, x, s, S, E);
    for (int i = 0; i < 3; ++i) d[i] = uint16_t(MP_Int(E[i] * 65535.0f));
  }
};

// The grey curve and target colour of either operator: one layout.
int SinCity(bool inverse, MP_COLOUR_DRIVER_ARGS) {
  static_assert(MP_SameArgLayout(MP_SinCityArgs, MP_InvSinCityArgs));
  using Named = MP_ArgView<MP_SinCityArgs>;
  const Named args(params);
  return MP_RunColourFrame(
      MP_FRAME_COLOUR,
      Args(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, Named::LayerRow(), Named::AreasRow()),
      [args](const MP_FrameRun&) {
        const float scale = float(1.0 / std::pow(std::log(2.0), 3.0));
        MP_FillTableSlices([=](uint32_t first, uint32_t end) {
          MP_SplineRowLUT(first, end, MP_SharedFloatTable, args.cells<"greyCurve">());
          for (uint32_t i = first; i < end; ++i)
            MP_CurveTable[i] = powf(logf(float(i) * MP_U16_TO_FLOAT + 1.0f), 3.0f) * scale;
        });
      },
      [=](const MP_FrameRun&) {
        return SinCityOp{
            inverse,
            MP_Normalize3(args.get<"targetColourRed">() + 0.001f, args.get<"targetColourGreen">() + 0.001f,
                          args.get<"targetColourBlue">() + 0.001f),
            params};
      });
}

// --- Shadow and light balance -----------------------------------------------------------

struct BalanceOp {
  float low[3], high[3];
  const uint16_t* table;  // three channel tables of 65536 entries
  int Row(int) const { return 0; }
  void Plain(int, int, const uint16_t* s, uint16_t* d) const {
    const uint16_t r = table[s[0]], g = table[65536 + s[1]], b = table[131072 + s[2]];
    d[0] = r, d[1] = g, d[2] = b;
  }
  void Effect(int, int, const uint16_t*, const float* S, float* E) const {
    for (int c = 0; c < 3; ++c) E[c] = (S[c] - low[c]) / (high[c] - low[c]);
  }
};

uint16_t g_iBalanceTables[3 * 65536];

// Dark and light means of the sampled tails; `soften` as the single-strength
// operator does. strengths: per channel shadow and highlight strength.
void BalancePoints(int width, int height, const uint16_t* src, const float* s, const float* h, bool soften,
                   float* low, float* high) {
  const int side = MP_MinI(width, height);
  const int t = side <= 500 ? 1 : (side <= 1000 ? 2 : (side <= 1500 ? 3 : 4));
  std::vector<uint32_t> hist(65536, 0);
  uint64_t N = 0;
  for (int y = 0; y < height; y += t)
    for (int x = 0; x < width; x += t) {
      const uint16_t* p = src + (size_t(y) * size_t(width) + size_t(x)) * 3;
      ++hist[uint32_t(MP_Int(MP_MinF((float(p[0]) + float(p[1]) + float(p[2])) * 0.33333f, 65535.0f)))];
      ++N;
    }
  const float smax = MP_MaxF(s[0], MP_MaxF(s[1], s[2])), hmax = MP_MaxF(h[0], MP_MaxF(h[1], h[2]));
  const uint64_t nlo = uint64_t(int64_t(smax * 0.0025f * float(N)));
  const int64_t nhi = int64_t((1.0f - hmax * 0.0025f) * float(N));
  int blo = 0;
  for (uint64_t run = 0; blo < 65536; ++blo) {
    run += hist[size_t(blo)];
    if (run >= nlo) break;
  }
  int bhi = 65535;
  for (int64_t rest = int64_t(N); bhi > 0; --bhi) {
    rest -= hist[size_t(bhi)];
    if (rest <= nhi) break;
  }
  const float qlo = float(MP_MinI(blo, 65535)) / 65535.0f, qhi = float(bhi) / 65535.0f;
  double dark[3] = {0, 0, 0}, light[3] = {0, 0, 0};
  uint64_t nd = 0, nl = 0;
  for (int y = 0; y < height; y += t)
    for (int x = 0; x < width; x += t) {
      const uint16_t* p = src + (size_t(y) * size_t(width) + size_t(x)) * 3;
      const float c[3] = {float(p[0]) / 65535.0f, float(p[1]) / 65535.0f, float(p[2]) / 65535.0f};
      const float mu = (c[0] + c[1] + c[2]) * 0.33333f;
      if (mu <= qlo) {
        for (int k = 0; k < 3; ++k) dark[k] += c[k];
        ++nd;
      }
      if (mu >= qhi) {
        for (int k = 0; k < 3; ++k) light[k] += c[k];
        ++nl;
      }
    }
  float d[3], l[3];
  for (int k = 0; k < 3; ++k) {
    d[k] = nd ? float(dark[k] / double(nd)) : 0.0f;
    l[k] = nl ? float(light[k] / double(nl)) : 1.0f;
  }
  if (soften) {
    const float dmax = MP_ClampF(MP_MaxF(d[0], MP_MaxF(d[1], d[2])), 0.001f, 0.999f);
    const float lmin = MP_ClampF(MP_MinF(l[0], MP_MinF(l[1], l[2])), 0.001f, 0.999f);
    for (int k = 0; k < 3; ++k) {
      d[k] = 1.0f - powf(1.0f - d[k], 1.0f - dmax);
      l[k] = powf(l[k], lmin);
    }
  }
  for (int k = 0; k < 3; ++k) {
    const float a = MP_MinF(1.0f, s[k]), b = MP_MinF(1.0f, h[k]);
    low[k] = a * d[k];
    high[k] = b * l[k] + (1.0f - b);
    if (low[k] >= high[k]) high[k] = low[k] + 0.001f;
  }
}

int Balance(MP_COLOUR_DRIVER_ARGS, const float* s, const float* h, bool soften, int layerRow, int geometryRow) {
  return MP_RunColourFrame(
      MP_FRAME_COLOUR, Args(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, layerRow, geometryRow),
      [](const MP_FrameRun&) {},
      [=](const MP_FrameRun&) {
        BalanceOp op{};
        BalancePoints(width, height, src, s, h, soften, op.low, op.high);
        MP_FillTableSlices([&op](uint32_t first, uint32_t end) {
          for (int c = 0; c < 3; ++c)
            for (uint32_t i = first; i < end; ++i)
              g_iBalanceTables[c * 65536 + i] = MP_FloatToU16(
                  MP_ClampF((float(i) * MP_U16_TO_FLOAT - op.low[c]) / (op.high[c] - op.low[c]), 0.0f, 1.0f));
        });
        op.table = g_iBalanceTables;
        return op;
      });
}

}  // namespace

int MP_calcPixelBleachBypass(MP_COLOUR_DRIVER_ARGS) {
  const MP_ArgView<MP_BleachBypassArgs> args(params);
  return MP_RunColourFrame(
      MP_FRAME_COLOUR_EVERY4, Args(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, 3, 4),
      [args](const MP_FrameRun&) {
        const float e = args.get<"contrast">() + 1.0f;
        const float a = powf(0.2f, e), b = powf(0.4f, e);
        MP_FillTableSlices([=](uint32_t first, uint32_t end) {
          MP_CalcSplineLUT(int(first), int(end), MP_SharedFloatTable, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.0f, a,
                           b, 1.0f - b, 1.0f - a, 1.0f);
          for (uint32_t i = first; i < end; ++i)
            MP_SharedFloatTable[i] = MP_SharedFloatTable[i] / (float(i ? i : 1u) * MP_U16_TO_FLOAT);
          MP_SplineRowLUT(first, end, MP_CurveTable, args.cells<"masking">());
        });
      },
      [params, args](const MP_FrameRun&) {
        return BleachBypassOp{1.0f - args.get<"desaturation">(), params};
      });
}

int MP_calcPixelSinCity(MP_COLOUR_DRIVER_ARGS) {
  return SinCity(false, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}
int MP_calcPixelInvSinCity(MP_COLOUR_DRIVER_ARGS) {
  return SinCity(true, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

int MP_calcPixelBalanceShadowLight(MP_COLOUR_DRIVER_ARGS) {
  const MP_ArgView<MP_BalanceShadowLightArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const float s = 2.0f * args.get<"shadows">(), h = 2.0f * args.get<"highlights">();
  const float ss[3] = {s, s, s}, hh[3] = {h, h, h};
  Balance(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, ss, hh, true, 2, 3);
  return MP_SUCCESS;
}

int MP_calcPixelBalanceRGBShadowLight(MP_COLOUR_DRIVER_ARGS) {
  const MP_ArgView<MP_BalanceRGBShadowLightArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const float ss[3] = {2.0f * args.get<"shadowsRed">(), 2.0f * args.get<"shadowsGreen">(),
                       2.0f * args.get<"shadowsBlue">()};
  const float hh[3] = {2.0f * args.get<"highlightsRed">(), 2.0f * args.get<"highlightsGreen">(),
                       2.0f * args.get<"highlightsBlue">()};
  Balance(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, ss, hh, false, 6, 7);
  return MP_SUCCESS;
}

void MP_RegisterFilmLooks() {
  MP_RegisterOperator("MP_calcPixelBleachBypass", &MP_calcPixelBleachBypass);
  MP_RegisterOperatorArgs("MP_calcPixelBleachBypass", MP_BleachBypassArgs);
  MP_RegisterOperator("MP_calcPixelSinCity", &MP_calcPixelSinCity);
  MP_RegisterOperatorArgs("MP_calcPixelSinCity", MP_SinCityArgs);
  MP_RegisterOperator("MP_calcPixelInvSinCity", &MP_calcPixelInvSinCity);
  MP_RegisterOperatorArgs("MP_calcPixelInvSinCity", MP_InvSinCityArgs);
  MP_RegisterOperator("MP_calcPixelBalanceShadowLight", &MP_calcPixelBalanceShadowLight);
  MP_RegisterOperatorArgs("MP_calcPixelBalanceShadowLight", MP_BalanceShadowLightArgs);
  MP_RegisterOperator("MP_calcPixelBalanceRGBShadowLight", &MP_calcPixelBalanceRGBShadowLight);
  MP_RegisterOperatorArgs("MP_calcPixelBalanceRGBShadowLight", MP_BalanceRGBShadowLightArgs);
}
