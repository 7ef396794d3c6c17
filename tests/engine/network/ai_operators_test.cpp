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
#include "framework/local_adjust.h"
#include "framework/operator_registry.h"
#include "network/ai_operators.h"
#include "network/nn_apply.h"
#include "network/nn_files.h"
#include "network/nn_model.h"
#include "operators/families.h"

namespace {

constexpr int W = 23, H = 17;

struct Op {
  const char* name;
  int slot;
  int strengthRow;  // row whose [0] is the blend strength
  int layerRow;
  int curveRow = 1;           // blend curve; -1: the operator uses a flat curve of its own
  bool emptyIsSource = true;  // with an empty slot the source comes back
};
constexpr Op kOps[] = {
    {"MP_calcPixelAIJpgArtifacts", 30, 0, 2},
    {"MP_calcPixelAIDayToNight", 31, 0, 2},
    {"MP_calcPixelAIOptimize", 32, 0, 2},
    {"MP_calcPixelAISunlight", 33, 0, 2},
    {"MP_calcPixelAICompress", 34, 0, 2},
    {"MP_calcPixelAIMicrodetails", 35, 0, 2},
    {"MP_calcPixelAISharpen", 36, 0, 2},
    {"MP_calcPixelAIDenoise", 37, 0, 2},
    {"MP_calcPixelAIGlamour", 38, 0, 2},
    {"MP_calcPixelAIDetails", 39, 0, 2},
    {"MP_calcPixelAIColorBalance", 40, 0, 2},
    {"MP_calcPixelAIColorAge", 41, 0, 2},
    {"MP_calcPixelAIMDSharpen", 50, 1, 3, 2},
    {"MP_calcPixelDeNoiseAIQ1", 0, 0, 2},
    {"MP_calcPixelDeNoiseAIQ2", 1, 0, 2},
    {"MP_calcPixelDeNoiseAIQ3", 2, 0, 2},
    {"MP_calcPixelDeNoiseAIQ4", 3, 0, 2},
    // Two-stage operators; dehaze runs its black/white-point step either way.
    {"MP_calcPixelAIBlueShadow", 42, 0, 2},
    {"MP_calcPixelAIDeHaze", 43, 0, 2, 1, false},
    {"MP_calcPixelAIHDRContrast", 44, 0, 2},
    // Landscape, artwork and fairytale looks: their classic steps run either way.
    {"MP_calcPixelAILandscapeAutumn", 90, 0, 5, 4, false},
    {"MP_calcPixelAILandscapeBW2Col", 91, 0, 5, 4, false},
    {"MP_calcPixelAILandscapeIRPurple", 92, 0, 5, 4, false},
    {"MP_calcPixelAILandscapeSunset", 93, 0, 5, 4, false},
    {"MP_calcPixelAILandscapeWinter", 94, 0, 5, 4, false},
    {"MP_calcPixelAIArtwork2", 150, 0, 5, -1, false},
    {"MP_calcPixelAIArtwork5", 151, 0, 5, -1, false},
    {"MP_calcPixelAIArtwork6", 152, 0, 5, -1, false},
    {"MP_calcPixelAIArtwork9", 153, 0, 5, -1, false},
    {"MP_calcPixelAIFairytale", 154, 0, 4, -1, false},
};
const Op& Find(const char* name) {
  for (const Op& op : kOps)
    if (std::strcmp(op.name, name) == 0) return op;
  ADD_FAILURE() << name;
  return kOps[0];
}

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
  if (op.curveRow >= 0) optest::FlatCurve(p.get(), op.curveRow, 1.0f);
  optest::Layer(p.get(), op.layerRow, 0, 100);
  return p;
}

using Rows = void (*)(MP_Params*);
nntest::Image RunOp(const Op& op, const nntest::Image& src, float strength, Rows rows = nullptr) {
  nntest::Image dst = src;  // in place, as the pipeline calls it
  auto p = Params(op, strength);
  if (rows) rows(p.get());
  EXPECT_EQ(0, MP_GetOperatorDriver(op.name)(W, H, dst.data(), dst.data(), 6, 6, p.get()));
  return dst;
}

class AIOperators : public ::testing::Test {
 protected:
  void SetUp() override {
    MP_RegisterAllOperators();
    MP_RegisterAIOperators();
  }
  void TearDown() override {
    for (int s = 0; s < MP_AI_SLOTS; ++s) MP_UI_ReleaseAIBuffer(s);
  }
};

}  // namespace

TEST_F(AIOperators, StrengthZeroAndEmptySlotsReturnTheSource) {
  const nntest::Image src = nntest::Textured(W, H, 9);
  const nntest::Image back = optest::RoundTrip(src);
  for (const Op& op : kOps) {
    if (!op.emptyIsSource) continue;
    const nntest::Image empty = RunOp(op, src, 0.8f);
    for (size_t i = 0; i < src.size(); ++i)
      ASSERT_NEAR(int(empty[i]), int(back[i]), 1) << op.name << " with an empty slot";
  }
  // The black-and-white to colour look blends into the grey of the source.
  nntest::Image grey = src;
  for (size_t i = 0; i < grey.size(); i += 3)
    grey[i] = grey[i + 1] = grey[i + 2] = uint16_t((src[i] + src[i + 1] + src[i + 2]) / 3);
  const nntest::Image greyBack = optest::RoundTrip(grey);
  QTemporaryDir dir;
  for (const Op& op : kOps) LoadModel(dir, op.slot);
  for (const Op& op : kOps) {
    const nntest::Image zero = RunOp(op, src, 0.0f);
    const nntest::Image& want = op.slot == 91 ? greyBack : back;
    for (size_t i = 0; i < src.size(); ++i)
      ASSERT_NEAR(int(zero[i]), int(want[i]), 1) << op.name << " at strength 0";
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
  const nntest::Image got = RunOp(Find("MP_calcPixelDeNoiseAIQ2"), src, 0.125f);
  for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(int(got[i]), (int(src[i]) + int(model[i])) / 2, 1) << i;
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

// Blue shadow leaves colours outside the blue hues alone and HDR contrast
// keeps the hue and saturation of the source (grey stays grey), whatever the
// network does.
TEST_F(AIOperators, TwoStageOperatorsLetOnlyTheirAspectThrough) {
  QTemporaryDir dir;
  LoadModel(dir, 42);
  LoadModel(dir, 44);
  nntest::Image grey = nntest::Textured(W, H, 3), warm = grey;
  for (size_t i = 0; i < grey.size(); i += 3) {
    grey[i + 1] = grey[i + 2] = grey[i];
    warm[i] = 60000, warm[i + 1] = uint16_t(grey[i] / 4), warm[i + 2] = 0;  // red to orange
  }
  for (const nntest::Image& im : {grey, warm}) {
    const nntest::Image out = RunOp(Find("MP_calcPixelAIBlueShadow"), im, 1.0f);
    const nntest::Image back = optest::RoundTrip(im);
    for (size_t i = 0; i < im.size(); ++i) ASSERT_NEAR(int(out[i]), int(back[i]), 1) << i;
  }
  const nntest::Image blue(size_t(W) * H * 3, 0);
  nntest::Image sky = blue;
  for (size_t i = 0; i < sky.size(); i += 3) sky[i + 1] = 10922, sky[i + 2] = 65535;  // 230 degrees
  EXPECT_GT(optest::MeanAbsDiff(RunOp(Find("MP_calcPixelAIBlueShadow"), sky, 1.0f), sky), 100.0);

  const nntest::Image out = RunOp(Find("MP_calcPixelAIHDRContrast"), grey, 1.0f);
  EXPECT_GT(optest::MeanAbsDiff(out, grey), 100.0) << "the network's value gets through";
  for (size_t i = 0; i < out.size(); i += 3) {
    ASSERT_NEAR(int(out[i + 1]), int(out[i]), 1) << i;
    ASSERT_NEAR(int(out[i + 2]), int(out[i]), 1) << i;
  }
}

// With separate buffers the two-stage operators and the grey step of the
// black-and-white look leave the source alone and give the in-place result.
TEST_F(AIOperators, SeparateBuffersEqualTheInPlaceCall) {
  QTemporaryDir dir;
  for (int slot : {42, 43, 44, 91}) LoadModel(dir, slot);
  const nntest::Image src = nntest::Textured(W, H, 6);
  for (const char* name : {"MP_calcPixelAIBlueShadow", "MP_calcPixelAIDeHaze", "MP_calcPixelAIHDRContrast",
                           "MP_calcPixelAILandscapeBW2Col"}) {
    const Op& op = Find(name);
    nntest::Image s = src, d(src.size());
    auto p = Params(op, 0.7f);
    ASSERT_EQ(0, MP_GetOperatorDriver(name)(W, H, s.data(), d.data(), 6, 6, p.get()));
    EXPECT_EQ(s, src) << name;
    EXPECT_EQ(d, RunOp(op, src, 0.7f)) << name;
  }
}

// The grey step of the black-and-white look comes first: outside the areas
// the result is the grey of the source, (1, 1, 2) becomes (1, 1, 1).
TEST_F(AIOperators, BlackAndWhiteLookBlendsIntoTheGreySource) {
  QTemporaryDir dir;
  LoadModel(dir, 91);
  nntest::Image src = nntest::Textured(W, H, 8);
  src[0] = 1, src[1] = 1, src[2] = 2;
  const nntest::Image out = RunOp(Find("MP_calcPixelAILandscapeBW2Col"), src, 1.0f, [](MP_Params* p) {
    const float area[8] = {1, 0.2f, 0.2f, 1, 1, 1, 0.75f, 0.75f};  // round the bottom right
    std::memcpy(p->p[6], area, sizeof(area));
  });
  for (int k = 0; k < 3; ++k) EXPECT_EQ(out[k], 1);
  for (size_t i = 3; i < size_t(W) * 3; ++i)  // the first row lies outside the area
    ASSERT_EQ(out[i], optest::RoundTrip(uint16_t((src[i / 3 * 3] + src[i / 3 * 3 + 1] + src[i / 3 * 3 + 2]) / 3)))
        << i;
}

// With its sliders at neutral the fairytale look is the network output of
// slot 154 under the flat curve, blended by strength.
TEST_F(AIOperators, NeutralFairytaleIsTheNetworkOutput) {
  QTemporaryDir dir;
  LoadModel(dir, 154);
  const nntest::Image src = nntest::Textured(W, H, 12);
  nntest::Image model = src;
  const float cx[6] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1}, cy[6] = {1, 1, 1, 1, 1, 1};
  ASSERT_EQ(1, MP_NN_ApplySlot(154, src.data(), model.data(), W, H, cx, cy, -1, 0, 1));
  const nntest::Image got = RunOp(Find("MP_calcPixelAIFairytale"), src, 1.0f, [](MP_Params* p) {
    p->p[1][0] = 0.5009f;  // within 0.001 of neutral
    p->p[2][0] = 0.0f;
    p->p[3][0] = 0.5f;
  });
  for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(int(got[i]), int(model[i]), 1) << i;
}

// The areas of an AI operator stay in force when its network's feature planes
// run classic operators that prepare areas of their own.
TEST_F(AIOperators, AreasSurviveTheFeaturePlanesOfTheNetwork) {
  MP_NN_Reset();
  MP_NN_Configure(2, 2, 1, 1, 10, 1, 3, 3, 1, 1, 0, 0, -3, 0, 0, 0, 0, 1u << 4, 1, -1, -1, -1, -1, -1, 33);
  MP_NN_RandomizeWeights();
  QTemporaryDir dir;
  const QString path = dir.filePath("enhanced.xai");
  ASSERT_TRUE(MP_NN_ExportToPath(path, true, nullptr));
  for (int slot : {30, 42, 90, 150}) ASSERT_TRUE(MP_NN_ImportToAIBuffer(path, slot, nullptr));
  const nntest::Image src = nntest::Textured(W, H, 2);
  const nntest::Image back = optest::RoundTrip(src);
  for (const char* name : {"MP_calcPixelAIJpgArtifacts", "MP_calcPixelAIBlueShadow",
                           "MP_calcPixelAILandscapeAutumn", "MP_calcPixelAIArtwork2"}) {
    const Op& op = Find(name);
    static int row;
    row = op.layerRow + 1;
    const nntest::Image out = RunOp(op, src, 1.0f, [](MP_Params* p) {
      const float area[8] = {1, 0.2f, 0.2f, 1, 1, 1, 0.25f, 0.25f};  // round the top left
      std::memcpy(p->p[row], area, sizeof(area));
    });
    EXPECT_GT(optest::MeanAbsDiff(out, src), 0.5) << name;
    for (int y = H - 4; y < H; ++y)
      for (int x = W - 6; x < W; ++x)
        for (int k = 0; k < 3; ++k) {
          const size_t i = (size_t(y) * W + x) * 3 + k;
          ASSERT_NEAR(int(out[i]), int(back[i]), 1) << name << " at " << x << "," << y;
        }
  }
}
