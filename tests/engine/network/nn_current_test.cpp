// The engine network's neuron count.

#include <gtest/gtest.h>

#include "network/nn_current.h"

TEST(NNCurrent, NeuronCountIsTheSumOfHiddenAndOutputLayers) {
  EXPECT_EQ(MP_NN_GetNeuronCount(), 0);  // no network at start
  const MP_NNLayerSizes kept = g_NNCurrentSizes;
  g_NNCurrentSizes = {12, 8, 4, 2, 3};
  EXPECT_EQ(MP_NN_GetNeuronCount(), 17);
  g_NNCurrentSizes = kept;
}
