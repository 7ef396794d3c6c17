// Bilateral HDR weight maps (see weights.h): a pixel is judged against its
// neighbourhood, every neighbour counted by how close its brightness is to
// the pixel's own. Each operator has a window form (R > 1, samples on the
// loop-step grid, weighted by the kernel table K) and a neighbour form for
// R = 1 over the four direct neighbours. W is the reciprocal table
// 1 / (d / 65535 + 0.001) of a signed difference d, with W[-k] = W[k - 1].

#include <climits>
#include <cmath>

#include "core/buffers.h"
#include "operators/hdr/weights.h"
#include "operators/hdr/weights_frame.h"

using namespace MP_hdr;

namespace {

constexpr int Z = MP_TWO_SIDED_ZERO;
constexpr float kInvLn2 = 1.44269504f;

// Process-wide tables of the family, refilled by every call.
alignas(64) int32_t g_U[65536];               // curve table
alignas(64) float g_Day[65536];               // day-night table of the operator
alignas(64) float g_Pow[65536];               // P4 (colour deviation), Be (entropy)
alignas(64) float g_V[65536];                 // log-linear values
alignas(64) float g_Lambda[65536];            // their base-2 logarithms
alignas(64) float g_H[65536];                 // entropy term
alignas(64) int32_t g_Dd[MP_TWO_SIDED_SIZE];  // linear differences
alignas(64) float g_Two[MP_TWO_SIDED_SIZE];   // Pq, Ps or Pw

struct Setup {
  float g, b, daynight, globalev;
  MP_GridRadius gr;
  Window win;
  Setup(int w, int h, const MP_Params* p, float span = 1.99f)
      : g(WeightFactor(MP_WeightArgs(p).get<"denoise">())),
        b(BilateralExponent(MP_WeightArgs(p).get<"haloFit">(), span)),
        daynight(MP_WeightArgs(p).get<"nightDay">()),
        globalev(MP_WeightArgs(p).get<"globalev">()),
        gr(Radius(p)),
        win{w, h, gr.r, gr.step, p->lx} {}
  int R() const { return gr.r; }
};

inline float W(int d) { return MP_SimilarityTable[Z + d]; }
inline float K(int dy, int dx) { return MP_KernelWeightRow(dy)[dx]; }

void FillK(int R, const MP_Params* p) {
  MP_FillKernelWeights(R, 1.0f / float(R * R), MP_UI_GetIdealThreadCount(), p);
}

// A pixel's (integer, float) pair of the colour-deviation and log-linear
// planes, and the (value, ratio) pair of saturation-lightness.
struct PairIF {
  int32_t l;
  float e;
};
struct PairFF {
  float v, lam;
};
struct PairII {
  int32_t v, sigma;
};

// The opening of every operator: the checked arguments and its scratch plane
// of one T per pixel. Null for an empty image (rc MP_SUCCESS) or when the
// plane cannot be had (rc MP_OUTOFMEMORY).
template <class T>
T* OpenPlane(int width, int height, const uint16_t* src, const uint16_t* dst, const MP_Params* p, int* rc,
             uint64_t* px) {
  void* mem = nullptr;
  *px = 0;
  *rc = Begin(width, height, src, dst, p, sizeof(T), &mem, px);
  return *rc == MP_SUCCESS ? static_cast<T*>(mem) : nullptr;
}

// A second plane of the operator's own, freed with the object.
template <class T>
struct LargeArray {
  T* data;
  explicit LargeArray(uint64_t count) : data(MP_AllocLargeArray<T>(count)) {}
  ~LargeArray() { MP_FreeLarge(data); }
  LargeArray(const LargeArray&) = delete;
  LargeArray& operator=(const LargeArray&) = delete;
};

// body(i) for every pixel index, in row bands.
template <class Body>
void EachPixel(int width, int height, Body&& body) {
  const size_t w = size_t(width);
  RowBands(height, [&](uint32_t y0, uint32_t y1, uint32_t) {
    for (size_t i = size_t(y0) * w; i < size_t(y1) * w; ++i) body(i);
  });
}

// The window of (x, y) where no row is clipped: every column -hw .. hw.
template <class Visit>
[[gnu::always_inline]] inline void WalkInterior(const Window& k, int x, int y, Visit&& visit) {
  const int s = k.step < 1 ? 1 : k.step;
  const int y1 = MP_MaxI(-k.radius, -y), y2 = MP_MinI(k.radius, k.height - 1 - y);
  for (int dy = y1; dy <= y2; dy += s) {
    const int hw = MP_ClampI(k.lx[MP_KERNEL_TABLE_HALF + dy], 0, MP_KERNEL_TABLE_HALF);
    for (int dx = -hw; dx <= hw; dx += s) visit(x + dx, dy, dx);
  }
}

// The weight step in the passes of the weight phase: dst[i] = near(x, y, i)
// for R = 1 (the four direct neighbours), else far(x, y, i, walk) with
// walk(visit) visiting the window of (x, y). A row is walked in three column
// runs: margins as wide as the widest window row, clipped, and the interior
// [m, w - m - 1), which visits the same columns without the tests.
template <class Near, class Far>
void WeightStep(const Setup& st, int width, int height, uint16_t* dst, Near&& near, Far&& far) {
  const Window& k = st.win;
  int m = 0;
  for (int dy = -k.radius; dy <= k.radius; ++dy)
    m = MP_MaxI(m, MP_ClampI(k.lx[MP_KERNEL_TABLE_HALF + dy], 0, MP_KERNEL_TABLE_HALF));
  const int first = MP_MinI(m, width), end = MP_MinI(MP_MaxI(width - m - 1, m), width);
  const bool neighbours = st.R() == 1;
  WeightPasses(height, [&](uint32_t y0, uint32_t y1, uint32_t) {
    for (int y = int(y0); y < int(y1); ++y) {
      const size_t row = size_t(y) * size_t(width);
      if (neighbours) {
        for (int x = 0; x < width; ++x) dst[row + size_t(x)] = near(x, y, row + size_t(x));
        continue;
      }
      auto clipped = [&](int x) {
        dst[row + size_t(x)] = far(x, y, row + size_t(x), [&](auto&& visit) { Walk(k, x, y, visit); });
      };
      int x = 0;
      for (; x < first; ++x) clipped(x);
      for (; x < end; ++x)
        dst[row + size_t(x)] = far(x, y, row + size_t(x), [&](auto&& visit) { WalkInterior(k, x, y, visit); });
      for (; x < width; ++x) clipped(x);
    }
  });
}

}  // namespace

int MP_calcPixelHDRlinear(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* params) {
  int rc;
  uint64_t px;
  auto* plane = OpenPlane<uint16_t>(width, height, src, dst, params, &rc, &px);
  if (!plane) return rc;
  const Setup st(width, height, params);
  const Luma L(params, 16383.0f);
  const size_t w = size_t(width);
  EachPixel(width, height, [&](size_t i) { plane[i] = uint16_t(L(src + i * 3)); });
  TableBands(65536u, [&](uint32_t f, uint32_t e, uint32_t) {
    MP_FillTwoSided(g_Dd, f, e, [&](uint32_t i) {
      return int32_t(MP_TruncToRange(MP_Pow(float(i) * kU, st.b) * 65535.0f, 0, 65535));
    });
    CurveRange(g_U, st.globalev, f, e);
    for (uint32_t i = f; i < e; ++i) g_Day[i] = (1.0f - MP_Fabs(st.daynight - float(g_U[i] & 0xFFFF) * kU)) * st.g;
  });
  WeightStep(
      st, width, height, dst,
      [&](int x, int y, size_t i) {
        const int c = g_U[plane[i]] & 0xFFFF;
        const Neighbours n = NeighboursOf(x, y, width, height);
        int32_t S = 0;
        for (size_t q : {n.up, n.down, n.left, n.right}) S += g_Dd[Z + (g_U[plane[q]] & 0xFFFF) - c];
        return Encode(MP_MinF(float(S) * 6.103888e-5f * g_Day[plane[i]], 1.0f));
      },
      [&](int, int y, size_t i, auto&& walk) {
        const int c = g_U[plane[i]] & 0xFFFF;
        uint32_t S = 0, n = 0;
        walk([&](int col, int dy, int) {
          S += uint32_t(g_Dd[Z + (g_U[plane[size_t(y + dy) * w + size_t(col)]] & 0xFFFF) - c]);
          ++n;
        });
        return Encode(
            MP_MinF((1.0f - MP_Fabs(st.daynight - float(c) * kU)) * (float(S) * kU) / float(n) * st.g, 1.0f));
      });
  return MP_SUCCESS;
}

int MP_calcPixelHDRlumrgb(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* params) {
  int rc;
  uint64_t px;
  auto* pairs = OpenPlane<PairIF>(width, height, src, dst, params, &rc, &px);
  if (!pairs) return rc;
  const Setup st(width, height, params);
  const Luma L(params, 16384.0f);
  const size_t w = size_t(width);
  EachPixel(width, height, [&](size_t i) {
    const uint16_t* s = src + i * 3;
    const int32_t l = L(s);
    const int32_t e = (std::abs(s[0] - l) + std::abs(s[1] - l) + std::abs(s[2] - l)) >> 2;
    pairs[i] = {l, float(e)};
  });
  const int R = st.R();
  FillK(R, params);
  TableBands(65536u, [&](uint32_t f, uint32_t e, uint32_t) {
    for (uint32_t i = f; i < e; ++i) {
      g_Pow[i] = MP_Pow(float(i * 4u) * kU, st.b);
      g_Day[i] = (1.0f - MP_Fabs(st.daynight - float(i) * kU)) * st.g;
    }
    MP_FillSimilarityRange(MP_SimilarityTable, f, e, 0.001f);
  });
  WeightStep(
      st, width, height, dst,
      [&](int x, int y, size_t i) {
        const int l0 = pairs[i].l;
        const float rho = W(l0);
        const Neighbours n = NeighboursOf(x, y, width, height);
        float sa = 0.0f, sm = 0.0f;
        for (size_t q : {n.up, n.down, n.left, n.right}) {
          const float a = W(l0 - pairs[q].l);
          const float j = rho * pairs[q].e;
          sa += a;
          sm += a * g_Pow[j >= 65535.0f ? 65535 : (j > 0.0f ? int(j) : 0)];
        }
        return Encode(MP_MinF(g_Day[l0] / sa * sm, 1.0f));
      },
      [&](int, int y, size_t i, auto&& walk) {
        const uint16_t* s = src + i * 3;
        const float lam =
            float(s[0]) * kU * params->lumr + float(s[1]) * kU * params->lumg + float(s[2]) * kU * params->lumb;
        const float rho = 1.0f / (lam + 0.001f);
        const int c = MP_TruncToRange(lam * 65535.0f, 0, 65535);
        float sk = 0.0f, sm = 0.0f;
        walk([&](int col, int dy, int dx) {
          const PairIF& q = pairs[size_t(y + dy) * w + size_t(col)];
          const float j = rho * q.e;
          const float k = W(c - q.l) * K(dy, dx);
          sk += k;
          sm += k * g_Pow[j >= 65535.0f ? 65535 : (j > 0.0f ? int(j) : 0)];
        });
        return Encode(MP_ClampF((1.0f - MP_Fabs(st.daynight - lam)) * sm / sk * st.g, 0.0f, 1.0f));
      });
  return MP_SUCCESS;
}

int MP_calcPixelHDRloglinear(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* params) {
  int rc;
  uint64_t px;
  auto* pairs = OpenPlane<PairFF>(width, height, src, dst, params, &rc, &px);
  if (!pairs) return rc;
  constexpr uint32_t kQ = 524288u;
  const LargeArray<float> table(kQ);
  float* Q = table.data;
  if (!Q) return MP_OUTOFMEMORY;
  const Setup st(width, height, params, 1.999f);
  // V is floored at 1/65535: a black pixel would otherwise have the
  // logarithm minus infinity and poison its own and its neighbours' sums.
  TableBands(65536u, [&](uint32_t f, uint32_t e, uint32_t) {
    for (uint32_t i = f; i < e; ++i) {
      const float v = MP_MaxF(MP_Pow(float(i) * kU, st.globalev), kU);
      g_V[i] = v;
      g_Lambda[i] = MP_Log(v) * kInvLn2;
    }
  });
  const bool square = MP_Fabs(1.0f - st.b) <= 0.001f;
  TableBands(kQ, [&](uint32_t f, uint32_t e, uint32_t) {
    for (uint32_t i = f; i < e; ++i) {
      const float y = float(i) * 1.9073523e-6f;
      Q[i] = square ? y * y : MP_Pow(y * y, st.b);
    }
  });
  const Luma L(params, 16383.0f);
  const size_t w = size_t(width);
  EachPixel(width, height, [&](size_t i) {
    const int l = L(src + i * 3);
    pairs[i] = {g_V[l], g_Lambda[l]};
  });
  const int R = st.R();
  FillK(R, params);
  const float g150 = st.g * 150.0f;
  WeightStep(
      st, width, height, dst,
      [&](int x, int y, size_t i) {
        const float V0 = pairs[i].v, L0 = pairs[i].lam;
        const Neighbours n = NeighboursOf(x, y, width, height);
        float sa = 0.0f, sq = 0.0f;
        for (size_t q : {n.up, n.down, n.left, n.right}) {
          const float d = MP_Fabs(pairs[q].lam - L0);
          const float a = 1.0f / (d + 0.001f);
          sa += a;
          sq += a * Q[uint32_t(MP_TruncToRange(d * 524287.0f, INT_MIN + 1, INT_MAX)) & (kQ - 1)];
        }
        const float t = MP_MaxF(st.daynight - V0, 0.0f);
        return Encode(sqrtf(sqrtf(MP_MinF(sq * (1.0f - t) * g150 / sa, 1.0f))));
      },
      [&](int, int y, size_t i, auto&& walk) {
        const float V0 = pairs[i].v, L0 = pairs[i].lam;
        float sk = 0.0f, sq = 0.0f;
        walk([&](int col, int dy, int dx) {
          const float diff = pairs[size_t(y + dy) * w + size_t(col)].lam - L0;
          const float k = K(dy, dx) / (MP_Fabs(diff) + 0.001f);
          sk += k;
          sq += k * Q[uint32_t(std::abs(MP_TruncToRange(diff * 524287.0f, INT_MIN + 1, INT_MAX))) & (kQ - 1)];
        });
        return Encode(
            sqrtf(sqrtf(MP_ClampF((1.0f - MP_Fabs(st.daynight - V0)) * sq / sk * st.g * 150.0f, 0.0f, 1.0f))));
      });
  return MP_SUCCESS;
}

int MP_calcPixelHDRquadriclinear(int width, int height, uint16_t* src, uint16_t* dst, int, int,
                                 MP_Params* params) {
  int rc;
  uint64_t px;
  auto* plane = OpenPlane<uint16_t>(width, height, src, dst, params, &rc, &px);
  if (!plane) return rc;
  const Setup st(width, height, params);
  TableBands(65536u, [&](uint32_t f, uint32_t e, uint32_t) {
    MP_FillSimilarityRange(MP_SimilarityTable, f, e, 0.001f);
    MP_FillTwoSided(g_Two, f, e, [&](uint32_t i) { return MP_Pow(float(i) * kU, 4.0f * st.b) * W(int(i)); });
    for (uint32_t i = f; i < e; ++i) g_Day[i] = (1.0f - MP_Fabs(st.daynight - float(i) * kU)) * st.g * 150.0f;
    CurveRange(g_U, st.globalev, f, e);
  });
  const Luma L(params, 16384.0f);
  const size_t w = size_t(width);
  EachPixel(width, height, [&](size_t i) { plane[i] = uint16_t(g_U[L(src + i * 3)]); });
  const int R = st.R();
  FillK(R, params);
  auto code = [](float wt) { return Encode(sqrtf(sqrtf(sqrtf(MP_MaxF(wt, 0.0f))))); };
  WeightStep(
      st, width, height, dst,
      [&](int x, int y, size_t i) {
        const int c = plane[i];
        const Neighbours n = NeighboursOf(x, y, width, height);
        float sw = 0.0f, sp = 0.0f;
        for (size_t q : {n.up, n.down, n.left, n.right}) {
          sw += W(c - plane[q]);
          sp += g_Two[Z + c - plane[q]];
        }
        return code(MP_MinF(g_Day[c] / sw * sp, 1.0f));
      },
      [&](int, int y, size_t i, auto&& walk) {
        const int c = plane[i];
        float sk = 0.0f, sp = 0.0f;
        walk([&](int col, int dy, int dx) {
          const int d = c - plane[size_t(y + dy) * w + size_t(col)];
          sk += K(dy, dx) * W(d);
          sp += K(dy, dx) * g_Two[Z + d];
        });
        return code(MP_MinF(sp * (g_Day[c] / sk), 1.0f));
      });
  return MP_SUCCESS;
}

int MP_calcPixelHDRsatlig(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* params) {
  int rc;
  uint64_t px;
  auto* pairs = OpenPlane<PairII>(width, height, src, dst, params, &rc, &px);
  if (!pairs) return rc;
  const LargeArray<uint16_t> lumPlane(px);
  uint16_t* lum = lumPlane.data;
  if (!lum) return MP_OUTOFMEMORY;
  const Setup st(width, height, params);
  const Luma L(params, 16384.0f);
  const size_t w = size_t(width);
  EachPixel(width, height, [&](size_t i) {
    const uint16_t* s = src + i * 3;
    lum[i] = uint16_t(L(s));
    const int mx = Max3(s), mn = MP_MinI(MP_MinI(s[0], s[1]), s[2]);
    pairs[i] = {mx, mx > 0 ? int32_t(float(mn) / float(mx) * 65535.0f) : 0};
  });
  const int R = st.R();
  FillK(R, params);
  TableBands(65536u, [&](uint32_t f, uint32_t e, uint32_t) {
    MP_FillTwoSided(g_Two, f, e, [&](uint32_t i) { return MP_Pow(float(i) * kU, st.b); });
    MP_FillSimilarityRange(MP_SimilarityTable, f, e, 0.001f);
    for (uint32_t i = f; i < e; ++i) g_Day[i] = (1.0f - MP_Fabs(st.daynight - float(i) * kU)) * st.g * 10.0f;
  });
  auto code = [](float wt) { return Encode(sqrtf(MP_MaxF(wt, 0.0f))); };
  WeightStep(
      st, width, height, dst,
      [&](int x, int y, size_t i) {
        const int c = lum[i];
        const PairII p = pairs[i];
        const float K0 = K(0, 0), K1 = K(0, 1);
        const Neighbours n = NeighboursOf(x, y, width, height);
        float sa = 0.0f, sm = 0.0f;
        for (size_t q : {n.up, n.down, n.left, n.right}) {
          const float a = W(c - lum[q]);
          const float m = g_Two[Z + pairs[q].v - p.v] + g_Two[Z + pairs[q].sigma - p.sigma];
          sa += a;
          sm += a * m;
        }
        return code(MP_MinF(K1 * sm * g_Day[c] / (K1 * sa + K0 * W(0)), 1.0f));
      },
      [&](int, int y, size_t i, auto&& walk) {
        const int c = lum[i];
        const PairII p = pairs[i];
        float sk = 0.0f, sm = 0.0f;
        walk([&](int col, int dy, int dx) {
          const size_t q = size_t(y + dy) * w + size_t(col);
          const float k = K(dy, dx) * W(c - lum[q]);
          sk += k;
          sm += k * g_Two[Z + pairs[q].sigma - p.sigma] + k * g_Two[Z + pairs[q].v - p.v];
        });
        return code(MP_MinF(sm * g_Day[c] / sk, 1.0f));
      });
  return MP_SUCCESS;
}

int MP_calcPixelHDRlumentropy(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* params) {
  int rc;
  uint64_t px;
  auto* plane = OpenPlane<uint16_t>(width, height, src, dst, params, &rc, &px);
  if (!plane) return rc;
  const Setup st(width, height, params);
  TableBands(65536u, [&](uint32_t f, uint32_t e, uint32_t) {
    MP_FillTwoSided(g_Two, f, e, [&](uint32_t i) { return MP_Pow(float(i) * kU, 0.1f); });
    for (uint32_t i = f; i < e; ++i) {
      const float x = float(i) * kU;
      g_H[i] = -(MP_Log(0.999f * x + 0.001f) * x * kInvLn2);
      g_Pow[i] = MP_Pow(float(2u * i) * kU, st.b);
      g_Day[i] = (1.0f - MP_Fabs(st.daynight - x)) * st.g;
    }
    MP_FillSimilarityRange(MP_SimilarityTable, f, e, 0.001f);
    CurveRange(g_U, st.globalev, f, e);
  });
  const Luma L(params, 16384.0f);
  const size_t w = size_t(width);
  EachPixel(width, height, [&](size_t i) { plane[i] = uint16_t(g_U[L(src + i * 3)]); });
  const int R = st.R();
  FillK(R, params);
  const int e = MP_TruncToRange(st.daynight * 65535.0f, 0, 65535);
  // The entropy measure of a value u seen from the centre value c.
  auto measure = [](int c, int u) {
    const float t = MP_ClampF(g_H[u] + g_Two[Z + c - u], 0.0f, 2.0f);
    return g_Pow[MP_TruncToRange(t * 32767.5f, INT_MIN + 1, INT_MAX) & 0xFFFF];
  };
  WeightStep(
      st, width, height, dst,
      [&](int x, int y, size_t i) {
        const int c = plane[i];
        const float k0 = K(0, 0) * W(0), K1 = K(0, 1);
        const Neighbours n = NeighboursOf(x, y, width, height);
        float sa = 0.0f, sm = 0.0f;
        for (size_t q : {n.up, n.down, n.left, n.right}) {
          const float a = W(c - plane[q]);
          sa += a;
          sm += a * measure(c, plane[q]);
        }
        return Encode(MP_MinF((k0 * measure(c, c) + K1 * sm) * g_Day[c] / (k0 + K1 * sa), 1.0f));
      },
      [&](int, int y, size_t i, auto&& walk) {
        const int c = plane[i];
        float sk = 0.0f, sm = 0.0f;
        walk([&](int col, int dy, int dx) {
          const int u = plane[size_t(y + dy) * w + size_t(col)];
          const float k = K(dy, dx) * W(c - u);
          sk += k;
          sm += k * measure(c, u);
        });
        return Encode(MP_MinF((1.0f - float(std::abs(e - c)) * kU) * sm / sk * st.g, 1.0f));
      });
  return MP_SUCCESS;
}
