// Mask local contrast: inverts from point six and adds luminance away from one half; shows the mask
// as grey over the result; a flat image gives the full mask.
#include <gtest/gtest.h>

#include "engine/operators/op_fixture.h"
#include "engine/operators/kernel_block.h"
#include "operators/smooth/local_contrast.h"

using namespace optest;

namespace {

// Radius 4, loop step 1; rows 2..6 the mask controls.
std::unique_ptr<MP_Params> Masked(float strength, float invert = 0.0f, float show = 0.0f, float added = 0.5f) {
  auto p = Block();
  SmallKernel(p.get(), 4);
  p->p[1][0] = strength;
  p->p[2][0] = 0.8f;
  p->p[3][0] = 0.5f;
  p->p[4][0] = added;
  p->p[5][0] = invert;
  p->p[6][0] = show;
  FlatCurve(p.get(), 7, 1.0f);
  Layer(p.get(), 8, 0, 100);
  return p;
}

Image Contrasted(const Image& src, int w, int h, const BlockMaker& mk) {
  return RunSep(&MP_calcPixelMaskLocalContrast, src, w, h, mk);
}

TEST(MaskLocalContrast, InvertsFromPointSixAndAddsLuminanceAwayFromOneHalf) {
  const int w = 30, h = 20;
  const Image src = Textured(w, h, 3, 3000);
  const Image plain = Contrasted(src, w, h, [] { return Masked(0.8f); });
  EXPECT_NE(plain, src);
  EXPECT_EQ(Contrasted(src, w, h, [] { return Masked(0.8f, 0.59f); }), plain);
  EXPECT_NE(Contrasted(src, w, h, [] { return Masked(0.8f, 0.6f); }), plain);
  EXPECT_NE(Contrasted(src, w, h, [] { return Masked(0.8f, 0.0f, 0.0f, 0.9f); }), plain);
}

// Below 3 / 16384 nothing is shown; at 1 every pixel becomes the grey of
// its weighted mask, whatever the contrast result.
TEST(MaskLocalContrast, ShowsTheMaskAsGreyOverTheResult) {
  const int w = 30, h = 20;
  const Image src = Textured(w, h, 4, 3000);
  const Image plain = Contrasted(src, w, h, [] { return Masked(0.8f); });
  EXPECT_EQ(Contrasted(src, w, h, [] { return Masked(0.8f, 0.0f, 2.0f / 16384.0f); }), plain);
  const Image shown = Contrasted(src, w, h, [] { return Masked(0.8f, 0.0f, 1.0f); });
  for (size_t i = 0; i < shown.size(); i += 3) {
    ASSERT_EQ(shown[i], shown[i + 1]);
    ASSERT_EQ(shown[i], shown[i + 2]);
  }
  EXPECT_EQ(Contrasted(src, w, h, [] { return Masked(0.3f, 0.0f, 1.0f); }), shown);
}

// A flat image gives a constant detail mask, which the stretch leaves at its
// top: the masked operator then equals the plain one on the same rows.
TEST(MaskLocalContrast, AFlatImageGivesTheFullMask) {
  const Image flat = Flat(16, 12, 9000, 30000, 50000);
  const Image masked = Contrasted(flat, 16, 12, [] { return Masked(1.0f); });
  const Image plain = RunSep(&MP_calcPixelLocalContrast, flat, 16, 12, [] {
    auto p = Masked(1.0f);
    FlatCurve(p.get(), 2, 1.0f);
    Layer(p.get(), 3, 0, 100);
    std::memset(p->p[4], 0, sizeof(p->p[4]));
    return p;
  });
  EXPECT_EQ(masked, plain);
}

}  // namespace
