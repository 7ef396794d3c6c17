// Network configuration, sizes, seeded initialisation and image averages.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/network/nn_test_support.h"
#include "network/nn_model.h"

using namespace nntest;

TEST(NNModel, ConfigureCountsExtraInputsAndSizesTheLayers) {
  MP_NN_Reset();
  EXPECT_EQ(MP_NN_GetNeuronCount(), 0);
  EXPECT_EQ(MP_NN_GetWeightCount(), 0);
  const uint64_t cb =
      (1ull << 0) | (1ull << 1) | (1ull << 12) | (1ull << 32) | (1ull << 40) | (1ull << 9) | (1ull << 50);
  MP_NN_Configure(4, 4, 2, 2, 10, 0, 3, 3, 1, 1, 1, 2, 0, 0, 0, 4, 0xFF, cb, 3, -1, -1, -1, -1, -1, 0x1234);
  EXPECT_EQ(MP_NN_GetSp(), 73);
  EXPECT_EQ(MP_NN_GetSubdivide(), 1);
  EXPECT_EQ(MP_NN_GetSeed(), 0x12341234u);
  EXPECT_FLOAT_EQ(MP_NN_GetEta(), 0.75f);
  EXPECT_EQ(MP_NN_GetS1(), 48 + 73);

  struct Case {
    int extended;
    int s[5];
  };
  for (const Case& c :
       {Case{-3, {48, 39, 30, 21, 12}}, Case{0, {48, 48, 48, 48, 12}}, Case{-5, {48, 13, 13, 13, 12}}}) {
    MakeNetwork(4, 4, 2, 2, 3, 3, c.extended);
    const int got[5] = {MP_NN_GetS1(), MP_NN_GetS2(), MP_NN_GetS3(), MP_NN_GetS4(), MP_NN_GetSe()};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(got[k], c.s[k]) << c.extended << " layer " << k;
  }
  // Explicit sizes below the output count are raised; one of 0 makes all computed.
  MP_NN_Reset();
  MP_NN_Configure(4, 4, 2, 2, 10, 1, 3, 3, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 48, 5, 5, 5, 5, 1);
  EXPECT_EQ(MP_NN_GetS2(), 12);
  EXPECT_EQ(MP_NN_GetSe(), 12);
  MP_NN_Reset();
  MP_NN_Configure(4, 4, 2, 2, 10, 1, 3, 3, 1, 1, 0, 0, -3, 0, 0, 0, 0, 0, 1, 48, 0, 5, 5, 5, 1);
  EXPECT_EQ(MP_NN_GetS2(), 39);
  MP_NN_Reset();
  EXPECT_FLOAT_EQ(MP_NN_GetEta(), 0.5f);
  EXPECT_EQ(MP_NN_GetError(), 1e9f);
  MP_NN_SetSubdivide(-3);
  EXPECT_EQ(MP_NN_GetSubdivide(), 1);
}

TEST(NNModel, NormalisationAndSeededWeights) {
  float v[4] = {1, 2, 3, 4};
  MP_NN_NormalizeStrided(4, 1, v);
  EXPECT_NEAR(v[0], -1.3416f, 1e-4);
  EXPECT_NEAR(v[3], 1.3416f, 1e-4);
  float f[2] = {0.0f, 0.0002f};
  MP_NN_NormalizeStrided(2, 1, f);
  EXPECT_NEAR(f[0], -0.1f, 1e-5);
  EXPECT_NEAR(f[1], 0.1f, 1e-5);
  float s[6] = {5, 9, 5, 9, 5, 9};
  MP_NN_NormalizeStrided(2, 3, s);  // only elements 0 and 3 (5 and 9)
  EXPECT_EQ(s[1], 9.0f);
  EXPECT_FLOAT_EQ(s[0], -1.0f);
  EXPECT_FLOAT_EQ(s[3], 1.0f);

  MakeNetwork(3, 3, 1, 1, 3, 3);
  const std::vector<float> w1(MP_NN_GetWeights1(), MP_NN_GetWeights1() + MP_NN_GetWeightCount1());
  const int n = MP_NN_GetS1(), m = MP_NN_GetS2();
  for (int j = 0; j < m; ++j) {
    double mean = 0, sq = 0;
    for (int i = 0; i < n; ++i) mean += w1[size_t(j) * n + i];
    mean /= n;
    for (int i = 0; i < n; ++i) sq += std::pow(w1[size_t(j) * n + i] - mean, 2);
    EXPECT_NEAR(mean, 0.0, 1e-5);
    EXPECT_NEAR(std::sqrt(sq / n), 1.0, 1e-4);
    EXPECT_LE(std::fabs(w1[size_t(m) * n + j]), 1.0f);
  }
  MakeNetwork(3, 3, 1, 1, 3, 3);
  EXPECT_EQ(0, std::memcmp(w1.data(), MP_NN_GetWeights1(), w1.size() * 4));
}

TEST(NNModel, ImageAveragesOfOneRedPixel) {
  const uint16_t px[3] = {65535, 0, 0};
  EXPECT_NEAR(MP_NN_ImageGreyAverage(px, 1, 1), 1.0f / 3.0f, 1e-6);
  float r, g, b;
  MP_NN_ImageChannelAverages(px, 1, 1, &r, &g, nullptr);
  EXPECT_FLOAT_EQ(r, 1.0f);
  EXPECT_EQ(g, 0.0f);
  MP_NN_ImagePairAverages(px, 1, 1, &r, &g, &b);
  EXPECT_FLOAT_EQ(r, 0.5f);
  EXPECT_FLOAT_EQ(g, 0.5f);
  EXPECT_EQ(b, 0.0f);
}

TEST(NNModel, TrainImagesAreZeroFilledAndFreed) {
  MP_NN_AllocTrainImages(3, 2);
  ASSERT_NE(MP_NN_GetTrainSourceImage(), nullptr);
  EXPECT_EQ(MP_NN_GetImageWidth(), 3);
  for (int i = 0; i < 18; ++i) EXPECT_EQ(MP_NN_GetTrainDestImage()[i], 0);
  MP_NN_FreeTrainImages();
  EXPECT_EQ(MP_NN_GetTrainSourceImage(), nullptr);
  EXPECT_EQ(MP_NN_GetImageHeight(), 0);
}
