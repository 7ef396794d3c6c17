// Flash: the same parameters give the same flash; no streak for no length or no intensity. Stars:
// the field is the same on every run and only in the sky; no sky and too dense skies.
#include "operators/light/flash_stars.h"

#include <gtest/gtest.h>

#include "core/taskpool.h"
#include "engine/operators/op_fixture.h"
#include "mp_params.h"

using namespace optest;

namespace {

BlockMaker FlashRows(float intensity, float x1, float y1, float x2, float y2) {
  return [=] {
    auto p = Block();
    const float v[6] = {0.2f, intensity, 0.6f, 0.2f, 0.5f, 0.003f};
    for (int r = 0; r < 6; ++r) p->p[r][0] = v[r];
    p->p[6][0] = x1, p->p[6][1] = y1, p->p[6][2] = x2, p->p[6][3] = y2;
    p->p[7][2] = 0.7f, p->p[7][3] = 0.8f, p->p[7][4] = 1.0f;
    Layer(p.get(), 8, 0, 100);
    return p;
  };
}

constexpr int W = 64, H = 48;

TEST(Flash, TheSameParametersGiveTheSameFlash) {
  MP_UI_SetLogging(0);
  const Image src = Textured(W, H, 5);
  const Image a = RunSep(&MP_calcPixelFlash, src, W, H, FlashRows(1.0f, 0.2f, 0.0f, 0.7f, 1.0f), 3);
  const Image b = RunSep(&MP_calcPixelFlash, src, W, H, FlashRows(1.0f, 0.2f, 0.0f, 0.7f, 1.0f), 5);
  EXPECT_EQ(a, b);
  EXPECT_GT(MeanAbsDiff(a, src), 500.0);
}

TEST(Flash, NoStreakForNoLengthOrNoIntensity) {
  const Image src = Textured(W, H, 6);
  const BlockMaker cases[] = {FlashRows(1.0f, 0.4f, 0.4f, 0.4f, 0.4f), FlashRows(0.0005f, 0.2f, 0.0f, 0.7f, 1.0f)};
  for (const BlockMaker& mk : cases) {
    int rc = -5;
    const Image out = RunSep(&MP_calcPixelFlash, src, W, H, mk, 4, &rc);
    EXPECT_EQ(rc, MP_SUCCESS);
    for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(int(out[i]), int(src[i]), 1) << i;
  }
}

BlockMaker StarRows(float density, float horizon) {
  return [=] {
    auto p = Block();
    p->p[0][0] = density;
    p->p[1][0] = 0.6f;
    p->p[2][0] = 0.0f;
    p->p[3][0] = 0.5f;
    p->p[3][1] = horizon;
    p->p[4][2] = 0.2f, p->p[4][3] = 0.3f, p->p[4][4] = 0.5f;
    Layer(p.get(), 5, 0, 100);
    return p;
  };
}

TEST(Stars, TheFieldIsTheSameOnEveryRunAndOnlyInTheSky) {
  const Image src = Flat(W, H, 12000, 18000, 30000);
  const Image a = RunSep(&MP_calcPixelStars, src, W, H, StarRows(0.4f, 0.5f), 2);
  const Image b = RunInPlace(&MP_calcPixelStars, src, W, H, StarRows(0.4f, 0.5f), 6);
  EXPECT_EQ(a, b);
  double sky = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      for (int c = 0; c < 3; ++c) {
        const size_t i = (size_t(y) * W + x) * 3 + c;
        if (y >= H / 2) ASSERT_EQ(a[i], src[i]) << "below the horizon";
        else sky += std::abs(int(a[i]) - int(src[i]));
      }
  EXPECT_GT(sky, 1e5);
}

TEST(Stars, NoSkyAndTooDenseSkies) {
  const Image src = Textured(W, H, 8);
  EXPECT_EQ(RunSep(&MP_calcPixelStars, src, W, H, StarRows(0.4f, 0.0f)), src);
  // A density above 1 fills the list and no more.
  EXPECT_EQ(RunSep(&MP_calcPixelStars, src, W, H, StarRows(3.0f, 0.7f)),
            RunSep(&MP_calcPixelStars, src, W, H, StarRows(1.0f, 0.7f)));
}

}  // namespace
