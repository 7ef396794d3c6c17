// Colour intensity and vibrance: a table pre-pass (the power curve and the
// mask curve), then the frame's passes with the per-pixel effect below.
#include "operators/colour/intensity.h"

#include <cmath>

#include "core/lookup_tables.h"
#include "core/mathutil.h"
#include "core/taskpool.h"
#include "framework/operator_registry.h"
#include "framework/splines.h"
#include "image/copy_transform.h"
#include "mp_types.h"
#include "operators/colour/table_frame.h"
#include "operators/frame/driver_frame.h"
#include "operators/families.h"
#include "operators/colour/intensity_args.h"
#include "framework/operator_args_view.h"

// The arguments of the operators of this file, by identifier: their tables
// share one layout, so the helpers read every operator's block through one view.
using NamedArgs = MP_ArgView<MP_ColorIntensityArgs>;
static_assert(MP_SameArgLayout(MP_ColorIntensityArgs, MP_ColorVibranceArgs) &&
              MP_SameArgLayout(MP_ColorIntensityArgs, MP_SmartColorVibranceArgs));

namespace {

// What the table pre-pass needs: exponent, normaliser, the block (mask curve row 1).
struct IntensityTableJob {
  float s;
  float q;
  const MP_Params* params;
};

void TableWorker(TaskFuncParams t) {
  const auto& j = *static_cast<const IntensityTableJob*>(t.pJob);
  for (uint32_t i = t.iFirstRow; i < t.iEndRow; ++i)
    MP_SharedFloatTable[i] = powf(logf(1.0f + float(i) * MP_U16_TO_FLOAT), j.s) * j.q;
  static_assert(MP_SameArgLayout(MP_ColorIntensityArgs, MP_ColorVibranceArgs) &&
                MP_SameArgLayout(MP_ColorIntensityArgs, MP_SmartColorVibranceArgs));
  const float* r = MP_ArgView<MP_ColorIntensityArgs>(j.params).cells<"masking">();
  MP_CalcSplineLUT(int(t.iFirstRow), int(t.iEndRow), MP_CurveTable, r[0], r[2], r[4], r[6], r[8], r[10], r[1],
                   r[3], r[5], r[7], r[9], r[11]);
}

struct IntensityOp {
  int variant;  // 0 intensity, 1 vibrance, 2 smart vibrance
  float p;      // raw slider value, for the vibrance weight
  const MP_Params* params;

  int Row(int) const { return 0; }
  // Components into 0.001..1.
  static void Source(const uint16_t* s, float* S) {
    for (int c = 0; c < 3; ++c) S[c] = float(s[c]) * MP_U16_TO_FLOAT * 0.999f + 0.001f;
  }
  void Effect(int, int, const uint16_t*, const float* S, float* E) const {
    MP_ColorIntensityPixel(variant, S, p, params, E);
  }
};

int Driver(int variant, int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
           MP_Params* params) {
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, MP_FRAME_COLOUR,
                               MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                            NamedArgs::LayerRow(), NamedArgs::AreasRow()});
  if (rc != MP_SUCCESS || run.empty) return rc;
  const float p = NamedArgs(params).get<"intensity">();
  const float s = MP_ColorIntensityExponent(p);
  IntensityTableJob table{s, 1.0f / powf(logf(2.0f), s), params};
  return MP_RunTableFrame(run, &table, &TableWorker, IntensityOp{variant, p, params});
}

}  // namespace
float MP_ColorIntensityExponent(float p) { return p < 0.5f ? 2.5f * p : (p - 0.375f) * 10.0f; }

void MP_ColorIntensityPixel(int variant, const float S[3], float p, const MP_Params* prm, float E[3]) {
  const float Y = prm->lumr * S[0] + prm->lumg * S[1] + prm->lumb * S[2];
  float t[3];
  for (int c = 0; c < 3; ++c) t[c] = MP_SharedFloatTable[uint32_t(int(S[c] * 65535.0f)) & 0xFFFFu];
  const float den = t[0] + t[1] + t[2];
  const float k = den > 0.0f ? (S[0] + S[1] + S[2]) / den : 1.0f;
  const float m = MP_CurveTable[uint32_t(int(Y * 65535.0f)) & 0xFFFFu];
  float I[3];
  for (int c = 0; c < 3; ++c) {
    const float e = MP_MinF(t[c] * k, 1.0f);
    I[c] = (1.0f - m) * S[c] + m * e;
  }
  if (variant == 0) {
    E[0] = I[0], E[1] = I[1], E[2] = I[2];
    return;
  }
  const float mx = MP_MaxF(S[0], MP_MaxF(S[1], S[2]));
  const float mn = MP_MinF(S[0], MP_MinF(S[1], S[2]));
  float delta = mx - mn;
  if (delta <= 0.0f) delta = 0.001f;
  float sat, x;
  if (mx == 0.0f) {
    sat = 0.0f;
    x = 150.0f / 180.0f;
  } else {
    sat = delta / mx;
    float hp;
    if (S[0] == mx) hp = (S[1] - S[2]) / delta;
    else if (S[1] == mx) hp = (S[2] - S[0]) / delta + 2.0f;
    else hp = (S[0] - S[1]) / delta + 4.0f;
    float h = 60.0f * hp;
    if (h < 0.0f) h += 360.0f;
    x = h >= 30.0f ? MP_Fabs(210.0f - h) / 180.0f : (h + 150.0f) / 180.0f;
  }
  float w = p >= 0.5f ? 1.0f - (sqrtf(x) + sat) * 0.5f : 1.0f - (0.6f * sat * sat + 0.4f * p);
  if (variant == 2) w = p >= 0.5f ? w * (1.0f - sat) : w * sat;
  for (int c = 0; c < 3; ++c) E[c] = (1.0f - w) * S[c] + w * I[c];
}

int MP_calcPixelColorIntensity(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params) {
  return Driver(0, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}
int MP_calcPixelColorVibrance(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params) {
  return Driver(1, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}
int MP_calcPixelSmartColorVibrance(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                   int dstPixelBytes, MP_Params* params) {
  return Driver(2, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

void MP_RegisterColorIntensity() {
  MP_RegisterOperator("MP_calcPixelColorIntensity", &MP_calcPixelColorIntensity);
  MP_RegisterOperatorArgs("MP_calcPixelColorIntensity", MP_ColorIntensityArgs);
  MP_RegisterOperator("MP_calcPixelColorVibrance", &MP_calcPixelColorVibrance);
  MP_RegisterOperatorArgs("MP_calcPixelColorVibrance", MP_ColorVibranceArgs);
  MP_RegisterOperator("MP_calcPixelSmartColorVibrance", &MP_calcPixelSmartColorVibrance);
  MP_RegisterOperatorArgs("MP_calcPixelSmartColorVibrance", MP_SmartColorVibranceArgs);
}
