#include "image/box_blur.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <type_traits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/buffers.h"
#include "core/cpu_features.h"
#include "core/taskpool.h"
#include "mp_params.h"

namespace {

// ---------------------------------------------------------------------------
// Normalisations of a window sum.

// Rounds s / n to the nearest integer with one multiplication. With 46
// fraction bits the result is the exact rounding for every radius below
// 11585 (n odd, so there are no ties), and a flat area stays exactly flat.
template <class T>
struct NormRound16 {
  int64_t w;
  explicit NormRound16(int r) {
    const uint64_t n = 2 * uint64_t(r) + 1;
    w = int64_t(((uint64_t(1) << 46) + n - 1) / n);
  }
  T operator()(int64_t s) const {
    const int64_t v = (s * w + (int64_t(1) << 45)) >> 46;
    constexpr int64_t lo = std::numeric_limits<T>::min();
    constexpr int64_t hi = std::numeric_limits<T>::max();
    return T(v < lo ? lo : (v > hi ? hi : v));
  }
};

// RGB48: s / n rounded through 32 fraction bits, upper clamp 65535. The
// weight fits 32 bits (for n = 1 it is 2^32 - 1, which still returns s), so
// four lanes multiply at once; a flat area stays exactly flat for every
// window below 65536 samples.
inline int64_t Round32Weight(int r) {
  const uint64_t n = 2 * uint64_t(r) + 1;
  if (n == 1) return int64_t(0xFFFFFFFFu);
  return int64_t(((uint64_t(1) << 32) + n / 2) / n);
}

struct NormRound32 {
  int64_t w;
  explicit NormRound32(int r) : w(Round32Weight(r)) {}
  uint16_t operator()(int64_t s) const {
    const int64_t v = int64_t((uint64_t(s) * uint64_t(w) + (uint64_t(1) << 31)) >> 32);
    return uint16_t(v > 65535 ? 65535 : v);
  }
};

#if defined(__SSE2__)
// Four 32-bit window sums (each below 2^31) normalised as NormRound32:
// (s * w + 2^31) >> 32 per lane, with the products in 64 bits.
inline __m128i Round32x4(__m128i s, __m128i w) {
  const __m128i half = _mm_set1_epi64x(int64_t(1) << 31);
  const __m128i even = _mm_srli_epi64(_mm_add_epi64(_mm_mul_epu32(s, w), half), 32);
  const __m128i odd = _mm_srli_epi64(_mm_add_epi64(_mm_mul_epu32(_mm_srli_epi64(s, 32), w), half), 32);
  return _mm_or_si128(even, _mm_slli_epi64(odd, 32));
}

// Eight values 0 .. 2^31 to u16, held at 65535 (biased signed saturation).
inline __m128i PackClamp16(__m128i lo, __m128i hi) {
  const __m128i bias = _mm_set1_epi32(32768);
  const __m128i packed = _mm_packs_epi32(_mm_sub_epi32(lo, bias), _mm_sub_epi32(hi, bias));
  return _mm_xor_si128(packed, _mm_set1_epi16(int16_t(0x8000)));
}
#endif

struct NormFloatPass {
  float w;
  explicit NormFloatPass(int r) { w = 1.0f / (float(r) * 2.0f + 1.0f); }
  float operator()(float s) const { return s * w; }
};

struct NormFloatPassNonNegative {
  float w;
  explicit NormFloatPassNonNegative(int r) { w = 1.0f / (float(r) * 2.0f + 1.0f); }
  float operator()(float s) const {
    const float v = s * w;
    return v < 0.0f ? 0.0f : v;
  }
};

struct NormRawSum {
  explicit NormRawSum(int) {}
  float operator()(float s) const { return s; }
};

struct NormFloatCombined {
  float w;
  explicit NormFloatCombined(int r) {
    const float n = float(2 * r + 1);
    w = (1.0f / n) / n;
  }
  float operator()(float s) const { return s * w; }
};

// ---------------------------------------------------------------------------
// Plane layouts: element type, values per pixel, which of them are blurred,
// running-sum type, and the normalisation of each pass.

template <class T, int Stride, class Sum, class HorNorm, class VerNorm, int... Ch>
struct Layout {
  using Elem = T;
  using SumT = Sum;
  using Hor = HorNorm;
  using Ver = VerNorm;
  static constexpr int kStride = Stride;
  static constexpr int kChannels = sizeof...(Ch);
  static constexpr int kChannel[kChannels] = {Ch...};
};

using LayoutShort = Layout<int16_t, 1, int64_t, NormRound16<int16_t>, NormRound16<int16_t>, 0>;
using LayoutGrey16 = Layout<uint16_t, 1, int64_t, NormRound16<uint16_t>, NormRound16<uint16_t>, 0>;
using LayoutRGB48 = Layout<uint16_t, 3, int64_t, NormRound32, NormRound32, 0, 1, 2>;
using LayoutRGB48B = Layout<uint16_t, 3, int64_t, NormRound16<uint16_t>, NormRound16<uint16_t>, 0, 2>;
using LayoutFloat = Layout<float, 1, float, NormFloatPass, NormFloatPassNonNegative, 0>;
using LayoutRGBFloat = Layout<float, 3, float, NormRawSum, NormFloatCombined, 0, 1, 2>;

enum class Edge { Clamp, Wrap };

inline int64_t ModIndex(int64_t i, int64_t n) {
  const int64_t m = i % n;
  return m < 0 ? m + n : m;
}

// ---------------------------------------------------------------------------
// The two passes as plain functions of (range, buffers, radius).

// RGB48 rows by prefix sums over the row padded with r copies of its first
// and last pixel (the clamped edge): every window sum is the difference of
// two prefix sums, so the whole row runs four lanes at a time. `prefix`
// holds 3 * (width + 2r + 1) values, which stay below 2^31 while
// width + 2r <= 32767. Exactly the running-sum results.
inline bool PrefixFits(int width, int r) { return int64_t(width) + 2 * int64_t(r) <= 32767; }

inline void HorizontalRowsRGB48Prefix(const uint16_t* src, uint16_t* dst, int width, int r, uint32_t first,
                                      uint32_t end, int32_t* prefix) {
  const NormRound32 norm(r);
  const int64_t rowLen = int64_t(width) * 3;
  const int64_t count = rowLen;  // outputs per row
  const bool sse2 = MP_CPU_Has(MP_CpuLevel::Sse2);
  for (uint32_t y = first; y < end; ++y) {
    const uint16_t* in = src + int64_t(y) * rowLen;
    uint16_t* out = dst + int64_t(y) * rowLen;
    int32_t p0 = 0, p1 = 0, p2 = 0;  // in registers: no store-to-load chain
    int32_t* p = prefix;
    *p++ = 0;
    *p++ = 0;
    *p++ = 0;
    auto add = [&](const uint16_t* v) {
      p0 += v[0];
      p1 += v[1];
      p2 += v[2];
      *p++ = p0;
      *p++ = p1;
      *p++ = p2;
    };
    for (int i = 0; i < r; ++i) add(in);
    for (int64_t k = 0; k < rowLen; k += 3) add(in + k);
    for (int i = 0; i < r; ++i) add(in + rowLen - 3);
    // Output x covers padded samples x .. x + 2r.
    const int32_t* pa = prefix + 3 * (2 * int64_t(r) + 1);
    const int32_t* pb = prefix;
    int64_t j = 0;
#if defined(__SSE2__)
    const __m128i w = _mm_set1_epi32(int32_t(norm.w));
    for (; sse2 && j + 8 <= count; j += 8) {
      const __m128i s0 = _mm_sub_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pa + j)),
                                       _mm_loadu_si128(reinterpret_cast<const __m128i*>(pb + j)));
      const __m128i s1 = _mm_sub_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pa + j + 4)),
                                       _mm_loadu_si128(reinterpret_cast<const __m128i*>(pb + j + 4)));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + j), PackClamp16(Round32x4(s0, w), Round32x4(s1, w)));
    }
#endif
    for (; j < count; ++j) out[j] = norm(int64_t(pa[j]) - pb[j]);
  }
}

// Horizontal pass over rows [first, end). r <= width - 1. The channels are
// expanded at compile time so that their running sums stay in registers.
template <class L, Edge E>
void HorizontalRows(const typename L::Elem* src, typename L::Elem* dst, int width, int r, uint32_t first,
                    uint32_t end) {
  using T = typename L::Elem;
  using S = typename L::SumT;
  constexpr int NC = L::kChannels;
  constexpr int ST = L::kStride;
  const typename L::Hor norm(r);
  const int64_t rowLen = int64_t(width) * ST;
  [&]<size_t... K>(std::index_sequence<K...>) {
    for (uint32_t y = first; y < end; ++y) {
      const T* in = src + int64_t(y) * rowLen;
      T* out = dst + int64_t(y) * rowLen;
      S sum[NC];
      for (int k = 0; k < NC; ++k) {
        const int c = L::kChannel[k];
        if constexpr (E == Edge::Clamp) {
          sum[k] = S(r) * S(in[c]);
          for (int i = 0; i < r; ++i) sum[k] += S(in[int64_t(i) * ST + c]);
        } else {
          sum[k] = S(0);
          for (int i = -r; i < r; ++i) sum[k] += S(in[ModIndex(i, width) * ST + c]);
        }
      }
      // Add sample x + r, write x, drop sample x - r.
      auto step = [&](int x, int a, int b) {
        const T* pa = in + int64_t(a) * ST;
        const T* pb = in + int64_t(b) * ST;
        T* po = out + int64_t(x) * ST;
        ((sum[K] += S(pa[L::kChannel[K]]), po[L::kChannel[K]] = T(norm(sum[K])), sum[K] -= S(pb[L::kChannel[K]])),
         ...);
      };
      auto edgeStep = [&](int x) {
        int a = x + r;
        int b = x - r;
        if constexpr (E == Edge::Clamp) {
          a = a < width ? a : width - 1;
          b = b > 0 ? b : 0;
        } else {
          a = a < width ? a : a - width;
          b = b >= 0 ? b : b + width;
        }
        step(x, a, b);
      };
      // Both window ends lie inside the row for x in [r, width - r).
      const int innerBegin = std::min(r, width);
      const int innerEnd = std::max(innerBegin, width - r);
      int x = 0;
      for (; x < innerBegin; ++x) edgeStep(x);
      for (; x < innerEnd; ++x) step(x, x + r, x - r);
      for (; x < width; ++x) edgeStep(x);
    }
  }
  (std::make_index_sequence<NC>{});
}

// Vertical pass over columns [c0, c1) of one tile; `sums` holds
// (c1 - c0) * channels running sums.
template <class L, Edge E, class S>
void VerticalTile(const typename L::Elem* src, typename L::Elem* dst, int width, int height, int r, uint32_t c0,
                  uint32_t c1, S* sums) {
  using T = typename L::Elem;
  constexpr int NC = L::kChannels;
  constexpr int ST = L::kStride;
  const typename L::Ver norm(r);
  const int64_t rowLen = int64_t(width) * ST;
  const int64_t n = int64_t(c1 - c0);
  auto row = [&](int64_t y) { return src + y * rowLen + int64_t(c0) * ST; };
  auto addRow = [&](const T* p, S times) {
    for (int64_t i = 0; i < n; ++i)
      for (int k = 0; k < NC; ++k) sums[i * NC + k] += times * S(p[i * ST + L::kChannel[k]]);
  };
  auto addRowOnce = [&](const T* p) {
    for (int64_t i = 0; i < n; ++i)
      for (int k = 0; k < NC; ++k) sums[i * NC + k] += S(p[i * ST + L::kChannel[k]]);
  };
  for (int64_t i = 0; i < n * NC; ++i) sums[i] = S(0);
  if constexpr (E == Edge::Clamp) {
    // r x row 0, then rows 0 .. r (rows past the end repeat the last one).
    addRow(row(0), S(r));
    if constexpr (std::is_integral_v<S>) {
      const int64_t last = std::min<int64_t>(r, height - 1);
      for (int64_t y = 0; y <= last; ++y) addRowOnce(row(y));
      if (r > last) addRow(row(height - 1), S(r - last));
    } else {
      for (int64_t y = 0; y <= r; ++y) addRowOnce(row(y < height ? y : height - 1));
    }
  } else {
    for (int64_t y = -r; y <= r; ++y) addRowOnce(row(ModIndex(y, height)));
  }
  for (int64_t y = 0; y < height; ++y) {
    T* out = dst + y * rowLen + int64_t(c0) * ST;
    int64_t a = y + r + 1;
    int64_t b = y - r;
    if constexpr (E == Edge::Clamp) {
      a = a < height ? a : height - 1;
      b = b > 0 ? b : 0;
    } else {
      a = ModIndex(a, height);
      b = ModIndex(b, height);
    }
    const T* pa = row(a);
    const T* pb = row(b);
    // Write row y, then move the window: add row y + r + 1, drop row y - r.
    if constexpr (NC == ST) {
      int64_t j = 0;
#if defined(__SSE2__)
      if constexpr (std::is_same_v<L, LayoutRGB48> && std::is_same_v<S, int32_t>) {
        const bool sse2 = MP_CPU_Has(MP_CpuLevel::Sse2);
        const __m128i w = _mm_set1_epi32(int32_t(norm.w));
        const __m128i zero = _mm_setzero_si128();
        for (; sse2 && j + 8 <= n * NC; j += 8) {
          __m128i* sp = reinterpret_cast<__m128i*>(sums + j);
          __m128i s0 = _mm_loadu_si128(sp), s1 = _mm_loadu_si128(sp + 1);
          _mm_storeu_si128(reinterpret_cast<__m128i*>(out + j), PackClamp16(Round32x4(s0, w), Round32x4(s1, w)));
          const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pa + j));
          const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pb + j));
          s0 = _mm_sub_epi32(_mm_add_epi32(s0, _mm_unpacklo_epi16(va, zero)), _mm_unpacklo_epi16(vb, zero));
          s1 = _mm_sub_epi32(_mm_add_epi32(s1, _mm_unpackhi_epi16(va, zero)), _mm_unpackhi_epi16(vb, zero));
          _mm_storeu_si128(sp, s0);
          _mm_storeu_si128(sp + 1, s1);
        }
      }
#endif
      for (; j < n * NC; ++j) {
        S s = sums[j];
        out[j] = T(norm(s));
        s += S(pa[j]);
        s -= S(pb[j]);
        sums[j] = s;
      }
    } else {
      [&]<size_t... K>(std::index_sequence<K...>) {
        for (int64_t i = 0; i < n; ++i) {
          auto one = [&](int k, int c) {
            S s = sums[i * NC + k];
            out[i * ST + c] = T(norm(s));
            s += S(pa[i * ST + c]);
            s -= S(pb[i * ST + c]);
            sums[i * NC + k] = s;
          };
          (one(int(K), L::kChannel[K]), ...);
        }
      }
      (std::make_index_sequence<NC>{});
    }
  }
}

// The vertical pass over columns [c0, c1) in tiles narrow enough that the
// 2r + 2 rows of the window stay in the core's cache.
template <class L, Edge E>
void VerticalColumns(const typename L::Elem* src, typename L::Elem* dst, int width, int height, int r, uint32_t c0,
                     uint32_t c1, typename L::SumT* sums) {
  if (c1 <= c0) return;
  constexpr int64_t kCacheBudget = int64_t(3) << 19;
  const int64_t bytesPerColumn = (2 * int64_t(r) + 2) * L::kStride * int64_t(sizeof(typename L::Elem));
  const int64_t tile = std::max<int64_t>(64, kCacheBudget / bytesPerColumn);
  // RGB48 windows below 2^31 (r <= 16383) run on 32-bit sums, which the
  // 64-bit sum buffer has room for twice over.
  const bool narrow = std::is_same_v<L, LayoutRGB48> && r <= 16383;
  for (int64_t t = c0; t < int64_t(c1); t += tile) {
    const int64_t e = std::min<int64_t>(t + tile, c1);
    typename L::SumT* tileSums = sums + (t - c0) * L::kChannels;
    if (narrow)
      VerticalTile<L, E, int32_t>(src, dst, width, height, r, uint32_t(t), uint32_t(e),
                                  reinterpret_cast<int32_t*>(tileSums));
    else VerticalTile<L, E, typename L::SumT>(src, dst, width, height, r, uint32_t(t), uint32_t(e), tileSums);
  }
}

// ---------------------------------------------------------------------------
// Scheduling: row bands for the horizontal pass, column bands for the
// vertical one; every band of a pass finishes before the next pass starts.

struct BlurJob {
  int width;
  int height;
  int radius;
  const void* source;
  void* destination;
  void* sums;       // width * channels running sums, sliced per column band
  int32_t* prefix;  // RGB48 prefix rows, one slice per row band; null: running sums
  int64_t prefixStride;
};

// Values of one RGB48 prefix row for radius r.
inline int64_t PrefixValues(int width, int r) { return (int64_t(width) + 2 * int64_t(r) + 1) * 3; }

template <class L, Edge E>
void HorWorker(TaskFuncParams p) {
  const auto* job = static_cast<const BlurJob*>(p.pJob);
  if constexpr (std::is_same_v<L, LayoutRGB48> && E == Edge::Clamp) {
    if (job->prefix != nullptr && PrefixFits(job->width, job->radius)) {
      HorizontalRowsRGB48Prefix(static_cast<const uint16_t*>(job->source),
                                static_cast<uint16_t*>(job->destination), job->width, job->radius, p.iFirstRow,
                                p.iEndRow, job->prefix + int64_t(p.iBand) * job->prefixStride);
      return;
    }
  }
  HorizontalRows<L, E>(static_cast<const typename L::Elem*>(job->source),
                       static_cast<typename L::Elem*>(job->destination), job->width, job->radius, p.iFirstRow,
                       p.iEndRow);
}

template <class L, Edge E>
void VerWorker(TaskFuncParams p) {
  const auto* job = static_cast<const BlurJob*>(p.pJob);
  auto* sums = static_cast<typename L::SumT*>(job->sums) + int64_t(p.iFirstRow) * L::kChannels;
  VerticalColumns<L, E>(static_cast<const typename L::Elem*>(job->source),
                        static_cast<typename L::Elem*>(job->destination), job->width, job->height, job->radius,
                        p.iFirstRow, p.iEndRow, sums);
}

// The row workers under the names the engine gives them.
constexpr MP_TaskFunc MP_MT_BlurShortBufferHorWorker = &HorWorker<LayoutShort, Edge::Clamp>;
constexpr MP_TaskFunc MP_MT_BlurShortBufferVerWorker = &VerWorker<LayoutShort, Edge::Clamp>;
constexpr MP_TaskFunc MP_MT_BlurUnsignedShortBufferHorWorker = &HorWorker<LayoutGrey16, Edge::Clamp>;
constexpr MP_TaskFunc MP_MT_BlurUnsignedShortBufferVerWorker = &VerWorker<LayoutGrey16, Edge::Clamp>;
constexpr MP_TaskFunc MP_MT_BlurRGB48HorWorker = &HorWorker<LayoutRGB48, Edge::Clamp>;
constexpr MP_TaskFunc MP_MT_BlurRGB48VerWorker = &VerWorker<LayoutRGB48, Edge::Clamp>;
constexpr MP_TaskFunc MP_MT_BlurRGB48BHorWorker = &HorWorker<LayoutRGB48B, Edge::Clamp>;
constexpr MP_TaskFunc MP_MT_BlurRGB48BVerWorker = &VerWorker<LayoutRGB48B, Edge::Clamp>;
constexpr MP_TaskFunc MP_MT_BlurFloatHorWorker = &HorWorker<LayoutRGBFloat, Edge::Clamp>;
constexpr MP_TaskFunc MP_MT_BlurFloatVerWorker = &VerWorker<LayoutRGBFloat, Edge::Clamp>;

template <class L>
struct Workers {
  static constexpr MP_TaskFunc hor = &HorWorker<L, Edge::Clamp>;
  static constexpr MP_TaskFunc ver = &VerWorker<L, Edge::Clamp>;
};
template <>
struct Workers<LayoutShort> {
  static constexpr MP_TaskFunc hor = MP_MT_BlurShortBufferHorWorker;
  static constexpr MP_TaskFunc ver = MP_MT_BlurShortBufferVerWorker;
};
template <>
struct Workers<LayoutGrey16> {
  static constexpr MP_TaskFunc hor = MP_MT_BlurUnsignedShortBufferHorWorker;
  static constexpr MP_TaskFunc ver = MP_MT_BlurUnsignedShortBufferVerWorker;
};
template <>
struct Workers<LayoutRGB48> {
  static constexpr MP_TaskFunc hor = MP_MT_BlurRGB48HorWorker;
  static constexpr MP_TaskFunc ver = MP_MT_BlurRGB48VerWorker;
};
template <>
struct Workers<LayoutRGB48B> {
  static constexpr MP_TaskFunc hor = MP_MT_BlurRGB48BHorWorker;
  static constexpr MP_TaskFunc ver = MP_MT_BlurRGB48BVerWorker;
};
template <>
struct Workers<LayoutRGBFloat> {
  static constexpr MP_TaskFunc hor = MP_MT_BlurFloatHorWorker;
  static constexpr MP_TaskFunc ver = MP_MT_BlurFloatVerWorker;
};

// Column band b of n: [(width * b) / n, (width * (b + 1)) / n).
void DispatchColumnBands(MP_TaskFunc worker, BlurJob* job, int bands) {
  TaskFuncParams p{};
  p.pJob = job;
  p.iUserC = uint32_t(bands);
  MP_BandPlan plan;
  plan.total = uint32_t(job->width);
  plan.bands = bands;
  plan.rule = MP_BandRule::Integer;
  MP_DispatchPlan(worker, p, plan);
}

enum class Threads { Bands, Caller };

// The RGB48 prefix rows of the row bands, one slice per band, made once per
// call and shared by its passes. Empty when they do not fit or cannot be
// allocated: the rows then run on running sums, with the same results.
struct PrefixScratch {
  int32_t* values = nullptr;
  int64_t stride = 0;
  int bands = 0;
  // bandCount 0: none.
  PrefixScratch(int width, int maxRadius, int bandCount) {
    if (bandCount < 1 || !PrefixFits(width, maxRadius)) return;
    stride = PrefixValues(width, maxRadius);
    values = MP_AllocLargeArray<int32_t>(uint64_t(stride) * uint64_t(bandCount));
    bands = values != nullptr ? bandCount : 0;
  }
  PrefixScratch(const PrefixScratch&) = delete;
  PrefixScratch& operator=(const PrefixScratch&) = delete;
  ~PrefixScratch() { MP_FreeLarge(values); }
};

// One horizontal pass src -> tmp, in as many row bands as the scratch has
// slices (the engine thread count when it has none).
template <class L, Edge E>
void RunHorizontal(Threads t, const typename L::Elem* src, typename L::Elem* tmp, int width, int height, int r,
                   const PrefixScratch& prefix) {
  if (t == Threads::Caller) {
    HorizontalRows<L, E>(src, tmp, width, r, 0, uint32_t(height));
    return;
  }
  BlurJob job{width, height, r, src, tmp, nullptr, prefix.values, prefix.stride};
  TaskFuncParams tmpl{};
  tmpl.pJob = &job;
  MP_DispatchBands(Workers<L>::hor, tmpl, uint32_t(height),
                   prefix.bands > 0 ? prefix.bands : MP_UI_GetIdealThreadCount());
}

// One vertical pass tmp -> dst.
template <class L, Edge E>
void RunVertical(Threads t, const typename L::Elem* tmp, typename L::Elem* dst, int width, int height, int r,
                 typename L::SumT* sums) {
  if (t == Threads::Caller) {
    VerticalColumns<L, E>(tmp, dst, width, height, r, 0, uint32_t(width), sums);
    return;
  }
  BlurJob job{width, height, r, tmp, dst, sums, nullptr, 0};
  DispatchColumnBands(Workers<L>::ver, &job, MP_UI_GetIdealThreadCount());
}

// Pass radii of a member, generated one by one.
struct PassPlan {
  MP_BlurSchedule schedule;
  int64_t step;
  int64_t remaining;
  int64_t passesLeft;

  PassPlan(MP_BlurSchedule s, int kernelSize, int passes) : schedule(s) {
    step = remaining = 0;
    passesLeft = passes < 1 || kernelSize < 1 ? 0 : passes;
    if (passesLeft == 0) return;
    switch (s) {
      case MP_BlurSchedule::Even:
        step = int64_t(kernelSize) / passes;
        if (step < 1) passesLeft = 0;
        break;
      case MP_BlurSchedule::StepUp:
        step = (int64_t(kernelSize) + passes - 1) / passes;
        remaining = kernelSize;
        break;
      case MP_BlurSchedule::StepPlusOne:
        step = (int64_t(kernelSize) + 1) / passes;
        remaining = kernelSize;
        break;
    }
  }
  static PassPlan Fixed(int64_t radius, int64_t passes) {
    PassPlan p(MP_BlurSchedule::Even, 0, 0);
    p.step = radius;
    p.passesLeft = radius < 1 || passes < 1 ? 0 : passes;
    return p;
  }
  // Next radius, or 0 when no pass is left.
  int64_t Next() {
    while (passesLeft > 0) {
      --passesLeft;
      if (schedule == MP_BlurSchedule::Even) return step;
      const int64_t take = std::min(remaining, step);
      remaining -= take;
      if (take > 0) return take;
      passesLeft = 0;  // every later pass would take 0 as well
    }
    return 0;
  }
  bool Empty() const {
    PassPlan copy = *this;
    return copy.Next() == 0;
  }
};

// The passes of one blur. `temporary` may be null (allocated here). The
// first pass reads `source`, later passes the destination.
template <class L, Edge E>
int RunBlur(Threads threads, PassPlan plan, int width, int height, const typename L::Elem* source,
            typename L::Elem* destination, typename L::Elem* temporary) {
  using T = typename L::Elem;
  using S = typename L::SumT;
  if (plan.Empty()) return 0;
  const uint64_t pixels = uint64_t(width) * uint64_t(height);
  T* own = nullptr;
  if (temporary == nullptr) {
    own = MP_AllocLargeArray<T>(pixels * L::kStride);
    if (own == nullptr) return -1;
    temporary = own;
  }
  S* sums = MP_AllocLargeArray<S>(uint64_t(width) * L::kChannels);
  if (sums == nullptr) {
    MP_FreeLarge(own);
    return -1;
  }
  constexpr bool kPrefixRows = std::is_same_v<L, LayoutRGB48> && E == Edge::Clamp;
  const bool prefixed = kPrefixRows && threads == Threads::Bands;
  int maxRadius = 0;
  if (prefixed)
    for (PassPlan scan = plan; int64_t r = scan.Next();)  // NOLINT(bugprone-infinite-loop): Next() advances
      maxRadius = std::max(maxRadius, int(std::min<int64_t>(r, width - 1)));
  const PrefixScratch prefix(width, maxRadius, prefixed ? MP_UI_GetIdealThreadCount() : 0);
  const T* in = source;
  for (int64_t r = plan.Next(); r > 0; r = plan.Next()) {
    const int radius = int(std::min<int64_t>(r, width - 1));
    RunHorizontal<L, E>(threads, in, temporary, width, height, radius, prefix);
    RunVertical<L, E>(threads, temporary, destination, width, height, radius, sums);
    in = destination;
  }
  MP_FreeLarge(sums);
  MP_FreeLarge(own);
  return 0;
}

template <class T>
void CopyPlane(const T* source, T* destination, uint64_t count) {
  if (source != destination) std::memmove(destination, source, count * sizeof(T));
}

// Truncation toward zero, saturating, NaN as 0.
int64_t TruncSat(float v) {
  if (v != v) return 0;
  if (v >= 2147483520.0f) return 2147483520;
  if (v <= -2147483520.0f) return -2147483520;
  return int64_t(v);
}

// The kernel size and pass count of the single-threaded wrapping blurs.
int KernelOf(const MP_Params* p) { return p != nullptr ? int(TruncSat(p->p[0][0])) : 0; }
int PassesOf(const MP_Params* p) { return p != nullptr ? int(TruncSat(p->p[1][0])) : 0; }

}  // namespace

int MP_BlurPassRadii(MP_BlurSchedule schedule, int kernelSize, int passes, int* radii, int capacity) {
  PassPlan plan(schedule, kernelSize, passes);
  int count = 0;
  for (int64_t r = plan.Next(); r > 0 && count < capacity; r = plan.Next()) radii[count++] = int(r);
  return count;
}

// --- signed 16-bit ----------------------------------------------------------

int MP_BlurShortBuffer(int width, int height, int16_t* source, int16_t* destination, int, int, MP_Params* params) {
  if (width < 1 || height < 1 || source == nullptr || destination == nullptr || params == nullptr) return 0;
  // r = trunc(K / P) in single precision, for trunc(P) passes.
  const float k = params->p[0][0];
  const float p = params->p[1][0];
  const int64_t passes = TruncSat(p);
  if (passes < 1) return 0;
  const int64_t r = TruncSat(k / p);
  return RunBlur<LayoutShort, Edge::Wrap>(Threads::Caller, PassPlan::Fixed(r, passes), width, height, source,
                                          destination, nullptr);
}

int MP_MT_BlurShortBufferKernelSize(int kernelSize, int passes, int width, int height, int16_t* source,
                                    int16_t* destination, int, int) {
  if (width < 1 || height < 1 || source == nullptr || destination == nullptr) return 0;
  return RunBlur<LayoutShort, Edge::Clamp>(Threads::Bands, PassPlan(MP_BlurSchedule::Even, kernelSize, passes),
                                           width, height, source, destination, nullptr);
}

int MP_MT_BlurShortBufferKernelSizeEx(int kernelSize, int passes, int width, int height, int16_t* source,
                                      int16_t* destination, int, int, int16_t* temporary) {
  if (width < 1 || height < 1 || source == nullptr || destination == nullptr) return 0;
  const PassPlan plan(MP_BlurSchedule::Even, kernelSize, passes);
  if (plan.Empty()) return 0;
  if (temporary == nullptr) return -1;
  return RunBlur<LayoutShort, Edge::Clamp>(Threads::Bands, plan, width, height, source, destination, temporary);
}

// --- Grey16 -----------------------------------------------------------------

int MP_BlurUnsignedShortBuffer(int width, int height, uint16_t* source, uint16_t* destination, int, int,
                               MP_Params* params) {
  if (width < 1 || height < 1 || source == nullptr || destination == nullptr) return 0;
  return RunBlur<LayoutGrey16, Edge::Wrap>(
      Threads::Caller, PassPlan(MP_BlurSchedule::StepPlusOne, KernelOf(params), PassesOf(params)), width, height,
      source, destination, nullptr);
}

int MP_MT_BlurUnsignedShortBufferKernelSize(int kernelSize, int passes, int width, int height, uint16_t* source,
                                            uint16_t* destination, int, int) {
  if (width < 1 || height < 1 || source == nullptr || destination == nullptr) return 0;
  return RunBlur<LayoutGrey16, Edge::Clamp>(Threads::Bands, PassPlan(MP_BlurSchedule::StepUp, kernelSize, passes),
                                            width, height, source, destination, nullptr);
}

int MP_MT_BlurUnsignedShortBufferKernelSizeEx(int kernelSize, int passes, int width, int height, uint16_t* source,
                                              uint16_t* destination, int, int, uint16_t* temporary) {
  if (width < 1 || height < 1 || source == nullptr || destination == nullptr) return 0;
  const PassPlan plan(MP_BlurSchedule::Even, kernelSize, passes);
  if (plan.Empty()) return 0;
  if (temporary == nullptr) return -1;
  return RunBlur<LayoutGrey16, Edge::Clamp>(Threads::Bands, plan, width, height, source, destination, temporary);
}

// --- RGB48 ------------------------------------------------------------------

namespace {

int BlurRGB48(int kernelSize, int passes, int width, int height, const uint16_t* source, uint16_t* destination,
              uint16_t* temporary, bool callerTemporary) {
  if (width < 1 || height < 1) return -99;
  if (source == nullptr || destination == nullptr) return 0;
  if (callerTemporary && temporary == nullptr) return -1;
  const PassPlan plan(MP_BlurSchedule::Even, kernelSize, passes);
  if (plan.Empty()) {
    CopyPlane(source, destination, uint64_t(width) * uint64_t(height) * 3);
    return 0;
  }
  return RunBlur<LayoutRGB48, Edge::Clamp>(Threads::Bands, plan, width, height, source, destination, temporary);
}

}  // namespace

int MP_MT_BlurRGB48KernelSize(int kernelSize, int passes, int width, int height, const uint16_t* source,
                              uint16_t* destination, int, int) {
  return BlurRGB48(kernelSize, passes, width, height, source, destination, nullptr, false);
}

int MP_MT_BlurRGB48KernelSizeEx(int kernelSize, int passes, int width, int height, const uint16_t* source,
                                uint16_t* destination, int, int, uint16_t* temporary) {
  return BlurRGB48(kernelSize, passes, width, height, source, destination, temporary, true);
}

int MP_MT_BlurRGB48Horizontal(int radius, int width, int height, const uint16_t* source, uint16_t* destination) {
  if (width < 1 || height < 1) return -99;
  if (radius < 1 || source == nullptr || destination == nullptr) return 0;
  const int r = std::min(radius, width - 1);
  const PrefixScratch prefix(width, r, MP_UI_GetIdealThreadCount());
  RunHorizontal<LayoutRGB48, Edge::Clamp>(Threads::Bands, source, destination, width, height, r, prefix);
  return 0;
}

int MP_MT_BlurRGB48Vertical(int radius, int width, int height, const uint16_t* source, uint16_t* destination) {
  if (width < 1 || height < 1) return -99;
  if (radius < 1 || source == nullptr || destination == nullptr) return 0;
  int64_t* sums = MP_AllocLargeArray<int64_t>(uint64_t(width) * 3);
  if (sums == nullptr) return -1;
  RunVertical<LayoutRGB48, Edge::Clamp>(Threads::Bands, source, destination, width, height,
                                        std::min(radius, width - 1), sums);
  MP_FreeLarge(sums);
  return 0;
}

int MP_MT_BlurRGB48B(int kernelSize, int passes, int width, int height, uint16_t* source, uint16_t* destination,
                     int, int) {
  if (width < 1 || height < 1 || source == nullptr || destination == nullptr) return 0;
  return RunBlur<LayoutRGB48B, Edge::Clamp>(Threads::Bands, PassPlan(MP_BlurSchedule::Even, kernelSize, passes),
                                            width, height, source, destination, nullptr);
}

// --- float ------------------------------------------------------------------

int MP_BlurFloatMulti(int kernelSize, int passes, int width, int height, float* source, float* destination, int,
                      int) {
  if (width < 1 || height < 1 || source == nullptr || destination == nullptr) return 0;
  return RunBlur<LayoutFloat, Edge::Clamp>(Threads::Caller, PassPlan(MP_BlurSchedule::Even, kernelSize, passes),
                                           width, height, source, destination, nullptr);
}

int MP_MT_BlurFloat(int kernelSize, int passes, int width, int height, float* source, float* destination, int,
                    int) {
  if (width < 1 || height < 1 || source == nullptr || destination == nullptr) return 0;
  return RunBlur<LayoutRGBFloat, Edge::Clamp>(Threads::Bands, PassPlan(MP_BlurSchedule::Even, kernelSize, passes),
                                              width, height, source, destination, nullptr);
}
