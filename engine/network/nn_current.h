#pragma once
// The engine's own network: the one the network panel configures and
// trains, applied by the post-processing pipeline's network step.
//
// The network itself is SNeuralNetwork (nn_model.h); these are the entries
// the post-processing pipeline uses.

#include <cstdint>

struct MP_NNLayerSizes {
  int32_t s1;  // inputs
  int32_t s2;  // hidden layers
  int32_t s3;
  int32_t s4;
  int32_t se;  // outputs
};
// The layer sizes of the engine's network (all 0 at start: no network).
extern MP_NNLayerSizes& g_NNCurrentSizes;

// s2 + s3 + s4 + se: 0 when no network exists.
int MP_NN_GetNeuronCount();

// Applies the engine's network from `source` into `destination` (separate
// buffers of width x height RGB48 pixels) with the blend strength and the
// blend curve x0..x5 / y0..y5, reporting progress under the given step.
void MP_NN_ApplyCurrent(const uint16_t* source, uint16_t* destination, int width, int height, float strength,
                        float x0, float x1, float x2, float x3, float x4, float x5, float y0, float y1, float y2,
                        float y3, float y4, float y5, int progressStepId, float progressBase, float progressRange);

// Test hook: replaces the evaluation (null restores the built-in one).
using MP_NNApplyCurrentHook = void (*)(const uint16_t* source, uint16_t* destination, int width, int height,
                                       float strength, const float* x, const float* y, int progressStepId,
                                       float progressBase, float progressRange);
void MP_NN_SetApplyCurrentHookForTests(MP_NNApplyCurrentHook hook);
