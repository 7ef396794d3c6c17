#include "operators/artistic/warp_plastics.h"

#include <cmath>

#include "core/mathutil.h"
#include "core/parameters.h"
#include "framework/index_guard.h"
#include "framework/kernel_weights.h"
#include "framework/operator_registry.h"
#include "image/copy_transform.h"
#include "mp_params.h"
#include "operators/frame/relief_tables.h"
#include "operators/frame/driver_frame.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/artistic/warp_plastics_args.h"
#include "framework/operator_args_view.h"

namespace {

// ---------------------------------------------------------------- Warp

constexpr int kWarpLayerRow = 4;
constexpr int kWarpGeometryRow = 5;
constexpr int kWarpCurveRow = 3;
constexpr float kMaxWarpKernelSize = 500.0f;

// Eight times the frame's passes, progress after each: a pixel averages up
// to 5010 samples. Rows go to the scratch buffer, the source is read whole.
constexpr MP_FramePolicy kWarpPolicy = {MP_PassRule::RowsPerThread, 8, MP_BandEndRule::SinglePrecision,
                                        MP_ProgressCadence::EveryPass, MP_FrameOutput::WorkBuffer};

struct WarpOp {
  const uint16_t* src;
  int width;
  float xc, yc;
  int len;
  float diagonal;
  float glow;
  float lumr, lumg, lumb;

  int Row(int y) const { return y; }

  void Effect(int y, int x, const uint16_t* s, const float* S, float* E) const {
    const float lum0 = lumr * S[0] + lumg * S[1] + lumb * S[2];
    const float ddx = xc - float(x), ddy = yc - float(y);
    const float dist = std::sqrt(ddx * ddx + ddy * ddy);
    const int len2 = MP_TruncToRange(float(len) * dist / diagonal, 1, len);
    const float add = 0.0003f * float(len) / float(len2);
    float x1 = float(x), y1 = float(y);
    uint32_t sum[3] = {0, 0, 0};
    for (int i = 0; i < len2; ++i) {
      const uint16_t* q = src + (size_t(uint32_t(int(y1))) * uint32_t(width) + uint32_t(int(x1))) * 3;
      sum[0] += q[0];
      sum[1] += q[1];
      sum[2] += q[2];
      x1 += (xc - x1) * add;
      y1 += (yc - y1) * add;
    }
    const float v = MP_SharedFloatTable[uint32_t(int(lum0 * 65535.0f)) & 0xFFFFu];
    for (int c = 0; c < 3; ++c) {
      float a = float(sum[c]) * MP_U16_TO_FLOAT / float(len2);
      const float g = MP_MinF(S[c] * S[c] * 0.707f + a * a * 0.707f, 1.0f);
      a = a + (g - a) * glow;
      E[c] = S[c] + (a - S[c]) * v;
    }
    (void)s;
  }
};

// ---------------------------------------------------------------- Plastics

constexpr int kPlasticsLayerRow = 3;
constexpr int kPlasticsGeometryRow = 4;
constexpr float kMaxPlasticsKernelSize = 50.0f;

constexpr MP_FramePolicy kPlasticsPolicy = {MP_PassRule::RowsPerThread, 64, MP_BandEndRule::SinglePrecision,
                                            MP_ProgressCadence::EveryPass, MP_FrameOutput::Direct};

struct PlasticsOp {
  const float* plane;  // luminance, width x height
  MP_KernelWalk walk;
  float lightx, lighty, lightz, light2;

  int Row(int y) const { return y; }

  void Effect(int y, int x, const uint16_t*, const float* S, float* E) const {
    const float lum0 = plane[size_t(y) * size_t(walk.width) + size_t(x)];
    const MP_ReliefSlope n = MP_ReliefSlopeAt(walk, plane, x, y, lum0);
    const float dot = n.sx * lightx + n.sy * lighty + lightz;
    const float angle = dot / std::sqrt((n.sx * n.sx + n.sy * n.sy + 1.0f) * light2);
    const int k = MP_TruncToRange(angle * 65535.0f, -65535, 65535);
    const float s = MP_SharedFloatTable[k < 0 ? -k : k];
    E[0] = MP_MaxF(S[0], s);
    E[1] = MP_MaxF(S[1], s);
    E[2] = MP_MaxF(S[2], s);
  }
};

}  // namespace

int MP_calcPixelWarp(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                     MP_Params* params) {
  const MP_ArgView<MP_WarpArgs> named(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_FrameArgs args{width,         height,          src, dst, srcPixelBytes, dstPixelBytes, params,
                          kWarpLayerRow, kWarpGeometryRow};
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, kWarpPolicy, args);
  if (rc != MP_SUCCESS || run.empty) return rc;
  MP_FillSharedCurveTable(params, kWarpCurveRow, MP_MinI(16, MP_UI_GetIdealThreadCount()));

  const float length = named.get<"rayLength">() * kMaxWarpKernelSize + 1.0f;
  WarpOp op{};
  op.src = src;
  op.width = width;
  // The ray must stay inside the picture: a centre outside it is held to
  // the nearest pixel.
  op.xc = MP_ClampF(named.get<"centreX">() * float(width), 0.0f, float(width - 1));
  op.yc = MP_ClampF(named.get<"centreY">() * float(height), 0.0f, float(height - 1));
  if (op.xc != op.xc) op.xc = 0.0f;
  if (op.yc != op.yc) op.yc = 0.0f;
  op.len = MP_TruncToRange(length * 10.0f, 1, 5010);
  op.diagonal = std::sqrt(float(width) * float(width) + float(height) * float(height));
  op.glow = named.get<"glow">();
  op.lumr = params->lumr;
  op.lumg = params->lumg;
  op.lumb = params->lumb;
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

int MP_calcPixelPlastics(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                         MP_Params* params) {
  const MP_ArgView<MP_PlasticsArgs> named(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_FrameArgs args{
      width, height, src, dst, srcPixelBytes, dstPixelBytes, params, kPlasticsLayerRow, kPlasticsGeometryRow};
  uint64_t planeBytes = 0;
  if (width > 0 && height > 0 &&
      __builtin_mul_overflow(uint64_t(width) * uint64_t(height), uint64_t(4), &planeBytes))
    return MP_OUTOFMEMORY;
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, kPlasticsPolicy, args, planeBytes);
  if (rc != MP_SUCCESS || run.empty) return rc;
  float* plane = reinterpret_cast<float*>(run.extra);
  const int kernelsize = MP_TruncToRange(named.get<"radius">() * kMaxPlasticsKernelSize *
                                             params->previewscalingfactor * params->unit_kernel_multiplier,
                                         1, MP_RELIEF_TABLE_HALF);
  PlasticsOp op{};
  op.plane = plane;
  op.walk = MP_PrepareRelief(run.job, plane, kernelsize, named.get<"strength">() * 2.0f + 0.001f);
  op.lightx = named.get<"lightDirectionX">() - 0.5f;
  op.lighty = named.get<"lightDirectionY">() - 0.5f;
  op.lightz = 0.1f;
  op.light2 = op.lightx * op.lightx + op.lighty * op.lighty + op.lightz * op.lightz;
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

void MP_RegisterWarpPlastics() {
  MP_RegisterOperator("MP_calcPixelWarp", &MP_calcPixelWarp);
  MP_RegisterOperatorArgs("MP_calcPixelWarp", MP_WarpArgs);
  MP_RegisterOperator("MP_calcPixelPlastics", &MP_calcPixelPlastics);
  MP_RegisterOperatorArgs("MP_calcPixelPlastics", MP_PlasticsArgs);
}
