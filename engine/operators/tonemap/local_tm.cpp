// Local tone mapping (see local_tm.h). One driver, one neighbourhood walk and
// one per-pixel tail serve all operators; an operator is its knobs (strength
// form, kernel shape, buffer arrangement, own tables) and its tone step.
//
// Buffers by arrangement: 1 the result in the scratch buffer (copied into the
// destination at the end, not after a cancel), luminance plane and work copy
// allocated; 2 the plane in the scratch buffer, the destination written
// directly; 3 the work copy in the scratch buffer. The base step works in its
// caller's buffers. A pixel whose sampled neighbourhood is empty (a loop step
// that skips the clipped window) keeps its source value.

#include "operators/frame/entry_check.h"
#include "operators/tonemap/local_tm.h"

#include <immintrin.h>

#include <climits>
#include <cmath>

#include "core/buffers.h"
#include "core/cpu_features.h"
#include "core/lookup_tables.h"
#include "core/mathutil.h"
#include "core/parameters.h"
#include "framework/index_guard.h"
#include "framework/kernel_weights.h"
#include "framework/operator_registry.h"
#include "framework/presmooth.h"
#include "framework/row_workers.h"
#include "framework/tonemap_luts.h"
#include "operators/frame/driver_frame.h"
#include "operators/tonemap/tm_iter.h"
#include "operators/families.h"
#include "operators/tonemap/local_tm_args.h"
#include "framework/operator_args_view.h"

// The arguments of the operators of this file, by identifier: their tables
// share one layout, so the helpers read every operator's block through one view.
using NamedArgs = MP_ArgView<MP_TMmeandiffArgs>;
static_assert(MP_SameArgLayout(MP_TMmeandiffArgs, MP_TMmeanlogArgs) &&
              MP_SameArgLayout(MP_TMmeandiffArgs, MP_TMmeanlinArgs) &&
              MP_SameArgLayout(MP_TMmeandiffArgs, MP_TMmeanexpArgs) &&
              MP_SameArgLayout(MP_TMmeandiffArgs, MP_TMfattalArgs) &&
              MP_SameArgLayout(MP_TMmeandiffArgs, MP_TMintenseArgs) &&
              MP_SameArgLayout(MP_TMmeandiffArgs, MP_TMgradlumArgs) &&
              MP_SameArgLayout(MP_TMmeandiffArgs, MP_TMconstgradlumArgs) &&
              MP_SameArgLayout(MP_TMmeandiffArgs, MP_TMsigmoidArgs) &&
              MP_SameArgLayout(MP_TMmeandiffArgs, MP_TMlummeangradArgs));

namespace {

constexpr float kU = MP_U16_TO_FLOAT;
constexpr int kLayerRow = 6;
constexpr int kGeometryRow = 7;

// The family's tables: reciprocal difference, square root, gradation and the
// one table an operator adds (log ratio, signed power or mean gain).
alignas(64) float g_R[65536];
alignas(64) float g_Q[65536];
alignas(64) float g_S[65536];
alignas(64) float g_Own[65536];

MP_TMLocalWorker g_worker = MP_TMLocalWorker::Auto;

enum class Tone : uint8_t {
  MeanDiff,
  MeanLog,
  MeanLin,
  MeanExp,
  Fattal,
  Intense,
  IterStep,
  GradLum,
  ConstGradLum,
  Sigmoid,
  LumMeanGrad,
};
enum class Kind : uint8_t { General, Blend, Radius1 };

// The pixel's own luminance from its colour (general and blend workers).
constexpr bool OwnLuminanceFromColour(Tone t) { return t == Tone::Fattal || t == Tone::IterStep; }

// The gradation index trunc(l0 * 65535) instead of L.
constexpr bool GradationFromL0(Tone t, Kind k) {
  if (t == Tone::GradLum) return k != Kind::Radius1;
  return k == Kind::Blend && (t == Tone::MeanLog || t == Tone::MeanLin || t == Tone::MeanExp);
}

struct Knobs {
  int strengthForm;   // 0: p * 0.99 + 0.01, 1: p + 0.001, 2: p * 0.999 + 0.001
  bool gauss;         // kernel scale 65535 / (2 r^2), else 1 / r^2
  int arrangement;    // 1..3, 0: the caller's buffers
  bool tableBands16;  // table pass on min(16, T) bands
};

constexpr Knobs KnobsOf(Tone t) {
  switch (t) {
    case Tone::MeanDiff: return {0, false, 1, false};
    case Tone::MeanLog: return {1, true, 2, false};
    case Tone::MeanLin: return {1, true, 2, false};
    case Tone::MeanExp: return {1, true, 2, false};
    case Tone::Fattal: return {1, false, 3, true};
    case Tone::IterStep: return {2, false, 0, false};
    default: return {1, false, 2, false};
  }
}

float StrengthOf(int form, float p) {
  if (form == 0) return p * 0.99f + 0.01f;
  if (form == 1) return p + 0.001f;
  return p * 0.999f + 0.001f;
}

// The job record of a run.
struct Job {
  int width, height;
  float s;
  float v;  // light compression licomp * 0.99 + 0.01
  float lumr, lumg, lumb;
  bool edge;    // edge protection on
  bool colmap;  // the work copy holds the pre-smoothing's colour map
  bool panorama;
  const uint16_t* source;
  const uint16_t* plane;
  const uint16_t* work;
  MP_KernelWalk walk;
  int maxHalfWidth;  // the widest kernel row's half width
  // The source's red, green and blue as planes of planeSize values one after
  // the other (the mean difference's eight-pixel sums), or null.
  const uint16_t* colourPlanes;
  size_t planeSize;
};

struct Sums {
  float d = 0.0f, l = 0.0f, dist = 0.0f;
  float c[3] = {0.0f, 0.0f, 0.0f};  // colour sums (mean difference)
  float det = 0.0f;                 // signed square-root detail (mean linear)
  float sgn = 0.0f;                 // signed difference (sigmoid, mean gradient)
};

template <Tone T>
[[gnu::always_inline]] inline void Accumulate(Sums& S, const Job& j, size_t i, int L, float wk) {
  const int L1 = j.plane[i];
  const int diff = L - L1;
  const int delta = diff < 0 ? -diff : diff;
  const float d = wk * g_R[delta];
  S.d += d;
  S.l += float(L1) * d;
  S.dist += float(delta) * d;
  if constexpr (T == Tone::MeanDiff) {
    const uint16_t* c = j.source + i * 3;
    S.c[0] += float(c[0]) * d;
    S.c[1] += float(c[1]) * d;
    S.c[2] += float(c[2]) * d;
  }
  if constexpr (T == Tone::MeanLin) S.det += MP_SignF(float(diff)) * g_Q[delta] * d;
  if constexpr (T == Tone::Sigmoid || T == Tone::LumMeanGrad) S.sgn += float(diff) * d;
}

// The neighbourhood sums of eight pixels x .. x + 7 of a row at once, for
// columns whose kernel rows all lie inside the image (no clipping, no
// wrapping): each lane runs the operations of Accumulate in the walk's order,
// so every lane's sums equal the single pixel's. The reciprocal and the root
// are computed as their tables hold them (correctly rounded division and
// square root of the same single-precision argument).
struct Sums8 {
  alignas(32) float d[8], l[8], dist[8], c[3][8], det[8], sgn[8];
};

template <Tone T>
__attribute__((target("avx2"))) void Gather8(const Job& j, int x, int y, const int* Ls, Sums8& out) {
  const MP_KernelWalk& k = j.walk;
  const int s = k.step < 1 ? 1 : k.step;
  const int r = k.radius;
  const int y1 = MP_detail::RaiseToGrid(-r, -y, s);
  const int y2 = y + r < k.height - 1 ? r : k.height - 1 - y;
  const size_t w = size_t(j.width);
  const __m256i L = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(Ls));
  const __m256 u = _mm256_set1_ps(kU), eps = _mm256_set1_ps(0.001f), one = _mm256_set1_ps(1.0f);
  const __m256 colourStart = _mm256_set1_ps(T == Tone::MeanDiff ? 0.01f : 0.0f);
  __m256 d = _mm256_setzero_ps(), l = d, dist = d, det = d, sgn = d;
  __m256 c0 = colourStart, c1 = colourStart, c2 = colourStart;
  for (int ky = y1; ky <= y2; ky += s) {
    const int hw = MP_ClampI(k.lx[MP_KERNEL_TABLE_HALF + ky], 0, MP_KERNEL_TABLE_HALF);
    const size_t row = size_t(y + ky) * w + size_t(x);
    const uint16_t* prow = j.plane + row;
    const float* wrow = MP_KernelWeightRow(ky);
    for (int kx = -hw; kx <= hw; kx += s) {
      const __m256i L1 = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(prow + kx)));
      const __m256i diff = _mm256_sub_epi32(L, L1);
      const __m256 delta = _mm256_cvtepi32_ps(_mm256_abs_epi32(diff));
      const __m256 x01 = _mm256_mul_ps(delta, u);
      const __m256 dd = _mm256_mul_ps(_mm256_set1_ps(wrow[kx]), _mm256_div_ps(one, _mm256_add_ps(x01, eps)));
      d = _mm256_add_ps(d, dd);
      l = _mm256_add_ps(l, _mm256_mul_ps(_mm256_cvtepi32_ps(L1), dd));
      dist = _mm256_add_ps(dist, _mm256_mul_ps(delta, dd));
      if constexpr (T == Tone::MeanDiff) {
        const uint16_t* at = j.colourPlanes + row + kx;
        __m256 ch[3];
        for (int c = 0; c < 3; ++c)
          ch[c] = _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(
              _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + size_t(c) * j.planeSize))));
        c0 = _mm256_add_ps(c0, _mm256_mul_ps(ch[0], dd));
        c1 = _mm256_add_ps(c1, _mm256_mul_ps(ch[1], dd));
        c2 = _mm256_add_ps(c2, _mm256_mul_ps(ch[2], dd));
      }
      if constexpr (T == Tone::MeanLin) {
        const __m256 fd = _mm256_cvtepi32_ps(diff);
        const __m256 sign =
            _mm256_or_ps(_mm256_and_ps(_mm256_cmp_ps(fd, _mm256_setzero_ps(), _CMP_GT_OQ), one),
                         _mm256_and_ps(_mm256_cmp_ps(fd, _mm256_setzero_ps(), _CMP_LT_OQ), _mm256_set1_ps(-1.0f)));
        det = _mm256_add_ps(det, _mm256_mul_ps(_mm256_mul_ps(sign, _mm256_sqrt_ps(x01)), dd));
      }
      if constexpr (T == Tone::Sigmoid || T == Tone::LumMeanGrad)
        sgn = _mm256_add_ps(sgn, _mm256_mul_ps(_mm256_cvtepi32_ps(diff), dd));
    }
  }
  _mm256_store_ps(out.d, d);
  _mm256_store_ps(out.l, l);
  _mm256_store_ps(out.dist, dist);
  _mm256_store_ps(out.c[0], c0);
  _mm256_store_ps(out.c[1], c1);
  _mm256_store_ps(out.c[2], c2);
  _mm256_store_ps(out.det, det);
  _mm256_store_ps(out.sgn, sgn);
}

bool HaveAvx2() { return MP_CPU_Has(MP_CpuLevel::Avx2); }

inline float Length(const float* c) { return sqrtf(c[0] * c[0] + c[1] * c[1] + c[2] * c[2] + 0.001f); }

// The tone step: the toned colour e from the compressed colour b.
template <Tone T, Kind K>
[[gnu::always_inline]] inline void ToneStep(const Job& j, const Sums& S, float l0, int L, float k, float lumsum,
                                            float lumdist, const float* b, float* e) {
  const float s = j.s;
  float f = 1.0f;
  if constexpr (T == Tone::MeanDiff) {
    float a[3];
    for (int c = 0; c < 3; ++c) a[c] = S.c[c] * k;
    const float n = 1.0f / sqrtf(sqrtf(a[0] * a[1] * a[2] + 0.001f));
    const float q = (l0 + 0.001f) / (lumsum + 0.001f);
    for (int c = 0; c < 3; ++c) e[c] = (1.0f - s) * b[c] + q * s * n * a[c];
    return;
  } else if constexpr (T == Tone::MeanLog || T == Tone::IterStep) {
    int idx;
    if constexpr (T == Tone::IterStep && K != Kind::Radius1)
      idx = MP_TruncToRange(lumsum * 65535.0f, INT_MIN + 1, INT_MAX) & 0xFFFF;
    else if constexpr (T == Tone::MeanLog && K == Kind::Blend) idx = MP_TruncToRange(lumsum * 65535.0f, 0, 65535);
    else idx = MP_TruncToRange(S.l / S.d, 0, 65535);
    f = g_Own[MP_ClampI(idx, 0, 65535)];
  } else if constexpr (T == Tone::MeanLin) {
    const float det = S.det / S.d;
    const float v = MP_ClampF(lumsum - det, 0.0f, 1.0f);
    f = (l0 + 1.0f) * s / (Length(b) * (v + 1.0f)) + (1.0f - s);
  } else if constexpr (T == Tone::MeanExp) {
    const float t = s * 0.999f;
    f = lumsum > 0.0f ? MP_Pow((t + l0) * 0.75f / lumsum, 1.5f * t) : 1.0f;
  } else if constexpr (T == Tone::Fattal) {
    f = lumsum > 0.0f ? (1.0f - s) + s * (s / lumsum) * MP_Pow(lumsum / s, lumdist + 0.05f) : 1.0f - s;
  } else if constexpr (T == Tone::Intense) {
    const float q = l0 > 0.0f ? (0.4f * s + 0.1f) / l0 * 1.5f : 0.0f;
    for (int c = 0; c < 3; ++c) e[c] = MP_Pow(q * b[c], 1.5f - l0);
    return;
  } else if constexpr (T == Tone::GradLum) {
    const float tm = 0.99f * s;
    const float v = lumsum * lumdist / (l0 + 0.01f);
    f = v / Length(b) + ((1.0f - tm) + 0.75f * tm / (l0 + 0.01f)) * (1.0f - v);
  } else if constexpr (T == Tone::ConstGradLum) {
    const float q = sqrtf(sqrtf(lumdist));
    f = (1.0f - s) + s * (q + (1.0f - q) * 0.75f / (lumsum + 0.01f));
  } else if constexpr (T == Tone::Sigmoid) {
    const float delta = S.sgn * k;
    const float z = 16.0f * delta - (8.0f * MP_Log2Table[L] - 4.0f);
    f = (1.0f - s) + 0.5f * s * (1.0f + 1.0f / Length(b)) * l0 * (1.0f + MP_Exp(z));
  } else if constexpr (T == Tone::LumMeanGrad) {
    const float delta = S.sgn * k;
    float g = 1.0f / (lumsum + 0.01f);
    if (delta >= 0.0f) g = g + g_Own[MP_TruncToRange(delta * 65535.0f, 0, 65535)];
    else g = g - g_Own[MP_TruncToRange(-delta * 65535.0f, 0, 65535)];
    f = (1.0f - s) + s * g;
  }
  for (int c = 0; c < 3; ++c) e[c] = b[c] * f;
}

// Steps before and after the tone step; out is the colour before the store
// (the blend worker) or the clamped colour (the others).
template <Tone T, Kind K>
[[gnu::always_inline]] inline void Tail(const Job& j, const Sums& S, const float* c0, int L, float l0,
                                        float* out) {
  const float k = (1.0f / S.d) * kU;
  const float lumsum = S.l * k;
  const float lumdist = S.dist * k;
  // Light compression.
  float b[3] = {c0[0], c0[1], c0[2]};
  const float q = (l0 - (1.0f - j.v)) / j.v;
  if (q > 0.0f)
    for (int c = 0; c < 3; ++c) b[c] = q * MP_PowerTable[int(c0[c] * 65535.0f)] + (1.0f - q) * c0[c];
  float e[3];
  ToneStep<T, K>(j, S, l0, L, k, lumsum, lumdist, b, e);
  // Brightness damping and dark compression.
  const float bright = MP_ClampF(e[0] * j.lumr + e[1] * j.lumg + e[2] * j.lumb, 0.0f, 1.0f);
  const float a = 1.0f - 0.7f * bright;
  const float t = (0.5f - l0) * 2.0f;
  const float t2 = t * t;
  const float dark = t2 * t2 * t2;
  const float u = 1.0f - dark;
  const float wa = a * u, wb = (1.0f - a) * u + dark;
  for (int c = 0; c < 3; ++c) e[c] = wa * e[c] + wb * b[c];
  if (j.edge) {
    const float x = lumdist * j.s * 65535.0f;
    const float eps = MP_EdgeProtectTable[x >= 65535.0f ? 65535 : (x > 0.0f ? int(x) : 0)];
    for (int c = 0; c < 3; ++c) e[c] = eps * e[c] + (1.0f - eps) * b[c];
  }
  const int gi = GradationFromL0(T, K) ? MP_TruncToRange(l0 * 65535.0f, 0, 65535) : L;
  const float g = g_S[MP_ClampI(gi, 0, 65535)];
  for (int c = 0; c < 3; ++c) out[c] = g * e[c] + (1.0f - g) * c0[c];
}

template <Tone T, Kind K>
struct LocalOp {
  const Job* j;

  int Row(int y) const { return y; }

  // The pixel's L and l0: from the plane, or (general and blend workers of
  // two operators) from its own colour.
  void OwnLuminance(size_t i, const float* c0, int* L, float* l0) const {
    if constexpr (OwnLuminanceFromColour(T) && K != Kind::Radius1) {
      float v;
      if (j->colmap) {
        const uint16_t* m = j->work + i * 3;
        constexpr float kW = 1.0f / 32767.0f;
        v = float(m[0]) * kW * c0[0] + float(m[1]) * kW * c0[1] + float(m[2]) * kW * c0[2];
      } else {
        v = j->lumr * c0[0] + j->lumg * c0[1] + j->lumb * c0[2];
      }
      *l0 = v;
      *L = MP_TruncToRange(v * 65535.0f, 0, 65535);
    } else {
      *L = j->plane[i];
      *l0 = float(*L) * kU;
    }
  }

  // The sums over the neighbourhood; false when it holds no sample.
  bool Gather(int x, int y, int L, Sums& S) const {
    const size_t w = size_t(j->width);
    if constexpr (K == Kind::Radius1) {
      if constexpr (T == Tone::MeanDiff) S.c[0] = S.c[1] = S.c[2] = 0.0f;
      const int rows[3] = {y > 0 ? y - 1 : 0, y, y + 1 < j->height ? y + 1 : j->height - 1};
      int cols[3];
      cols[1] = x;
      MP_SideColumns(x, j->width, j->panorama, &cols[0], &cols[2]);
      float wc, we, wm;
      if constexpr (T == Tone::IterStep) {
        wc = 0.999969f, we = 0.999985f, wm = 1.0f;
      } else {
        wc = MP_KernelWeightRow(-1)[-1], we = MP_KernelWeightRow(-1)[0], wm = MP_KernelWeightRow(0)[0];
      }
      const float wt[3][3] = {{wc, we, wc}, {we, wm, we}, {wc, we, wc}};
      for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b) Accumulate<T>(S, *j, size_t(rows[a]) * w + size_t(cols[b]), L, wt[a][b]);
      return true;
    } else {
      if constexpr (T == Tone::MeanDiff) S.c[0] = S.c[1] = S.c[2] = 0.01f;
      MP_WalkKernel(j->walk, x, y, [&](int col, int ky, int kx) {
        Accumulate<T>(S, *j, size_t(y + ky) * w + size_t(col), L, MP_KernelWeightRow(ky)[kx]);
      });
      return S.d > 0.0f;
    }
  }

  // The colour of the pixel before the store; false: keep the source.
  bool Colour(int y, int x, const float* c0, float* out) const {
    const size_t i = size_t(y) * size_t(j->width) + size_t(x);
    int L;
    float l0;
    OwnLuminance(i, c0, &L, &l0);
    Sums S;
    if (!Gather(x, y, L, S)) return false;
    Tail<T, K>(*j, S, c0, L, l0, out);
    return true;
  }

  void Plain(int y, int x, const uint16_t* s, uint16_t* d) const {
    const float c0[3] = {float(s[0]) * kU, float(s[1]) * kU, float(s[2]) * kU};
    float out[3];
    if (!Colour(y, x, c0, out)) {
      d[0] = s[0], d[1] = s[1], d[2] = s[2];
      return;
    }
    for (int c = 0; c < 3; ++c) d[c] = uint16_t(MP_TruncToRange(out[c] * 65535.0f, 0, 65535));
  }

  // Plain for the eight pixels x .. x + 7 of row y, whose kernel rows all lie
  // inside the image (general worker outside panorama mode).
  void Plain8(int y, int x, const uint16_t* s, uint16_t* d) const {
    const size_t i0 = size_t(y) * size_t(j->width) + size_t(x);
    float c0[8][3], l0[8];
    alignas(32) int L[8];
    for (int k = 0; k < 8; ++k) {
      for (int c = 0; c < 3; ++c) c0[k][c] = float(s[3 * k + c]) * kU;
      OwnLuminance(i0 + size_t(k), c0[k], &L[k], &l0[k]);
    }
    Sums8 S8;
    Gather8<T>(*j, x, y, L, S8);
    for (int k = 0; k < 8; ++k) {
      Sums S;
      S.d = S8.d[k], S.l = S8.l[k], S.dist = S8.dist[k];
      S.c[0] = S8.c[0][k], S.c[1] = S8.c[1][k], S.c[2] = S8.c[2][k];
      S.det = S8.det[k], S.sgn = S8.sgn[k];
      uint16_t* o = d + 3 * k;
      if (!(S.d > 0.0f)) {
        o[0] = s[3 * k], o[1] = s[3 * k + 1], o[2] = s[3 * k + 2];
        continue;
      }
      float out[3];
      Tail<T, K>(*j, S, c0[k], L[k], l0[k], out);
      for (int c = 0; c < 3; ++c) o[c] = uint16_t(MP_TruncToRange(out[c] * 65535.0f, 0, 65535));
    }
  }

  [[gnu::noinline]] void Effect(int y, int x, const uint16_t*, const float* S, float* E) const {
    if (!Colour(y, x, S, E)) E[0] = S[0], E[1] = S[1], E[2] = S[2];
  }
};

// The general worker's rows: the pixels whose kernel rows all lie inside
// the image eight at a time with AVX2, the others one by one.
template <Tone T>
void GeneralRowsTask(TaskFuncParams p) {
  using Op = LocalOp<T, Kind::General>;
  const auto& t = *static_cast<const MP_detail::FrameTaskJob<Op>*>(p.pJob);
  const MP_FrameJob& job = *t.job;
  const Op& op = *t.op;
  const Job& j = *op.j;
  const int w = job.width;
  const bool wide = HaveAvx2() && !j.panorama && (T != Tone::MeanDiff || j.colourPlanes);
  const int first = j.maxHalfWidth, last = w - 1 - j.maxHalfWidth;  // interior columns
  for (uint32_t y = p.iFirstRow; y < p.iEndRow; ++y) {
    const size_t rowBase = size_t(y) * size_t(w) * 3;
    const uint16_t* srow = job.source + rowBase;
    uint16_t* drow = job.destination + rowBase;
    int x = 0;
    if (wide) {
      for (; x < first && x < w; ++x) op.Plain(int(y), x, srow + size_t(x) * 3, drow + size_t(x) * 3);
      for (; x + 7 <= last; x += 8) op.Plain8(int(y), x, srow + size_t(x) * 3, drow + size_t(x) * 3);
    }
    for (; x < w; ++x) op.Plain(int(y), x, srow + size_t(x) * 3, drow + size_t(x) * 3);
  }
}

template <Tone T, Kind K, bool Blend>
void RunPasses(const MP_FrameRun& run, const Job& j) {
  const LocalOp<T, K> op{&j};
  MP_detail::FrameTaskJob<LocalOp<T, K>> t{&run.job, &op};
  if constexpr (K == Kind::General && !Blend) {
    if (run.policy.split == MP_BandSplit::Rows) {
      MP_FrameDispatch(run, &GeneralRowsTask<T>, &t);
      return;
    }
  }
  MP_FrameDispatch(run, &MP_detail::FrameTask<LocalOp<T, K>, Blend>, &t);
}

// The table pass: R, Q and S, then the operator's own table.
template <Tone T>
void TableRange(const MP_Params* p, float s, uint32_t first, uint32_t end) {
  for (uint32_t i = first; i < end; ++i) {
    const float x = float(i) * kU;
    g_R[i] = 1.0f / (x + 0.001f);
    g_Q[i] = sqrtf(x);
  }
  MP_CurveTableRange(p, 5, g_S, first, end);
  if constexpr (T == Tone::MeanLog) {
    const float sp = s * 0.999f;
    const float a = MP_Pow(MP_Log2Table[MP_TruncToRange(sp * 65535.0f, 0, 65535)], sp);
    for (uint32_t i = first; i < end; ++i) g_Own[i] = a / MP_Pow(MP_Log2Table[i], sp);
  } else if constexpr (T == Tone::LumMeanGrad) {
    const float e = 1.0f - 0.5f * s;
    for (uint32_t i = first; i < end; ++i) g_Own[i] = MP_Pow(float(i) * kU, e);
  } else if constexpr (T == Tone::IterStep) {
    for (uint32_t i = first; i < end; ++i) {
      const float x = float(i) * kU;
      g_Own[i] = i == 0 ? 1.0f - s : MP_Pow(x / s, 0.0625f) * (s * s / x) + (1.0f - s);
    }
  }
}

template <Tone T>
int RunLocal(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
             MP_Params* params, uint16_t* callerPlane, uint16_t* callerWork) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  constexpr Knobs kn = KnobsOf(T);
  // r0 and r within the kernel tables (1..500), the loop step at least 1.
  const MP_GridRadius gr = MP_GridRadiusOf(params, 500.0f);
  const int r = gr.r;
  const float sigma = kn.gauss ? MP_GaussKernelScale(r) : 1.0f / (float(r) * float(r));

  MP_FramePolicy policy = MP_FRAME_SHARPEN;
  policy.output = kn.arrangement == 1 ? MP_FrameOutput::WorkBuffer : MP_FrameOutput::Direct;
  if (kn.arrangement == 0) policy.progress = MP_ProgressCadence::Never;
  const uint64_t px = uint64_t(width > 0 ? width : 0) * uint64_t(height > 0 ? height : 0);
  const uint64_t extra = kn.arrangement == 2 ? px * 2u : (kn.arrangement == 3 ? px * 6u : 0u);
  MP_FrameRun run;
  int rc = MP_FrameBegin(
      run, policy,
      MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params, kLayerRow, kGeometryRow}, extra);
  if (rc != MP_SUCCESS) return rc;
  if (kn.arrangement == 0 && (!callerPlane || !callerWork)) return -1;
  if (run.empty) return MP_SUCCESS;

  uint16_t* plane = callerPlane;
  uint16_t* work = callerWork;
  uint16_t* ownPlane = nullptr;
  uint16_t* ownWork = nullptr;
  if (kn.arrangement == 1 || kn.arrangement == 3) plane = ownPlane = MP_AllocLargeArray<uint16_t>(px);
  if (kn.arrangement == 1 || kn.arrangement == 2) work = ownWork = MP_AllocLargeArray<uint16_t>(px * 3u);
  if (kn.arrangement == 2) plane = reinterpret_cast<uint16_t*>(run.extra);
  if (kn.arrangement == 3) work = reinterpret_cast<uint16_t*>(run.extra);
  struct Release {
    uint16_t* a;
    uint16_t* b;
    ~Release() {
      MP_FreeLarge(a);
      MP_FreeLarge(b);
    }
  } release{ownPlane, ownWork};
  if (!plane || !work) return MP_OUTOFMEMORY;

  const int T_ = MP_UI_GetIdealThreadCount();
  const int smooth = MP_UI_GetPrecalcSmooth();
  if (smooth > 0)
    MP_CalcPrecalcSmooth(NamedArgs(params).get<"radius">(), src, work, width, height, srcPixelBytes,
                         dstPixelBytes);
  // A switch that selects no colour map writes no work copy: the fixed
  // luminance weights hold then.
  const bool colmap = smooth > 0 && MP_DecodePrecalcSmooth(smooth).exponent > 0;
  {
    MP_LuminancePlaneJob lj{width, src, plane, colmap ? work : nullptr};
    TaskFuncParams t{};
    t.pJob = &lj;
    t.pUserC = reinterpret_cast<uintptr_t>(params);
    MP_DispatchBands(&MP_MT_PrecalcLuminancePlaneWorker, t, uint32_t(height), T_);
  }
  MP_FillKernelWeights(r, sigma, r < 5 ? 1 : MP_MinI(16, T_), params);
  const float s = StrengthOf(kn.strengthForm, NamedArgs(params).get<"intensity">());
  MP_ParallelBands(65536u, kn.tableBands16 ? MP_MinI(16, T_) : T_,
                   [params, s](uint32_t f, uint32_t e, uint32_t) { TableRange<T>(params, s, f, e); });
  MP_CalcPowerLUT(NamedArgs(params).get<"lightCompression">());
  const bool edge = params->tmedgeprotectmul >= 0.001f;
  if (kn.arrangement != 0 || edge) MP_CalcEdgeProtectLUT(params->tmedgeprotectexp, params->tmedgeprotectmul);

  const bool panorama = MP_UI_GetPanoramaMode() != 0;
  int maxHalfWidth = 0;
  for (int ky = -r; ky <= r; ++ky)
    maxHalfWidth =
        MP_MaxI(maxHalfWidth, MP_ClampI(params->lx[MP_KERNEL_TABLE_HALF + ky], 0, MP_KERNEL_TABLE_HALF));
  // The mean difference reads its neighbours' colours: for the eight-pixel
  // sums as planes, in the work copy, which nothing reads after the plane.
  uint16_t* colourPlanes = nullptr;
  if constexpr (T == Tone::MeanDiff) {
    if (!run.blend && !panorama && HaveAvx2() && ownWork) {
      colourPlanes = ownWork;
      MP_ParallelBands(uint32_t(height), T_, [&](uint32_t f, uint32_t e, uint32_t) {
        for (size_t i = size_t(f) * size_t(width); i < size_t(e) * size_t(width); ++i)
          for (int c = 0; c < 3; ++c) colourPlanes[size_t(c) * px + i] = src[i * 3 + size_t(c)];
      });
    }
  }
  const Job j{width,
              height,
              s,
              NamedArgs(params).get<"lightCompression">() * 0.99f + 0.01f,
              params->lumr,
              params->lumg,
              params->lumb,
              edge,
              colmap,
              panorama,
              src,
              plane,
              work,
              MP_KernelWalk{width, height, r, gr.step, params->lx, panorama},
              maxHalfWidth,
              colourPlanes,
              size_t(px)};
  MP_TMLocalWorker choice = g_worker;
  if (choice == MP_TMLocalWorker::Auto) choice = r == 1 ? MP_TMLocalWorker::Radius1 : MP_TMLocalWorker::General;
  if (run.blend) RunPasses<T, Kind::Blend, true>(run, j);
  else if (choice == MP_TMLocalWorker::Radius1) RunPasses<T, Kind::Radius1, false>(run, j);
  else RunPasses<T, Kind::General, false>(run, j);
  return MP_FrameEnd(run);
}

template <Tone T>
int Driver(int width, int height, uint16_t* src, uint16_t* dst, int sb, int db, MP_Params* params) {
  return RunLocal<T>(width, height, src, dst, sb, db, params, nullptr, nullptr);
}

}  // namespace

int MP_calcPixelTMmeandiff(int w, int h, uint16_t* s, uint16_t* d, int sb, int db, MP_Params* p) {
  return Driver<Tone::MeanDiff>(w, h, s, d, sb, db, p);
}
int MP_calcPixelTMmeanlog(int w, int h, uint16_t* s, uint16_t* d, int sb, int db, MP_Params* p) {
  return Driver<Tone::MeanLog>(w, h, s, d, sb, db, p);
}
int MP_calcPixelTMmeanlin(int w, int h, uint16_t* s, uint16_t* d, int sb, int db, MP_Params* p) {
  return Driver<Tone::MeanLin>(w, h, s, d, sb, db, p);
}
int MP_calcPixelTMmeanexp(int w, int h, uint16_t* s, uint16_t* d, int sb, int db, MP_Params* p) {
  return Driver<Tone::MeanExp>(w, h, s, d, sb, db, p);
}
int MP_calcPixelTMfattal(int w, int h, uint16_t* s, uint16_t* d, int sb, int db, MP_Params* p) {
  return Driver<Tone::Fattal>(w, h, s, d, sb, db, p);
}
int MP_calcPixelTMintense(int w, int h, uint16_t* s, uint16_t* d, int sb, int db, MP_Params* p) {
  return Driver<Tone::Intense>(w, h, s, d, sb, db, p);
}
int MP_calcPixelTMgradlum(int w, int h, uint16_t* s, uint16_t* d, int sb, int db, MP_Params* p) {
  return Driver<Tone::GradLum>(w, h, s, d, sb, db, p);
}
int MP_calcPixelTMconstgradlum(int w, int h, uint16_t* s, uint16_t* d, int sb, int db, MP_Params* p) {
  return Driver<Tone::ConstGradLum>(w, h, s, d, sb, db, p);
}
int MP_calcPixelTMsigmoid(int w, int h, uint16_t* s, uint16_t* d, int sb, int db, MP_Params* p) {
  return Driver<Tone::Sigmoid>(w, h, s, d, sb, db, p);
}
int MP_calcPixelTMlummeangrad(int w, int h, uint16_t* s, uint16_t* d, int sb, int db, MP_Params* p) {
  return Driver<Tone::LumMeanGrad>(w, h, s, d, sb, db, p);
}

int MP_CalcTMiterLocalStep(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params, uint16_t* plane, uint16_t* work) {
  return RunLocal<Tone::IterStep>(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, plane, work);
}

void MP_SetTMLocalWorker(MP_TMLocalWorker worker) { g_worker = worker; }

void MP_RegisterLocalToneMapping() {
  MP_RegisterOperator("MP_calcPixelTMmeandiff", &MP_calcPixelTMmeandiff);
  MP_RegisterOperatorArgs("MP_calcPixelTMmeandiff", MP_TMmeandiffArgs);
  MP_RegisterOperator("MP_calcPixelTMmeanlog", &MP_calcPixelTMmeanlog);
  MP_RegisterOperatorArgs("MP_calcPixelTMmeanlog", MP_TMmeanlogArgs);
  MP_RegisterOperator("MP_calcPixelTMmeanlin", &MP_calcPixelTMmeanlin);
  MP_RegisterOperatorArgs("MP_calcPixelTMmeanlin", MP_TMmeanlinArgs);
  MP_RegisterOperator("MP_calcPixelTMmeanexp", &MP_calcPixelTMmeanexp);
  MP_RegisterOperatorArgs("MP_calcPixelTMmeanexp", MP_TMmeanexpArgs);
  MP_RegisterOperator("MP_calcPixelTMfattal", &MP_calcPixelTMfattal);
  MP_RegisterOperatorArgs("MP_calcPixelTMfattal", MP_TMfattalArgs);
  MP_RegisterOperator("MP_calcPixelTMintense", &MP_calcPixelTMintense);
  MP_RegisterOperatorArgs("MP_calcPixelTMintense", MP_TMintenseArgs);
  MP_RegisterOperator("MP_calcPixelTMgradlum", &MP_calcPixelTMgradlum);
  MP_RegisterOperatorArgs("MP_calcPixelTMgradlum", MP_TMgradlumArgs);
  MP_RegisterOperator("MP_calcPixelTMconstgradlum", &MP_calcPixelTMconstgradlum);
  MP_RegisterOperatorArgs("MP_calcPixelTMconstgradlum", MP_TMconstgradlumArgs);
  MP_RegisterOperator("MP_calcPixelTMsigmoid", &MP_calcPixelTMsigmoid);
  MP_RegisterOperatorArgs("MP_calcPixelTMsigmoid", MP_TMsigmoidArgs);
  MP_RegisterOperator("MP_calcPixelTMlummeangrad", &MP_calcPixelTMlummeangrad);
  MP_RegisterOperatorArgs("MP_calcPixelTMlummeangrad", MP_TMlummeangradArgs);
  MP_SetTMiterLocalStep(&MP_CalcTMiterLocalStep);
}
