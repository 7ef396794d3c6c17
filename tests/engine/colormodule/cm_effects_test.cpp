// Colour-module layers.

#include <gtest/gtest.h>

#include <vector>

#include "colormodule/cm_effects.h"
#include "colormodule/cm_tables.h"

namespace {

// One red and one blue pixel per row.
std::vector<uint16_t> RedBlue(int rows) {
  std::vector<uint16_t> img;
  for (int y = 0; y < rows; ++y)
    for (uint16_t v :
         {uint16_t(50000), uint16_t(8000), uint16_t(8000), uint16_t(8000), uint16_t(8000), uint16_t(50000)})
      img.push_back(v);
  return img;
}

}  // namespace

TEST(CalcCMEffects, ALayerMovesOnlyTheColoursItSelects) {
  MP_CM_InitRGBToHSVTable();
  std::vector<uint16_t> img = RedBlue(5);
  const std::vector<uint16_t> original = img;
  SCMCalcParams p{};
  p.width = 2;
  p.height = 5;
  p.source = p.destination = img.data();
  p.active[3] = 1;
  p.hueMin[3] = 0.9f;  // a window through red
  p.hueMax[3] = 0.1f;
  p.satMin[3] = 0.3f;
  p.satMax[3] = 1.0f;
  p.dstHue[3] = 1.0f / 3.0f;  // red to green
  p.dstSat[3] = 0.65f;
  p.dstVal[3] = 0.0f;
  p.dstSatContrast[3] = 0.5f;
  p.dstValContrast[3] = 0.5f;
  ASSERT_EQ(MP_UI_CalcCMEffects(&p), 0);
  for (int y = 0; y < 5; ++y) {
    const uint16_t* red = &img[size_t(y * 6)];
    EXPECT_LT(red[0], 20000) << y;
    EXPECT_GT(red[1], 40000) << y;
    for (int c = 3; c < 6; ++c) EXPECT_EQ(img[size_t(y * 6 + c)], original[size_t(y * 6 + c)]);
  }
}

TEST(CalcCMEffects, WithoutLayersCopiesAndWithoutImagesRefuses) {
  std::vector<uint16_t> src = RedBlue(3);
  std::vector<uint16_t> dst(src.size(), 7);
  SCMCalcParams p{};
  p.width = 2;
  p.height = 3;
  p.source = src.data();
  p.destination = dst.data();
  EXPECT_EQ(MP_UI_CalcCMEffects(&p), 0);
  EXPECT_EQ(dst, src);
  p.destination = nullptr;
  EXPECT_EQ(MP_UI_CalcCMEffects(&p), -2);
  EXPECT_EQ(MP_UI_CalcCMEffects(nullptr), -2);
}

TEST(CMSelectionWeight, OneColourAgainstAWindow) {
  struct SCase {
    float r, g, b, hueMin, hueMax, satMin, satMax, threshold, softness;
    int inverted;
    float weight;
  } cases[] = {
      {1, 0, 0, 0.95f, 0.05f, 0.8f, 1.0f, 0.0f, 0.0f, 0, 1.0f},         // red inside a window through red
      {1, 0.05f, 0, 0.95f, 0.05f, 0.8f, 1.0f, 0.0f, 0.0f, 0, 1.0f},     // a hue just above 0
      {0, 0, 1, 0.95f, 0.05f, 0.8f, 1.0f, 0.0f, 0.0f, 0, 0.0f},         // blue outside
      {0, 0, 1, 0.95f, 0.05f, 0.8f, 1.0f, 0.0f, 0.0f, 1, 1.0f},         // inverted
      {0.5f, 0, 0, 0.95f, 0.05f, 0.8f, 1.0f, 1.0f, 0.0f, 0, 0.9375f},   // value 0.5 under threshold 1
      {1, 0.3f, 0.3f, 0.95f, 0.05f, 0.8f, 1.0f, 0.0f, 0.0f, 0, 0.0f},   // saturation 0.7, hard edge
      {1, 0.3f, 0.3f, 0.95f, 0.05f, 0.8f, 1.0f, 0.0f, 1.0f, 0, 0.64f},  // 0.1 into a border of 0.5
  };
  for (const SCase& c : cases)
    EXPECT_NEAR(MP_CM_CalcSelectionWeight(c.r, c.g, c.b, c.hueMin, c.hueMax, c.satMin, c.satMax, c.threshold,
                                          c.softness, c.inverted, 0),
                c.weight, 1e-4f)
        << c.r << "," << c.g << "," << c.b << " inverted " << c.inverted << " softness " << c.softness;
}

TEST(CMMasks, SelectionAndPickabilityMasks) {
  MP_CM_InitRGBToHSVTable();
  // Red, blue, grey, black.
  const std::vector<uint16_t> img = {65535, 0, 0, 0, 0, 65535, 30000, 30000, 30000, 0, 0, 0};
  std::vector<uint16_t> mask(4, 7);
  ASSERT_EQ(
      MP_CM_CreateGrey16MaskBySelection(0.95f, 0.05f, 0.8f, 1.0f, 0.0f, 0.0f, 0, img.data(), mask.data(), 4, 1),
      0);
  EXPECT_EQ(mask, (std::vector<uint16_t>{65535, 0, 0, 0}));
  ASSERT_EQ(
      MP_CM_CreateGrey16MaskBySelection(0.95f, 0.05f, 0.8f, 1.0f, 0.0f, 0.0f, 1, img.data(), mask.data(), 4, 1),
      0);
  EXPECT_EQ(mask, (std::vector<uint16_t>{0, 65535, 65535, 65535}));
  // A negative softness (a damaged file) keeps every weight within 0..65535.
  ASSERT_EQ(
      MP_CM_CreateGrey16MaskBySelection(0.95f, 0.05f, 0.8f, 1.0f, 0.0f, -3.0f, 0, img.data(), mask.data(), 4, 1),
      0);
  for (uint16_t m : mask) EXPECT_TRUE(m == 0 || m == 65535) << m;
  ASSERT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0.1f, 1.0f, 0.1f, 1.0f, img.data(), mask.data(), 4, 1), 0);
  EXPECT_EQ(mask, (std::vector<uint16_t>{0, 0, 65535, 65535}));
  EXPECT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0.1f, 1.0f, 0.1f, 1.0f, nullptr, mask.data(), 4, 1), -2);
  EXPECT_EQ(MP_CM_CreateGrey16MaskBySelection(0, 1, 0, 1, 0, 0, 0, img.data(), nullptr, 4, 1), -2);
}
