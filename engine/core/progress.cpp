#include "core/progress.h"

#include <atomic>

int g_iProgressStepId = 0;
float g_fProgressBase = 0.0f;
float g_fProgressScale = 0.0f;

namespace {
std::atomic<MP_ProgressSink> g_sink{nullptr};
float g_progress = 0.0f;
}  // namespace

void MP_UI_SetProgress(float value) {
  if (value > 1.0f) value = 1.0f;
  if (value < 0.0f) value = 0.0f;
  if (value > g_progress) g_progress = value;
}

float MP_UI_GetProgress() { return g_progress; }
void MP_UI_ResetProgress() { g_progress = 0.0f; }

void MP_SetProgressSink(MP_ProgressSink sink) { g_sink.store(sink); }

void ProgressUpdate(int stepId, float value) {
  MP_UI_SetProgress(value);
  if (stepId < 0) return;
  if (MP_ProgressSink sink = g_sink.load()) sink(stepId, value);
}
