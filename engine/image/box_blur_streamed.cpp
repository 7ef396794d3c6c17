#include "image/box_blur_streamed.h"

#include <immintrin.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "core/cpu_features.h"
#include "core/taskpool.h"

namespace {

constexpr int kMaxRadius = 1024;
constexpr int kMaxPasses = 16;
// Horizontal prefix sums are 32-bit: a strip's columns plus twice the sum of
// the radii stay below 32768 samples, (32767 x 65535 < 2^31).
constexpr int kMaxReach = 8192;  // sum of the radii
constexpr int kMaxStripWidth = 8000;

// The rounding of a window sum over n = 2r + 1 samples, as the pass-by-pass
// blur has it: (s * ceil(2^46 / n) + 2^45) >> 46.
struct Norm {
  int64_t w;
  explicit Norm(int r) {
    const uint64_t n = 2 * uint64_t(r) + 1;
    w = int64_t(((uint64_t(1) << 46) + n - 1) / n);
  }
  uint16_t operator()(int64_t s) const {
    const int64_t v = (s * w + (int64_t(1) << 45)) >> 46;
    return uint16_t(v < 0 ? 0 : (v > 65535 ? 65535 : v));
  }
};

#define MP_AVX2 __attribute__((target("avx2"), always_inline)) inline

// Eight non-negative 32-bit sums rounded as Norm: the 64-bit product s * w
// from two 32 x 32-bit products (w = wh * 2^32 + wl), exactly.
struct Norm8 {
  __m256i wl, wh, half;
  MP_AVX2 explicit Norm8(const Norm& n) {
    wl = _mm256_set1_epi64x(n.w & 0xFFFFFFFF);
    wh = _mm256_set1_epi64x(n.w >> 32);
    half = _mm256_set1_epi64x(int64_t(1) << 45);
  }
  MP_AVX2 __m256i Lanes(__m256i s) const {
    return _mm256_srli_epi64(
        _mm256_add_epi64(_mm256_add_epi64(_mm256_mul_epu32(s, wl), _mm256_slli_epi64(_mm256_mul_epu32(s, wh), 32)),
                         half),
        46);
  }
  MP_AVX2 __m256i operator()(__m256i s) const {
    const __m256i even = Lanes(s);
    const __m256i odd = Lanes(_mm256_srli_epi64(s, 32));
    return _mm256_or_si256(even, _mm256_slli_epi64(odd, 32));
  }
};

// Sixteen rounded values (each at most 65535) as u16, in order.
MP_AVX2 __m256i Pack16(__m256i lo, __m256i hi) {
  return _mm256_permute4x64_epi64(_mm256_packus_epi32(lo, hi), 0xD8);
}

// Window sums of a prefix row rounded into dst, sixteen at a time; returns
// how many were written.
__attribute__((target("avx2"))) int HorizontalWide(const int32_t* prefix, const int32_t* hi, int w,
                                                   const Norm& norm, uint16_t* dst) {
  const Norm8 n8(norm);
  int x = 0;
  for (; x + 16 <= w; x += 16) {
    const __m256i s0 = _mm256_sub_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(hi + x)),
                                        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(prefix + x)));
    const __m256i s1 = _mm256_sub_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(hi + x + 8)),
                                        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(prefix + x + 8)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x), Pack16(n8(s0), n8(s1)));
  }
  return x;
}

// Running sums acc + s[0] + ... + s[i] into p[i], eight at a time; returns
// how many were written.
__attribute__((target("avx2"))) int PrefixWide(const uint16_t* s, int count, int32_t acc, int32_t* p) {
  __m256i carry = _mm256_set1_epi32(acc);
  const __m256i last = _mm256_set1_epi32(7);
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    __m256i x = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)));
    x = _mm256_add_epi32(x, _mm256_slli_si256(x, 4));
    x = _mm256_add_epi32(x, _mm256_slli_si256(x, 8));
    // The upper half adds the lower half's total.
    const __m256i t = _mm256_shuffle_epi32(x, 0xFF);
    x = _mm256_add_epi32(_mm256_add_epi32(x, _mm256_permute2x128_si256(t, t, 0x08)), carry);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + i), x);
    carry = _mm256_permutevar8x32_epi32(x, last);
  }
  return i;
}

// One horizontal output row over the columns [L, R) of a plane W wide, from
// an input row that holds the columns [inL, ...) the window reaches. prefix:
// room for R - L + 2r + 1 sums.
void HorizontalRow(const uint16_t* in, int inL, int W, int L, int R, int r, const Norm& norm, bool avx2,
                   int32_t* prefix, uint16_t* dst) {
  const int w = R - L;
  const int end = R + r;  // virtual samples L - r .. R + r - 1, edges repeated
  const uint16_t* s = in - inL;
  int32_t acc = 0;
  int32_t* p = prefix;
  *p++ = 0;
  int t = L - r;
  if (t < 0) {
    const int32_t v = s[0];
    for (; t < 0 && t < end; ++t) *p++ = acc += v;
  }
  const int stop = std::min(end, W);
  if (avx2 && t < stop) {
    const int done = PrefixWide(s + t, stop - t, acc, p);
    if (done > 0) acc = p[done - 1];
    p += done;
    t += done;
  }
  for (; t < stop; ++t) *p++ = acc += s[t];
  if (t < end) {
    const int32_t v = s[W - 1];
    for (; t < end; ++t) *p++ = acc += v;
  }
  const int32_t* hi = prefix + 2 * r + 1;
  int x = avx2 ? HorizontalWide(prefix, hi, w, norm, dst) : 0;
  for (; x < w; ++x) dst[x] = norm(int64_t(hi[x]) - prefix[x]);
}

// The rounded sums as a row into dst, then the window moved by + row a and
// - row b (a null: no move), sixteen at a time; returns how many were done.
__attribute__((target("avx2"))) int VerticalWide(int32_t* sums, int w, const Norm& norm, const uint16_t* a,
                                                 const uint16_t* b, uint16_t* dst) {
  const Norm8 n8(norm);
  int x = 0;
  for (; x + 16 <= w; x += 16) {
    __m256i* sp = reinterpret_cast<__m256i*>(sums + x);
    __m256i s0 = _mm256_loadu_si256(sp), s1 = _mm256_loadu_si256(sp + 1);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x), Pack16(n8(s0), n8(s1)));
    if (!a) continue;
    const __m256i va = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + x));
    const __m256i vb = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + x));
    s0 = _mm256_sub_epi32(_mm256_add_epi32(s0, _mm256_cvtepu16_epi32(_mm256_castsi256_si128(va))),
                          _mm256_cvtepu16_epi32(_mm256_castsi256_si128(vb)));
    s1 = _mm256_sub_epi32(_mm256_add_epi32(s1, _mm256_cvtepu16_epi32(_mm256_extracti128_si256(va, 1))),
                          _mm256_cvtepu16_epi32(_mm256_extracti128_si256(vb, 1)));
    _mm256_storeu_si256(sp, s0);
    _mm256_storeu_si256(sp + 1, s1);
  }
  return x;
}

void VerticalEmit(int32_t* sums, int w, const Norm& norm, bool avx2, const uint16_t* a, const uint16_t* b,
                  uint16_t* dst) {
  int x = avx2 ? VerticalWide(sums, w, norm, a, b, dst) : 0;
  for (; x < w; ++x) {
    dst[x] = norm(sums[x]);
    if (a) sums[x] += int32_t(a[x]) - int32_t(b[x]);
  }
}

// One pass of a strip: its output columns, the ring of its horizontal rows,
// the window sums and the row it hands to the next pass.
struct SPass {
  int L = 0, R = 0;
  int slots = 0;
  int produced = 0;
  std::vector<uint16_t> ring;
  std::vector<int32_t> sums;
  std::vector<uint16_t> out;
};

struct SStrip {
  int c0 = 0, c1 = 0;                 // own columns
  int L0 = 0, R0 = 0;                 // the columns its first pass reads
  std::vector<uint16_t> left, right;  // the neighbours' columns it reads, every row
  std::vector<uint16_t> input;
  std::vector<int32_t> prefix;
  SPass pass[kMaxPasses];
};

struct SJob {
  int W, H, r, passes;
  uint16_t* plane;
  Norm norm;
  bool avx2;
};

class CStripRun {
 public:
  CStripRun(const SJob& job, SStrip& strip) : j(job), s(strip) {}

  void Run() {
    for (int k = 0; k < j.passes; ++k) s.pass[k].produced = 0;
    for (int y = 0; y < j.H; ++y) Vertical(j.passes - 1, y, j.plane + size_t(y) * size_t(j.W) + size_t(s.c0));
  }

 private:
  // Row t of the plane over [L0, R0): own columns from the plane (rows at
  // and below t are not written yet), the neighbours' from the copies.
  const uint16_t* Source(int t) {
    const int lw = s.c0 - s.L0, own = s.c1 - s.c0, rw = s.R0 - s.c1;
    const uint16_t* row = j.plane + size_t(t) * size_t(j.W) + size_t(s.c0);
    if (lw == 0 && rw == 0) return row;
    uint16_t* in = s.input.data();
    if (lw) std::memcpy(in, s.left.data() + size_t(t) * size_t(lw), size_t(lw) * 2);
    std::memcpy(in + lw, row, size_t(own) * 2);
    if (rw) std::memcpy(in + lw + own, s.right.data() + size_t(t) * size_t(rw), size_t(rw) * 2);
    return in;
  }

  uint16_t* RingRow(SPass& p, int t) { return p.ring.data() + size_t(t % p.slots) * size_t(p.R - p.L); }

  // Horizontal row t of pass k into its ring; rows come in order.
  void Horizontal(int k, int t) {
    SPass& p = s.pass[k];
    const uint16_t* in;
    int inL;
    if (k == 0) {
      in = Source(t);
      inL = s.L0;
    } else {
      SPass& q = s.pass[k - 1];
      Vertical(k - 1, t, q.out.data());
      in = q.out.data();
      inL = q.L;
    }
    HorizontalRow(in, inL, j.W, p.L, p.R, j.r, j.norm, j.avx2, s.prefix.data(), RingRow(p, t));
    p.produced = t + 1;
  }

  // Vertical row y of pass k into dst; rows come in order.
  void Vertical(int k, int y, uint16_t* dst) {
    SPass& p = s.pass[k];
    const int w = p.R - p.L, r = j.r, H = j.H;
    int32_t* sums = p.sums.data();
    if (y == 0) {
      // r x row 0, rows 0 .. last, and the rows past the end as the last one.
      const int last = std::min(r, H - 1);
      for (int t = 0; t <= last; ++t) Horizontal(k, t);
      const uint16_t* top = RingRow(p, 0);
      for (int x = 0; x < w; ++x) sums[x] = int32_t(r) * top[x];
      for (int t = 0; t <= last; ++t) {
        const uint16_t* row = RingRow(p, t);
        for (int x = 0; x < w; ++x) sums[x] += row[x];
      }
      if (r > last) {
        const uint16_t* bottom = RingRow(p, H - 1);
        for (int x = 0; x < w; ++x) sums[x] += int32_t(r - last) * bottom[x];
      }
    }
    if (y + 1 >= H) {
      VerticalEmit(sums, w, j.norm, j.avx2, nullptr, nullptr, dst);
      return;
    }
    const int a = std::min(y + r + 1, H - 1), b = std::max(y - r, 0);
    if (a >= p.produced) Horizontal(k, a);
    VerticalEmit(sums, w, j.norm, j.avx2, RingRow(p, a), RingRow(p, b), dst);
  }

  const SJob& j;
  SStrip& s;
};

// Sizes a strip's buffers; false without memory.
bool Prepare(SStrip& s, int W, int H, int r, int passes) {
  const int reach = r * passes;
  s.L0 = std::max(0, s.c0 - reach);
  s.R0 = std::min(W, s.c1 + reach);
  try {
    s.left.resize(size_t(s.c0 - s.L0) * size_t(H));
    s.right.resize(size_t(s.R0 - s.c1) * size_t(H));
    s.input.resize(size_t(s.R0 - s.L0));
    int widest = 0;
    for (int k = 0; k < passes; ++k) {
      SPass& p = s.pass[k];
      const int e = r * (passes - 1 - k);
      p.L = std::max(0, s.c0 - e);
      p.R = std::min(W, s.c1 + e);
      p.slots = std::min(2 * r + 2, H);
      const size_t w = size_t(p.R - p.L);
      widest = std::max(widest, p.R - p.L);
      p.ring.resize(w * size_t(p.slots));
      p.sums.resize(w);
      p.out.resize(k + 1 < passes ? w : 0);
    }
    s.prefix.resize(size_t(widest) + 2 * size_t(r) + 1);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

}  // namespace

bool MP_MT_BlurGrey16Streamed(int radius, int passes, int width, int height, uint16_t* plane) {
  if (!plane || width < 1 || height < 1) return true;
  if (radius < 1 || passes < 1) return true;
  const int r = std::min(radius, width - 1);
  if (r < 1) return true;
  if (r > kMaxRadius || passes > kMaxPasses || int64_t(r) * passes > kMaxReach || width > (1 << 30) ||
      height > (1 << 30))
    return false;
  const int reach = r * passes;
  const int threads = std::max(1, MP_UI_GetIdealThreadCount());
  // One strip per thread, each at least twice as wide as the columns it
  // borrows on each side, and none wider than the prefix sums allow.
  int strips = std::clamp(width / std::max(128, 2 * reach), 1, threads);
  strips = std::max(strips, (width + kMaxStripWidth - 1) / kMaxStripWidth);
  // The strips' memory is kept for the next call on this thread: fresh pages
  // cost the kernel's zeroing.
  thread_local std::vector<SStrip> cacheOfThisThread;
  std::vector<SStrip>& cache = cacheOfThisThread;  // the tasks see the caller's
  try {
    if (cache.size() < size_t(strips)) cache.resize(size_t(strips));
  } catch (const std::bad_alloc&) {
    return false;
  }
  // The rings and copies may not outgrow the plane itself (the pass-by-pass
  // blur's temporary).
  const uint64_t rings = uint64_t(passes) * uint64_t(std::min(2 * r + 2, height)) *
                         (uint64_t(width) + 2 * uint64_t(reach) * uint64_t(strips));
  const uint64_t copies = 2 * uint64_t(reach) * uint64_t(strips) * uint64_t(height);
  if (rings + copies > uint64_t(width) * uint64_t(height) + (uint64_t(8) << 20)) return false;
  for (int i = 0; i < strips; ++i) {
    SStrip& s = cache[size_t(i)];
    s.c0 = int(int64_t(width) * i / strips);
    s.c1 = int(int64_t(width) * (i + 1) / strips);
    if (!Prepare(s, width, height, r, passes)) return false;
  }
  const SJob job{width, height, r, passes, plane, Norm(r), MP_CPU_Has(MP_CpuLevel::Avx2)};
  // The neighbours' columns are copied before any strip writes its own.
  if (strips > 1)
    MP_ParallelBands(uint32_t(strips), strips, [&](uint32_t f, uint32_t e, uint32_t) {
      for (uint32_t i = f; i < e; ++i) {
        SStrip& s = cache[i];
        const int lw = s.c0 - s.L0, rw = s.R0 - s.c1;
        for (int y = 0; y < height; ++y) {
          const uint16_t* row = plane + size_t(y) * size_t(width);
          if (lw) std::memcpy(s.left.data() + size_t(y) * size_t(lw), row + s.L0, size_t(lw) * 2);
          if (rw) std::memcpy(s.right.data() + size_t(y) * size_t(rw), row + s.c1, size_t(rw) * 2);
        }
      }
    });
  MP_ParallelBands(uint32_t(strips), strips, [&](uint32_t f, uint32_t e, uint32_t) {
    for (uint32_t i = f; i < e; ++i) CStripRun(job, cache[i]).Run();
  });
  return true;
}
