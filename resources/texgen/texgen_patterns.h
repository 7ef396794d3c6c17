#pragma once
// The deterministic noise and the picture patterns the build-time generators
// share: the system textures and the example projects' pictures are drawn
// from them, so the same output comes on every run.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace texgen {

// --- Deterministic noise ----------------------------------------------------------

inline uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed) {
  uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return h;
}
inline float Rand01(uint32_t x, uint32_t y, uint32_t seed) {
  return float(Hash(x, y, seed) & 0xFFFFFF) / 16777215.0f;
}

// Smooth value noise with a period of `period` cells over the unit square
// (tiles seamlessly), 0..1.
inline float ValueNoise(float u, float v, int period, uint32_t seed) {
  const float x = u * float(period), y = v * float(period);
  const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  const float fx = x - float(x0), fy = y - float(y0);
  auto at = [&](int i, int j) {
    return Rand01(uint32_t(((i % period) + period) % period), uint32_t(((j % period) + period) % period), seed);
  };
  const float sx = fx * fx * (3.0f - 2.0f * fx), sy = fy * fy * (3.0f - 2.0f * fy);
  const float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
  const float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
  return a + (b - a) * sy;
}

inline float Fractal(float u, float v, int period, int octaves, uint32_t seed) {
  float sum = 0.0f, amp = 0.5f, norm = 0.0f;
  for (int o = 0; o < octaves; ++o) {
    sum += ValueNoise(u, v, period << o, seed + uint32_t(o) * 101u) * amp;
    norm += amp;
    amp *= 0.5f;
  }
  return sum / norm;
}

inline float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
inline float Smooth(float e0, float e1, float v) {
  const float t = Clamp01((v - e0) / (e1 - e0));
  return t * t * (3.0f - 2.0f * t);
}

struct RGB {
  float r, g, b;
};
inline RGB Grey(float v) { return {v, v, v}; }
inline RGB Hsv(float h, float s, float v) {
  h = h - std::floor(h);
  const float f = h * 6.0f;
  const int i = int(f);
  const float p = v * (1 - s), q = v * (1 - s * (f - float(i))), t = v * (1 - s * (1 - (f - float(i))));
  switch (i % 6) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
  }
}

// --- Patterns ---------------------------------------------------------------------
// u, v in 0..1 over the texture; n the entry's number within its series.

using Pattern = RGB (*)(float u, float v, int n, int w, int h);

// Height-map slopes centred on 0.5: flat areas read as 0.5 in every channel.
inline RGB Slopes(float u, float v, int n, int, int) {
  const int period = 4 + n % 5;
  const float e = 1.0f / 512.0f;
  const uint32_t seed = 1000u + uint32_t(n);
  const float dx = Fractal(u + e, v, period, 4, seed) - Fractal(u - e, v, period, 4, seed);
  const float dy = Fractal(u, v + e, period, 4, seed) - Fractal(u, v - e, period, 4, seed);
  const float k = 24.0f;
  const float gx = Clamp01(0.5f + dx * k), gy = Clamp01(0.5f + dy * k);
  return {gx, Clamp01(0.5f + (dx + dy) * k * 0.5f), gy};
}

// Zero-mean grain around mid-grey, finer with the number.
inline RGB Grain(float u, float v, int n, int w, int) {
  const int period = std::max(4, w / (2 + n % 4));
  const float g = Fractal(u, v, period, 2, 2000u + uint32_t(n));
  return Grey(Clamp01(0.5f + (g - 0.5f) * 0.9f));
}

// Micro-structure detail: fine grey noise around mid-grey.
inline RGB Micro(float u, float v, int n, int, int) {
  const float g = Fractal(u, v, 16 + (n % 7) * 4, 3, 3000u + uint32_t(n));
  return Grey(Clamp01(0.5f + (g - 0.5f) * 0.8f));
}

// Bokeh shapes and brush tips: a soft-edged disc or polygon on black.
inline RGB Shape(float u, float v, int n, int, int) {
  const float x = u * 2.0f - 1.0f, y = v * 2.0f - 1.0f;
  const int sides = n % 4 == 0 ? 0 : 4 + n % 5;
  float r = std::sqrt(x * x + y * y);
  if (sides) {
    const float a = std::atan2(y, x);
    const float seg = 6.2831853f / float(sides);
    const float d = std::fmod(a + 6.2831853f, seg) - seg * 0.5f;
    r *= std::cos(d) / std::cos(seg * 0.5f);
  }
  const float edge = 1.0f - Smooth(0.75f, 0.9f, r);
  return Grey(edge * (0.85f + 0.15f * Smooth(0.4f, 0.8f, r)));
}

// Light effects: a glow or beam on black, brightest at a point.
inline RGB Light(float u, float v, int n, int, int) {
  const float cx = 0.3f + 0.4f * Rand01(uint32_t(n), 1, 4000), cy = 0.3f + 0.4f * Rand01(uint32_t(n), 2, 4000);
  const float dx = u - cx, dy = v - cy;
  const float r = std::sqrt(dx * dx + dy * dy);
  const float rays = 0.5f + 0.5f * std::cos(std::atan2(dy, dx) * float(3 + n % 6));
  const float g = std::exp(-r * 6.0f) * (0.7f + 0.3f * rays);
  const RGB c = Hsv(float(n) * 0.13f, 0.35f, 1.0f);
  return {Clamp01(g * c.r), Clamp01(g * c.g), Clamp01(g * c.b)};
}

// Frames, vignettes and double exposures: dark borders, bright middle.
inline RGB Frame(float u, float v, int n, int, int) {
  const float bx = std::min(u, 1.0f - u), by = std::min(v, 1.0f - v);
  const float border = 0.04f + 0.02f * float(n % 5);
  const float inner = Smooth(border, border + 0.08f, std::min(bx, by));
  const float grain = Fractal(u, v, 32, 2, 5000u + uint32_t(n)) * 0.1f;
  return Grey(Clamp01(inner * (0.9f + grain)));
}

// Colour gradients for tone and harmonic references.
inline RGB Gradient(float u, float v, int n, int, int) {
  const float h = float(n) * 0.071f + u * 0.35f;
  return Hsv(h, 0.25f + 0.6f * v, 0.35f + 0.6f * (1.0f - 0.5f * v));
}

// Colourful pictures: motifs, flags, materials.
inline RGB Picture(float u, float v, int n, int, int) {
  const float a = Fractal(u, v, 3, 4, 6000u + uint32_t(n));
  const float b = Fractal(u, v, 8, 3, 7000u + uint32_t(n));
  return Hsv(a * 0.8f + float(n) * 0.11f, 0.3f + 0.5f * b, 0.2f + 0.8f * Fractal(u, v, 5, 4, 8000u + uint32_t(n)));
}

// Super-resolution materials: five square tiles of detailed structure.
inline RGB MaterialStrip(float u, float v, int n, int, int) {
  const int tile = std::min(4, int(u * 5.0f));
  const float tu = u * 5.0f - float(tile);
  const float d = Fractal(tu, v, 6 + tile * 3, 5, 9000u + uint32_t(n * 5 + tile));
  const RGB c = Hsv(float(n) * 0.12f + float(tile) * 0.05f, 0.3f, 1.0f);
  return {Clamp01(d * c.r), Clamp01(d * c.g), Clamp01(d * c.b)};
}

// Fog: soft smooth noise.
inline RGB Fog(float u, float v, int n, int, int) {
  return Grey(Smooth(0.2f, 0.9f, Fractal(u, v, 3, 5, 10000u + uint32_t(n))));
}

// Dust and scratches: white with dark specks, in a 4 x 4 grid of tiles.
inline RGB Dust(float u, float v, int n, int, int) {
  const float s = Fractal(u, v, 64, 2, 11000u + uint32_t(n));
  const float line = std::fabs(std::sin((u * 3.0f + v * 7.0f + float(n)) * 6.2831853f));
  const float dark = Smooth(0.72f, 0.8f, s) * 0.7f + (line < 0.01f ? 0.5f : 0.0f);
  return Grey(Clamp01(1.0f - dark));
}

// Puzzle tile grids: bright tiles with dark joints.
inline RGB Puzzle(float u, float v, int n, int, int) {
  const float cells = float(4 + n % 4);
  const float x = u * cells, y = v * cells;
  const float jx = std::fabs(x - std::round(x)), jy = std::fabs(y - std::round(y));
  const float bump = 0.06f * std::sin(y * 6.2831853f) + 0.06f * std::sin(x * 6.2831853f);
  const float joint = std::min(std::fabs(jx + bump), std::fabs(jy - bump));
  return Grey(Smooth(0.0f, 0.04f, joint) * 0.8f + 0.1f);
}

// Mosaic sprite cells: a grid of coloured tiles.
inline RGB Mosaic(float u, float v, int n, int, int) {
  const int cx = int(u * 8.0f), cy = int(v * 8.0f);
  const RGB c = Hsv(Rand01(uint32_t(cx), uint32_t(cy), 12000u + uint32_t(n)), 0.6f, 0.8f);
  const float fx = u * 8.0f - float(cx), fy = v * 8.0f - float(cy);
  const float edge = Smooth(0.0f, 0.08f, std::min(std::min(fx, 1 - fx), std::min(fy, 1 - fy)));
  return {c.r * edge, c.g * edge, c.b * edge};
}

// The moon: a shaded disc with craters.
inline RGB Moon(float u, float v, int, int, int) {
  const float x = u * 2 - 1, y = v * 2 - 1, r = std::sqrt(x * x + y * y);
  const float disc = 1.0f - Smooth(0.92f, 0.96f, r);
  return Grey(disc * (0.55f + 0.45f * Fractal(u, v, 6, 5, 13000u)));
}

inline RGB Grey50(float, float, int, int, int) { return Grey(0.5f); }

}  // namespace texgen
