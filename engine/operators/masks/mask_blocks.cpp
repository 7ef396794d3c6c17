// Grey16 mask building blocks.
#include "operators/masks/mask_blocks.h"

#include <cmath>

#include "core/taskpool.h"
#include "mp_types.h"
#include "operators/sharpen/pending_deps.h"

uint32_t MP_MaskStretchTable[65536];

int MP_MaskBandCap(int jobs, int width, int height) {
  const int64_t px = int64_t(width) * int64_t(height);
  int j = jobs < 1 ? 1 : jobs;
  if (j > 8 && px < 250000)
    j = 8;
  else if (j > 12 && px < 500000)
    j = 12;
  else if (j > 16 && px < 1000000)
    j = 16;
  else if (j > 32 && px < 1500000)
    j = 32;
  return j;
}

namespace {

// Luminance addition of the mask write rule.
inline int LumAdd(float s, uint32_t l) {
  if (s > 0.0f) {
    const int a = (int(l) - 32768 > 0 ? int(l) - 32768 : 0) * 2;
    return int(float(a) * s);
  }
  if (s < 0.0f) {
    const int a = (int(l) < 32767 ? int(l) : 32767) * 2 - 65534;
    return int(float(a) * s);
  }
  return 0;
}

inline uint16_t WriteRule(float v, int add, float sign) {
  int out = int(v) + add;
  if (out > 65535) out = 65535;
  return uint16_t(sign < 0.0f ? 65535 - out : out);
}

void DetailRows(float contrast, float strength, float sign, int w, int h, const uint16_t* lum,
                uint16_t* mask, int y0, int y1, uint16_t* bandMin, uint16_t* bandMax) {
  const float e = 0.8f - 0.799f * sqrtf(contrast);
  const float lo = ((1.0f - contrast) * 0.99f + 0.01f) * 0.0001f;
  const float k = MP_U16_TO_FLOAT;
  const bool pano = MP_UI_GetPanoramaMode() != 0;
  static constexpr int kW[3][3] = {{1, 2, 1}, {2, 4, 2}, {1, 2, 1}};
  uint16_t mn = 65535, mx = 0;
  for (int y = y0; y < y1; ++y) {
    const uint16_t* r0 = lum + int64_t(y > 0 ? y - 1 : 0) * w;
    const uint16_t* r1 = lum + int64_t(y) * w;
    const uint16_t* r2 = lum + int64_t(y + 1 < h ? y + 1 : h - 1) * w;
    uint16_t* out = mask + int64_t(y) * w;
    auto emit = [&](int x, float V) {
      const float mval = powf(V * (1.0f - lo) + lo, e) * 65535.0f;
      const uint16_t o = WriteRule(mval, LumAdd(strength, r1[x]), sign);
      out[x] = o;
      if (o < mn) mn = o;
      if (o > mx) mx = o;
    };
    for (int x = 1; x + 1 < w; ++x) {
      const int v[9] = {r0[x - 1], r0[x], r0[x + 1], r1[x - 1], r1[x],
                        r1[x + 1], r2[x - 1], r2[x], r2[x + 1]};
      int sum = 0;
      for (int i = 0; i < 9; ++i) sum += v[i];
      const float M = float(sum) * 0.11111111f;
      float acc = 0.0f;
      for (int i = 0; i < 9; ++i) {
        const float d = M - float(v[i]);
        acc += float(kW[i / 3][i % 3]) * (d * d);
      }
      emit(x, acc * k * k * 0.0625f);
    }
    // First and last column: neighbours outside are left out (or wrap).
    const int edges[2] = {0, w - 1};
    for (int ei = 0; ei < (w > 1 ? 2 : 1); ++ei) {
      const int x = edges[ei];
      int vals[9], wts[9], n = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        const int yy = y + dy;
        if (yy < 0 || yy >= h) continue;
        for (int dx = -1; dx <= 1; ++dx) {
          int xx = x + dx;
          if (xx < 0 || xx >= w) {
            if (!pano) continue;
            xx = (xx + w) % w;
          }
          vals[n] = lum[int64_t(yy) * w + xx];
          wts[n] = kW[dy + 1][dx + 1];
          ++n;
        }
      }
      int sum = 0, ws = 0;
      for (int i = 0; i < n; ++i) {
        sum += vals[i];
        ws += wts[i];
      }
      const float M = float(sum) / float(n);
      float acc = 0.0f;
      for (int i = 0; i < n; ++i) {
        const float d = M - float(vals[i]);
        acc += float(wts[i]) * (d * d);
      }
      emit(x, acc * k * k / float(ws));
    }
  }
  if (bandMin) *bandMin = mn;
  if (bandMax) *bandMax = mx;
}

void FillStretchTable(int lo, int hi, int tasks) {
  if (hi > lo) {
    MP_ParallelBands(65536, tasks, [&](uint32_t b, uint32_t e, uint32_t) {
      for (uint32_t v = b; v < e; ++v) {
        int t = 4 * ((int(v) - lo) * 16383 / (hi - lo));
        MP_MaskStretchTable[v] = uint32_t(t < 0 ? 0 : (t > 65535 ? 65535 : t));
      }
    });
  } else {
    for (int v = 0; v < 65536; ++v) MP_MaskStretchTable[v] = 65535;
  }
}

}  // namespace

void MP_MT_CalcMaskLuminance(const uint16_t* src, const uint16_t* smoothed, uint16_t* lum,
                             int width, int height, const MP_Params* params) {
  const uint32_t wr = uint32_t(params->lumr * 16384.0f), wg = uint32_t(params->lumg * 16384.0f),
                 wb = uint32_t(params->lumb * 16384.0f);
  const int jobs = MP_MaskBandCap(MP_UI_GetIdealThreadCount(), width, height);
  const bool smooth = smoothed && MP_UI_GetPrecalcSmooth() > 0;
  MP_ParallelBands(uint32_t(height), jobs, [&](uint32_t y0, uint32_t y1, uint32_t) {
    for (int64_t i = int64_t(y0) * width; i < int64_t(y1) * width; ++i) {
      const uint16_t* p = (smooth ? smoothed : src) + 3 * i;
      lum[i] = uint16_t((p[0] * wr + p[1] * wg + p[2] * wb) >> 14);
    }
  });
}

void MP_MT_CalcMaskDetail(float contrast, float strength, float sign, int, int jobs, int width,
                          int height, const uint16_t* lum, uint16_t* mask, const MP_Params*) {
  if (!lum || !mask) return;
  const int j = MP_MaskBandCap(jobs, width, height);
  MP_ParallelBands(uint32_t(height), j, [&](uint32_t y0, uint32_t y1, uint32_t) {
    DetailRows(contrast, strength, sign, width, height, lum, mask, int(y0), int(y1), nullptr,
               nullptr);
  });
}

void MP_MT_CalcMaskDetailSR(float contrast, float strength, float sign, int, int jobs, int width,
                            int height, const uint16_t* lum, uint16_t* mask, const MP_Params*) {
  if (!lum || !mask) return;
  int j = MP_MaskBandCap(jobs, width, height);
  if (j > 64) j = 64;
  uint16_t mins[64], maxs[64];
  for (int i = 0; i < 64; ++i) {
    mins[i] = 65535;
    maxs[i] = 0;
  }
  MP_ParallelBands(uint32_t(height), j, [&](uint32_t y0, uint32_t y1, uint32_t b) {
    DetailRows(contrast, strength, sign, width, height, lum, mask, int(y0), int(y1), &mins[b],
               &maxs[b]);
  });
  int lo = 65535, hi = 0;
  for (int i = 0; i < j; ++i) {
    if (mins[i] < lo) lo = mins[i];
    if (maxs[i] > hi) hi = maxs[i];
  }
  const int T = MP_UI_GetIdealThreadCount();
  FillStretchTable(lo, hi, T < 8 ? T : 8);
}

void MP_MT_StretchMask(uint16_t* mask, int width, int height, const MP_Params*) {
  const int T = MP_UI_GetIdealThreadCount();
  const int j = MP_MaskBandCap(T < 64 ? T : 64, width, height);
  uint16_t mins[64], maxs[64];
  for (int i = 0; i < 64; ++i) {
    mins[i] = 65535;
    maxs[i] = 0;
  }
  MP_ParallelBands(uint32_t(height), j, [&](uint32_t y0, uint32_t y1, uint32_t b) {
    uint16_t mn = 65535, mx = 0;
    for (int64_t i = int64_t(y0) * width; i < int64_t(y1) * width; ++i) {
      if (mask[i] < mn) mn = mask[i];
      if (mask[i] > mx) mx = mask[i];
    }
    mins[b] = mn;
    maxs[b] = mx;
  });
  int lo = 65535, hi = 0;
  for (int i = 0; i < j; ++i) {
    if (mins[i] < lo) lo = mins[i];
    if (maxs[i] > hi) hi = maxs[i];
  }
  FillStretchTable(lo, hi, j);
  if (hi <= lo) return;
  MP_ParallelBands(uint32_t(height), j, [&](uint32_t y0, uint32_t y1, uint32_t) {
    for (int64_t i = int64_t(y0) * width; i < int64_t(y1) * width; ++i)
      mask[i] = uint16_t(MP_MaskStretchTable[mask[i]]);
  });
}
