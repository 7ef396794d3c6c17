// Local contrast. Arguments: `radius` (r0 = trunc(radius * 500 * preview
// scale * unit multiplier), on the loop step's grid), `strength` (0.25 is
// none: s = 5 (v - 0.25) below, 7.5 ((v - 0.25) / 0.75)^0.75 above, v the
// strength), `masking` (the mask curve), the layer row and `areas`.
//
// Stages: the min-max pre-filter of the source into F, the luminance plane of
// F, the detail mask (inverted for a negative strength, stretched, blurred
// and stretched again), the kernel weights, then the row passes. A pixel
// with mask value below 256, or whose walk visits no neighbour, keeps its
// value.
//
// Masked local contrast: the same with the mask under the user's control.
// Arguments: `radius`, `strength`, `maskStrength` (the mask's detail
// amount), `maskSmoothing` (its radius v * 50 * preview scale),
// `maskBrightness` (luminance added to it: a = sign(v - 0.5) (2 (v - 0.5))^2),
// `maskInvert` (from 0.6), `maskShow` (the mask shown over the result:
// trunc(v * 16384), from 3), `masking` (the mask curve), the layer row and
// `areas`; v each argument's value. Its filtered copy is a
// buffer of its own, freed once the luminance plane is built.

#include "operators/frame/entry_check.h"
#include "operators/smooth/local_contrast.h"

#include <immintrin.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/cpu_features.h"

#include "core/buffers.h"
#include "core/mathutil.h"
#include "core/parameters.h"
#include "core/progress.h"
#include "framework/kernel_shape.h"
#include "framework/index_guard.h"
#include "framework/kernel_weights.h"
#include "framework/mask_planes.h"
#include "framework/operator_registry.h"
#include "framework/presmooth.h"
#include "framework/row_workers.h"
#include "framework/similarity_avx2.h"
#include "framework/splines.h"
#include "operators/denoise/minmax.h"
#include "framework/mask_blocks.h"
#include "operators/frame/driver_frame.h"
#include "operators/families.h"
#include "framework/operator_args_view.h"
#include "operators/denoise/minmax_args.h"
#include "operators/smooth/local_contrast_args.h"

namespace {

constexpr float kU = MP_U16_TO_FLOAT;

float g_ContrastCurve[65536];  // Q[i] = v^(1 + 4v)

// The similarity table's eps: MP_SimilarityTable holds 1 / (i / 65535 + eps).
constexpr float kSimilarityEps = 0.01f;

// The bilateral means of eight pixels x .. x + 7 of row y with AVX2, every
// one of which has all its kernel columns inside the image: the lanes are
// independent pixels visiting their neighbours in the walk's order with the
// scalar operations (no fused multiply-add), so each mean has the scalar
// bits. A lane without neighbours gets NaN.
__attribute__((target("avx2"))) void Means8Avx2(const MP_KernelWalk& k, const uint16_t* plane, int x, int y,
                                                float* out) {
  const auto [y1, y2, s] = MP_KernelRowsAt(k, y);
  const int w = k.width;
  const __m256i L =
      _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(plane + size_t(y) * w + x)));
  __m256 sw = _mm256_setzero_ps(), sl = _mm256_setzero_ps();
  for (int ky = y1; ky <= y2; ky += s) {
    const int hw = MP_ClampI(k.lx[MP_KERNEL_TABLE_HALF + ky], 0, MP_KERNEL_TABLE_HALF);
    const uint16_t* row = plane + size_t(y + ky) * w + x;
    const float* kw = MP_KernelWeightRow(ky);
    for (int kx = -hw; kx <= hw; kx += s) {
      const __m256i ln = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + kx)));
      const __m256 sim = MP_Similarity8Avx2(_mm256_sub_epi32(ln, L), kSimilarityEps);
      const __m256 wt = _mm256_mul_ps(sim, _mm256_set1_ps(kw[kx]));
      sw = _mm256_add_ps(sw, wt);
      sl = _mm256_add_ps(sl, _mm256_mul_ps(_mm256_cvtepi32_ps(ln), wt));
    }
  }
  const __m256 some = _mm256_cmp_ps(sw, _mm256_setzero_ps(), _CMP_GT_OQ);
  _mm256_storeu_ps(out, _mm256_blendv_ps(_mm256_set1_ps(NAN), _mm256_div_ps(sl, sw), some));
}

struct ContrastOp {
  const uint16_t* plane;  // Y
  const uint16_t* mask;   // M
  MP_KernelWalk walk;
  float s;
  int interiorBegin = 0, interiorEnd = 0;  // columns whose kernel rows all lie inside the image
  bool wide = false;                       // the row means come from Means8Avx2

  // A row's means of the interior columns [begin, end) computed at once
  // (NaN: no neighbours); the other columns compute theirs per pixel.
  struct RowMeans {
    int y;
    int begin, end;
    const float* mean;  // indexed by the column
  };

  RowMeans Row(int y) const {
    if (!wide || interiorEnd - interiorBegin < 8) return {y, 0, 0, nullptr};
    thread_local std::vector<float> means;
    if (means.size() < size_t(walk.width)) means.resize(size_t(walk.width));
    const uint16_t* m = mask + size_t(y) * size_t(walk.width);
    int x = interiorBegin;
    for (; x + 8 <= interiorEnd; x += 8) {
      bool any = false;  // a group whose pixels all keep their value needs no means
      for (int i = 0; i < 8; ++i) any |= m[x + i] >= 256;
      if (any) Means8Avx2(walk, plane, x, y, means.data() + x);
    }
    return {y, interiorBegin, x, means.data()};
  }

  bool RowMean(const RowMeans& row, int x, int L, float* mean) const {
    if (x >= row.begin && x < row.end) {
      *mean = row.mean[x];
      return !std::isnan(*mean);
    }
    return Mean(x, row.y, L, mean);
  }

  // The bilateral mean of the luminance around (x, y); false without neighbours.
  bool Mean(int x, int y, int L, float* mean) const {
    const int w = walk.width;
    float sw = 0.0f, sl = 0.0f;
    MP_WalkKernel(walk, x, y, [&](int col, int ky, int kx) {
      const int ln = plane[size_t(y + ky) * size_t(w) + size_t(col)];
      const float wt = MP_SimilarityTable[MP_TWO_SIDED_ZERO + ln - L] * MP_KernelWeightRow(ky)[kx];
      sw += wt;
      sl += float(ln) * wt;
    });
    if (!(sw > 0.0f)) return false;
    *mean = sl / sw;
    return true;
  }

  void Plain(const RowMeans& row, int x, const uint16_t* s0, uint16_t* d) const {
    const size_t i = size_t(row.y) * size_t(walk.width) + size_t(x);
    const int L = plane[i], Mv = mask[i];
    float mean;
    if (Mv < 256 || !RowMean(row, x, L, &mean)) {
      d[0] = s0[0], d[1] = s0[1], d[2] = s0[2];
      return;
    }
    const float fL = float(L);
    const float diff = fL - mean;
    const int di = int(diff);
    const float a = s * 65535.0f * g_ContrastCurve[MP_MinI(di < 0 ? -di : di, 65535)];
    const float L1 = mean > fL ? fL - a : fL + a;
    const float ratio = L1 / (fL + 65.536f);
    const float k = float(Mv) * MP_CurveTable[L] / 65535.0f;
    const float r = MP_MaxF(0.0f, ratio * k + (1.0f - k));
    for (int c = 0; c < 3; ++c) d[c] = uint16_t(MP_TruncToRange(float(s0[c]) * r, 0, 65535));
  }

  void Effect(const RowMeans& row, int x, const uint16_t*, const float* S, float* E) const {
    const size_t i = size_t(row.y) * size_t(walk.width) + size_t(x);
    const int L = plane[i], Mv = mask[i];
    float mean;
    if (Mv < 256 || !RowMean(row, x, L, &mean)) {
      E[0] = S[0], E[1] = S[1], E[2] = S[2];
      return;
    }
    const float l = float(L) * kU;
    const float diff = l - mean * kU;
    const float mag = diff < 0.0f ? -diff : diff;
    const float a = s * g_ContrastCurve[MP_MinI(int(mag * 65535.0f), 65535)];
    const float L1 = diff < 0.0f ? l - a : l + a;
    const float ratio = L1 / (l + 0.001f);
    const float k = float(Mv) * MP_CurveTable[L] / 65535.0f;
    for (int c = 0; c < 3; ++c) E[c] = MP_ClampF(S[c] * ratio, 0.0f, 1.0f) * k + S[c] * (1.0f - k);
  }
};

struct Buffers {
  uint16_t* mask;      // M
  uint16_t* work;      // the mask blur's work plane
  uint16_t* smoothed;  // P or null
  uint16_t* filtered;  // F
};

// The two operators differ by their table: the masked one takes its mask
// from its own mask sliders, the plain one from the strength.
template <const auto& Table>
int Run(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
        MP_Params* params, Buffers& b, bool report) {
  using Args = MP_ArgView<Table>;
  constexpr bool masked = &Table[0] == &MP_MaskLocalContrastArgs[0];
  const Args args(params);
  const MP_GridRadius grid = MP_GridRadiusOf(params, 500.0f);
  const int step = grid.step, r = grid.r;
  float t = args.template get<"strength">() - 0.25f;
  if (t > 0.0f) t = 2.0f * (0.75f * MP_Pow(t / 0.75f, 0.75f));
  const float s = 5.0f * t;
  const float psf = params->previewscalingfactor;
  float blurRadius = 20.0f * psf, added = 0.0f, maskStrength = 0.0f;
  bool invert = false;
  int show = 0;
  if constexpr (masked) {
    blurRadius = args.template get<"maskSmoothing">() * 50.0f * psf;
    const float p4 = args.template get<"maskBrightness">() - 0.5f;
    added = MP_SignF(p4) * ((2.0f * p4) * (2.0f * p4));
    invert = MP_TruncToRange(args.template get<"maskInvert">() + 0.4f, 0, 1) >= 1;
    show = MP_TruncToRange(args.template get<"maskShow">() * 16384.0f, 0, 16384);
    maskStrength = args.template get<"maskStrength">();
  }
  const uint64_t pixels = uint64_t(width) * uint64_t(height);

  // Pre-filter: the min-max denoiser at 0.5 with a flat mask, no blend, no areas.
  auto* copy = static_cast<MP_Params*>(std::malloc(sizeof(MP_Params)));
  if (!copy) return MP_OUTOFMEMORY;
  std::memcpy(copy, params, sizeof(MP_Params));
  const MP_ArgBlock<MP_DeNoiseMinMaxArgs> prefilter(copy);
  prefilter.set<"strength">(0.5f);
  prefilter.setCurve<"masking">({1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
  prefilter.setLayer(0.0f, 100.0f);
  prefilter.clearAreas();
  if (report) g_fProgressScale /= 10.0f;
  const int frc = MP_calcPixelDeNoiseMinMax(width, height, src, b.filtered, srcPixelBytes, dstPixelBytes, copy);
  if (report) g_fProgressScale *= 10.0f;
  std::free(copy);
  if (frc != MP_SUCCESS) return frc;
  if (masked) MP_ClearBuffer();

  auto* Y = static_cast<uint16_t*>(MP_AllocLarge(pixels, 2));
  if (!Y) return MP_OUTOFMEMORY;
  const bool smooth = b.smoothed && MP_UI_GetPrecalcSmooth() > 0;
  if (smooth)
    MP_CalcPrecalcSmooth(args.template get<"radius">(), b.filtered, b.smoothed, width, height, srcPixelBytes,
                         dstPixelBytes);
  const int T = MP_UI_GetIdealThreadCount();
  constexpr int curveRow = Args::template Row<"masking">();
  MP_ParallelBands(65536u, masked ? T : MP_MinI(16, T), [params](uint32_t f, uint32_t e, uint32_t) {
    MP_CurveRowLUT(params, curveRow, int(f), int(e));
    for (uint32_t i = f; i < e; ++i) {
      const float v = float(i) * kU;
      g_ContrastCurve[i] = MP_Pow(v, 1.0f + 4.0f * v);
    }
    MP_FillSimilarityRange(MP_SimilarityTable, f, e, kSimilarityEps);
  });
  {
    MP_LuminancePlaneJob job{width, b.filtered, Y, smooth ? b.smoothed : nullptr};
    TaskFuncParams tp{};
    tp.pJob = &job;
    tp.pUserC = reinterpret_cast<uintptr_t>(params);
    MP_DispatchBands(&MP_MT_PrecalcLuminancePlaneWorker, tp, uint32_t(height), T);
  }
  if (masked) {  // the masked form's own filtered copy is done with
    MP_FreeLarge(b.filtered);
    b.filtered = nullptr;
  }
  const float base = g_fProgressBase, scale = g_fProgressScale;
  if (report) ProgressUpdate(g_iProgressStepId, base + 0.2f * scale);
  if (masked) {
    MP_MT_CalcMaskDetail(maskStrength, added, 1.0f, 0, T, width, height, Y, b.mask, params);
    if (blurRadius >= 0.001f) {
      MP_MT_StretchMask(b.mask, width, height, params);
      MP_MT_BlurMaskTo(b.mask, width, height, blurRadius, b.work);
    }
    MP_MT_StretchMask(b.mask, width, height, params);
    MP_MT_InvertMask(b.mask, width, height, invert ? 1 : 0, params);
  } else {
    MP_MT_CalcMaskDetail(0.8f, 0.0f, s, 0, T, width, height, Y, b.mask, params);
    if (blurRadius >= 0.001f) {
      MP_MT_StretchMask(b.mask, width, height, params);
      MP_MT_BlurMaskTo(b.mask, width, height, blurRadius, b.work);
      MP_MT_StretchMask(b.mask, width, height, params);
    }
  }
  MP_FillKernelWeights(r, MP_GaussKernelScale(r), T, params);
  if (report) ProgressUpdate(g_iProgressStepId, base + 0.5f * scale);

  MP_FramePolicy policy = MP_FRAME_SHARPEN;
  policy.output = MP_FrameOutput::Direct;
  if (!report) policy.progress = MP_ProgressCadence::Never;
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, policy,
                               MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                            Args::LayerRow(), Args::AreasRow()});
  if (rc == MP_SUCCESS) {
    if (report) {
      g_fProgressBase = base + 0.5f * scale;
      g_fProgressScale = scale * 0.5f;
    }
    ContrastOp op{Y, b.mask, MP_KernelWalk{width, height, r, step, params->lx, MP_UI_GetPanoramaMode() != 0}, s};
    // Interior columns: x - hw >= 0 and x + hw <= w - 1 for the widest kernel row.
    int widest = 0;
    for (int ky = -r; ky <= r; ++ky)
      widest = MP_MaxI(widest, MP_ClampI(params->lx[MP_KERNEL_TABLE_HALF + ky], 0, MP_KERNEL_TABLE_HALF));
    op.interiorBegin = widest;
    op.interiorEnd = MP_MaxI(widest, width - widest);
    op.wide = MP_CPU_Has(MP_CpuLevel::Avx2);
    MP_FrameRunPasses(run, op);
    if (report) {  // the caller's progress range stays as it was
      g_fProgressBase = base;
      g_fProgressScale = scale;
    }
    // The weighted mask as grey over the result, within the areas.
    if (show > 2 && !run.empty) {
      MP_CurveMaskBlendJob job{width, height, dst, Y, b.mask, show, Args::AreasRow()};
      TaskFuncParams tp{};
      tp.pJob = &job;
      tp.pUserC = reinterpret_cast<uintptr_t>(params);
      MP_DispatchBands(&MP_MT_CurveMaskBlendWorker, tp, uint32_t(height), T);
    }
  }
  MP_FreeLarge(Y);
  return rc;
}

uint64_t Pixels(int width, int height) {
  return uint64_t(uint32_t(MP_MaxI(width, 0))) * uint64_t(uint32_t(MP_MaxI(height, 0)));
}

}  // namespace

int MP_calcPixelLocalContrast(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const uint64_t pixels = Pixels(width, height);
  auto* mask = static_cast<uint16_t*>(MP_AllocLarge(pixels, 4));  // M and the blur's work plane
  uint64_t imageBytes = 0;
  auto* filtered = mask && !__builtin_mul_overflow(pixels, uint64_t(6), &imageBytes)
                       ? static_cast<uint16_t*>(MP_GetScratchBuffer(imageBytes))
                       : nullptr;
  if (!mask || !filtered) {
    MP_FreeLarge(mask);
    return MP_OUTOFMEMORY;
  }
  // A pre-smoothed copy that cannot be had is no error: the luminance then
  // comes from the filtered copy alone.
  auto* smoothed = MP_UI_GetPrecalcSmooth() > 0 ? static_cast<uint16_t*>(MP_AllocLarge(pixels, 6)) : nullptr;
  Buffers b{mask, mask + pixels, smoothed, filtered};
  const int rc = Run<MP_LocalContrastArgs>(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, b, true);
  MP_FreeLarge(smoothed);
  MP_FreeLarge(mask);
  return rc;
}

int MP_CalcLocalContrastIter(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                             int dstPixelBytes, MP_Params* params, uint16_t* maskPlane, uint16_t* smoothBuffer,
                             uint16_t* filteredImage) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  if (!maskPlane || !filteredImage) return MP_OUTOFMEMORY;
  // The mask blur needs a work plane beside the caller's mask plane.
  auto* work = static_cast<uint16_t*>(MP_AllocLarge(Pixels(width, height), 2));
  if (!work) return MP_OUTOFMEMORY;
  Buffers b{maskPlane, work, smoothBuffer, filteredImage};
  const int rc =
      Run<MP_LocalContrastArgs>(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, b, false);
  MP_FreeLarge(work);
  return rc;
}

int MP_calcPixelMaskLocalContrast(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                  int dstPixelBytes, MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const uint64_t pixels = Pixels(width, height);
  auto* mask = static_cast<uint16_t*>(MP_AllocLarge(pixels, 4));  // M and the blur's work plane
  auto* filtered = mask ? static_cast<uint16_t*>(MP_AllocLarge(pixels, 6)) : nullptr;
  if (!mask || !filtered) {
    MP_FreeLarge(mask);
    return MP_OUTOFMEMORY;
  }
  auto* smoothed = MP_UI_GetPrecalcSmooth() > 0 ? static_cast<uint16_t*>(MP_AllocLarge(pixels, 6)) : nullptr;
  Buffers b{mask, mask + pixels, smoothed, filtered};
  const int rc =
      Run<MP_MaskLocalContrastArgs>(width, height, src, dst, srcPixelBytes, dstPixelBytes, params, b, true);
  MP_FreeLarge(b.filtered);  // null once Run freed it after the luminance plane
  MP_FreeLarge(smoothed);
  MP_FreeLarge(mask);
  return rc;
}

void MP_RegisterLocalContrast() {
  MP_RegisterOperator("MP_calcPixelLocalContrast", &MP_calcPixelLocalContrast);
  MP_RegisterOperatorArgs("MP_calcPixelLocalContrast", MP_LocalContrastArgs);
  MP_RegisterOperator("MP_calcPixelMaskLocalContrast", &MP_calcPixelMaskLocalContrast);
  MP_RegisterOperatorArgs("MP_calcPixelMaskLocalContrast", MP_MaskLocalContrastArgs);
}
