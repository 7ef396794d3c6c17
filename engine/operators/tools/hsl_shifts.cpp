// Hue, saturation and value shifts: all pixels alike on the RGB or the RYB
// hue wheel (under a masking curve of the luminance), or only pixels that
// resemble a target colour.
#include <cmath>

#include "core/colormath.h"
#include "core/mathutil.h"
#include "framework/index_guard.h"
#include "framework/operator_registry.h"
#include "framework/splines.h"
#include "mp_params.h"
#include "mp_types.h"
#include "operators/frame/driver_frame.h"
#include "framework/tonal_tables.h"
#include "framework/hue_model.h"
#include "operators/tools/tools.h"
#include "operators/families.h"
#include "operators/tools/hsl_shifts_args.h"
#include "framework/operator_args_view.h"

namespace {

struct Shifts {
  float dh, ds, dv;
};

template <const auto& Table>
Shifts ReadShifts(const MP_Params* params) {
  const MP_ArgView<Table> p(params);
  return {p.template get<"hue">() - 0.5f, p.template get<"saturation">() * 2.0f - 1.0f,
          p.template get<"brightness">() * 2.0f - 1.0f};
}

template <bool RYB>
struct HSLOp {
  Shifts sh;
  const MP_Params* params;

  int Row(int) const { return 0; }
  void Effect(int, int, const uint16_t*, const float* S, float* E) const {
    const float l = params->lumg * S[1] + params->lumr * S[0] + params->lumb * S[2];
    float h, s, v;
    MP_HueModelFromRGB(S[0], S[1], S[2], &h, &s, &v);
    v = MP_ClampF(v + sh.dv, 0.0f, 1.0f);
    s = s + sh.ds;
    s = s > 1.0f ? 1.0f : (s < 0.001f ? 0.001f : s);
    if constexpr (RYB) {
      h = MP_RYBHueToRGBHue(MP_WrapHue(MP_RGBHueToRYBHue(h) + sh.dh * 360.0f));
    } else {
      h = MP_WrapHue(h + sh.dh * 360.0f);
    }
    float n[3] = {S[0], S[1], S[2]};
    MP_HueModelToRGB(h * 0.016666666f, s, v, n);
    const float w = MP_CurveTable[uint32_t(MP_TruncToRange(l * 65535.0f, -(1 << 30), 1 << 30)) & 0xFFFFu];
    for (int c = 0; c < 3; ++c) E[c] = (1.0f - w) * S[c] + w * n[c];
  }
};

struct AdjustHSLOp {
  Shifts sh;
  float T;
  float th, ts, tv;

  int Row(int) const { return 0; }
  void Effect(int, int, const uint16_t*, const float* S, float* E) const {
    float h, s, v;
    MP_HueModelFromRGB(S[0], S[1], S[2], &h, &s, &v);
    const float e = MP_Fabs(th - h);
    const float dd = MP_MinF(e, 360.0f - e);
    const float Wh = MP_MaxF(0.0f, 1.0f - dd / 360.0f - T) / (1.0f - T);
    const float W = Wh * (1.0f - MP_Fabs(ts - s)) * (1.0f - MP_Fabs(tv - v));
    v = MP_ClampF(v + W * sh.dv * 0.25f, 0.0f, 1.0f);
    s = s + W * sh.ds * s * 2.0f;
    s = s > 1.0f ? 1.0f : (s < 0.001f ? 0.001f : s);
    h = MP_WrapHue(h + W * sh.dh * 360.0f);
    E[0] = S[0], E[1] = S[1], E[2] = S[2];
    MP_HueModelToRGB(h * 0.016666666f, s, v, E);
  }
};

static_assert(MP_SameArgLayout(MP_HSLArgs, MP_RYBHSLArgs));

template <bool RYB>
int ShiftDriver(int width, int height, uint16_t* src, uint16_t* dst, int sb, int db, MP_Params* params) {
  MP_FrameRun run;
  const int rc =
      MP_FrameBegin(run, MP_FRAME_TONAL,
                    MP_FrameArgs{width, height, src, dst, sb, db, params, MP_ArgView<MP_HSLArgs>::LayerRow(),
                                 MP_ArgView<MP_HSLArgs>::AreasRow()});
  if (rc != MP_SUCCESS || run.empty) return rc;
  MP_RunTableJob(&MP_MT_SplineLUTRow3Worker, nullptr, params, MP_UI_GetIdealThreadCount());
  constexpr const auto& table = RYB ? MP_RYBHSLArgs : MP_HSLArgs;
  MP_FrameRunPasses(run, HSLOp<RYB>{ReadShifts<table>(params), params});
  return MP_FrameEnd(run);
}

}  // namespace

int MP_calcPixelHSL(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                    MP_Params* params) {
  return ShiftDriver<false>(width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

int MP_calcPixelRYBHSL(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                       MP_Params* params) {
  return ShiftDriver<true>(width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

int MP_calcPixelAdjustHSL(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_AdjustHSLArgs> args(params);
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, MP_FRAME_TONAL,
                               MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                            args.LayerRow(), args.AreasRow()});
  if (rc != MP_SUCCESS || run.empty) return rc;
  AdjustHSLOp op{};
  op.sh = ReadShifts<MP_AdjustHSLArgs>(params);
  op.T = powf(args.get<"tolerance">(), 0.1f) * 0.4f + 0.55f;
  MP_HueModelFromRGB(args.get<"targetColourRed">(), args.get<"targetColourGreen">(),
                     args.get<"targetColourBlue">(), &op.th, &op.ts, &op.tv);
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

void MP_RegisterHSLShifts() {
  MP_RegisterOperator("MP_calcPixelHSL", &MP_calcPixelHSL);
  MP_RegisterOperatorArgs("MP_calcPixelHSL", MP_HSLArgs);
  MP_RegisterOperator("MP_calcPixelRYBHSL", &MP_calcPixelRYBHSL);
  MP_RegisterOperatorArgs("MP_calcPixelRYBHSL", MP_RYBHSLArgs);
  MP_RegisterOperator("MP_calcPixelAdjustHSL", &MP_calcPixelAdjustHSL);
  MP_RegisterOperatorArgs("MP_calcPixelAdjustHSL", MP_AdjustHSLArgs);
}
