// Tilt fog: without its texture leaves the destination; full band fogs every pixel by the texture;
// pixels beyond the band stay exact.
#include "operators/paint/tilt_fog.h"

#include <gtest/gtest.h>

#include "engine/operators/op_fixture.h"
#include "engine/operators/structures/synthetic_textures.h"

using namespace optest;

namespace {

std::unique_ptr<MP_Params> FogBlock(float band) {
  auto p = Block();
  p->p[0][0] = 1.0f;  // slot 527
  p->p[1][0] = band;
  p->p[2][0] = 1.0f;
  p->p[3][0] = 0.0f;
  p->p[4][0] = 0.0f, p->p[4][1] = 0.5f, p->p[4][2] = 1.0f, p->p[4][3] = 0.5f;
  p->p[5][2] = p->p[5][3] = p->p[5][4] = 1.0f;
  Layer(p.get(), 6, 0, 100);
  return p;
}

TEST(TiltFog, WithoutItsTextureLeavesTheDestination) {
  ReleaseSlots(520, 8);
  const Image src = Textured(16, 12);
  Image s = src, d(src.size(), 4242);
  auto p = FogBlock(1.0f);
  EXPECT_EQ(MP_calcPixelTiltFog(16, 12, s.data(), d.data(), 6, 6, p.get()), MP_SUCCESS);
  EXPECT_EQ(d, Image(src.size(), 4242));
}

// Band width 1: distance 0 everywhere, fog amount T * strength over the whole
// image; the last slot of the range is picked for p[0][0] = 1.
TEST(TiltFog, FullBandFogsEveryPixelByTheTexture) {
  ReleaseSlots(520, 8);
  InstallFlatRGB24(527, 8, 8, 255);
  const Image src = Flat(10, 6, 10000, 30000, 50000);
  Image s = src, d(src.size());
  auto p = FogBlock(1.0f);
  ASSERT_EQ(MP_calcPixelTiltFog(10, 6, s.data(), d.data(), 6, 6, p.get()), MP_SUCCESS);
  const double a = 65280.0 / 65535.0;
  for (size_t i = 0; i < d.size(); ++i) EXPECT_NEAR(d[i], (1 - a) * src[i] + a * 65535.0, 1.0) << i;
  ReleaseSlots(520, 8);
}

// A narrow band along the middle row: the rows far from it stay exact.
TEST(TiltFog, PixelsBeyondTheBandStayExact) {
  ReleaseSlots(520, 8);
  InstallNoiseRGB24(527, 16, 16, 3);
  const Image src = Textured(20, 40);
  Image s = src, d(src.size());
  auto p = FogBlock(0.5f);  // d = 1 at a quarter of the height from the line
  ASSERT_EQ(MP_calcPixelTiltFog(20, 40, s.data(), d.data(), 6, 6, p.get()), MP_SUCCESS);
  for (int y : {0, 5, 34, 39})
    for (int x = 0; x < 20; ++x)
      for (int k = 0; k < 3; ++k) {
        const size_t i = (size_t(y) * 20 + x) * 3 + k;
        ASSERT_EQ(d[i], src[i]) << x << "," << y;
      }
  EXPECT_NE(d, src);
  ReleaseSlots(520, 8);
}

}  // namespace
