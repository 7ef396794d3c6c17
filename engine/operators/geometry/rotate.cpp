#include "operators/geometry/rotate.h"

#include <cmath>

#include "core/mathutil.h"
#include "framework/operator_registry.h"
#include "image/copy_transform.h"
#include "mp_params.h"
#include "operators/geometry/geometry_frame.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTurnSteps = 10430.378f;  // table steps per radian (65536 / 2 pi)

// The source point of a destination pixel: polar angle turned by `angle`
// (and by r * twist), radius shrunk by 0.9995 / zoom.
struct TurnMap {
  float angle;
  float twist;  // radians per pixel of radius (0 for Horizon)
  float invZoom;
  float cx, cy;
  int width, height;

  int Row(int y) const { return y; }
  bool Source(int y, int x, float* sx, float* sy) const {
    const float dx = float(x) - cx;
    const float dy = float(y) - cy;
    const float r = std::sqrt(dx * dx + dy * dy) * invZoom;
    float theta = std::atan2(dy, dx) + angle;
    if (twist != 0.0f) theta += r * twist;
    const uint32_t k = uint32_t(MP_detail::SaturatingTrunc(theta * kTurnSteps));
    *sx = cx - r * MP_SharedFloatTable[k & 0xFFFFu];
    *sy = cy + r * MP_SharedFloatTable[(k + 16384u) & 0xFFFFu];
    return MP_InsidePicture(*sx, *sy, width, height);
  }
};

MP_RemapOp<TurnMap> MakeTurn(int width, int height, const uint16_t* src, float angle, float twist,
                             float zoom, float cxFrac, float cyFrac) {
  TurnMap m{};
  m.angle = angle;
  m.twist = twist;
  m.invZoom = 1.0f / zoom * 0.9995f;
  m.cx = float(width) * cxFrac;
  m.cy = float(height) * cyFrac;
  m.width = width;
  m.height = height;
  return {m, src, width, height};
}

}  // namespace

void MP_MT_CalcSineTableWorker2(TaskFuncParams t) {
  for (uint32_t i = t.iFirstRow; i < t.iEndRow; ++i)
    MP_SharedFloatTable[i] = std::sin(float(i) * 9.5875264e-5f);
}

void MP_FillSineTable2() {
  MP_DispatchBands(&MP_MT_CalcSineTableWorker2, TaskFuncParams{}, 65536u,
                   MP_MinI(16, MP_UI_GetIdealThreadCount()));
}

int MP_calcPixelHorizon(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                        int dstPixelBytes, MP_Params* params) {
  if (!params) return MP_ZEROPOINTER;
  const float (*p)[MP_MAX_PARAMETERSETS] = params->p;
  const float t = (p[0][0] - 0.5f) / 18.0f;
  const float angle = ((1.0f - t) + 0.5f - 0.75f) * 2.0f * kPi;
  const auto op = MakeTurn(width, height, src, angle, 0.0f, p[1][0] + 1.0f, p[2][0], p[2][1]);
  const MP_FrameArgs args{width, height, src, dst, srcPixelBytes, dstPixelBytes, params, 3, 4};
  return MP_RunGeometryFrame(args, [] { MP_MT_CalcSineTable(); }, op);
}

int MP_calcPixelRotate(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                       int dstPixelBytes, MP_Params* params) {
  if (!params) return MP_ZEROPOINTER;
  const float (*p)[MP_MAX_PARAMETERSETS] = params->p;
  const float angle = ((1.0f - p[0][0]) - 0.75f) * 2.0f * kPi;
  const float twist = ((1.0f - p[1][0]) - 0.5f) * 0.01f / params->previewscalingfactor;
  const auto op = MakeTurn(width, height, src, angle, twist, p[2][0] + 1.0f, p[3][0], p[3][1]);
  const MP_FrameArgs args{width, height, src, dst, srcPixelBytes, dstPixelBytes, params, 4, 5};
  return MP_RunGeometryFrame(args, [] { MP_FillSineTable2(); }, op);
}

void MP_RegisterHorizonRotate() {
  MP_RegisterOperator("MP_calcPixelHorizon", &MP_calcPixelHorizon);
  MP_RegisterOperator("MP_calcPixelRotate", &MP_calcPixelRotate);
}
