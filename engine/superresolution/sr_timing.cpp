#include "superresolution/sr_timing.h"

double SRTimingCounters[SR_TIMER_COUNT] = {};

void MP_SR_ResetTimingCounters() {
  for (double& c : SRTimingCounters) c = 0.0;
}

namespace {
SRStageObserver g_observer = nullptr;
void* g_observerUser = nullptr;
}  // namespace

void MP_SR_SetStageObserver(SRStageObserver observer, void* user) {
  g_observer = observer;
  g_observerUser = user;
}

void MP_SR_ObserveStage(const char* stage, const uint16_t* image, int width, int height) {
  if (g_observer != nullptr && image != nullptr && width > 0 && height > 0)
    g_observer(g_observerUser, stage, image, width, height);
}
