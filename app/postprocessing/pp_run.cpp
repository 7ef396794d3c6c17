// The run of a preset: the operator chain with its pre-smoothing, tone-mapping
// and denoise passes, mask blending and black-and-white-point passes, and the
// stages around the chain.

#include <QString>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>

#include "colormodule/cm_effects.h"
#include "core/buffers.h"
#include "core/colormath.h"
#include "core/engine.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "framework/classification.h"
#include "framework/local_adjust.h"
#include "image/copy_transform.h"
#include "image/image_stats.h"
#include "mp_params.h"
#include "mp_types.h"
#include "network/nn_current.h"
#include "opencl/opencl_manager.h"
#include "operators/hdr/intensity_blend.h"
#include "operators/masks/mask_blend.h"
#include "operators/masks/stencils.h"
#include "postprocessing/post_processing.h"
#include "postprocessing/pp_internal.h"
#include "services/app_services.h"
#include "progress/progress.h"

namespace {

constexpr const char* kLocalContrast = "MP_calcPixelLocalContrast";
constexpr const char* kBWPoint = "MP_calcPixelbwpoint";
constexpr const char* kSubSharpen = "MP_calcPixelSubSharpen";
constexpr const char* kSubDeNoiseAverage = "MP_calcPixelSubDeNoiseAverage";

// Row positions of the tone-mapping operators' macro-detail, micro-detail
// and geometry rows.
constexpr int kTMMacroRow = 3;
constexpr int kTMMicroRow = 4;
constexpr int kTMGeometryRow = 7;

// The pre-smoothing pass's curve row.
constexpr float kPreSmoothCurve[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 1};

// Denoise operators with passes of their own in full runs: the operator, the
// operator of its second pass, and the first pass's share of the progress.
// "Iter" marks the iterative one.
struct DeNoiseRule {
  const char* name;
  const char* second;
  float firstShare;
  bool iterative;
};
constexpr DeNoiseRule kDeNoiseRules[] = {
    {"MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseLumHD", 0.75f, false},
    {"MP_calcPixelDeNoiseHD", "MP_calcPixelDeNoiseHD", 0.75f, false},
    {"MP_calcPixelDeNoiseLumUHD", "MP_calcPixelDeNoiseLumHD", 0.75f, false},
    {"MP_calcPixelDeNoiseUHD", "MP_calcPixelDeNoiseHD", 0.75f, false},
    {"MP_calcPixelDeNoiseLumU2HD", "MP_calcPixelDeNoiseLumHD", 0.85f, false},
    {"MP_calcPixelDeNoiseU2HD", "MP_calcPixelDeNoiseHD", 0.85f, false},
    {"MP_calcPixelDeNoiseLumIterHD", nullptr, 0.0f, true},
};

const DeNoiseRule* FindDeNoiseRule(const QByteArray& name) {
  for (const DeNoiseRule& r : kDeNoiseRules)
    if (name == r.name) return &r;
  return nullptr;
}

bool CPUOnly(const char* name) { return OpenCLManager::runsOnCpuOnly(name); }
bool CPUOnly(const QString& name) { return CPUOnly(name.toLatin1().constData()); }

// Keeps only the channel layer modes 37..42 in p[r][0].
void ChannelCheck(MP_Params* P, int r) {
  const float v = P->p[r][0];
  if (!(v >= 37.0f && v <= 42.0f)) P->p[r][0] = 0.0f;
}

void ClearRows(MP_Params* P) { std::memset(P->p, 0, sizeof(P->p)); }

// The active run: the engine is not re-entrant.
std::atomic<bool> g_running{false};

struct RunFlag {
  RunFlag() { g_running.store(true); }
  ~RunFlag() { g_running.store(false); }
};

// A zeroed block on the heap, freed with the run.
std::unique_ptr<MP_Params> NewBlock() {
  std::unique_ptr<MP_Params> p(new MP_Params);
  std::memset(p.get(), 0, sizeof(MP_Params));
  return p;
}

void FillImageSettings(MP_Params* P, float kernelExponent, int fullWidth, int fullHeight, int width, int height) {
  P->previewscalingfactor = MP_CalcSizeRatio(fullWidth, fullHeight, width, height);
  MP_SetBlockEngineSettings(P);
  P->kernel_exponent = kernelExponent;
}

uint16_t* CopyOf(const uint16_t* image, int width, int height) {
  uint16_t* copy = MP_AllocLargeArray<uint16_t>(uint64_t(width) * uint64_t(height) * 3);
  if (copy) MP_MT_CopyImage(image, copy, width, height);
  return copy;
}

}  // namespace

// A run reads no cell a window sets: the cells come from its recipe. The
// kernel exponent goes into the run's blocks only, so the engine's setting
// stays the base the dock raises.
void PPSetEngineCells(const SPPRenderValues& values) {
  MP_UI_SetGeometryMaskMode(values.iMaskMode);
  if (values.luminanceWeights) {
    const std::array<float, 3>& l = *values.luminanceWeights;
    MP_UI_SetLuminanceWeights(l[0], l[1], l[2]);
  }
  const SPPDockValues& dock = values.dock;
  MP_UI_SetPanoramaMode(dock.bPanoramaMode ? 1 : 0);
  MP_UI_SetCalcForceMode(values.iCalcForceMode);
  MP_UI_SetTM3dLevel(values.iTM3dLevel);
  MP_UI_SetTonemappingMultipleMode(dock.iTonemappingMultipleMode);
  MP_UI_SetFilmTypePrePost(dock.iFilmTypePrePost);
  MP_UI_SetStencilActive(dock.bStencilActive ? 1 : 0);
  MP_UI_SetColorModuleActive(dock.bColorModuleActive ? 1 : 0);
  MP_UI_SetColorModuleWindowOpen(dock.bColorModuleWindowOpen ? 1 : 0);
}

bool CPostProcessing::IsProcessing() { return g_running.load(); }

int CPostProcessing::RunKernel(RunState& run, const char* name, uint16_t* source, MP_Params* params, int stepId,
                               float base, float scale, bool upload, bool readBack) {
  const int rc =
      AppServices().kernelRunner().executeKernel(name, uint32_t(run.width), uint32_t(run.height), source,
                                                 run.image, 6, 6, params, stepId, base, scale, upload, readBack);
  if (rc == MP_OUTOFMEMORY) run.result.outOfMemory << QString::fromLatin1(name);
  else if (rc != MP_SUCCESS) run.result.failed << QString::fromLatin1(name);
  return rc;
}

bool CPostProcessing::IsOperatorEffective(const SPPOperator& op) const {
  std::unique_ptr<MP_Params> P = NewBlock();
  const int rows = std::min<int>(op.vParameters.size(), MP_MAX_PARAMETER);
  for (int r = 0; r < rows; ++r) std::memcpy(P->p[r], op.vParameters.at(r).pfValues.data(), sizeof(P->p[r]));
  return MP_IsOperatorEffective(op.strKernel.toLatin1().constData(), P.get()) != 0;
}

bool CPostProcessing::PreviousOperatorIsCPUOnly(int k) const {
  for (int i = std::min<int>(k, m_vOperators.size()) - 1; i >= 0; --i) {
    const SPPOperator& op = m_vOperators.at(i);
    if (!op.bActive) continue;
    if (op.bCalcBW) return CPUOnly(kBWPoint);
    if (IsOperatorEffective(op)) return CPUOnly(op.strKernel);
    if (op.iprecalcSmooth > 0) return CPUOnly(kLocalContrast);
  }
  return true;
}

bool CPostProcessing::NextOperatorIsCPUOnly(int k) const {
  for (int i = std::max(k + 1, 0); i < m_vOperators.size(); ++i) {
    const SPPOperator& op = m_vOperators.at(i);
    if (!op.bActive) continue;
    if (op.iprecalcSmooth > 0) return CPUOnly(kLocalContrast);
    if (IsOperatorEffective(op)) return CPUOnly(op.strKernel);
    if (op.bCalcBW) return CPUOnly(kBWPoint);
  }
  return true;
}

void CPostProcessing::RunToneMapping(RunState& run, const SPPOperator& op, MP_Params* P, const float (*R)[256],
                                     float base, float span, bool before, bool after) {
  const QByteArray name = op.strKernel.toLatin1();
  const int L = std::max(run.values->iTM3dLevel, 0);
  const int m = run.values->dock.iTonemappingMultipleMode;
  const int stepId = run.full ? 5 : -1;
  const float u = span / float(2 * L + 21);

  const float D = std::max(P->p[kTMMacroRow][0], P->p[kTMMicroRow][0]);
  if (m > 0) {
    const float v = P->p[1][0];
    P->p[1][0] = std::pow(v, 2.71f) * v + (1.0f - v) * v;
  }
  RunKernel(run, name.constData(), run.image, P, stepId, base, float(20 - m) * u, before,
            (L <= 0 && m == 0) ? after : false);

  bool S = false;
  {
    // The multiple passes go without the pre-smoothing.
    const MP_PrecalcSmoothPause pause;
    S = pause.wasOn();
    for (int i = 0; i < m; ++i) {
      P->p[0][0] = 0.0f;
      P->p[1][0] = P->p[1][0] * 0.5f + 0.25f;
      P->p[kTMMacroRow][0] = 0.0f;
      P->p[kTMMicroRow][0] = 0.0f;
      std::memcpy(P->p[kTMGeometryRow], R[kTMGeometryRow], sizeof(P->p[0]));
      RunKernel(run, name.constData(), run.image, P, stepId, base + float(20 - m + i) * u, u, S,
                S || (after && i == m - 1 && L == 0));
    }
  }

  if (L > 0) {
    const float c = (1.7f - float(L - 2) / 18.0f) * float(L);
    for (int j = 1; j <= L; ++j) {
      P->p[0][0] = D;
      P->p[1][0] = float(j) / c;
      std::memcpy(P->p[2], R[kTMGeometryRow], sizeof(P->p[0]));
      RunKernel(run, kSubSharpen, run.image, P, stepId, base + float(20 + 2 * (j - 1)) * u, u, S, S);
      std::memcpy(P->p[2], R[kTMGeometryRow], sizeof(P->p[0]));
      RunKernel(run, kSubDeNoiseAverage, run.image, P, stepId, base + float(21 + 2 * (j - 1)) * u, u, S, S);
    }
    std::memcpy(P->p[2], R[kTMGeometryRow], sizeof(P->p[0]));
    RunKernel(run, kSubSharpen, run.image, P, stepId, base + float(2 * L + 21) * u, u, S, S || after);
  }
}

void CPostProcessing::RunDeNoise(RunState& run, const SPPOperator& op, MP_Params* P, float base, float span,
                                 bool before, bool after) {
  const QByteArray name = op.strKernel.toLatin1();
  const DeNoiseRule& rule = *FindDeNoiseRule(name);
  std::unique_ptr<MP_Params> kept = NewBlock();
  std::memcpy(kept.get(), P, sizeof(MP_Params));

  if (rule.iterative) {
    const float a = P->p[0][0];
    const float b = P->p[1][0];
    const int bound = int(P->p[2][0] * 199.0f + 1.0f);
    int n = 1;
    for (int i = 1; i <= bound; ++i)
      if (a * std::pow(0.9659f, float(i - 1)) > 0.001f) n = i;
    const float part = span / float(n + 1);
    for (int r = 1; r <= n; ++r) {
      std::memcpy(P, kept.get(), sizeof(MP_Params));
      P->p[0][0] = a * std::pow(0.9659f, float(r - 1));
      P->p[1][0] = b * std::pow(0.5f, float(r - 1));
      if (r != n) ChannelCheck(P, 4);
      RunKernel(run, name.constData(), run.image, P, 5, base + float(r) * part, part, r == 1 ? before : false,
                r == n ? after : false);
      ProgressSetValue(5, base + float(r) * part);
    }
    return;
  }

  const bool sameFamily = std::strcmp(rule.name, rule.second) == 0;
  const bool F = sameFamily ? false : CPUOnly(rule.name) != CPUOnly(rule.second);
  ChannelCheck(P, 3);
  RunKernel(run, name.constData(), run.image, P, 5, base, rule.firstShare * span, before, sameFamily ? false : F);
  std::memcpy(P, kept.get(), sizeof(MP_Params));
  P->p[0][0] *= 0.33333f;
  if (sameFamily) P->p[1][0] *= 0.5f;
  else P->p[1][0] = std::clamp(P->p[1][0], 0.0f, 1.0f) * 0.8f + 0.2f;
  RunKernel(run, rule.second, run.image, P, 5, base + rule.firstShare * span, (1.0f - rule.firstShare) * span,
            sameFamily ? false : F, after);
}

SPPRunResult CPostProcessing::Process(const SPPRenderValues& values, int width, int height, bool preview) {
  SPPRunResult refused;
  if (g_running.load()) {
    refused.eStatus = EPPRunStatus::Busy;
    return refused;
  }
  PPImageSlot& slot = PPSlot(preview);
  if (!slot.pixels) {
    refused.eStatus = EPPRunStatus::NoBuffer;
    return refused;
  }
  const RunFlag runFlag;
  RunState run;
  run.values = &values;
  run.full = !preview;
  run.image = slot.pixels;
  run.width = slot.width;
  run.height = slot.height;
  m_pRun = &run;
  const bool full = run.full;
  uint16_t* const img = run.image;
  const int bw = run.width;
  const int bh = run.height;
  const SPPDockValues& dock = values.dock;
  IPostProcessingMainWindow& mainWindow = AppServices().mainWindow();
  const bool hasMainWindow = AppServices().pMainWindow != nullptr;

  const double t0 = MP_GetTicks();
  MP_UI_SetPostProcessingFlag(full ? 1 : 0);
  const bool quiet = MP_UI_GetRealtimePreviewRunning() != 0;
  const bool logRun = !quiet && full;
  if (logRun) MP_Log("BEGIN\r\n");

  if (full) {
    MP_ClearBuffer();
    MP_UI_SetCalculationRunning(1);
    MP_UI_SetCancelRequest(0);
    if (hasMainWindow) {
      mainWindow.centerPreviewOnce();
      mainWindow.enableSaveAction();
      if (mainWindow.incrementChangeCounter() > 2) mainWindow.deselectTimeline();
      mainWindow.updateWindowTitle();
    }
  }
  PPSetEngineCells(values);
  m_iFilmType = dock.iFilmType;

  // Too small a picture joins no edges.
  if (bw < 32 || bh < 32) MP_UI_SetPanoramaMode(0);
  const bool intensityOffCentre = std::fabs(dock.fIntensity - 0.5f) > 0.001f;

  bool needsOriginal = false;
  for (const SPPOperator& op : m_vOperators)
    needsOriginal |= op.bActive && MP_NeedsOriginalImage(op.strKernel.toLatin1().constData()) == 1;
  uint16_t* sourceCopy = nullptr;
  if (needsOriginal) {
    sourceCopy = CopyOf(img, bw, bh);
    if (!sourceCopy) run.result.outOfMemory << QStringLiteral("source copy");
  }

  if (dock.iFilmTypePrePost == 0) {
    if (logRun) MP_Log("Process Filmtype (Pre) --------------------------------------------\r\n");
    ProcessFilmType(dock, width, height, img, bw, bh);
  }
  uint16_t* intensityBase = nullptr;
  if (intensityOffCentre) {
    intensityBase = CopyOf(img, bw, bh);
    if (!intensityBase) run.result.outOfMemory << QStringLiteral("intensity blending");
  }
  if (logRun) MP_Log("Post-Processing ---------------------------------------------------\r\n");

  int N = 0;
  for (const SPPOperator& op : m_vOperators) N += op.bActive ? 1 : 0;
  N = std::max(N, 1);

  int masksRun = 0;
  int masksSinceRemoval = 0;
  int d = 0;
  const uint16_t zeroDepth[3] = {0, 0, 0};
  std::unique_ptr<MP_Params> block = NewBlock();
  MP_Params* P = block.get();
  float R[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];

  for (int k = 0; k < m_vOperators.size(); ++k) {
    const SPPOperator& op = m_vOperators.at(k);
    if (!op.bActive) continue;
    const QByteArray nameBytes = op.strKernel.toLatin1();
    const char* name = nameBytes.constData();

    // 1-2. A block from zero; the operator's rows, at most as many as the
    // block holds (rows beyond would overwrite the fields after p).
    std::memset(P, 0, sizeof(MP_Params));
    FillImageSettings(P, dock.fKernelExponent, width, height, bw, bh);
    const int g = MP_GetGeometryParameterIndex(name);
    const int rows = std::min<int>(op.vParameters.size(), MP_MAX_PARAMETER);
    std::memset(R, 0, sizeof(R));
    for (int r = 0; r < rows; ++r) std::memcpy(R[r], op.vParameters.at(r).pfValues.data(), sizeof(R[r]));

    if (op.bReadBWPoint) MP_GetLuminanceMinMax(float(bw), float(bh), img, &P->lummin, &P->lummax);

    const bool isMask = MP_IsMaskOperator(name) == 1;
    if (isMask) {
      if (MP_UI_AllocOperatorMaskBuffer(bw, bh, masksSinceRemoval == 0 ? 1 : 0) == MP_OUTOFMEMORY)
        run.result.outOfMemory << QStringLiteral("operator masks");
      MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
      ++masksRun;
      ++masksSinceRemoval;
    }

    const bool effective = IsOperatorEffective(op);
    float pre = 0.0f;
    if (op.iprecalcSmooth > 0) {
      pre = 0.5f;
      const bool before = PreviousOperatorIsCPUOnly(k);
      const bool after = effective ? CPUOnly(name) : op.bCalcBW ? CPUOnly(kBWPoint) : NextOperatorIsCPUOnly(k);
      ClearRows(P);
      P->p[0][0] = 0.05f;
      std::memcpy(P->p[2], kPreSmoothCurve, sizeof(kPreSmoothCurve));
      P->p[3][0] = 0.0f;
      P->p[3][1] = g >= 1 && g - 1 < MP_MAX_PARAMETER ? R[g - 1][1] : 100.0f;
      if (g >= 0 && g < MP_MAX_PARAMETER) std::memcpy(P->p[4], R[g], sizeof(P->p[4]));
      RunKernel(run, kLocalContrast, img, P, full ? 5 : -1, float(d) / float(N), 0.5f / float(N), before, after);
    }
    for (int r = 0; r < rows; ++r) std::memcpy(P->p[r], R[r], sizeof(P->p[r]));

    const float base = (float(d) + pre) / float(N);
    const float span = (1.0f - pre) / float(N);
    if (full) ProgressSendMessage(5, op.strName, 0, base);

    const bool before = pre > 0.0f ? CPUOnly(kLocalContrast) : PreviousOperatorIsCPUOnly(k);
    const bool after = op.bCalcBW ? CPUOnly(kBWPoint) : NextOperatorIsCPUOnly(k);

    P->depthmapwidth = 1;
    P->depthmapheight = 1;
    P->depthmap = const_cast<uint16_t*>(zeroDepth);
    if (values.pSeries) {
      int dw = 0;
      int dh = 0;
      const uint16_t* depth = values.pSeries->getDepthMap(&dw, &dh);
      if (depth) {
        P->depthmapwidth = dw;
        P->depthmapheight = dh;
        P->depthmap = const_cast<uint16_t*>(depth);
      }
    }

    if (MP_IsToneMappingOperator(name) == 1) {
      RunToneMapping(run, op, P, R, base, span, before, after);
    } else if (MP_NeedsOriginalImage(name) == 1) {
      RunKernel(run, name, sourceCopy, P, full ? 5 : -1, base, span, before, after);
    } else if (full && FindDeNoiseRule(nameBytes)) {
      RunDeNoise(run, op, P, base, span, before, after);
    } else {
      RunKernel(run, name, img, P, full ? 5 : -1, base, span, before, after);
    }

    if (op.bCalcBW) {
      const bool bwBefore = effective               ? CPUOnly(name)
                            : op.iprecalcSmooth > 0 ? CPUOnly(kLocalContrast)
                                                    : PreviousOperatorIsCPUOnly(k);
      const bool bwAfter = NextOperatorIsCPUOnly(k);
      ClearRows(P);
      MP_GetLuminanceMinMax(float(bw), float(bh), img, &P->lummin, &P->lummax);
      RunKernel(run, kBWPoint, img, P, -1, 0.0f, 0.0f, bwBefore, bwAfter);
    }
    if (full) ProgressSetValue(5, float(d + 1) / float(N));

    if (masksRun > 0 && !isMask) MP_BlendWithOperatorMaskSet(bw, bh, img);
    if (masksSinceRemoval > 0) MP_StoreInOperatorMaskSet(bw, bh, img);
    if (MP_IsMaskRemoveOperator(name) == 1) masksSinceRemoval = 0;
    ++d;
  }
  block.reset();

  // End of the chain.
  MP_UI_ReleaseOperatorMaskBuffer(0);
  MP_UI_SetCalcForceMode(values.iCalcForceMode);
  if (intensityBase) {
    const float position = dock.fIntensity;
    if (full && std::fabs(position - 0.5f) > 0.001f) {
      const double ti = MP_GetTicks();
      if (!quiet) MP_Log("PP-Intensity Blending ---------------------------------------------\r\n");
      MP_CalcIntensityBlending(intensityBase, img, bw, bh, position * 2.0f);
      if (!quiet) MP_Log("%11.4f ms PP-Intensity Blending\r\n", MP_GetElapsedMs(ti));
    }
    MP_FreeLarge(intensityBase);
  }
  if (full) ProgressSetValue(5, 1.0f);
  if (dock.iFilmTypePrePost != 0) {
    if (logRun) MP_Log("Process Filmtype (Post) -------------------------------------------\r\n");
    ProcessFilmType(dock, width, height, img, bw, bh);
  }
  ProcessMicroStructure(values, width, height, preview, img, bw, bh);

  if (full && MP_NN_GetNeuronCount() > 0 && dock.bNNActive) {
    const double tn = MP_GetTicks();
    const int maskMode = dock.iNetworkMaskMode;
    if (values.pSeries) values.pSeries->CalcAdjustmentMasks(img, bw, bh, width, height, 0, maskMode, 0.0f);
    uint16_t* copy = CopyOf(img, bw, bh);
    if (copy) {
      MP_NN_ApplyCurrent(copy, img, bw, bh, dock.fNNIntensity, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.0f, 1.0f,
                         1.0f, 1.0f, 1.0f, 1.0f, 49, 0.0f, 1.0f);
      MP_FreeLarge(copy);
    } else {
      run.result.outOfMemory << QStringLiteral("network");
    }
    if (maskMode > 0) MP_BlendWithOperatorMaskSet(bw, bh, img);
    MP_UI_ReleaseOperatorMaskBuffer(0);
    MP_Log("%11.4f ms NetworkToImage()\r\n", MP_GetElapsedMs(tn));
  }
  if (full) ProgressSetValue(49, 0.0f);

  if (dock.bStencilActive) {
    const SStencilList* stencils = values.window.stencils.get();
    if (stencils) {
      const double ts = MP_GetTicks();
      const int count = std::min(stencils->iCount, PP_MAX_STENCILS);
      const auto& v = stencils->afValues;
      MP_ApplyStencils(count, v[0], v[1], v[4], v[2], v[3], bw, bh, img, img);
      MP_Log("%11.4f ms StencilPainter()\r\n", MP_GetElapsedMs(ts));
    }
  }
  // The painted masks belong to this photo: a batch of others goes without.
  if (!MP_UI_GetBatchMode() && values.window.selectivePaint) {
    const double tp = MP_GetTicks();
    if (values.window.selectivePaint(img, bw, bh)) MP_Log("%11.4f ms SelectivePainter()\r\n", MP_GetElapsedMs(tp));
  }
  if (full && !MP_UI_GetBatchMode() && dock.bColorModuleActive) ProcessColorModule(values.window, img, bw, bh);
  ProcessLUT(values, bw, bh, img);

  MP_FreeLarge(sourceCopy);
  if (full) m_bChanged = false;
  MP_UI_SetPanoramaMode(dock.bPanoramaMode ? 1 : 0);
  if (logRun) MP_Log("END\r\n");
  const double elapsed = MP_GetElapsedMs(t0);
  MP_Log("%11.4f ms Process()\r\n", elapsed);
  if (!MP_UI_GetKeepBuffers() && hasMainWindow && mainWindow.hasStatistics())
    mainWindow.addToCounter(QStringLiteral("m_iHighestPPCalcTime"), int(elapsed));

  const bool cancelled = MP_UI_GetCancelRequest() != 0;
  if (full) {
    MP_UI_SetCalculationRunning(0);
    if (cancelled) {
      MP_ClearBuffer();
      if (hasMainWindow) {
        mainWindow.finishPreviewChange(false);
        mainWindow.setPreviewChangePending(true);
      }
      MP_UI_SetCancelRequest(0);
    }
  }
  MP_UI_SetPostProcessingFlag(0);
  m_pRun = nullptr;

  SPPRunResult result = run.result;
  if (cancelled) result.eStatus = EPPRunStatus::Cancelled;
  else if (!result.outOfMemory.isEmpty()) result.eStatus = EPPRunStatus::OutOfMemory;
  else if (!result.failed.isEmpty()) result.eStatus = EPPRunStatus::OperatorFailed;
  return result;
}
