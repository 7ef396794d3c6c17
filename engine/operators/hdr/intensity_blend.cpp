#include "operators/hdr/intensity_blend.h"

#include "core/taskpool.h"

void MP_CalcIntensityBlending(const uint16_t* source, uint16_t* destination, int width, int height,
                              float intensity) {
  if (!source || !destination || width < 1 || height < 1) return;
  const int64_t k = int64_t(intensity * 8192.0f);
  const uint64_t rowValues = uint64_t(width) * 3;
  MP_ParallelBands(uint32_t(height), MP_UI_GetIdealThreadCount(),
                   [&](uint32_t first, uint32_t end, uint32_t) {
                     const uint16_t* s = source + uint64_t(first) * rowValues;
                     uint16_t* d = destination + uint64_t(first) * rowValues;
                     const uint64_t n = uint64_t(end - first) * rowValues;
                     for (uint64_t i = 0; i < n; ++i) {
                       const int64_t base = s[i];
                       int64_t v = base + (((int64_t(d[i]) - base) * k) >> 13);
                       d[i] = uint16_t(v < 0 ? 0 : (v > 65535 ? 65535 : v));
                     }
                   });
}
