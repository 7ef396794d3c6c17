#include "progress/progress.h"

#include "core/buffers.h"
#include "core/progress.h"
#include "services/app_services.h"

namespace {
bool g_bDisplayEnabled = true;

bool StepPasses(int stepId) {
  return !MP_UI_GetKeepBuffers() || (stepId >= 39 && stepId <= 43);
}

void EngineSink(int stepId, float value) {
  if (!g_bDisplayEnabled) return;
  ProgressSetValue(stepId, value);
}
}  // namespace

void SetActiveProgressScope(IProgressScope* scope) { AppServices().pProgressScope = scope; }
IProgressScope* ActiveProgressScope() { return AppServices().pProgressScope; }
void SetProgressDisplayEnabled(bool enabled) { g_bDisplayEnabled = enabled; }
bool IsProgressDisplayEnabled() { return g_bDisplayEnabled; }

void ProgressSendMessage(int stepId, const QString& text, int count, float value) {
  IProgressScope* scope = AppServices().pProgressScope;
  if (!scope || !StepPasses(stepId)) return;
  SMessage m;
  m.iStepId = stepId;
  m.strText = text;
  m.iCount = count;
  m.fValue = value;
  scope->Message(m);
}

void ProgressSetValue(int stepId, float value) {
  if (!AppServices().pProgressScope || !g_bDisplayEnabled || !StepPasses(stepId)) return;
  ProgressSendMessage(stepId, QString(), 0, value);
}

void InstallEngineProgressSink() { MP_SetProgressSink(&EngineSink); }
