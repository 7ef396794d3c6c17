#include "operators/hdr/threshold_bitmap.h"

#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/align_params.h"
#include "core/colormath.h"
#include "core/cpu_features.h"
#include "operators/hdr/hdr_rows.h"

void MP_HDRIntegerLuminanceWeights(float scale, int32_t* wr, int32_t* wg, int32_t* wb) {
  float r = 0.0f, g = 0.0f, b = 0.0f;
  MP_UI_GetLuminanceWeights(&r, &g, &b);
  *wr = int32_t(r * scale);
  *wg = int32_t(g * scale);
  *wb = int32_t(b * scale);
}

namespace {

constexpr int kBins = 16384;
constexpr float kBinFraction = 6.103888e-5f;  // 1 / 16383 in single precision

inline uint32_t LumBin(const uint16_t* p, uint32_t wr, uint32_t wg, uint32_t wb) {
  return (uint32_t(p[0]) * wr + uint32_t(p[1]) * wg + uint32_t(p[2]) * wb) >> 16;
}

}  // namespace

void MP_CalcMTB(int group, const uint16_t* image, uint8_t* bitmap, int width, int height, float* low, float* mid,
                float* high) {
  if (!image || !bitmap || width < 1 || height < 1) return;
  int32_t iwr, iwg, iwb;
  MP_HDRIntegerLuminanceWeights(16384.0f, &iwr, &iwg, &iwb);
  const uint32_t wr = uint32_t(iwr), wg = uint32_t(iwg), wb = uint32_t(iwb);
  int size = MP_align_mtb_size;
  if (size != 2 && size != 6) size = 4;

  std::vector<uint64_t> cum(kBins, 0);
  const int sx = size == 2 ? 1 : (width / 400 > 1 ? width / 400 : 1);
  const int sy = size == 2 ? 1 : (height / 400 > 1 ? height / 400 : 1);
  uint64_t k = 0;
  for (int y = 0; y < height; y += sy) {
    const uint16_t* row = image + size_t(y) * size_t(width) * 3;
    for (int x = 0; x < width; x += sx) {
      ++cum[LumBin(row + size_t(x) * 3, wr, wg, wb)];
      ++k;
    }
  }
  for (int i = 1; i < kBins; ++i) cum[size_t(i)] += cum[size_t(i - 1)];

  static constexpr int kP2[] = {17, 50, 95}, kP4[] = {17, 50, 83}, kP6[] = {17, 33, 50, 66, 83};
  const int* percentiles = size == 2 ? kP2 : (size == 4 ? kP4 : kP6);
  const int count = size == 6 ? 5 : 3;
  float fraction[5];
  int boundary[5];
  int bin = 0;
  for (int p = 0; p < count; ++p) {
    const uint64_t limit = uint64_t(double(k) * double(percentiles[p]) / 100.0);
    while (bin <= kBins - 2 && cum[size_t(bin)] <= limit) ++bin;
    // no bin up to 16382 exceeds the limit: the last bin
    fraction[p] = float(bin) * kBinFraction;
    boundary[p] = int(fraction[p] * 16383.0f);
  }

  // The boundaries that separate classes: only the 95th for two classes.
  const int firstCut = size == 2 ? 2 : 0;
  uint8_t table[kBins];
  for (int e = 0; e < kBins; ++e) {
    int c = 0;
    for (int p = firstCut; p < count; ++p) c += e >= boundary[p] ? 1 : 0;
    table[e] = uint8_t(c);
  }

  MP_HDRRunRows(group, uint32_t(height), [&](uint32_t first, uint32_t end, uint32_t) {
    for (uint32_t y = first; y < end; ++y) {
      const uint16_t* s = image + size_t(y) * size_t(width) * 3;
      uint8_t* d = bitmap + size_t(y) * size_t(width);
      for (int x = 0; x < width; ++x, s += 3) d[x] = table[LumBin(s, wr, wg, wb)];
    }
  });

  if (low) *low = fraction[0];
  if (mid) *mid = fraction[size == 6 ? 2 : 1];
  if (high) *high = fraction[count - 1];
}

namespace {

// (a + b + c + d) >> 2 of four byte rows into out, n values.
inline void Mean4(const uint8_t* a, const uint8_t* b, const uint8_t* c, const uint8_t* d, uint8_t* out, size_t n) {
  size_t x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const bool sse2 = MP_CPU_Has(MP_CpuLevel::Sse2);
  for (; sse2 && x + 16 <= n; x += 16) {
    const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + x));
    const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + x));
    const __m128i vc = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c + x));
    const __m128i vd = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
    const __m128i lo = _mm_add_epi16(_mm_add_epi16(_mm_unpacklo_epi8(va, zero), _mm_unpacklo_epi8(vb, zero)),
                                     _mm_add_epi16(_mm_unpacklo_epi8(vc, zero), _mm_unpacklo_epi8(vd, zero)));
    const __m128i hi = _mm_add_epi16(_mm_add_epi16(_mm_unpackhi_epi8(va, zero), _mm_unpackhi_epi8(vb, zero)),
                                     _mm_add_epi16(_mm_unpackhi_epi8(vc, zero), _mm_unpackhi_epi8(vd, zero)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                     _mm_packus_epi16(_mm_srli_epi16(lo, 2), _mm_srli_epi16(hi, 2)));
  }
#endif
  for (; x < n; ++x) out[x] = uint8_t((unsigned(a[x]) + b[x] + c[x] + d[x]) >> 2);
}

// Radius 2: windows x - 1 .. x + 2 and y - 1 .. y + 2, clamped, mean
// truncated; the same values as the general path's (its multiplier is an
// exact shift by 2).
void SmoothRadius2(int group, int width, int height, uint8_t* bitmap, uint8_t* scratch) {
  const size_t w = size_t(width);
  MP_HDRRunRows(group, uint32_t(height), [&](uint32_t first, uint32_t end, uint32_t) {
    for (uint32_t y = first; y < end; ++y) {
      const uint8_t* s = bitmap + y * w;
      uint8_t* d = scratch + y * w;
      d[0] = uint8_t((unsigned(s[0]) * 2 + s[1] + s[2]) >> 2);
      Mean4(s, s + 1, s + 2, s + 3, d + 1, w - 3);  // x = 1 .. width - 3
      d[w - 2] = uint8_t((unsigned(s[w - 3]) + s[w - 2] + s[w - 1] * 2u) >> 2);
      d[w - 1] = uint8_t((unsigned(s[w - 2]) + s[w - 1] * 3u) >> 2);
    }
  });
  MP_HDRRunRows(group, uint32_t(height), [&](uint32_t first, uint32_t end, uint32_t) {
    for (uint32_t y = first; y < end; ++y) {
      auto row = [&](int yy) { return scratch + size_t(yy < 0 ? 0 : (yy >= height ? height - 1 : yy)) * w; };
      const int iy = int(y);
      Mean4(row(iy - 1), row(iy), row(iy + 1), row(iy + 2), bitmap + y * w, w);
    }
  });
}

}  // namespace

void MP_SmoothMTB(int group, int radius, int width, int height, uint8_t* bitmap, uint8_t* scratch) {
  if (!bitmap || !scratch || width < 1 || height < 1 || radius < 1) return;
  if (radius == 2 && width >= 5 && height >= 5) {
    SmoothRadius2(group, width, height, bitmap, scratch);
    return;
  }
  const int r = radius >= width ? width - 1 : radius;
  if (r < 1) return;  // a bitmap one pixel wide has no window
  // Window of 2r values from x - r + 1 to x + r, clamped; the integer
  // multiplier is exact for radius 2 (a shift by 2).
  const uint32_t m = uint32_t((1u << 20) / uint32_t(2 * r));
  const size_t w = size_t(width);

  MP_HDRRunRows(group, uint32_t(height), [&](uint32_t first, uint32_t end, uint32_t) {
    for (uint32_t y = first; y < end; ++y) {
      const uint8_t* s = bitmap + y * w;
      uint8_t* d = scratch + y * w;
      uint32_t sum = 0;
      for (int i = -r + 1; i <= r; ++i) sum += s[i < 0 ? 0 : (i >= width ? width - 1 : i)];
      for (int x = 0; x < width; ++x) {
        d[x] = uint8_t((uint64_t(sum) * m) >> 20);
        const int out = x - r + 1, in = x + r + 1;
        sum -= s[out < 0 ? 0 : out];
        sum += s[in >= width ? width - 1 : in];
      }
    }
  });
  MP_HDRRunRows(group, uint32_t(height), [&](uint32_t first, uint32_t end, uint32_t) {
    std::vector<const uint8_t*> rows(size_t(2 * r));
    for (uint32_t y = first; y < end; ++y) {
      for (int i = 0; i < 2 * r; ++i) {
        const int yy = int(y) - r + 1 + i;
        rows[size_t(i)] = scratch + size_t(yy < 0 ? 0 : (yy >= height ? height - 1 : yy)) * w;
      }
      uint8_t* d = bitmap + y * w;
      for (size_t x = 0; x < w; ++x) {
        uint32_t sum = 0;
        for (int i = 0; i < 2 * r; ++i) sum += rows[size_t(i)][x];
        d[x] = uint8_t((uint64_t(sum) * m) >> 20);
      }
    }
  });
}

float MP_CalcMTBCongruenceFull(const uint8_t* a, const uint8_t* b, int width, int height) {
  if (!a || !b || width < 1 || height < 1) return 0.0f;
  const size_t n = size_t(width) * size_t(height);
  size_t same = 0;
  for (size_t i = 0; i < n; ++i) same += a[i] == b[i];
  return float(same) / float(n);
}

float MP_CalcMTBCongruenceSampled(const uint8_t* a, const uint8_t* b, int width, int height) {
  if (!a || !b || width < 1 || height < 1) return 0.0f;
  size_t same = 0, all = 0;
  for (int y = 0; y < height; y += 4) {
    const size_t row = size_t(y) * size_t(width);
    for (int x = 0; x < width; x += 4) {
      same += a[row + size_t(x)] == b[row + size_t(x)];
      ++all;
    }
  }
  return float(same) / float(all);
}

float MP_CalcMTBCongruence(int group, const uint8_t* reference, uint8_t* scratch, uint8_t* bitmap,
                           const uint16_t* image, int width, int height) {
  if (!reference || !scratch || !bitmap || !image) return 0.0f;
  MP_CalcMTB(group, image, bitmap, width, height, nullptr, nullptr, nullptr);
  MP_SmoothMTB(group, 2, width, height, bitmap, scratch);
  return MP_CalcMTBCongruenceFull(reference, bitmap, width, height);
}
