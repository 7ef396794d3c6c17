#include "operators/geometry/rotate.h"

#include <immintrin.h>

#include <cmath>

#include "core/mathutil.h"
#include "framework/operator_registry.h"
#include "image/copy_transform.h"
#include "mp_params.h"
#include "operators/frame/geometry_frame.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/geometry/rotate_args.h"
#include "framework/operator_args_view.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTurnSteps = 10430.378f;  // table steps per radian (65536 / 2 pi)

// The source point of a destination pixel: polar angle turned by `angle`
// (and by r * twist), radius shrunk by 0.9995 / zoom. Without a twist the
// turn is a linear map, computed directly with the exact sine and cosine of
// the angle: no per-pixel root, arc tangent or table step (the table's
// 65536 steps per turn move a corner of a large picture by a third of a
// pixel). With a twist every pixel goes through its polar form and the
// sine table.
struct TurnMap {
  float angle;
  float twist;  // radians per pixel of radius (0 for Horizon)
  float invZoom;
  float cx, cy;
  float ux, uy;  // change of the source point per destination column (no twist)
  int width, height;

  struct RowState {
    int y;
    float sx0, sy0;  // source point of the column at cx (no twist)
  };
  RowState Row(int y) const {
    const float dy = float(y) - cy;
    // The column step turned by a quarter turn is the row step.
    return {y, cx - uy * dy, cy + ux * dy};
  }
  bool Source(const RowState& row, int x, float* sx, float* sy) const {
    if (twist == 0.0f) {
      const float dx = float(x) - cx;
      *sx = row.sx0 + ux * dx;
      *sy = row.sy0 + uy * dx;
      return MP_InsidePicture(*sx, *sy, width, height);
    }
    const float dx = float(x) - cx;
    const float dy = float(row.y) - cy;
    const float r = std::sqrt(dx * dx + dy * dy) * invZoom;
    float theta = std::atan2(dy, dx) + angle;
    theta += r * twist;
    const uint32_t k = uint32_t(MP_detail::SaturatingTrunc(theta * kTurnSteps));
    *sx = cx - r * MP_SharedFloatTable[k & 0xFFFFu];
    *sy = cy + r * MP_SharedFloatTable[(k + 16384u) & 0xFFFFu];
    return MP_InsidePicture(*sx, *sy, width, height);
  }
  void Points(const RowState& row, int x0, float* sx, float* sy) const {
    if (twist == 0.0f) {
      for (int k = 0; k < kRemapRun; ++k) {
        const float dx = float(x0 + k) - cx;
        sx[k] = row.sx0 + ux * dx;
        sy[k] = row.sy0 + uy * dx;
      }
      return;
    }
    for (int k = 0; k < kRemapRun; ++k) Source(row, x0 + k, &sx[k], &sy[k]);
  }
  // With a twist: Source's steps in 8 lanes, the table steps through the
  // vector arc tangent; lanes whose step is not sure take Source itself.
  __attribute__((target("avx2"))) void PointsAvx2(const RowState& row, int x0, float* sx, float* sy) const {
    if (twist == 0.0f) {
      Points(row, x0, sx, sy);
      return;
    }
    const __m256 Y = _mm256_set1_ps(float(row.y) - cy), YY = _mm256_mul_ps(Y, Y);
    const __m256 vcx = _mm256_set1_ps(cx), vcy = _mm256_set1_ps(cy), vinv = _mm256_set1_ps(invZoom);
    const __m256 vangle = _mm256_set1_ps(angle), vtwist = _mm256_set1_ps(twist);
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    for (int k0 = 0; k0 < kRemapRun; k0 += 8) {
      const __m256 X = _mm256_sub_ps(_mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x0 + k0), lane)), vcx);
      const __m256 r = _mm256_mul_ps(_mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(X, X), YY)), vinv);
      unsigned sure;
      const __m256i n = MP_detail::TurnStepsAvx2(Y, X, vangle, _mm256_mul_ps(r, vtwist), &sure);
      __m256 s, c;
      MP_detail::TableSinCosAvx2(MP_SharedFloatTable, n, &s, &c);
      _mm256_store_ps(sx + k0, _mm256_sub_ps(vcx, _mm256_mul_ps(r, s)));
      _mm256_store_ps(sy + k0, _mm256_add_ps(vcy, _mm256_mul_ps(r, c)));
      for (unsigned unsure = ~sure & 0xFFu; unsure; unsure &= unsure - 1) {
        const int l = __builtin_ctz(unsure);
        Source(row, x0 + k0 + l, &sx[k0 + l], &sy[k0 + l]);
      }
    }
  }
};

MP_RemapOp<TurnMap> MakeTurn(int width, int height, const uint16_t* src, float angle, float twist, float zoom,
                             float cxFrac, float cyFrac) {
  TurnMap m{};
  m.angle = angle;
  m.twist = twist;
  m.invZoom = 1.0f / zoom * 0.9995f;
  m.cx = float(width) * cxFrac;
  m.cy = float(height) * cyFrac;
  // sx = cx - r sin(theta + angle), sy = cy + r cos(theta + angle) with
  // r cos(theta) = dx, r sin(theta) = dy, both shrunk by invZoom.
  const double s = double(m.invZoom), a = double(angle);
  m.ux = float(-s * std::sin(a));
  m.uy = float(s * std::cos(a));
  m.width = width;
  m.height = height;
  return {m, src, width, height};
}

}  // namespace

void MP_MT_CalcSineTableWorker2(TaskFuncParams t) {
  for (uint32_t i = t.iFirstRow; i < t.iEndRow; ++i) MP_SharedFloatTable[i] = std::sin(float(i) * 9.5875264e-5f);
}

void MP_FillSineTable2() {
  MP_DispatchBands(&MP_MT_CalcSineTableWorker2, TaskFuncParams{}, 65536u,
                   MP_MinI(16, MP_UI_GetIdealThreadCount()));
}

int MP_calcPixelHorizon(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                        MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_ArgView<MP_HorizonArgs> p(params);
  const float t = (p.get<"tilt">() - 0.5f) / 18.0f;
  const float angle = ((1.0f - t) + 0.5f - 0.75f) * 2.0f * kPi;
  const auto op =
      MakeTurn(width, height, src, angle, 0.0f, p.get<"zoom">() + 1.0f, p.get<"centreX">(), p.get<"centreY">());
  const MP_FrameArgs args{width,         height, src,          dst,         srcPixelBytes,
                          dstPixelBytes, params, p.LayerRow(), p.AreasRow()};
  return MP_RunGeometryFrame(
      args, [] { MP_MT_CalcSineTable(); }, op);
}

int MP_calcPixelRotate(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                       MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_ArgView<MP_RotateArgs> p(params);
  const float angle = ((1.0f - p.get<"angle">()) - 0.75f) * 2.0f * kPi;
  const float twist = ((1.0f - p.get<"twist">()) - 0.5f) * 0.01f / params->previewscalingfactor;
  const auto op =
      MakeTurn(width, height, src, angle, twist, p.get<"zoom">() + 1.0f, p.get<"centreX">(), p.get<"centreY">());
  const MP_FrameArgs args{width,         height, src,          dst,         srcPixelBytes,
                          dstPixelBytes, params, p.LayerRow(), p.AreasRow()};
  return MP_RunGeometryFrame(
      args, [] { MP_FillSineTable2(); }, op);
}

void MP_RegisterHorizonRotate() {
  MP_RegisterOperator("MP_calcPixelHorizon", &MP_calcPixelHorizon);
  MP_RegisterOperatorArgs("MP_calcPixelHorizon", MP_HorizonArgs);
  MP_RegisterOperator("MP_calcPixelRotate", &MP_calcPixelRotate);
  MP_RegisterOperatorArgs("MP_calcPixelRotate", MP_RotateArgs);
}
