#include "operators/hdr/calibration.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "core/colormath.h"
#include "core/taskpool.h"
#include "image/image_stats.h"
#include "operators/hdr/hdr_rows.h"

namespace {

void RunBands(int height, auto&& body) { MP_ParallelBands(uint32_t(height), MP_UI_GetIdealThreadCount(), body); }

}  // namespace

void MP_UI_CalibrateDarkFrame(int iterations, uint16_t* image, const uint16_t* darkFrame, int width, int height,
                              int s, int sigma) {
  const double start = MP_GetTicks();
  const int it = std::max(iterations, 1);
  if (image && darkFrame && width > 0 && height > 0)
    [&] {
      const size_t pixels = size_t(width) * size_t(height);
      // Two work images: the passes alternate between them, and only a complete
      // run reaches the image, so a cancel never leaves unwritten rows in it.
      std::unique_ptr<uint16_t[]> work[2] = {
          std::unique_ptr<uint16_t[]>(new (std::nothrow) uint16_t[pixels * 3]),
          std::unique_ptr<uint16_t[]>(it > 1 ? new (std::nothrow) uint16_t[pixels * 3] : nullptr)};
      std::unique_ptr<uint16_t[]> flags(new (std::nothrow) uint16_t[pixels]);
      if (!work[0] || (it > 1 && !work[1]) || !flags) return;
      RunBands(height, [&](uint32_t first, uint32_t end, uint32_t) {
        auto hot = [&](int x, int y) {
          x = std::clamp(x, 0, width - 1);
          y = std::clamp(y, 0, height - 1);
          const uint16_t* d = darkFrame + (size_t(y) * size_t(width) + size_t(x)) * 3;
          return (d[0] > sigma ? 1 : 0) | (d[1] > sigma ? 2 : 0) | (d[2] > sigma ? 4 : 0);
        };
        for (int y = int(first); y < int(end); ++y)
          for (int x = 0; x < width; ++x) {
            const int own = hot(x, y);
            const int near = own | hot(x - 1, y) | hot(x + 1, y) | hot(x, y - 1) | hot(x, y + 1);
            flags[size_t(y) * size_t(width) + size_t(x)] = uint16_t(own | (near << 4));
          }
      });
      int32_t wr, wg, wb;
      MP_HDRIntegerLuminanceWeights(16384.0f, &wr, &wg, &wb);
      const uint16_t* src = image;
      uint16_t* dst = nullptr;
      for (int pass = 0; pass < it; ++pass) {
        dst = work[size_t(pass & 1)].get();
        RunBands(height, [&](uint32_t first, uint32_t end, uint32_t) {
          for (int y = int(first); y < int(end); ++y)
            for (int x = 0; x < width; ++x) {
              const size_t i = size_t(y) * size_t(width) + size_t(x);
              const uint16_t* p = src + i * 3;
              uint16_t* o = dst + i * 3;
              if ((flags[i] & 0x70) == 0) {
                std::memcpy(o, p, 6);
                continue;
              }
              int64_t good[3] = {0, 0, 0}, all[3] = {0, 0, 0};
              int nGood[3] = {0, 0, 0}, nAll = 0;
              for (int yy = std::max(y - s, 0); yy <= std::min(y + s, height - 1); ++yy)
                for (int xx = std::max(x - s, 0); xx <= std::min(x + s, width - 1); ++xx) {
                  const size_t j = size_t(yy) * size_t(width) + size_t(xx);
                  ++nAll;
                  for (int c = 0; c < 3; ++c) {
                    all[c] += src[j * 3 + size_t(c)];
                    if (!(flags[j] & (1 << c))) {
                      good[c] += src[j * 3 + size_t(c)];
                      ++nGood[c];
                    }
                  }
                }
              const int64_t L = (int64_t(p[0]) * wr + int64_t(p[1]) * wg + int64_t(p[2]) * wb) >> 16;
              for (int c = 0; c < 3; ++c) {
                const int64_t mean = nGood[c] ? good[c] / nGood[c] : all[c] / nAll;
                o[c] = uint16_t(((16384 - L) * mean + L * int64_t(p[c])) >> 14);
              }
            }
        });
        src = dst;
      }
      if (MP_UI_GetCancelRequest() != 0) return;  // bands were skipped: keep the unrepaired image
      std::memcpy(image, dst, pixels * 6);
    }();
  MP_Log("MP_UI_CalibrateDarkFrame: s=%d, It=%d, sigma=%d - %f ms \r\n", s, it, sigma, MP_GetElapsedMs(start));
}

void MP_UI_CalibrateFlatFrame(uint16_t* image, const uint16_t* flatFrame, int width, int height, float strength) {
  if (!image || !flatFrame || width < 1 || height < 1) return;
  const double start = MP_GetTicks();
  float Lm = 0.0f, Rm = 0.0f, Gm = 0.0f, Bm = 0.0f;
  MP_MT_GetAverageLuminanceRGB(float(width), float(height), flatFrame, &Lm, &Rm, &Gm, &Bm);
  const float denom = std::max(65535.0f * (Rm + Gm + Bm), 0.001f);
  const float share[3] = {3.0f * (65535.0f * Rm) / denom, 3.0f * (65535.0f * Gm) / denom,
                          3.0f * (65535.0f * Bm) / denom};
  const float t = strength;
  float lr, lg, lb;
  MP_UI_GetLuminanceWeights(&lr, &lg, &lb);
  RunBands(height, [&](uint32_t first, uint32_t end, uint32_t) {
    for (size_t i = size_t(first) * size_t(width); i < size_t(end) * size_t(width); ++i) {
      const float f[3] = {float(flatFrame[i * 3]), float(flatFrame[i * 3 + 1]), float(flatFrame[i * 3 + 2])};
      const float lf = std::max(f[0] * lr + f[1] * lg + f[2] * lb, 1.5259022e-5f);
      const float g = t * (65535.0f * Lm) / lf + (1.0f - t);
      const float q = 3.0f / std::max(f[0] + f[1] + f[2], 1.5259022e-5f);
      for (int c = 0; c < 3; ++c) {
        const float v = (float(image[i * 3 + size_t(c)]) * g) * (t * (1.0f + share[c] - q * f[c]) + (1.0f - t));
        image[i * 3 + size_t(c)] = uint16_t(std::clamp(v, 0.0f, 65535.0f));
      }
    }
  });
  MP_Log("MP_UI_CalibrateFlatFrame %f (%f,%f,%f): %f - %f ms \r\n", double(Lm), double(Rm), double(Gm), double(Bm),
         double(strength), MP_GetElapsedMs(start));
}

int MP_AddToStack(int width, int height, uint32_t* accumulator, const uint16_t* image) {
  if (!accumulator || !image || width < 1 || height < 1) return 0;
  RunBands(height, [&](uint32_t first, uint32_t end, uint32_t) {
    const size_t a = size_t(first) * size_t(width) * 3, b = size_t(end) * size_t(width) * 3;
    for (size_t i = a; i < b; ++i) accumulator[i] += image[i];
  });
  return 0;
}
