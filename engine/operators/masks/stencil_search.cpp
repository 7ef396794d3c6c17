// Stencil quality, best-match search and detail view.
#include "operators/masks/stencil_search.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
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
#include "framework/operator_args_view.h"
#include "operators/colour/bw_points.h"
#include "operators/colour/bw_points_args.h"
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

// A sample of a pixel is eight lanes: R, G, B, 0 and the colour
// direction's three bytes times 256, 0. The sample difference of two pixels
// is the sum of the lane differences. The lanes are made from the picture
// and the coarse plane when they are needed, so no plane of them is kept.
constexpr int kLanes = 8;
// Samples summed between two comparisons with the best sum.
constexpr int kGroup = 8;

inline uint32_t Direction(const uint16_t* p) {
  return MP_DirectionTable[(p[0] >> 11) * 1024 + (p[1] >> 11) * 32 + (p[2] >> 11)];
}

// The coarse plane of the lower bound: per pixel the high bytes of R, G and
// B and the colour direction's three bytes in one 64-bit word. A channel
// difference is at least 256 times its high bytes' difference less 255, so
// a sample's difference is at least 256 times the sum of the six byte
// differences less 3 * 255.
constexpr int kCoarseLoss = 3 * 255;

// The sum of the byte differences of two coarse words.
inline int ByteDifference(uint64_t a, uint64_t b) {
  int d = 0;
  for (int i = 0; i < 8; ++i) d += std::abs(int(a >> (8 * i) & 255) - int(b >> (8 * i) & 255));
  return d;
}

// The coarse plane, and the mask cleared band by band with it (its first
// touch costs as much as the plane's).
void FillCoarse(const uint16_t* picture, int w, int h, uint64_t* coarse, uint8_t* mask) {
  MP_BandPlan plan;
  plan.total = uint32_t(h);
  plan.bands = MP_UI_GetIdealThreadCount();
  MP_ParallelPlan(plan, [&](uint32_t first, uint32_t end, uint32_t) {
    std::memset(mask + size_t(first) * w, 0, size_t(end - first) * w);
    for (size_t i = size_t(first) * w; i < size_t(end) * w; ++i) {
      const uint16_t* p = picture + 3 * i;
      const uint32_t d = Direction(p);
      coarse[i] = uint64_t(p[0] >> 8) | uint64_t(p[1] >> 8) << 8 | uint64_t(p[2] >> 8) << 16 |
                  uint64_t(d >> 16 & 0xFF) << 24 | uint64_t(d >> 8 & 0xFF) << 32 | uint64_t(d & 0xFF) << 40;
    }
  });
}

// The eight lanes of pixel i.
inline void PixelLanes(const uint16_t* picture, const uint64_t* coarse, size_t i, uint16_t* lanes) {
  const uint16_t* p = picture + 3 * i;
  const uint64_t c = coarse[i];
  lanes[0] = p[0], lanes[1] = p[1], lanes[2] = p[2], lanes[3] = 0;
  lanes[4] = uint16_t((c >> 24 & 0xFF) << 8), lanes[5] = uint16_t((c >> 32 & 0xFF) << 8);
  lanes[6] = uint16_t((c >> 40 & 0xFF) << 8), lanes[7] = 0;
}

// The sample difference of pixel i against a sample's lanes.
inline int SampleDifference(const uint16_t* picture, const uint64_t* coarse, size_t i, const uint16_t* b) {
  uint16_t a[kLanes];
  PixelLanes(picture, coarse, i, a);
  int d = 0;
  for (int l = 0; l < kLanes; ++l) d += std::abs(int(a[l]) - int(b[l]));
  return d;
}

// The sum of the sample differences over n samples (the pixel at
// cand + off[k] against the target's lanes k). After each group of samples
// the sum is compared with `limit`: a result at or above it may be a partial
// sum and only means "not better"; below it, it is the exact sum. All forms
// give the same results.
using SumFn = int64_t (*)(const uint16_t* picture, const uint64_t* coarse, size_t cand, const ptrdiff_t* off,
                          const uint16_t* target, int n, int64_t limit);

int64_t SumPlain(const uint16_t* picture, const uint64_t* coarse, size_t cand, const ptrdiff_t* off,
                 const uint16_t* target, int n, int64_t limit) {
  int64_t sum = 0;
  for (int s = 0; s < n; s += kGroup) {
    const int e = MP_MinI(n, s + kGroup);
    for (int k = s; k < e; ++k)
      sum += SampleDifference(picture, coarse, size_t(ptrdiff_t(cand) + off[k]), target + kLanes * k);
    if (sum >= limit) break;
  }
  return sum;
}

#if defined(__x86_64__) || defined(__i386__)
inline int HorizontalSum(__m128i acc) {
  acc = _mm_add_epi32(acc, _mm_shuffle_epi32(acc, _MM_SHUFFLE(1, 0, 3, 2)));
  acc = _mm_add_epi32(acc, _mm_shuffle_epi32(acc, _MM_SHUFFLE(2, 3, 0, 1)));
  return _mm_cvtsi128_si32(acc);
}

// Pixel i's lanes in one register: R and G in one load, B in another (no
// read past the pixel), the direction bytes of the coarse word widened to
// their high bytes.
inline __m128i PixelLanesSse2(const uint16_t* picture, const uint64_t* coarse, size_t i) {
  const uint16_t* p = picture + 3 * i;
  uint32_t rg;
  std::memcpy(&rg, p, 4);
  const __m128i rgb = _mm_insert_epi16(_mm_cvtsi32_si128(int(rg)), p[2], 2);
  const uint64_t bytes = coarse[i] >> 24 & 0xFFFFFF;
  const __m128i dir =
      _mm_unpacklo_epi8(_mm_setzero_si128(), _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&bytes)));
  return _mm_unpacklo_epi64(rgb, dir);
}

// One sample's lane differences added to four 32-bit sums (a group of 8
// samples stays far below 2^31).
inline __m128i AddSampleSse2(__m128i acc, __m128i va, const uint16_t* b) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
  const __m128i d = _mm_or_si128(_mm_subs_epu16(va, vb), _mm_subs_epu16(vb, va));
  return _mm_add_epi32(acc, _mm_add_epi32(_mm_unpacklo_epi16(d, zero), _mm_unpackhi_epi16(d, zero)));
}

int64_t SumSse2(const uint16_t* picture, const uint64_t* coarse, size_t cand, const ptrdiff_t* off,
                const uint16_t* target, int n, int64_t limit) {
  int64_t sum = 0;
  for (int s = 0; s < n; s += kGroup) {
    const int e = MP_MinI(n, s + kGroup);
    __m128i acc = _mm_setzero_si128();
    for (int k = s; k < e; ++k)
      acc = AddSampleSse2(acc, PixelLanesSse2(picture, coarse, size_t(ptrdiff_t(cand) + off[k])),
                          target + kLanes * k);
    sum += HorizontalSum(acc);
    if (sum >= limit) break;
  }
  return sum;
}
#endif

// Few candidates get an exact sum (the lower bound ends the others), so one
// vector form serves every processor from SSE2 on.
SumFn PickSum() {
#if defined(__x86_64__) || defined(__i386__)
  if (MP_CPU_Has(MP_CpuLevel::Sse2)) return &SumSse2;
#endif
  return &SumPlain;
}

constexpr int64_t kNoLimit = INT64_MAX;

struct Best {
  int64_t sum;
  int x, y, samples;
};

// What every stage of one search reads: the search picture, its coarse
// plane and its mask, the rays that lie inside around the target (for
// candidates near the border, which only some rays reach) and all their
// samples (for the others), ordered so that poor candidates reach the best
// sum soonest. The sums are integers, so no order changes a result.
struct Search {
  int w = 0, h = 0, Ri = 0, K = 0, bands = 1;
  const uint16_t* picture = nullptr;
  const uint8_t* mask = nullptr;
  SumFn sum = &SumPlain;
  int rays = 0;
  std::vector<ptrdiff_t> rayOff;    // K offsets a ray, in pixels
  std::vector<uint16_t> rayTarget;  // the target's lanes at them
  std::vector<int> outerX, outerY;  // each ray's outermost sample
  std::vector<int> order;           // rays spread around the circle
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  std::vector<ptrdiff_t> off;  // every sample of every ray
  std::vector<uint16_t> target;
  int64_t initial = 0;  // the sum every candidate must beat
  // The lower bound over the first samples of that order: their offsets in
  // the coarse plane and the target's values there.
  const uint64_t* coarse = nullptr;
  std::vector<ptrdiff_t> boundOff;
  std::vector<uint64_t> boundTarget;

  bool Candidate(int x, int y) const {
    return x >= Ri && x + Ri < w && y >= Ri && y + Ri < h && !mask[size_t(y) * w + x];
  }
  // Every ray counts when all outermost samples lie inside around (x, y).
  bool AllRays(int x, int y) const { return y + minY >= 0 && y + maxY < h && x + minX >= 0 && x + maxX < w; }
  // The complete sum of candidate (x, y) and its sample count, or a sum at
  // or above `limit`.
  int64_t Evaluate(int x, int y, int64_t limit, int* samples) const {
    const size_t cand = size_t(y) * w + x;
    if (AllRays(x, y)) {
      *samples = int(off.size());
      return sum(picture, coarse, cand, off.data(), target.data(), int(off.size()), limit);
    }
    int64_t total = 0;
    int n = 0;
    for (int k = 0; k < rays; ++k) {
      const int r = order[size_t(k)];
      const int ox = x + outerX[size_t(r)], oy = y + outerY[size_t(r)];
      if (ox < 0 || ox >= w || oy < 0 || oy >= h) continue;
      total += sum(picture, coarse, cand, rayOff.data() + size_t(r) * K, rayTarget.data() + size_t(r) * K * kLanes,
                   K, kNoLimit);
      n += K;
      if (total >= limit) break;
    }
    *samples = n;
    return total;
  }
  // Candidate (x, y) against the best of its band: replaces it when its
  // complete sum is strictly lower.
  void Offer(int x, int y, Best& best) const {
    int samples = 0;
    const int64_t s = Evaluate(x, y, best.sum, &samples);
    if (s < best.sum) best = Best{s, x, y, samples};
  }
};

// The rays of the target (tx, ty) whose outermost sample lies inside the
// picture, and the table of their samples.
void BuildRays(Search& s, int tx, int ty, float R, const MP_StencilQuality& q) {
  const int K = s.K;
  const float din = q.inner * R, dout = q.outer * R;
  const float nf = MP_MaxF(q.density * kTwoPi * R, 1.0f);
  const int n = int(nf);
  auto inside = [&s](int x, int y) { return x >= 0 && x < s.w && y >= 0 && y < s.h; };
  for (int r = 0; r < n; ++r) {
    const float a = float(r) / nf * kTwoPi;
    const float sn = sinf(a), c = cosf(a);
    int dx[64], dy[64];
    for (int k = 0; k < K; ++k) {
      const float d = K > 1 ? (float(K - 1 - k) * dout + float(k) * din) / float(K - 1) : dout;
      dx[k] = int(d * sn);
      dy[k] = int(d * c);
    }
    if (!inside(tx + dx[0], ty + dy[0])) continue;
    s.outerX.push_back(dx[0]), s.outerY.push_back(dy[0]);
    s.minX = MP_MinI(s.minX, dx[0]), s.maxX = MP_MaxI(s.maxX, dx[0]);
    s.minY = MP_MinI(s.minY, dy[0]), s.maxY = MP_MaxI(s.maxY, dy[0]);
    for (int k = 0; k < K; ++k) {
      s.rayOff.push_back(ptrdiff_t(dy[k]) * s.w + dx[k]);
      uint16_t f[kLanes];
      PixelLanes(s.picture, s.coarse, size_t(ty + dy[k]) * s.w + (tx + dx[k]), f);
      s.rayTarget.insert(s.rayTarget.end(), f, f + kLanes);
    }
  }
  s.rays = int(s.outerX.size());
  // Rays visited spread around the circle rather than neighbour after
  // neighbour: a poor candidate reaches the best sum after fewer rays.
  s.order.resize(size_t(s.rays));
  int stride = MP_MaxI(1, int(float(s.rays) * 0.381966f + 0.5f));
  auto gcd = [](int a, int b) {
    while (b) a %= b, std::swap(a, b);
    return a;
  };
  while (s.rays > 1 && gcd(stride, s.rays) != 1) ++stride;
  for (int k = 0; k < s.rays; ++k) s.order[size_t(k)] = int(int64_t(k) * stride % s.rays);
  s.off = s.rayOff;
  s.target = s.rayTarget;
}

// Orders the samples by their mean difference over a lattice of candidates
// that all rays reach, largest first: the samples that tell candidates
// apart come first.
// Returns the lattice's best candidate (x -1 when it has none).
Best OrderSamples(Search& s) {
  Best best{s.initial, -1, -1, 0};
  const int n = int(s.off.size());
  if (n == 0) return best;
  constexpr int kLattice = 32;
  std::vector<std::pair<int, int>> at;
  for (int j = 0; j < kLattice; ++j)
    for (int i = 0; i < kLattice; ++i) {
      const int x = s.Ri + int(int64_t(2 * i + 1) * (s.w - 2 * s.Ri) / (2 * kLattice));
      const int y = s.Ri + int(int64_t(2 * j + 1) * (s.h - 2 * s.Ri) / (2 * kLattice));
      if (s.Candidate(x, y) && s.AllRays(x, y)) at.emplace_back(x, y);
    }
  if (at.empty()) return best;
  std::vector<int64_t> sums(at.size(), 0);
  const int parts = MP_MaxI(1, MP_MinI(MP_UI_GetIdealThreadCount(), int(at.size())));
  std::vector<int64_t> totals(size_t(parts) * n, 0);
  MP_BandPlan plan;
  plan.total = uint32_t(at.size());
  plan.bands = parts;
  plan.rule = MP_BandRule::Integer;
  MP_ParallelPlan(plan, [&](uint32_t first, uint32_t end, uint32_t part) {
    int64_t* t = totals.data() + size_t(part) * n;
    for (uint32_t c = first; c < end; ++c) {
      const ptrdiff_t cand = ptrdiff_t(at[c].second) * s.w + at[c].first;
      for (int k = 0; k < n; ++k) {
        const int d = SampleDifference(s.picture, s.coarse, size_t(cand + s.off[size_t(k)]),
                                       s.target.data() + size_t(k) * kLanes);
        t[k] += d;
        sums[c] += d;
      }
    }
  });
  for (int p = 1; p < parts; ++p)
    for (int k = 0; k < n; ++k) totals[size_t(k)] += totals[size_t(p) * n + k];
  std::vector<int> idx(static_cast<size_t>(n));
  for (int k = 0; k < n; ++k) idx[size_t(k)] = k;
  std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) { return totals[size_t(a)] > totals[size_t(b)]; });
  std::vector<ptrdiff_t> off(static_cast<size_t>(n));
  std::vector<uint16_t> target(size_t(n) * kLanes);
  for (int k = 0; k < n; ++k) {
    off[size_t(k)] = s.off[size_t(idx[size_t(k)])];
    std::memcpy(&target[size_t(k) * kLanes], &s.target[size_t(idx[size_t(k)]) * kLanes], kLanes * 2);
  }
  s.off.swap(off);
  s.target.swap(target);
  for (size_t c = 0; c < at.size(); ++c)
    if (sums[c] < best.sum) best = Best{sums[c], at[c].first, at[c].second, n};
  return best;
}

// The first samples of the order for the lower bound.
constexpr int kBoundSamples = 256;

void BoundSamples(Search& s, int tx, int ty) {
  const int n = MP_MinI(int(s.off.size()), kBoundSamples);
  for (int k = 0; k < n; ++k) {
    const ptrdiff_t o = s.off[size_t(k)];
    s.boundOff.push_back(o);
    s.boundTarget.push_back(s.coarse[ptrdiff_t(ty) * s.w + tx + o]);
  }
}

// --- The lower bound on rows of candidates -------------------------------------

// Candidates a step of the lower bound: one row of a strip.
constexpr int kStrip = 64;
// Samples between two looks at whether the whole strip is already beaten.
constexpr int kBoundChunk = 16;

// For the kStrip candidates from `row` on (`lanes` of them valid), acc[i] =
// the sum over the n bound samples of the byte differences (coarse plane at
// candidate + off[k] against target[k]). Stops after a chunk of samples once
// every valid candidate's bound reaches `limit`; returns the samples summed.
// All forms give the same results.
using BoundFn = int (*)(const uint64_t* row, const ptrdiff_t* off, const uint64_t* target, int n, int lanes,
                        int64_t limit, int64_t* acc);

// The byte sum that a bound over `samples` samples must reach to reach
// `limit`.
inline int64_t BoundThreshold(int64_t limit, int samples) {
  if (limit >= (INT64_MAX >> 1)) return INT64_MAX;
  return (limit + int64_t(kCoarseLoss) * samples + 255) >> 8;
}

int BoundPlain(const uint64_t* row, const ptrdiff_t* off, const uint64_t* target, int n, int lanes, int64_t limit,
               int64_t* acc) {
  for (int i = 0; i < kStrip; ++i) acc[i] = 0;
  int k = 0;
  while (k < n) {
    const int e = MP_MinI(n, k + kBoundChunk);
    for (; k < e; ++k) {
      const uint64_t* p = row + off[k];
      for (int i = 0; i < kStrip; ++i) acc[i] += ByteDifference(p[i], target[k]);
    }
    const int64_t thr = BoundThreshold(limit, k);
    bool all = true;
    for (int i = 0; i < lanes && all; ++i) all = acc[i] >= thr;
    if (all) break;
  }
  return k;
}

#if defined(__x86_64__) || defined(__i386__)
int BoundSse2(const uint64_t* row, const ptrdiff_t* off, const uint64_t* target, int n, int lanes, int64_t limit,
              int64_t* acc) {
  constexpr int V = kStrip / 2;
  __m128i a[V];
  for (int v = 0; v < V; ++v) a[v] = _mm_setzero_si128();
  int k = 0;
  while (k < n) {
    const int e = MP_MinI(n, k + kBoundChunk);
    for (; k < e; ++k) {
      const uint64_t* p = row + off[k];
      const __m128i t = _mm_set1_epi64x(int64_t(target[k]));
      for (int v = 0; v < V; ++v)
        a[v] = _mm_add_epi64(a[v], _mm_sad_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 2 * v)), t));
    }
    for (int v = 0; v < V; ++v) _mm_storeu_si128(reinterpret_cast<__m128i*>(acc + 2 * v), a[v]);
    const int64_t thr = BoundThreshold(limit, k);
    bool all = true;
    for (int i = 0; i < lanes && all; ++i) all = acc[i] >= thr;
    if (all) break;
  }
  for (int v = 0; v < V; ++v) _mm_storeu_si128(reinterpret_cast<__m128i*>(acc + 2 * v), a[v]);
  return k;
}

__attribute__((target("avx2"))) int BoundAvx2(const uint64_t* row, const ptrdiff_t* off, const uint64_t* target,
                                              int n, int lanes, int64_t limit, int64_t* acc) {
  constexpr int V = kStrip / 4;
  __m256i a[V];
  // Lanes past the valid ones start beyond any threshold.
  alignas(32) int64_t start[kStrip];
  for (int i = 0; i < kStrip; ++i) start[i] = i < lanes ? 0 : (int64_t(1) << 40);
  for (int v = 0; v < V; ++v) a[v] = _mm256_load_si256(reinterpret_cast<const __m256i*>(start + 4 * v));
  int k = 0;
  while (k < n) {
    const int e = MP_MinI(n, k + kBoundChunk);
    for (; k < e; ++k) {
      const uint64_t* p = row + off[k];
      const __m256i t = _mm256_set1_epi64x(int64_t(target[k]));
      for (int v = 0; v < V; ++v)
        a[v] = _mm256_add_epi64(
            a[v], _mm256_sad_epu8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 4 * v)), t));
    }
    const __m256i thr = _mm256_set1_epi64x(BoundThreshold(limit, k));
    // Every lane at or above the threshold: none below it.
    __m256i below = _mm256_setzero_si256();
    for (int v = 0; v < V; ++v) below = _mm256_or_si256(below, _mm256_cmpgt_epi64(thr, a[v]));
    if (_mm256_testz_si256(below, below)) break;
  }
  for (int v = 0; v < V; ++v) {
    _mm256_store_si256(reinterpret_cast<__m256i*>(start + 4 * v), a[v]);
  }
  for (int i = 0; i < kStrip; ++i) acc[i] = i < lanes ? start[i] : 0;
  return k;
}
#endif

BoundFn PickBound() {
#if defined(__x86_64__) || defined(__i386__)
  if (MP_CPU_Has(MP_CpuLevel::Avx2)) return &BoundAvx2;
  if (MP_CPU_Has(MP_CpuLevel::Sse2)) return &BoundSse2;
#endif
  return &BoundPlain;
}

// Per band (the candidates whose column is the band's number modulo the
// band count) the earliest candidate, row by row and left to right, of the
// lowest complete sum below `start`. The candidates are cut into strips of kStrip columns (their samples then
// stay in the core's caches from row to row) and those into parts of rows,
// searched in parallel; each tile keeps its own best per band. A row of a
// strip first gets the lower bound of every candidate; only those whose
// bound stays below their band's best are summed exactly. Returns the
// tiles' bests, tile after tile.
std::vector<Best> ScanTiles(const Search& s, const std::vector<int64_t>& start) {
  const int B = s.bands;
  const int x0 = s.Ri, x1 = s.w - s.Ri, y0 = s.Ri, y1 = s.h - s.Ri;
  if (x1 <= x0 || y1 <= y0) return {};
  // When every candidate is reached by every ray, all have one sample count
  // and the mean error grows with the sum. Then no band whose best has a
  // larger mean error than a candidate found in any band can be chosen, so
  // every band may end its candidates at that mean error: the chosen band's
  // best and its ties are still found exactly. `across` is the least sum of
  // a larger mean error than the best found so far.
  const int n = int(s.off.size());
  const bool uniform = n > 0 && MP_MaxI(x0, -s.minX) == x0 && MP_MinI(x1, s.w - s.maxX) == x1 &&
                       y0 + s.minY >= 0 && y1 - 1 + s.maxY < s.h;
  auto meanError = [n](int64_t sum) { return float(double(sum) / 65535.0 / 3.0 / double(n)); };
  auto above = [&](int64_t sum) {
    const float m = meanError(sum);
    int64_t a = sum, b = std::max<int64_t>(sum + 1, s.initial);  // meanError(a) <= m < meanError(b) or b = initial
    if (meanError(b) <= m) return b;
    while (b - a > 1) {
      const int64_t c = a + (b - a) / 2;
      (meanError(c) <= m ? a : b) = c;
    }
    return b;
  };
  std::atomic<int64_t> across{INT64_MAX};
  if (uniform) {
    const int64_t least = *std::min_element(start.begin(), start.end());
    if (least < s.initial) across = above(least - 1);
  }
  const int rows = y1 - y0;
  const int strips = (x1 - x0 + kStrip - 1) / kStrip;
  const int slabs = MP_MaxI(1, MP_MinI(rows, (4 * MP_UI_GetIdealThreadCount() + strips - 1) / strips));
  const int tiles = strips * slabs;
  std::vector<Best> best(size_t(tiles) * B);
  // Columns that every ray reaches around a candidate.
  const int lo = MP_MaxI(x0, -s.minX), hi = MP_MinI(x1, s.w - s.maxX);
  const BoundFn boundFn = PickBound();
  const int nb = int(s.boundOff.size());
  MP_BandPlan plan;
  plan.total = uint32_t(tiles);
  plan.bands = tiles;
  plan.rule = MP_BandRule::Integer;
  MP_ParallelPlan(plan, [&](uint32_t first, uint32_t end, uint32_t) {
    alignas(32) int64_t acc[kStrip];
    for (uint32_t t = first; t < end; ++t) {
      const int strip = int(t) % strips, slab = int(t) / strips;
      const int xa = x0 + strip * kStrip, xb = MP_MinI(x1, xa + kStrip);
      const int ra = int(int64_t(rows) * slab / slabs), rb = int(int64_t(rows) * (slab + 1) / slabs);
      const int la = MP_MaxI(xa, lo), lb = MP_MinI(xb, hi);
      Best* own = best.data() + size_t(t) * B;
      for (int b = 0; b < B; ++b) own[b] = Best{start[size_t(b)], -1, -1, 0};
      for (int r = ra; r < rb; ++r) {
        const int y = y0 + r;
        const uint8_t* m = s.mask + size_t(y) * s.w;
        int used = 0;
        if (nb > 0 && la < lb && y + s.minY >= 0 && y + s.maxY < s.h) {
          // A candidate's limit is the lower of its band's best and the
          // common limit, so the bound may stop once every candidate reaches
          // the highest of these limits (the bands' bests differ widely).
          int64_t most = 0;
          for (int b = 0; b < B; ++b) most = std::max(most, own[b].sum);
          if (uniform) most = std::min(most, across.load(std::memory_order_relaxed));
          used = boundFn(s.coarse + size_t(y) * s.w + la, s.boundOff.data(), s.boundTarget.data(), nb, lb - la,
                         most, acc);
        }
        int b = xa % B;
        for (int x = xa; x < xb; ++x) {
          const int64_t limit = std::min(own[b].sum, uniform ? across.load(std::memory_order_relaxed) : INT64_MAX);
          if (!m[x] &&
              !(used > 0 && x >= la && x < lb && (acc[x - la] << 8) - int64_t(kCoarseLoss) * used >= limit)) {
            int samples = 0;
            const int64_t v = s.Evaluate(x, y, limit, &samples);
            if (v < limit) {
              own[b] = Best{v, x, y, samples};
              if (uniform) {
                const int64_t a = above(v);
                int64_t cur = across.load(std::memory_order_relaxed);
                while (a < cur && !across.compare_exchange_weak(cur, a, std::memory_order_relaxed)) {
                }
              }
            }
          }
          if (++b == B) b = 0;
        }
      }
    }
  });
  return best;
}

// Upper bounds of the bands' best sums, from candidates that are likely
// good: the best of each strip by the coarse sum over every few rows and the
// best of the sample order's lattice, the best few of them refined by every
// candidate of a window around them, then every candidate of a window wide
// enough to hold each band. A bound only makes the full search end poor candidates
// sooner; it never decides which candidate wins.
// Samples of the coarse sum that picks a strip's best.
constexpr int kSeedSamples = 64;

void SeedBounds(const Search& s, const Best& lattice, std::vector<int64_t>& bound) {
  const int x0 = s.Ri, x1 = s.w - s.Ri, y0 = s.Ri, y1 = s.h - s.Ri;
  if (x1 <= x0 || y1 <= y0) return;
  const int B = s.bands;
  const int rowStep = MP_ClampI((y1 - y0) / 256, 1, 16);
  // Per strip, the candidate of the lowest coarse sum over the bound's
  // samples among every few rows, then its exact sum.
  const int lo = MP_MaxI(x0, -s.minX), hi = MP_MinI(x1, s.w - s.maxX);
  const int strips = lo < hi ? (hi - lo + kStrip - 1) / kStrip : 0;
  std::vector<Best> found(size_t(strips), Best{s.initial, -1, -1, 0});
  const int nb = int(s.boundOff.size());
  if (strips > 0 && nb > 0) {
    const BoundFn boundFn = PickBound();
    MP_BandPlan plan;
    plan.total = uint32_t(strips);
    plan.bands = MP_MinI(strips, 4 * MP_UI_GetIdealThreadCount());
    plan.rule = MP_BandRule::Integer;
    MP_ParallelPlan(plan, [&](uint32_t first, uint32_t end, uint32_t) {
      alignas(32) int64_t acc[kStrip];
      for (uint32_t t = first; t < end; ++t) {
        const int la = lo + int(t) * kStrip, lb = MP_MinI(hi, la + kStrip);
        int64_t least = INT64_MAX;
        int bx = -1, by = -1;
        for (int y = y0; y < y1; y += rowStep) {
          if (y + s.minY < 0 || y + s.maxY >= s.h) continue;
          boundFn(s.coarse + size_t(y) * s.w + la, s.boundOff.data(), s.boundTarget.data(),
                  MP_MinI(nb, kSeedSamples), lb - la, kNoLimit, acc);
          const uint8_t* m = s.mask + size_t(y) * s.w;
          for (int x = la; x < lb; ++x)
            if (!m[x] && acc[x - la] < least) least = acc[x - la], bx = x, by = y;
        }
        if (bx >= 0) s.Offer(bx, by, found[t]);
      }
    });
  }
  if (lattice.x >= 0) found.push_back(lattice);
  std::sort(found.begin(), found.end(), [](const Best& a, const Best& b) { return a.sum < b.sum; });
  std::vector<Best> seeds;
  for (const Best& g : found)
    if (g.x >= 0 && seeds.size() < 8) seeds.push_back(g);
  if (seeds.empty()) return;
  std::vector<Best> near(seeds.size() * size_t(B), Best{s.initial, -1, -1, 0});
  MP_BandPlan windows;
  windows.total = uint32_t(seeds.size());
  windows.bands = int(seeds.size());
  windows.rule = MP_BandRule::Integer;
  MP_ParallelPlan(windows, [&](uint32_t first, uint32_t end, uint32_t) {
    for (uint32_t i = first; i < end; ++i) {
      Best c = seeds[i];
      const Best around = c;
      for (int y = around.y - rowStep; y <= around.y + rowStep; ++y)
        for (int x = around.x - 2; x <= around.x + 2; ++x)
          if (x >= 0 && y >= 0 && s.Candidate(x, y)) s.Offer(x, y, c);
      Best* out = near.data() + size_t(i) * B;
      for (int y = c.y - 1; y <= c.y + 1; ++y)
        for (int x = c.x - B / 2 - 1; x <= c.x + (B - B / 2); ++x)
          if (x >= 0 && y >= 0 && s.Candidate(x, y)) s.Offer(x, y, out[x % B]);
    }
  });
  for (size_t i = 0; i < seeds.size(); ++i)
    for (int b = 0; b < B; ++b) {
      const Best& f = near[i * size_t(B) + size_t(b)];
      if (f.x >= 0 && f.sum < bound[size_t(b)]) bound[size_t(b)] = f.sum;
    }
}

// The search: per band the earliest of the lowest sums below the initial
// best (a band that cannot be chosen may keep a poorer candidate, see
// above), every tile starting just above the band's bound. The tiles' bests
// are merged by sum, then row, then column.
void SearchBands(const Search& s, const std::vector<int64_t>& bound, BandResult* results) {
  const int B = s.bands;
  for (int b = 0; b < B; ++b) results[b] = BandResult{false, -1.0f / float(s.w), -1.0f / float(s.h), 0.0f};
  std::vector<int64_t> start(static_cast<size_t>(B));
  for (int b = 0; b < B; ++b) start[size_t(b)] = bound[size_t(b)] < s.initial ? bound[size_t(b)] + 1 : s.initial;
  const std::vector<Best> best = ScanTiles(s, start);
  const size_t tiles = best.size() / size_t(B);
  for (int b = 0; b < B; ++b) {
    Best chosen{s.initial, -1, -1, 0};
    for (size_t t = 0; t < tiles; ++t) {
      const Best& c = best[t * B + size_t(b)];
      if (c.x >= 0 && (chosen.x < 0 || c.sum < chosen.sum ||
                       (c.sum == chosen.sum && (c.y < chosen.y || (c.y == chosen.y && c.x < chosen.x)))))
        chosen = c;
    }
    if (chosen.x < 0) continue;
    BandResult& out = results[b];
    out.found = true;
    out.x = float(chosen.x) / float(s.w);
    out.y = float(chosen.y) / float(s.h);
    // A candidate that no ray reached (all outside) has no error to average.
    out.meanError = chosen.samples > 0 ? float(double(chosen.sum) / 65535.0 / 3.0 / double(chosen.samples)) : 0.0f;
  }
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
                            const float* radius, int width, int height, const uint16_t* picture, float* sourceX,
                            float* sourceY) {
  const double start = MP_GetTicks();
  if (!picture || !targetX || !targetY || !radius || !sourceX || !sourceY || index < 0 || width < 1 || height < 1)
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
  // At full size the search reads the picture itself.
  uint16_t* search = nullptr;
  if (scale < 1.0f) search = static_cast<uint16_t*>(MP_MallocLarge(uint64_t(sw) * uint64_t(sh) * 6));
  auto* mask = static_cast<uint8_t*>(MP_MallocLarge(uint64_t(sw) * uint64_t(sh)));
  // Room past the end for the last strip's reads beyond its valid columns.
  auto* coarse = static_cast<uint64_t*>(MP_MallocLarge((uint64_t(sw) * uint64_t(sh) + kStrip) * 8));
  if ((scale < 1.0f && !search) || !mask || !coarse) {
    MP_FreeLarge(search);
    MP_FreeLarge(mask);
    MP_FreeLarge(coarse);
    *sourceX = *sourceY = -1.0f;
    return MP_OUTOFMEMORY;
  }
  if (scale < 1.0f) {
    MP_MT_zoomPictureRect(float(sw), float(sh), float(sw), float(width), float(height), 0.0f, 0.0f, float(width),
                          float(height), picture, search);
    FillCoarse(search, sw, sh, coarse, mask);
  } else {
    FillCoarse(picture, sw, sh, coarse, mask);
  }
  std::memset(coarse + size_t(sw) * size_t(sh), 0, kStrip * 8);
  const float pixel = 1.0f / float(MP_MinI(width, height));
  for (int i = 0; i < count; ++i)
    MP_StencilMarkCircle(targetX[i], targetY[i], radius[i] + radius[index] + pixel, sw, sh, mask);

  const MP_StencilQuality q = MP_StencilQualitySettings;
  Search s;
  s.w = sw, s.h = sh, s.K = q.samples, s.bands = bands;
  s.picture = scale < 1.0f ? search : picture, s.mask = mask, s.coarse = coarse, s.sum = PickSum();
  const float R = radius[index] * float(MP_MinI(sw, sh));
  s.Ri = int(R);
  const float nf = MP_MaxF(q.density * kTwoPi * R, 1.0f);
  s.initial = int64_t(double(q.samples) * double(nf) * 3.0 * 65535.0);
  const int tx = MP_MinI(int(float(sw) * tX), sw - 1), ty = MP_MinI(int(float(sh) * tY), sh - 1);
  BuildRays(s, tx, ty, R, q);
  const Best lattice = OrderSamples(s);
  BoundSamples(s, tx, ty);
  std::vector<int64_t> bound(size_t(bands), s.initial);
  SeedBounds(s, lattice, bound);
  BandResult results[kMaxBands];
  SearchBands(s, bound, results);
  int chosen = -1;
  for (int b = 0; b < bands; ++b)
    if (results[b].found && (chosen < 0 || results[b].meanError < results[chosen].meanError)) chosen = b;
  MP_FreeLarge(search);
  MP_FreeLarge(mask);
  MP_FreeLarge(coarse);
  int rc = -3;
  if (chosen >= 0) {
    *sourceX = results[chosen].x, *sourceY = results[chosen].y;
    rc = MP_SUCCESS;
  } else {
    *sourceX = -1.0f / ws, *sourceY = -1.0f / hs;
  }
  MP_Log("%6.2f ms - MP_StencilFindBestMatch - r=%5.3f - ME: %8.6f - Circle: %d \n", MP_GetElapsedMs(start),
         double(radius[index]), chosen >= 0 ? double(results[chosen].meanError) : -1.0, q.samples);
  return rc;
}

void MP_CalcStencilDetailMap(float strength, int width, int height, const uint16_t* source,
                             uint16_t* destination) {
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
  const MP_ArgBlock<MP_BoxBlurSigned16Args> blur(&box);
  blur.set<"radius">(6.0f), blur.set<"passes">(2.0f);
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
  MP_SetBlockEngineSettings(&block);
  block.previewscalingfactor = 1.0f;
  MP_GetLuminanceMinMax(float(width), float(height), destination, &block.lummin, &block.lummax);
  MP_ArgBlock<MP_AutomaticbwpointArgs>(&block).setLayer(0.0f, 100.0f);
  MP_calcPixelautomaticbwpoint(width, height, destination, destination, 6, 6, &block);
}
