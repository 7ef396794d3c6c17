// Min-max and iterative denoising.
//
// DeNoiseMinMax: `strength`, `masking` (the mask curve), the layer row and
// `areas`. With s = strength^0.25 * 0.99, k = (1 - s^4) * 10 + 1 and sq = s^0.25 the
// gain of a pixel with plane value c, block range d and block sum S9 is
//   f = (S9 * 0.111111 / (c + 0.001) * (1 - t) + t) * sq + (1 - sq),
//   t = min(d / 65535 * k, 1)   (f = 1 for c = 0 or d = 0),
// applied to all three channels, weighted by the curve at c.
//
// DeNoiseIterative: `radius` (the bilateral one), `iterations` (N = max(1,
// trunc(iterations * 9 + 1))), `strength` s, `masking` (the mask curve), the
// layer row and `areas`. The variance denoiser first, then N gain passes at
// s_k = 0.99 s (1 - k / N), then the blend over the source.

#include "operators/denoise/minmax.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/buffers.h"
#include "core/mathutil.h"
#include "core/parameters.h"
#include "core/progress.h"
#include "framework/index_guard.h"
#include "framework/kernel_weights.h"
#include "framework/operator_registry.h"
#include "framework/splines.h"
#include "operators/denoise/variance.h"
#include "operators/frame/driver_frame.h"
#include "operators/families.h"
#include "operators/frame/entry_check.h"
#include "operators/denoise/minmax_args.h"
#include "framework/operator_args_view.h"
#include "operators/denoise/variance_args.h"

namespace {

constexpr float kU = MP_U16_TO_FLOAT;

float g_Reciprocal[65536];  // 0.111111 / (i + 0.001)

struct Gain {
  float k, sq;
  static Gain From(float s) {
    const float s4 = s * s * s * s;
    return {(1.0f - s4) * 10.0f + 1.0f, MP_Pow(s, 0.25f)};
  }
};

// The gain of pixel (x, y) of the plane, and its plane value.
struct GainPlane {
  const uint16_t* plane;
  int width, height;
  bool panorama;
  Gain gain;

  // The gain of plane value c whose 3 x 3 block spans `range` and adds up to `sum`.
  float Of(int c, int range, int sum) const {
    if (c < 1 || range < 1) return 1.0f;
    const float t = MP_MinF(float(range) * kU * gain.k, 1.0f);
    return (float(sum) * g_Reciprocal[c] * (1.0f - t) + t) * gain.sq + (1.0f - gain.sq);
  }

  float At(int x, int y, int* centre) const {
    const size_t w = size_t(width);
    const int u = y > 0 ? y - 1 : 0, d = y + 1 < height ? y + 1 : height - 1;
    int l, r;
    MP_SideColumns(x, width, panorama, &l, &r);
    int lo = 65535, hi = 0, sum = 0;
    for (int row : {u, y, d}) {
      const uint16_t* p = plane + size_t(row) * w;
      for (int col : {l, x, r}) {
        const int v = p[col];
        sum += v;
        lo = v < lo ? v : lo;
        hi = v > hi ? v : hi;
      }
    }
    const int c = plane[size_t(y) * w + size_t(x)];
    *centre = c;
    return Of(c, hi - lo, sum);
  }

  // The gains of row y into f: the blocks' columns first (least, largest
  // and sum of the three rows), then three columns of those; the integers
  // are those of At, so are the gains.
  void Row(int y, float* f, int* lo3, int* hi3, int* sum3) const {
    const size_t w = size_t(width);
    const uint16_t* pu = plane + size_t(y > 0 ? y - 1 : 0) * w;
    const uint16_t* pc = plane + size_t(y) * w;
    const uint16_t* pd = plane + size_t(y + 1 < height ? y + 1 : height - 1) * w;
    for (size_t x = 0; x < w; ++x) {
      const int a = pu[x], b = pc[x], c = pd[x];
      const int mn = a < b ? a : b, mx = a > b ? a : b;
      lo3[x] = mn < c ? mn : c;
      hi3[x] = mx > c ? mx : c;
      sum3[x] = a + b + c;
    }
    for (int x = 0; x < width; ++x) {
      int l = x - 1, r = x + 1;
      if (x == 0 || x + 1 == width) MP_SideColumns(x, width, panorama, &l, &r);
      const int mn = MP_MinI(MP_MinI(lo3[l], lo3[x]), lo3[r]);
      const int mx = MP_MaxI(MP_MaxI(hi3[l], hi3[x]), hi3[r]);
      f[x] = Of(pc[x], mx - mn, sum3[l] + sum3[x] + sum3[r]);
    }
  }
};

struct MinMaxOp {
  GainPlane g;

  // A row's gains and plane values, formed at once.
  struct RowGains {
    const float* f;
    const uint16_t* c;
  };
  RowGains Row(int y) const {
    thread_local std::vector<float> f;
    thread_local std::vector<int> columns;
    const size_t w = size_t(g.width);
    if (f.size() < w) f.resize(w), columns.resize(3 * w);
    g.Row(y, f.data(), columns.data(), columns.data() + w, columns.data() + 2 * w);
    return {f.data(), g.plane + size_t(y) * w};
  }
  void Plain(const RowGains& row, int x, const uint16_t* s, uint16_t* d) const {
    const float f = row.f[x];
    const float w = MP_CurveTable[row.c[x]];
    const float m = w * f + (1.0f - w);
    for (int k = 0; k < 3; ++k) d[k] = uint16_t(MP_TruncToRange(float(s[k]) * m, 0, 65535));
  }
  void Effect(const RowGains& row, int x, const uint16_t*, const float* S, float* E) const {
    const float f = row.f[x];
    const float w = MP_CurveTable[row.c[x]];
    for (int k = 0; k < 3; ++k) E[k] = (1.0f - w) * S[k] + w * (f * S[k]);
  }
};

void FillMinMaxTables(const MP_Params* params, int curveRow, int bands) {
  MP_ParallelBands(65536u, bands, [params, curveRow](uint32_t f, uint32_t e, uint32_t) {
    MP_CurveRowLUT(params, curveRow, int(f), int(e));
    for (uint32_t i = f; i < e; ++i) g_Reciprocal[i] = 0.111111f / (float(i) + 0.001f);
  });
}

uint64_t PixelCount(int width, int height) {
  return uint64_t(uint32_t(MP_MaxI(width, 0))) * uint64_t(uint32_t(MP_MaxI(height, 0)));
}

}  // namespace

int MP_calcPixelDeNoiseMinMax(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                              int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_DeNoiseMinMaxArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const float s = MP_Pow(MP_MaxF(args.get<"strength">(), 0.0f), 0.25f) * 0.99f;
  // The plane is the driver's own: callers such as the local contrast let
  // it write into the engine's scratch buffer.
  auto* plane = static_cast<uint16_t*>(MP_AllocLarge(PixelCount(width, height), 2));
  if (!plane && PixelCount(width, height) > 0) return MP_OUTOFMEMORY;
  MP_FrameRun run;
  const int rc = MP_FrameBegin(run, MP_FRAME_COLOUR,
                               MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                            args.LayerRow(), args.AreasRow()});
  if (rc != MP_SUCCESS || run.empty) {
    MP_FreeLarge(plane);
    return rc;
  }
  MP_LuminancePlaneStage(src, plane, width, height, params);
  FillMinMaxTables(params, 1, MP_MinI(16, MP_UI_GetIdealThreadCount()));
  const MinMaxOp op{{plane, width, height, MP_UI_GetPanoramaMode() != 0, Gain::From(s)}};
  MP_FrameRunPasses(run, op);
  MP_FreeLarge(plane);
  return MP_FrameEnd(run);
}

namespace {

// One gain pass of the iterations: A and the plane into B, no areas, no blend.
struct IterationOp {
  GainPlane g;
  const uint16_t* a;
  uint16_t* b;
};

void IterationRows(const IterationOp& op, uint32_t first, uint32_t end) {
  const size_t w = size_t(op.g.width);
  for (uint32_t yy = first; yy < end; ++yy) {
    const int y = int(yy);
    for (int x = 0; x < op.g.width; ++x) {
      int c;
      const float f = op.g.At(x, y, &c);
      const float wgt = MP_CurveTable[c];
      const uint16_t* s = op.a + (size_t(y) * w + size_t(x)) * 3;
      uint16_t* d = op.b + (size_t(y) * w + size_t(x)) * 3;
      for (int k = 0; k < 3; ++k) {
        const float v = float(s[k]);
        d[k] = uint16_t(MP_TruncToRange((1.0f - wgt) * v + wgt * (v * f), 0, 65535));
      }
    }
  }
}

}  // namespace

int MP_calcPixelDeNoiseIterative(int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                                 int dstPixelBytes, MP_Params* params) {
  const MP_ArgView<MP_DeNoiseIterativeArgs> args(params);
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const int N = MP_ClampI(int(args.get<"iterations">() * 9.0f + 1.0f), 1, 10);
  const float s = args.get<"strength">();
  const uint64_t pixels = PixelCount(width, height);
  uint64_t bytes = 0;
  if (__builtin_mul_overflow(pixels, uint64_t(14), &bytes)) return MP_OUTOFMEMORY;
  auto* buffer = static_cast<uint16_t*>(MP_MallocLarge(bytes));
  auto* block = static_cast<MP_Params*>(std::malloc(sizeof(MP_Params)));
  if (!buffer || !block) {
    MP_FreeLarge(buffer);
    std::free(block);
    return MP_OUTOFMEMORY;
  }
  uint16_t* A = buffer;
  uint16_t* B = buffer + pixels * 3;
  uint16_t* plane = buffer + pixels * 6;

  // The bilateral step on a private block: radius as given, exponent s, the
  // caller's curve, no layer blend, no areas; it reports in the first half.
  std::memcpy(block, params, sizeof(MP_Params));
  const MP_ArgBlock<MP_DeNoiseVarianceArgs> bilateral(block);
  bilateral.copy<"masking">(args.cells<"masking">());
  bilateral.set<"smoothing">(s);
  bilateral.setLayer(0.0f, 100.0f);
  bilateral.clearAreas();
  const float base = g_fProgressBase, scale = g_fProgressScale;
  g_fProgressScale = scale * 0.5f;
  const int rc = MP_calcPixelDeNoiseVariance(width, height, src, A, srcPixelBytes, 6, block);
  std::free(block);
  const float half = scale * 0.5f;
  if (rc != MP_SUCCESS) {
    g_fProgressBase = base, g_fProgressScale = scale;
    MP_FreeLarge(buffer);
    return rc;
  }
  g_fProgressBase = base + half;

  // The final blend always runs: prepare its areas now, on the caller's block.
  MP_FramePolicy finalStage = MP_FRAME_SHARPEN;
  finalStage.output = MP_FrameOutput::Direct;
  finalStage.progress = MP_ProgressCadence::Never;
  finalStage.worker = MP_WorkerChoice::AlwaysBlend;
  MP_FrameRun run;
  const int frc = MP_FrameBegin(run, finalStage,
                                MP_FrameArgs{width, height, src, dst, srcPixelBytes, dstPixelBytes, params,
                                             args.LayerRow(), args.AreasRow()});
  if (frc != MP_SUCCESS) {
    g_fProgressBase = base, g_fProgressScale = scale;
    MP_FreeLarge(buffer);
    return frc;
  }
  FillMinMaxTables(params, 3, MP_UI_GetIdealThreadCount());
  for (int k = 0; k < N; ++k) {
    MP_LuminancePlaneStage(A, plane, width, height, params);
    const float sk = 0.99f * s - float(k) * (0.99f * s) / float(N);
    const IterationOp op{{plane, width, height, MP_UI_GetPanoramaMode() != 0, Gain::From(sk)}, A, B};
    MP_RunRowPasses(height, [&op](uint32_t f, uint32_t e, uint32_t) { IterationRows(op, f, e); });
    std::memcpy(A, B, size_t(pixels) * 6);
    ProgressUpdate(g_iProgressStepId, float(k + 1) / float(N) * half + g_fProgressBase);
  }
  run.job.result = A;
  MP_FrameDispatch(run, &MP_MT_GeometryBlendWorker, &run.job);
  g_fProgressBase = base, g_fProgressScale = scale;
  MP_FreeLarge(buffer);
  return MP_SUCCESS;
}

void MP_RegisterMinMaxDenoise() {
  MP_RegisterOperator("MP_calcPixelDeNoiseMinMax", &MP_calcPixelDeNoiseMinMax);
  MP_RegisterOperatorArgs("MP_calcPixelDeNoiseMinMax", MP_DeNoiseMinMaxArgs);
  MP_RegisterOperator("MP_calcPixelDeNoiseIterative", &MP_calcPixelDeNoiseIterative);
  MP_RegisterOperatorArgs("MP_calcPixelDeNoiseIterative", MP_DeNoiseIterativeArgs);
}
