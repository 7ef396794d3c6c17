#include "progress/progress.h"

#include <array>
#include <functional>

#include "core/buffers.h"
#include "core/progress.h"
#include "services/app_services.h"

namespace {
int g_iProgressMode = kProgressModeNoOptionsWindow;

struct SStepWeight {
  uint32_t uiStepId;
  float fWeight;
};
// Every id not listed weighs 1.0.
constexpr std::array<SStepWeight, 12> kStepWeights{{{3, 0.5f},
                                                    {12, 0.5f},
                                                    {32, 0.5f},
                                                    {33, 1.5f},
                                                    {34, 4.0f},
                                                    {35, 0.25f},
                                                    {36, 0.25f},
                                                    {39, 0.1f},
                                                    {41, 0.1f},
                                                    {42, 0.001f},
                                                    {43, 0.01f},
                                                    {46, 2.0f}}};

bool StepPasses(int stepId) { return !MP_UI_GetKeepBuffers() || (stepId >= 39 && stepId <= 43); }

void EngineSink(int stepId, float value) {
  if (!ProgressGateOpen()) return;
  ProgressSetValue(stepId, value);
}
}  // namespace

void SetActiveProgressScope(IProgressScope* scope) { AppServices().pProgressScope = scope; }
IProgressScope* ActiveProgressScope() { return AppServices().pProgressScope; }

void SetProgressMode(int mode) { g_iProgressMode = mode; }
int ProgressMode() { return g_iProgressMode; }
bool ProgressGateOpen() { return g_iProgressMode != kProgressModeNever; }

unsigned ProgressShowDelay(int mode, unsigned requestedMs) {
  switch (mode) {
    case kProgressModeNoComboBox:
    case kProgressModeHalfSecond: return 500;
    case kProgressModeOneSecond: return 1000;
    default: return requestedMs;
  }
}

float ProgressStepWeight(uint32_t stepId) {
  for (const SStepWeight& w : kStepWeights)
    if (w.uiStepId == stepId) return w.fWeight;
  return 1.0f;
}

namespace {
thread_local std::function<void(std::function<void()>)> t_hold;
}  // namespace

void SetProgressHold(std::function<void(std::function<void()>)> hold) { t_hold = std::move(hold); }

void ProgressAddStep(uint32_t stepId, bool closeSteps) {
  if (t_hold) {
    t_hold([stepId, closeSteps] { ProgressAddStep(stepId, closeSteps); });
    return;
  }
  if (!ProgressGateOpen()) return;
  if (IProgressScope* scope = ActiveProgressScope()) scope->AddStep(stepId, closeSteps);
}

void ProgressSetTitle(const QString& text) {
  if (t_hold) {
    t_hold([text] { ProgressSetTitle(text); });
    return;
  }
  if (!ProgressGateOpen()) return;
  if (IProgressScope* scope = ActiveProgressScope()) scope->SetTitle(text);
}

void ProgressSendMessage(int stepId, const QString& text, int level, float value) {
  if (t_hold) {
    t_hold([stepId, text, level, value] { ProgressSendMessage(stepId, text, level, value); });
    return;
  }
  if (!ProgressGateOpen() || !StepPasses(stepId) || stepId < 0) return;
  IProgressScope* scope = ActiveProgressScope();
  if (!scope) return;
  SMessage m;
  m.uiStepId = uint32_t(stepId);
  m.strText = text;
  m.iLevel = level;
  m.fValue = value;
  scope->Message(m);
}

void ProgressSetText(int stepId, const QString& text, int level) {
  ProgressSendMessage(stepId, text, level, -1.0f);
}

void ProgressSetValue(int stepId, float value) { ProgressSendMessage(stepId, QString(), 0, value); }

void ProgressFinish() {
  if (IProgressScope* scope = ActiveProgressScope()) scope->Finish();
}

void InstallEngineProgressSink() { MP_SetProgressSink(&EngineSink); }
