// AI operators with models written by the file writer: strength 0 returns the
// source, empty slots return the image, AI denoise at s = 0.125 is the half
// mix of the source and the strength-level-0 model.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/buffers.h"
#include "engine/network/nn_test_support.h"
#include "engine/operators/op_fixture.h"
#include "framework/dispatcher.h"
#include "network/ai_operators.h"
#include "network/nn_apply.h"
#include "network/nn_files.h"
#include "network/nn_model.h"

namespace {

constexpr int W = 23, H = 17;

struct Op {
  const char* name;
  int slot;
  int strengthRow;  // row whose [0] is the blend strength
  int layerRow;
};
constexpr Op kOps[] = {
    {"MP_calcPixelAIJpgArtifacts", 30, 0, 2}, {"MP_calcPixelAIDayToNight", 31, 0, 2},
    {"MP_calcPixelAIOptimize", 32, 0, 2},     {"MP_calcPixelAISunlight", 33, 0, 2},
    {"MP_calcPixelAICompress", 34, 0, 2},     {"MP_calcPixelAIMicrodetails", 35, 0, 2},
    {"MP_calcPixelAISharpen", 36, 0, 2},      {"MP_calcPixelAIDenoise", 37, 0, 2},
    {"MP_calcPixelAIGlamour", 38, 0, 2},      {"MP_calcPixelAIDetails", 39, 0, 2},
    {"MP_calcPixelAIColorBalance", 40, 0, 2}, {"MP_calcPixelAIColorAge", 41, 0, 2},
    {"MP_calcPixelAIMDSharpen", 50, 1, 3},    {"MP_calcPixelDeNoiseAIQ1", 0, 0, 2},
    {"MP_calcPixelDeNoiseAIQ2", 1, 0, 2},     {"MP_calcPixelDeNoiseAIQ3", 2, 0, 2},
    {"MP_calcPixelDeNoiseAIQ4", 3, 0, 2},
};

// A 2x2-patch colour model in slot `slot`, written and read by the files.
void LoadModel(const QTemporaryDir& dir, int slot) {
  nntest::MakeNetwork(2, 2, 1, 1, 3, 3, -3, 0, 0, uint16_t(slot + 3));
  const QString path = dir.filePath(QString("m%1.xai").arg(slot));
  ASSERT_TRUE(MP_NN_ExportToPath(path, true, nullptr));
  ASSERT_TRUE(MP_NN_ImportToAIBuffer(path, slot, nullptr));
}

std::unique_ptr<MP_Params> Params(const Op& op, float strength) {
  auto p = optest::Block();
  p->p[op.strengthRow][0] = strength;
  optest::FlatCurve(p.get(), op.strengthRow == 1 ? 2 : 1, 1.0f);
  optest::Layer(p.get(), op.layerRow, 0, 100);
  return p;
}

nntest::Image RunOp(const Op& op, const nntest::Image& src, float strength) {
  nntest::Image dst = src;  // in place, as the pipeline calls it
  auto p = Params(op, strength);
  EXPECT_EQ(0, MP_GetOperatorDriver(op.name)(W, H, dst.data(), dst.data(), 6, 6, p.get()));
  return dst;
}

class AIOperators : public ::testing::Test {
 protected:
  void SetUp() override { MP_RegisterAIOperators(); }
  void TearDown() override {
    for (int s = 0; s < MP_AI_SLOTS; ++s) MP_UI_ReleaseAIBuffer(s);
  }
};

}  // namespace

TEST_F(AIOperators, StrengthZeroAndEmptySlotsReturnTheSource) {
  const nntest::Image src = nntest::Textured(W, H, 9);
  const nntest::Image back = optest::RoundTrip(src);
  for (const Op& op : kOps) {
    const nntest::Image empty = RunOp(op, src, 0.8f);
    for (size_t i = 0; i < src.size(); ++i)
      ASSERT_NEAR(int(empty[i]), int(back[i]), 1) << op.name << " with an empty slot";
  }
  QTemporaryDir dir;
  for (const Op& op : kOps) LoadModel(dir, op.slot);
  for (const Op& op : kOps) {
    const nntest::Image zero = RunOp(op, src, 0.0f);
    for (size_t i = 0; i < src.size(); ++i)
      ASSERT_NEAR(int(zero[i]), int(back[i]), 1) << op.name << " at strength 0";
    EXPECT_NE(RunOp(op, src, 1.0f), src) << op.name << " with its model";
  }
}

TEST_F(AIOperators, DenoiseAtAnEighthIsTheHalfMixOfTheFirstModel) {
  QTemporaryDir dir;
  LoadModel(dir, 1);  // quality 2, strength level 0
  const nntest::Image src = nntest::Textured(W, H, 4);
  nntest::Image model = src;
  const float cx[6] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1}, cy[6] = {1, 1, 1, 1, 1, 1};
  ASSERT_EQ(1, MP_NN_ApplySlot(1, src.data(), model.data(), W, H, cx, cy, -1, 0, 1));
  const nntest::Image got = RunOp(kOps[14], src, 0.125f);
  for (size_t i = 0; i < src.size(); ++i)
    ASSERT_NEAR(int(got[i]), (int(src[i]) + int(model[i])) / 2, 1) << i;
}

TEST_F(AIOperators, DepthAndSkyMapsOfAnEmptySlotMapTheImageItself) {
  const nntest::Image src = nntest::Textured(W, H, 5);
  std::vector<uint16_t> map(size_t(W) * H, 1);
  ASSERT_EQ(0, MP_CalcAISkyMap(0.5f, W, H, src.data(), map.data(), nullptr, -1, 0, 0));
  ASSERT_EQ(0, MP_CalcAIDepthMap(1.0f, 0.5f, W, H, src.data(), map.data(), nullptr, -1, 0, 0));
  const float x = 0.05f;
  for (size_t i = 0; i < map.size(); ++i) {
    const int m = (src[3 * i] + src[3 * i + 1] + src[3 * i + 2]) / 3;
    ASSERT_EQ(map[i], uint16_t(int(std::pow(float(m) * (1.0f / 65535.0f), x) * 65535.0f)));
  }
}
