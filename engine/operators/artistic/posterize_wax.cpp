#include "operators/artistic/posterize_wax.h"

#include <cmath>

#include "core/mathutil.h"
#include "framework/index_guard.h"
#include "framework/operator_registry.h"
#include "image/copy_transform.h"
#include "mp_params.h"
#include "operators/frame/relief_tables.h"
#include "operators/frame/driver_frame.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/artistic/posterize_wax_args.h"
#include "framework/operator_args_view.h"

namespace {

// ---------------------------------------------------------------- Posterize

constexpr MP_FramePolicy kPosterizePolicy = {MP_PassRule::RowsPerThread, 64, MP_BandEndRule::SinglePrecision,
                                             MP_ProgressCadence::Every4th, MP_FrameOutput::Direct};

struct LumWeights {
  int32_t wr, wg, wb;
  explicit LumWeights(const MP_Params& p)
      : wr(int32_t(p.lumr * 16384.0f)), wg(int32_t(p.lumg * 16384.0f)), wb(int32_t(p.lumb * 16384.0f)) {}
  uint32_t Index(const uint16_t* s) const {
    const int64_t l = (int64_t(s[0]) * wr + int64_t(s[1]) * wg + int64_t(s[2]) * wb) >> 14;
    return uint32_t(l < 0 ? 0 : (l > 65535 ? 65535 : l));
  }
};

inline uint16_t ScaleChannel(uint16_t v, float f) {
  const float s = float(v) * f;
  return s >= 65535.0f ? uint16_t(65535) : uint16_t(MP_TruncToRange(s, 0, 65535));
}

struct PosterizeOp {
  LumWeights lum;

  int Row(int y) const { return y; }
  void Plain(int, int, const uint16_t* s, uint16_t* d) const {
    const float f = MP_SharedFloatTable[lum.Index(s)];
    d[0] = ScaleChannel(s[0], f);
    d[1] = ScaleChannel(s[1], f);
    d[2] = ScaleChannel(s[2], f);
  }
  void Effect(int, int, const uint16_t* s, const float*, float* E) const {
    const float f = MP_SharedFloatTable[lum.Index(s)];
    for (int c = 0; c < 3; ++c) E[c] = MP_MinF(1.0f, float(s[c]) * f / 65535.0f);
  }
};

// ---------------------------------------------------------------- WaxPaint

constexpr float kMaxWaxKernelSize = 50.0f;

constexpr MP_FramePolicy kWaxPolicy = {MP_PassRule::RowsPerThread, 64, MP_BandEndRule::SinglePrecision,
                                       MP_ProgressCadence::EveryPass, MP_FrameOutput::Direct};

struct WaxOp {
  const float* plane;
  MP_KernelWalk walk;
  float lx, ly, lz, lightLen;
  float lumr, lumg, lumb;

  int Row(int y) const { return y; }

  float Response(int x, int y, float centre) const {
    const MP_ReliefSlope n = MP_ReliefSlopeAt(walk, plane, x, y, centre);
    const float a = (n.sx * lx + n.sy * ly + lz) / (std::sqrt(n.sx * n.sx + n.sy * n.sy + 1.0f) * lightLen);
    const int k = MP_TruncToRange(a * 65535.0f, -65535, 65535);
    return MP_SharedFloatTable[k < 0 ? -k : k];
  }
  void Plain(int y, int x, const uint16_t* s, uint16_t* d) const {
    const float f = Response(x, y, plane[size_t(y) * size_t(walk.width) + size_t(x)]);
    d[0] = ScaleChannel(s[0], f);
    d[1] = ScaleChannel(s[1], f);
    d[2] = ScaleChannel(s[2], f);
  }
  void Effect(int y, int x, const uint16_t* s, const float* S, float* E) const {
    const float c = (lumr * float(s[0]) + lumg * float(s[1]) + lumb * float(s[2])) / 65535.0f;
    const float f = Response(x, y, c);
    E[0] = S[0] * f;
    E[1] = S[1] * f;
    E[2] = S[2] * f;
  }
};

}  // namespace

void MP_MT_PosterizeTableWorker(TaskFuncParams t) {
  const float d = *static_cast<const float*>(t.pJob);
  for (uint32_t i = t.iFirstRow; i < t.iEndRow; ++i) {
    if (i == 0) {
      MP_SharedFloatTable[0] = 0.0f;
      continue;
    }
    const float x = float(i) * MP_U16_TO_FLOAT;
    MP_SharedFloatTable[i] = (x - std::fmod(x, d)) / x * 0.99f + 0.005f;
  }
}

void MP_FillPosterizeTable(float d) {
  TaskFuncParams t{};
  t.pJob = &d;
  MP_DispatchBands(&MP_MT_PosterizeTableWorker, t, 65536u, MP_UI_GetIdealThreadCount());
}

int MP_calcPixelPosterize(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_PosterizeArgs> named(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_FrameArgs args{
      width, height, src, dst, srcPixelBytes, dstPixelBytes, params, named.LayerRow(), named.AreasRow()};
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, kPosterizePolicy, args);
  if (rc != MP_SUCCESS || run.empty) return rc;
  MP_FillPosterizeTable((0.3f - 0.3f * named.get<"levels">()) * 0.99f + 0.005f);
  MP_FrameRunPasses(run, PosterizeOp{LumWeights(*params)});
  return MP_FrameEnd(run);
}

int MP_calcPixelWaxPaint(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                         MP_Params* params) {
  const MP_ArgView<MP_WaxPaintArgs> named(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_FrameArgs args{
      width, height, src, dst, srcPixelBytes, dstPixelBytes, params, named.LayerRow(), named.AreasRow()};
  uint64_t planeBytes = 0;
  if (width > 0 && height > 0 &&
      __builtin_mul_overflow(uint64_t(width) * uint64_t(height), uint64_t(4), &planeBytes))
    return MP_OUTOFMEMORY;
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, kWaxPolicy, args, planeBytes);
  if (rc != MP_SUCCESS || run.empty) return rc;
  const int r = MP_TruncToRange(
      named.get<"radius">() * kMaxWaxKernelSize * params->previewscalingfactor * params->unit_kernel_multiplier, 1,
      MP_RELIEF_TABLE_HALF);
  WaxOp op{};
  op.plane = reinterpret_cast<float*>(run.extra);
  op.walk =
      MP_PrepareRelief(run.job, reinterpret_cast<float*>(run.extra), r, named.get<"strength">() * 2.0f + 0.001f);
  op.lx = named.get<"lightDirectionX">() - 0.5f;
  op.ly = named.get<"lightDirectionY">() - 0.5f;
  op.lz = 0.1f;
  op.lightLen = std::sqrt(op.lx * op.lx + op.ly * op.ly + op.lz * op.lz);
  op.lumr = params->lumr;
  op.lumg = params->lumg;
  op.lumb = params->lumb;
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

void MP_RegisterPosterizeWaxPaint() {
  MP_RegisterOperator("MP_calcPixelPosterize", &MP_calcPixelPosterize);
  MP_RegisterOperatorArgs("MP_calcPixelPosterize", MP_PosterizeArgs);
  MP_RegisterOperator("MP_calcPixelWaxPaint", &MP_calcPixelWaxPaint);
  MP_RegisterOperatorArgs("MP_calcPixelWaxPaint", MP_WaxPaintArgs);
}
