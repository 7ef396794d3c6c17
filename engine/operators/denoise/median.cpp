// Median denoising and gap fill.
//
// DeNoiseMedian: `intensity` (the median share), `masking` (the mask curve
// over luminance), the layer row and `areas`. Each channel is mixed with its median over the
// 3 x 3 block (rows clamped; columns clamped, or wrapped in panorama mode).
//
// DeNoiseGapfill: `threshold` (the upper one), `iterations` (N =
// trunc(iterations * 9 + 0.1) + 1), `meanShare`, `masking` (the mask curve),
// the layer row and `areas`. In each iteration a pixel whose largest luminance
// difference in its block lies in [T_lo, T_hi) becomes a mix of the block's
// median and mean; thresholds and the mean share fall by 1/N per iteration.

#include "operators/denoise/median.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "core/buffers.h"
#include "core/mathutil.h"
#include "core/parameters.h"
#include "core/progress.h"
#include "framework/index_guard.h"
#include "framework/kernel_weights.h"
#include "framework/mask_planes.h"
#include "framework/operator_registry.h"
#include "framework/splines.h"
#include "operators/frame/driver_frame.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/denoise/median_args.h"
#include "framework/operator_args_view.h"

namespace {

constexpr float kU = MP_U16_TO_FLOAT;

// The three rows of a 3 x 3 block and the element offsets of the left and
// right neighbour column of each pixel.
struct Block3 {
  const uint16_t* up;
  const uint16_t* mid;
  const uint16_t* down;
};

Block3 BlockRows(const uint16_t* image, int width, int height, int y) {
  const size_t stride = size_t(width) * 3;
  const int u = y > 0 ? y - 1 : 0, d = y + 1 < height ? y + 1 : height - 1;
  return {image + size_t(u) * stride, image + size_t(y) * stride, image + size_t(d) * stride};
}

// The nine values of channel c in row-major order.
struct Nine {
  uint16_t v[9];
};

inline Nine Gather(const Block3& b, int l, int x, int r, int c) {
  return {{b.up[3 * l + c], b.up[3 * x + c], b.up[3 * r + c], b.mid[3 * l + c], b.mid[3 * x + c], b.mid[3 * r + c],
           b.down[3 * l + c], b.down[3 * x + c], b.down[3 * r + c]}};
}

inline uint16_t Median(const Nine& n) {
  return MP_Median9(n.v[0], n.v[1], n.v[2], n.v[3], n.v[4], n.v[5], n.v[6], n.v[7], n.v[8]);
}

// --- Median --------------------------------------------------------------------

struct MedianOp {
  const uint16_t* source;
  int width, height;
  bool panorama;
  float share;  // noisefaktor
  float lr, lg, lb;
  bool pureMedian;  // share 1 and a mask of at least 1 everywhere

  Block3 Row(int y) const { return BlockRows(source, width, height, y); }

  // Blending form: scaled values, the curve indexed by the scaled luminance.
  void Effect(const Block3& b, int x, const uint16_t*, const float* S, float* E) const {
    int l, r;
    MP_SideColumns(x, width, panorama, &l, &r);
    for (int c = 0; c < 3; ++c) E[c] = float(Median(Gather(b, l, x, r, c))) * share * kU + (1.0f - share) * S[c];
    const int idx = MP_TruncToRange((S[1] * lg + S[0] * lr + S[2] * lb) * 65535.0f, 0, 65535);
    const float w = MP_CurveTable[idx & 0xFFFF];
    if (w < 1.0f)
      for (int c = 0; c < 3; ++c) E[c] = w * E[c] + (1.0f - w) * S[c];
  }
};

struct MedianPlainJob {
  const MP_FrameJob* frame;
  const MedianOp* op;
};

// Plain rows: the medians of a whole row first (one network per value, the
// interior without any border test), then the mix and the mask per pixel.
void MedianPlainWorker(TaskFuncParams t) {
  const auto& j = *static_cast<const MedianPlainJob*>(t.pJob);
  const MedianOp& op = *j.op;
  const int w = op.width;
  const int n = 3 * w;
  for (uint32_t yy = t.iFirstRow; yy < t.iEndRow; ++yy) {
    const int y = int(yy);
    const Block3 b = op.Row(y);
    uint16_t* out = j.frame->destination + size_t(y) * size_t(n);
    const uint16_t* a = b.up;
    const uint16_t* m = b.mid;
    const uint16_t* d = b.down;
    int i = 3;
    for (; i + 8 <= n - 3; i += 8) {
      auto at = [](const uint16_t* p) {
        MP_U16x8 v;
        std::memcpy(&v, p, sizeof(v));
        return v;
      };
      const MP_U16x8 v = MP_Median9(at(a + i - 3), at(a + i), at(a + i + 3), at(m + i - 3), at(m + i),
                                    at(m + i + 3), at(d + i - 3), at(d + i), at(d + i + 3));
      std::memcpy(out + i, &v, sizeof(v));
    }
    for (; i < n - 3; ++i)
      out[i] = MP_Median9(a[i - 3], a[i], a[i + 3], m[i - 3], m[i], m[i + 3], d[i - 3], d[i], d[i + 3]);
    for (int x : {0, w - 1}) {
      int l, r;
      MP_SideColumns(x, w, op.panorama, &l, &r);
      for (int c = 0; c < 3; ++c) out[3 * x + c] = Median(Gather(b, l, x, r, c));
    }
    if (op.pureMedian) continue;  // share 1 and the mask at 1: the medians are the result
    const float share = op.share, keep = 1.0f - op.share;
    for (int x = 0; x < w; ++x) {
      const uint16_t* s = m + 3 * x;
      uint16_t* o = out + 3 * x;
      const float R = float(s[0]), G = float(s[1]), B = float(s[2]);
      const uint16_t idx = uint16_t(MP_TruncToRange(G * op.lg + R * op.lr + B * op.lb, 0, 65535));
      const float wgt = MP_CurveTable[idx];
      for (int c = 0; c < 3; ++c) {
        const float v = float(s[c]);
        float mc = float(o[c]) * share + v * keep;
        if (wgt < 1.0f) mc = wgt * mc + (1.0f - wgt) * v;
        o[c] = uint16_t(MP_TruncToRange(mc, 0, 65535));
      }
    }
  }
}

constexpr MP_FramePolicy kMedianFrame = {MP_PassRule::RowsPerThread, 64, MP_BandEndRule::SinglePrecision,
                                         MP_ProgressCadence::Every8th, MP_FrameOutput::WorkBuffer};

int TableBands() { return MP_MinI(16, MP_UI_GetIdealThreadCount()); }

// --- Gap fill --------------------------------------------------------------------

struct GapfillPass {
  const uint16_t* input;
  uint16_t* output;
  int width, height;
  bool panorama;
  bool areas;
  float hi;     // T_hi
  float share;  // b
  float lr, lg, lb;
  int32_t wr, wg, wb;
  const MP_Params* params;
};

void GapfillRows(const GapfillPass& g, uint32_t first, uint32_t end) {
  const float lo = MP_MinF(g.hi * 0.25f, 0.02f);
  const float meanWeight = g.share * kU * 0.11111111f;
  const float medWeight = (1.0f - g.share) * kU;
  for (uint32_t yy = first; yy < end; ++yy) {
    const int y = int(yy);
    const Block3 b = BlockRows(g.input, g.width, g.height, y);
    uint16_t* out = g.output + size_t(y) * size_t(g.width) * 3;
    for (int x = 0; x < g.width; ++x) {
      const uint16_t* s = b.mid + 3 * x;
      uint16_t* o = out + 3 * x;
      const float S[3] = {float(s[0]) * kU, float(s[1]) * kU, float(s[2]) * kU};
      if (g.areas && !(MP_calcGeometryMethodOpacity(x, y, g.width, g.height, 5, g.params) > 0.0f)) {
        for (int c = 0; c < 3; ++c) o[c] = uint16_t(int(S[c] * 65535.0f));
        continue;
      }
      const int L = MP_TruncToRange((S[1] * g.lg + S[0] * g.lr + S[2] * g.lb) * 65535.0f, 0, 65535);
      int l, r;
      MP_SideColumns(x, g.width, g.panorama, &l, &r);
      const int cols[3] = {l, x, r};
      int D = 0;
      for (const uint16_t* row : {b.up, b.mid, b.down})
        for (int cx : cols) {
          const uint16_t* p = row + 3 * cx;
          const int32_t ln = int32_t((int64_t(p[0]) * g.wr + int64_t(p[1]) * g.wg + int64_t(p[2]) * g.wb) >> 14);
          const int dd = ln > L ? ln - L : L - ln;
          D = dd > D ? dd : D;
        }
      const float Df = float(D) * kU;
      float V[3] = {S[0], S[1], S[2]};
      if (g.hi > Df && Df >= lo) {
        const float w = MP_CurveTable[L & 0xFFFF];
        for (int c = 0; c < 3; ++c) {
          const Nine nine = Gather(b, l, x, r, c);
          int32_t sum = 0;
          for (uint16_t v : nine.v) sum += v;
          const float f = float(Median(nine)) * medWeight + float(sum) * meanWeight;
          V[c] = (1.0f - w) * S[c] + w * f;
        }
      }
      for (int c = 0; c < 3; ++c) o[c] = MP_FloatToU16(V[c]);
    }
  }
}

}  // namespace

int MP_calcPixelDeNoiseMedian(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_DeNoiseMedianArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, kMedianFrame,
                               MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                            args.LayerRow(), args.AreasRow()});
  if (rc != MP_SUCCESS || run.empty) return rc;
  MP_FillCurveTable(params, args.Row<"masking">(), TableBands());
  bool maskAtOne = true;
  for (float w : MP_CurveTable) maskAtOne = maskAtOne && w >= 1.0f;
  const MedianOp op{src,
                    width,
                    height,
                    MP_UI_GetPanoramaMode() != 0,
                    args.get<"intensity">(),
                    params->lumr,
                    params->lumg,
                    params->lumb,
                    args.get<"intensity">() == 1.0f && maskAtOne};
  if (run.blend) {
    MP_FrameRunPasses(run, op);
  } else {
    MedianPlainJob job{&run.job, &op};
    MP_FrameDispatch(run, &MedianPlainWorker, &job);
  }
  return MP_FrameEnd(run);
}

int MP_calcPixelDeNoiseGapfill(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                               int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_DeNoiseGapfillArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const int N = int(args.get<"iterations">() * 9.0f + 0.1f) + 1;
  const int iterations = MP_ClampI(N, 1, 10);
  uint64_t bytes = 0;
  if (__builtin_mul_overflow(uint64_t(width) * uint64_t(height), uint64_t(6), &bytes)) return MP_OUTOFMEMORY;
  auto* A = static_cast<uint16_t*>(MP_GetScratchBuffer(bytes));
  auto* B = A ? static_cast<uint16_t*>(MP_MallocLarge(bytes)) : nullptr;
  if (!A || !B) {
    MP_FreeLarge(B);
    return MP_OUTOFMEMORY;
  }
  // The final stage's frame: prepares the areas of row 5 once for the
  // iterations and the blend, and decides whether the result is blended.
  MP_FramePolicy finalStage = kMedianFrame;
  finalStage.output = MP_FrameOutput::Direct;
  finalStage.progress = MP_ProgressCadence::Never;
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, finalStage,
                               MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                            args.LayerRow(), args.AreasRow()});
  if (rc != MP_SUCCESS) {
    MP_FreeLarge(B);
    return rc;
  }
  MP_FillCurveTable(params, args.Row<"masking">(), MP_UI_GetIdealThreadCount());

  GapfillPass g{};
  g.width = width;
  g.height = height;
  g.areas = params->geometry_needed != 0;
  g.lr = params->lumr;
  g.lg = params->lumg;
  g.lb = params->lumb;
  g.wr = int32_t(MP_LuminanceWeight14(params->lumr));
  g.wg = int32_t(MP_LuminanceWeight14(params->lumg));
  g.wb = int32_t(MP_LuminanceWeight14(params->lumb));
  g.params = params;
  const uint16_t* input = src;
  uint16_t* output = A;
  uint16_t* other = B;
  const float base = g_fProgressBase, scale = g_fProgressScale;
  for (int k = 0; k < iterations; ++k) {
    g.input = input;
    g.output = output;
    g.panorama = MP_UI_GetPanoramaMode() != 0;
    g.hi = float(iterations - k) * args.get<"threshold">() / float(iterations);
    g.share = float(iterations - k) * args.get<"meanShare">() / float(iterations);
    MP_RunRowPasses(height, [&g](uint32_t f, uint32_t e, uint32_t) { GapfillRows(g, f, e); });
    input = output;
    std::swap(output, other);
    ProgressUpdate(g_iProgressStepId, float(k + 1) / float(iterations) * scale + base);
  }
  // The last result blends over the source by the layer row and the areas,
  // or is copied; nothing is written after a cancel.
  if (MP_UI_GetCancelRequest() == 0) {
    if (run.blend) {
      run.job.result = input;
      MP_FrameDispatch(run, &MP_MT_GeometryBlendWorker, &run.job);
    } else if (input != dst) {
      std::memmove(dst, input, size_t(bytes));
    }
  }
  MP_FreeLarge(B);
  return MP_SUCCESS;
}

void MP_RegisterMedianDenoise() {
  MP_RegisterOperator("MP_calcPixelDeNoiseMedian", &MP_calcPixelDeNoiseMedian);
  MP_RegisterOperatorArgs("MP_calcPixelDeNoiseMedian", MP_DeNoiseMedianArgs);
  MP_RegisterOperator("MP_calcPixelDeNoiseGapfill", &MP_calcPixelDeNoiseGapfill);
  MP_RegisterOperatorArgs("MP_calcPixelDeNoiseGapfill", MP_DeNoiseGapfillArgs);
}
