// Tilt-shift, tilt colour and tilt gamma: a blur, a tint and a gamma curve
// that grow with each pixel's distance from a line through two points
// (in fractions of width and height).
#include <cmath>

#include "core/mathutil.h"
#include "core/taskpool.h"
#include "framework/index_guard.h"
#include "framework/operator_registry.h"
#include "framework/splines.h"
#include "image/copy_transform.h"
#include "image/display.h"
#include "mp_params.h"
#include "mp_types.h"
#include "operators/frame/driver_frame.h"
#include "operators/frame/entry_check.h"
#include "operators/lens/lens.h"
#include "framework/tonal_tables.h"
#include "operators/families.h"
#include "operators/lens/tilt_shift_args.h"
#include "framework/operator_args_view.h"

namespace {

// Distance of pixel (x, y) from the focus axis through P1 and P2.
struct TiltLine {
  float x1, y1, Dx, Dy, d2, invW, invH;

  template <const auto& Table>
  static TiltLine Of(const MP_Params* params, int width, int height) {
    const MP_ArgView<Table> p(params);
    return TiltLine(p.template get<"focusAxisX1">(), p.template get<"focusAxisY1">(),
                    p.template get<"focusAxisX2">(), p.template get<"focusAxisY2">(), width, height);
  }
  TiltLine(float px1, float py1, float px2, float py2, int width, int height) {
    x1 = px1;
    y1 = py1;
    Dx = px2 - x1;
    Dy = py2 - y1;
    d2 = Dx * Dx + Dy * Dy;
    if (d2 <= 0.0f) d2 = 0.001f;
    invW = 1.0f / float(width);
    invH = 1.0f / float(height);
  }
  float Distance(int x, int y) const {
    const float u = float(x) * invW, v = float(y) * invH;
    const float l = ((u - x1) * Dx + (v - y1) * Dy) / d2;
    const float fx = x1 + l * Dx, fy = y1 + l * Dy;
    return sqrtf((u - fx) * (u - fx) + (v - fy) * (v - fy));
  }
};

// Colour table E (first shared float table) and band table S (curve table).
float* const kColour = MP_SharedFloatTable;
float* const kBand = MP_CurveTable;

struct TiltTableJob {
  float e, s, norm;
};

void TiltShiftTableWorker(TaskFuncParams t) {
  const auto& j = *static_cast<const TiltTableJob*>(t.pJob);
  for (uint32_t i = t.iFirstRow; i < t.iEndRow; ++i) {
    const float x = float(i) * MP_U16_TO_FLOAT;
    kColour[i] = powf(logf(1.0f + x), j.e) * j.norm;
    kBand[i] = powf(x, j.s);
  }
}

struct TiltShiftOp {
  TiltLine line;
  MP_LensKernel k;
  const uint16_t* src;
  int width, height;
  const MP_Params* params;

  int Row(int y) const { return y; }
  void Colour(int y, int x, const float* c0, float* out) const {
    const float w = kBand[MP_TruncToRange(MP_MinF(2.0f * line.Distance(x, y), 1.0f) * 65535.0f, 0, 65535)];
    float c[3] = {c0[0], c0[1], c0[2]};
    if (w > 0.025f) {
      float sum[3] = {0.0f, 0.0f, 0.0f};
      int count = 0;
      const size_t W = size_t(width);
      MP_ForKernelOffsets(x, y, width, height, k, params, [&](int kx, int ky) {
        const uint16_t* n = src + (size_t(y + ky) * W + size_t(x + kx)) * 3;
        sum[0] += float(n[0]), sum[1] += float(n[1]), sum[2] += float(n[2]);
        ++count;
      });
      for (int j = 0; j < 3; ++j) {
        const float a = count > 0 ? sum[j] / float(count) / 65535.0f : 0.0f;
        for (int rep = 0; rep < 3; ++rep) c[j] = c[j] * (1.0f - w) + a * w;
      }
    }
    const float l1 = c[0] + c[1] + c[2];
    float t[3];
    for (int j = 0; j < 3; ++j) t[j] = kColour[uint32_t(MP_TruncToRange(c[j] * 65535.0f, 0, 1 << 30)) & 0xFFFFu];
    const float l2 = t[0] + t[1] + t[2];
    const float f = l2 > 0.0f ? l1 / l2 : 1.0f;
    for (int j = 0; j < 3; ++j) out[j] = MP_MinF(t[j] * f, 1.0f);
  }
  void Effect(int y, int x, const uint16_t*, const float* S, float* E) const { Colour(y, x, S, E); }
};

struct TiltColorOp {
  TiltLine line;
  float k, q, tint[3];
  const MP_Params* params;

  int Row(int y) const { return y; }
  void Effect(int y, int x, const uint16_t*, const float* c, float* E) const {
    const float t = MP_MinF(line.Distance(x, y) * k, 1.0f);
    const float lum = c[0] * params->lumr + c[1] * params->lumg + c[2] * params->lumb;
    float c1[3];
    for (int j = 0; j < 3; ++j) c1[j] = (1.0f - t) * c[j] + lum * t * tint[j];
    const float lum1 = c1[0] * params->lumr + c1[1] * params->lumg + c1[2] * params->lumb;
    const float f = lum / (lum1 + 0.001f) * q + (1.0f - q);
    for (int j = 0; j < 3; ++j) E[j] = MP_MinF(c1[j] * f, 1.0f);
  }
};

struct TiltGammaOp {
  TiltLine line;
  float b;

  int Row(int y) const { return y; }
  float Weight(int y, int x) const {
    const float d = line.Distance(x, y);
    return MP_MinF(powf(d * d, b), 1.0f);
  }
  void Plain(int y, int x, const uint16_t* s, uint16_t* d) const {
    const int32_t w = MP_TruncToRange(Weight(y, x) * 16384.0f, 0, 16384);
    for (int j = 0; j < 3; ++j) d[j] = uint16_t((MP_SharedIntLUT[s[j]] * w + int32_t(s[j]) * (16384 - w)) >> 14);
  }
  void Effect(int y, int x, const uint16_t*, const float* S, float* E) const {
    const float t = Weight(y, x);
    for (int j = 0; j < 3; ++j)
      E[j] = t * MP_SharedFloatTable[MP_TruncToRange(S[j] * 65535.0f, 0, 65535)] + (1.0f - t) * S[j];
  }
};

void IntGammaTableWorker(TaskFuncParams t) {
  const float g = *static_cast<const float*>(t.pJob);
  for (uint32_t i = t.iFirstRow; i < t.iEndRow; ++i)
    MP_SharedIntLUT[i] = int32_t(powf(float(i > 0 ? i : 1) * MP_U16_TO_FLOAT, g) * 65535.0f);
}

}  // namespace

int MP_calcPixelTiltShift(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_TiltShiftArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const int kernel = MP_TruncToRange(
      args.get<"radius">() * 500.0f * params->previewscalingfactor * params->unit_kernel_multiplier, 0, 1 << 30);
  const MP_LensKernel k = MP_LensKernelFor(kernel, params);
  MP_FramePolicy policy = MP_FRAME_TONAL;
  policy.progress = MP_ProgressCadence::EveryPass;
  policy.output = MP_FrameOutput::WorkBuffer;
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, policy,
                               MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                            args.LayerRow(), args.AreasRow()});
  if (rc != MP_SUCCESS || run.empty) return rc;
  float c = args.get<"colourTemperature">();
  if (c < 0.5f) c = c * 0.25f;
  if (c >= 0.5f) c = c - 0.375f;
  TiltTableJob table{c * 10.0f, args.get<"transition">() * 3.99f + 0.001f, 0.0f};
  table.norm = 1.0f / powf(logf(2.0f), table.e);
  MP_RunTableJob(&TiltShiftTableWorker, &table, params, MP_UI_GetIdealThreadCount());
  MP_FrameRunPasses(
      run, TiltShiftOp{TiltLine::Of<MP_TiltShiftArgs>(params, width, height), k, src, width, height, params});
  return MP_FrameEnd(run);
}

int MP_calcPixelTiltColor(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_TiltColorArgs> args(params);
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, MP_FRAME_TONAL,
                               MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                            args.LayerRow(), args.AreasRow()});
  if (rc != MP_SUCCESS || run.empty) return rc;
  const TiltColorOp op{TiltLine::Of<MP_TiltColorArgs>(params, width, height),
                       args.get<"bandwidth">() * 4.0f,
                       args.get<"luminanceKeep">(),
                       {args.get<"tintColourRed">(), args.get<"tintColourGreen">(), args.get<"tintColourBlue">()},
                       params};
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

int MP_calcPixelTiltGamma(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_TiltGammaArgs> args(params);
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, MP_FRAME_TONAL,
                               MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                            args.LayerRow(), args.AreasRow()});
  if (rc != MP_SUCCESS || run.empty) return rc;
  const float g0 = (1.0f - args.get<"gammaCorrection">()) * 1.8f + 0.1f;
  float g = g0 > 1.0f ? g0 * g0 * g0 : g0;
  if (run.blend) MP_FillGammaTable(g, MP_UI_GetIdealThreadCount());
  else MP_RunTableJob(&IntGammaTableWorker, &g, params, MP_UI_GetIdealThreadCount());
  MP_FrameRunPasses(run, TiltGammaOp{TiltLine::Of<MP_TiltGammaArgs>(params, width, height),
                                     (2.0f * args.get<"bandwidth">() + 1.0f) * 0.5f});
  return MP_FrameEnd(run);
}

void MP_RegisterTiltShift() {
  MP_RegisterOperator("MP_calcPixelTiltShift", &MP_calcPixelTiltShift);
  MP_RegisterOperatorArgs("MP_calcPixelTiltShift", MP_TiltShiftArgs);
  MP_RegisterOperator("MP_calcPixelTiltColor", &MP_calcPixelTiltColor);
  MP_RegisterOperatorArgs("MP_calcPixelTiltColor", MP_TiltColorArgs);
  MP_RegisterOperator("MP_calcPixelTiltGamma", &MP_calcPixelTiltGamma);
  MP_RegisterOperatorArgs("MP_calcPixelTiltGamma", MP_TiltGammaArgs);
}
