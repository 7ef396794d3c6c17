// Gradation curves: a table pre-pass builds the gain or curve table from
// the six knots of row 0, then the frame's passes run the per-pixel curve
// (layer row 1, geometry row 2).
#include "operators/colour/gradation.h"

#include <cmath>

#include "core/buffers.h"
#include "core/colormath.h"
#include "core/lookup_tables.h"
#include "core/mathutil.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "framework/operator_registry.h"
#include "framework/presmooth.h"
#include "framework/splines.h"
#include "image/copy_transform.h"
#include "mp_types.h"
#include "operators/colour/table_frame.h"
#include "operators/frame/driver_frame.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "framework/operator_args_view.h"
#include "operators/colour/gradation_args.h"

namespace {

constexpr uint64_t kGainTableBytes = 65536 * sizeof(float);

// The table pre-pass's job: the knots of row 0 as the curve is built from
// them, and the table to fill.
struct CurveTableJob {
  float knots[12];
  float* table;
};

// The four gradations place their curve alike.
static_assert(MP_SameArgLayout(MP_GradationLagrangeArgs, MP_LogGradationLagrangeArgs) &&
              MP_SameArgLayout(MP_GradationLagrangeArgs, MP_GradationHSLLagrangeArgs) &&
              MP_SameArgLayout(MP_GradationLagrangeArgs, MP_GradationHSVLagrangeArgs));

CurveTableJob Knots(const MP_Params* params, float* table, bool squared) {
  const MP_ArgView<MP_GradationLagrangeArgs> args(params);
  CurveTableJob j{};
  for (int k = 0; k < 12; ++k) {
    const float v = args.cellAt<"gradationCurve">(k);
    j.knots[k] = squared ? v * v : v;
  }
  j.table = table;
  return j;
}

void Spline(const CurveTableJob& j, uint32_t first, uint32_t end) {
  const float* k = j.knots;
  MP_CalcSplineLUT(int(first), int(end), j.table, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7],
                   k[9], k[11]);
}

void GainTableWorker(TaskFuncParams t) {
  const auto& j = *static_cast<const CurveTableJob*>(t.pJob);
  Spline(j, t.iFirstRow, t.iEndRow);
  for (uint32_t i = t.iFirstRow; i < t.iEndRow; ++i)
    j.table[i] = i > 0 ? j.table[i] / (float(i) * MP_U16_TO_FLOAT) : 0.0f;
}

void CurveTableWorker(TaskFuncParams t) {
  const auto& j = *static_cast<const CurveTableJob*>(t.pJob);
  Spline(j, t.iFirstRow, t.iEndRow);
}

// All channels times gain[Y]; Y from the pre-smoothed copy's channel weights
// (0..32767) when there is one, else from the block's luminance weights.
struct GainOp {
  const float* gain;
  const uint16_t* smooth;
  uint32_t width;
  float lr, lg, lb;

  const uint16_t* Row(int y) const { return smooth ? smooth + size_t(uint32_t(y)) * width * 3 : nullptr; }
  void Plain(const uint16_t* row, int x, const uint16_t* s, uint16_t* d) const {
    const uint16_t* k = row ? row + size_t(x) * 3 : nullptr;
    const float l = k ? (float(k[0]) / 32767.0f) * float(s[0]) + (float(k[1]) / 32767.0f) * float(s[1]) +
                            (float(k[2]) / 32767.0f) * float(s[2])
                      : lr * float(s[0]) + lg * float(s[1]) + lb * float(s[2]);
    const float g = gain[uint32_t(int(l)) & 0xFFFFu];
    for (int c = 0; c < 3; ++c) d[c] = uint16_t(int(MP_MinF(g * float(s[c]), 65535.0f)));
  }
  void Effect(const uint16_t* row, int x, const uint16_t*, const float* S, float* E) const {
    const uint16_t* k = row ? row + size_t(x) * 3 : nullptr;
    const float Y =
        k ? (float(k[0]) / 32767.0f) * S[0] + (float(k[1]) / 32767.0f) * S[1] + (float(k[2]) / 32767.0f) * S[2]
          : lr * S[0] + lg * S[1] + lb * S[2];
    const float g = gain[uint32_t(int(Y * 65535.0f)) & 0xFFFFu];
    for (int c = 0; c < 3; ++c) E[c] = MP_MinF(g * S[c], 1.0f);
  }
};

// Lightness (HSL) or value (HSV) through the curve; hue and saturation kept.
struct ColourModelOp {
  const float* curve;
  bool hsv;

  int Row(int) const { return 0; }
  void Effect(int, int, const uint16_t*, const float* S, float* E) const {
    float hue, sat, l;
    if (hsv) MP_RGBtoHSV(S[0], S[1], S[2], &hue, &sat, &l);
    else MP_RGBtoHSL(S[0], S[1], S[2], &hue, &sat, &l);
    const float l2 = curve[int(MP_ClampF(l, 0.0f, 1.0f) * 65535.0f)];
    if (hsv) MP_HSVtoRGB(hue, sat, l2, &E[0], &E[1], &E[2]);
    else MP_HSLtoRGB(hue, sat, l2, &E[0], &E[1], &E[2]);
  }
  void Plain(int r, int x, const uint16_t* s, uint16_t* d) const {
    float S[3], E[3];
    MP_detail::FrameSource<ColourModelOp>(s, S);
    Effect(r, x, s, S, E);
    for (int c = 0; c < 3; ++c) d[c] = uint16_t(int(MP_MinF(E[c] * 65535.0f, 65535.0f)));
  }
};

MP_FrameArgs CurveArgs(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                       MP_Params* params) {
  using Args = MP_ArgView<MP_GradationLagrangeArgs>;
  return MP_FrameArgs{width,           height, src, dst, srcPixelBytes, dstPixelBytes, params, Args::LayerRow(),
                      Args::AreasRow()};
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

// Whether the pre-smoothing switch gives weights (a switch without an
// exponent writes none).
bool SmoothingOn() {
  const int sw = MP_UI_GetPrecalcSmooth();
  return sw > 0 && MP_DecodePrecalcSmooth(sw).exponent > 0;
}

// RGB48 bytes of an image, 0 for an empty one or a size beyond 64 bits.
uint64_t ImageBytes(int width, int height) {
  if (width < 1 || height < 1) return 0;
  uint64_t bytes;
  if (__builtin_mul_overflow(uint64_t(width) * uint64_t(height), uint64_t(6), &bytes)) return 0;
  return bytes;
}

// The gradation's pre-smoothed copy, kept from call to call and grown when
// a larger image needs more (the curve is called many times in a row by
// tone mapping and the enlargement). Not the engine scratch buffer: its
// direct callers may hand that in as their image.
MP_GrowBlock g_smoothedCopy;

int ColourModelDriver(bool hsv, int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                      int dstPixelBytes, MP_Params* params) {
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, SinglePassPolicy(width, height),
                               CurveArgs(width, height, src, dst, srcPixelBytes, dstPixelBytes, params));
  if (rc != MP_SUCCESS || run.empty) return rc;
  CurveTableJob table = Knots(params, MP_SharedFloatTable, false);
  return MP_RunTableFrame(run, &table, &CurveTableWorker, ColourModelOp{MP_SharedFloatTable, hsv});
}

}  // namespace

int MP_GradationBands(int T, int64_t px) {
  int B = T;
  if (px < 125000) B = MP_MinI(B, 2);
  else if (px < 250000) B = MP_MinI(B, 4);
  else if (px < 500000) B = MP_MinI(B, 8);
  return B;
}

void MP_FreeGradationBuffers() { g_smoothedCopy.Free(); }

int MP_calcPixelGradationLagrange(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                  int dstPixelBytes, MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  // With pre-smoothing on, a smoothed copy's channel weights give the
  // luminance; a failed allocation only leaves it out.
  const uint64_t smoothBytes = SmoothingOn() ? ImageBytes(width, height) : 0;
  uint16_t* smooth = smoothBytes ? static_cast<uint16_t*>(g_smoothedCopy.Ensure(smoothBytes)) : nullptr;
  if (smooth) MP_CalcPrecalcSmooth(0.25f, src, smooth, width, height, 6, 6);
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, SinglePassPolicy(width, height),
                               CurveArgs(width, height, src, dst, srcPixelBytes, dstPixelBytes, params));
  if (rc != MP_SUCCESS || run.empty) return rc;
  CurveTableJob table = Knots(params, MP_SharedFloatTable, false);
  const GainOp op{MP_SharedFloatTable, smooth, uint32_t(width), params->lumr, params->lumg, params->lumb};
  return MP_RunTableFrame(run, &table, &GainTableWorker, op);
}

int MP_calcPixelLogGradationLagrange(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                     int dstPixelBytes, MP_Params* params) {
  // The gain table and the pre-smoothed copy (always taken; its failure
  // fails the call) lie in the scratch buffer, one after the other.
  const uint64_t copyBytes = ImageBytes(width, height);
  if (copyBytes == 0 && width > 0 && height > 0) return MP_OUTOFMEMORY;
  MP_FrameRun run;
  const int rc =
      MP_FrameBegin(run, MP_FRAME_COLOUR, CurveArgs(width, height, src, dst, srcPixelBytes, dstPixelBytes, params),
                    kGainTableBytes + copyBytes);
  if (rc != MP_SUCCESS || run.empty) return rc;
  auto* gain = reinterpret_cast<float*>(run.extra);
  auto* copy = reinterpret_cast<uint16_t*>(run.extra + kGainTableBytes);
  const bool smoothOn = SmoothingOn();
  if (smoothOn) MP_CalcPrecalcSmooth(0.25f, src, copy, width, height, 6, 6);
  // The curve passes through the squares of the knots; the caller's block
  // keeps its own values.
  CurveTableJob table = Knots(params, gain, true);
  const GainOp op{gain, smoothOn ? copy : nullptr, uint32_t(width), params->lumr, params->lumg, params->lumb};
  return MP_RunTableFrame(run, &table, &GainTableWorker, op);
}

int MP_calcPixelGradationHSLLagrange(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                     int dstPixelBytes, MP_Params* params) {
  return ColourModelDriver(false, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

int MP_calcPixelGradationHSVLagrange(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                     int dstPixelBytes, MP_Params* params) {
  return ColourModelDriver(true, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

void MP_RegisterGradation() {
  MP_RegisterOperator("MP_calcPixelGradationLagrange", &MP_calcPixelGradationLagrange);
  MP_RegisterOperatorArgs("MP_calcPixelGradationLagrange", MP_GradationLagrangeArgs);
  MP_RegisterOperator("MP_calcPixelLogGradationLagrange", &MP_calcPixelLogGradationLagrange);
  MP_RegisterOperatorArgs("MP_calcPixelLogGradationLagrange", MP_LogGradationLagrangeArgs);
  MP_RegisterOperator("MP_calcPixelGradationHSLLagrange", &MP_calcPixelGradationHSLLagrange);
  MP_RegisterOperatorArgs("MP_calcPixelGradationHSLLagrange", MP_GradationHSLLagrangeArgs);
  MP_RegisterOperator("MP_calcPixelGradationHSVLagrange", &MP_calcPixelGradationHSVLagrange);
  MP_RegisterOperatorArgs("MP_calcPixelGradationHSVLagrange", MP_GradationHSVLagrangeArgs);
}
