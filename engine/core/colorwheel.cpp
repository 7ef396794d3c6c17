#include "core/colorwheel.h"

#include <cmath>

uint32_t MP_DirectionTable[MP_DIRECTION_TABLE_SIZE];

void MP_ColorWheelToRGB(float x, float y, float* red, float* green, float* blue) {
  const float X = (x - 0.5f) * 2.0f;
  const float Y = (y - 0.5f) * 2.0f;
  const float d = sqrtf(X * X + Y * Y);
  if (1.0f - d < 0.0f) {
    *red = *green = *blue = 0.0f;
    return;
  }
  float h = atan2f(Y, X) * 180.0f / 3.1415927f + 90.0f;
  if (h < 0.0f) h += 360.0f;
  if (h >= 360.0f) h -= 360.0f;
  if (d == 0.0f) {
    *red = *green = *blue = 1.0f;
    return;
  }
  const float S = d;
  const float V = 1.0f - d;
  const float h60 = h / 60.0f;
  const int i = int(std::floor(h60));
  const float f = h60 - float(i);
  const float p = (1.0f - S) * V;
  const float q = (1.0f - f * S) * V;
  const float t = (1.0f - (1.0f - f) * S) * V;
  float r, g, b;
  switch (i) {
    case 0:
      r = V;
      g = t;
      b = p;
      break;
    case 1:
      r = q;
      g = V;
      b = p;
      break;
    case 2:
      r = p;
      g = V;
      b = t;
      break;
    case 3:
      r = p;
      g = q;
      b = V;
      break;
    case 4:
      r = t;
      g = p;
      b = V;
      break;
    default:
      r = V;
      g = p;
      b = q;
      break;
  }
  *red = r;
  *green = g;
  *blue = b;
}

namespace {
struct WheelSearch {
  float red, green, blue;
  float bestError = 1e8f;
  int bi = 128;
  int bj = 128;

  void Try(int i, int j) {
    float r, g, b;
    MP_ColorWheelToRGB(float(i) / 256.0f, float(j) / 256.0f, &r, &g, &b);
    const float dg = green - g, dr = red - r, db = blue - b;
    const float e = dg * dg + dr * dr + db * db;
    if (e < bestError) {
      bestError = e;
      bi = i;
      bj = j;
    }
  }
};

int Bound(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }
}  // namespace

void MP_ColorWheelFromRGB(float red, float green, float blue, float* x, float* y) {
  WheelSearch s{red, green, blue};
  for (int j = 0; j <= 252; j += 4)
    for (int i = 0; i <= 252; i += 4) s.Try(i, j);
  const int ci = s.bi, cj = s.bj;
  for (int j = Bound(cj - 4); j <= Bound(cj + 4); ++j)
    for (int i = Bound(ci - 4); i <= Bound(ci + 4); ++i) s.Try(i, j);
  *x = float(s.bi) / 256.0f;
  *y = float(s.bj) / 256.0f;
}

void MP_CalcDirectionTable() {
  for (int a = 0; a < 32; ++a)
    for (int b = 0; b < 32; ++b)
      for (int c = 0; c < 32; ++c) {
        const float fa = float(a) / 32.0f, fb = float(b) / 32.0f, fc = float(c) / 32.0f;
        const float L = sqrtf(fa * fa + fb * fb + fc * fc);
        const float k = 1.0f / (L + 0.001f);
        const uint32_t d1 = uint32_t(fa * k * 255.0f);
        const uint32_t d2 = uint32_t(fb * k * 255.0f);
        const uint32_t d3 = uint32_t(fc * k * 255.0f);
        MP_DirectionTable[(a * 32 + b) * 32 + c] = d1 * 65536u + d2 * 256u + d3;
      }
}
