// Gradient HD sharpen and gradient soften.
#include "operators/frame/entry_check.h"
#include "operators/sharpen/gradient_hd.h"

#include <cmath>
#include <cstring>
#include <memory>

#include "core/buffers.h"
#include "core/mathutil.h"
#include "core/progress.h"
#include "framework/index_guard.h"
#include "framework/kernel_shape.h"
#include "framework/kernel_weights.h"
#include "framework/operator_registry.h"
#include "image/copy_transform.h"
#include "operators/frame/relief_tables.h"
#include "operators/frame/driver_frame.h"
#include "operators/smooth/local_contrast.h"
#include "framework/tonal_tables.h"
#include "operators/families.h"
#include "operators/sharpen/gradient_hd_args.h"
#include "operators/smooth/local_contrast_args.h"
#include "framework/operator_args_view.h"

// The arguments of the operators of this file, by identifier: their tables
// share one layout, so the helpers read every operator's block through one view.
using NamedArgs = MP_ArgView<MP_GradientHDSharpenArgs>;
static_assert(MP_SameArgLayout(MP_GradientHDSharpenArgs, MP_GradientSoftenArgs));

namespace {

constexpr float kU = MP_U16_TO_FLOAT;

// The gradient magnitude G (0..1) of the luminance at (x, y) over the
// window of kernel rows -r..r and the block's half widths, clipped to the
// image: differences weighted by the signed distance weights of their
// column and row, times 5 over the sum of the absolute weights.
float GradientAt(const float* F, const short* lx, int width, int height, int r, int x, int y, float L0) {
  const float* ws = MP_ReliefWeightTable + MP_RELIEF_TABLE_HALF;
  const float* wa = MP_ReliefWeightAbsTable + MP_RELIEF_TABLE_HALF;
  float Sx = 0.0f, Sy = 0.0f, Nx = 0.0f, Ny = 0.0f;
  const int y1 = MP_MaxI(-r, -y), y2 = MP_MinI(r, height - 1 - y);
  for (int ky = y1; ky <= y2; ++ky) {
    const int hw = MP_ClampI(lx[MP_KERNEL_TABLE_HALF + ky], 0, MP_RELIEF_TABLE_HALF);
    const int x1 = MP_MaxI(-hw, -x), x2 = MP_MinI(hw, width - 1 - x);
    const float* row = F + size_t(y + ky) * size_t(width) + size_t(x);
    for (int kx = x1; kx <= x2; ++kx) {
      const float d = L0 - row[kx];
      Sx += d * ws[kx];
      Sy += d * ws[ky];
      Nx += wa[kx];
    }
    if (x2 >= x1) Ny += float(x2 - x1 + 1) * wa[ky];
  }
  const float Gx = Nx > 0.0f ? Sx * 5.0f / Nx : Sx;
  const float Gy = Ny > 0.0f ? Sy * 5.0f / Ny : Sy;
  return MP_MinF(MP_Fabs(Gx) + MP_Fabs(Gy), 1.0f);
}

struct ComposeOp {
  const uint16_t* weight;
  const uint16_t* work;
  int width;
  float k;

  int Row(int y) const { return y; }
  void Plain(int y, int x, const uint16_t* s, uint16_t* d) const {
    const size_t i = size_t(y) * size_t(width) + size_t(x);
    const uint32_t kq = uint32_t(MP_TruncToRange(k * 16384.0f, 0, 16384));
    const uint32_t w = ((uint32_t(weight[i]) >> 2) * kq) >> 14;
    const uint16_t* o = work + 3 * i;
    for (int c = 0; c < 3; ++c) d[c] = uint16_t((uint32_t(s[c]) * (16384u - w) + uint32_t(o[c]) * w) >> 14);
  }
  void Effect(int y, int x, const uint16_t*, const float* S, float* E) const {
    const size_t i = size_t(y) * size_t(width) + size_t(x);
    const float m = float(weight[i]) * kU * k;
    const uint16_t* o = work + 3 * i;
    for (int c = 0; c < 3; ++c) E[c] = (1.0f - m) * S[c] + m * (float(o[c]) * kU);
  }
};

template <bool Soften>
int GradientHD(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
               MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const float psf = params->previewscalingfactor, ukm = params->unit_kernel_multiplier;
  const int r =
      MP_ClampI(MP_TruncToRange(NamedArgs(params).get<"radius">() * 50.0f * psf * ukm, 0, MP_RELIEF_TABLE_HALF), 1,
                MP_RELIEF_TABLE_HALF);
  const float u = Soften ? NamedArgs(params).get<"strength">() : 1.0f - NamedArgs(params).get<"strength">();
  const float e = powf(u * 0.75f, 2.0f) * 4.0f + 0.001f;
  const uint64_t n = uint64_t(width) * uint64_t(height);
  struct Buffers {
    float* F = nullptr;
    uint16_t* weight = nullptr;
    uint16_t* work = nullptr;
    ~Buffers() { MP_FreeLarge(F), MP_FreeLarge(weight), MP_FreeLarge(work); }
  } b;
  b.F = MP_AllocLargeArray<float>(n);
  b.weight = MP_AllocLargeArray<uint16_t>(n);
  b.work = static_cast<uint16_t*>(MP_AllocLarge(n, 6));
  std::unique_ptr<MP_Params> stage(new (std::nothrow) MP_Params(*params));
  if (!b.F || !b.weight || !b.work || !stage) return MP_OUTOFMEMORY;

  const int T = MP_UI_GetIdealThreadCount();
  MP_GammaTableJob gj;
  gj.gamma2 = e;
  MP_RunTableJob(&MP_MT_GammaTableWorker2, &gj, params, T);
  MP_FrameJob lum;
  lum.width = width, lum.height = height, lum.source = src, lum.plane = b.F;
  TaskFuncParams tmpl{};
  tmpl.pJob = &lum;
  tmpl.pUserC = reinterpret_cast<uintptr_t>(params);
  MP_DispatchBands(&MP_MT_FloatLuminanceWorker, tmpl, uint32_t(height), T);
  MP_FillReliefWeights(r, MP_MaxI(r, params->lx_max));

  g_fProgressScale *= 0.5f;
  const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
  const float* F = b.F;
  uint16_t* weight = b.weight;
  const short* lx = params->lx;
  MP_RunRowPasses(height, [=](uint32_t y0, uint32_t y1, uint32_t) {
    for (int y = int(y0); y < int(y1); ++y)
      for (int x = 0; x < width; ++x) {
        const uint16_t* s = src + (size_t(y) * size_t(width) + size_t(x)) * 3;
        const float L0 = (float(s[1]) * kU) * lg + (float(s[0]) * kU) * lr + (float(s[2]) * kU) * lb;
        const float G = GradientAt(F, lx, width, height, r, x, y, L0);
        const float g = Soften ? 1.0f - G : G;
        weight[size_t(y) * size_t(width) + size_t(x)] = uint16_t(
            MP_TruncToRange(MP_SharedFloatTable[MP_TruncToRange(g * 65535.0f, 0, 65535)] * 65535.0f, 0, 65535));
      }
  });
  ProgressUpdate(g_iProgressStepId, g_fProgressScale + g_fProgressBase);
  g_fProgressBase += g_fProgressScale;

  // The local contrast of the whole image, with the masking curve of row 4.
  MP_Params* q = stage.get();
  const MP_ArgBlock<MP_LocalContrastArgs> contrast(q);
  contrast.set<"radius">(0.1f);
  MP_CalcKernelGeometry(MP_TruncToRange(psf * 50.0f * ukm, 0, MP_RELIEF_TABLE_HALF), q);
  contrast.set<"strength">(1.0f);
  contrast.copy<"masking">(NamedArgs(params).cells<"masking">());
  contrast.setLayer(0.0f, 100.0f);
  contrast.clearAreas();
  if (MP_calcPixelLocalContrast(width, height, src, b.work, srcPixelBytes, dstPixelBytes, q) != MP_SUCCESS)
    return MP_OUTOFMEMORY;

  MP_FramePolicy quiet = MP_FRAME_TONAL;
  quiet.progress = MP_ProgressCadence::Never;
  return MP_RunFrame(quiet,
                     MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                  NamedArgs::LayerRow(), NamedArgs::AreasRow()},
                     ComposeOp{b.weight, b.work, width, NamedArgs(params).get<"mix">()});
}

}  // namespace

int MP_calcPixelGradientHDSharpen(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                  int dstPixelBytes, MP_Params* params) {
  return GradientHD<false>(width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

int MP_calcPixelGradientSoften(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params) {
  return GradientHD<true>(width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

void MP_RegisterGradientHD() {
  MP_RegisterOperator("MP_calcPixelGradientHDSharpen", &MP_calcPixelGradientHDSharpen);
  MP_RegisterOperatorArgs("MP_calcPixelGradientHDSharpen", MP_GradientHDSharpenArgs);
  MP_RegisterOperator("MP_calcPixelGradientSoften", &MP_calcPixelGradientSoften);
  MP_RegisterOperatorArgs("MP_calcPixelGradientSoften", MP_GradientSoftenArgs);
}
