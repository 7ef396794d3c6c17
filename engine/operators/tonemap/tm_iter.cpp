// Iterative tone mapping (see tm_iter.h). Arguments of the caller's block:
// `radius`, `intensity`, `lightCompression`, `macroDetail`, `microDetail`
// (all handed to the base step), `masking` (the mask curve), the layer row
// and `areas`.
#include "operators/frame/entry_check.h"
#include "operators/tonemap/tm_iter.h"

#include <cmath>
#include <cstring>
#include <iterator>
#include <utility>

#include "core/buffers.h"
#include "core/parameters.h"
#include "core/progress.h"
#include "core/taskpool.h"
#include "framework/dispatcher.h"
#include "framework/operator_registry.h"
#include "framework/splines.h"
#include "image/copy_transform.h"
#include "operators/frame/driver_frame.h"
#include "operators/families.h"
#include "framework/operator_args_view.h"
#include "operators/tonal/soft_contrast_args.h"
#include "operators/tonemap/tm_iter_args.h"

namespace {

MP_TMiterLocalStepFn g_localStep = nullptr;
MP_TMiterNetworkFn g_network = nullptr;

// The kernels: brilliance and contrast flags, model number.
struct TMiterKernel {
  const char* name;
  int brilliance, contrast, model;
};
constexpr TMiterKernel kKernels[] = {
    {"MP_calcPixelTMitercontrast", 0, 1, 0}, {"MP_calcPixelTMiterbrillance", 1, 0, 0},
    {"MP_calcPixelTMiterAI01", 1, 0, 3},     {"MP_calcPixelTMiterAI02", 1, 0, 4},
    {"MP_calcPixelTMiterAI03", 1, 0, 5},     {"MP_calcPixelTMiterAI04", 1, 0, 6},
    {"MP_calcPixelTMiterAIU01", 1, 0, 23},   {"MP_calcPixelTMiterAIU02", 1, 0, 24},
    {"MP_calcPixelTMiterAIU03", 1, 0, 25},   {"MP_calcPixelTMiterAIU04", 1, 0, 26},
};

// AI slot of a model number: 3..6 -> 60..63, 23..26 -> 70..73; -1 otherwise.
int AISlot(int model) {
  if (model >= 3 && model <= 6) return 57 + model;
  if (model >= 23 && model <= 26) return 47 + model;
  return -1;
}

// Every kernel's table places its arguments alike: the body reads them
// through the first one's.
using Args = MP_ArgView<MP_TMiterAI01Args>;
template <const auto& Table>
consteval bool SamePlaces() {
  if (std::size(Table) != std::size(MP_TMiterAI01Args)) return false;
  for (std::size_t i = 0; i < std::size(Table); ++i)
    if (Table[i].row != MP_TMiterAI01Args[i].row || Table[i].column != MP_TMiterAI01Args[i].column ||
        Table[i].cells != MP_TMiterAI01Args[i].cells || Table[i].id != MP_TMiterAI01Args[i].id)
      return false;
  return true;
}
static_assert(SamePlaces<MP_TMitercontrastArgs>() && SamePlaces<MP_TMiterbrillanceArgs>() &&
              SamePlaces<MP_TMiterAI02Args>() && SamePlaces<MP_TMiterAI03Args>() &&
              SamePlaces<MP_TMiterAI04Args>() && SamePlaces<MP_TMiterAIU01Args>() &&
              SamePlaces<MP_TMiterAIU02Args>() && SamePlaces<MP_TMiterAIU03Args>() &&
              SamePlaces<MP_TMiterAIU04Args>());
// The soft detail and soft contrast steps share their smoothing, layer and
// areas rows.
using SoftDetail = MP_ArgView<MP_SoftDetailArgs>;
using SoftContrast = MP_ArgView<MP_SoftContrastArgs>;
static_assert(SoftDetail::Row<"smoothing">() == SoftContrast::Row<"smoothing">() &&
              SoftDetail::LayerRow() == SoftContrast::LayerRow() &&
              SoftDetail::AreasRow() == SoftContrast::AreasRow());

// A step reached by catalogue name, with the progress globals as they stand;
// a step whose operator is not available is left out.
void RunNamed(const char* name, int width, int height, uint16_t* image, MP_Params* p) {
  if (!MP_IsOperatorAvailable(name)) return;
  MP_calcPixelByName(name, width, height, image, image, 6, 6, p, g_iProgressStepId, g_fProgressBase,
                     g_fProgressScale);
}

struct MaskJob {
  int width;
  const uint16_t* source;
  uint16_t* work;
  uint32_t wr, wg, wb;
};

}  // namespace

void MP_SetTMiterLocalStep(MP_TMiterLocalStepFn fn) { g_localStep = fn; }
void MP_SetTMiterNetwork(MP_TMiterNetworkFn fn) { g_network = fn; }

void MP_CalcTMiterAIStep(int slot, int width, int height, uint16_t* image, MP_Params* params) {
  RunNamed("MP_calcPixelGradationLagrange", width, height, image, params);
  if (g_network && MP_UI_IsAIBufferLoaded(slot)) g_network(slot, width, height, image, image, params);
}

void MP_CalcTMiterMask(int width, int height, const uint16_t* source, uint16_t* work, const MP_Params* params) {
  const float* r5 = Args(params).cells<"masking">();
  bool flat = true;
  for (int k = 0; k < 6; ++k) flat = flat && r5[2 * k + 1] > 0.999f;
  if (flat) return;
  const int T = MP_UI_GetIdealThreadCount();
  MP_ParallelBands(65536u, T, [&](uint32_t a, uint32_t e, uint32_t) {
    MP_CalcSplineLUT(int(a), int(e), MP_CurveTable, r5[0], r5[2], r5[4], r5[6], r5[8], r5[10], r5[1], r5[3], r5[5],
                     r5[7], r5[9], r5[11]);
  });
  const MaskJob j{width,
                  source,
                  work,
                  uint32_t(int32_t(params->lumr * 16383.0f)),
                  uint32_t(int32_t(params->lumg * 16383.0f)),
                  uint32_t(int32_t(params->lumb * 16383.0f))};
  MP_BandPlan plan;
  plan.total = uint32_t(height);
  plan.bands = T;
  const float passes = float(height) / float(64 * T);
  plan.passes = passes >= 1.0f ? int(passes) : 1;
  MP_ParallelPlan(plan, [&](uint32_t first, uint32_t end, uint32_t) {
    const size_t w = size_t(uint32_t(j.width));
    for (size_t i = size_t(first) * w; i < size_t(end) * w; ++i) {
      const uint16_t* s = j.source + 3 * i;
      uint16_t* u = j.work + 3 * i;
      const uint32_t l = ((uint32_t(s[0]) * j.wr + uint32_t(s[1]) * j.wg + uint32_t(s[2]) * j.wb) >> 14) & 0xFFFFu;
      const int32_t a = int32_t(MP_CurveTable[l] * 16384.0f);
      for (int c = 0; c < 3; ++c) {
        const int32_t v = (int32_t(u[c]) * a + int32_t(s[c]) * (16384 - a)) >> 14;
        u[c] = uint16_t(v < 0 ? 0 : (v > 65535 ? 65535 : v));
      }
    }
  });
}

int MP_CalcTMiter(int width, int height, uint16_t* src, uint16_t* dst, int, int dstPixelBytes, MP_Params* params,
                  int brilliance, int contrast, int model) {
  if (const MP_Entry entry = MP_CheckEntry(width, height, src, dst, params); !entry.run) return entry.code;
  int N = 4;
  float F = 3.0f, E = 1.0f;
  MP_UI_GetIterTMSettings(&N, &F, &E, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                          nullptr, nullptr);
  if (N < 1) N = 1;
  const float I = Args(params).get<"intensity">() * 0.99f + 0.01f;

  // W, the working image, starts as a copy of the source: the base steps of
  // the AI models work on it in place, so the caller's source is never
  // changed, and a step that is not available leaves the source's pixels.
  const uint64_t px = uint64_t(uint32_t(width)) * uint64_t(uint32_t(height));
  uint16_t* W = MP_AllocLargeArray<uint16_t>(px * 3u);
  uint16_t* G = MP_AllocLargeArray<uint16_t>(px);
  uint16_t* B = MP_AllocLargeArray<uint16_t>(px * 3u);
  MP_Params* P = static_cast<MP_Params*>(MP_MallocLarge(sizeof(MP_Params)));
  struct Free {
    void* p[4];
    ~Free() {
      for (void* q : p) MP_FreeLarge(q);
    }
  } release{{W, G, B, P}};
  if (!W || !G || !B || !P) return MP_OUTOFMEMORY;
  MP_MT_CopyImage(src, W, width, height);

  const int slot = AISlot(model);
  const float sp = g_fProgressScale / float(N * 2);
  g_fProgressScale = sp;
  const float yBase = brilliance ? 0.25f / (0.25f * float(N)) : 0.4f / (0.25f * float(N));
  const float yFlat = yBase < 1.0f ? yBase : 1.0f;
  for (int k = 0; k < N; ++k) {
    std::memcpy(P, params, sizeof(MP_Params));
    const MP_ArgBlock<MP_TMiterAI01Args> base(P);
    base.setCurve<"masking">({yFlat, yFlat, yFlat, yFlat, yFlat, yFlat});
    base.setLayer(0.0f, 100.0f);
    base.clearAreas();
    if (model == 0) {
      if (g_localStep) g_localStep(width, height, k == 0 ? src : W, W, 6, 6, P, G, B);
    } else if (slot >= 0) {
      MP_CalcTMiterAIStep(slot, width, height, W, P);
    }
    g_fProgressBase += sp;

    const MP_ArgBlock<MP_SoftContrastArgs> soft(P);
    soft.set<"smoothing">(powf(float(k + 1) / float(N), E) * F);
    soft.setLayer(0.0f, 100.0f);
    soft.clearAreas();
    if (contrast) {
      const float m = I * 0.5f / (0.25f * float(N));
      const MP_ArgBlock<MP_SoftDetailArgs> detail(P);
      detail.set<"details">((m < 0.5f ? m : 0.5f) + 0.5f);
      detail.setCurve<"masking">({1.0f, 0.9f, 0.65f, 0.35f, 0.1f, 0.0f});
      RunNamed("MP_calcPixelSoftDetail", width, height, W, P);
    } else if (brilliance) {
      const float m = I * 0.1f / (0.25f * float(N));
      soft.set<"strength">(0.5f - (m < 0.5f ? m : 0.5f));
      soft.setCurve<"masking">({0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f});
      RunNamed("MP_calcPixelSoftContrast", width, height, W, P);
    }
    g_fProgressBase += sp;
  }

  // The steps report inside their shares; this report reaches the end of
  // the operator's range also when steps were left out.
  ProgressUpdate(g_iProgressStepId, g_fProgressBase);

  MP_CalcTMiterMask(width, height, src, W, params);
  MP_FramePolicy policy = MP_FRAME_TONAL;
  policy.progress = MP_ProgressCadence::Never;
  const MP_FrameArgs args{width, height, src, dst, 6, dstPixelBytes, params, Args::LayerRow(), Args::AreasRow()};
  return MP_FrameBlendResult(policy, args, W, &MP_MT_GeometryBlendWorker2);
}

namespace {
template <int I>
int KernelDriver(int width, int height, uint16_t* src, uint16_t* dst, int s, int d, MP_Params* params) {
  const TMiterKernel& k = kKernels[I];
  return MP_CalcTMiter(width, height, src, dst, s, d, params, k.brilliance, k.contrast, k.model);
}
template <size_t... I>
void RegisterKernels(std::index_sequence<I...>) {
  (MP_RegisterOperator(kKernels[I].name, &KernelDriver<int(I)>), ...);
}
}  // namespace

void MP_RegisterTMiter() {
  RegisterKernels(std::make_index_sequence<std::size(kKernels)>{});
  MP_RegisterOperatorArgs("MP_calcPixelTMitercontrast", MP_TMitercontrastArgs);
  MP_RegisterOperatorArgs("MP_calcPixelTMiterbrillance", MP_TMiterbrillanceArgs);
  MP_RegisterOperatorArgs("MP_calcPixelTMiterAI01", MP_TMiterAI01Args);
  MP_RegisterOperatorArgs("MP_calcPixelTMiterAI02", MP_TMiterAI02Args);
  MP_RegisterOperatorArgs("MP_calcPixelTMiterAI03", MP_TMiterAI03Args);
  MP_RegisterOperatorArgs("MP_calcPixelTMiterAI04", MP_TMiterAI04Args);
  MP_RegisterOperatorArgs("MP_calcPixelTMiterAIU01", MP_TMiterAIU01Args);
  MP_RegisterOperatorArgs("MP_calcPixelTMiterAIU02", MP_TMiterAIU02Args);
  MP_RegisterOperatorArgs("MP_calcPixelTMiterAIU03", MP_TMiterAIU03Args);
  MP_RegisterOperatorArgs("MP_calcPixelTMiterAIU04", MP_TMiterAIU04Args);
}
