// Gradation curves.
#include "operators/colour/gradation.h"

#include <cmath>
#include <cstdlib>

#include "core/mathutil.h"
#include "core/progress.h"
#include "core/taskpool.h"
#include "framework/operator_registry.h"
#include "framework/presmooth.h"
#include "operators/sharpen/kernel_sharpen.h"
#include "mp_types.h"
#include "operators/colour/table_frame.h"
#include "operators/frame/driver_frame.h"
#include "core/buffers.h"
#include "core/colormath.h"
#include "core/lookup_tables.h"
#include "core/parameters.h"
#include "framework/splines.h"
#include "image/copy_transform.h"

namespace {

struct GradationJob {
  int width = 0, height = 0;
  int layertype = 0;
  float layeropa = 1.0f;
  const uint16_t* src = nullptr;
  uint16_t* dst = nullptr;
  float* gain = nullptr;   // gain or curve table
  const uint16_t* smooth = nullptr;  // pre-smoothed channel weights (0..32767) or null
  float knots[12] = {};    // row 0 as the curve is built from it
  int hsv = 0;             // HSL/HSV workers: 0 HSL, 1 HSV
  MP_Params* params = nullptr;
};
GradationJob g_job;

inline const GradationJob& Job(const TaskFuncParams& t) {
  return *static_cast<const GradationJob*>(t.pJob);
}

void Spline(const GradationJob& j, uint32_t first, uint32_t end, float* table) {
  const float* k = j.knots;
  MP_CalcSplineLUT(int(first), int(end), table, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3],
                   k[5], k[7], k[9], k[11]);
}

void GainTableWorker(TaskFuncParams t) {
  const GradationJob& j = Job(t);
  Spline(j, t.iFirstRow, t.iEndRow, j.gain);
  for (uint32_t i = t.iFirstRow; i < t.iEndRow; ++i)
    j.gain[i] = i > 0 ? j.gain[i] / (float(i) * MP_U16_TO_FLOAT) : 0.0f;
}

void CurveTableWorker(TaskFuncParams t) {
  const GradationJob& j = Job(t);
  Spline(j, t.iFirstRow, t.iEndRow, j.gain);
}

template <bool Blend>
void GainRows(TaskFuncParams t) {
  const GradationJob& j = Job(t);
  MP_Params* prm = j.params;
  const float lr = prm->lumr, lg = prm->lumg, lb = prm->lumb;
  const bool areas = Blend && prm->geometry_needed != 0;
  for (int y = int(t.iFirstRow); y < int(t.iEndRow); ++y)
    for (int x = 0; x < j.width; ++x) {
      const int64_t i = (int64_t(y) * j.width + x) * 3;
      const uint16_t* s = j.src + i;
      uint16_t* d = j.dst + i;
      const uint16_t* k = j.smooth ? j.smooth + i : nullptr;
      if (!Blend) {
        const float l = k ? (float(k[0]) / 32767.0f) * float(s[0]) + (float(k[1]) / 32767.0f) * float(s[1]) +
                                (float(k[2]) / 32767.0f) * float(s[2])
                          : lr * float(s[0]) + lg * float(s[1]) + lb * float(s[2]);
        const uint32_t li = uint32_t(int(l)) & 0xFFFFu;
        const float g = j.gain[li];
        for (int c = 0; c < 3; ++c) d[c] = uint16_t(int(MP_MinF(g * float(s[c]), 65535.0f)));
        continue;
      }
      const float S[3] = {float(s[0]) * MP_U16_TO_FLOAT, float(s[1]) * MP_U16_TO_FLOAT,
                          float(s[2]) * MP_U16_TO_FLOAT};
      const float A = areas ? MP_calcGeometryMethodOpacity(x, y, j.width, j.height, 2, prm) : 1.0f;
      float E[3] = {S[0], S[1], S[2]};
      if (A > 0.0f) {
        const float Y = k ? (float(k[0]) / 32767.0f) * S[0] + (float(k[1]) / 32767.0f) * S[1] +
                                (float(k[2]) / 32767.0f) * S[2]
                          : lr * S[0] + lg * S[1] + lb * S[2];
        const float g = j.gain[uint32_t(int(Y * 65535.0f)) & 0xFFFFu];
        for (int c = 0; c < 3; ++c) E[c] = MP_MinF(g * S[c], 1.0f);
        MP_FrameBlendStep(S, E, j.layertype, j.layeropa, A);
      }
      for (int c = 0; c < 3; ++c) d[c] = uint16_t(int(E[c] * 65535.0f));
    }
}

template <bool Blend>
void ColourModelRows(TaskFuncParams t) {
  const GradationJob& j = Job(t);
  MP_Params* prm = j.params;
  const bool areas = Blend && prm->geometry_needed != 0;
  for (int y = int(t.iFirstRow); y < int(t.iEndRow); ++y)
    for (int x = 0; x < j.width; ++x) {
      const int64_t i = (int64_t(y) * j.width + x) * 3;
      const float S[3] = {float(j.src[i]) * MP_U16_TO_FLOAT, float(j.src[i + 1]) * MP_U16_TO_FLOAT,
                          float(j.src[i + 2]) * MP_U16_TO_FLOAT};
      const float A = areas ? MP_calcGeometryMethodOpacity(x, y, j.width, j.height, 2, prm) : 1.0f;
      float E[3] = {S[0], S[1], S[2]};
      if (A > 0.0f) {
        float hue, sat, l;
        if (j.hsv)
          MP_RGBtoHSV(S[0], S[1], S[2], &hue, &sat, &l);
        else
          MP_RGBtoHSL(S[0], S[1], S[2], &hue, &sat, &l);
        const float l2 = j.gain[int(MP_ClampF(l, 0.0f, 1.0f) * 65535.0f)];
        if (j.hsv)
          MP_HSVtoRGB(hue, sat, l2, &E[0], &E[1], &E[2]);
        else
          MP_HSLtoRGB(hue, sat, l2, &E[0], &E[1], &E[2]);
        if (Blend) MP_FrameBlendStep(S, E, j.layertype, j.layeropa, A);
      }
      for (int c = 0; c < 3; ++c)
        j.dst[i + c] = uint16_t(int(Blend ? E[c] * 65535.0f : MP_MinF(E[c] * 65535.0f, 65535.0f)));
    }
}

GradationJob& Setup(int width, int height, uint16_t* src, uint16_t* dst, MP_Params* params) {
  GradationJob& j = g_job;
  j = GradationJob{};
  j.width = width;
  j.height = height;
  j.src = src;
  j.dst = dst;
  j.params = params;
  j.layertype = int(params->p[1][0]);
  j.layeropa = params->p[1][1] * 0.01f;
  for (int k = 0; k < 12; ++k) j.knots[k] = params->p[0][k];
  return j;
}

// The frame run of a curve operator (layer row 1, geometry row 2): the
// table pre-pass between the area preparation and the row passes.
// `extraBytes` of scratch, when asked for, hold the table.
int RunCurve(const MP_FramePolicy& policy, GradationJob& j, MP_TaskFunc table,
             MP_TaskFunc plain, MP_TaskFunc blend, uint64_t extraBytes) {
  MP_FrameRun run;
  const MP_FrameArgs args{j.width, j.height, j.src, j.dst, 6, 6, j.params, 1, 2};
  const int rc = MP_FrameBegin(run, policy, args, extraBytes);
  if (rc != MP_SUCCESS || run.empty) return rc;
  if (extraBytes) j.gain = reinterpret_cast<float*>(run.extra);
  j.layertype = run.job.layerMethod;
  j.layeropa = run.job.opacity;
  return MP_RunTableFrame(run, &j, j.params, table, plain, blend);
}

// One pass, at most 2, 4 or 8 bands on small images, one progress report.
MP_FramePolicy SinglePassPolicy(int width, int height) {
  MP_FramePolicy p;
  p.passRule = MP_PassRule::Fixed;
  p.passValue = 1;
  p.progress = MP_ProgressCadence::EveryPass;
  p.output = MP_FrameOutput::Direct;
  p.maxBands = MP_GradationBands(MP_UI_GetIdealThreadCount(), int64_t(width) * height);
  return p;
}

int ColourModelDriver(int hsv, int width, int height, uint16_t* src, uint16_t* dst,
                      MP_Params* params) {
  GradationJob& j = Setup(width, height, src, dst, params);
  j.gain = MP_SharedFloatTable;
  j.hsv = hsv;
  return RunCurve(SinglePassPolicy(width, height), j, &CurveTableWorker, &ColourModelRows<false>,
                  &ColourModelRows<true>, 0);
}

}  // namespace

int MP_GradationBands(int T, int64_t px) {
  int B = T;
  if (px < 125000)
    B = MP_MinI(B, 2);
  else if (px < 250000)
    B = MP_MinI(B, 4);
  else if (px < 500000)
    B = MP_MinI(B, 8);
  return B;
}

int MP_calcPixelGradationLagrange(int width, int height, uint16_t* src, uint16_t* dst, int, int,
                                  MP_Params* params) {
  // With pre-smoothing on, a smoothed copy's channel weights give the
  // luminance; a failed allocation only leaves it out.
  MP_SmoothedCopy smooth(true, width, height);
  if (smooth.data) MP_CalcPrecalcSmooth(0.25f, src, smooth.data, width, height, 6, 6);
  GradationJob& j = Setup(width, height, src, dst, params);
  j.gain = MP_SharedFloatTable;
  j.smooth = smooth.data;
  return RunCurve(SinglePassPolicy(width, height), j, &GainTableWorker, &GainRows<false>,
                  &GainRows<true>, 0);
}

int MP_calcPixelLogGradationLagrange(int width, int height, uint16_t* src, uint16_t* dst, int,
                                     int, MP_Params* params) {
  // The pre-smoothed copy is always taken; its failure fails the call.
  auto* copy = static_cast<uint16_t*>(
      std::malloc(size_t(uint64_t(uint32_t(width)) * uint64_t(uint32_t(height)) * 6u)));
  if (!copy) return MP_OUTOFMEMORY;
  const int sw = MP_UI_GetPrecalcSmooth();
  const bool smoothOn = sw > 0 && MP_DecodePrecalcSmooth(sw).exponent > 0;
  if (smoothOn) MP_CalcPrecalcSmooth(0.25f, src, copy, width, height, 6, 6);
  GradationJob& j = Setup(width, height, src, dst, params);
  j.smooth = smoothOn ? copy : nullptr;
  // The curve passes through the squares of the knots; the caller's block
  // keeps its own values.
  for (int k = 0; k < 12; ++k) j.knots[k] = j.knots[k] * j.knots[k];
  // The gain table lies in the scratch buffer (262,144 bytes).
  const int rc = RunCurve(MP_FRAME_COLOUR, j, &GainTableWorker, &GainRows<false>, &GainRows<true>,
                          262144);
  std::free(copy);
  return rc;
}

int MP_calcPixelGradationHSLLagrange(int width, int height, uint16_t* src, uint16_t* dst, int,
                                     int, MP_Params* params) {
  return ColourModelDriver(0, width, height, src, dst, params);
}

int MP_calcPixelGradationHSVLagrange(int width, int height, uint16_t* src, uint16_t* dst, int,
                                     int, MP_Params* params) {
  return ColourModelDriver(1, width, height, src, dst, params);
}

void MP_RegisterGradation() {
  MP_RegisterOperator("MP_calcPixelGradationLagrange", &MP_calcPixelGradationLagrange);
  MP_RegisterOperator("MP_calcPixelLogGradationLagrange", &MP_calcPixelLogGradationLagrange);
  MP_RegisterOperator("MP_calcPixelGradationHSLLagrange", &MP_calcPixelGradationHSLLagrange);
  MP_RegisterOperator("MP_calcPixelGradationHSVLagrange", &MP_calcPixelGradationHSVLagrange);
}
