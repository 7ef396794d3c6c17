// Stencil quality, best-match search and detail view.
#include "operators/masks/stencil_search.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/buffers.h"
#include "core/colormath.h"
#include "core/colorwheel.h"
#include "core/cpu_features.h"
#include "core/mathutil.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "image/image_stats.h"
#include "image/resample.h"
#include "mp_params.h"
#include "mp_types.h"
#include "operators/colour/bw_points.h"
#include "operators/hdr/signed_maps.h"

MP_StencilQuality MP_StencilQualitySettings = {5, 0.75f, 1.0f, 0.25f};
float MP_StencilDetailCurve[65536];

namespace {

constexpr float kTwoPi = 6.2831855f;
constexpr int kMaxBands = 64;

struct BandResult {
  bool found;
  float x, y, meanError;
};

struct SearchJob {
  int width, height;  // search picture
  const uint16_t* picture;
  const uint8_t* mask;
  const uint16_t* features;  // kLanes values per pixel (see FillFeatures)
  float targetX, targetY, radius;
  MP_StencilQuality q;
  int bands;
  BandResult* results;
};

// Per pixel: R, G, B and the colour direction's bytes times 256, two lanes
// of 0. The sample difference of two pixels is then the sum of the eight
// lane differences.
constexpr int kLanes = 8;

inline uint32_t Direction(const uint16_t* p) {
  return MP_DirectionTable[(p[0] >> 11) * 1024 + (p[1] >> 11) * 32 + (p[2] >> 11)];
}

void FillFeatures(const uint16_t* picture, int w, int h, uint16_t* f) {
  MP_BandPlan plan;
  plan.total = uint32_t(h);
  plan.bands = MP_UI_GetIdealThreadCount();
  MP_ParallelPlan(plan, [&](uint32_t first, uint32_t end, uint32_t) {
    for (size_t i = size_t(first) * w; i < size_t(end) * w; ++i) {
      const uint16_t* p = picture + 3 * i;
      const uint32_t d = Direction(p);
      uint16_t* o = f + kLanes * i;
      o[0] = p[0], o[1] = p[1], o[2] = p[2];
      o[3] = uint16_t((d >> 16 & 0xFF) << 8), o[4] = uint16_t((d >> 8 & 0xFF) << 8), o[5] = uint16_t((d & 0xFF) << 8);
      o[6] = o[7] = 0;
    }
  });
}

// Sum over the samples of one ray of the lane differences, 32-bit lanes.
inline int RaySumPlain(const uint16_t* cand, const uint16_t* target, const ptrdiff_t* off, int K) {
  int sum = 0;
  for (int k = 0; k < K; ++k)
    for (int l = 0; l < kLanes; ++l) sum += std::abs(int(cand[off[k] + l]) - int(target[kLanes * k + l]));
  return sum;
}

#if defined(__SSE2__)
inline int RaySumSse2(const uint16_t* cand, const uint16_t* target, const ptrdiff_t* off, int K) {
  const __m128i zero = _mm_setzero_si128();
  __m128i acc = zero;
  for (int k = 0; k < K; ++k) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cand + off[k]));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target + kLanes * k));
    const __m128i d = _mm_or_si128(_mm_subs_epu16(a, b), _mm_subs_epu16(b, a));
    acc = _mm_add_epi32(acc, _mm_add_epi32(_mm_unpacklo_epi16(d, zero), _mm_unpackhi_epi16(d, zero)));
  }
  acc = _mm_add_epi32(acc, _mm_shuffle_epi32(acc, _MM_SHUFFLE(1, 0, 3, 2)));
  acc = _mm_add_epi32(acc, _mm_shuffle_epi32(acc, _MM_SHUFFLE(2, 3, 0, 1)));
  return _mm_cvtsi128_si32(acc);
}
#endif

inline int RaySum(bool sse2, const uint16_t* cand, const uint16_t* target, const ptrdiff_t* off, int K) {
#if defined(__SSE2__)
  if (sse2) return RaySumSse2(cand, target, off, K);
#endif
  (void)sse2;
  return RaySumPlain(cand, target, off, K);
}

void SearchBand(const SearchJob& j, int band) {
  BandResult& out = j.results[band];
  out = BandResult{false, -1.0f / float(j.width), -1.0f / float(j.height), 0.0f};
  const int w = j.width, h = j.height, K = j.q.samples;
  const float R = j.radius * float(MP_MinI(w, h));
  const int Ri = int(R);
  const float din = j.q.inner * R, dout = j.q.outer * R;
  const float nf = MP_MaxF(j.q.density * kTwoPi * R, 1.0f);
  const int n = int(nf);
  const int tx = MP_MinI(int(float(w) * j.targetX), w - 1), ty = MP_MinI(int(float(h) * j.targetY), h - 1);
  auto inside = [w, h](int x, int y) { return x >= 0 && x < w && y >= 0 && y < h; };
  const bool sse2 = MP_CPU_Has(MP_CpuLevel::Sse2);
  // The rays whose outermost sample lies inside the picture around the
  // target, in ray order: their sample offsets (in feature values), their
  // outermost sample, and the target's features at their samples.
  std::vector<ptrdiff_t> off;
  std::vector<int> outerX, outerY;
  std::vector<uint16_t> target;
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (int r = 0; r < n; ++r) {
    const float a = float(r) / nf * kTwoPi;
    const float s = sinf(a), c = cosf(a);
    int dx[64], dy[64];
    for (int k = 0; k < K; ++k) {
      const float d = K > 1 ? (float(K - 1 - k) * dout + float(k) * din) / float(K - 1) : dout;
      dx[k] = int(d * s);
      dy[k] = int(d * c);
    }
    if (!inside(tx + dx[0], ty + dy[0])) continue;
    outerX.push_back(dx[0]), outerY.push_back(dy[0]);
    minX = MP_MinI(minX, dx[0]), maxX = MP_MaxI(maxX, dx[0]), minY = MP_MinI(minY, dy[0]), maxY = MP_MaxI(maxY, dy[0]);
    for (int k = 0; k < K; ++k) {
      off.push_back((ptrdiff_t(dy[k]) * w + dx[k]) * kLanes);
      const uint16_t* f = j.features + (size_t(ty + dy[k]) * w + (tx + dx[k])) * kLanes;
      target.insert(target.end(), f, f + kLanes);
    }
  }
  const int rays = int(outerX.size());
  // Rays are visited spread around the circle rather than neighbour after
  // neighbour: a poor candidate reaches the best sum after fewer rays. The
  // sums are integers, so the order changes no result.
  std::vector<int> order(static_cast<size_t>(rays));
  {
    int stride = MP_MaxI(1, int(float(rays) * 0.381966f + 0.5f));
    auto gcd = [](int a, int b) {
      while (b) a %= b, std::swap(a, b);
      return a;
    };
    while (rays > 1 && gcd(stride, rays) != 1) ++stride;
    for (int k = 0; k < rays; ++k) order[size_t(k)] = int(int64_t(k) * stride % rays);
  }
  int64_t best = int64_t(double(K) * double(nf) * 3.0 * 65535.0);
  int bestX = -1, bestY = -1, bestSamples = 0;
  for (int y = Ri; y + Ri < h; ++y) {
    const uint8_t* m = j.mask + size_t(y) * w;
    const bool rowInside = y + minY >= 0 && y + maxY < h;
    for (int x = band; x < w; x += j.bands) {
      if (x < Ri || x + Ri >= w || m[x]) continue;
      // Every ray counts when all outermost samples lie inside around the candidate.
      const bool all = rowInside && x + minX >= 0 && x + maxX < w;
      const uint16_t* cand = j.features + (size_t(y) * w + x) * kLanes;
      int64_t sum = 0;
      int samples = 0;
      bool stopped = false;
      for (int k = 0; k < rays; ++k) {
        const int r = order[size_t(k)];
        if (!all && !inside(x + outerX[size_t(r)], y + outerY[size_t(r)])) continue;
        sum += RaySum(sse2, cand, target.data() + size_t(r) * K * kLanes, off.data() + size_t(r) * K, K);
        samples += K;
        if (sum >= best) {
          stopped = true;
          break;
        }
      }
      if (!stopped && sum < best) best = sum, bestX = x, bestY = y, bestSamples = samples;
    }
  }
  if (bestX < 0) return;
  out.found = true;
  out.x = float(bestX) / float(w);
  out.y = float(bestY) / float(h);
  // A candidate that no ray reached (all outside) has no error to average.
  out.meanError = bestSamples > 0 ? float(double(best) / 65535.0 / 3.0 / double(bestSamples)) : 0.0f;
}

}  // namespace

void MP_SetStencilQuality(int level) {
  MP_StencilQuality& q = MP_StencilQualitySettings;
  if (level <= 0 || level == 100) q = {3, 0.75f, 1.0f, 0.2f};
  else if (level == 1) q = {5, 0.75f, 1.0f, 0.25f};
  else if (level == 2) q = {7, 0.75f, 1.0f, 0.3f};
  else if (level == 3) q = {9, 0.75f, 1.1f, 0.35f};
  else if (level == 4) q = {11, 0.75f, 1.2f, 0.4f};
  else if (level == 99) q = {2, 0.75f, 1.0f, 0.1f};
}

int MP_StencilMarkCircle(float centreX, float centreY, float radius, int width, int height, uint8_t* mask) {
  if (!mask) return MP_ZEROPOINTER;
  float R = float(MP_MinI(width, height)) * radius;
  const int Ri = int(R);
  if (R <= 0.0f) R = 0.001f;
  const int cx = int(float(width) * centreX), cy = int(float(height) * centreY);
  const float R2 = R * R;
  for (int dy = -Ri; dy <= Ri; ++dy) {
    const int y = cy + dy;
    if (y < 0 || y >= height) continue;
    for (int dx = -Ri; dx <= Ri; ++dx) {
      const int x = cx + dx;
      if (x < 0 || x >= width) continue;
      if (float(dx * dx) < R2 - float(dy * dy)) mask[size_t(y) * width + x] = 1;
    }
  }
  return MP_SUCCESS;
}

int MP_StencilFindBestMatch(float scale, int count, int index, const float* targetX, const float* targetY,
                            const float* radius, int width, int height, const uint16_t* picture,
                            float* sourceX, float* sourceY) {
  const double start = MP_GetTicks();
  if (!picture || !targetX || !targetY || !radius || !sourceX || !sourceY || index < 0 || width < 1 ||
      height < 1)
    return MP_ZEROPOINTER;
  const float tX = targetX[index], tY = targetY[index];
  if (!(tX >= 0.0f && tX <= 1.0f) || !(tY >= 0.0f && tY <= 1.0f)) {
    *sourceX = *sourceY = -1.0f;
    return -3;
  }
  const int bands = MP_MinI(MP_UI_GetIdealThreadCount(), kMaxBands);
  float ws = float(width), hs = float(height);
  if (scale < 1.0f) {
    const float budget = (scale * 0.9f + 0.1f) * float(width) * float(height);
    while (ws * hs > budget) ws *= 0.99f, hs *= 0.99f;
  }
  const int sw = MP_MaxI(int(ws), 1), sh = MP_MaxI(int(hs), 1);
  auto* search = static_cast<uint16_t*>(MP_MallocLarge(uint64_t(sw) * uint64_t(sh) * 6));
  auto* mask = static_cast<uint8_t*>(MP_MallocLarge(uint64_t(sw) * uint64_t(sh)));
  auto* features = static_cast<uint16_t*>(MP_MallocLarge(uint64_t(sw) * uint64_t(sh) * kLanes * 2));
  if (!search || !mask || !features) {
    MP_FreeLarge(search);
    MP_FreeLarge(mask);
    MP_FreeLarge(features);
    *sourceX = *sourceY = -1.0f;
    return MP_OUTOFMEMORY;
  }
  if (scale < 1.0f)
    MP_MT_zoomPictureRect(float(sw), float(sh), float(sw), float(width), float(height), 0.0f, 0.0f, float(width),
                          float(height), picture, search);
  else
    std::memcpy(search, picture, size_t(sw) * size_t(sh) * 6);
  FillFeatures(search, sw, sh, features);
  MP_FreeLarge(search);  // the search reads the features only
  search = nullptr;
  std::memset(mask, 0, size_t(sw) * size_t(sh));
  const float pixel = 1.0f / float(MP_MinI(width, height));
  for (int i = 0; i < count; ++i)
    MP_StencilMarkCircle(targetX[i], targetY[i], radius[i] + radius[index] + pixel, sw, sh, mask);

  BandResult results[kMaxBands];
  SearchJob job{sw, sh, nullptr, mask, features, tX, tY, radius[index], MP_StencilQualitySettings, bands, results};
  for (int b = 0; b < bands; ++b) results[b].found = false;
  MP_BandPlan plan;
  plan.total = uint32_t(bands);
  plan.bands = bands;
  plan.rule = MP_BandRule::Integer;
  MP_ParallelPlan(plan, [&](uint32_t f, uint32_t e, uint32_t) {
    for (uint32_t b = f; b < e; ++b) SearchBand(job, int(b));
  });
  int chosen = -1;
  for (int b = 0; b < bands; ++b)
    if (results[b].found && (chosen < 0 || results[b].meanError < results[chosen].meanError)) chosen = b;
  MP_FreeLarge(search);
  MP_FreeLarge(mask);
  MP_FreeLarge(features);
  int rc = -3;
  if (chosen >= 0) {
    *sourceX = results[chosen].x, *sourceY = results[chosen].y;
    rc = MP_SUCCESS;
  } else {
    *sourceX = -1.0f / ws, *sourceY = -1.0f / hs;
  }
  MP_Log("%6.2f ms - MP_StencilFindBestMatch - r=%5.3f - ME: %8.6f - Circle: %d \n", MP_GetElapsedMs(start),
         double(radius[index]), chosen >= 0 ? double(results[chosen].meanError) : -1.0, job.q.samples);
  return rc;
}

void MP_CalcStencilDetailMap(float strength, int width, int height, const uint16_t* source, uint16_t* destination) {
  if (!source || !destination || width < 1 || height < 1) return;
  const size_t n = size_t(width) * size_t(height);
  auto* grey = static_cast<int16_t*>(MP_MallocLarge(uint64_t(n) * 2));
  if (!grey) return;
  const int T = MP_UI_GetIdealThreadCount();
  MP_BandPlan rows;
  rows.total = uint32_t(height);
  rows.bands = T;
  rows.rule = MP_BandRule::Integer;
  MP_ParallelPlan(rows, [&](uint32_t f, uint32_t e, uint32_t) {
    for (size_t i = size_t(f) * width; i < size_t(e) * width; ++i) {
      const uint16_t* p = source + 3 * i;
      grey[i] = int16_t((uint32_t(p[0]) + 2u * p[1] + p[2]) >> 3);
    }
  });
  MP_Params box{};
  box.p[0][0] = 6.0f;
  box.p[1][0] = 2.0f;
  MP_BoxBlurSigned16(width, height, grey, grey, 2, 2, &box);
  const float e2 = 2.0f * (0.8f - 0.5f * strength);
  MP_BandPlan curve;
  curve.total = 65536;
  curve.bands = T;
  curve.rule = MP_BandRule::Integer;
  MP_ParallelPlan(curve, [&](uint32_t f, uint32_t e, uint32_t) {
    for (uint32_t i = f; i < e; ++i)
      MP_StencilDetailCurve[i] = float(std::pow(double(i) / 65535.0, double(e2)) * 65535.0);
  });
  const int a = int((0.96f + 0.04f * strength) * 256.0f);
  const double norm = 8.0 * 32767.0 * 32767.0;
  MP_ParallelPlan(rows, [&](uint32_t f, uint32_t e, uint32_t) {
    for (uint32_t yy = f; yy < e; ++yy) {
      const int y = int(yy);
      const int16_t* r[3] = {grey + size_t(MP_MaxI(y - 1, 0)) * width, grey + size_t(y) * width,
                             grey + size_t(MP_MinI(y + 1, height - 1)) * width};
      for (int x = 0; x < width; ++x) {
        const int xl = MP_MaxI(x - 1, 0), xr = MP_MinI(x + 1, width - 1);
        const int c = r[1][x];
        int64_t sum = 0;
        const int cols[3] = {xl, x, xr};
        for (int k = 0; k < 3; ++k)
          for (int m = 0; m < 3; ++m) {
            if (k == 1 && m == 1) continue;
            const int64_t d = int64_t(r[k][cols[m]]) - c;
            sum += d * d;
          }
        const double d = std::sqrt(double(sum) / norm);
        const int idx = MP_ClampI(int(d * 65535.0), 0, 65535);
        const int t = int(MP_StencilDetailCurve[idx]);
        uint16_t* px = destination + (size_t(y) * width + x) * 3;
        const uint16_t* sp = source + (size_t(y) * width + x) * 3;
        for (int ch = 0; ch < 3; ++ch) px[ch] = uint16_t((int(sp[ch]) * (256 - a) + t * a) >> 8);
      }
    }
  });
  MP_FreeLarge(grey);
  MP_Params block{};
  block.loopstep = MP_UI_GetLoopStep();
  MP_UI_GetLuminanceWeights(&block.lumr, &block.lumg, &block.lumb);
  block.kernel_exponent = MP_UI_GetKernelExponent();
  block.previewscalingfactor = 1.0f;
  MP_GetLuminanceMinMax(float(width), float(height), destination, &block.lummin, &block.lummax);
  block.p[0][0] = 0.0f;
  block.p[0][1] = 100.0f;
  MP_calcPixelautomaticbwpoint(width, height, destination, destination, 6, 6, &block);
}
