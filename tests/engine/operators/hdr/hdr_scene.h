#pragma once
// A continuous test scene (soft blobs of random size and brightness over a
// gentle ramp) sampled under a map from image to scene coordinates, so that
// shifted, rotated, zoomed and warped exposures of one scene can be made
// without resampling error.

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

struct HdrScene {
  struct Blob {
    float x, y, s, a;
  };
  std::vector<Blob> blobs;
  float w, h;

  HdrScene(float width, float height, int count = 60, unsigned seed = 7) : w(width), h(height) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    const float side = std::fmax(width, height);
    for (int i = 0; i < count; ++i)
      blobs.push_back({u(rng) * width, u(rng) * height, side * (0.01f + 0.05f * u(rng)), (u(rng) - 0.4f) * 1.2f});
  }

  // Brightness 0..1 at a scene position.
  float At(float x, float y) const {
    float v = 0.35f + 0.2f * x / w + 0.1f * y / h;
    for (const Blob& b : blobs) {
      const float dx = x - b.x, dy = y - b.y;
      v += b.a * std::exp(-(dx * dx + dy * dy) / (2.0f * b.s * b.s));
    }
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
  }

  // RGB16 image whose pixel (x, y) shows the scene at map(x, y), scaled by
  // `gain` (an exposure change) with a slight colour tint.
  template <class Map>
  std::vector<uint16_t> Render(int width, int height, Map map, float gain = 1.0f) const {
    std::vector<uint16_t> img(size_t(width) * size_t(height) * 3);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        float sx, sy;
        map(float(x), float(y), &sx, &sy);
        const float v = At(sx, sy) * gain;
        const float rgb[3] = {v * 0.95f, v, v * 0.9f};
        for (int c = 0; c < 3; ++c) {
          const float q = rgb[c] * 65535.0f;
          img[(size_t(y) * size_t(width) + size_t(x)) * 3 + size_t(c)] =
              uint16_t(q < 0.0f ? 0.0f : (q > 65535.0f ? 65535.0f : q));
        }
      }
    return img;
  }
};

// A fine random texture of 4 x 4 cells (exact under integer shifts): pixel
// (x, y) shows cell (floor((x - dx) / 4), floor((y - dy) / 4)), scaled by gain.
inline std::vector<uint16_t> CellTexture(int width, int height, int dx, int dy, float gain) {
  std::vector<uint16_t> img(size_t(width) * size_t(height) * 3);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int cx = (x - dx + 4096) / 4, cy = (y - dy + 4096) / 4;
      uint32_t hsh = uint32_t(cx) * 73856093u ^ uint32_t(cy) * 19349663u;
      hsh = (hsh ^ (hsh >> 13)) * 0x5bd1e995u;
      hsh ^= hsh >> 15;
      const float v = (0.1f + 0.8f * float(hsh & 1023u) / 1023.0f) * gain * 65535.0f;
      for (int c = 0; c < 3; ++c)
        img[(size_t(y) * size_t(width) + size_t(x)) * 3 + size_t(c)] = uint16_t(v > 65535.0f ? 65535.0f : v);
    }
  return img;
}

inline void IdentityMap(float x, float y, float* sx, float* sy) {
  *sx = x;
  *sy = y;
}
