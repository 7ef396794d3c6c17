// Per-pixel colour mixes: grey scale and colour filter, original blend and
// colour mix, colour temperature, colour tint and red eyes.
#include "operators/colour/colour_mix.h"

#include <cmath>

#include "core/mathutil.h"
#include "framework/operator_registry.h"
#include "image/copy_transform.h"
#include "mp_types.h"
#include "operators/colour/colour_frame.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/colour/colour_mix_args.h"
#include "framework/operator_args_view.h"

float MP_PowerTableR[65536];
float MP_PowerTableG[65536];
float MP_PowerTableB[65536];

void MP_FillPowerTables(uint32_t first, uint32_t end, float er, float eg, float eb) {
  for (uint32_t i = first; i < end; ++i) {
    const float x = float(i) * MP_U16_TO_FLOAT;
    MP_PowerTableR[i] = powf(x, er);
    MP_PowerTableG[i] = powf(x, eg);
    MP_PowerTableB[i] = powf(x, eb);
  }
}

namespace {

float g_fTemperatureMask[65536];

MP_FrameArgs Args(MP_COLOUR_DRIVER_ARGS, int layerRow, int geometryRow) {
  return MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params, layerRow, geometryRow};
}

inline float Lum(const MP_Params* p, const float* c) { return p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2]; }
inline uint32_t Index(float v) { return uint32_t(MP_Int(v * 65535.0f)) & 0xFFFFu; }

// --- Grey scale ---------------------------------------------------------------

// The hue-weighted grey of raw components (0..65535 as floats).
float GreyOf(const float* w, float r, float g, float b) {
  const float mean = (r + g + b) * 0.3333f;
  const float mn = MP_MinF(r, MP_MinF(g, b)), mx = MP_MaxF(r, MP_MaxF(g, b));
  float delta = mx - mn;
  if (delta <= 0.0f) delta = 0.001f;
  if (mx <= 0.0f) return mean;  // saturation 0
  const float sat = delta / mx;
  float hp;
  if (r == mx) hp = (g - b) / delta;
  else if (g == mx) hp = (b - r) / delta + 2.0f;
  else hp = (r - g) / delta + 4.0f;
  float h = 60.0f * hp;
  if (h < 0.0f) h += 360.0f;
  int k = MP_Int(h / 60.0f);
  k = k < 0 ? 0 : (k > 5 ? 5 : k);
  const float a = float(k) * 60.0f;
  const float W = ((a + 60.0f - h) * w[k] + (h - a) * w[k + 1]) / 60.0f;
  return mean * (sat * W + (1.0f - sat));
}

struct GreyscaleOp {
  float w[7];  // six weights, red again at the end
  int Row(int) const { return 0; }
  void Plain(int, int, const uint16_t* s, uint16_t* d) const {
    const float g = MP_ClampF(GreyOf(w, float(s[0]), float(s[1]), float(s[2])), 0.0f, 65535.0f);
    d[0] = d[1] = d[2] = uint16_t(MP_Int(g));
  }
  void Effect(int, int, const uint16_t* s, const float*, float* E) const {
    const float g = MP_ClampF(GreyOf(w, float(s[0]), float(s[1]), float(s[2])) / 65535.0f, 0.0f, 1.0f);
    E[0] = E[1] = E[2] = g;
  }
};

// --- Colour filter ------------------------------------------------------------

constexpr float kFilterAnchors[6][3] = {{1, 0.1f, 0.1f}, {1, 1, 0.1f},    {0.1f, 1, 0.1f},
                                        {0.1f, 1, 1},    {0.1f, 0.1f, 1}, {1, 0.1f, 1}};

struct ColorFilterOp {
  float w[3];
  float k;  // 1 / (wr + wg + wb), or 1
  float s;
  int Row(int) const { return 0; }
  // `one` is the full scale: 1 for the blend worker, 65535 for the plain one.
  void Apply(const float* c, float one, float* E) const {
    const float f = MP_MinF((c[0] * w[0] + c[1] * w[1] + c[2] * w[2]) * k, one);
    const float m = MP_MaxF((c[0] + c[1] + c[2]) * 0.33333f, 0.001f);
    for (int i = 0; i < 3; ++i) E[i] = MP_ClampF(f / m * s * c[i] + (1.0f - s) * f, 0.0f, one);
  }
  void Plain(int, int, const uint16_t* s, uint16_t* d) const {
    const float c[3] = {float(s[0]), float(s[1]), float(s[2])};
    float E[3];
    Apply(c, 65535.0f, E);
    for (int i = 0; i < 3; ++i) d[i] = uint16_t(MP_Int(E[i]));
  }
  void Effect(int, int, const uint16_t*, const float* S, float* E) const { Apply(S, 1.0f, E); }
};

// --- Original blend -------------------------------------------------------------
// The frame's source is the destination D; the earlier image O comes from
// the driver's source.

struct OriginalBlendOp {
  const uint16_t* original;
  uint32_t width;
  float a;
  const MP_Params* params;
  const uint16_t* Row(int y) const { return original + size_t(uint32_t(y)) * width * 3; }
  void Plain(const uint16_t* row, int x, const uint16_t* s, uint16_t* d) const {
    const uint16_t* o = row + size_t(x) * 3;
    const float D[3] = {float(s[0]), float(s[1]), float(s[2])};
    const float m = MP_CurveTable[uint32_t(MP_Int(Lum(params, D))) & 0xFFFFu];
    uint16_t out[3];
    for (int c = 0; c < 3; ++c) {
      const float B = (1.0f - a) * D[c] + a * float(o[c]);
      out[c] = uint16_t(MP_Int(MP_ClampF((1.0f - m) * D[c] + m * B, 0.0f, 65535.0f)));
    }
    d[0] = out[0], d[1] = out[1], d[2] = out[2];
  }
  void Effect(const uint16_t* row, int x, const uint16_t*, const float* S, float* E) const {
    const uint16_t* o = row + size_t(x) * 3;
    const float m = MP_CurveTable[Index(Lum(params, S))];
    for (int c = 0; c < 3; ++c) {
      const float B = (1.0f - a) * S[c] + a * float(o[c]) * MP_U16_TO_FLOAT;
      E[c] = (1.0f - m) * S[c] + m * B;
    }
  }
};

// --- Colour mix -----------------------------------------------------------------

struct ColorMixOp {
  float mix, k;
  float c[3];
  const MP_Params* params;
  int Row(int) const { return 0; }
  void Effect(int, int, const uint16_t*, const float* S, float* E) const {
    const float Y = Lum(params, S);
    for (int i = 0; i < 3; ++i) E[i] = (1.0f - mix) * S[i] + Y * k * c[i];
  }
  void Plain(int r, int x, const uint16_t* s, uint16_t* d) const {
    float S[3], E[3];
    for (int i = 0; i < 3; ++i) S[i] = float(s[i]) * MP_U16_TO_FLOAT;
    Effect(r, x, s, S, E);
    for (int i = 0; i < 3; ++i) d[i] = uint16_t(MP_Int(MP_ClampF(E[i], 0.0f, 1.0f) * 65535.0f));
  }
};

// --- Colour temperature ----------------------------------------------------------

struct ColorTemperatureOp {
  const MP_Params* params;
  int Row(int) const { return 0; }
  void Effect(int, int, const uint16_t* s, const float* S, float* E) const {
    const float m = g_fTemperatureMask[Index(Lum(params, S))];
    E[0] = (1.0f - m) * S[0] + m * MP_PowerTableR[s[0]];
    E[1] = (1.0f - m) * S[1] + m * MP_PowerTableG[s[1]];
    E[2] = (1.0f - m) * S[2] + m * MP_PowerTableB[s[2]];
  }
  void Plain(int r, int x, const uint16_t* s, uint16_t* d) const {
    float S[3], E[3];
    for (int i = 0; i < 3; ++i) S[i] = float(s[i]) * MP_U16_TO_FLOAT;
    Effect(r, x, s, S, E);
    for (int i = 0; i < 3; ++i) d[i] = uint16_t(MP_Int(E[i] * 65535.0f));
  }
};

// --- Colour tint -------------------------------------------------------------------

struct ColorTintOp {
  float s;
  const MP_Params* params;
  uint32_t wr, wg, wb;
  int Row(int) const { return 0; }
  void Plain(int, int, const uint16_t* p, uint16_t* d) const {
    const float m = MP_SharedFloatTable[((p[0] * wr + p[1] * wg + p[2] * wb) >> 14) & 0xFFFFu];
    for (int c = 0; c < 3; ++c)
      d[c] = uint16_t(MP_Int(float(p[c]) * ((1.0f - s) * m + (1.0f - m)) + m * s * 65535.0f));
  }
  void Effect(int, int, const uint16_t*, const float* S, float* E) const {
    const float m = MP_SharedFloatTable[Index(Lum(params, S))];
    for (int c = 0; c < 3; ++c) E[c] = (1.0f - m) * S[c] + m * ((1.0f - s) * S[c] + s);
  }
};

// --- Red eyes ----------------------------------------------------------------------

struct RedEyesOp {
  float t;
  int Row(int) const { return 0; }
  static float Red(float R, float G, float B, float t) {
    float a = (G + B) * 0.5f;
    if (!(a > 0.0f)) a = 0.001f;
    const float ratio = R / a;
    if (!(ratio > t)) return R;
    const float k = MP_MinF((ratio - t) * 0.75f, 1.0f);
    return (1.0f - k) * R + k * (G + B) * 0.5f;
  }
  void Plain(int, int, const uint16_t* s, uint16_t* d) const {
    const uint16_t g = s[1], b = s[2];
    d[0] = uint16_t(MP_Int(Red(float(s[0]), float(g), float(b), t)));
    d[1] = g;
    d[2] = b;
  }
  void Effect(int, int, const uint16_t*, const float* S, float* E) const {
    E[0] = Red(S[0], S[1], S[2], t);
    E[1] = S[1];
    E[2] = S[2];
  }
};

auto NoTable = [](const MP_FrameRun&) {};

}  // namespace

int MP_calcPixelGreyscale(MP_COLOUR_DRIVER_ARGS) {
  using Named = MP_ArgView<MP_GreyscaleArgs>;
  const Named args(params);
  return MP_RunColourFrame(
      MP_FRAME_COLOUR_EVERY4,
      Args(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, Named::LayerRow(), Named::AreasRow()),
      NoTable, [args](const MP_FrameRun&) {
        GreyscaleOp op{};
        for (int k = 0; k < 6; ++k) op.w[k] = 2.0f * args.series<"intensity", "details">(k);
        op.w[6] = op.w[0];
        return op;
      });
}

int MP_calcPixelColorFilter(MP_COLOUR_DRIVER_ARGS) {
  const MP_ArgView<MP_ColorFilterArgs> args(params);
  return MP_RunColourFrame(
      MP_FRAME_COLOUR_EVERY4, Args(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, 3, 4), NoTable,
      [args](const MP_FrameRun&) {
        const float h6 = 6.0f * args.get<"filterHue">();
        const int i0 = MP_Int(h6);
        const float frac = h6 - std::floor(h6);
        const float a = 4.0f * args.get<"filterStrength">();
        const int lo = ((i0 % 6) + 6) % 6, hi = (lo + 1) % 6;
        ColorFilterOp op{};
        for (int c = 0; c < 3; ++c) {
          const float F = (1.0f - frac) * kFilterAnchors[lo][c] + frac * kFilterAnchors[hi][c];
          op.w[c] = F * a + (1.0f - a) * 0.5f;
        }
        const float sum = op.w[0] + op.w[1] + op.w[2];
        op.k = sum > 0.0f ? 1.0f / sum : 1.0f;
        op.s = 1.0f - args.get<"greyShare">();
        return op;
      });
}

int MP_calcPixelOriginalBlend(MP_COLOUR_DRIVER_ARGS) {
  const MP_ArgView<MP_OriginalBlendArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  // The frame reads and writes the destination; the source is the earlier image.
  return MP_RunColourFrame(
      MP_FRAME_COLOUR, Args(width, height, dst, dst, srcPixelBytes, dstPixelBytes, params, 2, 3),
      [args](const MP_FrameRun&) {
        MP_FillTableSlices(
            [args](uint32_t f, uint32_t e) { MP_SplineRowLUT(f, e, MP_CurveTable, args.cells<"masking">()); });
      },
      [=](const MP_FrameRun&) {
        return OriginalBlendOp{src, uint32_t(width), 2.0f * args.get<"amount">() - 1.0f, params};
      });
}

int MP_calcPixelColorMix(MP_COLOUR_DRIVER_ARGS) {
  const MP_ArgView<MP_ColorMixArgs> args(params);
  return MP_RunColourFrame(
      MP_FRAME_COLOUR, Args(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, 2, 3), NoTable,
      [params, args](const MP_FrameRun&) {
        ColorMixOp op{};
        op.params = params;
        op.mix = args.get<"amount">();
        op.c[0] = args.get<"mixColourRed">(), op.c[1] = args.get<"mixColourGreen">();
        op.c[2] = args.get<"mixColourBlue">();
        if (op.c[0] * op.c[0] + op.c[1] * op.c[1] + op.c[2] * op.c[2] <= 0.0f)
          op.c[0] = op.c[1] = op.c[2] = 0.57735f;
        op.k = op.mix / (params->lumr * op.c[0] + params->lumg * op.c[1] + params->lumb * op.c[2] + 0.001f);
        return op;
      });
}

void MP_ColorTemperatureExponents(float t, float* e) {
  const float n = 0.35385185f;
  float r0, g0, b0;
  if (double(t) < 0.353851852) {
    const float a = (n - t) / n;
    r0 = 1.0f + 0.4f * a, g0 = 1.0f + 0.05f * a, b0 = 1.0f - 0.3f * a;
  } else {
    const float b = (t - n) / 0.64614815f;
    r0 = 1.0f - 0.7f * b, g0 = 1.0f - 0.12f * b, b0 = 1.0f + 0.6f * b;
  }
  const float ar = MP_Fabs(1.0f - r0), ag = MP_Fabs(1.0f - g0), ab = MP_Fabs(1.0f - b0);
  e[0] = MP_ClampF(r0 - (ag - ab) / 2.0f, 0.0f, 4.0f);
  e[1] = MP_ClampF(g0 - (ar - ab) / 2.0f, 0.0f, 4.0f);
  e[2] = MP_ClampF(b0 - (ar - ag) / 2.0f, 0.0f, 4.0f);
}

int MP_calcPixelColorTemperature(MP_COLOUR_DRIVER_ARGS) {
  const MP_ArgView<MP_ColorTemperatureArgs> args(params);
  return MP_RunColourFrame(
      MP_FRAME_COLOUR, Args(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, 2, 3),
      [args](const MP_FrameRun&) {
        MP_FillTableSlices([args](uint32_t f, uint32_t e) {
          MP_SplineRowLUT(f, e, g_fTemperatureMask, args.cells<"masking">());
        });
        float ex[3];
        MP_ColorTemperatureExponents(args.get<"intensity">(), ex);
        MP_FillTableSlices([&ex](uint32_t f, uint32_t e) { MP_FillPowerTables(f, e, ex[0], ex[1], ex[2]); });
      },
      [params](const MP_FrameRun&) { return ColorTemperatureOp{params}; });
}

int MP_calcPixelColorTint(MP_COLOUR_DRIVER_ARGS) {
  const MP_ArgView<MP_ColorTintArgs> args(params);
  return MP_RunColourFrame(
      MP_FRAME_COLOUR, Args(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, 2, 3),
      [args](const MP_FrameRun&) {
        MP_FillTableSlices([args](uint32_t f, uint32_t e) {
          MP_SplineRowLUT(f, e, MP_SharedFloatTable, args.cells<"masking">());
        });
      },
      [params, args](const MP_FrameRun&) {
        return ColorTintOp{args.get<"strength">(), params, uint32_t(MP_Int(params->lumr * 16384.0f)),
                           uint32_t(MP_Int(params->lumg * 16384.0f)), uint32_t(MP_Int(params->lumb * 16384.0f))};
      });
}

int MP_calcPixelRedEyes(MP_COLOUR_DRIVER_ARGS) {
  const MP_ArgView<MP_RedEyesArgs> args(params);
  return MP_RunColourFrame(
      MP_FRAME_COLOUR, Args(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, 1, 2), NoTable,
      [args](const MP_FrameRun&) { return RedEyesOp{(1.0f - args.get<"strength">()) * 5.0f}; });
}

void MP_RegisterColorMix() {
  MP_RegisterOperator("MP_calcPixelGreyscale", &MP_calcPixelGreyscale);
  MP_RegisterOperatorArgs("MP_calcPixelGreyscale", MP_GreyscaleArgs);
  MP_RegisterOperator("MP_calcPixelColorFilter", &MP_calcPixelColorFilter);
  MP_RegisterOperatorArgs("MP_calcPixelColorFilter", MP_ColorFilterArgs);
  MP_RegisterOperator("MP_calcPixelOriginalBlend", &MP_calcPixelOriginalBlend);
  MP_RegisterOperatorArgs("MP_calcPixelOriginalBlend", MP_OriginalBlendArgs);
  MP_RegisterOperator("MP_calcPixelColorMix", &MP_calcPixelColorMix);
  MP_RegisterOperatorArgs("MP_calcPixelColorMix", MP_ColorMixArgs);
  MP_RegisterOperator("MP_calcPixelColorTemperature", &MP_calcPixelColorTemperature);
  MP_RegisterOperatorArgs("MP_calcPixelColorTemperature", MP_ColorTemperatureArgs);
  MP_RegisterOperator("MP_calcPixelColorTint", &MP_calcPixelColorTint);
  MP_RegisterOperatorArgs("MP_calcPixelColorTint", MP_ColorTintArgs);
  MP_RegisterOperator("MP_calcPixelRedEyes", &MP_calcPixelRedEyes);
  MP_RegisterOperatorArgs("MP_calcPixelRedEyes", MP_RedEyesArgs);
}
