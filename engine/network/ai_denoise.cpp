// AI denoise: the strength slider picks two models of neighbouring strength
// levels of one quality level, cross-fades their results and blends the fade
// into the source. Also the AI depth and sky maps.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/buffers.h"
#include "core/colormath.h"
#include "core/lookup_tables.h"
#include "core/parameters.h"
#include "core/progress.h"
#include "core/taskpool.h"
#include "framework/blend_modes.h"
#include "framework/dispatcher.h"
#include "framework/kernel_shape.h"
#include "framework/local_adjust.h"
#include "framework/operator_registry.h"
#include "image/copy_transform.h"
#include "network/ai_operators.h"
#include "network/ai_private.h"
#include "network/nn_apply.h"
#include "operators/frame/entry_check.h"

namespace {

constexpr float kK = 1.0f / 65535.0f;

struct DenoiseJob {
  int width, height;
  float w;  // weight of the lower result
  float opacity;
  int method;
  const uint16_t* source;
  uint16_t* destination;
  const uint16_t* lower;
  const uint16_t* upper;
  const MP_Params* params;
};

void DenoiseBand(void* job, int first, int end) {
  const DenoiseJob& j = *static_cast<const DenoiseJob*>(job);
  const bool areas = j.params->geometry_needed != 0;
  for (int y = first; y < end; ++y)
    for (int x = 0; x < j.width; ++x) {
      const size_t at = (size_t(y) * size_t(j.width) + size_t(x)) * 3;
      float c0[3], m[3];
      for (int c = 0; c < 3; ++c) c0[c] = float(j.source[at + c]) * kK;
      const float g = areas ? MP_calcGeometryMethodOpacity(x, y, j.width, j.height, 3, j.params) : 1.0f;
      if (g > 0.0f) {
        for (int c = 0; c < 3; ++c)
          m[c] = float(j.lower[at + c]) * kK * j.w + float(j.upper[at + c]) * kK * (1.0f - j.w);
        MP_calcLayerMethodOpacity(c0, m, j.method, j.opacity);
        MP_calcGeometryMethodBlend(c0, m, g);
      } else {
        for (int c = 0; c < 3; ++c) m[c] = c0[c];
      }
      for (int c = 0; c < 3; ++c) j.destination[at + c] = uint16_t(int32_t(m[c] * 65535.0f));
    }
}

template <int Q>
int DenoiseAI(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* p) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, p); !entry.run) return entry.code;
  const int method = int(p->p[2][0]);
  const float opacity = p->p[2][1] * 0.01f;
  const float s = p->p[0][0];
  // Both working images are the operator's own: the networks' feature planes
  // run operators that regrow the engine scratch buffer.
  MP_AIImage work(width, height, 2);
  if (!work.data) return MP_OUTOFMEMORY;
  uint16_t* lower = work.data;
  uint16_t* upper = work.second;
  int L, U;
  float t;
  if (s < 0.25f) {
    L = -1, U = Q - 1, t = (s - 0.0f) * 4.0f;
  } else if (s < 0.5f) {
    L = Q - 1, U = Q + 4, t = (s - 0.25f) * 4.0f;
  } else if (s < 0.75f) {
    L = Q + 4, U = Q + 9, t = (s - 0.5f) * 4.0f;
  } else {
    L = Q + 9, U = Q + 14, t = (s - 0.75f) * 4.0f;
  }
  float cx[6], cy[6];
  MP_AICurve(p, 1, nullptr, cx, cy);
  const int step = g_iProgressStepId;
  const float base = g_fProgressBase, span = g_fProgressScale;
  MP_MT_CopyImage(src, lower, width, height);
  if (L >= 0) MP_NN_ApplySlot(L, src, lower, width, height, cx, cy, step, base, span * 0.5f);
  MP_MT_CopyImage(src, upper, width, height);
  MP_NN_ApplySlot(U, src, upper, width, height, cx, cy, step, base + span * 0.5f, span * 0.5f);
  MP_PrepareGeometry(width, height, 3, p);  // after the networks' feature planes
  DenoiseJob j{width, height, 1.0f - t, opacity, method, src, dst, lower, upper, p};
  MP_AIRunRows(height, &DenoiseBand, &j);
  return MP_SUCCESS;
}

// --- Depth and sky maps ---------------------------------------------------------

void FillMapCurve(float x) {
  MP_ParallelBands(65536u, MP_UI_GetIdealThreadCount(), [&](uint32_t a, uint32_t b, uint32_t) {
    for (uint32_t i = a; i < b; ++i) MP_IntCurveLUT[i] = int32_t(std::pow(float(i) * kK, x) * 65535.0f);
  });
}

void MapToMask(int width, int height, const uint16_t* A, uint16_t* dst) {
  MP_ParallelBands(uint32_t(height), MP_UI_GetIdealThreadCount(), [&](uint32_t a, uint32_t b, uint32_t) {
    for (size_t i = size_t(a) * size_t(width); i < size_t(b) * size_t(width); ++i) {
      const int m = (int(A[3 * i]) + int(A[3 * i + 1]) + int(A[3 * i + 2])) / 3;
      dst[i] = uint16_t(MP_IntCurveLUT[m]);
    }
  });
}

}  // namespace

void MP_AIRunClassic(const char* name, int width, int height, uint16_t* src, uint16_t* dst, int srcPixelBytes,
                     int dstPixelBytes, MP_Params* params) {
  if (MP_OperatorDriver d = MP_GetOperatorDriver(name))
    d(width, height, src, dst, srcPixelBytes, dstPixelBytes, params);
}

int MP_calcPixelDeNoiseAIQ1(int width, int height, uint16_t* src, uint16_t* dst, int a, int b, MP_Params* p) {
  return DenoiseAI<1>(width, height, src, dst, a, b, p);
}

int MP_CalcAIDepthMap(float contour, float smoothing, int width, int height, const uint16_t* source,
                      uint16_t* destination, MP_Params*, int progressStepId, float progressStart,
                      float progressSpan) {
  MP_AIImage work(width, height, 2);
  if (!work.data) return MP_OUTOFMEMORY;
  uint16_t* A = work.data;
  uint16_t* B = work.second;
  FillMapCurve((1.0f - contour) * 1.9f + 0.05f);
  // Image A starts as the source, so that an empty slot maps the image itself
  // rather than undefined memory.
  MP_MT_CopyImage(source, A, width, height);
  if (MP_UI_IsAIBufferLoaded(100)) {
    const std::unique_ptr<MP_Params> q = MP_AIPrivateBlock(1.0f, 50);
    if (!q) return MP_OUTOFMEMORY;
    q->cpu_loopstep_mulitplier =
        MP_UI_GetCPULoopStepMultiplier() * (MP_GetLoopstepFactor("MP_calcPixelImageSmooth") * 500.0f * 0.035f);
    q->p[0][0] = 0.1f;
    q->p[1][0] = smoothing;
    MP_AISetCurveY(q->p[2], 1, 1, 1, 1, 1, 1);
    MP_AISetLayer(q->p[3], 0.0f, 100.0f);
    MP_MT_CopyImage(source, B, width, height);
    MP_AIRunClassic("MP_calcPixelImageSmooth", width, height, const_cast<uint16_t*>(source), B, 6, 6, q.get());
    MP_NN_ApplySlot(100, B, A, width, height, MP_AIFlatX, MP_AIFlatY, progressStepId, progressStart, progressSpan);
  }
  MapToMask(width, height, A, destination);
  return MP_SUCCESS;
}

int MP_CalcAISkyMap(float contour, int width, int height, const uint16_t* source, uint16_t* destination,
                    MP_Params*, int progressStepId, float progressStart, float progressSpan) {
  MP_AIImage work(width, height, 1);
  if (!work.data) return MP_OUTOFMEMORY;
  FillMapCurve((1.0f - contour) * 1.96f + 0.02f);
  MP_MT_CopyImage(source, work.data, width, height);
  MP_NN_ApplySlot(101, source, work.data, width, height, MP_AIFlatX, MP_AIFlatY, progressStepId, progressStart,
                  progressSpan);
  MapToMask(width, height, work.data, destination);
  return MP_SUCCESS;
}

void MP_RegisterAIDenoise() {
  MP_RegisterOperator("MP_calcPixelDeNoiseAIQ1", &DenoiseAI<1>);
  MP_RegisterOperator("MP_calcPixelDeNoiseAIQ2", &DenoiseAI<2>);
  MP_RegisterOperator("MP_calcPixelDeNoiseAIQ3", &DenoiseAI<3>);
  MP_RegisterOperator("MP_calcPixelDeNoiseAIQ4", &DenoiseAI<4>);
}
