// Moon: a new moon leaves the picture; quarter phases light opposite halves; without its texture
// nothing is written.
#include "operators/light/moon.h"

#include <gtest/gtest.h>

#include "core/buffers.h"
#include "engine/operators/op_fixture.h"
#include "mp_params.h"

using namespace optest;

namespace {

void InstallMoonTexture() {
  if (MP_UI_GetTexturePixels(MP_MOON_TEXTURE_SLOT) != nullptr) return;
  ASSERT_EQ(MP_UI_AllocTexture(MP_MOON_TEXTURE_SLOT, 16, 16, 3, 0), MP_SUCCESS);
  auto* t = static_cast<uint8_t*>(MP_UI_GetTexturePixels(MP_MOON_TEXTURE_SLOT));
  for (int i = 0; i < 16 * 16 * 3; ++i) t[i] = 200;
}

BlockMaker MoonRows(float phase, float halo) {
  return [=] {
    auto p = Block();
    p->p[0][0] = 0.5f;
    p->p[1][0] = phase;
    p->p[2][0] = 1.0f;
    p->p[3][0] = 0.5f;
    p->p[4][0] = halo;
    p->p[5][0] = 0.5f;
    p->p[5][1] = 0.5f;
    Layer(p.get(), 6, 0, 100);
    return p;
  };
}

constexpr int W = 60, H = 50;

TEST(Moon, ANewMoonLeavesThePicture) {
  InstallMoonTexture();
  const Image src = Textured(W, H, 4);
  for (float phase : {0.0f, 1.0f})
    EXPECT_EQ(RunSep(&MP_calcPixelMoon, src, W, H, MoonRows(phase, 0.5f)), src) << phase;
}

TEST(Moon, QuarterPhasesLightOppositeHalves) {
  InstallMoonTexture();
  const Image src = Flat(W, H, 1000, 1000, 1000);
  auto halves = [&](float phase) {
    const Image out = RunSep(&MP_calcPixelMoon, src, W, H, MoonRows(phase, 0.0f));
    double left = 0, right = 0;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) (x < W / 2 ? left : right) += out[(size_t(y) * W + x) * 3] - 1000;
    return std::make_pair(left, right);
  };
  const auto first = halves(0.25f), last = halves(0.75f);
  // The light leans a little vertically: the terminator is slightly tilted.
  EXPECT_GT(first.first, 100000.0);
  EXPECT_LT(first.second, 0.2 * first.first);
  EXPECT_GT(last.second, 100000.0);
  EXPECT_LT(last.first, 0.2 * last.second);
  // The halo adds light around the full moon.
  const Image bare = RunSep(&MP_calcPixelMoon, src, W, H, MoonRows(0.5f, 0.0f));
  const Image halo = RunSep(&MP_calcPixelMoon, src, W, H, MoonRows(0.5f, 0.5f));
  EXPECT_GT(MeanAbsDiff(halo, bare), 50.0);
}

TEST(Moon, WithoutItsTextureNothingIsWritten) {
  MP_UI_ReleaseTexture(MP_MOON_TEXTURE_SLOT);
  const Image src = Textured(W, H, 2);
  int rc = 0;
  const Image out = RunSep(&MP_calcPixelMoon, src, W, H, MoonRows(0.5f, 0.5f), 4, &rc);
  EXPECT_EQ(rc, MP_OUTOFMEMORY);
  EXPECT_EQ(out, Image(src.size(), 0));
  InstallMoonTexture();
}

}  // namespace
