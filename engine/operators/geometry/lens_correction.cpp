#include "operators/geometry/lens_correction.h"

#include <immintrin.h>

#include <cmath>

#include "core/mathutil.h"
#include "framework/operator_registry.h"
#include "mp_params.h"
#include "operators/frame/geometry_frame.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/geometry/lens_correction_args.h"
#include "framework/operator_args_view.h"

namespace {

// f = E / rho (pincushion) or rho / E (barrel), rho the distance from the
// position in shorter-side units seen from the height E, times the size
// compensation c; the point is scaled about the picture centre by f.
struct LensMap {
  float px, py;            // position (fractions)
  float sigma;             // sign of strength - 0.5
  float c;                 // size compensation
  float E;                 // 10 - depth
  float invW, invH;        // 1 / W, 1 / H
  float aspectX, aspectY;  // W / M, H / M with M the shorter side
  float halfW, halfH;
  int width, height;

  struct RowState {
    float rowTerm;  // v^2 + E^2
    float y;
  };
  RowState Row(int y) const {
    const float v = (float(y) * invH - py) * aspectY;
    return {v * v + E * E, float(y)};
  }
  template <int Sigma>
  void Point(const RowState& r, int x, float* sx, float* sy) const {
    const float u = (float(x) * invW - px) * aspectX;
    const float rho = std::sqrt(u * u + r.rowTerm);
    float f = 1.0f;
    if constexpr (Sigma > 0) f = E / rho;
    if constexpr (Sigma < 0) f = rho / E;
    f = f * c;
    *sx = (float(x) - halfW) * f + halfW;
    *sy = (r.y - halfH) * f + halfH;
  }
  bool Source(const RowState& r, int x, float* sx, float* sy) const {
    if (sigma == 1.0f) Point<1>(r, x, sx, sy);
    else if (sigma == -1.0f) Point<-1>(r, x, sx, sy);
    else Point<0>(r, x, sx, sy);
    return MP_InsidePicture(*sx, *sy, width, height);
  }
  template <int Sigma>
  void Run(const RowState& r, int x0, float* sx, float* sy) const {
    for (int k = 0; k < kRemapRun; ++k) Point<Sigma>(r, x0 + k, &sx[k], &sy[k]);
  }
  void Points(const RowState& r, int x0, float* sx, float* sy) const {
    if (sigma == 1.0f) Run<1>(r, x0, sx, sy);
    else if (sigma == -1.0f) Run<-1>(r, x0, sx, sy);
    else Run<0>(r, x0, sx, sy);
  }

  // Point's steps in 8 lanes, the same operations in the same order (the
  // compiler keeps the root per pixel scalar for errno's sake).
  template <int Sigma>
  __attribute__((target("avx2"), always_inline)) void RunAvx2(const RowState& r, int x0, float* sx,
                                                              float* sy) const {
    const __m256 vinvW = _mm256_set1_ps(invW), vpx = _mm256_set1_ps(px), vaspect = _mm256_set1_ps(aspectX);
    const __m256 row = _mm256_set1_ps(r.rowTerm), vE = _mm256_set1_ps(E), vc = _mm256_set1_ps(c);
    const __m256 vhw = _mm256_set1_ps(halfW), vhh = _mm256_set1_ps(halfH);
    const __m256 dy = _mm256_sub_ps(_mm256_set1_ps(r.y), vhh);
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    for (int k = 0; k < kRemapRun; k += 8) {
      const __m256 x = _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x0 + k), lane));
      const __m256 u = _mm256_mul_ps(_mm256_sub_ps(_mm256_mul_ps(x, vinvW), vpx), vaspect);
      const __m256 rho = _mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(u, u), row));
      __m256 f = _mm256_set1_ps(1.0f);
      if constexpr (Sigma > 0) f = _mm256_div_ps(vE, rho);
      if constexpr (Sigma < 0) f = _mm256_div_ps(rho, vE);
      f = _mm256_mul_ps(f, vc);
      _mm256_store_ps(sx + k, _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(x, vhw), f), vhw));
      _mm256_store_ps(sy + k, _mm256_add_ps(_mm256_mul_ps(dy, f), vhh));
    }
  }
  __attribute__((target("avx2"))) void PointsAvx2(const RowState& r, int x0, float* sx, float* sy) const {
    if (sigma == 1.0f) RunAvx2<1>(r, x0, sx, sy);
    else if (sigma == -1.0f) RunAvx2<-1>(r, x0, sx, sy);
    else RunAvx2<0>(r, x0, sx, sy);
  }
};

}  // namespace

int MP_calcPixelLensCorrection(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_ArgView<MP_LensCorrectionArgs> p(params);
  const float strength = p.get<"strength">();
  const float k = strength - 0.5f;
  const float sigma = MP_SignF(k);
  const float u = 0.5f * sigma * std::pow(2.0f * std::fabs(k), 0.5f);
  const float D = 9.5f * std::pow(2.0f * std::fabs(u), 0.25f);

  LensMap m{};
  m.px = p.get<"centreX">();
  m.py = p.get<"centreY">();
  m.sigma = sigma;
  m.c = 1.0f / (1.0f + 0.4f * std::pow(2.0f * std::fabs(k), 4.0f));
  if (strength > 0.5f) m.c = 1.0f / m.c;
  m.E = 10.0f - D;
  const float W = float(width), H = float(height), M = MP_MinF(W, H);
  m.invW = 1.0f / W;
  m.invH = 1.0f / H;
  m.aspectX = W / M;
  m.aspectY = H / M;
  m.halfW = W / 2.0f;
  m.halfH = H / 2.0f;
  m.width = width;
  m.height = height;
  const MP_RemapOp<LensMap> op{m, src, width, height};
  const MP_FrameArgs args{width,         height, src,          dst,         srcPixelBytes,
                          dstPixelBytes, params, p.LayerRow(), p.AreasRow()};
  return MP_RunGeometryFrame(
      args, [] {}, op);
}

void MP_RegisterLensCorrection() {
  MP_RegisterOperator("MP_calcPixelLensCorrection", &MP_calcPixelLensCorrection);
  MP_RegisterOperatorArgs("MP_calcPixelLensCorrection", MP_LensCorrectionArgs);
}
