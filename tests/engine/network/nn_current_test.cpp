// The engine network's neuron count.

#include <gtest/gtest.h>

#include "network/nn_current.h"
#include "network/nn_model.h"

TEST(NNCurrent, NeuronCountIsTheSumOfHiddenAndOutputLayers) {
  MP_NN_Reset();
  EXPECT_EQ(MP_NN_GetNeuronCount(), 0);  // no network
  const MP_NNLayerSizes kept = g_NNCurrentSizes;
  g_NNCurrentSizes = {12, 8, 4, 2, 3};
  EXPECT_EQ(MP_NN_GetNeuronCount(), 17);
  g_NNCurrentSizes = kept;
}
