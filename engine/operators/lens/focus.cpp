// Focus: a zone around a chosen point stays sharp, the rest is blurred with
// a luminance-guided blur (neighbours of similar luminance count more); the
// blend follows the cos^4 law of the angle to a virtual optical axis.
#include <cmath>

#include "core/lookup_tables.h"
#include "core/mathutil.h"
#include "core/taskpool.h"
#include "framework/index_guard.h"
#include "framework/operator_registry.h"
#include "mp_params.h"
#include "mp_types.h"
#include "operators/frame/driver_frame.h"
#include "operators/frame/entry_check.h"
#include "operators/lens/lens.h"
#include "operators/frame/luminance_plane.h"
#include "operators/families.h"
#include "operators/lens/focus_args.h"
#include "framework/operator_args_view.h"

MP_LensKernel MP_LensKernelFor(int radius, const MP_Params* params) {
  int r0 = radius < 0 ? 0 : (radius > MP_LENS_MAX_RADIUS ? MP_LENS_MAX_RADIUS : radius);
  const int div = MP_MaxI(1, MP_TruncToRange(params->cpu_loopstep_mulitplier, 1, 1 << 20));
  const int loopstep = params->loopstep < 0 ? 0 : (params->loopstep > 1000 ? 1000 : params->loopstep);
  const int step = MP_MaxI(1, loopstep + r0 / div);
  r0 -= r0 % step;
  return {MP_MaxI(r0, 1), step};
}

namespace {

inline float& KernelWeight(int ky, int kx) {
  return MP_KernelWeightTable[size_t(MP_KERNEL_TABLE_HALF + ky) * MP_KERNEL_TABLE_STRIDE +
                              size_t(MP_KERNEL_TABLE_HALF + kx)];
}

struct FocusOp {
  MP_LensKernel k;
  const uint16_t* src;
  const uint16_t* lum;
  int width, height;
  float cx, cy, z2, ax, ay, invW, invH;
  const MP_Params* params;

  int Row(int y) const { return y; }
  // Blurred colour (0..65535) and the sharp-zone weight.
  float Blur(int y, int x, float* blurred) const {
    const size_t W = size_t(width);
    const int lc = lum[size_t(y) * W + size_t(x)];
    float sum[3] = {0.0f, 0.0f, 0.0f}, ws = 0.0f;
    MP_ForKernelOffsets(x, y, width, height, k, params, [&](int kx, int ky) {
      const size_t i = size_t(y + ky) * W + size_t(x + kx);
      const float wgt = MP_SharedDiffTable[65536 + int(lum[i]) - lc] * KernelWeight(ky, kx);
      const uint16_t* n = src + i * 3;
      sum[0] += wgt * float(n[0]);
      sum[1] += wgt * float(n[1]);
      sum[2] += wgt * float(n[2]);
      ws += wgt;
    });
    const uint16_t* c = src + (size_t(y) * W + size_t(x)) * 3;
    for (int j = 0; j < 3; ++j) blurred[j] = ws > 0.0f ? sum[j] / ws : float(c[j]);
    const float dx = (float(x) * invW - cx) * ax;
    const float dy = (float(y) * invH - cy) * ay;
    const float L2 = dx * dx + dy * dy + z2;
    return (z2 * z2) / (L2 * L2);
  }
  void Plain(int y, int x, const uint16_t* s, uint16_t* d) const {
    float b[3];
    const float alpha = Blur(y, x, b);
    for (int j = 0; j < 3; ++j)
      d[j] = uint16_t(MP_TruncToRange(alpha * float(s[j]) + (1.0f - alpha) * b[j], 0, 65535));
  }
  void Effect(int y, int x, const uint16_t*, const float* S, float* E) const {
    float b[3];
    const float alpha = Blur(y, x, b);
    for (int j = 0; j < 3; ++j) E[j] = alpha * S[j] + (1.0f - alpha) * (b[j] * MP_U16_TO_FLOAT);
  }
};

struct KernelTableJob {
  int cols;
  float scale;
};

void KernelWeightRows(const KernelTableJob& j, int first, int last) {
  for (int ky = first; ky <= last; ++ky)
    for (int kx = -j.cols; kx <= j.cols; ++kx) {
      const float q = float(kx * kx + ky * ky) * j.scale;
      KernelWeight(ky, kx) = MP_ExpTable[q < 65535.0f ? int(q) : 65535];
    }
}

}  // namespace

int MP_calcPixelFocus(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
                      MP_Params* params) {
  const MP_ArgView<MP_FocusArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const int r0 = MP_TruncToRange(
      args.get<"radius">() * 500.0f * params->previewscalingfactor * params->unit_kernel_multiplier, 0, 1 << 30);
  const MP_LensKernel k = MP_LensKernelFor(r0, params);
  const float vg = powf(MP_MaxF(1.0f - args.get<"focusRange">(), 0.0f), 0.33f) * 1.99f;
  const float z = 2.0f - MP_Fabs(vg);
  const float kscale = 65535.0f / float(k.radius * 2 * k.radius);

  MP_FramePolicy policy = MP_FRAME_TONAL;
  policy.progress = MP_ProgressCadence::EveryPass;
  policy.output = MP_FrameOutput::WorkBuffer;
  MP_FrameRun run;
  uint16_t* lum;
  const int rc = MP_FrameBeginWithLuminance(run, policy,
                                            MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes,
                                                         params, args.LayerRow(), args.AreasRow()},
                                            &lum);
  if (rc != MP_SUCCESS || !lum) return rc;

  // Spatial weights exp(-(kx^2 + ky^2) / (2 r^2)) for the rows -r..r and the
  // widest kernel row.
  const KernelTableJob table{MP_MinI(MP_MaxI(k.radius, int(params->lx_max)), MP_LENS_MAX_RADIUS), kscale};
  const int T = MP_UI_GetIdealThreadCount();
  MP_ParallelBands(uint32_t(2 * k.radius + 1), T, [&](uint32_t a, uint32_t b, uint32_t) {
    KernelWeightRows(table, int(a) - k.radius, int(b) - 1 - k.radius);
  });
  MP_ParallelBands(65536u, T, [](uint32_t a, uint32_t b, uint32_t) {
    for (uint32_t i = a; i < b; ++i) {
      const float w = 1.0f / (float(i) * MP_U16_TO_FLOAT + 0.25f);
      MP_SharedDiffTable[65536 + i] = w;
      MP_SharedDiffTable[65536 - i] = w;
    }
  });

  const float wf = float(width), hf = float(height), mind = MP_MinF(wf, hf);
  FocusOp op{
      k,         src,       lum,       width,     height, args.get<"centreX">(), args.get<"centreY">(), z * z,
      wf / mind, hf / mind, 1.0f / wf, 1.0f / hf, params};
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

void MP_RegisterFocus() {
  MP_RegisterOperator("MP_calcPixelFocus", &MP_calcPixelFocus);
  MP_RegisterOperatorArgs("MP_calcPixelFocus", MP_FocusArgs);
}
