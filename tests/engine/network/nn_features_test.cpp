// Feature plane filters on flat and edge images, and the noise plane.
#include <gtest/gtest.h>

#include <vector>

#include "network/nn_features.h"
#include "network/nn_model.h"

namespace {
constexpr int W = 12, H = 7;
using Image = std::vector<uint16_t>;
}  // namespace

TEST(NNFeatures, FiltersOfAFlatImageAndAVerticalEdge) {
  const Image flat(size_t(W) * H * 3, 20000);
  std::vector<uint16_t> dev(size_t(W) * H, 9), tex(size_t(W) * H, 9);
  Image grad(flat.size(), 5), diff(flat.size(), 5);
  MP_NN_MT_LocalDeviation(flat.data(), dev.data(), W, H, 4095.0f);
  MP_NN_MT_TextureModulate(870, tex.data(), dev.data(), W, H);  // empty slot: neutral texel
  MP_NN_MT_GradientPair(flat.data(), grad.data(), W, H, 1, 4.5f);
  MP_NN_MT_LocalDifference(flat.data(), diff.data(), W, H, 3);
  for (size_t i = 0; i < dev.size(); ++i) {
    EXPECT_EQ(dev[i], 0);
    EXPECT_EQ(tex[i], 32760);
    EXPECT_EQ(grad[3 * i], 32767);
    EXPECT_EQ(grad[3 * i + 1], 5);  // channel 1 is not written
    EXPECT_EQ(grad[3 * i + 2], 32767);
    EXPECT_EQ(diff[3 * i + 1], 0);
  }
  Image edge(flat.size());
  for (size_t i = 0; i < edge.size(); ++i) edge[i] = (i / 3) % W < W / 2 ? 0 : 65535;
  MP_NN_MT_GradientPair(edge.data(), grad.data(), W, H, 1, 4.5f);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const uint16_t* p = &grad[(size_t(y) * W + x) * 3];
      EXPECT_EQ(p[2], 32767);
      if (x == W / 2 - 1 || x == W / 2) EXPECT_GT(p[0], 32767);
      else EXPECT_EQ(p[0], 32767);
    }
}

TEST(NNFeatures, NoisePlaneIsTheSameForEveryBuildAndWithinItsRange) {
  MP_NN_Reset();
  g_NN.convolutionblur = 1u << 8;
  const Image black(size_t(W) * H * 3, 0);
  ASSERT_EQ(1, MP_NN_ComputeFeatures(black.data(), W, H));
  const Image first(g_NN.planes.noiseplane, g_NN.planes.noiseplane + black.size());
  for (uint16_t v : first) {
    EXPECT_GE(v, 3276);
    EXPECT_LE(v, 9830);
  }
  ASSERT_EQ(1, MP_NN_ComputeFeatures(black.data(), W, H));
  EXPECT_EQ(first, Image(g_NN.planes.noiseplane, g_NN.planes.noiseplane + black.size()));
  g_NN.convolutionblur = 0;
  ASSERT_EQ(1, MP_NN_ComputeFeatures(black.data(), W, H));
  EXPECT_EQ(g_NN.planes.noiseplane, nullptr);
}
