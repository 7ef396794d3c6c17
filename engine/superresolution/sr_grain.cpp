#include "superresolution/sr_grain.h"

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>

#include "core/buffers.h"
#include "core/colormath.h"
#include "core/cpu_features.h"
#include "core/mathutil.h"
#include "core/parameters.h"
#include "superresolution/sr_images.h"
#include "superresolution/sr_timing.h"

namespace {

float g_response[131072];  // index + 65536

constexpr float kNoiseScale = 6.103888e-5f;  // 1 / 16383
constexpr float kCx[6] = {1.121f, 1.037f, 1.072f, 1.116f, 1.098f, 1.014f};
constexpr float kRy[6] = {1.076f, 1.134f, 1.089f, 1.052f, 1.045f, 1.063f};

struct GrainJob {
  uint16_t* image;
  int64_t width;
  float intensity;
  uint32_t frame;
  const uint16_t* mask;
  uint16_t* maskOut;
  int64_t height;
  const int32_t* columns;  // 18 per column: (3 i0, 3 i1, fraction) per texture
  const uint16_t* textures[6];
  int64_t side;
};

inline float ClampF(float v, float lo, float hi) { return MP_ClampF(v, lo, hi); }

inline float MidtoneWeight(float m01, float scale, float floor) {
  const float t = (0.5f - m01) * 2.0f;
  return (1.0f - t * t) * scale + floor;
}

// The ending both masked-grain bodies share.
inline void ApplyMaskedGrain(uint16_t* px, float g, float I, float lo) {
  const int index = int(65535.0f * g);
  const float m = float(int(px[0]) + int(px[1]) + int(px[2])) * 0.33333f / 65535.0f;
  const float factor = 1.0f + I * MP_SR_GrainResponse(index) / (m + 0.001f);
  const float weight = MidtoneWeight(m, 0.99f, 0.01f);
  for (int c = 0; c < 3; ++c) {
    const float cv = float(px[c]);
    const float v = (1.0f - weight) * cv + weight * factor * cv;  // NaN for an infinite intensity on black
    px[c] = uint16_t(v > lo ? (v < 65535.0f ? v : 65535.0f) : lo);
  }
}

template <int Space>
void GrainRows(const GrainJob& j, int64_t y0, int64_t y1) {
  const float I = j.intensity;
  for (int64_t y = y0; y < y1; ++y) {
    const uint32_t s = MP_SR_GrainRowTerm(j.frame, uint32_t(y));
    uint16_t* row = j.image + y * j.width * 3;
    for (int64_t x = 0; x < j.width; ++x) {
      uint16_t* px = row + x * 3;
      const float N = float(MP_SR_GrainHash(uint32_t(x), uint32_t(y), s)) * kNoiseScale;
      const float R = px[0], G = px[1], B = px[2];
      if constexpr (Space == 0) {
        const float m = (R + G + B) * 0.33333f;
        const float factor = 1.0f + N / (m + 0.001f) * I * 65535.0f;
        const float weight = MidtoneWeight(m / 65535.0f, 0.75f, 0.25f);
        for (int c = 0; c < 3; ++c) {
          const float cv = float(px[c]);
          const float shifted = ClampF(cv * factor, 0.0f, 65535.0f);
          px[c] = uint16_t((1.0f - weight) * cv + weight * shifted);
        }
      } else {
        float h, sat, v, r, g, b;
        if constexpr (Space == 1) {
          MP_RGBtoHSV(R / 65535.0f, G / 65535.0f, B / 65535.0f, &h, &sat, &v);
          const float weight = MidtoneWeight(v, 0.75f, 0.25f);
          MP_HSVtoRGB(h, sat, ClampF(v + N * weight * I, 0.0f, 1.0f), &r, &g, &b);
        } else {
          MP_RGBtoHSL(R / 65535.0f, G / 65535.0f, B / 65535.0f, &h, &sat, &v);
          const float weight = MidtoneWeight(v, 0.75f, 0.25f);
          MP_HSLtoRGB(h, sat, ClampF(v + N * weight * v * I, 0.0f, 1.0f), &r, &g, &b);
        }
        px[0] = uint16_t(65535.0f * r);
        px[1] = uint16_t(65535.0f * g);
        px[2] = uint16_t(65535.0f * b);
      }
    }
  }
}

inline int64_t Sum3(const uint16_t* px) { return int64_t(px[0]) + px[1] + px[2]; }

// The mask value of a pixel from its structure measure num (see MaskRows).
inline uint16_t MaskValue(int64_t num, float norm) {
  const float E = float(num) / norm;
  uint16_t value = 0;
  if (E >= 0.0f) {
    const float q = sqrtf(E) * 0.125f;
    if (q <= 1.0f) {
      const float v = ClampF(sqrtf(4.0f * q * (1.0f - q)) * (1.0f - E) / 1.6f, 0.0f, 1.0f);
      value = uint16_t(65535.0f * v);
    }
  }
  return value;
}

__attribute__((target("avx2"), always_inline)) inline __m256d Sums4(const int32_t* r) {
  return _mm256_cvtepi32_pd(_mm_loadu_si128(reinterpret_cast<const __m128i*>(r)));
}

// Four structure measures in double lanes: every product and sum of the
// channel-sum differences is an integer below 2^40, exact in double, so the
// conversion to float rounds once, as the scalar int64 one does.
__attribute__((target("avx2"), always_inline)) inline __m128 MaskNum4(const int32_t* up, const int32_t* cur,
                                                                      const int32_t* dn, int64_t x) {
  const __m256d c = Sums4(cur + x);
  const __m256d cr = _mm256_sub_pd(c, Sums4(cur + x + 1)), cl = _mm256_sub_pd(c, Sums4(cur + x - 1));
  const __m256d ul = _mm256_sub_pd(c, Sums4(up + x - 1)), um = _mm256_sub_pd(c, Sums4(up + x));
  const __m256d ur = _mm256_sub_pd(c, Sums4(up + x + 1));
  const __m256d dl = _mm256_sub_pd(c, Sums4(dn + x - 1)), dm = _mm256_sub_pd(c, Sums4(dn + x));
  const __m256d dr = _mm256_sub_pd(c, Sums4(dn + x + 1));
  __m256d num = _mm256_mul_pd(cr, ur);
  num = _mm256_add_pd(num, _mm256_mul_pd(cl, ul));
  num = _mm256_add_pd(num, _mm256_mul_pd(ul, ul));
  num = _mm256_add_pd(num, _mm256_mul_pd(um, um));
  num = _mm256_add_pd(num, _mm256_mul_pd(ur, ur));
  num = _mm256_add_pd(num, _mm256_mul_pd(dl, ul));
  num = _mm256_add_pd(num, _mm256_mul_pd(dm, um));
  num = _mm256_add_pd(num, _mm256_mul_pd(dr, ur));
  return _mm256_cvtpd_ps(num);
}

// Mask values of the pixels [1, *x1) of one row with AVX2 from the channel
// sums of the row and its neighbours, in MaskValue's operations and order;
// the columns from *x1 on are left to the caller.
__attribute__((target("avx2"))) void MaskRowAvx2(const int32_t* up, const int32_t* cur, const int32_t* dn,
                                                 int64_t W, float norm, uint16_t* out, int64_t* x1) {
  const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f);
  int64_t x = 1;
  for (; x + 8 <= W - 1; x += 8) {
    const __m256 num = _mm256_set_m128(MaskNum4(up, cur, dn, x + 4), MaskNum4(up, cur, dn, x));
    const __m256 E = _mm256_div_ps(num, _mm256_set1_ps(norm));
    const __m256 q = _mm256_mul_ps(_mm256_sqrt_ps(E), _mm256_set1_ps(0.125f));
    const __m256 a = _mm256_mul_ps(_mm256_mul_ps(_mm256_set1_ps(4.0f), q), _mm256_sub_ps(one, q));
    __m256 v = _mm256_div_ps(_mm256_mul_ps(_mm256_sqrt_ps(a), _mm256_sub_ps(one, E)), _mm256_set1_ps(1.6f));
    // ClampF(v, 0, 1): 0 > v ? 0 : (v > 1 ? 1 : v).
    v = _mm256_blendv_ps(v, one, _mm256_cmp_ps(v, one, _CMP_GT_OQ));
    v = _mm256_blendv_ps(v, zero, _mm256_cmp_ps(zero, v, _CMP_GT_OQ));
    // E >= 0 and q <= 1, else 0 (the square roots' arguments out of range).
    const __m256 ok = _mm256_and_ps(_mm256_cmp_ps(E, zero, _CMP_GE_OQ), _mm256_cmp_ps(q, one, _CMP_LE_OQ));
    const __m256i value = _mm256_cvttps_epi32(_mm256_and_ps(ok, _mm256_mul_ps(_mm256_set1_ps(65535.0f), v)));
    const __m128i packed = _mm_packus_epi32(_mm256_castsi256_si128(value), _mm256_extracti128_si256(value, 1));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), packed);
  }
  *x1 = x;
}

void MaskRowsAvx2Rows(const GrainJob& j, int64_t y0, int64_t y1, int32_t* sums) {
  const int64_t W = j.width, H = j.height;
  const float norm = 196605.0f * 196605.0f;
  auto fill = [&](int64_t row, int32_t* o) {
    const uint16_t* r = j.image + row * W * 3;
    for (int64_t x = 0; x < W; ++x) o[x] = int32_t(r[3 * x]) + r[3 * x + 1] + r[3 * x + 2];
  };
  for (int64_t y = y0; y < y1; ++y) {
    int32_t* up = sums;
    int32_t* cur = sums + W;
    int32_t* dn = sums + 2 * W;
    fill(y > 0 ? y - 1 : 0, up);
    fill(y, cur);
    fill(y < H - 1 ? y + 1 : y, dn);
    uint16_t* out = j.maskOut + y * W;
    int64_t x1 = 1;
    MaskRowAvx2(up, cur, dn, W, norm, out, &x1);
    auto one = [&](int64_t x) {
      const int64_t xl = x > 0 ? x - 1 : 0, xr = x < W - 1 ? x + 1 : x;
      const int64_t c = cur[x];
      const int64_t cr = c - cur[xr], cl = c - cur[xl];
      const int64_t ul = c - up[xl], um = c - up[x], ur = c - up[xr];
      const int64_t dl = c - dn[xl], dm = c - dn[x], dr = c - dn[xr];
      out[x] = MaskValue(cr * ur + cl * ul + ul * ul + um * um + ur * ur + dl * ul + dm * um + dr * ur, norm);
    };
    one(0);
    for (int64_t x = x1; x < W; ++x) one(x);
  }
}

void MaskRows(const GrainJob& j, int64_t y0, int64_t y1) {
  const int64_t W = j.width, H = j.height;
  const float norm = 196605.0f * 196605.0f;
  if (W >= 10 && MP_CPU_Has(MP_CpuLevel::Avx2)) {
    // Three rows of channel sums per band.
    std::unique_ptr<int32_t[]> sums(new (std::nothrow) int32_t[size_t(3 * W)]);
    if (sums) {
      MaskRowsAvx2Rows(j, y0, y1, sums.get());
      return;
    }
  }
  for (int64_t y = y0; y < y1; ++y) {
    const uint16_t* cur = j.image + y * W * 3;
    const uint16_t* up = j.image + (y > 0 ? y - 1 : 0) * W * 3;
    const uint16_t* dn = j.image + (y < H - 1 ? y + 1 : y) * W * 3;
    uint16_t* out = j.maskOut + y * W;
    for (int64_t x = 0; x < W; ++x) {
      const int64_t xl = x > 0 ? x - 1 : 0, xr = x < W - 1 ? x + 1 : x;
      const int64_t c = Sum3(cur + x * 3);
      const int64_t cr = c - Sum3(cur + xr * 3), cl = c - Sum3(cur + xl * 3);
      const int64_t ul = c - Sum3(up + xl * 3), um = c - Sum3(up + x * 3), ur = c - Sum3(up + xr * 3);
      const int64_t dl = c - Sum3(dn + xl * 3), dm = c - Sum3(dn + x * 3), dr = c - Sum3(dn + xr * 3);
      out[x] = MaskValue(cr * ur + cl * ul + ul * ul + um * um + ur * ur + dl * ul + dm * um + dr * ur, norm);
    }
  }
}

// x + k (y + m) + n for eight columns x: one term of the masked-grain hash.
__attribute__((target("avx2"), always_inline)) inline __m256i HashTerm(__m256i x, uint32_t y, uint32_t k,
                                                                       uint32_t m, uint32_t n) {
  return _mm256_add_epi32(_mm256_set1_epi32(int(k * y + n)), _mm256_mullo_epi32(x, _mm256_set1_epi32(int(y + m))));
}

__attribute__((target("avx2"), always_inline)) inline __m256i Mul(__m256i a, __m256i b) {
  return _mm256_mullo_epi32(a, b);
}
__attribute__((target("avx2"), always_inline)) inline __m256i K(uint32_t v) { return _mm256_set1_epi32(int(v)); }

// The masked-grain noise of eight pixels x .. x + 7 of row y with AVX2: the
// hash in 32-bit lanes (wrapping as the scalar one), then ClampF and
// ApplyMaskedGrain lane by lane in their operations and order.
__attribute__((target("avx2"))) void NoiseGroup8Avx2(uint16_t* px, const uint16_t* mask, int64_t x, uint32_t y,
                                                     uint32_t s, float I) {
  const __m256i xv =
      _mm256_add_epi32(_mm256_set1_epi32(int(uint32_t(x))), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
  const __m256i sv = _mm256_set1_epi32(int(s));
  const __m256i p = HashTerm(xv, y, 17u, 37u, 1120u), q = HashTerm(xv, y, 29u, 13u, 640u);
  const __m256i r = HashTerm(xv, y, 41u, 61u, 2734u), t = HashTerm(xv, y, 19u, 89u, 1872u);
  const __m256i u = HashTerm(xv, y, 67u, 59u, 4452u), v = HashTerm(xv, y, 67u, 23u, 1894u);
  const __m256i w = HashTerm(xv, y, 43u, 47u, 2508u), z = HashTerm(xv, y, 53u, 31u, 1990u);
  __m256i n = Mul(_mm256_add_epi32(Mul(Mul(p, q), K(89333u)), Mul(sv, K(1031752139u))),
                  _mm256_sub_epi32(Mul(Mul(r, t), K(77837u)), Mul(sv, K(63237203u))));
  n = _mm256_sub_epi32(_mm256_add_epi32(n, Mul(Mul(u, v), K(108539u))), Mul(sv, K(57433795u)));
  n = Mul(n, _mm256_sub_epi32(Mul(Mul(w, z), K(198691u)), Mul(sv, K(203638959u))));
  const __m256i hash = _mm256_sub_epi32(_mm256_and_si256(_mm256_srli_epi32(n, 16), K(0x7FFFu)), K(16384u));
  const __m256 N = _mm256_mul_ps(_mm256_cvtepi32_ps(hash), _mm256_set1_ps(kNoiseScale));
  const __m256 M =
      _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(mask))));
  // MP_ClampF(v, -1, 1): lo > v ? lo : (v > hi ? hi : v).
  const __m256 one = _mm256_set1_ps(1.0f), mone = _mm256_set1_ps(-1.0f);
  __m256 g = _mm256_div_ps(_mm256_mul_ps(N, M), _mm256_set1_ps(65535.0f));
  g = _mm256_blendv_ps(g, one, _mm256_cmp_ps(g, one, _CMP_GT_OQ));
  g = _mm256_blendv_ps(g, mone, _mm256_cmp_ps(mone, g, _CMP_GT_OQ));
  // ApplyMaskedGrain, lo = 0.
  __m256i index = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_set1_ps(65535.0f), g));
  index = _mm256_max_epi32(_mm256_min_epi32(index, K(65535u)), K(uint32_t(-65536)));
  const __m256 R = _mm256_i32gather_ps(g_response + 65536, index, 4);
  alignas(32) int32_t ch[3][8];
  for (int l = 0; l < 8; ++l)
    for (int c = 0; c < 3; ++c) ch[c][l] = px[3 * l + c];
  const __m256i c0 = _mm256_load_si256(reinterpret_cast<const __m256i*>(ch[0]));
  const __m256i c1 = _mm256_load_si256(reinterpret_cast<const __m256i*>(ch[1]));
  const __m256i c2 = _mm256_load_si256(reinterpret_cast<const __m256i*>(ch[2]));
  const __m256 sum = _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_add_epi32(c0, c1), c2));
  const __m256 m = _mm256_div_ps(_mm256_mul_ps(sum, _mm256_set1_ps(0.33333f)), _mm256_set1_ps(65535.0f));
  const __m256 factor = _mm256_add_ps(
      one, _mm256_div_ps(_mm256_mul_ps(_mm256_set1_ps(I), R), _mm256_add_ps(m, _mm256_set1_ps(0.001f))));
  const __m256 tt = _mm256_mul_ps(_mm256_sub_ps(_mm256_set1_ps(0.5f), m), _mm256_set1_ps(2.0f));
  const __m256 weight = _mm256_add_ps(
      _mm256_mul_ps(_mm256_sub_ps(one, _mm256_mul_ps(tt, tt)), _mm256_set1_ps(0.99f)), _mm256_set1_ps(0.01f));
  const __m256 keep = _mm256_sub_ps(one, weight), wf = _mm256_mul_ps(weight, factor);
  const __m256i cs[3] = {c0, c1, c2};
  alignas(32) int32_t out[3][8];
  for (int c = 0; c < 3; ++c) {
    const __m256 cv = _mm256_cvtepi32_ps(cs[c]);
    const __m256 val = _mm256_add_ps(_mm256_mul_ps(keep, cv), _mm256_mul_ps(wf, cv));
    // v > 0 ? (v < 65535 ? v : 65535) : 0, a NaN to 0.
    const __m256 top =
        _mm256_blendv_ps(_mm256_set1_ps(65535.0f), val, _mm256_cmp_ps(val, _mm256_set1_ps(65535.0f), _CMP_LT_OQ));
    const __m256 res = _mm256_and_ps(_mm256_cmp_ps(val, _mm256_setzero_ps(), _CMP_GT_OQ), top);
    _mm256_store_si256(reinterpret_cast<__m256i*>(out[c]), _mm256_cvttps_epi32(res));
  }
  for (int l = 0; l < 8; ++l)
    for (int c = 0; c < 3; ++c) px[3 * l + c] = uint16_t(out[c][l]);
}

void NoiseRows(const GrainJob& j, int64_t y0, int64_t y1) {
  const bool wide = MP_CPU_Has(MP_CpuLevel::Avx2);
  for (int64_t y = y0; y < y1; ++y) {
    const uint32_t s = MP_SR_GrainRowTerm(j.frame, uint32_t(y));
    uint16_t* row = j.image + y * j.width * 3;
    const uint16_t* mask = j.mask + y * j.width;
    int64_t x = 0;
    if (wide)
      for (; x + 8 <= j.width; x += 8) NoiseGroup8Avx2(row + x * 3, mask + x, x, uint32_t(y), s, j.intensity);
    for (; x < j.width; ++x) {
      const float N = float(MP_SR_MaskedGrainHash(uint32_t(x), uint32_t(y), s)) * kNoiseScale;
      const float g = ClampF(N * float(mask[x]) / 65535.0f, -1.0f, 1.0f);
      ApplyMaskedGrain(row + x * 3, g, j.intensity, 0.0f);
    }
  }
}

void TextureRows(const GrainJob& j, int64_t y0, int64_t y1) {
  const int64_t N = j.side;
  for (int64_t y = y0; y < y1; ++y) {
    const uint32_t s = MP_SR_GrainRowTerm(j.frame, uint32_t(y));
    // Row samples of the six textures.
    const uint16_t* r0[6];
    const uint16_t* r1[6];
    int32_t fy[6];
    for (int k = 0; k < 6; ++k) {
      const float pos = MP_SR_GrainTextureWrap(float(y) * kRy[k], N);
      const int64_t i0 = int64_t(pos) % N;
      const int64_t i1 = i0 + 1 == N ? 0 : i0 + 1;
      fy[k] = int32_t(16384.0f * (pos - float(int64_t(pos))));
      r0[k] = j.textures[k] + i0 * N * 3 + 1;  // green channel
      r1[k] = j.textures[k] + i1 * N * 3 + 1;
    }
    uint16_t* row = j.image + y * j.width * 3;
    const uint16_t* mask = j.mask + y * j.width;
    for (int64_t x = 0; x < j.width; ++x) {
      uint16_t* px = row + x * 3;
      const int32_t* col = j.columns + x * 18;
      float t[6];
      for (int k = 0; k < 6; ++k) {
        const int32_t a = col[k * 3], b = col[k * 3 + 1], fx = col[k * 3 + 2];
        const int64_t wa = 16384 - fy[k], wb = fy[k];
        const int64_t left = (int64_t(r0[k][a]) * wa + int64_t(r1[k][a]) * wb) >> 14;
        const int64_t right = (int64_t(r0[k][b]) * wa + int64_t(r1[k][b]) * wb) >> 14;
        const int64_t G = (left * (16384 - fx) + right * fx) >> 14;
        t[k] = 2.0f * float(G) / 65535.0f - 1.0f;
      }
      const float R = px[0], Gc = px[1], B = px[2];
      const float w[6] = {
          std::max(R / 65535.0f, 0.001f),  std::max((R + Gc) / 2.0f / 65535.0f, 0.001f),
          std::max(Gc / 65535.0f, 0.001f), std::max((Gc + B) / 2.0f / 65535.0f, 0.001f),
          std::max(B / 65535.0f, 0.001f),  std::max((B + R) / 2.0f / 65535.0f, 0.001f),
      };
      const float mix = (w[0] * t[0] + w[1] * t[1] + w[2] * t[2] + w[3] * t[3] + w[4] * t[4] + w[5] * t[5]) /
                        (w[0] + w[2] + w[4]);
      const float N2 = float(MP_SR_MaskedGrainHash(uint32_t(x), uint32_t(y), s)) * kNoiseScale;
      const float g = ClampF((mix * 7.3f * 0.75f + N2 * 0.25f) * float(mask[x]) / 65535.0f, -1.0f, 1.0f);
      ApplyMaskedGrain(px, g, j.intensity, 1.0f);
    }
  }
}

const GrainJob& JobOf(const TaskFuncParams& p) { return *static_cast<const GrainJob*>(p.pJob); }

}  // namespace

uint32_t MP_SR_GrainRowTerm(uint32_t f, uint32_t y) {
  return (f % 2133u + 27771u) * (y + 171u) + (f % 3751u + 243457u) * (y + 377u) + (f % 1377u + 1799u) * (y + 73u);
}

int32_t MP_SR_GrainHash(uint32_t x, uint32_t y, uint32_t s) {
  const uint32_t a = 19u * y + 740u + x * (y + 31u), b = 53u * y + 5584u + x * (y + 97u);
  const uint32_t c = 41u * y + 1830u + x * (y + 37u), d = 7u * y + 236u + x * (y + 17u);
  const uint32_t e = 13u * y + 246u + x * (y + 11u), k = 23u * y + 894u + x * (y + 29u);
  const uint32_t g = 31u * y + 2220u + x * (y + 53u), h = 67u * y + 2008u + x * (y + 23u);
  uint32_t n =
      k * a * 30847u + s * 335297441u + (d * e * 51379u - s * 12727479u) * (b * c * 334879u + s * 1006415123u);
  n = n * (g * h * 292967u - s * 596422217u);
  return int32_t((n >> 16) & 0x7FFFu) - 16384;
}

int32_t MP_SR_MaskedGrainHash(uint32_t x, uint32_t y, uint32_t s) {
  const uint32_t p = 17u * y + 1120u + x * (y + 37u), q = 29u * y + 640u + x * (y + 13u);
  const uint32_t r = 41u * y + 2734u + x * (y + 61u), t = 19u * y + 1872u + x * (y + 89u);
  const uint32_t u = 67u * y + 4452u + x * (y + 59u), v = 67u * y + 1894u + x * (y + 23u);
  const uint32_t w = 43u * y + 2508u + x * (y + 47u), z = 53u * y + 1990u + x * (y + 31u);
  uint32_t n =
      (p * q * 89333u + s * 1031752139u) * (r * t * 77837u - s * 63237203u) + u * v * 108539u - s * 57433795u;
  n = n * (w * z * 198691u - s * 203638959u);
  return int32_t((n >> 16) & 0x7FFFu) - 16384;
}

float MP_SR_GrainTextureWrap(float pos, int64_t side) {
  // Below 2^24 every subtraction of the integer side is exact, so the
  // remainder is what subtracting the side until the position is below it
  // gives, in one step instead of pos / side.
  const float N = float(side);
  return pos < N ? pos : fmodf(pos, N);
}

float MP_SR_GrainResponse(int index) {
  if (index < -65536) index = -65536;
  if (index > 65535) index = 65535;
  return g_response[index + 65536];
}

void MP_SR_MT_AddGrainRGBWorker(TaskFuncParams p) { GrainRows<0>(JobOf(p), p.iFirstRow, p.iEndRow); }
void MP_SR_MT_AddGrainHSVWorker(TaskFuncParams p) { GrainRows<1>(JobOf(p), p.iFirstRow, p.iEndRow); }
void MP_SR_MT_AddGrainHSLWorker(TaskFuncParams p) { GrainRows<2>(JobOf(p), p.iFirstRow, p.iEndRow); }

void MP_SR_MT_GrainResponseTableWorker(TaskFuncParams p) {
  for (uint32_t i = p.iFirstRow; i < p.iEndRow; ++i) {
    const float v = 0.23f * logf(1.0f + 5.0f * float(i) / 65535.0f);
    g_response[65536 + i] = v;
    g_response[65536 - 1 - int(i)] = -v;
  }
}

void MP_SR_MT_GrainMaskWorker(TaskFuncParams p) { MaskRows(JobOf(p), p.iFirstRow, p.iEndRow); }
void MP_SR_MT_MaskedGrainNoiseWorker(TaskFuncParams p) { NoiseRows(JobOf(p), p.iFirstRow, p.iEndRow); }
void MP_SR_MT_MaskedGrainTextureWorker(TaskFuncParams p) { TextureRows(JobOf(p), p.iFirstRow, p.iEndRow); }

void MP_SR_MT_AddGrain(uint16_t* image, float intensity, int space, int width, int height) {
  if (image == nullptr || width <= 0 || height <= 0 || MP_UI_GetCancelRequest() != 0) return;
  const double start = MP_GetTicks();
  constexpr MP_TaskFunc kBodies[3] = {&MP_SR_MT_AddGrainRGBWorker, &MP_SR_MT_AddGrainHSVWorker,
                                      &MP_SR_MT_AddGrainHSLWorker};
  if (space >= 0 && space <= 2) {
    GrainJob job{};
    job.image = image;
    job.width = width;
    job.height = height;
    job.intensity = intensity;
    job.frame = uint32_t(MP_UI_GetVideoFrameNr());
    TaskFuncParams tp{};
    tp.pJob = &job;
    MP_DispatchBands(kBodies[space], tp, uint32_t(height), 2 * MP_UI_GetIdealThreadCount());
  }
  const double ms = MP_GetElapsedMs(start);
  MP_SR_AddTime(SR_T_Grain, ms);
  MP_Log("%11.4f ms Add Grain\r\n", ms);
}

int MP_SR_GrainTextureSide() {
  const int N = MP_UI_GetTextureWidth(SR_GRAIN_TEXTURE_FIRST_SLOT);
  if (N <= 0) return 0;
  for (int k = 0; k < SR_GRAIN_TEXTURE_COUNT; ++k) {
    const int slot = SR_GRAIN_TEXTURE_FIRST_SLOT + k;
    if (MP_UI_GetTexturePixels(slot) == nullptr || MP_UI_GetTextureWidth(slot) != N ||
        MP_UI_GetTextureHeight(slot) != N || MP_UI_GetTextureBytesPerPixel(slot) != 6)
      return 0;
  }
  return N;
}

void MP_SR_MT_AddMaskedGrain(uint16_t* image, float intensity, int mode, int width, int height) {
  if (image == nullptr || width <= 0 || height <= 0 || MP_UI_GetCancelRequest() != 0) return;
  // Texture mode reads the six grain textures as squares of one side: a
  // missing or malformed one (an empty slot reports width -1) must not reach
  // the modulo by the side.
  const int side = mode == 1 ? MP_SR_GrainTextureSide() : 0;
  if (mode == 1 && side == 0) {
    MP_Log("Add Masked Grain: grain textures %d..%d missing or malformed\r\n", SR_GRAIN_TEXTURE_FIRST_SLOT,
           SR_GRAIN_TEXTURE_FIRST_SLOT + SR_GRAIN_TEXTURE_COUNT - 1);
    return;
  }
  int32_t* columns = static_cast<int32_t*>(MP_AllocLarge(uint64_t(width) * 18u, sizeof(int32_t)));
  if (columns == nullptr || MP_SR_AllocMaskedGrainBuffer(width, height) == 0) {
    MP_FreeLarge(columns);
    return;
  }
  const double start = MP_GetTicks();
  const int E = MP_UI_GetIdealThreadCount();
  TaskFuncParams tp{};
  MP_DispatchBands(&MP_SR_MT_GrainResponseTableWorker, tp, 65536, E < 16 ? E : 16);

  GrainJob job{};
  job.image = image;
  job.width = width;
  job.height = height;
  job.intensity = intensity;
  job.frame = uint32_t(MP_UI_GetVideoFrameNr());
  job.maskOut = MP_SR_GetMaskedGrainBuffer();
  job.mask = job.maskOut;
  tp.pJob = &job;
  MP_DispatchBands(&MP_SR_MT_GrainMaskWorker, tp, uint32_t(height), E);
  if (mode == 1) {
    const int64_t N = side;
    for (int k = 0; k < 6; ++k)
      job.textures[k] = static_cast<const uint16_t*>(MP_UI_GetTexturePixels(SR_GRAIN_TEXTURE_FIRST_SLOT + k));
    job.side = N;
    for (int64_t x = 0; x < width; ++x) {
      const int64_t xm = x % N;
      for (int k = 0; k < 6; ++k) {
        const float pos = MP_SR_GrainTextureWrap(float(xm) * kCx[k], N);
        const int64_t i0 = int64_t(pos) % N;
        const int64_t i1 = i0 + 1 == N ? 0 : i0 + 1;
        int32_t* c = columns + x * 18 + k * 3;
        c[0] = int32_t(3 * i0);
        c[1] = int32_t(3 * i1);
        c[2] = int32_t(16384.0f * (pos - float(int64_t(pos))));
      }
    }
    job.columns = columns;
    MP_DispatchBands(&MP_SR_MT_MaskedGrainTextureWorker, tp, uint32_t(height), E);
  } else if (mode == 0) {
    MP_DispatchBands(&MP_SR_MT_MaskedGrainNoiseWorker, tp, uint32_t(height), E);
  }
  MP_FreeLarge(columns);
  const double ms = MP_GetElapsedMs(start);
  MP_SR_AddTime(SR_T_MaskedGrain, ms);
  MP_Log("%11.4f ms Add Masked Grain\r\n", ms);
}
