// Spot structure: adds light in its colour and nothing at intensity zero; refuses a missing or
// oversized texture.
#include "operators/structures/spot.h"

#include <gtest/gtest.h>

#include "engine/operators/op_fixture.h"
#include "engine/operators/structures/synthetic_textures.h"

using namespace optest;

namespace {

std::unique_ptr<MP_Params> SpotBlock(float intensity) {
  auto p = Block();
  p->p[1][0] = 0.5f;
  p->p[2][0] = 0.625f;  // angle 0.5: not turned
  p->p[3][0] = intensity;
  p->p[4][0] = 0.0f;
  p->p[5][0] = 0.5f, p->p[5][1] = 0.5f;
  p->p[6][2] = 1.0f, p->p[6][3] = 0.5f, p->p[6][4] = 0.0f;
  Layer(p.get(), 7, 0, 100);
  return p;
}

int Apply(const Image& src, Image& dst, int w, int h, MP_Params* p) {
  Image s = src;
  const int rc = MP_calcPixelStructureSpot(w, h, s.data(), dst.data(), 6, 6, p);
  EXPECT_EQ(s, src);
  return rc;
}

TEST(SpotStructure, AddsLightInItsColourAndNothingAtIntensityZero) {
  InstallDiscRGB24(740, 600, 600);
  const Image src = Flat(40, 40, 10000, 10000, 10000);
  Image off(src.size()), on(src.size());
  auto zero = SpotBlock(0.0f);
  ASSERT_EQ(Apply(src, off, 40, 40, zero.get()), MP_SUCCESS);
  EXPECT_EQ(off, src);
  auto full = SpotBlock(1.0f);
  ASSERT_EQ(Apply(src, on, 40, 40, full.get()), MP_SUCCESS);
  bool lit = false;
  for (size_t i = 0; i < on.size(); i += 3) {
    EXPECT_GE(on[i], on[i + 1]);       // red light over green
    EXPECT_EQ(on[i + 2], src[i + 2]);  // no blue in the colour
    lit = lit || on[i] > src[i];
  }
  EXPECT_TRUE(lit);
  MP_UI_ReleaseTexture(740);
}

// An empty slot, or a texture the turning canvas cannot hold, is refused.
TEST(SpotStructure, RefusesAMissingOrOversizedTexture) {
  const Image src = Textured(16, 16);
  for (int size : {0, 1100}) {
    MP_UI_ReleaseTexture(740);
    if (size) InstallFlatRGB24(740, size, 4, 255);
    Image d(src.size(), 4242);
    auto p = SpotBlock(1.0f);
    EXPECT_EQ(Apply(src, d, 16, 16, p.get()), MP_OUTOFMEMORY);
    EXPECT_EQ(d, Image(src.size(), 4242));
  }
  MP_UI_ReleaseTexture(740);
}

}  // namespace
