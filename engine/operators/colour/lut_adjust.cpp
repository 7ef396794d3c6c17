// The LUT adjustment (intensity, colour tone, tonal corrections, colour
// balance, protections) over every entry of a 3D LUT, one band of blue
// planes per engine thread.
#include <cmath>

#include "core/colormath.h"
#include "core/taskpool.h"
#include "operators/colour/lut.h"

namespace {

inline float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
// The final clamp: NaN (from extreme entries of a loaded LUT) becomes 0.
inline float Store01(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }
inline void Clamp3(float* c) {
  for (int k = 0; k < 3; ++k) c[k] = Clamp01(c[k]);
}
inline float Mean(const float* c) { return (c[0] + c[1] + c[2]) * 0.333333f; }
inline float Max3(float a, float b, float c) { return a > b ? (a > c ? a : c) : (b > c ? b : c); }
inline float Min3(float a, float b, float c) { return a < b ? (a < c ? a : c) : (b < c ? b : c); }
// A control is on when it is more than 0.001 away from its neutral value.
inline bool On(float v, float neutral) { return std::fabs(double(v - neutral)) > 0.001; }
// Powers of the balance steps; a negative channel (a loaded LUT may hold
// one) counts as 0 instead of giving NaN.
inline float Pow0(float x, float e) { return powf(x > 0.0f ? x : 0.0f, e); }

constexpr float kNeutralTemp = 0.35385185f;

// The colour-temperature exponents of a slider value t.
void TempFactors(float t, float* f) {
  const float n = kNeutralTemp;
  f[0] = f[1] = f[2] = 1.0f;
  if (t < n) {
    const float a = (n - t) / n;
    f[0] = 1.0f + 0.4f * a, f[1] = 1.0f + 0.05f * a, f[2] = 1.0f - 0.3f * a;
  } else if (t > n) {
    const float b = (t - n) / 0.64614815f;
    f[0] = 1.0f - 0.7f * b, f[1] = 1.0f - 0.12f * b, f[2] = 1.0f + 0.6f * b;
  }
}

inline float WrapDegrees(float h) {
  if (h < 0.0f) h += 360.0f;
  if (h >= 360.0f) h -= 360.0f;
  return h;
}

// One colour-balance set: red, green, blue, temperature, hue, RYB hue.
struct Balance {
  float v[6];
  float temp[3];
};

// Colour-balance step `which` (0 red .. 5 RYB hue) of one set on c.
void BalanceStep(int which, const Balance& b, const float* in, float* out) {
  const float v = b.v[which];
  switch (which) {
    case 0:
    case 1:
    case 2:
      for (int k = 0; k < 3; ++k) out[k] = Pow0(in[k], k == which ? 1.5f - v : v + 0.5f);
      return;
    case 3:
      for (int k = 0; k < 3; ++k) out[k] = Pow0(in[k], b.temp[k]);
      return;
    default: {
      float H, S, L;
      MP_RGBtoHSL(in[0], in[1], in[2], &H, &S, &L);
      float h;
      if (which == 4) h = WrapDegrees(H * 360.0f + (v - 0.5f) * 360.0f) / 360.0f;
      else h = MP_RYBHueToRGBHue(WrapDegrees(MP_RGBHueToRYBHue(H * 360.0f) + (v - 0.5f) * 360.0f)) / 360.0f;
      MP_HSLtoRGB(Clamp01(h), S, L, &out[0], &out[1], &out[2]);
      return;
    }
  }
}

struct LutJob {
  int N;
  const float* source;
  float* destination;
  float intensity, brightness, contrast, saturation, compression, whitePoint, blackPoint;
  float balanceShadows, balanceLights;
  Balance whole, shadows, lights;
  int colorModel;
  float tone[24];
  float protect[7];  // lights, midtones, shadows, saturation, skin, sky, organic
};

// Switches and values derived once per task.
struct Derived {
  bool tone, compression, brightness, contrast, saturation, levels, shadows, lights;
  bool balance[6];
  bool protect[7];
  bool lattice;  // V0, S0, H0 are needed
  float s, sigma, b2, kappa;
  MP_ColorToneShifts shifts;
};

Derived Derive(const LutJob& j) {
  Derived d{};
  for (float v : j.tone) d.tone |= On(v, 0.5f);
  d.compression = On(j.compression, 0.0f);
  d.brightness = On(j.brightness, 0.5f);
  d.contrast = On(j.contrast, 0.5f);
  d.saturation = On(j.saturation, 0.5f);
  d.levels = On(j.blackPoint, 0.0f) || On(j.whitePoint, 1.0f);
  d.shadows = On(j.balanceShadows, 0.5f);
  d.lights = On(j.balanceLights, 0.5f);
  for (int k = 0; k < 6; ++k) {
    const float n = k == 3 ? kNeutralTemp : 0.5f;
    d.balance[k] = On(j.whole.v[k], n) || On(j.shadows.v[k], n) || On(j.lights.v[k], n);
  }
  d.lattice = d.brightness || d.contrast || d.shadows || d.lights;
  for (int k = 0; k < 7; ++k) d.lattice |= (d.protect[k] = On(j.protect[k], 0.0f));
  d.s = sqrtf(j.intensity > 0.0f ? j.intensity : 0.0f);
  d.sigma = 2.0f * j.saturation;
  if (d.sigma > 1.0f) d.sigma = powf(d.sigma, 2.5f);
  d.b2 = 2.0f * j.brightness;
  d.kappa = 2.0f * j.contrast - 1.0f;
  d.shifts = MP_ColorToneFromValues(j.tone);
  return d;
}

float HSLHue(float r, float g, float b) {
  float h, s, l;
  MP_RGBtoHSL(r, g, b, &h, &s, &l);
  return h;
}

void AdjustEntry(const LutJob& j, const Derived& d, const float* P, float* c) {
  float V0 = 0, S0 = 0, H0 = 0;
  if (d.lattice) {
    V0 = Max3(P[0], P[1], P[2]);
    S0 = (V0 - Min3(P[0], P[1], P[2])) / (V0 + 1e-20f);
    H0 = HSLHue(P[0], P[1], P[2]);
  }
  if (d.tone) MP_ColorToneStep(c, j.colorModel, d.shifts);
  if (d.compression) {
    const float w = 1.0f - std::fabs(0.5f - Mean(c)) * 2.0f;
    float H, S, L;
    MP_RGBtoHSL(c[0], c[1], c[2], &H, &S, &L);
    const float L2 = Clamp01(((1.0f - j.compression) * L + j.compression * 0.5f) * w + (1.0f - w) * L);
    MP_HSLtoRGB(H, S, L2, &c[0], &c[1], &c[2]);
  }
  if (d.brightness) {
    if (d.b2 > 1.0f) {
      const float dd = (d.b2 - 1.0f) * 0.75f * V0;
      for (int k = 0; k < 3; ++k) c[k] = (1.0f - dd) * c[k] + dd;
    } else {
      const float f = 1.0f - (1.0f - V0 * V0) * (1.0f - d.b2);
      for (int k = 0; k < 3; ++k) c[k] = f * c[k];
    }
    Clamp3(c);
  }
  if (d.contrast) {
    const float k = sqrtf(1.0f - std::fabs(V0 - 0.5f) * 2.0f) * d.kappa;
    for (int i = 0; i < 3; ++i) c[i] = (c[i] - 0.5f) * k + c[i];
    Clamp3(c);
  }
  if (d.saturation) {
    const float m = Mean(c);
    for (int k = 0; k < 3; ++k) c[k] = (c[k] - m) * d.sigma + m;
    Clamp3(c);
  }
  if (d.levels) {
    float bp = j.blackPoint * 0.4999f;
    if (!(bp > 0.001f)) bp = 0.001f;
    float wp = j.whitePoint * 0.4999f + 0.5001f;
    if (!(wp < 1.0f)) wp = 1.0f;
    float m = Mean(c);
    if (!(m > 0.001f)) m = 0.001f;
    const float t = 1.0f - std::fabs(m - 0.5f) * 2.0f;
    const float mm = (m - bp) * (1.0f / (wp - bp));
    for (int k = 0; k < 3; ++k) c[k] = t * c[k] * mm / m + (1.0f - t) * c[k];
    Clamp3(c);
  }
  if (d.shadows) {
    const float f = (j.balanceShadows - 0.5f) * 3.0f + 1.0f;
    const float q = (1.0f - V0) * (1.0f - V0);
    for (int k = 0; k < 3; ++k) c[k] = q * c[k] * f + (1.0f - q) * c[k];
    Clamp3(c);
  }
  if (d.lights) {
    const float f = (j.balanceLights - 0.5f) * 3.0f + 1.0f;
    const float q = V0 * V0 * (1.0f - V0);
    for (int k = 0; k < 3; ++k) c[k] = q * c[k] * f + (1.0f - q) * c[k];
    Clamp3(c);
  }
  float out[3];
  for (int k = 0; k < 6; ++k)
    if (d.balance[k]) {
      BalanceStep(k, j.whole, c, out);
      c[0] = out[0], c[1] = out[1], c[2] = out[2];
    }
  // Shadows and lights: each step weighted by the mean of the current colour.
  for (int range = 0; range < 2; ++range)
    for (int k = 0; k < 6; ++k) {
      if (!d.balance[k]) continue;
      const float m = Mean(c);
      float t;
      if (range == 0) {
        const float edge = k < 4 ? 0.65f : 0.6f;
        if (!(m < edge)) continue;
        t = (m / edge) * (m / edge);
      } else {
        if (!(m > 0.35f)) continue;
        const float u = 1.0f - (m - 0.35f) / 0.65f;
        t = u * u;
      }
      BalanceStep(k, range == 0 ? j.shadows : j.lights, c, out);
      for (int i = 0; i < 3; ++i) c[i] = (1.0f - t) * out[i] + t * c[i];
    }
  for (int k = 0; k < 7; ++k) {
    if (!d.protect[k]) continue;
    const float a = j.protect[k];
    float p = 0.0f;
    switch (k) {
      case 0: p = V0 * a; break;
      case 1: p = (1.0f - std::fabs(V0 - 0.5f) * 2.0f) * a; break;
      case 2: p = (1.0f - V0) * a; break;
      case 3: p = S0 * a; break;
      case 4: p = MP_GetSkinColorWeight(H0, S0, V0, a) * a; break;
      case 5:
        if (0.599f - 0.119f <= H0 && H0 <= 0.599f + 0.119f)
          p = sqrtf((1.0f - std::fabs(0.599f - H0) / 0.119f) * S0) * a;
        break;
      case 6: {
        const float deg = H0 * 360.0f;
        if (!(deg > 50.0f && deg < 170.0f)) continue;
        p = sqrtf(sqrtf((1.0f - std::fabs(110.0f - deg) / 60.0f) * S0)) * a;
        break;
      }
    }
    for (int i = 0; i < 3; ++i) c[i] = p * P[i] + (1.0f - p) * c[i];
  }
}

void LUTToLUTCalcWorker(const LutJob& j, uint32_t k0, uint32_t k1) {
  const Derived d = Derive(j);
  const int N = j.N;
  const float last = float(N - 1);
  for (uint32_t k = k0; k < k1; ++k)
    for (int g = 0; g < N; ++g)
      for (int i = 0; i < N; ++i) {
        const int64_t e = 3 * ((int64_t(k) * N + g) * N + i);
        const float P[3] = {float(i) / last, float(g) / last, float(k) / last};
        float c[3];
        for (int ch = 0; ch < 3; ++ch) c[ch] = (j.source[e + ch] - P[ch]) * d.s + P[ch];
        AdjustEntry(j, d, P, c);
        for (int ch = 0; ch < 3; ++ch) j.destination[e + ch] = Store01(d.s * c[ch] + (1.0f - d.s) * P[ch]);
      }
}

// Sector table of the colour tone: range [lo, hi) of h0, centre, half-width
// (red wraps round 360).
struct Sector {
  float lo, hi, centre, half;
};
constexpr Sector kSectors[6] = {{330.0f, 30.0f, 0.0f, 30.0f},    {20.0f, 110.0f, 65.0f, 45.0f},
                                {60.0f, 170.0f, 115.0f, 55.0f},  {130.0f, 230.0f, 180.0f, 50.0f},
                                {170.0f, 270.0f, 220.0f, 50.0f}, {230.0f, 350.0f, 290.0f, 60.0f}};

// Hue, saturation and lightness (model 0) or value of a colour.
void ToneConvert(const float* q, int model, float* H, float* S, float* M) {
  if (model == 0) {
    MP_RGBtoHSL(q[0], q[1], q[2], H, S, M);
    return;
  }
  const float mx = Max3(q[0], q[1], q[2]), mn = Min3(q[0], q[1], q[2]);
  *M = mx;
  *S = (mx - mn) / (mx + 1e-20f);
  *H = MP_ColorToneHSVHue(q[0], q[1], q[2]);
}

}  // namespace

float MP_ColorToneHSVHue(float r, float g, float b) {
  const float mx = Max3(r, g, b), mn = Min3(r, g, b);
  const float den = 6.0f * (mx - mn) + 1e-20f;
  if (r == mx) return (g - b) / den + (g < b ? 1.0f : 0.0f);
  if (g == mx) return (b - r) / den + 0.33333334f;
  return (r - g) / den + 0.6666667f;
}

MP_ColorToneShifts MP_ColorToneFromValues(const float values[24]) {
  MP_ColorToneShifts s{};
  for (int x = 0; x < 6; ++x) {
    s.dH[x] = (values[4 * x] - 0.5f) * 360.0f;
    s.dS[x] = (values[4 * x + 1] - 0.5f) * 1.5f;
    s.dB[x] = (values[4 * x + 2] - 0.5f) * 1.5f;
    s.F[x] = values[4 * x + 3] * 2.0f;
  }
  return s;
}

void MP_ColorToneStep(float c[3], int colorModel, const MP_ColorToneShifts& sh) {
  float Q[3] = {c[0] * c[0], c[1] * c[1], c[2] * c[2]};
  float H, S, M;
  ToneConvert(Q, colorModel, &H, &S, &M);
  const float h0 = 360.0f * H;
  for (int x = 0; x < 6; ++x) {
    const Sector& sec = kSectors[x];
    const bool in = x == 0 ? (h0 >= sec.lo || h0 < sec.hi) : (h0 >= sec.lo && h0 < sec.hi);
    if (!in) continue;
    for (int k = 0; k < 3; ++k) Q[k] = c[k] * c[k];
    ToneConvert(Q, colorModel, &H, &S, &M);
    float w;
    if (x == 0) w = h0 >= 330.0f ? 1.0f - (360.0f - h0) / 30.0f : 1.0f - h0 / 30.0f;
    else w = 1.0f - std::fabs(sec.centre - h0) / sec.half;
    if (w >= 1.0f) w = 1.0f;
    const float k = sqrtf((1.0f - std::fabs(M - 0.5f) * 2.0f) * S);
    const float F = sh.F[x];
    const float S2 = Clamp01(((S - 0.5f) * F + 0.5f) * k + (1.0f - k) * S + k * sh.dS[x]);
    const float M2 = Clamp01(((M - 0.5f) * F + 0.5f) * k + (1.0f - k) * M + k * sh.dB[x]);
    const float H2 = WrapDegrees(H * 360.0f + sh.dH[x]) / 360.0f;
    float R[3] = {0, 0, 0};
    if (colorModel == 0) MP_HSLtoRGB(H2, S2, M2, &R[0], &R[1], &R[2]);
    else  // a hue of 1 is sector 0
      MP_HSVtoRGB(H2 >= 1.0f ? H2 - 1.0f : H2, S2, M2, &R[0], &R[1], &R[2]);
    const float a = sqrtf(w);
    for (int i = 0; i < 3; ++i) c[i] = a * sqrtf(R[i]) + (1.0f - a) * c[i];
  }
}

void MP_calcLUTtoLUTCalc(int N, const float* source, float* destination, float intensity, float brightness,
                         float contrast, float saturation, float compression, float whitePoint, float blackPoint,
                         float balanceShadows, float balanceLights, float red, float green, float blue,
                         float colorTemp, float hue, float rybHue, float shadowRed, float shadowGreen,
                         float shadowBlue, float shadowColorTemp, float shadowHue, float shadowRybHue,
                         float lightRed, float lightGreen, float lightBlue, float lightColorTemp, float lightHue,
                         float lightRybHue, int colortoneColorspace, float toneRed, float toneRedS, float toneRedV,
                         float toneRedC, float toneYellow, float toneYellowS, float toneYellowV, float toneYellowC,
                         float toneGreen, float toneGreenS, float toneGreenV, float toneGreenC, float toneCyan,
                         float toneCyanS, float toneCyanV, float toneCyanC, float toneBlue, float toneBlueS,
                         float toneBlueV, float toneBlueC, float tonePurple, float tonePurpleS, float tonePurpleV,
                         float tonePurpleC, float protectLights, float protectMidtones, float protectShadows,
                         float protectSaturation, float protectSkin, float protectSky, float protectOrganic) {
  const double t0 = MP_GetTicks();
  if (N < 2 || !source || !destination) return;
  LutJob j{N,
           source,
           destination,
           intensity,
           brightness,
           contrast,
           saturation,
           compression,
           whitePoint,
           blackPoint,
           balanceShadows,
           balanceLights,
           {{red, green, blue, colorTemp, hue, rybHue}, {}},
           {{shadowRed, shadowGreen, shadowBlue, shadowColorTemp, shadowHue, shadowRybHue}, {}},
           {{lightRed, lightGreen, lightBlue, lightColorTemp, lightHue, lightRybHue}, {}},
           colortoneColorspace,
           {toneRed,   toneRedS,   toneRedV,   toneRedC,   toneYellow, toneYellowS, toneYellowV, toneYellowC,
            toneGreen, toneGreenS, toneGreenV, toneGreenC, toneCyan,   toneCyanS,   toneCyanV,   toneCyanC,
            toneBlue,  toneBlueS,  toneBlueV,  toneBlueC,  tonePurple, tonePurpleS, tonePurpleV, tonePurpleC},
           {protectLights, protectMidtones, protectShadows, protectSaturation, protectSkin, protectSky,
            protectOrganic}};
  TempFactors(colorTemp, j.whole.temp);
  TempFactors(shadowColorTemp, j.shadows.temp);
  TempFactors(lightColorTemp, j.lights.temp);
  MP_ParallelBands(uint32_t(N), MP_UI_GetIdealThreadCount(),
                   [&j](uint32_t first, uint32_t end, uint32_t) { LUTToLUTCalcWorker(j, first, end); });
  MP_Log("%11.4f ms MP_calcLUTtoLUTCalc \r\n", MP_GetElapsedMs(t0));
}
