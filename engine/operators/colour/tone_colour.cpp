// Per-pixel tone and colour operators: negative, sepia, gamma colour,
// sigmoid colour, colour balance, colour exchange, the colour palettes and
// the colour spectra (changes by closeness to eight reference colours).
#include "operators/colour/tone_colour.h"

#include <cmath>

#include "core/colormath.h"
#include "core/mathutil.h"
#include "framework/operator_registry.h"
#include "image/copy_transform.h"
#include "mp_types.h"
#include "operators/colour/colour_frame.h"
#include "operators/colour/colour_mix.h"
#include "operators/families.h"
#include "operators/colour/tone_colour_args.h"
#include "framework/operator_args_view.h"

namespace {

MP_FrameArgs Args(MP_COLOUR_DRIVER_ARGS, int layerRow, int geometryRow) {
  return MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params, layerRow, geometryRow};
}
auto NoTable = [](const MP_FrameRun&) {};

// Operators whose plain worker writes trunc(E * 65535) of the float effect.
template <class Op>
struct FloatPlain {
  int Row(int) const { return 0; }
  void Plain(int r, int x, const uint16_t* s, uint16_t* d) const {
    float S[3], E[3];
    for (int k = 0; k < 3; ++k) S[k] = float(s[k]) * MP_U16_TO_FLOAT;
    static_cast<const Op*>(this)->Effect(r, x, s, S, E);
    for (int k = 0; k < 3; ++k) d[k] = uint16_t(MP_Int(E[k] * 65535.0f));
  }
};

struct NegativeOp {
  int Row(int) const { return 0; }
  void Plain(int, int, const uint16_t* s, uint16_t* d) const {
    const uint16_t r = uint16_t(65535 - s[0]), g = uint16_t(65535 - s[1]), b = uint16_t(65535 - s[2]);
    d[0] = r, d[1] = g, d[2] = b;
  }
  void Effect(int, int, const uint16_t*, const float* S, float* E) const {
    for (int k = 0; k < 3; ++k) E[k] = 1.0f - S[k];
  }
};

struct SepiaOp {
  float t[3];
  const MP_Params* params;
  int Row(int) const { return 0; }
  void Plain(int, int, const uint16_t* s, uint16_t* d) const {
    const uint32_t Wr = uint32_t(MP_Int(params->lumr * 16384.0f)), Wg = uint32_t(MP_Int(params->lumg * 16384.0f)),
                   Wb = uint32_t(MP_Int(params->lumb * 16384.0f));
    const uint32_t Y = (s[0] * Wr + s[1] * Wg + s[2] * Wb) >> 14;
    const int64_t w = int64_t(MP_SharedFloatTable[Y & 0xFFFFu] * 16384.0f);
    uint16_t o[3];
    for (int c = 0; c < 3; ++c) {
      const int64_t T = int64_t(t[c] * 16383.0f);
      const int64_t v = ((((int64_t(Y) * T) >> 14) * w) + int64_t(s[c]) * (16384 - w)) >> 14;
      o[c] = uint16_t(v > 65535 ? 65535 : (v < 0 ? 0 : v));
    }
    d[0] = o[0], d[1] = o[1], d[2] = o[2];
  }
  void Effect(int, int, const uint16_t*, const float* S, float* E) const {
    const float lum = S[0] * params->lumr + S[1] * params->lumg + S[2] * params->lumb;
    const float w = MP_SharedFloatTable[uint32_t(MP_Int(lum * 65535.0f)) & 0xFFFFu];
    for (int c = 0; c < 3; ++c) E[c] = (1.0f - w) * S[c] + lum * w * t[c];
  }
};

struct PowerTablesOp : FloatPlain<PowerTablesOp> {
  void Effect(int, int, const uint16_t* s, const float*, float* E) const {
    E[0] = MP_PowerTableR[s[0]], E[1] = MP_PowerTableG[s[1]], E[2] = MP_PowerTableB[s[2]];
  }
};

struct SigmoidOp : FloatPlain<SigmoidOp> {
  float g[3], k[3], s0[3], s1[3];
  void Effect(int, int, const uint16_t*, const float* S, float* E) const {
    for (int c = 0; c < 3; ++c) {
      const float t = powf(S[c], g[c]);
      const float s = 1.0f / (1.0f + expf(-((2.0f * t - 1.0f) * k[c])));
      E[c] = (s - s0[c]) / (s1[c] - s0[c]);
    }
  }
};

struct ExchangeOp {
  float a, b, c;
  int Row(int) const { return 0; }
  void Mix(const float* in, float* out) const {
    const float R1 = (1.0f - a) * in[0] + a * in[1], G1 = (1.0f - a) * in[1] + a * in[0];
    out[0] = (1.0f - b) * R1 + b * in[2];
    const float B1 = (1.0f - b) * in[2] + b * R1;
    out[1] = (1.0f - c) * G1 + c * B1;
    out[2] = (1.0f - c) * B1 + c * G1;
  }
  void Plain(int, int, const uint16_t* s, uint16_t* d) const {
    const float in[3] = {float(s[0]), float(s[1]), float(s[2])};
    float o[3];
    Mix(in, o);
    for (int k = 0; k < 3; ++k) d[k] = uint16_t(MP_Int(o[k]));
  }
  void Effect(int, int, const uint16_t*, const float* S, float* E) const { Mix(S, E); }
};

// --- Colour families (palettes and spectra) ---------------------------------------

struct Family {
  float ref[8][3];
  int e[8];
};

constexpr float kPaletteColours[8][3] = {{1.0f, 0.01f, 0.01f}, {1.0f, 0.5f, 0.01f}, {1.0f, 1.0f, 0.01f},
                                         {0.01f, 1.0f, 0.01f}, {0.01f, 1.0f, 1.0f}, {0.01f, 0.01f, 1.0f},
                                         {1.0f, 0.01f, 1.0f},  {1.0f, 0.05f, 0.5f}};
constexpr float kExtendedColours[8][3] = {{1.0f, 0.25f, 0.01f}, {1.0f, 0.75f, 0.01f}, {0.5f, 1.0f, 0.01f},
                                          {0.01f, 1.0f, 0.5f},  {0.01f, 0.5f, 1.0f},  {0.51f, 0.01f, 1.0f},
                                          {1.0f, 0.01f, 0.75f}, {1.0f, 0.05f, 0.25f}};
constexpr int kPaletteExponents[8] = {4, 12, 12, 3, 7, 2, 12, 12};
constexpr int kSpectrumExponents[8] = {7, 7, 7, 7, 7, 7, 7, 7};

Family MakeFamily(const float (&colours)[8][3], const int (&e)[8]) {
  Family f{};
  for (int k = 0; k < 8; ++k) {
    const MP_Vec3 n = MP_Normalize3(colours[k][0], colours[k][1], colours[k][2]);
    f.ref[k][0] = n.x, f.ref[k][1] = n.y, f.ref[k][2] = n.z;
    f.e[k] = e[k];
  }
  return f;
}

// The colour-family sum of a colour in 0..1.
float FamilySum(const Family& f, const float* w, const float* c) {
  const float a[3] = {c[0] + 0.001f, c[1] + 0.001f, c[2] + 0.001f};
  const float inv = 1.0f / sqrtf(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
  const float n[3] = {a[0] * inv, a[1] * inv, a[2] * inv};
  float S = 0.0f;
  for (int k = 0; k < 8; ++k) {
    const float d =
        (MP_Fabs(n[0] - f.ref[k][0]) + MP_Fabs(n[1] - f.ref[k][1]) + MP_Fabs(n[2] - f.ref[k][2])) * 0.3333f;
    const float q = 1.0f - d;
    float p = 1.0f;
    for (int i = 0; i < f.e[k]; ++i) p *= q;
    S += w[k] * p;
  }
  return S;
}

enum class FamilyMode { HSVSaturation, HSLSaturation, HSLLightness, HSLHue, Spectrum };

struct FamilyOp : FloatPlain<FamilyOp> {
  Family family;
  float w[8];
  FamilyMode mode;
  void Effect(int, int, const uint16_t*, const float* c, float* E) const {
    const float S = FamilySum(family, w, c);
    if (mode == FamilyMode::HSVSaturation) {
      const float v = MP_MaxF(c[0], MP_MaxF(c[1], c[2])), mn = MP_MinF(c[0], MP_MinF(c[1], c[2]));
      float delta = v - mn;
      if (delta <= 0.0f) delta = 0.001f;
      float h = 0.0f, s = 0.0f, vv = v;
      if (v <= 0.0f) {
        vv = 0.0f;
      } else {
        s = delta / v;
        if (c[0] == v) h = (c[1] - c[2]) / delta;
        else if (c[1] == v) h = (c[2] - c[0]) / delta + 2.0f;
        else h = (c[0] - c[1]) / delta + 4.0f;
        h *= 60.0f;
        if (h < 0.0f) h += 360.0f;
      }
      float s2 = s + sqrtf(s) * S;
      if (s2 > 1.0f) s2 = 1.0f;
      else if (s2 < 0.001f) s2 = 0.001f;
      const float hh = h / 60.0f;
      const float i = floorf(hh), f = hh - i;
      const float P = (1.0f - s2) * vv, Q = (1.0f - f * s2) * vv, T = (1.0f - (1.0f - f) * s2) * vv;
      switch (MP_Int(i)) {
        case 0: E[0] = vv, E[1] = T, E[2] = P; break;
        case 1: E[0] = Q, E[1] = vv, E[2] = P; break;
        case 2: E[0] = P, E[1] = vv, E[2] = T; break;
        case 3: E[0] = P, E[1] = Q, E[2] = vv; break;
        case 4: E[0] = T, E[1] = P, E[2] = vv; break;
        default: E[0] = vv, E[1] = P, E[2] = Q; break;
      }
      return;
    }
    float h, s, l;
    MP_RGBtoHSL(c[0], c[1], c[2], &h, &s, &l);
    switch (mode) {
      case FamilyMode::HSLSaturation:
        s = s + sqrtf(s) * S;
        s = s > 1.0f ? 1.0f : (s < 0.001f ? 0.001f : s);
        break;
      case FamilyMode::HSLLightness:
        l = l + sqrtf(l) * S;
        l = l > 1.0f ? 1.0f : (l < 0.0f ? 0.0f : l);
        break;
      case FamilyMode::HSLHue:
        h = h + S * 0.125f;
        if (h > 1.0f) h -= 1.0f;
        if (h < 0.0f) h += 1.0f;
        break;
      default: {  // spectrum: saturation and mid-tone lightness
        s = s + sqrtf(s) * S;
        s = s > 1.0f ? 1.0f : (s < 0.001f ? 0.001f : s);
        float q = MP_Fabs(l - 0.5f) * 2.0f;
        q = q * q;
        q = q * q;
        l = l + (1.0f - q) * (S * -0.5f);
        l = l > 1.0f ? 1.0f : (l < 0.001f ? 0.001f : l);
        break;
      }
    }
    MP_HSLtoRGB(h, s, l, &E[0], &E[1], &E[2]);
  }
};

// The eight colour sliders First .. Last of the operator with table `Table`.
template <const auto& Table, MP_ArgId First, MP_ArgId Last>
int FamilyDriver(FamilyMode mode, const float (&colours)[8][3], const int (&e)[8], MP_COLOUR_DRIVER_ARGS) {
  using Named = MP_ArgView<Table>;
  const Named args(params);
  return MP_RunColourFrame(
      MP_FRAME_COLOUR_EVERY4,
      Args(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, Named::LayerRow(), Named::AreasRow()),
      NoTable, [&](const MP_FrameRun&) {
        FamilyOp op{};
        op.family = MakeFamily(colours, e);
        for (int k = 0; k < 8; ++k) op.w[k] = args.template series<First, Last>(k) * 2.0f - 1.0f;
        op.mode = mode;
        return op;
      });
}

float GammaExponent(float p) { return (1.0f - p) * 1.99f + 0.005f; }

}  // namespace

int MP_calcPixelNegative(MP_COLOUR_DRIVER_ARGS) {
  return MP_RunColourFrame(MP_FRAME_COLOUR,
                           Args(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, 0, 1), NoTable,
                           [](const MP_FrameRun&) { return NegativeOp{}; });
}

int MP_calcPixelSepia(MP_COLOUR_DRIVER_ARGS) {
  const MP_ArgView<MP_SepiaArgs> args(params);
  return MP_RunColourFrame(
      MP_FRAME_COLOUR, Args(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, 2, 3),
      [args](const MP_FrameRun&) {
        MP_FillTableSlices([args](uint32_t f, uint32_t e) {
          MP_SplineRowLUT(f, e, MP_SharedFloatTable, args.cells<"strengthCurve">());
        });
      },
      [params, args](const MP_FrameRun&) {
        const float K[3] = {args.get<"toneColourRed">(), args.get<"toneColourGreen">(),
                            args.get<"toneColourBlue">()};
        const float mean = (K[0] + K[1] + K[2]) / 3.0f;
        return SepiaOp{{K[0] - mean + 1.0f, K[1] - mean + 1.0f, K[2] - mean + 1.0f}, params};
      });
}

int MP_calcPixelGammaColor(MP_COLOUR_DRIVER_ARGS) {
  const MP_ArgView<MP_GammaColorArgs> args(params);
  return MP_RunColourFrame(
      MP_FRAME_COLOUR, Args(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, 3, 4),
      [args](const MP_FrameRun&) {
        const float e[3] = {GammaExponent(args.get<"gammaRed">()), GammaExponent(args.get<"gammaGreen">()),
                            GammaExponent(args.get<"gammaBlue">())};
        MP_FillTableSlices([&e](uint32_t f, uint32_t end) { MP_FillPowerTables(f, end, e[0], e[1], e[2]); });
      },
      [](const MP_FrameRun&) { return PowerTablesOp{}; });
}

int MP_calcPixelSigmoidColor(MP_COLOUR_DRIVER_ARGS) {
  using Named = MP_ArgView<MP_SigmoidColorArgs>;
  const Named args(params);
  return MP_RunColourFrame(
      MP_FRAME_COLOUR,
      Args(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, Named::LayerRow(), Named::AreasRow()),
      NoTable, [args](const MP_FrameRun&) {
        SigmoidOp op{};
        for (int c = 0; c < 3; ++c) {
          // Gamma and steepness alternate by channel.
          op.g[c] = 1.0f - args.series<"gammaRed", "steepnessBlue">(2 * c) + 0.5f;
          op.k[c] = args.series<"gammaRed", "steepnessBlue">(2 * c + 1) * 3.0f + 1.0f;
          op.s0[c] = 1.0f / (1.0f + expf(op.k[c]));
          op.s1[c] = 1.0f / (1.0f + expf(-op.k[c]));
        }
        return op;
      });
}

void MP_ColorBalanceExponents(const float p[3], float e[3]) {
  const float e0[3] = {GammaExponent(p[0]), GammaExponent(p[1]), GammaExponent(p[2])};
  for (int c = 0; c < 3; ++c) {
    const int a = (c + 1) % 3, b = (c + 2) % 3;
    e[c] = MP_ClampF(e0[c] - (MP_Fabs(1.0f - e0[a]) + MP_Fabs(1.0f - e0[b])) * 0.5f, 0.0f, 4.0f);
  }
}

int MP_calcPixelColorBalance(MP_COLOUR_DRIVER_ARGS) {
  const MP_ArgView<MP_ColorBalanceArgs> args(params);
  // The float power tables serve both workers: the plain worker's
  // trunc(table * 65535) is the integer table's entry.
  return MP_RunColourFrame(
      MP_FRAME_COLOUR, Args(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, 3, 4),
      [args](const MP_FrameRun&) {
        const float p[3] = {args.get<"red">(), args.get<"green">(), args.get<"blue">()};
        float e[3];
        MP_ColorBalanceExponents(p, e);
        MP_FillTableSlices([&e](uint32_t f, uint32_t end) { MP_FillPowerTables(f, end, e[0], e[1], e[2]); });
      },
      [](const MP_FrameRun&) { return PowerTablesOp{}; });
}

int MP_calcPixelColorExchange(MP_COLOUR_DRIVER_ARGS) {
  const MP_ArgView<MP_ColorExchangeArgs> args(params);
  return MP_RunColourFrame(
      MP_FRAME_COLOUR, Args(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, 3, 4), NoTable,
      [args](const MP_FrameRun&) {
        return ExchangeOp{args.get<"redGreen">(), args.get<"redBlue">(), args.get<"greenBlue">()};
      });
}

#define MP_FAMILY_DRIVER(name, table, first, last, mode, colours, exponents)                                  \
  int name(MP_COLOUR_DRIVER_ARGS) {                                                                           \
    return FamilyDriver<table, first, last>(mode, colours, exponents, width, height, src, dst, srcPixelBytes, \
                                            dstPixelBytes, params);                                           \
  }
MP_FAMILY_DRIVER(MP_calcPixelColorPalette, MP_ColorPaletteArgs, "red", "pink", FamilyMode::HSVSaturation,
                 kPaletteColours, kPaletteExponents)
MP_FAMILY_DRIVER(MP_calcPixelHSLColorPalette, MP_HSLColorPaletteArgs, "red", "pink", FamilyMode::HSLSaturation,
                 kPaletteColours, kPaletteExponents)
MP_FAMILY_DRIVER(MP_calcPixelHSLLuminancePalette, MP_HSLLuminancePaletteArgs, "red", "pink",
                 FamilyMode::HSLLightness, kPaletteColours, kPaletteExponents)
MP_FAMILY_DRIVER(MP_calcPixelHSLHuePalette, MP_HSLHuePaletteArgs, "red", "pink", FamilyMode::HSLHue,
                 kPaletteColours, kPaletteExponents)
MP_FAMILY_DRIVER(MP_calcPixelColorSpectrum, MP_ColorSpectrumArgs, "red", "pink", FamilyMode::Spectrum,
                 kPaletteColours, kSpectrumExponents)
MP_FAMILY_DRIVER(MP_calcPixelExtendedColorSpectrum, MP_ExtendedColorSpectrumArgs, "redOrange", "pinkRed",
                 FamilyMode::Spectrum, kExtendedColours, kSpectrumExponents)
#undef MP_FAMILY_DRIVER

void MP_RegisterToneColour() {
  MP_RegisterOperator("MP_calcPixelNegative", &MP_calcPixelNegative);
  MP_RegisterOperatorArgs("MP_calcPixelNegative", MP_NegativeArgs);
  MP_RegisterOperator("MP_calcPixelSepia", &MP_calcPixelSepia);
  MP_RegisterOperatorArgs("MP_calcPixelSepia", MP_SepiaArgs);
  MP_RegisterOperator("MP_calcPixelGammaColor", &MP_calcPixelGammaColor);
  MP_RegisterOperatorArgs("MP_calcPixelGammaColor", MP_GammaColorArgs);
  MP_RegisterOperator("MP_calcPixelSigmoidColor", &MP_calcPixelSigmoidColor);
  MP_RegisterOperatorArgs("MP_calcPixelSigmoidColor", MP_SigmoidColorArgs);
  MP_RegisterOperator("MP_calcPixelColorBalance", &MP_calcPixelColorBalance);
  MP_RegisterOperatorArgs("MP_calcPixelColorBalance", MP_ColorBalanceArgs);
  MP_RegisterOperator("MP_calcPixelColorExchange", &MP_calcPixelColorExchange);
  MP_RegisterOperatorArgs("MP_calcPixelColorExchange", MP_ColorExchangeArgs);
  MP_RegisterOperator("MP_calcPixelColorPalette", &MP_calcPixelColorPalette);
  MP_RegisterOperatorArgs("MP_calcPixelColorPalette", MP_ColorPaletteArgs);
  MP_RegisterOperator("MP_calcPixelHSLColorPalette", &MP_calcPixelHSLColorPalette);
  MP_RegisterOperatorArgs("MP_calcPixelHSLColorPalette", MP_HSLColorPaletteArgs);
  MP_RegisterOperator("MP_calcPixelHSLLuminancePalette", &MP_calcPixelHSLLuminancePalette);
  MP_RegisterOperatorArgs("MP_calcPixelHSLLuminancePalette", MP_HSLLuminancePaletteArgs);
  MP_RegisterOperator("MP_calcPixelHSLHuePalette", &MP_calcPixelHSLHuePalette);
  MP_RegisterOperatorArgs("MP_calcPixelHSLHuePalette", MP_HSLHuePaletteArgs);
  MP_RegisterOperator("MP_calcPixelColorSpectrum", &MP_calcPixelColorSpectrum);
  MP_RegisterOperatorArgs("MP_calcPixelColorSpectrum", MP_ColorSpectrumArgs);
  MP_RegisterOperator("MP_calcPixelExtendedColorSpectrum", &MP_calcPixelExtendedColorSpectrum);
  MP_RegisterOperatorArgs("MP_calcPixelExtendedColorSpectrum", MP_ExtendedColorSpectrumArgs);
}
