// Colour denoise. Arguments: `radius` (r0 = trunc(radius * 50 / 3 * preview
// scale * unit multiplier), r = r0 - r0 mod 4 with the loop step 4, or r = 1
// with step 1 below 4), `strength` s, `masking` (the mask curve), the layer
// row and `areas`. Neighbours weigh 1 / (|d| / 65535 + 0.001) times the
// Gaussian K(ky, kx). The mean colour, scaled to the pixel's luminance,
// replaces the share s of the pixel. A pixel whose walk visits no neighbour
// keeps its value.

#include "operators/denoise/colour_denoise.h"

#include <immintrin.h>

#include <cmath>
#include <vector>

#include "core/cpu_features.h"

#include "core/mathutil.h"
#include "core/parameters.h"
#include "framework/index_guard.h"
#include "framework/kernel_weights.h"
#include "framework/operator_registry.h"
#include "framework/similarity_avx2.h"
#include "framework/splines.h"
#include "operators/frame/driver_frame.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/denoise/colour_denoise_args.h"
#include "framework/operator_args_view.h"

namespace {

constexpr float kU = MP_U16_TO_FLOAT;
// The similarity table's eps: MP_SimilarityTable holds 1 / (i / 65535 + eps).
constexpr float kSimilarityEps = 0.001f;

// The mean colours of eight pixels x .. x + 7 of row y with AVX2, every one
// of which has all its kernel columns inside the image: the lanes are
// independent pixels visiting their neighbours in the walk's order with the
// scalar operations (no fused multiply-add), so each mean has the scalar
// bits. The channels come from two 32-bit gathers, red and green at the
// pixel, green and blue one value on, so nothing past the image is read. A
// lane without neighbours gets NaN. out: red, green, blue, eight each.
__attribute__((target("avx2"))) void Means8Avx2(const MP_KernelWalk& k, const uint16_t* source,
                                                const uint16_t* plane, int x, int y, float* out) {
  const auto [y1, y2, s] = MP_KernelRowsAt(k, y);
  const int w = k.width;
  const __m256i L0 =
      _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(plane + size_t(y) * w + x)));
  const __m256i lanes3 = _mm256_setr_epi32(0, 3, 6, 9, 12, 15, 18, 21);
  const __m256i low = _mm256_set1_epi32(0xFFFF);
  __m256 sw = _mm256_setzero_ps(), sr = sw, sg = sw, sb = sw;
  for (int ky = y1; ky <= y2; ky += s) {
    const int hw = MP_ClampI(k.lx[MP_KERNEL_TABLE_HALF + ky], 0, MP_KERNEL_TABLE_HALF);
    const size_t at = size_t(y + ky) * w + x;
    const uint16_t* prow = plane + at;
    const int* crow = reinterpret_cast<const int*>(source + at * 3);
    const float* kw = MP_KernelWeightRow(ky);
    for (int kx = -hw; kx <= hw; kx += s) {
      const __m256i ln = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(prow + kx)));
      const __m256 sim = MP_Similarity8Avx2(_mm256_sub_epi32(ln, L0), kSimilarityEps);
      const __m256 wt = _mm256_mul_ps(sim, _mm256_set1_ps(kw[kx]));
      // Byte offsets 6 (lane + kx) and 6 (lane + kx) + 2 from the row.
      const __m256i off = _mm256_slli_epi32(_mm256_add_epi32(lanes3, _mm256_set1_epi32(3 * kx)), 1);
      const __m256i rg = _mm256_i32gather_epi32(crow, off, 1);
      const __m256i gb = _mm256_i32gather_epi32(crow, _mm256_add_epi32(off, _mm256_set1_epi32(2)), 1);
      sw = _mm256_add_ps(sw, wt);
      sr = _mm256_add_ps(sr, _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_and_si256(rg, low)), wt));
      sg = _mm256_add_ps(sg, _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_srli_epi32(rg, 16)), wt));
      sb = _mm256_add_ps(sb, _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_srli_epi32(gb, 16)), wt));
    }
  }
  const __m256 some = _mm256_cmp_ps(sw, _mm256_setzero_ps(), _CMP_GT_OQ);
  const __m256 inv = _mm256_div_ps(_mm256_set1_ps(1.0f), sw);
  const __m256 none = _mm256_set1_ps(NAN);
  _mm256_storeu_ps(out, _mm256_blendv_ps(none, _mm256_mul_ps(sr, inv), some));
  _mm256_storeu_ps(out + 8, _mm256_blendv_ps(none, _mm256_mul_ps(sg, inv), some));
  _mm256_storeu_ps(out + 16, _mm256_blendv_ps(none, _mm256_mul_ps(sb, inv), some));
}

struct ColourDenoiseOp {
  const uint16_t* source;
  const uint16_t* plane;
  MP_KernelWalk walk;
  float s;
  float lr, lg, lb;
  int interiorBegin = 0, interiorEnd = 0;  // columns whose kernel rows all lie inside the image
  bool wide = false;                       // the row means come from Means8Avx2

  // A row's mean colours of the interior columns [begin, end) computed at
  // once, in groups of eight as Means8Avx2 leaves them (NaN: no
  // neighbours); the other columns compute theirs per pixel.
  struct RowMeans {
    int y;
    int begin, end;
    const float* mean;
  };

  RowMeans Row(int y) const {
    if (!wide || interiorEnd - interiorBegin < 8) return {y, 0, 0, nullptr};
    thread_local std::vector<float> means;
    if (means.size() < size_t(walk.width) * 3) means.resize(size_t(walk.width) * 3);
    int x = interiorBegin;
    for (; x + 8 <= interiorEnd; x += 8)
      Means8Avx2(walk, source, plane, x, y, means.data() + size_t(x - interiorBegin) * 3);
    return {y, interiorBegin, x, means.data()};
  }

  bool RowMean(const RowMeans& row, int x, int L0, float* mean) const {
    if (x >= row.begin && x < row.end) {
      const int g = x - row.begin;
      const float* m = row.mean + size_t(g & ~7) * 3 + (g & 7);
      mean[0] = m[0], mean[1] = m[8], mean[2] = m[16];
      return !std::isnan(mean[0]);
    }
    return Mean(x, row.y, L0, mean);
  }

  bool Mean(int x, int y, int L0, float* mean) const {
    const int w = walk.width;
    float sw = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
    MP_WalkKernel(walk, x, y, [&](int col, int ky, int kx) {
      const size_t i = size_t(y + ky) * size_t(w) + size_t(col);
      const float wt = MP_SimilarityTable[MP_TWO_SIDED_ZERO + int(plane[i]) - L0] * MP_KernelWeightRow(ky)[kx];
      const uint16_t* n = source + i * 3;
      sw += wt;
      sr += float(n[0]) * wt;
      sg += float(n[1]) * wt;
      sb += float(n[2]) * wt;
    });
    if (!(sw > 0.0f)) return false;
    const float inv = 1.0f / sw;
    mean[0] = sr * inv, mean[1] = sg * inv, mean[2] = sb * inv;
    return true;
  }

  void Plain(const RowMeans& row, int x, const uint16_t* px, uint16_t* d) const {
    const int L0 = plane[size_t(row.y) * size_t(walk.width) + size_t(x)];
    float m[3];
    if (!RowMean(row, x, L0, m)) {
      d[0] = px[0], d[1] = px[1], d[2] = px[2];
      return;
    }
    const float k = float(L0) / (lr * m[0] + lg * m[1] + lb * m[2] + 0.001f);
    const float v = MP_CurveTable[L0];
    for (int c = 0; c < 3; ++c) {
      const float out = float(px[c]) * (1.0f - v + (1.0f - s) * v) + k * s * v * m[c];
      d[c] = uint16_t(MP_TruncToRange(out, 0, 65535));
    }
  }

  void Effect(const RowMeans& row, int x, const uint16_t*, const float* S, float* E) const {
    const int L0 = plane[size_t(row.y) * size_t(walk.width) + size_t(x)];
    float m[3];
    if (!RowMean(row, x, L0, m)) {
      E[0] = S[0], E[1] = S[1], E[2] = S[2];
      return;
    }
    for (float& c : m) c *= kU;
    const float k = float(L0) * kU / (lr * m[0] + lg * m[1] + lb * m[2] + 0.001f) * s;
    for (int c = 0; c < 3; ++c) E[c] = MP_MinF(k * m[c] + (1.0f - s) * S[c], 1.0f);
    const float v = MP_CurveTable[L0];
    if (v < 1.0f)
      for (int c = 0; c < 3; ++c) E[c] = v * E[c] + (1.0f - v) * S[c];
  }
};

}  // namespace

int MP_calcPixelDeNoiseColor(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                             int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_DeNoiseColorArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const float rf =
      args.get<"radius">() * 50.0f / 3.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
  const int r0 = rf >= 1.0f ? int(MP_MinF(rf, float(MP_KERNEL_TABLE_HALF))) : 0;
  int r = r0 - r0 % 4, step = 4;
  if (r < 1) r = 1, step = 1;
  MP_FramePolicy policy = MP_FRAME_SHARPEN;
  policy.progress = MP_ProgressCadence::Every4th;
  MP_FrameRun run;
  const uint64_t planeBytes = MP_PlaneBytes(width, height);
  const int rc = MP_FrameBegin(run, policy,
                               MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                            args.LayerRow(), args.AreasRow()},
                               planeBytes);
  if (rc != MP_SUCCESS || run.empty) return rc;
  auto* plane = reinterpret_cast<uint16_t*>(run.extra);
  const int n = MP_MinI(16, MP_UI_GetIdealThreadCount());
  MP_LuminancePlaneStage(src, plane, width, height, params);
  MP_FillKernelWeights(r, MP_GaussKernelScale(r), n, params);
  MP_ParallelBands(65536u, n, [params](uint32_t f, uint32_t e, uint32_t) {
    MP_CurveRowLUT(params, 2, int(f), int(e));
    MP_FillSimilarityRange(MP_SimilarityTable, f, e, kSimilarityEps);
  });
  ColourDenoiseOp op{src,
                     plane,
                     MP_KernelWalk{width, height, r, step, params->lx, MP_UI_GetPanoramaMode() != 0},
                     args.get<"strength">(),
                     params->lumr,
                     params->lumg,
                     params->lumb};
  // Interior columns: x - hw >= 0 and x + hw <= w - 1 for the widest kernel row.
  int widest = 0;
  for (int ky = -r; ky <= r; ++ky)
    widest = MP_MaxI(widest, MP_ClampI(params->lx[MP_KERNEL_TABLE_HALF + ky], 0, MP_KERNEL_TABLE_HALF));
  op.interiorBegin = widest;
  op.interiorEnd = MP_MaxI(widest, width - widest);
  op.wide = MP_CPU_Has(MP_CpuLevel::Avx2);
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

void MP_RegisterColourDenoise() {
  MP_RegisterOperator("MP_calcPixelDeNoiseColor", &MP_calcPixelDeNoiseColor);
  MP_RegisterOperatorArgs("MP_calcPixelDeNoiseColor", MP_DeNoiseColorArgs);
}
