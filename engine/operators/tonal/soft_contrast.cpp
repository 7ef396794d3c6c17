// Soft contrast and soft detail: each pixel against a heavily smoothed
// half-scale luminance plane, by an overlay gain (soft contrast) or the
// square root of the luminance ratio (soft detail), under a masking curve.
// Both read the source and write the destination; in place is the same.
#include <cmath>

#include "framework/kernel_weights.h"
#include "core/mathutil.h"
#include "core/progress.h"
#include "framework/index_guard.h"
#include "framework/operator_registry.h"
#include "framework/splines.h"
#include "mp_params.h"
#include "mp_types.h"
#include "operators/frame/driver_frame.h"
#include "operators/frame/entry_check.h"
#include "operators/tonal/soft_scheme.h"
#include "operators/tonal/tonal.h"
#include "framework/tonal_tables.h"
#include "operators/frame/luminance_plane.h"
#include "operators/families.h"
#include "operators/tonal/soft_contrast_args.h"
#include "framework/operator_args_view.h"

namespace {

struct PlaneRow {
  const int16_t* plane;
  size_t width;
  const int16_t* Row(int y) const { return plane + size_t(uint32_t(y)) * width; }
};

struct SoftContrastOp {
  PlaneRow p;
  float absS;
  const MP_Params* params;

  const int16_t* Row(int y) const { return p.Row(y); }
  void Plain(const int16_t* row, int x, const uint16_t* s, uint16_t* d) const {
    const float L =
        (params->lumg * float(s[1]) + params->lumr * float(s[0]) + params->lumb * float(s[2])) * MP_U16_TO_FLOAT;
    const float k = MP_SoftOverlayGain(L, float(row[x]) * MP_SOFT_PLANE_TO_FLOAT, absS);
    const float w = MP_CurveTable[uint32_t(MP_TruncToRange(L * 65535.0f, 0, 1 << 30)) & 0xFFFFu];
    const float g = w * k + (1.0f - w);
    for (int c = 0; c < 3; ++c) d[c] = uint16_t(MP_TruncToRange(MP_MinF(g * float(s[c]), 65535.0f), 0, 65535));
  }
  void Effect(const int16_t* row, int x, const uint16_t*, const float* S, float* E) const {
    const float L = params->lumg * S[1] + params->lumr * S[0] + params->lumb * S[2];
    const float k = MP_SoftOverlayGain(L, float(row[x]) * MP_SOFT_PLANE_TO_FLOAT, absS);
    const float w = MP_CurveTable[uint32_t(MP_TruncToRange(L * 65535.0f, 0, 1 << 30)) & 0xFFFFu];
    for (int c = 0; c < 3; ++c) E[c] = (1.0f - w) * S[c] + w * MP_MinF(k * S[c], 1.0f);
  }
};

struct SoftDetailOp {
  PlaneRow p;
  float s;
  const MP_Params* params;

  const int16_t* Row(int y) const { return p.Row(y); }
  void Plain(const int16_t* row, int x, const uint16_t* px, uint16_t* d) const {
    const float Ls = params->lumg * float(px[1]) + params->lumr * float(px[0]) + params->lumb * float(px[2]);
    const float w = MP_CurveTable[uint32_t(MP_TruncToRange(Ls, 0, 1 << 30)) & 0xFFFFu];
    const float m = float(row[x]) * MP_SOFT_PLANE_TO_FLOAT;
    const float dd = sqrtf(MP_MaxF(Ls * MP_U16_TO_FLOAT / (m + 0.001f), 0.0f));
    const float k = dd * s + (1.0f - s);
    const float g = k * w + (1.0f - w);
    for (int c = 0; c < 3; ++c) d[c] = uint16_t(MP_TruncToRange(float(px[c]) * g, 0, 65535));
  }
  void Effect(const int16_t* row, int x, const uint16_t*, const float* S, float* E) const {
    const float L = params->lumg * S[1] + params->lumr * S[0] + params->lumb * S[2];
    const float m = float(row[x]) * MP_SOFT_PLANE_TO_FLOAT;
    const float k = sqrtf(MP_MaxF(L / (m + 0.001f), 0.0f)) * s + (1.0f - s);
    const float w = MP_CurveTable[uint32_t(MP_TruncToRange(L * 65535.0f, 0, 1 << 30)) & 0xFFFFu];
    for (int c = 0; c < 3; ++c) E[c] = (1.0f - w) * S[c] + w * MP_ClampF(k * S[c], 0.0f, 1.0f);
  }
};

enum class Kind { Contrast, Detail };

struct SoftValues {
  float sigma, s;
};

// Both operators' layer and areas rows, which the shared driver passes on.
static_assert(MP_ArgView<MP_SoftContrastArgs>::LayerRow() == MP_ArgView<MP_SoftDetailArgs>::LayerRow() &&
              MP_ArgView<MP_SoftContrastArgs>::AreasRow() == MP_ArgView<MP_SoftDetailArgs>::AreasRow());

SoftValues Values(Kind kind, const MP_Params* params) {
  if (kind == Kind::Contrast) {
    const MP_ArgView<MP_SoftContrastArgs> p(params);
    return {0.25f * p.get<"smoothing">(), 8.0f * p.get<"strength">() - 4.0f};
  }
  const MP_ArgView<MP_SoftDetailArgs> p(params);
  return {0.25f * p.get<"smoothing">() + 0.01f, 2.0f * p.get<"details">() - 1.0f};
}

// Plane, smoothing and the operator pass of a begun run; `in` is the image
// the plane and the pass read.
void RunSoft(Kind kind, MP_FrameRun& run, const uint16_t* in, int16_t* plane, int16_t* temporary, bool smooth) {
  const MP_FrameArgs& a = run.args;
  const SoftValues v = Values(kind, a.params);
  MP_FillCurveTable(a.params, 2, MP_TableJobTasks());
  MP_SoftLuminancePlane(a.width, a.height, in, plane, kind == Kind::Contrast && v.s < 0.0f, a.params);
  if (smooth) MP_SoftSmooth(a.width, a.height, plane, temporary, MP_SoftKernelSize(a.width, a.height, v.sigma), 2);
  const PlaneRow rows{plane, size_t(uint32_t(a.width))};
  if (kind == Kind::Contrast) MP_FrameRunPasses(run, SoftContrastOp{rows, MP_Fabs(v.s), a.params});
  else MP_FrameRunPasses(run, SoftDetailOp{rows, v.s, a.params});
}

void ReportEnd() { ProgressUpdate(g_iProgressStepId, g_fProgressScale + g_fProgressBase); }

int Driver(Kind kind, int width, int height, uint16_t* src, uint16_t* dst, int sb, int db, MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const uint64_t plane = MP_PlaneBytes(width, height, 2);
  MP_FrameRun run;
  const int rc = MP_FrameBegin(
      run, MP_FRAME_TONAL,
      MP_FrameArgs{width, height, src, dst, sb, db, params, MP_ArgView<MP_SoftContrastArgs>::LayerRow(),
                   MP_ArgView<MP_SoftContrastArgs>::AreasRow()},
      2 * plane);
  if (rc == MP_OUTOFMEMORY) ReportEnd();
  if (rc != MP_SUCCESS || run.empty) return rc;
  auto* p = reinterpret_cast<int16_t*>(run.extra);
  RunSoft(kind, run, src, p, p + plane / 2, true);
  ReportEnd();
  return MP_FrameEnd(run);
}

int Iter(Kind kind, int width, int height, uint16_t* image, MP_Params* params, int16_t* plane, uint16_t* work,
         int16_t* temporary) {
  if (!params) return MP_ZEROPOINTER;
  if (!plane || !work || (kind == Kind::Detail && !temporary)) {
    if (kind == Kind::Detail) ReportEnd();
    return MP_OUTOFMEMORY;
  }
  MP_FrameRun run;
  MP_FramePolicy policy = MP_FRAME_TONAL;
  if (kind == Kind::Detail) policy.progress = MP_ProgressCadence::Never;
  const int rc = MP_FrameBegin(
      run, policy,
      MP_FrameArgs{width, height, image, image, 6, 6, params, MP_ArgView<MP_SoftContrastArgs>::LayerRow(),
                   MP_ArgView<MP_SoftContrastArgs>::AreasRow()});
  if (rc != MP_SUCCESS || run.empty) return rc;
  RunSoft(kind, run, image, plane, temporary, temporary != nullptr);
  if (kind == Kind::Detail) ReportEnd();
  return MP_FrameEnd(run);
}

}  // namespace

int MP_calcPixelSoftContrast(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                             int dstPixelBytes, MP_Params* params) {
  return Driver(Kind::Contrast, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

int MP_calcPixelSoftDetail(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params) {
  return Driver(Kind::Detail, width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

int MP_CalcSoftContrastIter(int width, int height, uint16_t*, uint16_t* image, int, int, MP_Params* params,
                            int16_t* softPlane, uint16_t* work, int16_t* temporary) {
  return Iter(Kind::Contrast, width, height, image, params, softPlane, work, temporary);
}

int MP_CalcSoftDetailIter(int width, int height, uint16_t*, uint16_t* image, int, int, MP_Params* params,
                          int16_t* softPlane, uint16_t* work, int16_t* temporary) {
  return Iter(Kind::Detail, width, height, image, params, softPlane, work, temporary);
}

void MP_RegisterSoftContrast() {
  MP_RegisterOperator("MP_calcPixelSoftContrast", &MP_calcPixelSoftContrast);
  MP_RegisterOperatorArgs("MP_calcPixelSoftContrast", MP_SoftContrastArgs);
  MP_RegisterOperator("MP_calcPixelSoftDetail", &MP_calcPixelSoftDetail);
  MP_RegisterOperatorArgs("MP_calcPixelSoftDetail", MP_SoftDetailArgs);
}
