// Training error of the four bodies against an independent reference, for 1
// and 8 jobs; training on a channel-swap pair never raises the error; a
// cancel keeps the weights and the iteration count.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/taskpool.h"
#include "engine/network/nn_test_support.h"
#include "network/nn_model.h"
#include "network/nn_train.h"

using namespace nntest;

namespace {

constexpr int W = 40, H = 30;

// One value of every lane of a sample.
using Lanes = std::vector<std::vector<double>>;

// The error of g_NN over the selected grid points, built from the rules of
// the training error directly: lanes, rotations, powers and weighted greys.
double ReferenceError(const Image& src, const Image& dst, int step, int selector) {
  const SNeuralNetwork& n = g_NN;
  const bool perm = n.permutation != 0, con = n.contrast != 0;
  const int lanes = 1 + (perm ? 2 : 0) + (con ? 2 : 0);
  const double k = 1.0 / 65535.0;
  const int xs = std::min(W, std::max(1, W / step)), ys = std::min(H, std::max(1, H / step));
  std::vector<std::pair<int, int>> pts;
  for (int y = n.sy / 2; y < H - ys - 2; y += ys)
    for (int x = n.sx / 2; x < W - xs - 2; x += xs) pts.push_back({x, y});
  const double N = double(pts.size());
  auto pw = [&](double v, int l) {  // lane l of a value
    if (con && l == lanes - 2) return std::pow(v, 0.8);
    if (con && l == lanes - 1) return std::pow(v, 1.25);
    return v;
  };
  auto pixel = [&](Lanes& L, const uint16_t* p, int channels) {
    const double c[3] = {p[0] * k, p[1] * k, p[2] * k};
    if (channels == 3) {
      for (int ch = 0; ch < 3; ++ch)
        for (int l = 0; l < lanes; ++l) {
          double v = c[ch];
          if (perm && l == 1) v = c[(ch + 1) % 3];
          if (perm && l == 2) v = c[(ch + 2) % 3];
          L[size_t(l)].push_back(pw(v, l));
        }
    } else {
      const double plain = (p[0] + p[1] + p[2]) * 0.333333 * k;
      for (int l = 0; l < lanes; ++l) {
        double v = plain;
        if (perm && l < 3) v = (p[0] + p[1] + p[2] + p[l]) * 0.25 * k;
        L[size_t(l)].push_back(pw(v, l));
      }
    }
  };
  double S = 0.0;
  for (size_t c = 0; c < pts.size(); ++c) {
    if (int(c & 1) != selector) continue;
    const int x = pts[c].first, y = pts[c].second;
    Lanes in(static_cast<size_t>(lanes)), tg(static_cast<size_t>(lanes));
    const double fx = double(float(x) / float(W)), fy = double(float(y) / float(H));
    if (n.position > 0)
      for (int l = 0; l < lanes; ++l) {
        in[size_t(l)].push_back(fx);
        in[size_t(l)].push_back(fy);
        in[size_t(l)].push_back(2 * ((fx - 0.5) * (fx - 0.5) + (fy - 0.5) * (fy - 0.5)));
      }
    const uint16_t* p = &src[(size_t(y) * W + x) * 3];
    if (n.averages & 1) {
      const double v = (p[0] + p[1] + p[2]) / 3.0 * k, m = n.greyaverage;
      for (int l = 0; l < lanes; ++l) in[size_t(l)].push_back((pw(v, l) - pw(m, l)) * 0.5 + 0.5);
    }
    for (int j = -(n.sy / 2); j < (n.sy + 1) / 2; ++j)
      for (int i = -(n.sx / 2); i < (n.sx + 1) / 2; ++i) {
        const int xx = std::clamp(x + i, 0, W - 1), yy = std::clamp(y + j, 0, H - 1);
        pixel(in, &src[(size_t(yy) * W + xx) * 3], n.sourcechannel);
      }
    for (int j = -(n.dy / 2); j < (n.dy + 1) / 2; ++j)
      for (int i = -(n.dx / 2); i < (n.dx + 1) / 2; ++i) {
        const int xx = std::clamp(x + i, 0, W - 1), yy = std::clamp(y + j, 0, H - 1);
        pixel(tg, &dst[(size_t(yy) * W + xx) * 3], n.destchannel);
      }
    for (int l = 0; l < lanes; ++l) {
      const std::vector<double> o = Reference(in[size_t(l)]);
      for (size_t e = 0; e < o.size(); ++e) S += std::pow(tg[size_t(l)][e] - o[e], 2);
    }
  }
  return S / std::max(1.0, lanes * N) / n.sizes.se;
}

struct Pair {
  Image src = Textured(W, H, 2);
  Image dst = Swapped(src);
};

}  // namespace

TEST(NNTrain, ErrorOfEveryBodyEqualsTheReferenceForOneAndEightJobs) {
  const Pair pair;
  for (int perm = 0; perm <= 1; ++perm)
    for (int con = 0; con <= 1; ++con)
      for (int sc : {3, 1}) {
        MakeNetwork(2, 2, 1, 1, sc, sc == 3 ? 1 : 3, -3, 1, 1);
        g_NN.permutation = perm;
        g_NN.contrast = con;
        g_NN.greyaverage = MP_NN_ImageGreyAverage(pair.src.data(), W, H);
        for (int sel = 0; sel <= 1; ++sel) {
          const double want = ReferenceError(pair.src, pair.dst, 10, sel);
          for (int jobs : {1, 8}) {
            const float got = MP_NN_EvalError(pair.src.data(), pair.dst.data(), W, H, g_NN.W[0], g_NN.W[1],
                                              g_NN.W[2], g_NN.W[3], 10, jobs, sel);
            EXPECT_NEAR(got, want, want * 1e-4)
                << "perm " << perm << " contrast " << con << " channels " << sc << " jobs " << jobs;
          }
        }
      }
}

TEST(NNTrain, GridEdgeCasesGiveZero) {
  const Pair pair;
  MakeNetwork(2, 2, 1, 1, 3, 3);
  // step 1: the spacing is the image size, so there is no grid row.
  EXPECT_EQ(0.0f, MP_NN_EvalError(pair.src.data(), pair.dst.data(), W, H, g_NN.W[0], g_NN.W[1], g_NN.W[2],
                                  g_NN.W[3], 1, 4, 0));
  // step 0 is taken as 1 instead of dividing by zero.
  EXPECT_EQ(0.0f, MP_NN_EvalError(pair.src.data(), pair.dst.data(), W, H, g_NN.W[0], g_NN.W[1], g_NN.W[2],
                                  g_NN.W[3], 0, 4, 0));
}

TEST(NNTrain, ThirtyPassesOnAChannelSwapNeverRaiseTheError) {
  const Pair pair;
  MakeNetwork(1, 1, 1, 1, 3, 3, -3, 0, 0, 3, 8);
  int job = 0;
  float last = 1e9f, first = 0.0f;
  for (int it = 0; it < 30; ++it) {
    job = MP_NN_StartTraining(0.95f, 0.05f, 20.0f, pair.src.data(), pair.dst.data(), W, H, -1, 1, job,
                              it == 0 ? 1 : 0, float(it) / 30.0f, 1.0f / 30.0f);
    EXPECT_LE(MP_NN_GetError(), last) << "iteration " << it;
    last = MP_NN_GetError();
    if (it == 0) first = last;
  }
  EXPECT_EQ(MP_NN_GetIter(), 30);
  // The error reached is the evaluation of the weights now held.
  EXPECT_FLOAT_EQ(last, MP_NN_EvalError(pair.src.data(), pair.dst.data(), W, H, g_NN.W[0], g_NN.W[1], g_NN.W[2],
                                        g_NN.W[3], 8, 1, 0));
  EXPECT_LT(last, first);  // the swap is learnable
}

TEST(NNTrain, CancelKeepsTheWeightsAndTheIterationCount) {
  const Pair pair;
  MakeNetwork(1, 1, 1, 1, 3, 3);
  int job =
      MP_NN_StartTraining(0.95f, 0.05f, 20.0f, pair.src.data(), pair.dst.data(), W, H, -1, 1, 0, 1, 0.0f, 1.0f);
  const int iter = MP_NN_GetIter();
  const float err = MP_NN_GetError();
  const std::vector<float> w(MP_NN_GetWeights1(), MP_NN_GetWeights1() + MP_NN_GetWeightCount1());
  MP_UI_SetCancelRequest(1);
  job =
      MP_NN_StartTraining(0.95f, 0.05f, 20.0f, pair.src.data(), pair.dst.data(), W, H, -1, 3, job, 0, 0.0f, 1.0f);
  MP_UI_SetCancelRequest(0);
  EXPECT_EQ(MP_NN_GetIter(), iter);
  EXPECT_EQ(MP_NN_GetError(), err);
  EXPECT_EQ(0, std::memcmp(w.data(), MP_NN_GetWeights1(), size_t(MP_NN_GetWeightCount1()) * 4));
}

TEST(NNTrain, TrainingRefusesAConfigurationThatDoesNotFitItsSizes) {
  const Pair pair;
  MakeNetwork(2, 2, 1, 1, 3, 3);
  g_NN.sx = 3;  // s1 now smaller than the inputs the evaluation would write
  EXPECT_EQ(1.0f, MP_NN_EvalError(pair.src.data(), pair.dst.data(), W, H, g_NN.W[0], g_NN.W[1], g_NN.W[2],
                                  g_NN.W[3], 10, 2, 0));
  EXPECT_EQ(5, MP_NN_Train(pair.src.data(), pair.dst.data(), W, H, -1, 2, 10, 5, 1, 0, 1));
  EXPECT_EQ(MP_NN_GetIter(), 0);
}
