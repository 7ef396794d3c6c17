// Hue-sector shift and exposure: six sectors of 60 degrees (red, yellow,
// green, cyan, blue, magenta), each with its own angle or exposure, fading
// out towards the sector's edges. The hue is analysed on the squared
// channels.
#include <cmath>

#include "core/lookup_tables.h"
#include "core/mathutil.h"
#include "framework/index_guard.h"
#include "framework/operator_registry.h"
#include "framework/splines.h"
#include "image/copy_transform.h"
#include "mp_params.h"
#include "mp_types.h"
#include "operators/frame/driver_frame.h"
#include "framework/tonal_tables.h"
#include "framework/hue_model.h"
#include "operators/tools/tools.h"
#include "operators/families.h"
#include "operators/tools/hue_sectors_args.h"
#include "framework/operator_args_view.h"

namespace {

// Power tables of hue shift: s^0.1, t^0.6, t^0.8 and t^0.5 (also the root
// out of the squared domain).
float* const kPow01 = MP_SharedFloatTable;
float* const kPow06 = MP_CurveTable;
float* const kPow08 = MP_SharedFloatTable3;
float* const kPow05 = MP_SharedDiffTable;

void HueShiftTableWorker(TaskFuncParams t) {
  for (uint32_t i = t.iFirstRow; i < t.iEndRow; ++i) {
    const float x = float(i) * MP_U16_TO_FLOAT;
    kPow01[i] = powf(x, 0.1f);
    kPow06[i] = powf(x, 0.6f);
    kPow08[i] = powf(x, 0.8f);
    kPow05[i] = powf(x, 0.5f);
  }
}

struct Analysis {
  float hue, sat, V;
  int sector;      // 0 red .. 5 magenta
  float distance;  // |hue - centre| in degrees
};

Analysis Analyse(const float* c) {
  Analysis a;
  float v;
  MP_HueModelFromRGB(c[0] * c[0], c[1] * c[1], c[2] * c[2], &a.hue, &a.sat, &v);
  a.V = v;
  const float h = a.hue;
  if (h >= 330.0f || h < 30.0f) {
    a.sector = 0;
    a.distance = h >= 330.0f ? 360.0f - h : h;
  } else {
    a.sector = int((h - 30.0f) / 60.0f) + 1;
    if (a.sector > 5) a.sector = 5;
    // Sector edges lie at 30 + 60k exactly: the comparisons decide.
    while (a.sector > 1 && h < 30.0f + 60.0f * float(a.sector - 1)) --a.sector;
    while (a.sector < 5 && h >= 30.0f + 60.0f * float(a.sector)) ++a.sector;
    a.distance = MP_Fabs(h - 60.0f * float(a.sector));
  }
  return a;
}

struct HueShiftOp {
  float angle[6];

  int Row(int) const { return 0; }
  template <bool Blend>
  void Compute(const float* c, float* E) const {
    const Analysis a = Analyse(c);
    const float t = 1.0f - a.distance / 30.0f;
    float w;
    const int ti = MP_TruncToRange(65535.0f - a.distance * 2184.5f, 0, 65535);
    switch (a.sector) {
      case 0:
      case 1: w = t; break;
      case 2: w = kPow08[ti]; break;
      case 4: w = Blend ? sqrtf(MP_MaxF(t, 0.0f)) : kPow05[ti]; break;
      default: w = kPow06[ti]; break;
    }
    const float nh = MP_WrapHue(a.hue + angle[a.sector]);
    const float s = MP_ClampF(a.sat, 0.001f, 1.0f);
    w = w * kPow01[MP_TruncToRange(s * 65535.0f, 0, 65535)];
    float n[3];
    if (!MP_HueModelToRGB(nh / 60.0f, s, a.V, n)) {
      E[0] = c[0], E[1] = c[1], E[2] = c[2];
      return;
    }
    for (int k = 0; k < 3; ++k) {
      const float root = kPow05[MP_TruncToRange(n[k] * 65535.0f, 0, 65535)];
      E[k] = w * root + (1.0f - w) * c[k];
    }
  }
  void Plain(int, int, const uint16_t* s, uint16_t* d) const {
    float S[3], E[3];
    for (int k = 0; k < 3; ++k) S[k] = float(s[k]) * MP_U16_TO_FLOAT;
    Compute<false>(S, E);
    MP_FrameStore(d, E);
  }
  void Effect(int, int, const uint16_t*, const float* S, float* E) const { Compute<true>(S, E); }
};

struct HueExposeOp {
  float amount[6];
  const MP_Params* params;

  int Row(int) const { return 0; }
  void Effect(int, int, const uint16_t*, const float* c, float* E) const {
    const float l = c[1] * params->lumg + c[0] * params->lumr + c[2] * params->lumb;
    const Analysis a = Analyse(c);
    const float t = MP_MaxF(1.0f - a.distance * 0.0333333f, 0.0f);
    const float k = sqrtf(t) * a.sat * amount[a.sector];
    const float ratio = (k + 1.0f) * l / (l + 0.001f);
    for (int i = 0; i < 3; ++i) E[i] = MP_ClampF(c[i] * ratio, 0.0f, 1.0f);
  }
};

MP_FrameArgs Args(int width, int height, uint16_t* src, uint16_t* dst, int sb, int db, MP_Params* p) {
  return MP_FrameArgs{width, height, src, dst, sb, db, p, 6, 7};
}

}  // namespace

int MP_calcPixelHueShift(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                         MP_Params* params) {
  MP_FrameRun run;
  const int rc =
      MP_FrameBegin(run, MP_FRAME_TONAL, Args(width, height, src, dst, srcPixelBytes, dstPixelBytes, params));
  if (rc != MP_SUCCESS || run.empty) return rc;
  HueShiftOp op{};
  const MP_ArgView<MP_HueShiftArgs> args(params);
  for (int k = 0; k < 6; ++k) op.angle[k] = args.series<"red", "magenta">(k) * 360.0f - 180.0f;
  MP_RunTableJob(&HueShiftTableWorker, nullptr, params, MP_TableJobTasks());
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

int MP_calcPixelHueExpose(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params) {
  MP_FrameRun run;
  const int rc =
      MP_FrameBegin(run, MP_FRAME_TONAL, Args(width, height, src, dst, srcPixelBytes, dstPixelBytes, params));
  if (rc != MP_SUCCESS || run.empty) return rc;
  HueExposeOp op{};
  const MP_ArgView<MP_HueExposeArgs> args(params);
  for (int k = 0; k < 6; ++k) op.amount[k] = args.series<"red", "magenta">(k) * 2.0f - 1.0f;
  op.params = params;
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

void MP_RegisterHueSectors() {
  MP_RegisterOperator("MP_calcPixelHueShift", &MP_calcPixelHueShift);
  MP_RegisterOperatorArgs("MP_calcPixelHueShift", MP_HueShiftArgs);
  MP_RegisterOperator("MP_calcPixelHueExpose", &MP_calcPixelHueExpose);
  MP_RegisterOperatorArgs("MP_calcPixelHueExpose", MP_HueExposeArgs);
}
