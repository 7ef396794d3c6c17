// The AI operator scheme, its blend workers, the simple AI operators, the
// micro-detail sharpening, the HDR fusion weights and the network step of the
// iterative tone mapping.
#include "network/ai_operators.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <iterator>

#include <new>

#include "core/buffers.h"
#include "core/colormath.h"
#include "core/parameters.h"
#include "core/lookup_tables.h"
#include "core/progress.h"
#include "core/taskpool.h"
#include "framework/blend_modes.h"
#include "framework/index_guard.h"
#include "framework/kernel_shape.h"
#include "framework/local_adjust.h"
#include "framework/operator_registry.h"
#include "network/ai_operators_args.h"
#include "image/copy_transform.h"
#include "network/ai_private.h"
#include "network/nn_apply.h"
#include "operators/frame/entry_check.h"
#include "operators/tonemap/tm_iter.h"
#include "operators/masks/mask_geometry.h"

namespace {

constexpr float kK = 1.0f / 65535.0f;

struct SimpleMember {
  const char* name;
  int slot;
  float exponent;
  float yMul[6];  // all 1 for "none"
};
constexpr SimpleMember kSimple[] = {
    {"MP_calcPixelAIJpgArtifacts", 30, 1.0f, {1, 1, 1, 1, 1, 1}},
    {"MP_calcPixelAIDayToNight", 31, 0.75f, {1, 1, 1, 1, 1, 1}},
    {"MP_calcPixelAIOptimize", 32, 1.0f, {0.6f, 0.9f, 1, 1, 0.85f, 0.4f}},
    {"MP_calcPixelAISunlight", 33, 1.0f, {0.1f, 0.8f, 1, 1, 1, 1}},
    {"MP_calcPixelAICompress", 34, 1.0f, {1, 1, 1, 1, 1, 1}},
    {"MP_calcPixelAIMicrodetails", 35, 1.0f, {0.5f, 0.9f, 1, 1, 0.9f, 0.5f}},
    {"MP_calcPixelAISharpen", 36, 1.0f, {0.5f, 0.9f, 1, 1, 0.8f, 0.2f}},
    {"MP_calcPixelAIDenoise", 37, 0.5f, {0.5f, 0.9f, 1, 1, 0.8f, 0.2f}},
    {"MP_calcPixelAIGlamour", 38, 1.0f, {0.5f, 0.9f, 1, 1, 0.9f, 0.5f}},
    {"MP_calcPixelAIDetails", 39, 1.0f, {0.5f, 0.9f, 1, 1, 0.9f, 0.5f}},
    {"MP_calcPixelAIColorBalance", 40, 1.0f, {0.5f, 0.9f, 1, 1, 0.9f, 0.5f}},
    {"MP_calcPixelAIColorAge", 41, 1.0f, {0.5f, 0.9f, 1, 1, 0.9f, 0.5f}},
};

// A colour value to its 16-bit store: truncated and wrapped as an int would
// be; a NaN (the strength of a row at -1 raised to a fractional power) or a
// value beyond the int range gives no undefined conversion.
inline uint16_t Store(float v) { return uint16_t(MP_TruncToRange(v * 65535.0f, INT_MIN + 1, INT_MAX)); }

template <class Body>
void ForPixels(const MP_AIBlendJob& j, int first, int end, Body&& body) {
  for (int y = first; y < end; ++y)
    for (int x = 0; x < j.width; ++x) {
      const size_t at = (size_t(y) * size_t(j.width) + size_t(x)) * 3;
      body(x, y, at);
    }
}

void BlendBand(void* job, int first, int end) {
  const MP_AIBlendJob& j = *static_cast<const MP_AIBlendJob*>(job);
  const bool areas = j.params && j.params->geometry_needed != 0;
  ForPixels(j, first, end, [&](int x, int y, size_t at) {
    float c0[3], m[3];
    for (int c = 0; c < 3; ++c) c0[c] = float(j.source[at + c]) * kK;
    const float g = areas ? MP_calcGeometryMethodOpacity(x, y, j.width, j.height, j.geometryRow, j.params) : 1.0f;
    if (g > 0.0f) {
      for (int c = 0; c < 3; ++c) m[c] = float(j.result[at + c]) * kK * j.strength + (1.0f - j.strength) * c0[c];
      if (j.colourStep) j.colourStep(c0, m);
      MP_calcLayerMethodOpacity(c0, m, j.method, j.opacity);
      MP_calcGeometryMethodBlend(c0, m, g);
    } else {
      for (int c = 0; c < 3; ++c) m[c] = c0[c];
    }
    for (int c = 0; c < 3; ++c) j.destination[at + c] = Store(m[c]);
  });
}

}  // namespace

void MP_AIMixRows(const MP_AIBlendJob& j, int first, int end) {
  ForPixels(j, first, end, [&](int, int, size_t at) {
    for (int c = 0; c < 3; ++c) {
      const float v =
          float(j.result[at + c]) * kK * j.strength + (1.0f - j.strength) * (float(j.source[at + c]) * kK);
      j.destination[at + c] = Store(v);
    }
  });
}

namespace {

void MapBand(void* job, int first, int end) {
  const MP_AIBlendJob& j = *static_cast<const MP_AIBlendJob*>(job);
  ForPixels(j, first, end, [&](int, int, size_t at) {
    float c0[3], n[3], out[3];
    for (int c = 0; c < 3; ++c) {
      c0[c] = float(j.source[at + c]) * kK;
      n[c] = float(j.result[at + c]) * kK;
    }
    j.pixelMap(c0, n, out);
    for (int c = 0; c < 3; ++c) j.destination[at + c] = Store(out[c]);
  });
}

float LayerOpacity(const MP_Params* p, int row) { return p->p[row][1] * 0.01f; }

// The simple scheme for member `m`.
int Simple(const SimpleMember& m, int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* p) {
  const float s = std::pow(p->p[0][0], m.exponent);
  MP_AIImage result(width, height);
  if (!result.data) return MP_OUTOFMEMORY;
  MP_MT_CopyImage(src, result.data, width, height);
  float cx[6], cy[6];
  MP_AICurve(p, 1, m.yMul, cx, cy);
  MP_NN_ApplySlot(m.slot, src, result.data, width, height, cx, cy, g_iProgressStepId, g_fProgressBase,
                  g_fProgressScale);
  // The areas go into the engine-wide tables after the network: its feature
  // planes run classic operators that prepare those tables for themselves.
  MP_PrepareGeometry(width, height, 3, p);
  MP_AIBlendJob j{width, height, s, LayerOpacity(p, 2), int(p->p[2][0]), 3, src, dst, result.data, p};
  MP_AIBlendRows(j);
  return MP_SUCCESS;
}

// --- Micro-detail sharpening ----------------------------------------------------

int MDSharpen(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* p) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, p); !entry.run) return entry.code;
  const float s = p->p[1][0];
  MP_AIImage result(width, height);
  if (!result.data) return MP_OUTOFMEMORY;
  const float q = p->p[0][0] * 3.0f + 0.01f;
  const int slot = q >= 3.0f ? 53 : (q >= 2.0f ? 52 : (q >= 1.0f ? 51 : 50));
  MP_MT_CopyImage(src, result.data, width, height);
  static constexpr float kMul[6] = {0.5f, 0.9f, 1, 1, 0.9f, 0.5f};
  float cx[6], cy[6];
  MP_AICurve(p, 2, kMul, cx, cy);
  MP_NN_ApplySlot(slot, src, result.data, width, height, cx, cy, g_iProgressStepId, g_fProgressBase,
                  g_fProgressScale * 0.5f);
  MP_PrepareGeometry(width, height, 4, p);
  MP_AIBlendJob j{width, height, s, LayerOpacity(p, 3), int(p->p[3][0]), 4, src, dst, result.data, p};
  MP_AIBlendRows(j);
  return MP_SUCCESS;
}

// --- HDR fusion weights -----------------------------------------------------------

template <int Slot>
int AIHDR(int width, int height, uint16_t* src, uint16_t* dst, int, int, MP_Params* p) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, p); !entry.run) return entry.code;
  const float e = p->p[3][0], g = p->p[2][0];
  MP_ParallelBands(65536u, MP_UI_GetIdealThreadCount(), [&](uint32_t a, uint32_t b, uint32_t) {
    for (uint32_t i = a; i < b; ++i) {
      const float v = MP_ClampF(std::pow(float(i) * kK, 2.0f * e + 0.5f) * 2.0f * g, 0.0f, 1.0f);
      MP_IntCurveLUT[i] = int32_t(v * 65534.0f + 1.0f);
    }
  });
  if (!MP_UI_IsAIBufferLoaded(Slot)) return MP_SUCCESS;
  const int s = Slot;
  MP_NN_ApplyHDR(src, dst, width, height, 1.0f, MP_UI_GetAIBufferWeights1(s), MP_UI_GetAIBufferWeights2(s),
                 MP_UI_GetAIBufferWeights3(s), MP_UI_GetAIBufferWeights4(s), MP_UI_GetAIBufferSX(s),
                 MP_UI_GetAIBufferSY(s), MP_UI_GetAIBufferSourceChannel(s), MP_UI_GetAIBufferDX(s),
                 MP_UI_GetAIBufferDY(s), MP_UI_GetAIBufferDestChannel(s), MP_UI_GetAIBufferS1(s),
                 MP_UI_GetAIBufferS2(s), MP_UI_GetAIBufferS3(s), MP_UI_GetAIBufferS4(s), MP_UI_GetAIBufferSE(s),
                 MP_UI_GetAIBufferPosition(s), MP_UI_GetAIBufferFourier(s), MP_UI_GetAIBufferGridSize(s),
                 MP_UI_GetAIBufferAverages(s), MP_UI_GetAIBufferExtended(s), MP_UI_GetAIBufferConvolutionBlur(s),
                 MP_UI_GetAIBufferConvolutionBlurChannel(s), g_iProgressStepId, g_fProgressBase,
                 g_fProgressScale * 0.5f, 2 * MP_UI_GetIdealThreadCount(), 1);
  return MP_SUCCESS;
}

// --- The network step of the iterative tone mapping -----------------------------
// `input` is the curved source (the tone mapping has applied the gradation
// curve of the light compression to it).
void TMiterNetwork(int slot, int width, int height, const uint16_t* input, uint16_t* output, MP_Params* p) {
  const float s = p->p[1][0];
  const int method = int(p->p[6][0]);
  const float opacity = LayerOpacity(p, 6);
  MP_AIImage result(width, height);
  if (!result.data) return;
  MP_MT_CopyImage(input, result.data, width, height);
  static constexpr float kMul[6] = {0.7f, 0.93f, 1, 1, 0.93f, 0.7f};
  float cx[6], cy[6];
  MP_AICurve(p, 5, kMul, cx, cy);
  if (slot >= 0)
    MP_NN_ApplySlot(slot, input, result.data, width, height, cx, cy, g_iProgressStepId, g_fProgressBase,
                    g_fProgressScale * 0.5f);
  MP_PrepareGeometry(width, height, 7, p);
  const bool blend = p->geometry_needed != 0 || method > 0 || opacity < 1.0f;
  int bands = MP_UI_GetIdealThreadCount();
  const int64_t px = int64_t(width) * height;
  if (bands > 4 && px < 125000) bands = 4;
  else if (bands > 8 && px < 250000) bands = 8;
  else if (bands > 12 && px < 500000) bands = 12;
  else if (bands > 16 && px < 1000000) bands = 16;
  else if (bands > 32 && px < 1500000) bands = 32;
  MP_AIBlendJob j{width, height, s, opacity, method, 7, input, output, result.data, p};
  MP_ParallelBands(uint32_t(height), bands, [&](uint32_t a, uint32_t b, uint32_t) {
    if (blend) BlendBand(&j, int(a), int(b));
    else MP_AIMixRows(j, int(a), int(b));
  });
}

}  // namespace

MP_AIImage::MP_AIImage(int width, int height, int images) {
  const uint64_t px = uint64_t(uint32_t(width)) * uint64_t(uint32_t(height));
  if (width > 0 && height > 0) data = static_cast<uint16_t*>(MP_AllocLarge(px * uint64_t(images), 6));
  second = data ? data + px * 3 : nullptr;
}
MP_AIImage::~MP_AIImage() { MP_FreeLarge(data); }

const float MP_AIFlatX[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
const float MP_AIFlatY[6] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};

std::unique_ptr<MP_Params> MP_AIPrivateBlock(float previewScaling, int radius) {
  std::unique_ptr<MP_Params> q(new (std::nothrow) MP_Params{});
  if (!q) return q;
  MP_SetBlockEngineSettings(q.get());
  q->lummin = 0.1f;
  q->lummax = 0.9f;
  q->previewscalingfactor = previewScaling;
  q->unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
  if (radius >= 0) MP_CalcKernelGeometry(radius, q.get());
  return q;
}

void MP_AIRunRows(int height, void (*body)(void* job, int first, int end), void* job) {
  if (height <= 0) return;
  const int T = MP_UI_GetIdealThreadCount();
  const float passes = float(height) / float(T * 64);
  MP_BandPlan plan;
  plan.total = uint32_t(height);
  plan.bands = T;
  plan.passes = passes >= 1.0f ? int(passes) : 1;
  MP_ParallelPlan(plan, [&](uint32_t a, uint32_t b, uint32_t) { body(job, int(a), int(b)); });
}

void MP_AIBlendRows(const MP_AIBlendJob& job) {
  MP_AIRunRows(job.height, &BlendBand, const_cast<MP_AIBlendJob*>(&job));
}

void MP_AIMapRows(const MP_AIBlendJob& job) {
  MP_AIRunRows(job.height, &MapBand, const_cast<MP_AIBlendJob*>(&job));
}

void MP_AICurve(const MP_Params* p, int row, const float* yMul, float* x, float* y) {
  for (int k = 0; k < 6; ++k) {
    x[k] = p->p[row][2 * k];
    y[k] = p->p[row][2 * k + 1] * (yMul ? yMul[k] : 1.0f);
  }
}

int MP_calcPixelAIJpgArtifacts(int width, int height, uint16_t* src, uint16_t* dst, int a, int b, MP_Params* p) {
  return MP_AIMemberDriver<kSimple, &Simple, 0>(width, height, src, dst, a, b, p);
}

void MP_RegisterAIOperators() {
  MP_RegisterAIOperatorArgs();
  MP_AIRegisterMembers<kSimple, &Simple>();
  MP_RegisterOperator("MP_calcPixelAIMDSharpen", &MDSharpen);
  MP_RegisterOperator("MP_calcPixelAIHDR01", &AIHDR<80>);
  MP_RegisterOperator("MP_calcPixelAIHDR02", &AIHDR<81>);
  MP_RegisterAIDenoise();
  MP_RegisterAITwoStage();
  MP_RegisterAIStyles();
  MP_SetTMiterNetwork(&TMiterNetwork);
  MP_SetMaskNetworkMaps(&MP_CalcAIDepthMap, &MP_CalcAISkyMap);
}
