// Applying a network to an image: the forward pass against an independent
// double-precision reference for 1x1, 2x2 and 3x3 output patches, the blend
// with the source, the restored configuration and the refusal of networks
// whose sizes do not fit their configuration.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/lookup_tables.h"
#include "core/taskpool.h"
#include "engine/network/nn_test_support.h"
#include "network/nn_apply.h"
#include "network/nn_current.h"
#include "network/nn_model.h"

using namespace nntest;

namespace {

constexpr int W = 13, H = 9;

// The expected colour result of g_NN at strength 1 with a flat curve: every
// pixel the sum of the shares of the patches that cover it, each share the
// truncated prediction divided by the number of those patches.
Image Expected(const Image& src) {
  const int dx = g_NN.dx, sc = g_NN.sourcechannel, dc = g_NN.destchannel;
  // Patches covering a pixel: per direction 1 for 1x1; 2 (1 in the last
  // row or column) for 2x2; 3 (2 at either border) for 3x3.
  auto cover = [&](int v, int n) {
    if (dx == 1) return 1;
    if (dx == 2) return v == n - 1 ? 1 : 2;
    return (v == 0 || v == n - 1) ? 2 : 3;
  };
  std::vector<double> sum(src.size(), 0.0);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      std::vector<double> in;
      if (g_NN.position > 0) {
        const double u = double(float(x) / float(W)), v = double(float(y) / float(H));
        in.push_back(u);
        in.push_back(v);
        in.push_back(((v - 0.5) * (v - 0.5) + (u - 0.5) * (u - 0.5)) * 2.0);
      }
      PatchInputs(in, src, W, H, x, y, g_NN.sx, g_NN.sy, sc);
      const std::vector<double> o = Reference(in);
      int idx = 0;
      const int lo = dx == 1 ? 0 : -1, hi = dx == 3 ? 1 : 0;
      for (int j = lo; j <= hi; ++j)
        for (int i = lo; i <= hi; ++i, idx += dc) {
          const int tx = x + i, ty = y + j;
          if (tx < 0 || ty < 0 || tx >= W || ty >= H) continue;
          const int n = cover(tx, W) * cover(ty, H);
          for (int c = 0; c < 3; ++c) {
            const double z = std::clamp(o[size_t(dc == 3 ? idx + c : idx)], 0.0, 1.0) * 65535.0;
            sum[(size_t(ty) * W + tx) * 3 + c] += n == 1 ? std::trunc(z) : std::trunc(z / n);
          }
        }
    }
  Image e(src.size());
  for (size_t i = 0; i < e.size(); ++i) e[i] = uint16_t(sum[i]);
  return e;
}

Image ApplyCurrent(const Image& src, float strength, Image dst = {}) {
  if (dst.empty()) dst.assign(src.size(), 0);
  MP_NN_ApplyCurrent(src.data(), dst.data(), W, H, strength, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 1, 1, 1, 1, 1, 1, -1,
                     0.0f, 1.0f);
  return dst;
}

}  // namespace

TEST(NNApply, ForwardPassEqualsTheReferenceForEveryPatchSize) {
  struct Case {
    int sx, sy, d, sc, dc, position;
  };
  for (const Case& c : {Case{1, 1, 1, 3, 3, 0}, Case{2, 2, 2, 3, 3, 1}, Case{3, 3, 3, 1, 3, 0},
                        Case{3, 2, 3, 3, 1, 1}, Case{4, 4, 2, 3, 3, 0}}) {
    MakeNetwork(c.sx, c.sy, c.d, c.d, c.sc, c.dc, -3, c.position);
    const Image src = Textured(W, H, c.sx + c.d);
    const Image got = ApplyCurrent(src, 1.0f);
    const Image want = Expected(src);
    int worst = 0;
    for (size_t i = 0; i < got.size(); ++i) worst = std::max(worst, std::abs(int(got[i]) - int(want[i])));
    EXPECT_LE(worst, 1) << "patch " << c.d;
  }
}

TEST(NNApply, StrengthZeroGivesTheSourceAndTheThreadCountDoesNotMatter) {
  MakeNetwork(3, 3, 1, 1, 3, 3);
  const Image src = Textured(W, H, 3);
  EXPECT_EQ(ApplyCurrent(src, 0.0f), src);
  const int threads = MP_UI_GetIdealThreadCount();
  MP_SetEngineThreadCount(1);
  const Image one = ApplyCurrent(src, 0.6f);
  MP_SetEngineThreadCount(8);
  const Image eight = ApplyCurrent(src, 0.6f);
  MP_SetEngineThreadCount(threads);
  EXPECT_EQ(one, eight);
  EXPECT_NE(one, src);
}

TEST(NNApply, RestoresTheConfigurationAndRefusesMismatchedSizes) {
  MakeNetwork(3, 3, 1, 1, 3, 3);
  const MP_NNConfig before = MP_NN_GetConfig();
  const Image src = Textured(W, H, 4);
  std::vector<float> w1(MP_NN_GetWeights1(), MP_NN_GetWeights1() + MP_NN_GetWeightCount1());
  // A model whose s1 is larger than its inputs would write past the input
  // vector: it is refused and the destination stays as it was.
  Image dst(src.size(), 777);
  const MP_NNLayerSizes s = g_NN.sizes;
  EXPECT_EQ(0, MP_NN_Apply(src.data(), dst.data(), W, H, 1.0f, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 1, 1, 1, 1, 1, 1,
                           g_NN.W[0], g_NN.W[1], g_NN.W[2], g_NN.W[3], 2, 2, 3, 1, 1, 3, s.s1, s.s2, s.s3, s.s4,
                           s.se, 0, 0, 0, 0, 0, 0, 1, -1, 0, 1));
  EXPECT_EQ(dst, Image(src.size(), 777));
  // Fewer outputs than a 2x2 patch reads: refused as well.
  EXPECT_EQ(0, MP_NN_Apply(src.data(), dst.data(), W, H, 1.0f, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 1, 1, 1, 1, 1, 1,
                           g_NN.W[0], g_NN.W[1], g_NN.W[2], g_NN.W[3], 3, 3, 3, 2, 2, 3, s.s1, s.s2, s.s3, s.s4,
                           s.se, 0, 0, 0, 0, 0, 0, 1, -1, 0, 1));
  EXPECT_EQ(dst, Image(src.size(), 777));
  const MP_NNConfig after = MP_NN_GetConfig();
  EXPECT_TRUE(nntest::SameConfig(before, after));
  EXPECT_EQ(0, std::memcmp(w1.data(), MP_NN_GetWeights1(), w1.size() * 4));
}

TEST(NNApply, HDREvaluationMapsTheOutputThroughTheIntegerCurve) {
  MakeNetwork(2, 2, 1, 1, 3, 1);
  for (int i = 0; i < 65536; ++i) MP_IntCurveLUT[i] = 65535 - i;
  const Image src = Textured(W, H, 6);
  std::vector<uint16_t> dst(size_t(W) * H, 0);
  const MP_NNLayerSizes s = g_NN.sizes;
  ASSERT_EQ(1, MP_NN_ApplyHDR(src.data(), dst.data(), W, H, 1.0f, g_NN.W[0], g_NN.W[1], g_NN.W[2], g_NN.W[3], 2, 2,
                              3, 1, 1, 1, s.s1, s.s2, s.s3, s.s4, s.se, 0, 0, 0, 0, 0, 0, 1, -1, 0, 1, 4, 1));
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      std::vector<double> in;
      PatchInputs(in, src, W, H, x, y, 2, 2, 3);
      const double o = Reference(in)[0];
      EXPECT_NEAR(dst[size_t(y) * W + x], 65535 - int(o * 65535.0), 1);
    }
}
