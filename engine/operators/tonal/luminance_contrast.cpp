// Luminance contrast and soft astro detail, on the soft-contrast scheme:
// the overlay gain through a brightness gamma under a masking curve, mixed
// as a screen blend (luminance contrast), or with a strongly amplified
// strength mixed as a multiply blend (soft astro detail).
#include <cmath>

#include "framework/kernel_weights.h"
#include "core/buffers.h"
#include "core/mathutil.h"
#include "core/progress.h"
#include "framework/index_guard.h"
#include "framework/operator_registry.h"
#include "framework/splines.h"
#include "image/copy_transform.h"
#include "mp_params.h"
#include "mp_types.h"
#include "operators/frame/driver_frame.h"
#include "operators/frame/entry_check.h"
#include "operators/tonal/soft_scheme.h"
#include "operators/tonal/tonal.h"
#include "framework/tonal_tables.h"
#include "operators/frame/luminance_plane.h"
#include "operators/families.h"
#include "operators/tonal/luminance_contrast_args.h"
#include "framework/operator_args_view.h"

namespace {

struct Plane {
  const int16_t* plane;
  size_t width;
  const int16_t* Row(int y) const { return plane + size_t(uint32_t(y)) * width; }
};

inline uint32_t Index16(float v) { return uint32_t(MP_TruncToRange(v * 65535.0f, 0, 1 << 30)) & 0xFFFFu; }

struct LuminanceContrastOp {
  Plane p;
  float absS, a;
  const MP_Params* params;

  const int16_t* Row(int y) const { return p.Row(y); }
  void Effect(const int16_t* row, int x, const uint16_t*, const float* S, float* E) const {
    const float L = params->lumg * S[1] + params->lumr * S[0] + params->lumb * S[2];
    const float k = MP_SoftOverlayGain(L, float(row[x]) * MP_SOFT_PLANE_TO_FLOAT, absS);
    const float w = MP_CurveTable[Index16(L)];
    for (int c = 0; c < 3; ++c) {
      const float x0 = S[c];
      const float xr = MP_ClampF(k * x0, 0.0f, 1.0f);
      const float t = (1.0f - w) * x0 + w * MP_SharedFloatTable[Index16(xr)];
      E[c] = (1.0f - (1.0f - t) * (1.0f - x0)) * a + (1.0f - a) * x0;
    }
  }
};

struct SoftAstroOp {
  Plane p;
  float absS, a;
  const MP_Params* params;

  const int16_t* Row(int y) const { return p.Row(y); }
  void Plain(const int16_t* row, int x, const uint16_t* s, uint16_t* d) const {
    const float L =
        (params->lumg * float(s[1]) + params->lumr * float(s[0]) + params->lumb * float(s[2])) * MP_U16_TO_FLOAT;
    const float k = MP_SoftOverlayGain(L, float(row[x]) * MP_SOFT_PLANE_TO_FLOAT, absS);
    for (int c = 0; c < 3; ++c) {
      const float X = float(s[c]);
      const float out =
          (1.0f - a) * X + X * MP_U16_TO_FLOAT * MP_MinF(k * X, 65535.0f) * MP_U16_TO_FLOAT * 65535.0f * a;
      d[c] = uint16_t(MP_TruncToRange(out, 0, 65535));
    }
  }
  void Effect(const int16_t* row, int x, const uint16_t*, const float* S, float* E) const {
    const float L = params->lumg * S[1] + params->lumr * S[0] + params->lumb * S[2];
    const float k = MP_SoftOverlayGain(L, float(row[x]) * MP_SOFT_PLANE_TO_FLOAT, absS);
    for (int c = 0; c < 3; ++c) E[c] = (1.0f - a) * S[c] + a * S[c] * MP_MinF(k * S[c], 1.0f);
  }
};

}  // namespace

int MP_calcPixelLuminanceContrast(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                  int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_LuminanceContrastArgs> args(params);
  return MP_SoftPlaneFrame<MP_LuminanceContrastArgs>(
      width, height, src, dst, srcPixelBytes, dstPixelBytes, params, [&](MP_FrameRun& run, int16_t* plane) {
        const float p0 = args.get<"strength">();
        const float b = 2.0f * (1.0f - args.get<"brightness">());
        const float gamma = b <= 1.0f ? 0.9f * b + 0.1f : b * b * b;
        MP_FillGammaTable(gamma, MP_UI_GetIdealThreadCount());
        MP_FillCurveTable(params, args.Row<"masking">(), MP_UI_GetIdealThreadCount());
        // The plane and the pass read the source: the destination's content
        // plays no part, in place or not.
        MP_SoftLuminancePlane(width, height, src, plane, p0 > 0.0f, params);
        const float sigma = (args.get<"details">() + 0.001f) * 0.25f;
        MP_SoftSmooth(width, height, plane, nullptr, MP_SoftKernelSize(width, height, sigma), 3);
        const LuminanceContrastOp op{Plane{plane, size_t(uint32_t(width))}, MP_MaxF(2.0f * p0, 0.0f),
                                     sqrtf(MP_MaxF(p0, 0.0f)), params};
        MP_FrameRunPasses(run, op);
      });
}

int MP_calcPixelSoftAstroDetail(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_SoftAstroDetailArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, MP_FRAME_TONAL,
                               MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                            args.LayerRow(), args.AreasRow()},
                               MP_PlaneBytes(width, height, 2));
  if (rc == MP_OUTOFMEMORY) ProgressUpdate(g_iProgressStepId, g_fProgressScale + g_fProgressBase);
  if (rc != MP_SUCCESS || run.empty) return rc;
  auto* plane = reinterpret_cast<int16_t*>(run.extra);
  const float p0 = args.get<"strength">();
  const float s = 3.0f * p0 - 6.0f;
  const float sigma = (0.95f * powf(MP_MaxF(args.get<"smoothing">(), 0.0f), 1.7f) + 0.05f) * 0.6f;
  MP_SoftLuminancePlane(width, height, src, plane, s < 0.0f, params);
  MP_SoftSmooth(width, height, plane, nullptr, MP_SoftKernelSize(width, height, sigma), 2);
  const SoftAstroOp op{Plane{plane, size_t(uint32_t(width))}, MP_Fabs(s), powf(MP_MaxF(p0, 0.0f), 0.75f), params};
  MP_FrameRunPasses(run, op);
  ProgressUpdate(g_iProgressStepId, g_fProgressScale + g_fProgressBase);
  return MP_FrameEnd(run);
}

void MP_RegisterLuminanceContrast() {
  MP_RegisterOperator("MP_calcPixelLuminanceContrast", &MP_calcPixelLuminanceContrast);
  MP_RegisterOperatorArgs("MP_calcPixelLuminanceContrast", MP_LuminanceContrastArgs);
  MP_RegisterOperator("MP_calcPixelSoftAstroDetail", &MP_calcPixelSoftAstroDetail);
  MP_RegisterOperatorArgs("MP_calcPixelSoftAstroDetail", MP_SoftAstroDetailArgs);
}
