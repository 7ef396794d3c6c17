// Multi-scale Retinex (see retinex.h). Arguments: `quality` (Retinex) or
// `radius` (LumRetinex): the number of scales; `intensity`,
// `lightCompression`, `masking` (the mix curve), the layer row and `areas`.
#include "operators/frame/entry_check.h"
#include "operators/tonemap/retinex.h"

#include <cmath>
#include <vector>

#include "core/buffers.h"
#include "core/parameters.h"
#include "core/progress.h"
#include "core/taskpool.h"
#include "framework/operator_registry.h"
#include "framework/splines.h"
#include "operators/frame/driver_frame.h"
#include "operators/tonemap/recursive_gaussian.h"
#include "operators/families.h"
#include "operators/tonemap/retinex_args.h"
#include "framework/operator_args_view.h"

namespace {

// Every stage of a core: N items in T' float bands, empty ones started too.
template <class Body>
void Stage(uint32_t items, int bands, Body&& body) {
  MP_BandPlan plan;
  plan.total = items;
  plan.bands = bands;
  plan.startEmpty = true;
  MP_ParallelPlan(plan, body);
}

// Working memory of a core: D in the scratch, P, Q, two line buffers per
// band and the logarithm tables in a grow-only block of the family (a fresh
// 200 MB block per call would cost more in first touches than the work).
MP_GrowBlock g_coreBlock;

struct CoreMemory {
  float* D = nullptr;
  float* P = nullptr;
  float* Q = nullptr;
  double* lines = nullptr;  // 2 x bands buffers
  uint64_t lineValues = 0;
  float* lnV = nullptr;     // lnV[v] = ln(v + 1), v = 0 .. 65535
  float* ln128V = nullptr;  // ln(128 (v + 1))
  float* lnSum = nullptr;   // lnSum[s] = ln(s + 3), s = 0 .. 3 * 65535
  bool Get(int width, int height, int channels, int bands) {
    const uint64_t px = uint64_t(uint32_t(width)) * uint64_t(uint32_t(height));
    D = static_cast<float*>(MP_GetScratchBuffer(px * uint64_t(channels) * sizeof(float)));
    lineValues = MP_GaussLineBufferValues(width, height);
    const uint64_t planeBytes = (px * sizeof(float) + 63u) & ~uint64_t(63);
    const uint64_t lineBytes = lineValues * 2u * uint64_t(bands) * sizeof(double);
    const uint64_t tableBytes = (2u * 65536u + 3u * 65535u + 1u) * sizeof(float);
    auto* b = static_cast<uint8_t*>(g_coreBlock.Ensure(2 * planeBytes + lineBytes + tableBytes));
    if (!D || !b) return false;
    P = reinterpret_cast<float*>(b);
    Q = reinterpret_cast<float*>(b + planeBytes);
    lines = reinterpret_cast<double*>(b + 2 * planeBytes);
    lnV = reinterpret_cast<float*>(b + 2 * planeBytes + lineBytes);
    ln128V = lnV + 65536;
    lnSum = ln128V + 65536;
    return true;
  }
};

int CoreBands() {
  const int T = MP_UI_GetIdealThreadCount();
  return T < 1 ? 1 : (T > 64 ? 64 : T);
}

// P smoothed separably into itself: rows P -> Q, then columns Q -> P.
void SmoothPlane(CoreMemory& m, int width, int height, int bands, float sigma) {
  MP_GaussRecursiveCoefs coefs;
  MP_CalcGaussRecursiveCoefs(&coefs, sigma);
  MP_GaussLinesJob rows{1, width, width, m.P, m.Q, &coefs};
  MP_GaussLinesJob cols{width, height, 1, m.Q, m.P, &coefs};
  for (const MP_GaussLinesJob* job : {&rows, &cols}) {
    const uint32_t lines = uint32_t(job == &rows ? height : width);
    Stage(lines, bands, [&](uint32_t first, uint32_t end, uint32_t band) {
      TaskFuncParams t{};
      t.iFirstRow = first;
      t.iEndRow = end;
      t.pUserA = reinterpret_cast<uintptr_t>(m.lines + uint64_t(2 * band) * m.lineValues);
      t.pUserB = reinterpret_cast<uintptr_t>(m.lines + uint64_t(2 * band + 1) * m.lineValues);
      t.pJob = const_cast<MP_GaussLinesJob*>(job);
      MP_MT_GaussRecursiveLinesWorker(t);
    });
  }
}

// Log stage: D[i * channels + slot] = ln P[i] (first scale) or += ln P[i].
void LogStage(CoreMemory& m, uint64_t px, int channels, int slot, bool first, int bands) {
  Stage(uint32_t(px), bands, [&](uint32_t a, uint32_t e, uint32_t) {
    float* D = m.D;
    const float* P = m.P;
    if (first)
      for (uint64_t i = a; i < e; ++i) D[i * channels + slot] = logf(P[i]);
    else
      for (uint64_t i = a; i < e; ++i) D[i * channels + slot] += logf(P[i]);
  });
}

// Stretch of D between 20 -+ 3 dyn onto 0..65535.
void StretchStage(const CoreMemory& m, uint16_t* output, uint64_t count, float dyn, int bands) {
  const float lower = 20.0f - 3.0f * dyn;
  float range = (20.0f + 3.0f * dyn) - lower;
  if (range == 0.0f) range = 1.0f;
  const float k = 65535.0f / range;
  Stage(uint32_t(count), bands, [&](uint32_t a, uint32_t e, uint32_t) {
    for (uint64_t i = a; i < e; ++i) {
      float v = (m.D[i] - lower) * k;
      v = v > 0.0f ? v : 0.0f;
      output[i] = uint16_t(v < 65535.0f ? v : 65535.0f);
    }
  });
}

int ScaleBase(int width, int height) {
  const int s = (width > height ? width : height) / 20;
  return s < 20 ? 20 : (s > 250 ? 250 : s);
}

}  // namespace

namespace {

// Both cores: `params` null for the per-channel core (three planes, one
// after the other), the block with the luminance weights for the luminance
// core (one plane, its logarithms in the third slot of each pixel).
int RetinexCore(const uint16_t* source, uint16_t* output, int width, int height, int channels, float dyn, int n,
                int id, float base, float scale, const MP_Params* params) {
  const bool lum = params != nullptr;
  if (!source || !output || width < 1 || height < 1 || channels != 3) return MP_ZEROPOINTER;
  const int bands = CoreBands();
  n = n < 1 ? 1 : (n > 5 ? 5 : n);
  CoreMemory m;
  if (!m.Get(width, height, channels, bands)) return MP_OUTOFMEMORY;
  float sigmas[5];
  MP_RetinexScales(sigmas, n, float(ScaleBase(width, height)));
  const uint64_t px = uint64_t(width) * uint64_t(height);
  const int planes = lum ? 1 : 3;
  int steps = 0;
  for (int ch = 0; ch < planes; ++ch) {
    if (lum) {
      const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
      Stage(uint32_t(height), bands, [&](uint32_t a, uint32_t e, uint32_t) {
        for (uint64_t i = uint64_t(a) * width; i < uint64_t(e) * width; ++i) {
          const uint16_t* v = source + i * 3;
          m.P[i] = (float(v[0]) * lr + float(v[1]) * lg + float(v[2]) * lb) * 0.00390625f + 1.0f;
        }
      });
    } else {
      Stage(uint32_t(px), bands, [&](uint32_t a, uint32_t e, uint32_t) {
        for (uint64_t i = a; i < e; ++i) m.P[i] = float(source[i * channels + ch]) * 0.00390625f + 1.0f;
      });
    }
    for (int k = 0; k < n; ++k) {
      SmoothPlane(m, width, height, bands, sigmas[k]);
      LogStage(m, px, channels, lum ? 2 : ch, k == 0, bands);
      ++steps;
      ProgressUpdate(id, float(steps) * scale * 0.7f / float(n * planes) + base);
    }
  }
  ProgressUpdate(id, base + 0.7f * scale);
  // Colour restoration; the luminance core raises channel values below 7 to 7.
  // The logarithms of the integer terms from tables of the same logf values.
  Stage(3u * 65535u + 1u, bands, [&](uint32_t a, uint32_t e, uint32_t) {
    for (uint32_t i = a; i < e; ++i) {
      m.lnSum[i] = logf(float(int(i) + 3));
      if (i < 65536u) {
        m.lnV[i] = logf(float(int(i) + 1));
        m.ln128V[i] = logf(float(128 * (int(i) + 1)));
      }
    }
  });
  const float w = 1.0f / float(n);
  // The luminance core raises channel values below 7 to 7.
  const uint16_t lowest = lum ? 7 : 0;
  Stage(uint32_t(px), bands, [&](uint32_t a, uint32_t e, uint32_t) {
    for (uint64_t i = a; i < e; ++i) {
      const uint16_t* v = source + i * 3;
      float* d = m.D + i * channels;
      const float lsum = m.lnSum[int(v[0]) + int(v[1]) + int(v[2])];
      const float M = w * d[2];
      for (int c = 0; c < 3; ++c) {
        const uint16_t vi = v[c] > lowest ? v[c] : lowest;
        d[c] = (m.ln128V[vi] - lsum) * (m.lnV[vi] - (lum ? M : w * d[c]));
      }
    }
  });
  ProgressUpdate(id, base + 0.8f * scale);
  StretchStage(m, output, px * uint64_t(channels), dyn, bands);
  ProgressUpdate(id, base + 0.9f * scale);
  return MP_SUCCESS;
}

}  // namespace

int MP_CalcMultiScaleRetinex(const uint16_t* source, uint16_t* output, int width, int height, int channels,
                             float dyn, int n, int id, float base, float scale) {
  return RetinexCore(source, output, width, height, channels, dyn, n, id, base, scale, nullptr);
}

int MP_CalcMultiScaleLumRetinex(const uint16_t* source, uint16_t* output, int width, int height, int channels,
                                float dyn, int n, int id, float base, float scale, const MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, source, output, params); !entry.run) return entry.code;
  return RetinexCore(source, output, width, height, channels, dyn, n, id, base, scale, params);
}

namespace {

// The final mix with the Retinex image t by the curve over the source's
// mean brightness.
struct RetinexMixOp {
  const uint16_t* retinex;
  int width;
  const float* V;
  const uint16_t* Row(int y) const { return retinex + size_t(uint32_t(y)) * size_t(width) * 3; }
  void Plain(const uint16_t* row, int x, const uint16_t* s, uint16_t* d) const {
    const uint16_t* t = row + size_t(x) * 3;
    const float a = V[uint32_t(int(float(int(s[0]) + int(s[1]) + int(s[2])) * 0.33333f)) & 0xFFFFu];
    for (int c = 0; c < 3; ++c) d[c] = uint16_t(int(float(t[c]) * a + (1.0f - a) * float(s[c])));
  }
  void Effect(const uint16_t* row, int x, const uint16_t*, const float* S, float* E) const {
    const uint16_t* t = row + size_t(x) * 3;
    const float a = V[uint32_t(int((S[0] + S[1] + S[2]) * 0.33333f * 65535.0f)) & 0xFFFFu];
    for (int c = 0; c < 3; ++c) E[c] = (1.0f - a) * S[c] + a * float(t[c]) * MP_U16_TO_FLOAT;
  }
};

int RetinexDriver(bool lum, int width, int height, uint16_t* src, uint16_t* dst, MP_Params* params) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  const MP_ArgView<MP_RetinexArgs> rgb(params);
  const MP_ArgView<MP_LumRetinexArgs> luminance(params);
  // The number of scales, the curve factor and the dynamic factor.
  const int n = int((lum ? luminance.get<"radius">() : rgb.get<"quality">()) * 4.0f + 1.0f);
  const float f = lum ? powf(luminance.get<"intensity">(), 0.8f) : rgb.get<"intensity">();
  const float dyn =
      lum ? 1.25f + 2.25f * luminance.get<"lightCompression">() : 1.0f + 1.5f * rgb.get<"lightCompression">();
  const int id = g_iProgressStepId;
  const float base = g_fProgressBase, scale = g_fProgressScale;

  // The Retinex image, kept from call to call like the core's planes.
  static MP_GrowBlock image;
  auto* retinex =
      static_cast<uint16_t*>(image.Ensure(uint64_t(uint32_t(width)) * uint64_t(uint32_t(height)) * 6u));
  if (!retinex) {
    ProgressUpdate(id, base + scale);
    return MP_OUTOFMEMORY;
  }
  // The mix curve times the intensity.
  static_assert(MP_ArgView<MP_RetinexArgs>::Row<"masking">() == MP_ArgView<MP_LumRetinexArgs>::Row<"masking">());
  const float* r5 = rgb.cells<"masking">();
  const int T = MP_UI_GetIdealThreadCount();
  MP_ParallelBands(65536u, T, [&](uint32_t a, uint32_t e, uint32_t) {
    MP_CalcSplineLUT(int(a), int(e), MP_CurveTable, r5[0], r5[2], r5[4], r5[6], r5[8], r5[10], r5[1], r5[3], r5[5],
                     r5[7], r5[9], r5[11]);
    for (uint32_t i = a; i < e; ++i) MP_CurveTable[i] *= f;
  });
  const int rc = lum ? MP_CalcMultiScaleLumRetinex(src, retinex, width, height, 3, dyn, n, id, base, scale, params)
                     : MP_CalcMultiScaleRetinex(src, retinex, width, height, 3, dyn, n, id, base, scale);
  if (rc != MP_SUCCESS) {
    ProgressUpdate(id, base + scale);
    return rc;
  }
  // The result stage writes the destination directly, without progress.
  MP_FramePolicy policy = MP_FRAME_SHARPEN;
  policy.progress = MP_ProgressCadence::Never;
  policy.output = MP_FrameOutput::Direct;
  const MP_FrameArgs args{width, height, src, dst, 6, 6, params, luminance.LayerRow(), luminance.AreasRow()};
  const int frc = MP_RunFrame(policy, args, RetinexMixOp{retinex, width, MP_CurveTable});
  ProgressUpdate(id, base + scale);
  return frc;
}

}  // namespace

int MP_calcPixelRetinex(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* params) {
  return RetinexDriver(false, width, height, src, dst, params);
}

int MP_calcPixelLumRetinex(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* params) {
  return RetinexDriver(true, width, height, src, dst, params);
}

void MP_RegisterRetinex() {
  MP_RegisterOperator("MP_calcPixelRetinex", &MP_calcPixelRetinex);
  MP_RegisterOperatorArgs("MP_calcPixelRetinex", MP_RetinexArgs);
  MP_RegisterOperator("MP_calcPixelLumRetinex", &MP_calcPixelLumRetinex);
  MP_RegisterOperatorArgs("MP_calcPixelLumRetinex", MP_LumRetinexArgs);
}
