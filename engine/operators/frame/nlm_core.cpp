// Non-local means (the HD, UHD and U2HD denoisers, the HD sharpener and the
// luminance forms). Every pixel becomes the
// weighted mean of a diamond search window; a position weighs the more, the
// closer its diamond patch matches the pixel's, channel by channel. A masking
// curve over the luminance sets the share of the denoised value.
#include "operators/frame/nlm_core.h"

#include <immintrin.h>

#include <climits>
#include <cmath>
#include <cstddef>
#include <vector>

#include "core/cpu_features.h"
#include "core/taskpool.h"
#include "framework/index_guard.h"
#include "mp_types.h"
#include "operators/frame/driver_frame.h"
#include "core/buffers.h"
#include "core/colormath.h"
#include "core/lookup_tables.h"
#include "core/parameters.h"
#include "framework/splines.h"
#include "image/copy_transform.h"
#include "operators/frame/entry_check.h"

float MP_NLMWeightTable[65536];

// GCC vectorises the portable distance loops only with the dynamic cost
// model; clang has no such switch and vectorises them as they are.
#if defined(__clang__)
#define NLM_VECTORISE
#else
#define NLM_VECTORISE __attribute__((optimize("vect-cost-model=dynamic")))
#endif

namespace {

constexpr int kMaxK = 20;
constexpr int kMaxPatch = (2 * kMaxK + 1) * (2 * kMaxK + 1);

// Diamond patch of radius K: offsets and their weights normalised so that
// they add up to 65535 (the quantisation step of the weight table).
struct Patch {
  int n = 0;
  int dx[kMaxPatch];
  int dy[kMaxPatch];
  float d[kMaxPatch];   // exp(-(kx^2 + ky^2) / a^2)
  float wn[kMaxPatch];  // d * 65535 / sum d
};

inline float PatchWeight(int kx, int ky, float a) { return expf(-float(kx * kx + ky * ky) / (a * a)); }

// Offsets of the diamond of radius K cut to [kxs, kxe] x [kys, kye].
void BuildPatch(Patch& p, int K, float a, int kxs, int kxe, int kys, int kye) {
  p.n = 0;
  float sum = 0.0f;
  for (int ky = kys; ky <= kye; ++ky) {
    const int kl = K - (ky < 0 ? -ky : ky);
    const int x0 = kxs > -kl ? kxs : -kl;
    const int x1 = kxe < kl ? kxe : kl;
    for (int kx = x0; kx <= x1; ++kx) {
      p.dx[p.n] = kx;
      p.dy[p.n] = ky;
      p.d[p.n] = PatchWeight(kx, ky, a);
      sum += p.d[p.n];
      ++p.n;
    }
  }
  for (int k = 0; k < p.n; ++k) p.wn[k] = p.d[k] * 65535.0f / sum;
}

// Table index of a distance: trunc(d), held to the table (distances far
// beyond it, from luminance weights outside 0..1, and NaN take the last entry).
inline uint32_t WeightIndex(float d) { return d < 65535.0f ? uint32_t(d) : 65535u; }

// Estimate with a prepared patch and search bounds (relative to (x, y)).
// F holds three planes (red, green, blue) of width x height floats.
template <int N>
inline void EstimateLoop(const MP_NLMJob& j, int x, int y, const Patch& pt, int lys, int lye, int kxs, int kxe,
                         bool skipSelf, float est[3]) {
  const int w = j.width;
  const int64_t plane = int64_t(w) * j.height;
  const int L = j.L;
  const int n = N > 0 ? N : pt.n;
  const float* P[3] = {j.F, j.F + plane, j.F + 2 * plane};
  const int64_t p0 = int64_t(y) * w + x;
  float pv[3][kMaxPatch];
  int64_t off[kMaxPatch];
  for (int k = 0; k < n; ++k) {
    off[k] = int64_t(pt.dy[k]) * w + pt.dx[k];
    for (int c = 0; c < 3; ++c) pv[c][k] = P[c][p0 + off[k]];
  }
  const float* W = MP_NLMWeightTable;
  float sum[3] = {0, 0, 0}, wsum[3] = {0, 0, 0};
  for (int sy = lys; sy <= lye; ++sy) {
    const int ll = L - (sy < 0 ? -sy : sy);
    const int lxs = ((x + kxs - ll) > 0 ? (x + kxs - ll) : 0) - (x + kxs);
    const int lxe = ((x + kxe + ll) < (w - 1) ? (x + kxe + ll) : (w - 1)) - (x + kxe);
    for (int sx = lxs; sx <= lxe; ++sx) {
      if (skipSelf && sx == 0 && sy == 0) continue;
      const int64_t sp = p0 + int64_t(sy) * w + sx;
      for (int c = 0; c < 3; ++c) {
        const float* q = P[c] + sp;
        float d = 0.0f;
        for (int k = 0; k < n; ++k) {
          const float e = q[off[k]] - pv[c][k];
          d += pt.wn[k] * (e * e);
        }
        const float wt = W[WeightIndex(d)];
        sum[c] += wt * q[0];
        wsum[c] += wt;
      }
    }
  }
  for (int c = 0; c < 3; ++c) est[c] = sum[c] / wsum[c];
}

// Estimates of the pixels [xa, xb) of row y that share the patch `pt`, one
// search position at a time across the run. A position takes part for a
// pixel when it lies in the pixel's diamond and its patch lies inside the
// image, that is when its column lies in [pxMin, pxMax] and its row in
// [pyMin, pyMax]; for a fixed offset those pixels form one interval of the
// run. Every pixel thus sums the positions of the per-pixel loop in the same
// order with the same operations, so the values are identical. Lanes are
// independent pixels, so vector code gives the scalar bits.
//
// The luminance forms measure one distance per position on the luminance
// plane (the fourth plane of F) and add its weight to all three channels'
// sums and to one weight sum.
struct RowSweep {
  const float* F;
  int64_t plane;
  int w, L, y, xa, xb, pxMin, pxMax, pyMin, pyMax;
  const Patch* pt;
  float* D;   // w floats
  float* S;   // 3 x w sums
  float* WS;  // 3 x w weight sums (w for the luminance forms)
  bool lum;
  bool skipSelf;  // the pixel's own position left out (all pixels' windows inside)
};

// The sums of one search position (sy, sx) for the pixels [x0, x1).
using PositionSums = void (*)(const RowSweep& r, int sy, int sx, int x0, int x1);

// Distances of the pixels [x0, x1) of row y to position (sy, sx) on plane Pc.
NLM_VECTORISE inline void Distances(const RowSweep& r, const float* Pc, int sy, int sx, int x0, int x1) {
  const int w = r.w, y = r.y;
  const Patch& pt = *r.pt;
  float* __restrict d = r.D;
  for (int x = x0; x < x1; ++x) d[x] = 0.0f;
  for (int k = 0; k < pt.n; ++k) {
    const float wk = pt.wn[k];
    const float* __restrict a = Pc + int64_t(y + sy + pt.dy[k]) * w + sx + pt.dx[k];
    const float* __restrict b = Pc + int64_t(y + pt.dy[k]) * w + pt.dx[k];
    for (int x = x0; x < x1; ++x) {
      const float e = a[x] - b[x];
      d[x] += wk * (e * e);
    }
  }
}

NLM_VECTORISE void PositionDefault(const RowSweep& r, int sy, int sx, int x0, int x1) {
  const int w = r.w, y = r.y;
  const float* W = MP_NLMWeightTable;
  for (int c = 0; c < 3; ++c) {
    const float* Pc = r.F + c * r.plane;
    Distances(r, Pc, sy, sx, x0, x1);
    const float* d = r.D;
    const float* v = Pc + int64_t(y + sy) * w + sx;
    float* __restrict s = r.S + c * w;
    float* __restrict ws = r.WS + c * w;
    for (int x = x0; x < x1; ++x) {
      const float wt = W[WeightIndex(d[x])];
      s[x] += wt * v[x];
      ws[x] += wt;
    }
  }
}

NLM_VECTORISE void PositionLumDefault(const RowSweep& r, int sy, int sx, int x0, int x1) {
  const int w = r.w, y = r.y;
  const float* W = MP_NLMWeightTable;
  Distances(r, r.F + 3 * r.plane, sy, sx, x0, x1);
  const float* d = r.D;
  const int64_t at = int64_t(y + sy) * w + sx;
  const float* v0 = r.F + at;
  const float* v1 = r.F + r.plane + at;
  const float* v2 = r.F + 2 * r.plane + at;
  float* __restrict s0 = r.S;
  float* __restrict s1 = r.S + w;
  float* __restrict s2 = r.S + 2 * w;
  float* __restrict ws = r.WS;
  for (int x = x0; x < x1; ++x) {
    const float wt = W[WeightIndex(d[x])];
    s0[x] += wt * v0[x];
    s1[x] += wt * v1[x];
    s2[x] += wt * v2[x];
    ws[x] += wt;
  }
}

// Weights of eight distances from the table, added to the sums of eight
// pixels. Distances are at most 65535 and a little: below 2^31, so the
// signed conversion of the clamped value is the table index.
__attribute__((target("avx2"), always_inline)) inline void Accumulate8(const float* W, __m256 d, const float* v,
                                                                       float* s, float* ws) {
  const __m256i i = _mm256_cvttps_epi32(_mm256_min_ps(d, _mm256_set1_ps(65535.0f)));
  const __m256 wt = _mm256_i32gather_ps(W, i, 4);
  _mm256_storeu_ps(s, _mm256_add_ps(_mm256_loadu_ps(s), _mm256_mul_ps(wt, _mm256_loadu_ps(v))));
  _mm256_storeu_ps(ws, _mm256_add_ps(_mm256_loadu_ps(ws), wt));
}

// Patch distance of eight pixels x .. x + 7 (and of one) to the position
// `shift` floats away, on plane P with the patch offsets boff and weights wn.
__attribute__((target("avx2"), always_inline)) inline __m256 Distance8(const float* P, const int64_t* boff,
                                                                       const float* wn, int n, int64_t shift,
                                                                       int x) {
  __m256 d = _mm256_setzero_ps();
  for (int k = 0; k < n; ++k) {
    const float* b = P + boff[k] + x;
    const __m256 e = _mm256_sub_ps(_mm256_loadu_ps(b + shift), _mm256_loadu_ps(b));
    d = _mm256_add_ps(d, _mm256_mul_ps(_mm256_set1_ps(wn[k]), _mm256_mul_ps(e, e)));
  }
  return d;
}
inline float DistanceAt(const float* P, const int64_t* boff, const float* wn, int n, int64_t shift, int x) {
  float d = 0.0f;
  for (int k = 0; k < n; ++k) {
    const float* b = P + boff[k] + x;
    const float e = b[shift] - b[0];
    d += wn[k] * (e * e);
  }
  return d;
}

// The same sums with AVX2: each pixel's distance kept in a register over the
// patch and its weight gathered from the table; the operations and their
// order are those of PositionDefault.
__attribute__((target("avx2"))) void PositionAvx2(const RowSweep& r, int sy, int sx, int x0, int x1) {
  const int w = r.w, y = r.y;
  const Patch& pt = *r.pt;
  const int n = pt.n;
  const float* W = MP_NLMWeightTable;
  int64_t boff[kMaxPatch];
  for (int k = 0; k < n; ++k) boff[k] = int64_t(y + pt.dy[k]) * w + pt.dx[k];
  const int64_t shift = int64_t(sy) * w + sx;
  for (int c = 0; c < 3; ++c) {
    const float* Pc = r.F + c * r.plane;
    const float* v = Pc + int64_t(y + sy) * w + sx;
    float* s = r.S + c * w;
    float* ws = r.WS + c * w;
    int x = x0;
    // Four groups of eight at a time: independent addition chains.
    for (; x + 32 <= x1; x += 32) {
      __m256 d0 = _mm256_setzero_ps(), d1 = d0, d2 = d0, d3 = d0;
      for (int k = 0; k < n; ++k) {
        const float* b = Pc + boff[k] + x;
        const __m256 wk = _mm256_set1_ps(pt.wn[k]);
        const __m256 e0 = _mm256_sub_ps(_mm256_loadu_ps(b + shift), _mm256_loadu_ps(b));
        const __m256 e1 = _mm256_sub_ps(_mm256_loadu_ps(b + shift + 8), _mm256_loadu_ps(b + 8));
        const __m256 e2 = _mm256_sub_ps(_mm256_loadu_ps(b + shift + 16), _mm256_loadu_ps(b + 16));
        const __m256 e3 = _mm256_sub_ps(_mm256_loadu_ps(b + shift + 24), _mm256_loadu_ps(b + 24));
        d0 = _mm256_add_ps(d0, _mm256_mul_ps(wk, _mm256_mul_ps(e0, e0)));
        d1 = _mm256_add_ps(d1, _mm256_mul_ps(wk, _mm256_mul_ps(e1, e1)));
        d2 = _mm256_add_ps(d2, _mm256_mul_ps(wk, _mm256_mul_ps(e2, e2)));
        d3 = _mm256_add_ps(d3, _mm256_mul_ps(wk, _mm256_mul_ps(e3, e3)));
      }
      Accumulate8(W, d0, v + x, s + x, ws + x);
      Accumulate8(W, d1, v + x + 8, s + x + 8, ws + x + 8);
      Accumulate8(W, d2, v + x + 16, s + x + 16, ws + x + 16);
      Accumulate8(W, d3, v + x + 24, s + x + 24, ws + x + 24);
    }
    for (; x + 8 <= x1; x += 8) Accumulate8(W, Distance8(Pc, boff, pt.wn, n, shift, x), v + x, s + x, ws + x);
    for (; x < x1; ++x) {
      const float wt = W[WeightIndex(DistanceAt(Pc, boff, pt.wn, n, shift, x))];
      s[x] += wt * v[x];
      ws[x] += wt;
    }
  }
}

// Eight weights of eight luminance distances, added to the three channel
// sums and the weight sum of eight pixels.
__attribute__((target("avx2"), always_inline)) inline void AccumulateLum8(const float* W, __m256 d,
                                                                          const float* const v[3],
                                                                          float* const s[3], float* ws, int x) {
  const __m256i i = _mm256_cvttps_epi32(_mm256_min_ps(d, _mm256_set1_ps(65535.0f)));
  const __m256 wt = _mm256_i32gather_ps(W, i, 4);
  for (int c = 0; c < 3; ++c)
    _mm256_storeu_ps(s[c] + x,
                     _mm256_add_ps(_mm256_loadu_ps(s[c] + x), _mm256_mul_ps(wt, _mm256_loadu_ps(v[c] + x))));
  _mm256_storeu_ps(ws + x, _mm256_add_ps(_mm256_loadu_ps(ws + x), wt));
}

// The luminance sums with AVX2, in the operations and order of
// PositionLumDefault.
__attribute__((target("avx2"))) void PositionLumAvx2(const RowSweep& r, int sy, int sx, int x0, int x1) {
  const int w = r.w, y = r.y;
  const Patch& pt = *r.pt;
  const int n = pt.n;
  const float* W = MP_NLMWeightTable;
  const float* PL = r.F + 3 * r.plane;
  int64_t boff[kMaxPatch];
  for (int k = 0; k < n; ++k) boff[k] = int64_t(y + pt.dy[k]) * w + pt.dx[k];
  const int64_t shift = int64_t(sy) * w + sx;
  const int64_t at = int64_t(y + sy) * w + sx;
  const float* const v[3] = {r.F + at, r.F + r.plane + at, r.F + 2 * r.plane + at};
  float* const s[3] = {r.S, r.S + w, r.S + 2 * w};
  float* ws = r.WS;
  int x = x0;
  for (; x + 16 <= x1; x += 16) {
    __m256 d0 = _mm256_setzero_ps(), d1 = d0;
    for (int k = 0; k < n; ++k) {
      const float* b = PL + boff[k] + x;
      const __m256 wk = _mm256_set1_ps(pt.wn[k]);
      const __m256 e0 = _mm256_sub_ps(_mm256_loadu_ps(b + shift), _mm256_loadu_ps(b));
      const __m256 e1 = _mm256_sub_ps(_mm256_loadu_ps(b + shift + 8), _mm256_loadu_ps(b + 8));
      d0 = _mm256_add_ps(d0, _mm256_mul_ps(wk, _mm256_mul_ps(e0, e0)));
      d1 = _mm256_add_ps(d1, _mm256_mul_ps(wk, _mm256_mul_ps(e1, e1)));
    }
    AccumulateLum8(W, d0, v, s, ws, x);
    AccumulateLum8(W, d1, v, s, ws, x + 8);
  }
  for (; x + 8 <= x1; x += 8) AccumulateLum8(W, Distance8(PL, boff, pt.wn, n, shift, x), v, s, ws, x);
  for (; x < x1; ++x) {
    const float wt = W[WeightIndex(DistanceAt(PL, boff, pt.wn, n, shift, x))];
    for (int c = 0; c < 3; ++c) s[c][x] += wt * v[c][x];
    ws[x] += wt;
  }
}

// The AVX2 bodies where the processor level allows them (no ifunc resolver:
// those run before a sanitizer's run time is up).
PositionSums PositionFn(bool lum) {
  const bool avx2 = MP_CPU_Has(MP_CpuLevel::Avx2);
  if (lum) return avx2 ? &PositionLumAvx2 : &PositionLumDefault;
  return avx2 ? &PositionAvx2 : &PositionDefault;
}

// Luminance rows swept as a block: for every search position the squared
// luminance differences of the block's patch rows are formed once per
// column tile, and each row's distances add the weighted squares in the
// patch's order. A square is the same e * e the per-row sweep multiplies
// by the patch weight, so every distance, weight and sum has its bits.
constexpr int kLumBlockRows = 8;
constexpr int kLumTileColumns = 256;
constexpr int kLumMaxK = 5;  // the luminance forms' patch radius at most
constexpr int kLumSquareStride = kLumTileColumns + 2 * kLumMaxK;
constexpr int kLumSquareRows = kLumBlockRows + 2 * kLumMaxK;

// One row of a block at one search position: q[soff[k] + x] is the square
// of patch entry k of pixel x; v the position's colours, s and ws the row's
// sums.
struct LumBlockRow {
  const float* q;
  const int* soff;
  const float* wn;
  int n;
  const float* v[3];
  float* s[3];
  float* ws;
  int x0, x1;
};
using LumBlockRowSums = void (*)(const LumBlockRow& r);

NLM_VECTORISE void LumBlockRowDefault(const LumBlockRow& r) {
  const float* W = MP_NLMWeightTable;
  float d[kLumTileColumns];
  for (int x = r.x0; x < r.x1; ++x) d[x - r.x0] = 0.0f;
  for (int k = 0; k < r.n; ++k) {
    const float wk = r.wn[k];
    const float* __restrict q = r.q + r.soff[k];
    for (int x = r.x0; x < r.x1; ++x) d[x - r.x0] += wk * q[x];
  }
  for (int x = r.x0; x < r.x1; ++x) {
    const float wt = W[WeightIndex(d[x - r.x0])];
    for (int c = 0; c < 3; ++c) r.s[c][x] += wt * r.v[c][x];
    r.ws[x] += wt;
  }
}

// C groups of eight pixels from x on: C independent addition chains, so
// that the adds of one group do not wait for each other's results.
template <int C>
__attribute__((target("avx2"), always_inline)) inline void LumGroups(const float* q, const int* soff,
                                                                     const float* wn, int n,
                                                                     const float* const v[3], float* const s[3],
                                                                     float* ws, int x) {
  __m256 d[C];
#pragma GCC unroll 8
  for (int i = 0; i < C; ++i) d[i] = _mm256_setzero_ps();
  for (int k = 0; k < n; ++k) {
    const float* p = q + soff[k] + x;
    const __m256 wk = _mm256_set1_ps(wn[k]);
#pragma GCC unroll 8
    for (int i = 0; i < C; ++i) d[i] = _mm256_add_ps(d[i], _mm256_mul_ps(wk, _mm256_loadu_ps(p + 8 * i)));
  }
#pragma GCC unroll 8
  for (int i = 0; i < C; ++i) AccumulateLum8(MP_NLMWeightTable, d[i], v, s, ws, x + 8 * i);
}

__attribute__((target("avx2"))) void LumBlockRowAvx2(const LumBlockRow& r) {
  const float* q = r.q;
  const int* soff = r.soff;
  const float* wn = r.wn;
  const int n = r.n, x1 = r.x1;
  const float* const v[3] = {r.v[0], r.v[1], r.v[2]};
  float* const s[3] = {r.s[0], r.s[1], r.s[2]};
  float* ws = r.ws;
  int x = r.x0;
  for (; x + 64 <= x1; x += 64) LumGroups<8>(q, soff, wn, n, v, s, ws, x);
  for (; x + 16 <= x1; x += 16) LumGroups<2>(q, soff, wn, n, v, s, ws, x);
  for (; x + 8 <= x1; x += 8) LumGroups<1>(q, soff, wn, n, v, s, ws, x);
  for (; x < x1; ++x) {
    float d = 0.0f;
    for (int k = 0; k < n; ++k) d += wn[k] * q[soff[k] + x];
    const float wt = MP_NLMWeightTable[WeightIndex(d)];
    for (int c = 0; c < 3; ++c) s[c][x] += wt * v[c][x];
    ws[x] += wt;
  }
}

LumBlockRowSums LumBlockRowFn() { return MP_CPU_Has(MP_CpuLevel::Avx2) ? &LumBlockRowAvx2 : &LumBlockRowDefault; }

// Squares of the luminance differences to position (sy, sx) of the image
// rows [r0, r1) and columns [c0, c1), row by row at `stride`.
NLM_VECTORISE void LumSquares(const float* PL, int w, int sy, int sx, int r0, int r1, int c0, int c1, float* sq,
                              int stride) {
  for (int row = r0; row < r1; ++row) {
    const float* __restrict a = PL + int64_t(row + sy) * w + sx;
    const float* __restrict b = PL + int64_t(row) * w;
    float* __restrict o = sq + int64_t(row - r0) * stride - c0;
    for (int c = c0; c < c1; ++c) {
      const float e = a[c] - b[c];
      o[c] = e * e;
    }
  }
}

// The luminance forms keep the raw sums S and WS; the per-channel form
// leaves the estimates S / WS in S.
void Sweep(const RowSweep& r) {
  const PositionSums position = PositionFn(r.lum);
  const int w = r.w, L = r.L, y = r.y;
  for (int c = 0; c < 3; ++c)
    for (int x = r.xa; x < r.xb; ++x) r.S[c * w + x] = 0.0f;
  for (int c = 0; c < (r.lum ? 1 : 3); ++c)
    for (int x = r.xa; x < r.xb; ++x) r.WS[c * w + x] = 0.0f;
  for (int sy = -L; sy <= L; ++sy) {
    if (y + sy < r.pyMin || y + sy > r.pyMax) continue;
    const int ll = L - (sy < 0 ? -sy : sy);
    for (int sx = -ll; sx <= ll; ++sx) {
      if (r.skipSelf && sy == 0 && sx == 0) continue;
      const int x0 = r.xa > r.pxMin - sx ? r.xa : r.pxMin - sx;
      const int x1 = r.xb < r.pxMax - sx + 1 ? r.xb : r.pxMax - sx + 1;
      if (x1 > x0) position(r, sy, sx, x0, x1);
    }
  }
  if (r.lum) return;
  for (int c = 0; c < 3; ++c)
    for (int x = r.xa; x < r.xb; ++x) r.S[c * w + x] = r.S[c * w + x] / r.WS[c * w + x];
}

void Estimate(const MP_NLMJob& j, int x, int y, bool excludeSelfInside, const Patch& full, Patch& cut,
              float est[3]) {
  const int K = j.K, L = j.L, w = j.width, h = j.height;
  const bool inside = x - L - K >= 0 && x + L + K < w && y - L - K >= 0 && y + L + K < h;
  if (inside) {
    const bool skip = excludeSelfInside;
    if (K == 1) EstimateLoop<5>(j, x, y, full, -L, L, -K, K, skip, est);
    else if (K == 2) EstimateLoop<13>(j, x, y, full, -L, L, -K, K, skip, est);
    else EstimateLoop<0>(j, x, y, full, -L, L, -K, K, skip, est);
    return;
  }
  const int kxs = (x - K > 0 ? x - K : 0) - x;
  const int kxe = (x + K < w - 1 ? x + K : w - 1) - x;
  const int kys = (y - K > 0 ? y - K : 0) - y;
  const int kye = (y + K < h - 1 ? y + K : h - 1) - y;
  const int lys = (y + kys - L > 0 ? y + kys - L : 0) - (y + kys);
  const int lye = (y + kye + L < h - 1 ? y + kye + L : h - 1) - (y + kye);
  BuildPatch(cut, K, j.a, kxs, kxe, kys, kye);
  EstimateLoop<0>(j, x, y, cut, lys, lye, kxs, kxe, false, est);
}

struct RowScratch {
  Patch full;
  Patch cut;
};

inline int ClampK(int k) { return k < 0 ? 0 : (k > kMaxK ? kMaxK : k); }
inline int ClampL(int l) { return l < 0 ? 0 : (l > MP_MAX_DN_KERNELSIZE ? MP_MAX_DN_KERNELSIZE : l); }

// Patch extent of column x: [kxs, kxe] around it, cut at the border.
inline void PatchColumns(int x, int K, int w, int* kxs, int* kxe) {
  *kxs = (x - K > 0 ? x - K : 0) - x;
  *kxe = (x + K < w - 1 ? x + K : w - 1) - x;
}

// Sweeps of row y of a job whose radii are clamped into the sums S and WS
// (D: a distance row). The columns of a row fall into runs of one patch
// extent (the border columns, then all others), each swept at once; the run
// of full patches is left out when `skipFull` (a block sweeps it).
void SweepRuns(const MP_NLMJob& j, int y, float* S, float* WS, float* D, Patch& cut, bool skipFull) {
  const int K = j.K, w = j.width, h = j.height;
  const int kys = (y - K > 0 ? y - K : 0) - y;
  const int kye = (y + K < h - 1 ? y + K : h - 1) - y;
  RowSweep r{j.F, int64_t(w) * h, w, j.L, y, 0, 0, 0, 0, -kys, h - 1 - kye, &cut, D, S, WS, j.planes == 4, false};
  for (int x = 0; x < w;) {
    int kxs, kxe;
    PatchColumns(x, K, w, &kxs, &kxe);
    int x1 = x + 1;
    for (int s0, e0; x1 < w; ++x1) {
      PatchColumns(x1, K, w, &s0, &e0);
      if (s0 != kxs || e0 != kxe) break;
    }
    if (!skipFull || kxs != -K || kxe != K) {
      BuildPatch(cut, K, j.a, kxs, kxe, kys, kye);
      r.xa = x;
      r.xb = x1;
      r.pxMin = -kxs;
      r.pxMax = w - 1 - kxe;
      Sweep(r);
    }
    x = x1;
  }
}

// Row estimates of a job whose radii are clamped: S in est, the distance
// row and WS in scratch.
void RowEstimates(const MP_NLMJob& j, int y, float* est, float* scratch, Patch& cut) {
  SweepRuns(j, y, est, scratch + j.width, scratch, cut, false);
}

// Raw luminance sums of the rows [y0, y0 + n) of a job whose radii are
// clamped, n >= 1 and below yEnd - y0 + 1, into rows of 4 x width floats
// (S, then WS) from `rows`; D holds a distance row, sq the squares of a
// tile. Rows whose patches the top or bottom edge cuts go one at a time by
// the per-row sweep; interior rows up to kLumBlockRows together, their
// border columns by the per-row sweep. Returns n.
int LumBlock(const MP_NLMJob& j, int y0, int yEnd, float* rows, float* D, float* sq, Patch& cut) {
  const int K = j.K, L = j.L, w = j.width, h = j.height;
  const size_t rs = 4 * size_t(w);
  if (y0 - K < 0 || y0 + K > h - 1 || K > kLumMaxK || w - 2 * K < 1) {
    SweepRuns(j, y0, rows, rows + 3 * size_t(w), D, cut, false);
    return 1;
  }
  int n = yEnd - y0 < kLumBlockRows ? yEnd - y0 : kLumBlockRows;
  if (n > h - K - y0) n = h - K - y0;
  if (n < 1) n = 1;
  for (int i = 0; i < n; ++i) {
    float* S = rows + size_t(i) * rs;
    SweepRuns(j, y0 + i, S, S + 3 * size_t(w), D, cut, true);
    for (int c = 0; c < 4; ++c)
      for (int x = K; x < w - K; ++x) S[size_t(c) * size_t(w) + size_t(x)] = 0.0f;
  }
  // The full patch, built as the per-row sweep builds it for these columns.
  BuildPatch(cut, K, j.a, -K, K, -K, K);
  int soff[kMaxPatch];
  for (int k = 0; k < cut.n; ++k) soff[k] = (cut.dy[k] + K) * kLumSquareStride + cut.dx[k] + K;
  const LumBlockRowSums rowSums = LumBlockRowFn();
  const int64_t plane = int64_t(w) * h;
  const float* PL = j.F + 3 * plane;
  for (int tx0 = K; tx0 < w - K; tx0 += kLumTileColumns) {
    const int tx1 = tx0 + kLumTileColumns < w - K ? tx0 + kLumTileColumns : w - K;
    for (int sy = -L; sy <= L; ++sy) {
      // The rows whose position row has its patch inside the image.
      const int ya = y0 > K - sy ? y0 : K - sy;
      const int yb = y0 + n < h - K - sy ? y0 + n : h - K - sy;
      if (yb <= ya) continue;
      const int ll = L - (sy < 0 ? -sy : sy);
      for (int sx = -ll; sx <= ll; ++sx) {
        const int x0 = tx0 > K - sx ? tx0 : K - sx;
        const int x1 = tx1 < w - K - sx ? tx1 : w - K - sx;
        if (x1 <= x0) continue;
        LumSquares(PL, w, sy, sx, ya - K, yb + K, x0 - K, x1 + K, sq, kLumSquareStride);
        for (int y = ya; y < yb; ++y) {
          float* S = rows + size_t(y - y0) * rs;
          const int64_t at = int64_t(y + sy) * w + sx;
          const LumBlockRow r{sq + ptrdiff_t(y - ya) * kLumSquareStride - x0,
                              soff,
                              cut.wn,
                              cut.n,
                              {j.F + at, j.F + plane + at, j.F + 2 * plane + at},
                              {S, S + w, S + 2 * size_t(w)},
                              S + 3 * size_t(w),
                              x0,
                              x1};
          rowSums(r);
        }
      }
    }
  }
  return n;
}

// Per-task memory of the passes, allocated by the driver in its scratch:
// the cut patch and 7 x width floats of row sums.
// The luminance passes keep the rows of their last block: its first row and
// row count (0: none yet) and the end of the task's band.
struct TaskBuffer {
  Patch cut;
  int blockFirst, blockRows, bandEnd;
  float rows[1];  // 7 x width in fact (the luminance passes: see LumTaskBufferBytes)
};
inline uint64_t TaskBufferBytes(int width) {
  const uint64_t b = offsetof(TaskBuffer, rows) + uint64_t(uint32_t(width)) * 7u * sizeof(float);
  return (b + 63u) & ~uint64_t(63);
}
// The luminance passes' task buffer: kLumBlockRows rows of sums (4 x width
// floats each), a distance row and the squares of a tile.
inline uint64_t LumTaskBufferBytes(int width) {
  const uint64_t w = uint64_t(uint32_t(width));
  const uint64_t floats = w * (4u * kLumBlockRows + 1u) + uint64_t(kLumSquareRows) * kLumSquareStride;
  const uint64_t b = offsetof(TaskBuffer, rows) + floats * sizeof(float);
  return (b + 63u) & ~uint64_t(63);
}

// Denoising (or HD sharpening) of a pixel: the row's estimates, the masking
// curve over color0's luminance.
template <bool Sharpen>
struct NLMOp {
  const MP_NLMJob* job;  // radii clamped
  const float* curve;
  float lr, lg, lb;
  TaskBuffer* buffer = nullptr;  // the running task's
  static uint64_t BufferBytes(int width) { return TaskBufferBytes(width); }

  struct RowEst {
    const float* est;
    int w;
  };
  RowEst Row(int y) const {
    const size_t w = size_t(job->width);
    RowEstimates(*job, y, buffer->rows, buffer->rows + 3 * w, buffer->cut);
    return {buffer->rows, job->width};
  }
  void Effect(const RowEst& row, int x, const uint16_t*, const float* c0, float* out) const {
    const float lum0 = c0[1] * lg + c0[0] * lr + c0[2] * lb;
    const float v = curve[uint32_t(MP_TruncToRange(lum0 * 65535.0f, INT_MIN + 1, INT_MAX)) & 0xFFFFu];
    for (int c = 0; c < 3; ++c) {
      const float e = row.est[size_t(c) * size_t(row.w) + size_t(x)];
      if constexpr (Sharpen) {
        const float sharpened = c0[c] + c0[c] - e;
        out[c] = v * sharpened + (1.0f - v) * c0[c];
      } else {
        out[c] = v * e + (1.0f - v) * c0[c];
      }
    }
  }
  // The plain worker clamps to 0..1.
  void Plain(const RowEst& row, int x, const uint16_t* s, uint16_t* d) const {
    float c0[3], out[3];
    for (int c = 0; c < 3; ++c) c0[c] = float(s[c]) * MP_U16_TO_FLOAT;
    Effect(row, x, s, c0, out);
    for (int c = 0; c < 3; ++c) {
      // Held to 0..1, a NaN estimate (an infinite strength) to 0.
      d[c] = uint16_t(MP_TruncToRange(out[c] * 65535.0f, 0, 65535));
    }
  }
};

// Luminance denoising (or sharpening) of a pixel from the row's raw sums:
// the mean S / Sw, mixed with c0 by the curve over c0's luminance L0.
template <bool Sharpen>
struct NLMLumOp {
  const MP_NLMJob* job;  // radii clamped, four planes
  const float* curve;
  TaskBuffer* buffer = nullptr;
  static uint64_t BufferBytes(int width) { return LumTaskBufferBytes(width); }

  struct RowSums {
    const float* S;   // 3 x w
    const float* WS;  // w
    const float* L;   // the row's luminance
    int w;
  };
  // The rows come in order within a band: a row outside the last block
  // starts the next one.
  RowSums Row(int y) const {
    TaskBuffer& b = *buffer;
    const size_t w = size_t(job->width);
    if (b.blockRows == 0 || y < b.blockFirst || y >= b.blockFirst + b.blockRows) {
      float* D = b.rows + size_t(kLumBlockRows) * 4 * w;
      b.blockFirst = y;
      b.blockRows = LumBlock(*job, y, b.bandEnd > y ? b.bandEnd : y + 1, b.rows, D, D + w, b.cut);
    }
    const float* S = b.rows + size_t(y - b.blockFirst) * 4 * w;
    const float* L = job->F + 3 * int64_t(w) * job->height + int64_t(y) * int64_t(w);
    return {S, S + 3 * w, L, job->width};
  }
  void Effect(const RowSums& r, int x, const uint16_t*, const float* c0, float* out) const {
    const float v = curve[uint32_t(MP_TruncToRange(r.L[x] * 65535.0f, INT_MIN + 1, INT_MAX)) & 0xFFFFu];
    const float sw = r.WS[x];
    for (int c = 0; c < 3; ++c) {
      const float s = r.S[size_t(c) * size_t(r.w) + size_t(x)];
      if constexpr (Sharpen) {
        const float e = 2.0f * c0[c] - s / sw;
        const float e1 = e + 0.2f * (e - c0[c]);
        out[c] = e1 * v + (1.0f - v) * c0[c];
      } else {
        out[c] = (v / sw) * s + c0[c] * (1.0f - v);
      }
    }
  }
  void Plain(const RowSums& r, int x, const uint16_t* s, uint16_t* d) const {
    float c0[3], out[3];
    for (int c = 0; c < 3; ++c) c0[c] = float(s[c]) * MP_U16_TO_FLOAT;
    Effect(r, x, s, c0, out);
    MP_FrameStore(d, out);
  }
};

// A pass task: the operator with the task's own buffer over its band.
template <class Op>
struct PassJob {
  const MP_FrameJob* frame;
  const Op* op;
  uint8_t* buffers;
};
template <class Op, bool Blend>
void PassTask(TaskFuncParams p) {
  const auto& t = *static_cast<const PassJob<Op>*>(p.pJob);
  Op op = *t.op;
  op.buffer = reinterpret_cast<TaskBuffer*>(t.buffers + uint64_t(p.iBand) * Op::BufferBytes(t.frame->width));
  op.buffer->blockRows = 0;
  op.buffer->bandEnd = int(p.iEndRow);
  const uint32_t step = p.iUserA ? p.iUserA : 1;
  const uint32_t x0 = p.iUserA ? p.iBand : 0;
  MP_detail::FrameRows<Op, Blend>(*t.frame, op, p.iFirstRow, p.iEndRow, x0, step);
}
template <class Op>
void RunPasses(const MP_FrameRun& run, const Op& op, uint8_t* buffers) {
  if (run.empty) return;
  PassJob<Op> t{&run.job, &op, buffers};
  MP_FrameDispatch(run, run.blend ? &PassTask<Op, true> : &PassTask<Op, false>, &t);
}

// Bands a run's passes start: one buffer each.
inline uint32_t PassBands() {
  const int T = MP_UI_GetIdealThreadCount();
  return uint32_t(T > 0 ? T : 1);
}

MP_NLMJob Clamped(const MP_NLMJob& job) {
  MP_NLMJob j = job;
  j.K = ClampK(j.K);
  j.L = ClampL(j.L);
  return j;
}

}  // namespace

float MP_NLMFilterWidth(float noisefaktor, float psf, float factor) {
  return (1.0f - powf(1.0f - psf, 0.5f)) * (noisefaktor * factor) + 0.000001f;
}

int MP_NLMU2HDSearchRadius(float p) {
  const float c = p < 0.0f ? 0.0f : (p > 1.0f ? 1.0f : p);
  return int(c * 49.0f + 1.0f + 0.001f);
}

int MP_NLMQuality(float p) {
  const int q = int(p * 9.0f + 0.1f);
  return q < 0 ? 0 : (q > 9 ? 9 : q);
}

namespace {
void WeightSplineEntries(const MP_NLMJob& j, uint32_t first, uint32_t end, int row) {
  const float c = MP_U16_TO_FLOAT;
  const float ih = 1.0f / (j.h * j.h);
  for (uint32_t i = first; i < end; ++i) {
    const float fi = float(i);
    MP_NLMWeightTable[i] = expf(-(fi * c * fi * c * ih));
  }
  const float* r = MP_ArgRow(j.params, row);
  MP_CalcSplineLUT(int(first), int(end), MP_CurveTable, r[0], r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5],
                   r[7], r[9], r[11]);
}
}  // namespace

void MP_MT_NLMWeightSplineWorker(TaskFuncParams t) {
  const MP_NLMJob& j = *static_cast<MP_NLMJob*>(t.pJob);
  const int row = j.curveRow >= 0 && j.curveRow < MP_MAX_PARAMETER ? j.curveRow : 2;
  WeightSplineEntries(j, t.iFirstRow, t.iEndRow, row);
}

void MP_MT_FloatRGBLWorker(TaskFuncParams t) {
  const MP_NLMJob& j = *static_cast<MP_NLMJob*>(t.pJob);
  const int64_t plane = int64_t(j.width) * j.height;
  const float lr = j.params->lumr, lg = j.params->lumg, lb = j.params->lumb;
  for (int64_t i = int64_t(t.iFirstRow) * j.width; i < int64_t(t.iEndRow) * j.width; ++i) {
    const float r = float(j.source[3 * i]) * MP_U16_TO_FLOAT;
    const float g = float(j.source[3 * i + 1]) * MP_U16_TO_FLOAT;
    const float b = float(j.source[3 * i + 2]) * MP_U16_TO_FLOAT;
    j.F[i] = r;
    j.F[plane + i] = g;
    j.F[2 * plane + i] = b;
    j.F[3 * plane + i] = (lg * g + lr * r) + lb * b;
  }
}

void MP_MT_FloatRGBWorker(TaskFuncParams t) {
  const MP_NLMJob& j = *static_cast<MP_NLMJob*>(t.pJob);
  const int64_t plane = int64_t(j.width) * j.height;
  for (int64_t i = int64_t(t.iFirstRow) * j.width; i < int64_t(t.iEndRow) * j.width; ++i)
    for (int c = 0; c < 3; ++c) j.F[c * plane + i] = float(j.source[3 * i + c]) * MP_U16_TO_FLOAT;
}

void MP_NLMEstimate(const MP_NLMJob& job, int x, int y, bool excludeSelfInside, float est[3]) {
  // The full patch is rebuilt only when the radius or width changes.
  static thread_local RowScratch rs;
  static thread_local int cachedK = -1;
  static thread_local float cachedA = 0.0f;
  MP_NLMJob j = job;
  j.K = ClampK(j.K);
  j.L = ClampL(j.L);
  if (cachedK != j.K || cachedA != j.a) {
    BuildPatch(rs.full, j.K, j.a, -j.K, j.K, -j.K, j.K);
    cachedK = j.K;
    cachedA = j.a;
  }
  Estimate(j, x, y, excludeSelfInside, rs.full, rs.cut, est);
}

void MP_NLMRowEstimates(const MP_NLMJob& job, int y, float* est, float* scratch) {
  Patch cut;
  RowEstimates(Clamped(job), y, est, scratch, cut);
}

bool MP_NLMInsideRowEstimates(const MP_NLMJob& job, int y, float* est, float* scratch, int* x0, int* x1) {
  const MP_NLMJob j = Clamped(job);
  const int R = j.K + j.L, w = j.width, h = j.height;
  // Inside as MP_NLMEstimate has it: x - L - K >= 0, x + L + K < w, the same for y.
  *x0 = R;
  *x1 = w - R;
  if (y < R || y >= h - R || *x1 <= *x0 || j.planes != 3) return false;
  // Every position of every pixel of the run lies inside with its patch, so
  // the sweep takes each pixel through the per-pixel loop's positions in its
  // order; the full patch is the one MP_NLMEstimate builds.
  static thread_local Patch full;
  static thread_local int cachedK = -1;
  static thread_local float cachedA = 0.0f;
  if (cachedK != j.K || cachedA != j.a) {
    BuildPatch(full, j.K, j.a, -j.K, j.K, -j.K, j.K);
    cachedK = j.K;
    cachedA = j.a;
  }
  const RowSweep r{j.F, int64_t(w) * h, w,     j.L,     y,   *x0,         *x1,   j.K, w - 1 - j.K,
                   j.K, h - 1 - j.K,    &full, scratch, est, scratch + w, false, true};
  Sweep(r);
  return true;
}

MP_NLMJob& MP_NLMStartJob(MP_NLMJob& j, const MP_FrameRun& run, float h, int K, int L) {
  j = MP_NLMJob{};
  static_cast<MP_FrameJob&>(j) = run.job;
  j.h = h;
  j.a = 1.0f;
  j.K = K;
  j.L = L;
  j.F = reinterpret_cast<float*>(run.extra);
  return j;
}

void MP_NLMBuildTables(MP_NLMJob& j, int tableBands, int floatBands) {
  TaskFuncParams tmpl{};
  tmpl.pUserC = reinterpret_cast<uintptr_t>(j.params);
  tmpl.pJob = &j;
  MP_DispatchBands(&MP_MT_NLMWeightSplineWorker, tmpl, 65536u, tableBands);
  MP_DispatchBands(j.planes == 4 ? &MP_MT_FloatRGBLWorker : &MP_MT_FloatRGBWorker, tmpl, uint32_t(j.height),
                   floatBands);
}

namespace {
// Bytes of a float image of `perPixel` bytes per pixel, rounded up to whole
// cache lines; 0 when the size overflows.
uint64_t FloatBytes(int width, int height, uint64_t perPixel) {
  uint64_t b = 0;
  if (__builtin_mul_overflow(uint64_t(uint32_t(width)) * uint64_t(uint32_t(height)), perPixel, &b) ||
      b > UINT64_MAX - 63u)
    return 0;
  return (b + 63u) & ~uint64_t(63);
}
}  // namespace

int MP_NLMDriver(MP_NLMVariant variant, const MP_NLMArgs& named, int width, int height, uint16_t* src,
                 uint16_t* dst, MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const float psf = params->previewscalingfactor;
  const float s = named.strength.get(params);
  const float noisefaktor = powf(s, 2.0f) * powf(psf, 1.0f);
  const int T = MP_UI_GetIdealThreadCount();
  int q = MP_NLMQuality(named.quality.get(params));
  int K = 2, L = 1, D = (T * 64) / 4;
  switch (variant) {
    case MP_NLMVariant::UHD:
      K = 2;
      L = q + 11;
      D = (T * 64) / 6;
      break;
    case MP_NLMVariant::U2HD:  // the search radius comes from the slider directly
      K = 2;
      L = MP_NLMU2HDSearchRadius(named.quality.get(params));
      D = (T * 64) / 8;
      q = L;
      break;
    case MP_NLMVariant::HD:
    case MP_NLMVariant::HDSharpen:
      K = MP_NLM_QKERNELTAB[q];
      L = q + 1;
      break;
  }
  // Passes of D rows (D / T rows per band), progress every pass from
  // quality 5 on, else every 4th; the workers write the destination.
  MP_FramePolicy policy;
  policy.passRule = MP_PassRule::RowsPerPass;
  policy.passValue = uint32_t(D < 1 ? 1 : D);
  policy.progress = q >= 5 ? MP_ProgressCadence::EveryPass : MP_ProgressCadence::Every4th;
  policy.output = MP_FrameOutput::Direct;
  const MP_FrameArgs args{width, height, src, dst, 6, 6, params, named.layerRow, named.areasRow};
  // Scratch: the float image, then one row buffer per task.
  const bool empty = width < 1 || height < 1;
  const uint64_t floatBytes = empty ? 0 : FloatBytes(width, height, 12u);
  const uint64_t taskBytes = empty ? 0 : uint64_t(PassBands()) * TaskBufferBytes(width);
  if (!empty && (floatBytes == 0 || floatBytes > UINT64_MAX - taskBytes)) return MP_OUTOFMEMORY;
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, policy, args, floatBytes + taskBytes);
  if (rc != MP_SUCCESS || run.empty) return rc;

  MP_NLMJob job;
  MP_NLMJob& j = MP_NLMStartJob(job, run, MP_NLMFilterWidth(noisefaktor, psf), K, L);
  MP_NLMBuildTables(j, T < 16 ? T : 16, T);

  const MP_NLMJob clamped = Clamped(j);
  const float* curve = MP_CurveTable;
  uint8_t* buffers = run.extra + floatBytes;
  if (variant == MP_NLMVariant::HDSharpen)
    RunPasses(run, NLMOp<true>{&clamped, curve, params->lumr, params->lumg, params->lumb}, buffers);
  else RunPasses(run, NLMOp<false>{&clamped, curve, params->lumr, params->lumg, params->lumb}, buffers);
  return MP_FrameEnd(run);
}

void MP_NLMLumRadii(MP_NLMLumKind kind, float quality, int* K, int* L, int* M) {
  const int q = MP_NLMQuality(quality);
  switch (kind) {
    case MP_NLMLumKind::HD:
      *K = MP_NLM_QKERNELTAB[q];
      *L = q + 1;
      break;
    case MP_NLMLumKind::IterHD:
      *K = 1;
      *L = q + 1;
      break;
    case MP_NLMLumKind::UHD:
      *K = 2;
      *L = q + 11;
      break;
    case MP_NLMLumKind::U2HD:
      *K = 2;
      *L = MP_NLMU2HDSearchRadius(quality);
      break;
  }
  const bool wide = kind == MP_NLMLumKind::UHD || kind == MP_NLMLumKind::U2HD;
  *M = wide && *L / 8 > 1 ? *L / 8 : 1;
}

uint64_t MP_NLMLumFloatBytes(int width, int height) { return FloatBytes(width, height, 16u); }

// The reserved bytes are rounded up to whole cache lines, so that the task
// buffers after them stay aligned.
uint64_t MP_NLMLumScratchBytes(int width, int height, uint64_t reserved) {
  const uint64_t floatBytes = FloatBytes(width, height, 16u);
  const uint64_t taskBytes = uint64_t(PassBands()) * LumTaskBufferBytes(width);
  if (floatBytes == 0 || reserved > UINT64_MAX - floatBytes - taskBytes - 63u) return 0;
  return floatBytes + ((reserved + 63u) & ~uint64_t(63)) + taskBytes;
}

int MP_NLMLumDriver(const MP_NLMLumForm& form, int width, int height, const uint16_t* src, uint16_t* target,
                    MP_Params* params, uint64_t reserved) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, target, params); !entry.run) return entry.code;
  const float psf = params->previewscalingfactor;
  const float s = form.args.strength.get(params);
  const float noisefaktor = s * s * psf;
  const int T = int(PassBands());
  int K, L, M;
  MP_NLMLumRadii(form.kind, form.args.quality.get(params), &K, &L, &M);
  // P = max(1, trunc(sqrt(w * h) / (64 T))) x M passes, progress after each.
  const float q = sqrtf(float(width) * float(height)) / float(64 * T);
  const uint32_t P = uint32_t(q >= 1.0f ? int(q) : 1) * uint32_t(M);
  MP_FramePolicy policy;
  policy.passRule = MP_PassRule::Fixed;
  policy.passValue = P;
  policy.progress = MP_ProgressCadence::EveryPass;
  policy.output = MP_FrameOutput::Direct;
  const MP_FrameArgs args{width, height, src, target, 6, 6, params, form.layerRow, form.geometryRow};
  const uint64_t total = MP_NLMLumScratchBytes(width, height, reserved);
  if (total == 0) return MP_OUTOFMEMORY;
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, policy, args, total);
  if (rc != MP_SUCCESS || run.empty) return rc;

  MP_NLMJob job;
  MP_NLMJob& j = MP_NLMStartJob(job, run, MP_NLMFilterWidth(noisefaktor, psf, 0.09f), K, L);
  j.planes = 4;
  j.curveRow = form.curveRow;
  MP_NLMBuildTables(j, T < 16 ? T : 16, T);

  MP_NLMJob clamped = j;
  clamped.K = K < 0 ? 0 : (K > 5 ? 5 : K);
  clamped.L = L < 0 ? 0 : (L > 100 ? 100 : L);
  uint8_t* buffers = run.extra + (total - uint64_t(T) * LumTaskBufferBytes(width));
  if (form.sharpen) RunPasses(run, NLMLumOp<true>{&clamped, MP_CurveTable}, buffers);
  else RunPasses(run, NLMLumOp<false>{&clamped, MP_CurveTable}, buffers);
  return MP_FrameEnd(run);
}
