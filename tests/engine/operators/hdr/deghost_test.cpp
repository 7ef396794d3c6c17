// De-ghosting: only a moved object is painted; still scenes stay neutral.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/colormath.h"
#include "core/parameters.h"
#include "engine/operators/hdr/hdr_scene.h"
#include "operators/hdr/deghost.h"

namespace {

class DeGhostTest : public ::testing::Test {
 protected:
  static constexpr int w = 200, h = 150, fw = 400, fh = 300;
  void SetUp() override {
    MP_UI_SetLuminanceWeights(0.3f, 0.59f, 0.11f);
    MP_UI_SetScalingFactor(0.5f);
    MP_UI_SetAutoDeGhost(0);
    MP_UI_SetDeGhostLocalMethod(0);
    MP_UI_SetPanoramaSeries(0);
  }
  void TearDown() override { MP_UI_SetScalingFactor(1.0f); }

  // The scene with a bright square at (ox, oy), darker by `gain`.
  std::vector<uint16_t> Frame(int ox, float gain) {
    const HdrScene scene{float(w), float(h)};
    auto img = scene.Render(w, h, IdentityMap, gain);
    for (int y = 60; y < 90; ++y)
      for (int x = ox; x < ox + 30; ++x)
        for (int c = 0; c < 3; ++c) img[(size_t(y) * w + size_t(x)) * 3 + size_t(c)] = uint16_t(60000 * gain);
    return img;
  }
};

TEST_F(DeGhostTest, IdenticalExposuresLeaveTheMapsAtZero) {
  for (int local = 0; local < 2; ++local) {
    MP_UI_SetAutoDeGhost(local);
    const auto img = Frame(40, 1.0f);
    std::vector<uint8_t> ref(size_t(w * h));
    float m45 = 0, m55 = 0;
    if (local) MP_CalcDeGhostLocalMTB(img.data(), ref.data(), w, h, &m45, &m55);
    else MP_CalcDeGhostMTB(img.data(), ref.data(), w, h, &m45, &m55);
    EXPECT_LT(m45, m55);
    std::vector<int16_t> pm(size_t(w * h), 0), fm(size_t(fw * fh), 0);
    EXPECT_EQ(DeGhost(w, h, fw, fh, img.data(), ref.data(), pm.data(), fm.data(), 0.5f, 0.5f, 0.0f, 0), 0);
    EXPECT_EQ(pm, std::vector<int16_t>(pm.size(), 0));
    EXPECT_EQ(fm, std::vector<int16_t>(fm.size(), 0));
  }
}

TEST_F(DeGhostTest, OnlyTheMovedObjectIsPainted) {
  const auto refImg = Frame(40, 1.0f);
  const auto moved = Frame(130, 0.6f);  // another exposure, the square moved right
  std::vector<uint8_t> ref(size_t(w * h));
  MP_CalcDeGhostMTB(refImg.data(), ref.data(), w, h, nullptr, nullptr);
  std::vector<int16_t> pm(size_t(w * h), 0), fm(size_t(fw * fh), 0);
  ASSERT_EQ(DeGhost(w, h, fw, fh, moved.data(), ref.data(), pm.data(), fm.data(), 0.8f, 0.5f, 0.0f, 0), 1);
  for (int16_t v : pm) EXPECT_LE(v, 0);
  EXPECT_LT(pm[75 * w + 55], 0);   // where the square was
  EXPECT_LT(pm[75 * w + 145], 0);  // where it is now
  // Far from both positions (the radius of a block is at most 66 preview pixels).
  EXPECT_EQ(pm[5 * w + 5], 0);
  EXPECT_LT(fm[150 * fw + 290], 0);  // the full-size map at twice the coordinates
}

TEST_F(DeGhostTest, NearlyBlackExposureAndZeroScalingFactor) {
  const auto refImg = Frame(40, 1.0f);
  std::vector<uint8_t> ref(size_t(w * h));
  MP_CalcDeGhostMTB(refImg.data(), ref.data(), w, h, nullptr, nullptr);
  std::vector<uint16_t> black(refImg.size(), 0);
  std::vector<int16_t> pm(size_t(w * h), 0), fm(size_t(fw * fh), 0);
  EXPECT_EQ(DeGhost(w, h, fw, fh, black.data(), ref.data(), pm.data(), fm.data(), 0.5f, 0.5f, 0.0f, 0), 0);
  EXPECT_EQ(pm, std::vector<int16_t>(pm.size(), 0));
  // A scaling factor of 0 counts as 1: finite radii, the full map painted at preview coordinates.
  MP_UI_SetScalingFactor(0.0f);
  const auto moved = Frame(130, 0.6f);
  std::vector<int16_t> full(size_t(w * h), 0);
  EXPECT_EQ(DeGhost(w, h, w, h, moved.data(), ref.data(), pm.data(), full.data(), 0.8f, 0.5f, 0.0f, 0), 1);
  EXPECT_LT(full[75 * w + 145], 0);
  EXPECT_EQ(full[5 * w + 5], 0);
}

TEST(DeGhostWeight, GradientsAndSliderCurves) {
  EXPECT_EQ(MP_CalcDeGhostWeight(0, 3.0f, 0.5f, 10, 10, 100, 100), 1.0f);
  EXPECT_FLOAT_EQ(MP_CalcDeGhostWeight(1 | 2, 1.0f, 0.0f, 30, 50, 100, 100), 0.5f);
  EXPECT_FLOAT_EQ(MP_CalcDeGhostWeight(1 | 2, 1.0f, 0.0f, 30, 0, 100, 100), 1.0f);
  EXPECT_FLOAT_EQ(MP_CalcDeGhostWeight(16, 2.0f, 0.2f, 50, 50, 100, 100), 1.0f);
  EXPECT_FLOAT_EQ(MP_CalcDeGhostWeight(16, 2.0f, 0.2f, 0, 0, 100, 100), 0.2f);
  EXPECT_NEAR(MP_DeGhostSliderCurve1(0.0f), 4.05f, 0.01f);
  EXPECT_NEAR(MP_DeGhostSliderCurve1(2.0f / 3.0f), 1.0f, 1e-5f);
  EXPECT_NEAR(MP_DeGhostSliderCurve1(1.0f), 0.31f, 0.01f);
  EXPECT_FLOAT_EQ(MP_DeGhostSliderCurve2(0.5f), std::pow(0.5f, 1.9f));
}

}  // namespace
