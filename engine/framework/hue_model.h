#pragma once
// The hue-saturation-value model in degrees that the hue operators share:
// value = the largest channel, a chroma of 0 counted as 0.001.

#include <cmath>

// (r, g, b) -> hue 0..360 degrees, saturation and value.
inline void MP_HueModelFromRGB(float r, float g, float b, float* h, float* s, float* v) {
  const float mn = r < g ? (r < b ? r : b) : (g < b ? g : b);
  const float mx = r > g ? (r > b ? r : b) : (g > b ? g : b);
  float d = mx - mn;
  if (d <= 0.0f) d = 0.001f;
  if (mx == 0.0f) {
    *h = *s = *v = 0.0f;
    return;
  }
  *v = mx;
  *s = d / mx;
  float hue;
  if (r == mx) hue = 60.0f * ((g - b) / d);
  else if (g == mx) hue = 60.0f * ((b - r) / d + 2.0f);
  else hue = 60.0f * ((r - g) / d + 4.0f);
  if (hue < 0.0f) hue += 360.0f;
  *h = hue;
}

// Back to RGB from the sector position x = hue / 60 (as the caller forms it),
// saturation s and value v. Returns false (out untouched) for a sector
// outside 0..5.
inline bool MP_HueModelToRGB(float x, float s, float v, float* out) {
  const float fi = floorf(x);
  if (!(fi >= 0.0f && fi <= 5.0f)) return false;
  const int i = int(fi);
  const float f = x - fi;
  const float p = (1.0f - s) * v;
  const float q = (1.0f - f * s) * v;
  const float t = (1.0f - (1.0f - f) * s) * v;
  switch (i) {
    case 0: out[0] = v, out[1] = t, out[2] = p; break;
    case 1: out[0] = q, out[1] = v, out[2] = p; break;
    case 2: out[0] = p, out[1] = v, out[2] = t; break;
    case 3: out[0] = p, out[1] = q, out[2] = v; break;
    case 4: out[0] = t, out[1] = p, out[2] = v; break;
    default: out[0] = v, out[1] = p, out[2] = q; break;
  }
  return true;
}

// A hue brought once into 0..360.
inline float MP_WrapHue(float h) {
  if (h < 0.0f) h += 360.0f;
  if (h >= 360.0f) h -= 360.0f;
  return h;
}
