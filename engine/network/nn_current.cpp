#include "network/nn_current.h"

#include "core/taskpool.h"

MP_NNLayerSizes g_NNCurrentSizes = {0, 0, 0, 0, 0};

namespace {
MP_NNApplyCurrentHook g_hook = nullptr;
}  // namespace

int MP_NN_GetNeuronCount() {
  return g_NNCurrentSizes.s2 + g_NNCurrentSizes.s3 + g_NNCurrentSizes.s4 + g_NNCurrentSizes.se;
}

void MP_NN_SetApplyCurrentHookForTests(MP_NNApplyCurrentHook hook) { g_hook = hook; }

void MP_NN_ApplyCurrent(const uint16_t* source, uint16_t* destination, int width, int height,
                        float strength, float x0, float x1, float x2, float x3, float x4, float x5,
                        float y0, float y1, float y2, float y3, float y4, float y5,
                        int progressStepId, float progressBase, float progressRange) {
  const float x[6] = {x0, x1, x2, x3, x4, x5};
  const float y[6] = {y0, y1, y2, y3, y4, y5};
  if (g_hook) {
    g_hook(source, destination, width, height, strength, x, y, progressStepId, progressBase,
           progressRange);
    return;
  }
  MP_LogAlways("MP_NN_ApplyCurrent: network evaluation not available\r\n");
}
