#include "superresolution/sr_timing.h"

double SRTimingCounters[SR_TIMER_COUNT] = {};

void MP_SR_ResetTimingCounters() {
  for (double& c : SRTimingCounters) c = 0.0;
}
