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
    for (uint16_t v : {uint16_t(50000), uint16_t(8000), uint16_t(8000), uint16_t(8000), uint16_t(8000),
                       uint16_t(50000)})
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
