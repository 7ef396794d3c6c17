#include "network/nn_current.h"

#include "network/nn_apply.h"
#include "network/nn_model.h"

namespace {
MP_NNApplyCurrentHook g_hook = nullptr;
}  // namespace

void MP_NN_SetApplyCurrentHookForTests(MP_NNApplyCurrentHook hook) { g_hook = hook; }

void MP_NN_ApplyCurrent(const uint16_t* source, uint16_t* destination, int width, int height, float strength,
                        float x0, float x1, float x2, float x3, float x4, float x5, float y0, float y1, float y2,
                        float y3, float y4, float y5, int progressStepId, float progressBase,
                        float progressRange) {
  const float x[6] = {x0, x1, x2, x3, x4, x5};
  const float y[6] = {y0, y1, y2, y3, y4, y5};
  if (g_hook) {
    g_hook(source, destination, width, height, strength, x, y, progressStepId, progressBase, progressRange);
    return;
  }
  const SNeuralNetwork& n = g_NN;
  MP_NN_Apply(source, destination, width, height, strength, x0, x1, x2, x3, x4, x5, y0, y1, y2, y3, y4, y5, n.W[0],
              n.W[1], n.W[2], n.W[3], n.sx, n.sy, n.sourcechannel, n.dx, n.dy, n.destchannel, n.sizes.s1,
              n.sizes.s2, n.sizes.s3, n.sizes.s4, n.sizes.se, n.position, n.fourier, n.gridsize, n.averages,
              n.extended, n.convolutionblur, n.convolutionblurchannel, progressStepId, progressBase,
              progressRange);
}
