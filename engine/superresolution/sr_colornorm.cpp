#include "superresolution/sr_colornorm.h"

#include <immintrin.h>

#include <cmath>

#include "core/cpu_features.h"
#include "core/lookup_tables.h"
#include "core/progress.h"
#include "superresolution/sr_images.h"
#include "superresolution/sr_timing.h"

namespace {

struct NormJob {
  uint16_t* dst;
  int64_t W, H;
  const uint16_t* src;
  int64_t srcW, srcH;
};

// Source position of result coordinate X for the factor ratio = src / dst.
struct Pos {
  int64_t a, b;  // lower and upper sample, limited to the picture
  int32_t f;     // 14-bit fraction of the upper one
};

inline Pos SourcePos(int64_t X, float ratio, int64_t n) {
  float s = (float(X) + 0.5f) * ratio - 0.5f;
  if (s < 0.0f) s = 0.0f;
  int64_t a = int64_t(s);
  const int32_t f = int32_t(16384.0f * (s - float(a)));
  if (a > n - 1) a = n - 1;
  int64_t b = a + 1;
  if (b > n - 1) b = n - 1;
  return {a, b, f};
}

inline void Normalise(uint16_t* px, float sr, float sg, float sb) {
  int64_t idx = int64_t(65535.0f * (sr * sr + sg * sg + sb * sb));
  if (idx < 0) idx = 0;
  if (idx >= MP_INVNORM_TABLE_SIZE) idx = MP_INVNORM_TABLE_SIZE - 1;
  const float k = MP_InvNormTable[idx];
  float q = k * sr + k * sg + k * sb;
  if (!(q > 0.0f)) q = 0.001f;
  const float t = float(int(px[0]) + int(px[1]) + int(px[2]));
  const float s[3] = {sr, sg, sb};
  for (int c = 0; c < 3; ++c) {
    const float v = (k * s[c]) * (t / q);
    px[c] = v < 65535.0f ? uint16_t(v) : 65535;
  }
}

}  // namespace

int MP_SR_ColorNormalizationTaskCount(int E, int64_t pixels) {
  if (pixels <= 4000000) return E;
  if (pixels <= 8000000) return 2 * E;
  return 3 * E;
}

namespace {

// The source colour of result column x of a doubling row, as in the worker:
// result column x lies at source position x / 2 - 1 / 4, a quarter of the
// way from column x / 2 towards its left (even x) or right (odd x)
// neighbour, weights 3 : 1. Per channel the two rows' weighted sums.
inline void DoublingTaps(int64_t x, int64_t srcW, const uint16_t* S0, const uint16_t* S1, uint32_t a[3],
                         uint32_t b[3]) {
  const int64_t jn = x >> 1;
  int64_t jo = (x & 1) ? jn + 1 : jn - 1;
  if (jo < 0) jo = 0;
  if (jo > srcW - 1) jo = srcW - 1;
  for (int c = 0; c < 3; ++c) {
    a[c] = 3u * S0[jn * 3 + c] + S0[jo * 3 + c];
    b[c] = 3u * S1[jn * 3 + c] + S1[jo * 3 + c];
  }
}

void DoublingRowScalar(uint16_t* out, int64_t x0, int64_t W, int64_t srcW, const uint16_t* S0, const uint16_t* S1,
                       uint64_t wy0, uint64_t wy1) {
  for (int64_t x = x0; x < W; ++x) {
    uint32_t a[3], b[3];
    DoublingTaps(x, srcW, S0, S1, a, b);
    float s[3];
    for (int c = 0; c < 3; ++c) s[c] = float(uint64_t(a[c]) * wy0 + uint64_t(b[c]) * wy1) / 4294967296.0f;
    Normalise(out + x * 3, s[0], s[1], s[2]);
  }
}

// Byte masks that pick, from 24 interleaved 16-bit values held in three
// 128-bit registers, value 3 pos[l] + c into lane l of eight (per register
// the lanes it holds, the others zero), and the masks that interleave three
// channels of eight lanes back into 24 values.
struct TapMasks {
  // [kind][channel][register]: kind 0 the pixel itself (3 : 1 weight 3),
  // kind 1 its neighbour, kind 2 the eight pixels 0..7 in order.
  alignas(16) int8_t pick[3][3][3][16];
  // [register][channel]
  alignas(16) int8_t put[3][3][16];
  TapMasks() {
    // Relative to pixel x0 / 2 - 1: result column x0 + l lies on pixel
    // x0 / 2 + l / 2, its neighbour to the left (even l) or right (odd l).
    constexpr int kPos[3][8] = {{1, 1, 2, 2, 3, 3, 4, 4}, {0, 2, 1, 3, 2, 4, 3, 5}, {0, 1, 2, 3, 4, 5, 6, 7}};
    for (int k = 0; k < 3; ++k)
      for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
          for (int l = 0; l < 8; ++l) {
            const int v = 3 * kPos[k][l] + c - 8 * r;
            const bool here = v >= 0 && v < 8;
            pick[k][c][r][2 * l] = here ? int8_t(2 * v) : int8_t(-128);
            pick[k][c][r][2 * l + 1] = here ? int8_t(2 * v + 1) : int8_t(-128);
          }
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c)
        for (int j = 0; j < 8; ++j) {
          const int v = 8 * r + j;  // value v: pixel v / 3, channel v % 3
          const bool here = v % 3 == c;
          put[r][c][2 * j] = here ? int8_t(2 * (v / 3)) : int8_t(-128);
          put[r][c][2 * j + 1] = here ? int8_t(2 * (v / 3) + 1) : int8_t(-128);
        }
  }
};

const TapMasks& Masks() {
  static const TapMasks masks;
  return masks;
}

__attribute__((target("avx2"))) inline __m128i Mask(const int8_t* m) {
  return _mm_load_si128(reinterpret_cast<const __m128i*>(m));
}

// Eight 16-bit values, lane l value 3 pos[l] + c of the 24 in v (kind k of
// TapMasks), widened to 32 bits.
__attribute__((target("avx2"))) inline __m256i Pick(const __m128i v[3], const TapMasks& m, int k, int c) {
  const __m128i x = _mm_or_si128(
      _mm_or_si128(_mm_shuffle_epi8(v[0], Mask(m.pick[k][c][0])), _mm_shuffle_epi8(v[1], Mask(m.pick[k][c][1]))),
      _mm_shuffle_epi8(v[2], Mask(m.pick[k][c][2])));
  return _mm256_cvtepu16_epi32(x);
}

__attribute__((target("avx2"))) inline void Load24(const uint16_t* p, __m128i v[3]) {
  for (int r = 0; r < 3; ++r) v[r] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8 * r));
}

// Eight result pixels at a time (AVX2), the same operations in the same
// order as Normalise: the weighted sums (below 2^32) are exact in double, so
// their one rounding to float is that of the scalar conversion. Where the
// source pixels x0 / 2 - 1 .. x0 / 2 + 6 lie inside the row (no neighbour
// limited to it), the taps come from shuffles of the row's values; at the
// row's ends from DoublingTaps.
__attribute__((target("avx2"))) void DoublingRowAvx2(uint16_t* out, int64_t W, int64_t srcW, const uint16_t* S0,
                                                     const uint16_t* S1, uint64_t wy0, uint64_t wy1) {
  const __m256d w0 = _mm256_set1_pd(double(wy0)), w1 = _mm256_set1_pd(double(wy1));
  const __m256 scale = _mm256_set1_ps(1.0f / 4294967296.0f);
  const __m256i top = _mm256_set1_epi32(MP_INVNORM_TABLE_SIZE - 1);
  const TapMasks& M = Masks();
  int64_t x0 = 0;
  for (; x0 + 8 <= W; x0 += 8) {
    uint16_t* px = out + x0 * 3;
    __m256i A[3], B[3], T;
    const int64_t i0 = x0 >> 1;
    __m128i P[3];
    Load24(px, P);
    T = _mm256_add_epi32(_mm256_add_epi32(Pick(P, M, 2, 0), Pick(P, M, 2, 1)), Pick(P, M, 2, 2));
    if (i0 >= 1 && i0 + 7 <= srcW) {
      __m128i u[3], v[3];
      Load24(S0 + (i0 - 1) * 3, u);
      Load24(S1 + (i0 - 1) * 3, v);
      for (int c = 0; c < 3; ++c) {
        const __m256i n0 = Pick(u, M, 0, c), n1 = Pick(v, M, 0, c);
        A[c] = _mm256_add_epi32(_mm256_add_epi32(_mm256_add_epi32(n0, n0), n0), Pick(u, M, 1, c));
        B[c] = _mm256_add_epi32(_mm256_add_epi32(_mm256_add_epi32(n1, n1), n1), Pick(v, M, 1, c));
      }
    } else {
      alignas(32) int32_t a8[3][8], b8[3][8];
      for (int i = 0; i < 8; ++i) {
        uint32_t a[3], b[3];
        DoublingTaps(x0 + i, srcW, S0, S1, a, b);
        for (int c = 0; c < 3; ++c) {
          a8[c][i] = int32_t(a[c]);
          b8[c][i] = int32_t(b[c]);
        }
      }
      for (int c = 0; c < 3; ++c) {
        A[c] = _mm256_load_si256(reinterpret_cast<const __m256i*>(a8[c]));
        B[c] = _mm256_load_si256(reinterpret_cast<const __m256i*>(b8[c]));
      }
    }
    __m256 s[3];
    for (int c = 0; c < 3; ++c) {
      const __m256i a = A[c];
      const __m256i b = B[c];
      const __m256d lo = _mm256_add_pd(_mm256_mul_pd(_mm256_cvtepi32_pd(_mm256_castsi256_si128(a)), w0),
                                       _mm256_mul_pd(_mm256_cvtepi32_pd(_mm256_castsi256_si128(b)), w1));
      const __m256d hi = _mm256_add_pd(_mm256_mul_pd(_mm256_cvtepi32_pd(_mm256_extracti128_si256(a, 1)), w0),
                                       _mm256_mul_pd(_mm256_cvtepi32_pd(_mm256_extracti128_si256(b, 1)), w1));
      s[c] = _mm256_mul_ps(_mm256_set_m128(_mm256_cvtpd_ps(hi), _mm256_cvtpd_ps(lo)), scale);
    }
    const __m256 sum = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(s[0], s[0]), _mm256_mul_ps(s[1], s[1])),
                                     _mm256_mul_ps(s[2], s[2]));
    __m256i idx = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_set1_ps(65535.0f), sum));
    idx = _mm256_min_epi32(_mm256_max_epi32(idx, _mm256_setzero_si256()), top);
    const __m256 k = _mm256_i32gather_ps(MP_InvNormTable, idx, 4);
    __m256 q =
        _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(k, s[0]), _mm256_mul_ps(k, s[1])), _mm256_mul_ps(k, s[2]));
    q = _mm256_blendv_ps(_mm256_set1_ps(0.001f), q, _mm256_cmp_ps(q, _mm256_setzero_ps(), _CMP_GT_OQ));
    const __m256 r = _mm256_div_ps(_mm256_cvtepi32_ps(T), q);
    __m128i o16[3];
    for (int c = 0; c < 3; ++c) {
      const __m256 v = _mm256_mul_ps(_mm256_mul_ps(k, s[c]), r);
      const __m256i below = _mm256_castps_si256(_mm256_cmp_ps(v, _mm256_set1_ps(65535.0f), _CMP_LT_OQ));
      const __m256i o = _mm256_blendv_epi8(_mm256_set1_epi32(65535), _mm256_cvttps_epi32(v), below);
      // The low 16 bits of each lane, as the conversion to uint16_t takes them.
      const __m256i low = _mm256_shuffle_epi8(
          o, _mm256_setr_epi8(0, 1, 4, 5, 8, 9, 12, 13, -128, -128, -128, -128, -128, -128, -128, -128, 0, 1, 4, 5,
                              8, 9, 12, 13, -128, -128, -128, -128, -128, -128, -128, -128));
      o16[c] = _mm256_castsi256_si128(_mm256_permute4x64_epi64(low, _MM_SHUFFLE(3, 1, 2, 0)));
    }
    for (int j = 0; j < 3; ++j) {
      const __m128i w = _mm_or_si128(
          _mm_or_si128(_mm_shuffle_epi8(o16[0], Mask(M.put[j][0])), _mm_shuffle_epi8(o16[1], Mask(M.put[j][1]))),
          _mm_shuffle_epi8(o16[2], Mask(M.put[j][2])));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(px + 8 * j), w);
    }
  }
  DoublingRowScalar(out, x0, W, srcW, S0, S1, wy0, wy1);
}

}  // namespace

void MP_SR_MT_ColorNormalizationWorker(TaskFuncParams p) {
  const NormJob& j = *static_cast<const NormJob*>(p.pJob);
  const float ry = float(j.srcH) / float(j.H);
  const float rx = float(j.srcW) / float(j.W);
  const bool doubling = j.W == 2 * j.srcW;
  const bool wide = MP_CPU_Has(MP_CpuLevel::Avx2);
  for (int64_t y = p.iFirstRow; y < int64_t(p.iEndRow); ++y) {
    const Pos py = SourcePos(y, ry, j.srcH);
    const uint16_t* S0 = j.src + py.a * j.srcW * 3;
    const uint16_t* S1 = j.src + py.b * j.srcW * 3;
    const uint64_t wy0 = uint64_t(16384 - py.f), wy1 = uint64_t(py.f);
    uint16_t* out = j.dst + y * j.W * 3;
    if (doubling) {
      if (wide) DoublingRowAvx2(out, j.W, j.srcW, S0, S1, wy0, wy1);
      else DoublingRowScalar(out, 0, j.W, j.srcW, S0, S1, wy0, wy1);
      continue;
    }
    for (int64_t x = 0; x < j.W; ++x) {
      float s[3];
      const Pos px = SourcePos(x, rx, j.srcW);
      const int32_t fx = px.f;
      for (int c = 0; c < 3; ++c) {
        const int64_t a = (int64_t(S0[px.a * 3 + c]) * (16384 - py.f) + int64_t(S1[px.a * 3 + c]) * py.f) >> 14;
        const int64_t b = (int64_t(S0[px.b * 3 + c]) * (16384 - py.f) + int64_t(S1[px.b * 3 + c]) * py.f) >> 14;
        const int64_t v = (a * (16384 - fx) + b * fx) >> 14;
        s[c] = float(v) / 65535.0f;
      }
      Normalise(out + x * 3, s[0], s[1], s[2]);
    }
  }
}

void MP_SR_MT_ColorNormalization(const uint16_t* source, int srcW, int srcH, int progressStep, float progressBase,
                                 float progressRange) {
  uint32_t W = 0, H = 0;
  uint16_t* result = MP_SR_GetResultImage(&W, &H);
  if (source == nullptr || result == nullptr || MP_UI_GetCancelRequest() != 0) return;
  if (srcW <= 0 || srcH <= 0 || W == 0 || H == 0) return;
  const double start = MP_GetTicks();
  const int T = MP_SR_ColorNormalizationTaskCount(MP_UI_GetIdealThreadCount(), int64_t(W) * H);
  NormJob job{result, W, H, source, srcW, srcH};
  TaskFuncParams tp{};
  tp.pJob = &job;
  MP_DispatchBands(&MP_SR_MT_ColorNormalizationWorker, tp, H, T);
  ProgressUpdate(progressStep, progressBase + progressRange);
  const double ms = MP_GetElapsedMs(start);
  MP_SR_AddTime(SR_T_ColorNormalization, ms);
  MP_Log("%11.4f ms Color normalization (Thr: %d, Packs: %d, %d/%d) \r\n", ms, T, 1, int(W), int(H));
}
