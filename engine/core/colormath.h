#pragma once
// Colour math shared by the engine and the GUI: the engine's luminance
// weights, RGB/HSV/HSL conversions, colour-class membership and the mapping
// between the RGB and the painter's (RYB) hue wheel. Colours are floats in
// 0..1, hues in 0..1 (the wheel mapping works in degrees). Single precision
// throughout; the conversions are inline for per-pixel loops.

#include <cmath>

// --- Luminance weights ---------------------------------------------------------
// Every luminance the engine computes is r * R + g * G + b * B with these
// weights (initially 0.2125, 0.7154, 0.0721).
// Preset 1: 0.3333 each; 2: 0.2125, 0.7154, 0.0721; 3: 0.299, 0.587, 0.114;
// any other preset writes nothing. Null pointers are skipped.
void MP_GetLuminanceWeightsPreset(int preset, float* r, float* g, float* b);
// Stores the weights divided by their sum when the sum is above 0, else as given.
void MP_UI_SetLuminanceWeights(float r, float g, float b);
void MP_UI_GetLuminanceWeights(float* r, float* g, float* b);
// Engine start-up: 0.3333, 0.3334, 0.3333.
void MP_InitLuminanceWeights();

// --- Colour-space conversions -------------------------------------------------
// Hue in 0..1 (0 and 1 both red); grey gives h = 0, s = 0.
inline void MP_RGBtoHSV(float r, float g, float b, float* h, float* s, float* v) {
  float k = 0.0f;
  if (b > g) {
    const float t = g;
    g = b;
    b = t;
    k = -1.0f;
  }
  if (g > r) {
    const float t = r;
    r = g;
    g = t;
    k = -0.33333334f - k;
  }
  const float chroma = r - (g < b ? g : b);
  *h = std::fabs(k + (g - b) / (6.0f * chroma + 1e-20f));
  *s = chroma / (r + 1e-20f);
  *v = r;
}

// Writes its outputs on every path: a hue outside [0, 1) is taken modulo 1
// (1 is red, as 0 is), and a hue with no sector (NaN, infinite, or so large
// that six times it is) gives the grey of the value.
inline void MP_HSVtoRGB(float h, float s, float v, float* r, float* g, float* b) {
  if (s == 0.0f) {
    *r = *g = *b = v;
    return;
  }
  float h6 = h * 6.0f;
  if (!(h6 >= 0.0f && h6 < 6.0f)) {
    if (!std::isfinite(h6)) {  // before any integer conversion
      *r = *g = *b = v;
      return;
    }
    h6 -= 6.0f * std::floor(h6 / 6.0f);
    if (!(h6 < 6.0f)) h6 = 0.0f;  // a tiny negative hue rounds up to a full turn
  }
  const int i = int(std::floor(h6));
  const float f = h6 - float(i);
  const float p = (1.0f - s) * v;
  const float q = (1.0f - f * s) * v;
  const float t = (1.0f - (1.0f - f) * s) * v;
  switch (i) {
    case 0:
      *r = v;
      *g = t;
      *b = p;
      break;
    case 1:
      *r = q;
      *g = v;
      *b = p;
      break;
    case 2:
      *r = p;
      *g = v;
      *b = t;
      break;
    case 3:
      *r = p;
      *g = q;
      *b = v;
      break;
    case 4:
      *r = t;
      *g = p;
      *b = v;
      break;
    default:
      *r = v;
      *g = p;
      *b = q;
      break;  // 5
  }
}

inline void MP_RGBtoHSL(float r, float g, float b, float* h, float* s, float* l) {
  const float mx = r > g ? (r > b ? r : b) : (g > b ? g : b);
  const float mn = r < g ? (r < b ? r : b) : (g < b ? g : b);
  *l = (mx + mn) / 2.0f;
  if (mx == mn) {
    *h = 0.0f;
    *s = 0.0f;
    return;
  }
  const float d = mx - mn;
  *s = *l > 0.5f ? d / (2.0f - mx - mn) : d / (mx + mn);
  float hue;
  if (mx == r) hue = (g - b) / d + (b > g ? 6.0f : 0.0f);
  else if (mx == g) hue = (b - r) / d + 2.0f;
  else hue = (r - g) / d + 4.0f;
  *h = hue / 6.0f;
}

inline float MP_HueToRGBComponent(float p, float q, float t) {
  if (t < 0.0f) t += 1.0f;
  if (t > 1.0f) t -= 1.0f;
  if (t < 0.16666667f) return p + (q - p) * 6.0f * t;
  if (t < 0.5f) return q;
  if (t < 0.6666667f) return p + (q - p) * (0.6666667f - t) * 6.0f;
  return p;
}

inline void MP_HSLtoRGB(float h, float s, float l, float* r, float* g, float* b) {
  if (s == 0.0f) {
    *r = *g = *b = l;
    return;
  }
  const float q = l < 0.5f ? l * (1.0f + s) : l + s - l * s;
  const float p = 2.0f * l - q;
  *r = MP_HueToRGBComponent(p, q, h + 0.33333334f);
  *g = MP_HueToRGBComponent(p, q, h);
  *b = MP_HueToRGBComponent(p, q, h - 0.33333334f);
}

// --- Colour-class membership ---------------------------------------------------
// How much a colour (h, s, v from MP_RGBtoHSV) belongs to the class, 0..1;
// t is the tolerance 0..1.
float MP_GetSkinColorWeight(float h, float s, float v, float t);
float MP_GetSkyColorWeight(float h, float s, float v, float t);
float MP_GetGrassColorWeight(float h, float s, float v, float t);

// --- Hue wheels (degrees 0..360) ------------------------------------------------
// Piecewise-linear maps between the RGB and the RYB wheel; a hue outside
// [0, 360) is returned unchanged.
float MP_RGBHueToRYBHue(float hue);
float MP_RYBHueToRGBHue(float hue);
