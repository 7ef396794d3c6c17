// Foto mosaik: a flat picture comes back and small pictures use cut tiles. Theme mosaik: takes the
// nearest picture and needs its sheet.
#include "operators/artistic/mosaics.h"

#include <gtest/gtest.h>

#include "core/buffers.h"
#include "engine/operators/op_fixture.h"
#include "engine/operators/structures/synthetic_textures.h"

using namespace optest;

namespace {

BlockMaker MosaikRows(float r0, float r1, float adapt) {
  return [=] {
    auto p = Block();
    p->p[0][0] = r0;
    p->p[1][0] = r1;
    p->p[2][0] = adapt;
    Layer(p.get(), 3, 0, 100);
    return p;
  };
}

TEST(FotoMosaik, AFlatPictureComesBackAndSmallPicturesUseCutTiles) {
  for (auto [w, h] : {std::pair{60, 40}, {7, 6}}) {
    const Image flat = Flat(w, h, 12000, 30000, 50000);
    // The untoned tile matches exactly; recoloured, it keeps the colour within a level.
    EXPECT_EQ(RunSep(&MP_calcPixelFotoMosaik, flat, w, h, MosaikRows(0.5f, 0.0f, 0.0f)), flat) << w;
    const Image adapted = RunSep(&MP_calcPixelFotoMosaik, flat, w, h, MosaikRows(0.5f, 0.3f, 1.0f));
    for (size_t i = 0; i < flat.size(); ++i) ASSERT_NEAR(adapted[i], flat[i], 2) << w << " at " << i;
  }
  const Image src = Textured(60, 40);
  EXPECT_GT(MeanAbsDiff(RunSep(&MP_calcPixelFotoMosaik, src, 60, 40, MosaikRows(0.0f, 1.0f, 0.5f)), src), 300.0);
}

TEST(ThemeMosaik, TakesTheNearestPictureAndNeedsItsSheet) {
  constexpr int w = 50, h = 40;
  // 36 flat pictures of 6 x 5 pixels, picture (r, c) of grey level 1000 + 1800 (6 r + c).
  InstallRGB48(MP_THEME_TEXTURE_FIRST_SLOT + 1, 36, 30,
               [](int x, int y, int) { return 1000 + 1800 * (6 * (y / 5) + x / 6); });
  const Image grey = Flat(w, h, 1000 + 1800 * 20, 1000 + 1800 * 20, 1000 + 1800 * 20);
  EXPECT_EQ(RunSep(&MP_calcPixelThemeMosaik, grey, w, h, MosaikRows(0.5f, 0.5f, 0.0f)), grey);
  MP_UI_ReleaseTexture(MP_THEME_TEXTURE_FIRST_SLOT + 1);
  Image s = grey, d(grey.size(), 4242);
  auto p = MosaikRows(0.5f, 0.5f, 0.0f)();
  EXPECT_EQ(MP_calcPixelThemeMosaik(w, h, s.data(), d.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
  EXPECT_EQ(d, Image(grey.size(), 4242));
}

}  // namespace
