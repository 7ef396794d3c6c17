#include "operators/paint/pencil_paint.h"

// GCC 12 takes the intrinsics headers' deliberately undefined vectors for
// uninitialised ones.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"
#endif
#include <immintrin.h>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

#include <cmath>
#include <vector>

#include "core/cpu_features.h"
#include "core/parameters.h"
#include "framework/index_guard.h"
#include "framework/kernel_shape.h"
#include "framework/kernel_weights.h"
#include "framework/operator_registry.h"
#include "framework/splines.h"
#include "operators/frame/driver_frame.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/paint/pencil_paint_args.h"
#include "framework/operator_args_view.h"

// The arguments of the operators of this file, by identifier: their tables
// share one layout, so the helpers read every operator's block through one view.
using NamedArgs = MP_ArgView<MP_PencilPaintArgs>;
static_assert(MP_SameArgLayout(MP_PencilPaintArgs, MP_ColorPencilPaintArgs));

float MP_PaintDiffTable[2 * 65536];
float MP_PaintTableA[65536];
float MP_PaintTableB[65536];

float MP_PaintPower(uint32_t i, float exponent) { return float(std::pow(double(i) / 65535.0, double(exponent))); }

void MP_FillPaintDiffTable(uint32_t first, uint32_t end, float exponent) {
  for (uint32_t i = first; i < end && i < 65536u; ++i) {
    const float v = MP_PaintPower(i, exponent);
    MP_PaintDiffTable[MP_PAINT_DIFF_ZERO + i] = v;
    MP_PaintDiffTable[MP_PAINT_DIFF_ZERO - i] = v;
  }
}

int MP_PencilRadius(const MP_Params* params) {
  const float r0 = params->previewscalingfactor * 25.0f * params->unit_kernel_multiplier;
  return MP_ClampI(MP_TruncToRange(r0, 0, MP_KERNEL_SHAPE_HALF), 2, MP_KERNEL_SHAPE_HALF);
}

namespace {

// Sixteen pixels side by side from column x while their rows lie wholly
// inside the picture: one gather of the table per tap, each lane summing in
// the order of the one-by-one loop (the same values). Returns the first
// column not done.
__attribute__((target("avx512f"))) int Wide16(const uint16_t* row, const uint16_t* own, const float* diff, int hw,
                                              int x, int width, float* sums, int32_t* counts) {
  const int span = 2 * hw + 1;
  const __m512i spanV = _mm512_set1_epi32(span);
  for (; x + 16 + hw <= width; x += 16) {
    __m512 acc = _mm512_loadu_ps(sums + x);
    const __m512i off =
        _mm512_sub_epi32(_mm512_setzero_si512(),
                         _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(own + x))));
    const uint16_t* q = row + (x - hw);
    for (int k = 0; k < span; ++k) {
      const __m512i v = _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(q + k)));
      acc = _mm512_add_ps(acc, _mm512_i32gather_ps(_mm512_add_epi32(v, off), diff, 4));
    }
    _mm512_storeu_ps(sums + x, acc);
    _mm512_storeu_si512(counts + x, _mm512_add_epi32(_mm512_loadu_si512(counts + x), spanV));
  }
  return x;
}

// The line measure of every pixel of one row: the mean over the disc of the
// difference table at (neighbour grey - own grey), in the order rows top to
// bottom, columns left to right. Sixteen (with AVX-512) or eight pixels
// whose rows lie wholly inside the picture are summed side by side
// (independent sums, each in its own order), the others one by one.
struct LineRow {
  const uint16_t* plane;
  int width;
  int height;
  int radius;
  const short* lx;
  bool panorama;
  bool wide;  // the processor gathers with AVX-512

  void Sums(int y, float* mean) const {
    thread_local std::vector<float> sums;
    thread_local std::vector<int32_t> counts;
    const size_t w = size_t(width);
    if (sums.size() < w) sums.resize(w), counts.resize(w);
    std::fill(sums.begin(), sums.begin() + long(w), 0.0f);
    std::fill(counts.begin(), counts.begin() + long(w), 0);
    const uint16_t* own = plane + size_t(y) * w;
    const float* diff = MP_PaintDiffTable + MP_PAINT_DIFF_ZERO;
    const int dy0 = -MP_MinI(radius, y);
    const int dy1 = MP_MinI(radius, height - 1 - y);
    for (int dy = dy0; dy <= dy1; ++dy) {
      const int hw = MP_ClampI(lx[MP_KERNEL_SHAPE_HALF + dy], 0, MP_KERNEL_SHAPE_HALF);
      const uint16_t* row = plane + size_t(y + dy) * w;
      const int span = 2 * hw + 1;
      int x = 0;
      for (; x < width; ++x) {
        if (x - hw >= 0 && x + 8 + hw <= width) break;
        Single(row, own, diff, hw, x, &sums[size_t(x)], &counts[size_t(x)]);
      }
      if (wide) x = Wide16(row, own, diff, hw, x, width, sums.data(), counts.data());
      for (; x + 8 + hw <= width; x += 8) {
        // Sums and table rows in locals, so that they stay in registers.
        float* out = &sums[size_t(x)];
        float s0 = out[0], s1 = out[1], s2 = out[2], s3 = out[3], s4 = out[4], s5 = out[5], s6 = out[6],
              s7 = out[7];
        // Offsets of the table rows from the base: one register each.
        const int o0 = -int(own[x]), o1 = -int(own[x + 1]), o2 = -int(own[x + 2]), o3 = -int(own[x + 3]),
                  o4 = -int(own[x + 4]), o5 = -int(own[x + 5]), o6 = -int(own[x + 6]), o7 = -int(own[x + 7]);
        const uint16_t* q = row + (x - hw);
        const uint16_t* const qEnd = q + span;
        for (; q < qEnd; ++q) {
          s0 += diff[int(q[0]) + o0];
          s1 += diff[int(q[1]) + o1];
          s2 += diff[int(q[2]) + o2];
          s3 += diff[int(q[3]) + o3];
          s4 += diff[int(q[4]) + o4];
          s5 += diff[int(q[5]) + o5];
          s6 += diff[int(q[6]) + o6];
          s7 += diff[int(q[7]) + o7];
        }
        out[0] = s0, out[1] = s1, out[2] = s2, out[3] = s3, out[4] = s4, out[5] = s5, out[6] = s6, out[7] = s7;
        for (int k = 0; k < 8; ++k) counts[size_t(x + k)] += span;
      }
      for (; x < width; ++x) Single(row, own, diff, hw, x, &sums[size_t(x)], &counts[size_t(x)]);
    }
    for (size_t x = 0; x < w; ++x) mean[x] = sums[x] / float(counts[x]);
  }

  void Single(const uint16_t* row, const uint16_t* own, const float* diff, int hw, int x, float* sum,
              int32_t* count) const {
    const float* d = diff - int(own[x]);
    float s = *sum;
    if (panorama) {
      for (int dx = -hw; dx <= hw; ++dx) s += d[row[MP_detail::WrapColumn(x + dx, width)]];
      *count += 2 * hw + 1;
    } else {
      const int a = -MP_MinI(hw, x);
      const int b = MP_MinI(hw, width - 1 - x);
      for (int dx = a; dx <= b; ++dx) s += d[row[x + dx]];
      *count += b - a + 1;
    }
    *sum = s;
  }
};

template <bool Colour>
struct PencilOp {
  LineRow line;
  struct Line {
    const float* mean;
    const uint16_t* grey;
  };

  Line Row(int y) const {
    thread_local std::vector<float> mean;
    if (mean.size() < size_t(line.width)) mean.resize(size_t(line.width));
    line.Sums(y, mean.data());
    return {mean.data(), line.plane + size_t(y) * size_t(line.width)};
  }
  static float LineValue(float mean) {
    const float e = (mean - 0.4f) * 1.66666f;
    return e < 0.0f ? 0.0f : MP_PaintTableB[MP_TruncToRange(e * 65535.0f, 0, 65535)];
  }
  void Plain(const Line& row, int x, const uint16_t* s, uint16_t* d) const {
    const float q = LineValue(row.mean[x]);
    const float v = MP_PaintTableA[row.grey[x]];
    for (int k = 0; k < 3; ++k) {
      if constexpr (Colour) {
        const float c = float(s[k]) * MP_U16_TO_FLOAT;
        const float e = c * (1.0f - v) + (c * q + (1.0f - q)) * v;
        d[k] = MP_FloatToU16(MP_ClampF(e, 0.0f, 1.0f));
      } else {
        d[k] = uint16_t(MP_TruncToRange(float(s[k]) * (1.0f - v) + (1.0f - q) * 65535.0f * v, 0, 65535));
      }
    }
  }
  void Effect(const Line& row, int x, const uint16_t*, const float* S, float* E) const {
    const float q = LineValue(row.mean[x]);
    const float v = MP_PaintTableA[row.grey[x]];
    for (int k = 0; k < 3; ++k) {
      const float ink = Colour ? S[k] * q + (1.0f - q) : 1.0f - q;
      E[k] = S[k] * (1.0f - v) + ink * v;
    }
  }
};

// The effect frame with direct output: the workers read the source pixel
// they write and the grey plane only.
constexpr MP_FramePolicy kPolicy = {MP_PassRule::RowsPerThread, 64, MP_BandEndRule::Exact,
                                    MP_ProgressCadence::EveryPass, MP_FrameOutput::Direct};

template <bool Colour>
int RunPencil(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes, int dstPixelBytes,
              MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const int r = MP_PencilRadius(params);
  const float power = 1.0f - (NamedArgs(params).get<"fineness">() * 0.16f + 0.74f);
  const float strength = (1.0f - NamedArgs(params).get<"strokeWidth">()) * 0.5f + 0.4f;
  MP_FrameRun run;
  // The grey plane is the work buffer: the operator's first allocation.
  const int rc = MP_FrameBegin(run, kPolicy,
                               MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                            NamedArgs::LayerRow(), NamedArgs::AreasRow()},
                               MP_PlaneBytes(width, height));
  if (rc != MP_SUCCESS || run.empty) return rc;
  auto* grey = reinterpret_cast<uint16_t*>(run.extra);
  MP_LuminancePlaneStage(src, grey, width, height, params);
  const float* c = NamedArgs(params).cells<"gradation">();
  MP_ParallelBands(65536, MP_UI_GetIdealThreadCount(), [&](uint32_t first, uint32_t end, uint32_t) {
    MP_FillPaintDiffTable(first, end, power + 0.001f);
    MP_CalcSplineLUT(int(first), int(end), MP_PaintTableA, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5],
                     c[7], c[9], c[11]);
    for (uint32_t i = first; i < end; ++i) MP_PaintTableB[i] = MP_PaintPower(i, strength);
  });
  const bool wide = MP_CPU_Has(MP_CpuLevel::Avx512);
  const PencilOp<Colour> op{LineRow{grey, width, height, r, params->lx, MP_UI_GetPanoramaMode() != 0, wide}};
  MP_FrameRunPasses(run, op);
  return MP_FrameEnd(run);
}

}  // namespace

int MP_calcPixelPencilPaint(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                            int dstPixelBytes, MP_Params* params) {
  return RunPencil<false>(width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

int MP_calcPixelColorPencilPaint(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                 int dstPixelBytes, MP_Params* params) {
  return RunPencil<true>(width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

void MP_RegisterPencilPaint() {
  MP_RegisterOperator("MP_calcPixelPencilPaint", &MP_calcPixelPencilPaint);
  MP_RegisterOperatorArgs("MP_calcPixelPencilPaint", MP_PencilPaintArgs);
  MP_RegisterOperator("MP_calcPixelColorPencilPaint", &MP_calcPixelColorPencilPaint);
  MP_RegisterOperatorArgs("MP_calcPixelColorPencilPaint", MP_ColorPencilPaintArgs);
}
