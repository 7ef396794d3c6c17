#include "framework/mask_planes.h"

#include <cmath>
#include <cstdint>

#include "core/colormath.h"
#include "core/mathutil.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "framework/index_guard.h"
#include "image/box_blur.h"
#include "mp_params.h"
#include "mp_types.h"

alignas(64) uint32_t MP_MaskStretchTable[65536];

namespace {

constexpr int kMaxSlots = 64;

struct DetailJob {
  const uint16_t* lum;
  uint16_t* mask;
  int width, height;
  float contrast, strength, sign;
  float exponent, floor;
  bool panorama;
};

inline float DetailValue(const DetailJob& j, float variance) {
  return powf(variance * (1.0f - j.floor) + j.floor, j.exponent) * 65535.0f;
}

// 3 x 3 weights: 4 at the centre, 2 at the sides, 1 at the corners.
constexpr int kWeight[3][3] = {{1, 2, 1}, {2, 4, 2}, {1, 2, 1}};

void DetailRows(const DetailJob& j, uint32_t first, uint32_t end) {
  constexpr float k = MP_U16_TO_FLOAT;
  const int w = j.width, h = j.height;
  for (uint32_t yy = first; yy < end; ++yy) {
    const int y = int(yy);
    const uint16_t* rows[3] = {j.lum + size_t(y > 0 ? y - 1 : 0) * w, j.lum + size_t(y) * w,
                               j.lum + size_t(y + 1 < h ? y + 1 : h - 1) * w};
    uint16_t* out = j.mask + size_t(y) * w;
    // Interior columns: missing rows repeat the edge row.
    for (int x = 1; x <= w - 2; ++x) {
      int sum = 0;
      for (int r = 0; r < 3; ++r) sum += rows[r][x - 1] + rows[r][x] + rows[r][x + 1];
      const float m = float(sum) * 0.11111111f;
      float v = 0.0f;
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
          const float d = m - float(rows[r][x - 1 + c]);
          v += float(kWeight[r][c]) * (d * d);
        }
      v = v * k * k * 0.0625f;
      out[x] = uint16_t(MP_MaskWriteValue(DetailValue(j, v), rows[1][x], j.strength, j.sign));
    }
    // First and last column: neighbours outside the image are left out (or
    // wrap around in panorama mode); rows outside are always left out.
    const int edges[2] = {0, w - 1};
    for (int e = 0; e < (w > 1 ? 2 : 1); ++e) {
      const int x = edges[e];
      int used[9], weight[9], n = 0, sum = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        const int yy2 = y + dy;
        if (yy2 < 0 || yy2 >= h) continue;
        for (int dx = -1; dx <= 1; ++dx) {
          int xx = x + dx;
          if (xx < 0 || xx >= w) {
            if (!j.panorama) continue;
            xx = xx < 0 ? w - 1 : 0;
          }
          used[n] = j.lum[size_t(yy2) * w + xx];
          weight[n] = kWeight[dy + 1][dx + 1];
          sum += used[n];
          ++n;
        }
      }
      const float m = float(sum) / float(n);
      float v = 0.0f;
      int wsum = 0;
      for (int i = 0; i < n; ++i) {
        const float d = m - float(used[i]);
        v += float(weight[i]) * (d * d);
        wsum += weight[i];
      }
      v = v * k * k / float(wsum);
      out[x] = uint16_t(MP_MaskWriteValue(DetailValue(j, v), rows[1][x], j.strength, j.sign));
    }
  }
}

struct StretchJob {
  uint16_t* mask;
  int width;
  uint16_t lo[kMaxSlots], hi[kMaxSlots];
};

}  // namespace

void MP_MaskLuminanceRows(const uint16_t* source, const uint16_t* smoothed, uint16_t* luminance, int width,
                          uint32_t first, uint32_t end, uint32_t wr, uint32_t wg, uint32_t wb) {
  const size_t w = size_t(width);
  for (uint32_t y = first; y < end; ++y) {
    const uint16_t* s = source + size_t(y) * w * 3;
    uint16_t* out = luminance + size_t(y) * w;
    if (smoothed) {
      const uint16_t* k = smoothed + size_t(y) * w * 3;
      for (size_t x = 0; x < w; ++x, s += 3, k += 3)
        out[x] = uint16_t((uint32_t(s[0]) * k[0] + uint32_t(s[1]) * k[1] + uint32_t(s[2]) * k[2]) >> 15);
    } else {
      for (size_t x = 0; x < w; ++x, s += 3)
        out[x] = uint16_t((uint32_t(s[0]) * wr + uint32_t(s[1]) * wg + uint32_t(s[2]) * wb) >> 14);
    }
  }
}

uint32_t MP_LuminanceWeight14(float weight) { return uint32_t(MP_TruncToRange(weight * 16384.0f, 0, 16384)); }

int MP_MaskJobCount(int jobs, int width, int height) {
  const int64_t p = int64_t(width) * int64_t(height);
  if (jobs > 8 && p < 250000) return 8;
  if (jobs > 12 && p < 500000) return 12;
  if (jobs > 16 && p < 1000000) return 16;
  if (jobs > 32 && p < 1500000) return 32;
  return jobs;
}

int MP_MaskWriteValue(float v, int luminance, float strength, float sign) {
  int add = 0;
  if (strength > 0.0f) {
    const int a = MP_MaxI(0, luminance - 32768) * 2;
    add = MP_TruncToRange(float(a) * strength, 0, 65535);
  } else if (strength < 0.0f) {
    const int a = MP_MinI(32767, luminance) * 2 - 65534;
    add = MP_TruncToRange(float(a) * strength, 0, 65535);
  }
  const int out = MP_MinI(MP_TruncToRange(v, 0, 65535) + add, 65535);
  return sign < 0.0f ? 65535 - out : out;
}

void MP_MT_CalcMaskLuminance(const uint16_t* source, const uint16_t* smoothed, uint16_t* luminance, int width,
                             int height, const MP_Params* params) {
  if (!source || !luminance || width < 1 || height < 1) return;
  float lr, lg, lb;
  if (params) {
    lr = params->lumr, lg = params->lumg, lb = params->lumb;
  } else {
    MP_UI_GetLuminanceWeights(&lr, &lg, &lb);
  }
  const uint16_t* weights = (smoothed && MP_UI_GetPrecalcSmooth() > 0) ? smoothed : nullptr;
  const uint32_t wr = MP_LuminanceWeight14(lr), wg = MP_LuminanceWeight14(lg), wb = MP_LuminanceWeight14(lb);
  const int bands = MP_MaskJobCount(g_iJobFactor * MP_UI_GetIdealThreadCount(), width, height);
  MP_ParallelBands(uint32_t(height), bands, [&](uint32_t f, uint32_t e, uint32_t) {
    MP_MaskLuminanceRows(source, weights, luminance, width, f, e, wr, wg, wb);
  });
}

void MP_MT_CalcMaskDetail(float contrast, float strength, float sign, int, int jobs, int width, int height,
                          const uint16_t* luminance, uint16_t* mask, const MP_Params*) {
  if (!luminance || !mask || width < 1 || height < 1) return;
  DetailJob job{};
  job.lum = luminance, job.mask = mask, job.width = width, job.height = height;
  job.contrast = contrast, job.strength = strength, job.sign = sign;
  job.exponent = 0.8f - 0.799f * sqrtf(contrast);
  job.floor = ((1.0f - contrast) * 0.99f + 0.01f) * 0.0001f;
  job.panorama = MP_UI_GetPanoramaMode() != 0;
  MP_ParallelBands(uint32_t(height), MP_MaskJobCount(jobs, width, height),
                   [&](uint32_t f, uint32_t e, uint32_t) { DetailRows(job, f, e); });
}

void MP_MT_StretchMask(uint16_t* mask, int width, int height, const MP_Params*) {
  if (!mask || width < 1 || height < 1) return;
  StretchJob job{};
  job.mask = mask, job.width = width;
  for (int i = 0; i < kMaxSlots; ++i) job.lo[i] = 65535, job.hi[i] = 0;
  const int bands = MP_MaskJobCount(MP_MinI(kMaxSlots, MP_UI_GetIdealThreadCount()), width, height);
  MP_ParallelBands(uint32_t(height), bands, [&](uint32_t f, uint32_t e, uint32_t band) {
    uint16_t lo = 65535, hi = 0;
    const uint16_t* m = job.mask + size_t(f) * size_t(job.width);
    const size_t n = size_t(e - f) * size_t(job.width);
    for (size_t i = 0; i < n; ++i) {
      if (m[i] < lo) lo = m[i];
      if (m[i] > hi) hi = m[i];
    }
    job.lo[band] = lo, job.hi[band] = hi;
  });
  if (MP_UI_GetCancelRequest() != 0) return;  // unscanned bands: the range is unknown
  int lo = 65535, hi = 0;
  for (int i = 0; i < kMaxSlots; ++i) lo = MP_MinI(lo, job.lo[i]), hi = MP_MaxI(hi, job.hi[i]);
  if (hi <= lo) {
    for (uint32_t& v : MP_MaskStretchTable) v = 65535;
    return;
  }
  // In 64 bits: a narrow range (hi - lo of a few steps) makes 4 x the
  // stretched value overflow 32.
  for (int v = 0; v < 65536; ++v) {
    const int64_t stretched = 4 * (int64_t(v - lo) * 16383 / (hi - lo));
    MP_MaskStretchTable[v] = uint32_t(stretched < 0 ? 0 : (stretched > 65535 ? 65535 : stretched));
  }
  MP_ParallelBands(uint32_t(height), bands, [&](uint32_t f, uint32_t e, uint32_t) {
    uint16_t* m = job.mask + size_t(f) * size_t(job.width);
    const size_t n = size_t(e - f) * size_t(job.width);
    for (size_t i = 0; i < n; ++i) m[i] = uint16_t(MP_MaskStretchTable[m[i]]);
  });
}

namespace {
// Both blur blocks: nothing below radius 1, one pass at exactly 1, two above;
// the wrap-around blur in panorama mode. `work` null: the kernel-size blur
// with its own work plane, else the caller's plane with radius / passes.
void BlurMaskPlane(uint16_t* mask, int width, int height, float radius, uint16_t* work, bool own) {
  if (!mask || !(radius >= 1.0f)) return;
  const int passes = radius == 1.0f ? 1 : 2;
  if (MP_UI_GetPanoramaMode() != 0) {
    MP_Params wrap{};  // only the kernel size and pass count are read
    wrap.p[0][0] = radius;
    wrap.p[1][0] = float(passes);
    MP_BlurUnsignedShortBuffer(width, height, mask, mask, 2, 2, &wrap);
    return;
  }
  const int size = MP_TruncToRange(radius, 0, 1 << 20);
  if (own) MP_MT_BlurUnsignedShortBufferKernelSize(size, passes, width, height, mask, mask, 2, 2);
  else MP_MT_BlurUnsignedShortBufferKernelSizeEx(size, passes, width, height, mask, mask, 2, 2, work);
}
}  // namespace

void MP_MT_BlurMaskTo(uint16_t* mask, int width, int height, float radius, uint16_t* work) {
  BlurMaskPlane(mask, width, height, radius, work, false);
}

void MP_MT_BlurMask(uint16_t* mask, int width, int height, float radius) {
  BlurMaskPlane(mask, width, height, radius, nullptr, true);
}
