#pragma once
// Small generated images and guards shared by the image-utility tests.

#include <cstdint>
#include <functional>
#include <vector>

#include "core/taskpool.h"

namespace vexo_test {

using Image48 = std::vector<uint16_t>;

// RGB48 image whose pixel (x, y) is f(x, y, channel).
inline Image48 MakeRGB48(int w, int h, const std::function<uint16_t(int, int, int)>& f) {
  Image48 img(size_t(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) img[(size_t(y) * w + x) * 3 + c] = f(x, y, c);
  return img;
}

inline Image48 FlatRGB48(int w, int h, uint16_t v) { return Image48(size_t(w) * h * 3, v); }

// A deterministic pseudo-random pattern (no library generator: the values
// must not change between platforms).
inline uint16_t Noise(uint32_t x, uint32_t y, uint32_t c) {
  uint32_t v = x * 73856093u ^ y * 19349663u ^ (c + 1) * 83492791u;
  v ^= v >> 13;
  v *= 0x5bd1e995u;
  v ^= v >> 15;
  return uint16_t(v);
}

inline Image48 NoiseRGB48(int w, int h) {
  return MakeRGB48(w, h, [](int x, int y, int c) { return Noise(x, y, c); });
}

inline const uint16_t* Px(const Image48& img, int w, int x, int y) { return img.data() + (size_t(y) * w + x) * 3; }

// Restores the engine thread count, the cancel request and the log switch.
struct EngineGuard {
  int threads = MP_UI_GetIdealThreadCount();
  int logging = MP_UI_GetLogging();
  ~EngineGuard() {
    MP_SetEngineThreadCount(threads);
    MP_UI_SetCancelRequest(0);
    MP_UI_SetLogging(logging);
  }
};

// Runs `job` with 1 and with many engine threads and returns both results.
template <class Result>
std::pair<Result, Result> OneAndManyThreads(const std::function<Result()>& job) {
  EngineGuard guard;
  MP_SetEngineThreadCount(1);
  Result one = job();
  MP_SetEngineThreadCount(13);
  Result many = job();
  return {one, many};
}

}  // namespace vexo_test
