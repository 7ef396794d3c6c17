// HDR fusion weight maps without a neighbourhood window of their own: the
// constant weight, the five per-value tables, the channel differences, and
// the two gradient-detail operators (see weights.h). The bilateral ones are
// in weights_bilateral.cpp.

#include "operators/frame/entry_check.h"
#include "operators/hdr/weights.h"

#include <climits>
#include <cmath>

#include "core/buffers.h"
#include "framework/operator_registry.h"
#include "operators/hdr/weights_frame.h"
#include "operators/families.h"
#include "operators/hdr/weights_args.h"
#include "framework/operator_args_view.h"

using namespace MP_hdr;

void MP_hdr::CurveRange(int32_t* U, float globalev, uint32_t first, uint32_t end) {
  // Saturating: a negative exponent (a stray row value) makes x = 0 infinite.
  // The readers keep the low 16 bits.
  for (uint32_t i = first; i < end; ++i)
    U[i] = MP_TruncToRange(MP_Pow(float(i) * kU, globalev) * 65535.0f, INT_MIN + 1, INT_MAX);
}

namespace {

static_assert(MP_SameArgLayout(MP_HDRaverageArgs, MP_FastHDRentropyArgs) &&
              MP_SameArgLayout(MP_HDRaverageArgs, MP_FastHDRmaxentropyArgs) &&
              MP_SameArgLayout(MP_HDRaverageArgs, MP_FastHDRabsdistArgs) &&
              MP_SameArgLayout(MP_HDRaverageArgs, MP_FastHDRrgbabsdistArgs) &&
              MP_SameArgLayout(MP_HDRaverageArgs, MP_FastHDRdistanceArgs) &&
              MP_SameArgLayout(MP_HDRaverageArgs, MP_FastHDRrgrbgbArgs) &&
              MP_SameArgLayout(MP_HDRaverageArgs, MP_HDRdetailArgs) &&
              MP_SameArgLayout(MP_HDRaverageArgs, MP_HDRrgbdetailArgs) &&
              MP_SameArgLayout(MP_HDRaverageArgs, MP_HDRlinearArgs) &&
              MP_SameArgLayout(MP_HDRaverageArgs, MP_HDRlumrgbArgs) &&
              MP_SameArgLayout(MP_HDRaverageArgs, MP_HDRloglinearArgs) &&
              MP_SameArgLayout(MP_HDRaverageArgs, MP_HDRquadriclinearArgs) &&
              MP_SameArgLayout(MP_HDRaverageArgs, MP_HDRsatligArgs) &&
              MP_SameArgLayout(MP_HDRaverageArgs, MP_HDRlumentropyArgs));

// Process-wide tables of the channel differences and of the detail family.
alignas(64) float g_P[65536];
alignas(64) float g_D[65536];
alignas(64) float g_T1[65536];
alignas(64) int32_t g_T3[65536];

struct Rows {
  float g, b, daynight, globalev;
  explicit Rows(const MP_Params* p)
      : g(WeightFactor(MP_WeightArgs(p).get<"denoise">())),
        b(BilateralExponent(MP_WeightArgs(p).get<"haloFit">())),
        daynight(MP_WeightArgs(p).get<"nightDay">()),
        globalev(MP_WeightArgs(p).get<"globalev">()) {}
};

// The per-value weights f(i) of the five table operators.
enum class PerValue : uint8_t { Entropy, MaxEntropy, AbsDist, RGBAbsDist, Distance };

float PerValueWeight(PerValue op, const Rows& r, uint32_t i) {
  const float x = float(i) * kU;
  switch (op) {
    case PerValue::Entropy: {
      const float v = MP_Pow(x, r.globalev);
      return (1.0f - MP_Fabs(r.daynight - v)) * MP_Fabs(1.0f - v) * (r.globalev * r.g);
    }
    case PerValue::MaxEntropy: {
      const float v = MP_Pow((float(i) * 0.999f + 0.001f) * kU, r.globalev);
      const float H = -MP_Log2(v) * v;
      return MP_ClampF((1.0f - MP_Fabs(r.daynight - H)) * H * r.g, 0.0f, 1.0f);
    }
    case PerValue::AbsDist:
    case PerValue::RGBAbsDist: {
      const float c = r.daynight * 0.5f + 1.0f;
      return ((1.0f - MP_Fabs(r.daynight - x)) * r.g) * ((MP_Fabs(c - x) * r.globalev) / c);
    }
    case PerValue::Distance: {
      const float v = MP_Pow(x, r.globalev);
      const float m = MP_Pow(MP_Log2(1.0f - MP_Fabs(0.5f - v) * 2.0f + 1.0f), r.b);
      return MP_ClampF((1.0f - MP_Fabs(r.daynight - m)) * m * r.g, 0.0f, 1.0f);
    }
  }
  return 0.0f;
}

int PerValueDriver(PerValue op, int width, int height, const uint16_t* src, uint16_t* dst,
                   const MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  auto* table = static_cast<uint16_t*>(MP_GetScratchBuffer(65536u * 2u));
  if (!table) return MP_OUTOFMEMORY;
  const Rows r(params);
  TableBands(65536u, [&](uint32_t f, uint32_t e, uint32_t) {
    for (uint32_t i = f; i < e; ++i) table[i] = Encode(PerValueWeight(op, r, i));
  });
  const Luma L(params, 16383.0f);
  const bool byMax = op == PerValue::MaxEntropy || op == PerValue::RGBAbsDist;
  const size_t w = size_t(width);
  WeightPasses(height, [&](uint32_t y0, uint32_t y1, uint32_t) {
    for (size_t i = size_t(y0) * w; i < size_t(y1) * w; ++i) {
      const uint16_t* s = src + i * 3;
      dst[i] = table[byMax ? Max3(s) : L(s)];
    }
  });
  return MP_SUCCESS;
}

template <PerValue Op>
int PerValueOperator(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* p) {
  return PerValueDriver(Op, width, height, src, dst, p);
}

// Gradient detail: per pixel the energy A of its four neighbour differences
// on a tone-curved value, summed over the window (not normalised) and turned
// into sqrt(S) / 65535 times the day-night factor of the channel mean.
template <bool RGB>
int DetailDriver(int width, int height, const uint16_t* src, uint16_t* dst, const MP_Params* params) {
  uint64_t px = 0;
  void* mem = nullptr;
  if (const int rc = Begin(width, height, src, dst, params, 8u, &mem, &px); rc != MP_SUCCESS || !mem) return rc;
  auto* A = static_cast<float*>(mem);
  float* B = A + px;
  const Rows rw(params);
  const MP_GridRadius gr = Radius(params);
  const int R = gr.r;
  const float ge = rw.globalev;
  TableBands(65536u, [&](uint32_t f, uint32_t e, uint32_t) {
    for (uint32_t i = f; i < e; ++i) {
      const float x = float(i) * kU;
      if constexpr (RGB)
        g_T3[i] = MP_TruncToRange(MP_Pow(x, MP_Pow(ge, 1.5f)) * 65535.0f, 0, 65535);  // NaN for ge < 0: 0
      else g_T1[i] = MP_Pow(x, sqrtf(ge)) * 65535.0f;
      g_D[i] = (1.0f - MP_Fabs(rw.daynight - x)) * 0.2f * rw.g;
    }
  });
  const Luma L(params, 16383.0f);
  const int w = width, h = height;
  RowBands(h, [&](uint32_t y0, uint32_t y1, uint32_t) {
    for (int y = int(y0); y < int(y1); ++y) {
      for (int x = 0; x < w; ++x) {
        const size_t i = size_t(y) * size_t(w) + size_t(x);
        const Neighbours n = NeighboursOf(x, y, w, h);
        const size_t nb[4] = {n.up, n.down, n.left, n.right};
        if constexpr (RGB) {
          const uint16_t* c = src + i * 3;
          int32_t sum = 0;
          for (size_t q : nb) {
            const uint16_t* o = src + q * 3;
            int32_t m = 0;
            for (int k = 0; k < 3; ++k) {
              const int32_t d = g_T3[o[k]] - g_T3[c[k]];
              m = MP_MaxI(m, d < 0 ? -d : d);
            }
            sum += m;
          }
          A[i] = float(sum);
        } else {
          const float c = g_T1[L(src + i * 3)];
          float sum = 0.0f;
          for (size_t q : nb) {
            const float d = g_T1[L(src + q * 3)] - c;
            sum += d * d;
          }
          A[i] = sum;
        }
      }
      if (R > 1) {
        const float* a = A + size_t(y) * size_t(w);
        float* b = B + size_t(y) * size_t(w);
        for (int x = 0; x + 3 < w; ++x) b[x] = a[x] + a[x + 1] + a[x + 2] + a[x + 3];
      }
    }
  });
  const Window win{w, h, R, 1, params->lx};
  WeightPasses(h, [&](uint32_t y0, uint32_t y1, uint32_t) {
    for (int y = int(y0); y < int(y1); ++y) {
      for (int x = 0; x < w; ++x) {
        const size_t i = size_t(y) * size_t(w) + size_t(x);
        float S;
        if (R == 1) {
          const Neighbours n = NeighboursOf(x, y, w, h);
          S = A[n.left] + A[n.up] + A[i] + A[n.right] + A[n.down];
        } else {
          S = 0.0f;
          const int y1w = MP_MaxI(-R, -y), y2w = MP_MinI(R, h - 1 - y);
          for (int dy = y1w; dy <= y2w; ++dy) {
            const int hw = MP_ClampI(win.lx[MP_KERNEL_TABLE_HALF + dy], 0, MP_KERNEL_TABLE_HALF);
            const float* a = A + size_t(y + dy) * size_t(w);
            const float* b = B + size_t(y + dy) * size_t(w);
            int c = x + MP_MaxI(-hw, -x);
            const int c2 = x + MP_MinI(hw, w - 1 - x);
            for (; c + 3 <= c2; c += 4) S += b[c];
            for (; c <= c2; ++c) S += a[c];
          }
        }
        const uint16_t* s = src + i * 3;
        const int m = ((int32_t(s[0]) + int32_t(s[1]) + int32_t(s[2])) * 5461) >> 14;
        dst[i] = Encode(MP_MinF(sqrtf(S / 65535.0f / 65535.0f) * g_D[m], 1.0f));
      }
    }
  });
  return MP_SUCCESS;
}

}  // namespace

int MP_calcPixelHDRaverage(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* params) {
  const MP_ArgView<MP_HDRaverageArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const uint16_t V = Encode(MP_ClampF(args.get<"denoise">(), 0.0f, 1.0f));
  const size_t w = size_t(width);
  WeightPasses(height, [&](uint32_t y0, uint32_t y1, uint32_t) {
    for (size_t i = size_t(y0) * w; i < size_t(y1) * w; ++i) dst[i] = V;
  });
  return MP_SUCCESS;
}

int MP_calcPixelFastHDRentropy(int w, int h, uint16_t* s, uint16_t* d, int a, int b, MP_Params* p) {
  return PerValueOperator<PerValue::Entropy>(w, h, s, d, a, b, p);
}
int MP_calcPixelFastHDRmaxentropy(int w, int h, uint16_t* s, uint16_t* d, int a, int b, MP_Params* p) {
  return PerValueOperator<PerValue::MaxEntropy>(w, h, s, d, a, b, p);
}
int MP_calcPixelFastHDRabsdist(int w, int h, uint16_t* s, uint16_t* d, int a, int b, MP_Params* p) {
  return PerValueOperator<PerValue::AbsDist>(w, h, s, d, a, b, p);
}
int MP_calcPixelFastHDRrgbabsdist(int w, int h, uint16_t* s, uint16_t* d, int a, int b, MP_Params* p) {
  return PerValueOperator<PerValue::RGBAbsDist>(w, h, s, d, a, b, p);
}
int MP_calcPixelFastHDRdistance(int w, int h, uint16_t* s, uint16_t* d, int a, int b, MP_Params* p) {
  return PerValueOperator<PerValue::Distance>(w, h, s, d, a, b, p);
}

int MP_calcPixelFastHDRrgrbgb(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const Rows r(params);
  TableBands(65536u, [&](uint32_t f, uint32_t e, uint32_t) {
    for (uint32_t i = f; i < e; ++i) {
      const float x = float(i) * kU;
      g_P[i] = MP_Pow(x, r.b);
      g_D[i] = (1.0f - MP_Fabs(r.daynight - MP_Pow(x, r.globalev))) * r.g;
    }
  });
  const Luma L(params, 16384.0f);
  const size_t w = size_t(width);
  WeightPasses(height, [&](uint32_t y0, uint32_t y1, uint32_t) {
    for (size_t i = size_t(y0) * w; i < size_t(y1) * w; ++i) {
      const uint16_t* s = src + i * 3;
      const int32_t R = s[0], G = s[1], B = s[2];
      const int32_t rg = R > G ? R - G : G - R, rb = R > B ? R - B : B - R, gb = G > B ? G - B : B - G;
      const int d = int(((int64_t(rg) * L.b + int64_t(rb) * L.g + int64_t(gb) * L.r) >> 14) & 0xFFFF);
      dst[i] = Encode(MP_MinF(g_P[d] * g_D[L(s)], 1.0f));
    }
  });
  return MP_SUCCESS;
}

int MP_calcPixelHDRdetail(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* params) {
  return DetailDriver<false>(width, height, src, dst, params);
}
int MP_calcPixelHDRrgbdetail(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* params) {
  return DetailDriver<true>(width, height, src, dst, params);
}

void MP_RegisterHDRWeights() {
  MP_RegisterOperator("MP_calcPixelHDRaverage", &MP_calcPixelHDRaverage);
  MP_RegisterOperatorArgs("MP_calcPixelHDRaverage", MP_HDRaverageArgs);
  MP_RegisterOperator("MP_calcPixelFastHDRentropy", &MP_calcPixelFastHDRentropy);
  MP_RegisterOperatorArgs("MP_calcPixelFastHDRentropy", MP_FastHDRentropyArgs);
  MP_RegisterOperator("MP_calcPixelFastHDRmaxentropy", &MP_calcPixelFastHDRmaxentropy);
  MP_RegisterOperatorArgs("MP_calcPixelFastHDRmaxentropy", MP_FastHDRmaxentropyArgs);
  MP_RegisterOperator("MP_calcPixelFastHDRabsdist", &MP_calcPixelFastHDRabsdist);
  MP_RegisterOperatorArgs("MP_calcPixelFastHDRabsdist", MP_FastHDRabsdistArgs);
  MP_RegisterOperator("MP_calcPixelFastHDRrgbabsdist", &MP_calcPixelFastHDRrgbabsdist);
  MP_RegisterOperatorArgs("MP_calcPixelFastHDRrgbabsdist", MP_FastHDRrgbabsdistArgs);
  MP_RegisterOperator("MP_calcPixelFastHDRdistance", &MP_calcPixelFastHDRdistance);
  MP_RegisterOperatorArgs("MP_calcPixelFastHDRdistance", MP_FastHDRdistanceArgs);
  MP_RegisterOperator("MP_calcPixelFastHDRrgrbgb", &MP_calcPixelFastHDRrgrbgb);
  MP_RegisterOperatorArgs("MP_calcPixelFastHDRrgrbgb", MP_FastHDRrgrbgbArgs);
  MP_RegisterOperator("MP_calcPixelHDRdetail", &MP_calcPixelHDRdetail);
  MP_RegisterOperatorArgs("MP_calcPixelHDRdetail", MP_HDRdetailArgs);
  MP_RegisterOperator("MP_calcPixelHDRrgbdetail", &MP_calcPixelHDRrgbdetail);
  MP_RegisterOperatorArgs("MP_calcPixelHDRrgbdetail", MP_HDRrgbdetailArgs);
  MP_RegisterOperator("MP_calcPixelHDRlinear", &MP_calcPixelHDRlinear);
  MP_RegisterOperatorArgs("MP_calcPixelHDRlinear", MP_HDRlinearArgs);
  MP_RegisterOperator("MP_calcPixelHDRlumrgb", &MP_calcPixelHDRlumrgb);
  MP_RegisterOperatorArgs("MP_calcPixelHDRlumrgb", MP_HDRlumrgbArgs);
  MP_RegisterOperator("MP_calcPixelHDRloglinear", &MP_calcPixelHDRloglinear);
  MP_RegisterOperatorArgs("MP_calcPixelHDRloglinear", MP_HDRloglinearArgs);
  MP_RegisterOperator("MP_calcPixelHDRquadriclinear", &MP_calcPixelHDRquadriclinear);
  MP_RegisterOperatorArgs("MP_calcPixelHDRquadriclinear", MP_HDRquadriclinearArgs);
  MP_RegisterOperator("MP_calcPixelHDRsatlig", &MP_calcPixelHDRsatlig);
  MP_RegisterOperatorArgs("MP_calcPixelHDRsatlig", MP_HDRsatligArgs);
  MP_RegisterOperator("MP_calcPixelHDRlumentropy", &MP_calcPixelHDRlumentropy);
  MP_RegisterOperatorArgs("MP_calcPixelHDRlumentropy", MP_HDRlumentropyArgs);
}
