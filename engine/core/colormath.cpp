#include "core/colormath.h"

#include <cmath>

namespace {

float g_lumR = 0.2125f;
float g_lumG = 0.7154f;
float g_lumB = 0.0721f;

// Paired hues of the RGB and the RYB wheel, both rising from 0 to 360.
constexpr int kWheelEntries = 25;
constexpr float kRGBHues[kWheelEntries] = {0,   17,  27,  34,  40,  45,  50,  55,  60,  70,  80,  93, 120,
                                           154, 180, 206, 222, 240, 254, 266, 279, 300, 326, 342, 360};
constexpr float kRYBHues[kWheelEntries] = {0,   15,  30,  45,  60,  75,  90,  105, 120, 135, 150, 165, 180,
                                           195, 210, 225, 240, 255, 270, 285, 300, 315, 330, 345, 360};

float MapHue(float hue, const float* src, const float* dst) {
  int lo, hi;
  if (hue >= src[12]) {
    lo = 12;
    hi = 24;
  } else {
    lo = 0;
    hi = 12;
  }
  const int mid = (lo + hi) / 2;
  if (hue >= src[mid]) lo = mid;
  else hi = mid;
  for (int i = lo; i < hi; ++i)
    if (src[i] <= hue && hue < src[i + 1])
      return dst[i] + (hue - src[i]) / (src[i + 1] - src[i]) * (dst[i + 1] - dst[i]);
  return hue;
}

}  // namespace

void MP_GetLuminanceWeightsPreset(int preset, float* r, float* g, float* b) {
  float w[3];
  switch (preset) {
    case 1:
      w[0] = 0.3333f;
      w[1] = 0.3333f;
      w[2] = 0.3333f;
      break;
    case 2:
      w[0] = 0.2125f;
      w[1] = 0.7154f;
      w[2] = 0.0721f;
      break;
    case 3:
      w[0] = 0.299f;
      w[1] = 0.587f;
      w[2] = 0.114f;
      break;
    default: return;
  }
  if (r) *r = w[0];
  if (g) *g = w[1];
  if (b) *b = w[2];
}

void MP_UI_SetLuminanceWeights(float r, float g, float b) {
  const float s = r + g + b;
  if (s > 0.0f) {
    g_lumR = r / s;
    g_lumG = g / s;
    g_lumB = b / s;
  } else {
    g_lumR = r;
    g_lumG = g;
    g_lumB = b;
  }
}

void MP_UI_GetLuminanceWeights(float* r, float* g, float* b) {
  if (r) *r = g_lumR;
  if (g) *g = g_lumG;
  if (b) *b = g_lumB;
}

void MP_InitLuminanceWeights() {
  g_lumR = 0.3333f;
  g_lumG = 0.3334f;
  g_lumB = 0.3333f;
}

float MP_GetSkinColorWeight(float h, float s, float v, float t) {
  const float w = (t * 0.5f + 0.5f) * 0.113f;
  float hh = h + 0.03f;
  if (hh >= 1.0f) hh -= 1.0f;
  if (hh < 0.113f - w || hh > 0.113f + w) return 0.0f;
  const float dh = std::fabs(0.113f - hh) / w;
  float m;
  if (s < 0.35f) m = (1.0f - dh) * sqrtf(1.0f - std::fabs(0.35f - s) / 0.35f);
  else m = (1.0f - dh) * (1.0f - std::fabs(0.35f - s) / 0.65f);
  if (v < 0.6f) m = m * (1.0f - std::fabs(0.6f - v) / 0.6f);
  return powf(m, (1.0f - t) * 0.85f + 0.15f);
}

float MP_GetSkyColorWeight(float h, float s, float v, float t) {
  const float w = (t * 0.5f + 0.5f) * 0.125f;
  if (h < 0.6f - w || h > 0.6f + w) return 0.0f;
  const float dh = std::fabs(0.6f - h) / w;
  float m;
  if (s < 0.7f) m = (1.0f - dh) * (1.0f - std::fabs(0.7f - s) / 0.7f);
  else m = (1.0f - dh) * sqrtf(1.0f - std::fabs(0.7f - s) / 0.3f);
  if (v < 0.1f) m = 0.0f;
  else if (v < 0.45f) m = ((((v - 0.1f) * m) / 0.9f) * (v - 0.1f) / 0.35f) * (v - 0.1f) / 0.35f;
  else m = (v - 0.1f) * m / 0.9f;
  return powf(m, (1.0f - t) * 0.8f + 0.2f);
}

float MP_GetGrassColorWeight(float h, float s, float v, float t) {
  const float w = (t * 0.5f + 0.5f) * 0.173f;
  const float e = (1.0f - t) * 0.8f + 0.2f;
  if (h < 0.31f - w || h > 0.31f + w) return 0.0f;
  const float m = s > 0.025f ? (1.0f - std::fabs(0.31f - h) / w) * sqrtf((s - 0.025f) / 0.975f) : 0.0f;
  if (v <= 0.03f) return powf(0.0f, e);
  return powf(m * sqrtf(sqrtf((v - 0.03f) / 0.97f)), e);
}

float MP_RGBHueToRYBHue(float hue) { return MapHue(hue, kRGBHues, kRYBHues); }
float MP_RYBHueToRGBHue(float hue) { return MapHue(hue, kRYBHues, kRGBHues); }
