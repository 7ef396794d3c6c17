// Dust structure: draws on the source not on the destination; strength zero and light dust; refuses
// a missing or too small texture.
#include "operators/structures/dust.h"

#include <gtest/gtest.h>

#include "engine/operators/op_fixture.h"
#include "engine/operators/structures/synthetic_textures.h"

using namespace optest;

namespace {

std::unique_ptr<MP_Params> DustBlock(float strength) {
  auto p = Block();
  p->p[1][0] = 0.1f;
  p->p[2][0] = 0.5f;
  p->p[3][0] = strength;
  Layer(p.get(), 6, 0, 100);
  return p;
}

// Black specks on white: texel green 0 inside a small disc of every tile.
void InstallSpecks() {
  InstallRGB48(61, 512, 512, [](int x, int y, int) {
    const int dx = x % 128 - 64, dy = y % 128 - 64;
    return dx * dx + dy * dy < 400 ? 0 : 65535;
  });
}

// A separate destination gets the source with the patches, whatever it held.
TEST(DustStructure, DrawsOnTheSourceNotOnTheDestination) {
  InstallSpecks();
  const Image src = Flat(64, 48, 30000, 40000, 50000);
  Image s = src, d(src.size(), 4242);
  auto p = DustBlock(1.0f);
  ASSERT_EQ(MP_calcPixelStructureDust(64, 48, s.data(), d.data(), 6, 6, p.get()), MP_SUCCESS);
  EXPECT_EQ(s, src);
  size_t black = 0;
  for (size_t i = 0; i < d.size(); ++i) {
    if (d[i] == 0) ++black;
    else ASSERT_EQ(d[i], src[i]) << i;  // 0 at full strength under a speck, else the source
  }
  EXPECT_GT(black, 0u);
  MP_UI_ReleaseTexture(61);
}

TEST(DustStructure, StrengthZeroAndLightDust) {
  InstallSpecks();
  const Image src = Flat(64, 48, 30000, 40000, 50000);
  Image s = src, d(src.size());
  auto zero = DustBlock(0.5f);
  ASSERT_EQ(MP_calcPixelStructureDust(64, 48, s.data(), d.data(), 6, 6, zero.get()), MP_SUCCESS);
  EXPECT_EQ(d, src);
  auto light = DustBlock(0.0f);  // S = -1: a speck adds 65000, clamped
  ASSERT_EQ(MP_calcPixelStructureDust(64, 48, s.data(), d.data(), 6, 6, light.get()), MP_SUCCESS);
  size_t white = 0;
  for (size_t i = 0; i < d.size(); ++i) {
    if (d[i] == 65535) ++white;
    else ASSERT_EQ(d[i], src[i]) << i;
  }
  EXPECT_GT(white, 0u);
  MP_UI_ReleaseTexture(61);
}

// An empty slot or a texture smaller than the 4 x 4 tile grid is refused.
TEST(DustStructure, RefusesAMissingOrTooSmallTexture) {
  const Image src = Textured(16, 16);
  for (int size : {0, 256}) {
    MP_UI_ReleaseTexture(61);
    if (size) InstallRGB48(61, size, size, [](int, int, int) { return 0; });
    Image s = src, d(src.size(), 4242);
    auto p = DustBlock(1.0f);
    EXPECT_EQ(MP_calcPixelStructureDust(16, 16, s.data(), d.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
    EXPECT_EQ(d, Image(src.size(), 4242));
  }
  MP_UI_ReleaseTexture(61);
}

}  // namespace
