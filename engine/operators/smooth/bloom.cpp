// Image bloom and neon light: glow operators on the driver frame.
#include "operators/frame/entry_check.h"
#include "operators/smooth/bloom.h"

#include <cmath>
#include <memory>

#include "core/buffers.h"
#include "core/lookup_tables.h"
#include "core/mathutil.h"
#include "core/parameters.h"
#include "framework/index_guard.h"
#include "framework/kernel_weights.h"
#include "framework/operator_registry.h"
#include "framework/splines.h"
#include "image/box_blur.h"
#include "image/copy_transform.h"
#include "image/image_stats.h"
#include "operators/frame/driver_frame.h"
#include "operators/frame/wrapping_blur_args.h"
#include "framework/tonal_tables.h"
#include "operators/families.h"
#include "operators/smooth/bloom_args.h"
#include "framework/operator_args_view.h"

namespace {

constexpr float kU = MP_U16_TO_FLOAT;

// --- Image bloom ---------------------------------------------------------------

struct BloomOp {
  const uint16_t* plane;  // luminance of the source
  MP_KernelWalk walk;
  float s;     // strength
  float k[3];  // tint factor per channel

  int Row(int y) const { return y; }

  // The bloom colour E of the source colour P (0..1) before the clamp;
  // false when the window holds no neighbour (the pixel keeps its colour).
  bool Bloom(int x, int y, const float* P, float* E) const {
    const size_t w = size_t(walk.width);
    float sumW = 0.0f, sumL = 0.0f;
    MP_WalkKernel(walk, x, y, [&](int col, int ky, int kx) {
      const float wn = MP_KernelWeightRow(ky)[kx];
      sumW += wn;
      sumL += float(plane[size_t(y + ky) * w + size_t(col)]) * wn;
    });
    if (!(sumW > 0.0f)) return false;
    const uint16_t L0 = plane[size_t(y) * w + size_t(x)];
    const float Lavg = sumL * (1.0f / 65535.0f / sumW);
    const float q = MP_SqrtTable[L0];
    const float ratio = q / (float(L0) * kU + 0.001f);
    const float v = MP_CurveTable[L0];
    for (int c = 0; c < 3; ++c) {
      const float A = (ratio * P[c] + (1.0f - q)) * Lavg * k[c];
      const float e = (A * 1.7f) * A * s + (1.0f - s) * P[c];
      E[c] = e * v + P[c] * (1.0f - v);
    }
    return true;
  }

  void Plain(int y, int x, const uint16_t* s, uint16_t* d) const {
    const float P[3] = {float(s[0]) * kU, float(s[1]) * kU, float(s[2]) * kU};
    float E[3];
    if (!Bloom(x, y, P, E)) {
      d[0] = s[0], d[1] = s[1], d[2] = s[2];
      return;
    }
    for (int c = 0; c < 3; ++c) d[c] = uint16_t(MP_TruncToRange(MP_MinF(E[c], 1.0f) * 65535.0f, 0, 65535));
  }

  void Effect(int y, int x, const uint16_t*, const float* S, float* E) const {
    if (!Bloom(x, y, S, E)) E[0] = S[0], E[1] = S[1], E[2] = S[2];
  }
};

inline constexpr MP_FramePolicy kBloomPolicy = {MP_PassRule::RowsPerThread, 64, MP_BandEndRule::SinglePrecision,
                                                MP_ProgressCadence::EveryPass, MP_FrameOutput::Direct};

// --- Neon light ------------------------------------------------------------------

struct NeonOp {
  const int16_t* plane;  // the blurred glow
  int width;
  float n;  // intensity x 1/32767
  float neon[3];

  int Row(int y) const { return y; }
  float Glow(int y, int x) const { return float(plane[size_t(y) * size_t(width) + size_t(x)]) * n; }

  void Plain(int y, int x, const uint16_t* s, uint16_t* d) const {
    const float g = Glow(y, x);
    for (int c = 0; c < 3; ++c)
      d[c] =
          uint16_t(MP_TruncToRange(MP_MinF(g * neon[c] + MP_SharedFloatTable[s[c]], 1.0f) * 65535.0f, 0, 65535));
  }
  void Effect(int y, int x, const uint16_t*, const float* S, float* E) const {
    const float g = Glow(y, x);
    for (int c = 0; c < 3; ++c)
      E[c] = MP_MinF(g * neon[c] + MP_SharedFloatTable[MP_TruncToRange(S[c] * 65535.0f, 0, 65535)], 1.0f);
  }
};

// The match of a colour with the neon direction t: 32767 on the direction,
// 0 once a channel of the unit colour differs by 0.6 or more.
int16_t NeonMatch(const uint16_t* s, const MP_Vec3& t) {
  const MP_Vec3 u = MP_Normalize3(float(s[0]) * kU + 0.001f, float(s[1]) * kU + 0.001f, float(s[2]) * kU + 0.001f);
  const float d = MP_MaxF(MP_MaxF(MP_Fabs(t.x - u.x), MP_Fabs(t.y - u.y)), MP_Fabs(t.z - u.z));
  const float sg = MP_MaxF(1.0f - d - 0.4f, 0.0f) / 0.6f;
  const float s4 = sg * sg * sg * sg;
  return int16_t(MP_TruncToRange(MP_MinF(s4, 1.0f) * 32767.0f, 0, 32767));
}

}  // namespace

void MP_MT_ImageBloomWorker(TaskFuncParams p) { MP_FrameWorker<BloomOp>(false)(p); }
void MP_MT_ImageBloomBlendWorker(TaskFuncParams p) { MP_FrameWorker<BloomOp>(true)(p); }

int MP_calcPixelImageBloom(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                           int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_ImageBloomArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  // The radius is held to the 500 offsets of the kernel weight table.
  const MP_GridRadius rad = MP_GridRadiusOf(params, 500.0f);
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, kBloomPolicy,
                               MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                            args.LayerRow(), args.AreasRow()},
                               MP_PlaneBytes(width, height));
  if (rc != MP_SUCCESS || run.empty) return rc;
  const int T = MP_UI_GetIdealThreadCount();
  MP_FillKernelWeights(rad.r, 65535.0f / (float(rad.r) * float(rad.r)), MP_MinI(16, T), params);
  MP_FillCurveTable(params, args.Row<"masking">(), MP_TableJobTasks());
  auto* plane = reinterpret_cast<uint16_t*>(run.extra);
  MP_LuminancePlaneStage(src, plane, width, height, params);
  float tr = 0.0f, tg = 0.0f, tb = 0.0f;
  MP_GetWhiteValueFromTemperature(args.get<"colourTemperature">() * 15500.0f + 1000.0f, &tr, &tg, &tb);
  const float mc = (tg + tr + tb) * 0.33333f + 1.0f;
  const BloomOp op{plane,
                   MP_KernelWalk{width, height, rad.r, rad.step, params->lx, MP_UI_GetPanoramaMode() != 0},
                   args.get<"strength">() * 0.5f,
                   {mc - tr, mc - tg, mc - tb}};
  MP_detail::FrameTaskJob<BloomOp> job{&run.job, &op};
  MP_FrameDispatch(run, run.blend ? &MP_MT_ImageBloomBlendWorker : &MP_MT_ImageBloomWorker, &job);
  return MP_FrameEnd(run);
}

int MP_calcPixelNeonLight(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                          int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_NeonLightArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const float n = args.get<"intensity">() * 5.0f;
  const float rho =
      MP_MaxF(float(MP_MaxI(width, height)) * (args.get<"size">() * 0.1f + 0.025f) * 0.48f - 1.0f, 2.0f);
  const float e = powf(args.get<"darken">(), 2.0f) * 10.0f + 1.0f;
  MP_FrameRun run;
  // Two signed planes: the glow and the blur's temporary.
  const int rc = MP_FrameBegin(run, MP_FRAME_TONAL,
                               MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                            args.LayerRow(), args.AreasRow()},
                               2 * MP_PlaneBytes(width, height));
  if (rc != MP_SUCCESS || run.empty) return rc;
  MP_FillGammaTable(e, MP_TableJobTasks());
  auto* glow = reinterpret_cast<int16_t*>(run.extra);
  int16_t* temp = glow + size_t(width) * size_t(height);
  const float nc[3] = {args.get<"neonColourRed">(), args.get<"neonColourGreen">(), args.get<"neonColourBlue">()};
  const MP_Vec3 t = MP_Normalize3(nc[0] + 0.001f, nc[1] + 0.001f, nc[2] + 0.001f);
  const size_t w = size_t(width);
  MP_ParallelBands(uint32_t(height), MP_UI_GetIdealThreadCount(), [=](uint32_t y0, uint32_t y1, uint32_t) {
    for (size_t i = size_t(y0) * w; i < size_t(y1) * w; ++i) glow[i] = NeonMatch(src + 3 * i, t);
  });
  int blur;
  if (MP_UI_GetPanoramaMode() == 0) {
    blur = MP_MT_BlurShortBufferKernelSizeEx(MP_TruncToRange(rho, 0, 1 << 30), 2, width, height, glow, glow, 2, 2,
                                             temp);
  } else {
    // The wrapping blur reads its radius and pass count from its own block.
    auto b = std::make_unique<MP_Params>(*params);
    const MP_ArgBlock<MP_WrappingBlurArgs> block(b.get());
    block.set<"radius">(rho), block.set<"passes">(2.0f);
    blur = MP_BlurShortBuffer(width, height, glow, glow, 2, 2, b.get());
  }
  if (blur != 0) return MP_OUTOFMEMORY;
  const NeonOp op{glow, width, n * 3.051851e-5f, {nc[0], nc[1], nc[2]}};
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

void MP_RegisterImageBloom() {
  MP_RegisterOperator("MP_calcPixelImageBloom", &MP_calcPixelImageBloom);
  MP_RegisterOperatorArgs("MP_calcPixelImageBloom", MP_ImageBloomArgs);
  MP_RegisterOperator("MP_calcPixelNeonLight", &MP_calcPixelNeonLight);
  MP_RegisterOperatorArgs("MP_calcPixelNeonLight", MP_NeonLightArgs);
}
