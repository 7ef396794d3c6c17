// Dark-frame repair, flat-frame correction and the stacking sum.

#include <gtest/gtest.h>

#include <vector>

#include "core/colormath.h"
#include "core/taskpool.h"
#include "operators/hdr/calibration.h"

namespace {

constexpr int W = 20, H = 20;
size_t At(int x, int y, int c) { return (size_t(y) * W + size_t(x)) * 3 + size_t(c); }

class Calibration : public ::testing::Test {
 protected:
  void SetUp() override { MP_UI_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f); }
};

TEST_F(Calibration, DarkFrameRepairsHotPixelsFromTheirGoodNeighbours) {
  std::vector<uint16_t> dark(W * H * 3, 0), image(W * H * 3, 200);
  // No value above sigma: unchanged for any iteration count.
  auto kept = image;
  MP_UI_CalibrateDarkFrame(0, kept.data(), dark.data(), W, H, 1, 1638);
  EXPECT_EQ(kept, image);

  dark[At(10, 10, 0)] = 5000;  // one hot red pixel
  for (int c = 0; c < 3; ++c) image[At(10, 10, c)] = 1000;
  MP_UI_CalibrateDarkFrame(1, image.data(), dark.data(), W, H, 1, 1638);
  // L = 249; red from its 8 good neighbours (200), green and blue from all
  // 9 pixels (mean 288).
  EXPECT_EQ(image[At(10, 10, 0)], ((16384 - 249) * 200 + 249 * 1000) >> 14);
  EXPECT_EQ(image[At(10, 10, 1)], ((16384 - 249) * 288 + 249 * 1000) >> 14);
  EXPECT_EQ(image[At(12, 10, 0)], 200);  // not a neighbour: copied
  // (11, 10) is a neighbour: its red window leaves out (10, 10).
  EXPECT_EQ(image[At(11, 10, 0)], 200);
  EXPECT_NE(image[At(11, 10, 1)], 200);
}

TEST_F(Calibration, CancelledDarkFrameRepairKeepsTheImage) {
  std::vector<uint16_t> dark(W * H * 3, 3000), image(W * H * 3, 700);
  image[At(3, 3, 0)] = 9000;
  const auto original = image;
  MP_UI_SetCancelRequest(1);
  MP_UI_CalibrateDarkFrame(3, image.data(), dark.data(), W, H, 1, 1638);
  MP_UI_SetCancelRequest(0);
  EXPECT_EQ(image, original);
  MP_UI_CalibrateDarkFrame(2, image.data(), dark.data(), W, H, 1, 1638);
  EXPECT_NE(image, original);
}

TEST_F(Calibration, FlatFrameGainAndColour) {
  std::vector<uint16_t> flat(W * H * 3, 40000), image(W * H * 3, 10000);
  auto same = image;
  MP_UI_CalibrateFlatFrame(same.data(), flat.data(), W, H, 0.0f);
  EXPECT_EQ(same, image);
  MP_UI_CalibrateFlatFrame(same.data(), flat.data(), W, H, 0.7f);
  for (size_t i = 0; i < same.size(); ++i) EXPECT_NEAR(same[i], image[i], 1);
  // One neutral flat pixel at about half the average: gain 0.4 x 2 + 0.6.
  for (int c = 0; c < 3; ++c) flat[At(5, 5, c)] = 20000;
  std::vector<uint16_t> img2 = image;
  MP_UI_CalibrateFlatFrame(img2.data(), flat.data(), W, H, 0.4f);
  EXPECT_NEAR(img2[At(5, 5, 0)], 14000, 30);
}

TEST_F(Calibration, StackSums) {
  std::vector<uint32_t> acc(W * H * 3, 4294901760u - 65535u);
  const std::vector<uint16_t> white(W * H * 3, 65535);
  EXPECT_EQ(MP_AddToStack(W, H, acc.data(), white.data()), 0);
  for (uint32_t v : acc) EXPECT_EQ(v, 4294901760u);
}

}  // namespace
