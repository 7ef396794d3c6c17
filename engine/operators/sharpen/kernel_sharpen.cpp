// Kernel sharpening ("Verwacklungen reduzieren" and its colour twin) and the
// family's shared workers: weight table, luminance plane, kernel estimate
// and shaping, kernel sharpening of the luminance or of one channel, and the
// final layer blend.
#include "operators/sharpen/kernel_sharpen.h"

#include <immintrin.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/mathutil.h"
#include "core/progress.h"
#include "framework/operator_registry.h"
#include "framework/presmooth.h"
#include "framework/mask_blocks.h"
#include "operators/frame/entry_check.h"
#include "mp_types.h"
#include "operators/frame/driver_frame.h"
#include "core/buffers.h"
#include "core/colormath.h"
#include "core/cpu_features.h"
#include "core/lookup_tables.h"
#include "core/parameters.h"
#include "framework/splines.h"
#include "image/copy_transform.h"
#include "operators/families.h"
#include "operators/sharpen/kernel_sharpen_args.h"
#include "framework/operator_args_view.h"

// The arguments of the operators of this file, by identifier: their tables
// share one layout, so the helpers read every operator's block through one view.
using NamedArgs = MP_ArgView<MP_KernelSharpenArgs>;
static_assert(MP_SameArgLayout(MP_KernelSharpenArgs, MP_KernelRGBSharpenArgs));

float MP_SharpenWeightTable[65536];
float MP_SharpenWeightTableKey = -1.0f;
MP_SharpenJob g_SharpenJob;

namespace {
inline int KIndex(int dy, int dx) {
  return (MP_MAX_KS_KERNELSIZE + dy) * MP_KS_STRIDE + MP_MAX_KS_KERNELSIZE + dx;
}
inline const MP_SharpenJob& Job(const TaskFuncParams& t) { return *static_cast<const MP_SharpenJob*>(t.pJob); }
}  // namespace

bool MP_KSBuffers::Allocate() {
  fk = static_cast<float*>(std::malloc(sizeof(float) * MP_KS_ENTRIES));
  ik = static_cast<int32_t*>(std::malloc(sizeof(int32_t) * MP_KS_ENTRIES));
  left = static_cast<int32_t*>(std::malloc(sizeof(int32_t) * MP_KS_STRIDE));
  right = static_cast<int32_t*>(std::malloc(sizeof(int32_t) * MP_KS_STRIDE));
  return fk && ik && left && right;
}

MP_KSBuffers::~MP_KSBuffers() {
  std::free(fk);
  std::free(ik);
  std::free(left);
  std::free(right);
}

MP_KSSteps MP_KS_CountSteps(float r0, float s) {
  MP_KSSteps st;
  float r = r0;
  int previous = -1;
  do {
    const int ri = int(r);
    r = r * s;
    if (ri >= 1 && ri != previous) ++st.n;
    ++st.steps;
    previous = ri;
  } while (r >= 1.4f && r < 2147483520.0f &&
           st.steps < 1000);  // a growing radius stops before it leaves the int range
  return st;
}

MP_KSConstants MP_KS_DeriveConstants(const MP_Params* p) {
  const NamedArgs args(p);
  MP_KSConstants k;
  k.r0 = float(MP_MAX_KS_KERNELSIZE - 1) * args.get<"radius">() * p->previewscalingfactor + 1.0f;
  k.s = args.get<"stepScale">() * 0.6f + 0.2f;
  k.e = ((1.0f - args.get<"kernelShape">()) * 3.0f + 1.0f) * 0.5f + 1.0f;
  k.f = args.get<"falloff">() * args.get<"falloff">() * 0.2f + 0.05f;
  k.steps = MP_KS_CountSteps(k.r0, k.s);
  const int n = k.steps.n > 0 ? k.steps.n : 1;
  k.A = (1.0f / float(n)) * args.get<"amount">() * 15.0f;
  return k;
}

int MP_KS_StepRadius(int ri, int width, int height) {
  int R = ri > 1 ? ri : 1;
  if (width / 4 < R) R = width / 4;
  if (height / 4 < R) R = height / 4;
  return R < MP_MAX_KS_KERNELSIZE ? R : MP_MAX_KS_KERNELSIZE;
}

MP_ParamsCopy::MP_ParamsCopy(const MP_Params* params)
    : m_copy(static_cast<MP_Params*>(std::malloc(sizeof(MP_Params)))) {
  if (m_copy) std::memcpy(m_copy, params, sizeof(MP_Params));
}

MP_ParamsCopy::~MP_ParamsCopy() { std::free(m_copy); }

void MP_ParamsCopy::RestoreTo(MP_Params* params) const { std::memcpy(params, m_copy, sizeof(MP_Params)); }

void MP_MT_SharpenWeightTableWorker(TaskFuncParams t) {
  const float a = Job(t).tableWeight;
  for (uint32_t i = t.iFirstRow; i < t.iEndRow; ++i)
    MP_SharpenWeightTable[i] = sqrtf(float(i) * MP_U16_TO_FLOAT) * a + (1.0f - a);
}

void MP_KS_FillWeightTable(float a, int tasks) {
  MP_SharpenJob& j = g_SharpenJob;
  j.tableWeight = a;
  TaskFuncParams tmpl{};
  tmpl.pJob = &j;
  // While a cancel request is set the pool starts no band, so the table may
  // still hold another weight's entries: only a fill that ran records its
  // weight, and the next run fills the table again.
  MP_SharpenWeightTableKey = -1.0f;
  MP_DispatchBands(&MP_MT_SharpenWeightTableWorker, tmpl, 65536u, tasks);
  if (MP_UI_GetCancelRequest() == 0) MP_SharpenWeightTableKey = a;
}

void MP_MT_SharpenLuminanceWorker(TaskFuncParams t) {
  const MP_SharpenJob& j = Job(t);
  const MP_Params* p = j.params;
  // With pre-smoothing on, the copy's per-pixel channel weights replace the
  // fixed luminance weights.
  const uint16_t* weights = (j.smoothed && MP_UI_GetPrecalcSmooth() > 0) ? j.smoothed : nullptr;
  MP_MaskLuminanceRows(j.source, weights, j.lum, j.width, t.iFirstRow, t.iEndRow, MP_LuminanceWeight14(p->lumr),
                       MP_LuminanceWeight14(p->lumg), MP_LuminanceWeight14(p->lumb));
}

namespace {

float EstimateEntry(const MP_SharpenJob& j, int dy, int dx) {
  const int w = j.width, r = j.radius, S = j.samplingStep < 1 ? 1 : j.samplingStep;
  const int cx = w / 2, cy = j.height / 2, hx = cx - r - 1, hy = cy - r - 1;
  const float t = j.typeMix;
  const uint16_t* L = j.lum;
  const uint16_t* Dp = j.detail;
  float sumf = 0.0f;
  int64_t sumi = 0;
  int64_t count = 0;
  for (int sy = -hy; sy <= hy; sy += S) {
    const int64_t ref0 = int64_t(cy + sy) * w + cx;
    const int64_t sh0 = int64_t(cy + sy + dy) * w + cx + dx;
    for (int sx = -hx; sx <= hx; sx += S) {
      ++count;
      const int d1 = int(L[sh0 + sx]) - int(L[ref0 + sx]);
      const int d2 = int(Dp[sh0 + sx]) - int(Dp[ref0 + sx]);
      if (t < 0.001f) {
        const float q = float(d1) / 65535.0f;
        sumf += q * q;
      } else if (t > 0.999f) {
        sumi += int64_t(d2) * d2;
      } else {
        const float q = float(d1) * (1.0f - t) / 65535.0f + float(d2) * t / 65535.0f;
        sumf += q * q;
      }
    }
  }
  float sum = sumf;
  if (t > 0.999f) sum = float(sumi) * (MP_U16_TO_FLOAT * MP_U16_TO_FLOAT);
  const float n = float(count);
  const float u = 1.0f / (n > 0.001f ? n : 0.001f);
  return 1.0f - sqrtf(sum * u);
}

}  // namespace

void MP_MT_KernelEstimateRangeWorker(TaskFuncParams t) {
  const MP_SharpenJob& j = Job(t);
  const int n = 2 * j.radius + 1;
  for (uint32_t e = t.iFirstRow; e < t.iEndRow; ++e) {
    const int dy = int(e) / n - j.radius, dx = int(e) % n - j.radius;
    j.fkernel[KIndex(dy, dx)] = EstimateEntry(j, dy, dx);
  }
}

void MP_KS_EstimateKernel(bool byEntries) {
  MP_SharpenJob& j = g_SharpenJob;
  const int R = j.radius, n = 2 * R + 1;
  const int T = MP_UI_GetIdealThreadCount();
  // Every entry is computed on its own, so any split gives the same kernel.
  if (!byEntries) {
    MP_ParallelBands(uint32_t(n), T, [&](uint32_t first, uint32_t end, uint32_t) {
      for (int dy = int(first) - j.radius; dy < int(end) - j.radius; ++dy)
        for (int dx = -j.radius; dx <= j.radius; ++dx) j.fkernel[KIndex(dy, dx)] = EstimateEntry(j, dy, dx);
    });
    return;
  }
  TaskFuncParams tmpl{};
  tmpl.pUserC = reinterpret_cast<uintptr_t>(j.params);
  tmpl.pJob = &j;
  MP_DispatchBands(&MP_MT_KernelEstimateRangeWorker, tmpl, uint32_t(n * n), n < T ? n : T);
  // The de-blur's kernel is point-symmetric: the estimate samples its
  // reference pixels on a grid, and on an even grid step over an enlarged
  // picture (whose pixels 2x and 2x + 1 share one source pixel) the offsets
  // +d and -d see different pairs, which tilts the kernel and moves the
  // sharpened picture by a fraction of a pixel. Only the de-blur estimates by
  // entries; the kernel sharpening operator and the downscale sharpening
  // return above with their plain estimate.
  for (int dy = -R; dy <= 0; ++dy)
    for (int dx = -R; dx <= R; ++dx) {
      if (dy == 0 && dx >= 0) break;
      float& a = j.fkernel[KIndex(dy, dx)];
      float& b = j.fkernel[KIndex(-dy, -dx)];
      a = b = 0.5f * (a + b);
    }
}

int MP_KS_ShapeKernel(float* fk, int32_t* ik, int32_t* left, int32_t* right, int R, float e, float f,
                      bool cubeFast) {
  const int n = 2 * R + 1;
  float kmin = 1.0f, kmax = 0.0f;
  for (int dy = -R; dy <= R; ++dy)
    for (int dx = -R; dx <= R; ++dx) {
      const float k = fk[KIndex(dy, dx)];
      if (k > 0.0f && k < kmin) kmin = k;
      if (k > kmax) kmax = k;
    }
  float range = kmax - kmin;
  if (!(range > 0.0f)) range = 1.0f;
  const bool cube = cubeFast && e == 3.0f;
  for (int dy = -R; dy <= R; ++dy)
    for (int dx = -R; dx <= R; ++dx) {
      float& k = fk[KIndex(dy, dx)];
      const float b = (k - kmin) / range;
      k = cube ? b * b * b : powf(b, e);
      if (R > 0) {
        const float q = float(dx * dx + dy * dy) / float(R * R + R * R);
        k = k * (1.0f - q * q);
      }
    }
  float h = 1.0f;
  int m = 0, rounds = 0;
  do {
    h = h * 0.95f;
    m = 0;
    for (int dy = -R; dy <= R; ++dy)
      for (int dx = -R; dx <= R; ++dx)
        if (fk[KIndex(dy, dx)] >= h) ++m;
    ++rounds;
  } while (float(m) / float(n * n) < f && rounds < 200);
  float M = 0.0f;
  for (int dy = -R; dy <= R; ++dy) {
    float rs = 0.0f;
    for (int dx = -R; dx <= R; ++dx) {
      float& k = fk[KIndex(dy, dx)];
      // Drops undefined powers of negative bases, and infinite weights, which
      // would scale to NaN below.
      if (!(k >= h) || !std::isfinite(k)) k = 0.0f;
      rs += 255.0f * k;
    }
    if (rs > M) M = rs;
  }
  const float lim = float(65535 - (2 * R - 1));
  const bool scale = M > lim;
  for (int dy = -R; dy <= R; ++dy) {
    int l = R, r = -R;
    bool any = false;
    for (int dx = -R; dx <= R; ++dx) {
      float& k = fk[KIndex(dy, dx)];
      if (scale) k = k * (lim / M);
      const int32_t v = int32_t(255.0f * k);
      ik[KIndex(dy, dx)] = v;
      if (v > 0) {
        if (!any) l = dx;
        r = dx;
        any = true;
      }
    }
    left[MP_MAX_KS_KERNELSIZE + dy] = l;
    right[MP_MAX_KS_KERNELSIZE + dy] = r;
  }
  return m;
}

namespace {
inline float Gain(uint32_t v, float S, uint32_t N, float A, float w, float P) {
  if (N == 0) return 1.0f;  // no weight: the pixel keeps its value
  const float g0 = 1.0f - (S / (float(v + 1) * float(N)) - 1.0f) * A;
  const float g = g0 * w + (1.0f - w);
  const float q = 1.0f - MP_Fabs(float(v) * MP_U16_TO_FLOAT * (g - 1.0f));
  const float q2 = q * q, q4 = q2 * q2, q8 = q4 * q4, q16 = q8 * q8;
  const float hh = q16 * P + (1.0f - P);
  const float gain = g * hh + (1.0f - hh);
  return gain > 0.0f ? gain : 0.0f;  // also an overflowed (undefined) gain
}
}  // namespace

float MP_KS_Gain(uint32_t v, float S, uint32_t N, float A, float w, float P) { return Gain(v, S, N, A, w, P); }

namespace {

// Kernel sums of G neighbouring pixels whose kernel lies inside the image:
// the kernel is walked once for all G, each pixel keeping its own integer
// row sums, so the sums equal the per-pixel ones bit for bit.
template <int G>
void GroupSums(const int32_t* ik, const int32_t* lf, const int32_t* rt, const uint16_t* plane, int w, int y,
               int xa, int fr, int lr, bool intSum, float* S) {
  uint32_t acc[G] = {};
  float facc[G] = {};
  for (int dy = fr; dy <= lr; ++dy) {
    const int32_t* kr = ik + KIndex(dy, 0);
    const uint16_t* pr = plane + int64_t(y + dy) * w + xa;
    uint32_t r[G] = {};
    for (int dx = lf[dy]; dx <= rt[dy]; ++dx) {
      const uint32_t k = uint32_t(kr[dx]);
      const uint16_t* q = pr + dx;
      for (int i = 0; i < G; ++i) r[i] += k * q[i];
    }
    for (int i = 0; i < G; ++i) {
      if (intSum) acc[i] += r[i];
      else facc[i] += float(r[i]);
    }
  }
  for (int i = 0; i < G; ++i) S[i] = intSum ? float(acc[i]) : facc[i];
}

// uint32 lanes as floats, rounded to nearest as the scalar conversion: the
// high and low halves are exact in single precision, so their sum is rounded
// once.
__attribute__((target("avx2"), always_inline)) inline __m256 U32ToFloat(__m256i v) {
  const __m256 hi = _mm256_cvtepi32_ps(_mm256_srli_epi32(v, 16));
  const __m256 lo = _mm256_cvtepi32_ps(_mm256_and_si256(v, _mm256_set1_epi32(0xFFFF)));
  return _mm256_add_ps(_mm256_mul_ps(hi, _mm256_set1_ps(65536.0f)), lo);
}

// Gain of eight pixels: Gain() lane by lane, in its operations and order.
__attribute__((target("avx2"), always_inline)) inline __m256 Gain8(__m256 vf, __m256 S, float N, float A, __m256 w,
                                                                   float P) {
  const __m256 one = _mm256_set1_ps(1.0f);
  const __m256 den = _mm256_mul_ps(_mm256_add_ps(vf, one), _mm256_set1_ps(N));
  const __m256 g0 =
      _mm256_sub_ps(one, _mm256_mul_ps(_mm256_sub_ps(_mm256_div_ps(S, den), one), _mm256_set1_ps(A)));
  const __m256 g = _mm256_add_ps(_mm256_mul_ps(g0, w), _mm256_sub_ps(one, w));
  const __m256 t = _mm256_mul_ps(_mm256_mul_ps(vf, _mm256_set1_ps(MP_U16_TO_FLOAT)), _mm256_sub_ps(g, one));
  // MP_Fabs: x < 0 ? -x : x.
  const __m256 neg = _mm256_sub_ps(_mm256_setzero_ps(), t);
  const __m256 a = _mm256_blendv_ps(t, neg, _mm256_cmp_ps(t, _mm256_setzero_ps(), _CMP_LT_OQ));
  const __m256 q = _mm256_sub_ps(one, a);
  const __m256 q2 = _mm256_mul_ps(q, q), q4 = _mm256_mul_ps(q2, q2), q8 = _mm256_mul_ps(q4, q4);
  const __m256 q16 = _mm256_mul_ps(q8, q8);
  const __m256 hh = _mm256_add_ps(_mm256_mul_ps(q16, _mm256_set1_ps(P)), _mm256_set1_ps(1.0f - P));
  const __m256 gain = _mm256_add_ps(_mm256_mul_ps(g, hh), _mm256_sub_ps(one, hh));
  return _mm256_and_ps(_mm256_cmp_ps(gain, _mm256_setzero_ps(), _CMP_GT_OQ), gain);
}

// The channel forms (mode 1 and 2) of sixteen pixels xa .. xa + 15 of row y
// whose kernel lies inside the image, no areas: the sums of GroupSums<16>
// and the per-pixel steps of MP_KS_SharpenRows in their operations and
// order, eight lanes at a time, so every value has the scalar bits.
template <int Mode>
__attribute__((target("avx2"))) void ChannelGroup16Avx2(const MP_SharpenJob& j, int y, int xa, int fr, int lr,
                                                        bool intSum, uint32_t Wt) {
  const int w = j.width, c = j.channel;
  const int32_t* lf = j.left + MP_MAX_KS_KERNELSIZE;
  const int32_t* rt = j.right + MP_MAX_KS_KERNELSIZE;
  __m256i acc[2] = {_mm256_setzero_si256(), _mm256_setzero_si256()};
  __m256 facc[2] = {_mm256_setzero_ps(), _mm256_setzero_ps()};
  for (int dy = fr; dy <= lr; ++dy) {
    const int32_t* kr = j.ikernel + KIndex(dy, 0);
    const uint16_t* pr = j.lum + int64_t(y + dy) * w + xa;
    __m256i r0 = _mm256_setzero_si256(), r1 = r0;
    for (int dx = lf[dy]; dx <= rt[dy]; ++dx) {
      const __m256i k = _mm256_set1_epi32(kr[dx]);
      const __m128i qa = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pr + dx));
      const __m128i qb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pr + dx + 8));
      r0 = _mm256_add_epi32(r0, _mm256_mullo_epi32(k, _mm256_cvtepu16_epi32(qa)));
      r1 = _mm256_add_epi32(r1, _mm256_mullo_epi32(k, _mm256_cvtepu16_epi32(qb)));
    }
    if (intSum) {
      acc[0] = _mm256_add_epi32(acc[0], r0);
      acc[1] = _mm256_add_epi32(acc[1], r1);
    } else {
      facc[0] = _mm256_add_ps(facc[0], U32ToFloat(r0));
      facc[1] = _mm256_add_ps(facc[1], U32ToFloat(r1));
    }
  }
  const float N = float(Wt), A = j.amount, P = j.protection;
  for (int half = 0; half < 2; ++half) {
    const int x0 = xa + 8 * half;
    const int64_t i0 = int64_t(y) * w + x0;
    const __m256 S = intSum ? U32ToFloat(acc[half]) : facc[half];
    const __m256i vi = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(j.lum + i0)));
    const __m256i di = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(j.detail + i0)));
    const __m256 vf = _mm256_cvtepi32_ps(vi);
    const __m256 gain = Gain8(vf, S, N, A, _mm256_i32gather_ps(MP_SharpenWeightTable, di, 4), P);
    alignas(32) int32_t sv[8];
    for (int l = 0; l < 8; ++l) sv[l] = j.source[3 * (i0 + l) + c];
    const __m256i si = _mm256_load_si256(reinterpret_cast<const __m256i*>(sv));
    const __m256 o = _mm256_mul_ps(_mm256_cvtepi32_ps(si), gain);
    const __m256 u = _mm256_min_ps(o, _mm256_set1_ps(65535.0f));  // o < 65535 ? o : 65535
    __m256 out = u;
    if constexpr (Mode == 2) {
      const __m256 e =
          _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_abs_epi32(_mm256_sub_epi32(_mm256_set1_epi32(32767), vi))),
                        _mm256_set1_ps(3.0517578e-5f));
      const __m256 e2 = _mm256_mul_ps(e, e);
      const __m256 m = _mm256_mul_ps(_mm256_sub_ps(_mm256_set1_ps(1.0f), _mm256_mul_ps(e2, e2)),
                                     _mm256_i32gather_ps(MP_CbrtTable, di, 4));
      out = _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(_mm256_set1_ps(1.0f), m), vf), _mm256_mul_ps(m, u));
    }
    alignas(32) int32_t ov[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(ov), _mm256_cvttps_epi32(out));
    // A black channel value stays black.
    for (int l = 0; l < 8; ++l) j.destination[3 * (i0 + l) + c] = sv[l] == 0 ? 0 : uint16_t(ov[l]);
  }
}

}  // namespace

void MP_KS_SharpenRows(const MP_SharpenJob& j, int y0, int y1, int band, int bands, int group, int mode,
                       bool areas) {
  const int R = j.radius, w = j.width, h = j.height;
  const int32_t* lf = j.left + MP_MAX_KS_KERNELSIZE;
  const int32_t* rt = j.right + MP_MAX_KS_KERNELSIZE;
  int fr = -R, lr = R;
  while (fr < R && lf[fr] > rt[fr]) ++fr;
  while (lr > -R && lf[lr] > rt[lr]) --lr;
  uint32_t Wt = 0;
  uint32_t rowWeight[MP_KS_STRIDE] = {};
  uint32_t* rowW = rowWeight + MP_MAX_KS_KERNELSIZE;
  for (int dy = fr; dy <= lr; ++dy) {
    for (int dx = lf[dy]; dx <= rt[dy]; ++dx) rowW[dy] += uint32_t(j.ikernel[KIndex(dy, dx)]);
    Wt += rowW[dy];
  }
  const bool intSum = Wt <= 65535u;
  const float A = j.amount, P = j.protection;
  const int c = j.channel;
  MP_Params* prm = j.params;
  const bool testAreas = areas && prm->geometry_needed != 0;
  if (bands < 1) bands = 1;
  // The channel forms' inside groups of sixteen with AVX2 (a kernel without
  // weight keeps every pixel: the scalar loop below).
  const bool wide =
      group == 16 && !testAreas && (mode == 1 || mode == 2) && Wt > 0 && MP_CPU_Has(MP_CpuLevel::Avx2);
  for (int y = y0; y < y1; ++y) {
    for (int g = band;; g += bands) {
      const int xa = g * group;
      if (xa >= w) break;
      const int xb = xa + group < w ? xa + group : w;
      // Sums of the group: jointly where the whole kernel lies inside.
      float Sg[16];
      uint32_t Ng[16];
      const bool inside = (group == 8 || group == 16) && xb - xa == group && xa - R >= 0 && xb - 1 + R <= w - 1 &&
                          y + fr >= 0 && y + lr <= h - 1;
      if (inside && wide) {
        if (mode == 2) ChannelGroup16Avx2<2>(j, y, xa, fr, lr, intSum, Wt);
        else ChannelGroup16Avx2<1>(j, y, xa, fr, lr, intSum, Wt);
        continue;
      }
      if (inside) {
        if (group == 8) GroupSums<8>(j.ikernel, lf, rt, j.lum, w, y, xa, fr, lr, intSum, Sg);
        else GroupSums<16>(j.ikernel, lf, rt, j.lum, w, y, xa, fr, lr, intSum, Sg);
        for (int i = 0; i < group; ++i) Ng[i] = Wt;
      }
      for (int x = xa; x < xb; ++x) {
        const int64_t i = int64_t(y) * w + x;
        const uint16_t* sp = j.source + 3 * i;
        uint16_t* rp = j.destination + 3 * i;
        if (testAreas && MP_calcGeometryMethodOpacity(x, y, w, h, j.geometryRow, prm) < 0.001f) {
          if (mode == 0) {
            rp[0] = sp[0];
            rp[1] = sp[1];
            rp[2] = sp[2];
          } else {
            rp[c] = sp[c];
          }
          continue;
        }
        if (mode != 0 && sp[c] == 0) {
          rp[c] = 0;
          continue;
        }
        // Kernel-weighted sum of the plane around (x, y), cut at the border.
        uint32_t N = 0;
        float S = 0.0f;
        if (inside) {
          S = Sg[x - xa];
          N = Ng[x - xa];
        } else {
          uint32_t Si = 0;
          float Sf = 0.0f;
          for (int dy = fr; dy <= lr; ++dy) {
            const int yy = y + dy;
            if (yy < 0 || yy >= h) continue;
            const int xl = lf[dy] > -x ? lf[dy] : -x;
            const int xr = rt[dy] < w - 1 - x ? rt[dy] : w - 1 - x;
            if (xl > xr) continue;
            const int32_t* kr = j.ikernel + KIndex(dy, 0);
            const uint16_t* pr = j.lum + int64_t(yy) * w + x;
            uint32_t rs = 0;
            for (int dx = xl; dx <= xr; ++dx) rs += uint32_t(kr[dx]) * pr[dx];
            if (xl == lf[dy] && xr == rt[dy]) {
              N += rowW[dy];
            } else {
              for (int dx = xl; dx <= xr; ++dx) N += uint32_t(kr[dx]);
            }
            if (intSum) Si += rs;
            else Sf += float(rs);
          }
          S = intSum ? float(Si) : Sf;
        }
        const uint32_t v = j.lum[i];
        const float gain = Gain(v, S, N, A, MP_SharpenWeightTable[j.detail[i]], P);
        if (mode == 0) {
          for (int k = 0; k < 3; ++k) {
            const float o = float(sp[k]) * gain;
            rp[k] = uint16_t(int(o < 65535.0f ? o : 65535.0f));
          }
        } else {
          const float o = float(sp[c]) * gain;
          const float u = o < 65535.0f ? o : 65535.0f;
          if (mode == 1) {
            rp[c] = uint16_t(int(u));
          } else {
            const float e = float(std::abs(32767 - int(v))) * 3.0517578e-5f;
            const float e2 = e * e;
            const float m = (1.0f - e2 * e2) * MP_CbrtTable[j.detail[i]];
            rp[c] = uint16_t(int((1.0f - m) * float(v) + m * u));
          }
        }
      }
    }
  }
}

int MP_KS_BuildKernel(MP_KSBuffers& kb, int R, const MP_KSConstants& k, bool byEntries, int width, int height,
                      MP_Params* params, const MP_ParamsCopy& priv) {
  MP_SharpenJob& j = g_SharpenJob;
  std::memset(kb.fk, 0, sizeof(float) * MP_KS_ENTRIES);
  j.radius = R;
  j.samplingStep = MP_MaxI(1, MP_MinI(width, height) / MP_KS_SAMPLING_DIVISOR);
  j.typeMix = NamedArgs(params).get<"kernelShape">();
  j.fkernel = kb.fk;
  MP_KS_EstimateKernel(byEntries);
  const int kept = MP_KS_ShapeKernel(kb.fk, kb.ik, kb.left, kb.right, R, k.e, k.f, byEntries);
  priv.RestoreTo(params);
  MP_PrepareGeometry(width, height, 8, params);
  if (kept < 2) return kept;
  j.amount = k.A;
  j.protection = NamedArgs(params).get<"details">();
  j.tableWeight = NamedArgs(params).get<"weighting">();
  j.ikernel = kb.ik;
  j.left = kb.left;
  j.right = kb.right;
  return kept;
}

void MP_MT_KernelSharpenWorker(TaskFuncParams t) {
  MP_KS_SharpenRows(Job(t), int(t.iFirstRow), int(t.iEndRow), int(t.iBand), int(t.iUserC), 8, 0, false);
}
void MP_MT_KernelSharpenAreaWorker(TaskFuncParams t) {
  MP_KS_SharpenRows(Job(t), int(t.iFirstRow), int(t.iEndRow), int(t.iBand), int(t.iUserC), 1, 0, true);
}
void MP_MT_KernelChannelSharpenWorker(TaskFuncParams t) {
  MP_KS_SharpenRows(Job(t), int(t.iFirstRow), int(t.iEndRow), int(t.iBand), int(t.iUserC), 8, 1, false);
}
void MP_MT_KernelChannelSharpenAreaWorker(TaskFuncParams t) {
  MP_KS_SharpenRows(Job(t), int(t.iFirstRow), int(t.iEndRow), int(t.iBand), int(t.iUserC), 1, 1, true);
}

void MP_MT_ExtractChannelWorker(TaskFuncParams t) {
  const MP_SharpenJob& j = Job(t);
  for (int64_t i = int64_t(t.iFirstRow) * j.width; i < int64_t(t.iEndRow) * j.width; ++i)
    j.lum[i] = j.source[3 * i + j.channel];
}

void MP_KS_FinalLayerBlend(int width, int height, const uint16_t* kept, uint16_t* dst, MP_Params* params,
                           int layerRow, int geometryRow, int bands) {
  MP_FramePolicy policy;
  policy.passRule = MP_PassRule::RowsPerPass;
  policy.passValue = uint32_t(MP_UI_GetIdealThreadCount() * 64);
  policy.progress = MP_ProgressCadence::Never;
  policy.output = MP_FrameOutput::Direct;
  policy.bands = bands;
  const MP_FrameArgs args{width, height, kept, dst, 6, 6, params, layerRow, geometryRow};
  MP_FrameBlendResult(policy, args, dst);
}

namespace {

// Sharpening stage of the camera-shake operators: P2 passes of rows, B tasks
// per pass on the same rows, split by band index; `report` after each pass.
// Started here rather than by the frame: twice the frame's passes, row
// ranges with the quotient taken first, and a progress value per radius.
template <class Report>
void SharpenPasses(MP_TaskFunc worker, int height, int T, int B, Report report) {
  MP_SharpenJob& j = g_SharpenJob;
  int P2 = 2 * int(float(height) / float(T * 64));
  if (P2 < 1) P2 = 1;
  TaskFuncParams tmpl{};
  tmpl.pUserC = reinterpret_cast<uintptr_t>(j.params);
  tmpl.pJob = &j;
  for (int q = 0; q < P2; ++q) {
    int r0 = int(float(q) / float(P2) * float(height));
    int r1 = int(float(q + 1) / float(P2) * float(height));
    if (r0 > height) r0 = height;
    if (r1 > height) r1 = height;
    if (r1 > r0)
      for (int b = 0; b < B; ++b) {
        tmpl.iFirstRow = uint32_t(r0);
        tmpl.iEndRow = uint32_t(r1);
        tmpl.iBand = uint32_t(b);
        tmpl.iUserC = uint32_t(B);
        MP_StartTask(worker, &tmpl);
      }
    MP_WaitForTasks();
    report(r1);
  }
}

// Shared body of both camera-shake drivers; `rgb` selects the colour twin.
int KernelSharpenDriver(bool rgb, int width, int height, uint16_t* src, uint16_t* dst, MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_KSConstants k = MP_KS_DeriveConstants(params);
  const int T = MP_UI_GetIdealThreadCount();
  const uint64_t px = uint64_t(uint32_t(width)) * uint64_t(uint32_t(height));
  uint8_t* scratch = static_cast<uint8_t*>(MP_GetScratchBuffer(px * 10u));
  MP_KSBuffers kb;
  if (!scratch || !kb.Allocate()) return MP_OUTOFMEMORY;
  uint16_t* kept = reinterpret_cast<uint16_t*>(scratch);
  uint16_t* plane = reinterpret_cast<uint16_t*>(scratch + px * 6);
  uint16_t* detail = reinterpret_cast<uint16_t*>(scratch + px * 8);
  const MP_ParamsCopy priv(params);
  if (!priv.ok()) return MP_OUTOFMEMORY;
  // Optional pre-smoothed copy (luminance operator only); left out when it
  // cannot be had.
  MP_SmoothedCopy smooth(!rgb, width, height);

  const float a = NamedArgs(params).get<"weighting">();
  MP_KS_FillWeightTable(a, T);
  std::memcpy(kept, src, size_t(px * 6));
  if (dst != src) MP_MT_CopyImage(src, dst, width, height);
  // From here on the destination is the working image, so that separate
  // buffers give the same (compounding) result as an in-place call.
  src = dst;
  ProgressUpdate(g_iProgressStepId, g_fProgressBase);

  MP_SharpenJob& j = g_SharpenJob;
  const int B = !rgb ? T : (px < 2000000 ? T : (px < 5000000 ? 2 * T : 4 * T));
  const int n = k.steps.n > 0 ? k.steps.n : 1;
  for (int c = 0; c < (rgb ? 3 : 1); ++c) {
    MP_KS_ForEachRadius(k, INT_MIN, [&](int ri, int kk) {
      const int R = MP_KS_StepRadius(ri, width, height);
      j = MP_SharpenJob{};
      j.width = width;
      j.height = height;
      j.params = params;
      j.source = src;
      j.channel = c;
      j.lum = plane;
      j.detail = detail;
      j.geometryRow = 8;
      TaskFuncParams tmpl{};
      tmpl.pUserC = reinterpret_cast<uintptr_t>(params);
      tmpl.pJob = &j;
      if (smooth.data)
        MP_CalcPrecalcSmooth(NamedArgs(params).get<"radius">(), src, smooth.data, width, height, 6, 6);
      j.smoothed = smooth.data;
      MP_DispatchBands(rgb ? &MP_MT_ExtractChannelWorker : &MP_MT_SharpenLuminanceWorker, tmpl, uint32_t(height),
                       T);
      MP_MT_CalcMaskDetail(0.5f, 0.0f, 1.0f, 1, T, width, height, plane, detail, params);
      // Fewer than two entries: the working image is the source, nothing to do.
      if (MP_KS_BuildKernel(kb, R, k, false, width, height, params, priv) < 2) return;
      j.destination = dst;
      const bool areas = params->geometry_needed != 0;
      MP_TaskFunc worker =
          rgb ? (areas ? &MP_MT_KernelChannelSharpenAreaWorker : &MP_MT_KernelChannelSharpenWorker)
              : (areas ? &MP_MT_KernelSharpenAreaWorker : &MP_MT_KernelSharpenWorker);
      const float sc = g_fProgressScale, base = g_fProgressBase;
      const float fh = float(height), fn = float(n);
      SharpenPasses(worker, height, T, B, [&](int end) {
        if (rgb)
          ProgressUpdate(g_iProgressStepId, base + sc * float(c) / 3.0f + sc * (float(kk - 1) / fn) / 3.0f +
                                                float(end) * (1.0f / fn) / fh * sc / 3.0f);
        else
          ProgressUpdate(g_iProgressStepId, float(end) * (1.0f / fn) / fh * sc + (sc * float(kk - 1) / fn + base));
      });
    });
  }
  priv.RestoreTo(params);
  MP_KS_FinalLayerBlend(width, height, kept, dst, params, 7, 8, B);
  return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelKernelSharpen(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* params) {
  return KernelSharpenDriver(false, width, height, src, dst, params);
}

int MP_calcPixelKernelRGBSharpen(int width, int height, uint16_t* src, uint16_t* dst, int, int,
                                 MP_Params* params) {
  return KernelSharpenDriver(true, width, height, src, dst, params);
}

void MP_RegisterKernelSharpen() {
  MP_RegisterOperator("MP_calcPixelKernelSharpen", &MP_calcPixelKernelSharpen);
  MP_RegisterOperatorArgs("MP_calcPixelKernelSharpen", MP_KernelSharpenArgs);
  MP_RegisterOperator("MP_calcPixelKernelRGBSharpen", &MP_calcPixelKernelRGBSharpen);
  MP_RegisterOperatorArgs("MP_calcPixelKernelRGBSharpen", MP_KernelRGBSharpenArgs);
}
