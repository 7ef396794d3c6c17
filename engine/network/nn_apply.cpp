#include "network/nn_apply.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/buffers.h"
#include "core/lookup_tables.h"
#include "core/progress.h"
#include "core/taskpool.h"
#include "framework/splines.h"
#include "network/nn_eval.h"
#include "network/nn_features.h"
#include "network/nn_model.h"
#include "network/nn_scratch.h"

float MP_NN_BlendCurveLUT[65536];

namespace {

using namespace MP_nn;

// Pixels evaluated together in one pass over the weights.
constexpr int kBatch = 8;

struct ApplyJob {
  int width, height;
  float strength;
  const uint16_t* source;
  uint16_t* destination;
  const float* W[4];
  bool hdr;
};
ApplyJob g_job;

struct TaskVectors {
  std::vector<float> buf;
  Vectors v;
  bool Make(const MP_NNLayerSizes& s) {
    const size_t n = (size_t(s.s1) + s.s2 + s.s3 + s.s4 + s.se) * kBatch;
    try {
      buf.assign(n, 0.0f);
    } catch (...) {
      return false;
    }
    float* p = buf.data();
    v.in = p;
    v.h1 = v.in + size_t(s.s1) * kBatch;
    v.h2 = v.h1 + size_t(s.s2) * kBatch;
    v.h3 = v.h2 + size_t(s.s3) * kBatch;
    v.out = v.h3 + size_t(s.s4) * kBatch;
    return true;
  }
};

// A network read from a file can hold NaN weights: such an output counts as
// 0, like any output below the range.
inline float Bounded(float o, float hi) { return o >= 0.0f ? MP_ClampF(o, 0.0f, hi) : 0.0f; }

inline float Blend(float o, float a, uint16_t s) {
  return Bounded(o, 1.0f) * 65535.0f * a + float(s) * (1.0f - a);
}

// Writes the colour outputs of the pixel (x, y) from slot `slot` of `out`.
void WriteColour(const SNeuralNetwork& n, const ApplyJob& j, const float* out, int slot, int x, int y, int first,
                 int end) {
  const int W = j.width, H = j.height, dc = n.destchannel;
  auto o = [&](int k) { return out[size_t(k) * kBatch + slot]; };
  auto target = [&](int tx, int ty, int idx, float divisor, bool accumulate) {
    const size_t at = (size_t(ty) * size_t(W) + size_t(tx)) * 3;
    const uint16_t* s = j.source + at;
    uint16_t* d = j.destination + at;
    const float a = j.strength * MP_NN_BlendCurveLUT[(int(s[0]) + int(s[1]) + int(s[2])) / 3];
    for (int c = 0; c < 3; ++c) {
      const float z = Blend(o(dc == 3 ? idx + c : idx), a, s[c]);
      if (accumulate) d[c] = uint16_t(d[c] + int32_t(z / divisor));
      else d[c] = uint16_t(int32_t(z));
    }
  };
  if (n.dx == 1 && n.dy == 1) {
    target(x, y, 0, 1.0f, false);
    return;
  }
  // A d x d patch (d = 2 or 3) covers the offsets -1 .. d - 2 round its pixel.
  // Each target sums the patches that reach it, divided by d * d, and by
  // d / (d - 1) once more along an axis where the patch of a neighbour is
  // missing: at the last row or column, for d = 3 also at the first.
  const int side = n.dx;
  if ((side != 2 && side != 3) || n.dy != side) return;
  const int hi = side - 2;
  const float area = float(side * side), edge = float(side) / float(side - 1);
  int idx = 0;
  for (int jy = -1; jy <= hi; ++jy)
    for (int ix = -1; ix <= hi; ++ix, idx += dc) {
      const int tx = x + ix, ty = y + jy;
      if (ty < first || ty >= end || tx < 0 || tx >= W) continue;
      float div = area;
      if (tx < hi || tx == W - 1) div /= edge;
      if (ty < hi || ty == H - 1) div /= edge;
      target(tx, ty, idx, div, true);
    }
}

void WriteHDR(const SNeuralNetwork& n, const ApplyJob& j, const float* out, int slot, int x, int y) {
  auto o = [&](int k) { return out[size_t(k) * kBatch + slot]; };
  uint16_t* d = j.destination + size_t(y) * size_t(j.width) + size_t(x);
  if (n.destchannel == 1) {
    *d = uint16_t(MP_IntCurveLUT[int32_t(Bounded(o(0), 1.0f) * 65535.0f)]);
  } else if (n.destchannel == 3) {
    const float s = Bounded(o(0) + o(1) + o(2), 3.0f);
    *d = uint16_t(MP_IntCurveLUT[int32_t(s * 0.33333f * 65535.0f)]);
  }
}

void ApplyBand(TaskFuncParams t) {
  const ApplyJob& j = g_job;
  const SNeuralNetwork& n = g_NN;
  TaskVectors tv;
  if (!tv.Make(n.sizes)) return;
  const int first = int(t.iFirstRow), end = int(t.iEndRow);
  int y0 = first, y1 = end;
  if (!j.hdr) {
    y0 = first - (n.dy + 1) / 2 + 1;
    y1 = end + n.dy / 2;
  }
  if (y0 < 0) y0 = 0;
  if (y1 > j.height) y1 = j.height;
  for (int y = y0; y < y1; ++y) {
    const float v = std::fmod(float(y) / float(j.height), 1.0f);
    for (int x0 = 0; x0 < j.width; x0 += kBatch) {
      const int count = j.width - x0 < kBatch ? j.width - x0 : kBatch;
      for (int k = 0; k < count; ++k) {
        const int x = x0 + k;
        LaneWriter w{tv.v.in, kBatch, k, false, false};
        BuildInputs(w, n, j.source, j.width, j.height, x, y, std::fmod(float(x) / float(j.width), 1.0f), v, 1.0f);
      }
      Forward<kBatch>(n.sizes, j.W, tv.v);
      for (int k = 0; k < count; ++k) {
        if (j.hdr) WriteHDR(n, j, tv.v.out, k, x0 + k, y);
        else WriteColour(n, j, tv.v.out, k, x0 + k, y, first, end);
      }
    }
  }
}

// The common course of both entries; `curve` null for HDR.
int Run(const MP_NNConfig& cfg, const float* const W[4], const uint16_t* src, uint16_t* dst, int width, int height,
        float strength, const float* cx, const float* cy, bool hdr, int bands, int passes, bool autoPasses,
        int step, float base, float range) {
  if (!src || !dst || width <= 0 || height <= 0) return 0;
  for (int k = 0; k < 4; ++k)
    if (!W[k]) return 0;
  if (!MP_NN_ConfigIsValid(cfg, hdr)) return 0;
  const MP_NNConfig saved = MP_NN_GetConfig();
  MP_NN_SetConfig(cfg);
  int ran = 0;
  if (MP_NN_ComputeFeatures(src, width, height)) {
    MP_NN_ComputeAverages(src, width, height);
    if (!hdr)
      MP_CalcSplineLUT(0, 65536, MP_NN_BlendCurveLUT, cx[0], cx[1], cx[2], cx[3], cx[4], cx[5], cy[0], cy[1],
                       cy[2], cy[3], cy[4], cy[5]);
    const size_t px = size_t(uint32_t(width)) * size_t(uint32_t(height));
    if (cfg.dx > 1 || cfg.dy > 1) std::memset(dst, 0, px * (hdr ? 2 : 6));
    g_job = ApplyJob{width, height, strength, src, dst, {W[0], W[1], W[2], W[3]}, hdr};
    if (autoPasses) {
      const float N = float(MP_NN_GetWeightCount());
      const float p = float(int64_t(width) * int64_t(height)) / 1e7f * N / 2000.0f;
      passes = p < 1.0f ? 1 : (p > 5.0f ? 5 : int(p));
    }
    if (passes > 0) {
      MP_BandPlan plan;
      plan.total = uint32_t(height);
      plan.bands = bands > 0 ? bands : 1;
      plan.passes = passes;
      TaskFuncParams tmpl{};
      int pass = 0;
      // Started here for the progress report after each pass of the plan.
      auto finishPass = [&](int p) {
        MP_WaitForTasks();
        ProgressUpdate(step, base + float(p + 1) * range / float(passes));
      };
      if (bands > 0) {
        MP_ForEachBand(plan, [&](const MP_Band& b) {
          while (b.pass != pass) finishPass(pass++);
          tmpl.iFirstRow = b.first;
          tmpl.iEndRow = b.end;
          tmpl.iBand = b.index;
          MP_StartTask(&ApplyBand, &tmpl);
        });
      }
      while (pass < passes) finishPass(pass++);
    }
    // The network scratch buffer goes as MP_NN_FreeScratchBuffer says.
    MP_NN_FreeScratchBuffer();
    ran = 1;
  }
  MP_NN_SetConfig(saved);
  return ran;
}

MP_NNConfig Cfg(int sx, int sy, int sourcechannel, int dx, int dy, int destchannel, int s1, int s2, int s3, int s4,
                int se, int position, int fourier, int gridsize, int averages, int extended,
                uint64_t convolutionblur, int convolutionblurchannel) {
  return MP_NNConfig{sx,
                     sy,
                     sourcechannel,
                     dx,
                     dy,
                     destchannel,
                     s1,
                     s2,
                     s3,
                     s4,
                     se,
                     position,
                     fourier,
                     gridsize,
                     averages,
                     extended,
                     convolutionblur,
                     convolutionblurchannel};
}

}  // namespace

int MP_NN_Apply(const uint16_t* source, uint16_t* destination, int width, int height, float strength, float x0,
                float x1, float x2, float x3, float x4, float x5, float y0, float y1, float y2, float y3, float y4,
                float y5, const float* w1, const float* w2, const float* w3, const float* w4, int sx, int sy,
                int sourcechannel, int dx, int dy, int destchannel, int s1, int s2, int s3, int s4, int se,
                int position, int fourier, int gridsize, int averages, int extended, uint64_t convolutionblur,
                int convolutionblurchannel, int progressStepId, float progressBase, float progressRange) {
  const float* W[4] = {w1, w2, w3, w4};
  const float cx[6] = {x0, x1, x2, x3, x4, x5};
  const float cy[6] = {y0, y1, y2, y3, y4, y5};
  return Run(Cfg(sx, sy, sourcechannel, dx, dy, destchannel, s1, s2, s3, s4, se, position, fourier, gridsize,
                 averages, extended, convolutionblur, convolutionblurchannel),
             W, source, destination, width, height, strength, cx, cy, false, 2 * MP_UI_GetIdealThreadCount(), 1,
             true, progressStepId, progressBase, progressRange);
}

int MP_NN_ApplyHDR(const uint16_t* source, uint16_t* destination, int width, int height, float strength,
                   const float* w1, const float* w2, const float* w3, const float* w4, int sx, int sy,
                   int sourcechannel, int dx, int dy, int destchannel, int s1, int s2, int s3, int s4, int se,
                   int position, int fourier, int gridsize, int averages, int extended, uint64_t convolutionblur,
                   int convolutionblurchannel, int progressStepId, float progressBase, float progressRange,
                   int bandsPerPass, int passes) {
  const float* W[4] = {w1, w2, w3, w4};
  return Run(Cfg(sx, sy, sourcechannel, dx, dy, destchannel, s1, s2, s3, s4, se, position, fourier, gridsize,
                 averages, extended, convolutionblur, convolutionblurchannel),
             W, source, destination, width, height, strength, nullptr, nullptr, true, bandsPerPass, passes, false,
             progressStepId, progressBase, progressRange);
}

int MP_NN_ApplySlot(int slot, const uint16_t* source, uint16_t* destination, int width, int height,
                    const float* cx, const float* cy, int progressStepId, float progressBase,
                    float progressRange) {
  if (!MP_UI_IsAIBufferLoaded(slot)) return 0;
  const int s = slot;
  return MP_NN_Apply(source, destination, width, height, 1.0f, cx[0], cx[1], cx[2], cx[3], cx[4], cx[5], cy[0],
                     cy[1], cy[2], cy[3], cy[4], cy[5], MP_UI_GetAIBufferWeights1(s), MP_UI_GetAIBufferWeights2(s),
                     MP_UI_GetAIBufferWeights3(s), MP_UI_GetAIBufferWeights4(s), MP_UI_GetAIBufferSX(s),
                     MP_UI_GetAIBufferSY(s), MP_UI_GetAIBufferSourceChannel(s), MP_UI_GetAIBufferDX(s),
                     MP_UI_GetAIBufferDY(s), MP_UI_GetAIBufferDestChannel(s), MP_UI_GetAIBufferS1(s),
                     MP_UI_GetAIBufferS2(s), MP_UI_GetAIBufferS3(s), MP_UI_GetAIBufferS4(s),
                     MP_UI_GetAIBufferSE(s), MP_UI_GetAIBufferPosition(s), MP_UI_GetAIBufferFourier(s),
                     MP_UI_GetAIBufferGridSize(s), MP_UI_GetAIBufferAverages(s), MP_UI_GetAIBufferExtended(s),
                     MP_UI_GetAIBufferConvolutionBlur(s), MP_UI_GetAIBufferConvolutionBlurChannel(s),
                     progressStepId, progressBase, progressRange);
}
