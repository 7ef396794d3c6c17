// Regenbogen: the arc lights only its band above the centre; no intensity or no radius leaves the
// picture. Polar light: the curtain hangs above its base line and repeats.
#include "operators/light/rainbow.h"

#include <gtest/gtest.h>

#include "engine/operators/op_fixture.h"
#include "mp_params.h"

using namespace optest;

namespace {

constexpr int W = 80, H = 50;

BlockMaker RainbowRows(float intensity, float radius) {
  return [=] {
    auto p = Block();
    const float v[6] = {intensity, radius, 0.5f, 0.0f, 1.0f, 0.5f};
    for (int r = 0; r < 6; ++r) p->p[r][0] = v[r];
    p->p[5][1] = 0.7f;  // the centre on the bottom edge
    Layer(p.get(), 6, 0, 100);
    return p;
  };
}

TEST(Regenbogen, TheArcLightsOnlyItsBandAboveTheCentre) {
  const Image src = Flat(W, H, 6000, 6000, 6000);
  const Image out = RunSep(&MP_calcPixelRegenbogen, src, W, H, RainbowRows(1.0f, 0.4f));
  // Radius 32: the band's middle straight above the centre (40, 50) is lit,
  // the centre itself and the corners are not.
  const auto at = [&](int x, int y, int c) { return int(out[(size_t(y) * W + x) * 3 + c]); };
  EXPECT_GT(at(40, 50 - 32, 1), 6000 + 3000);
  EXPECT_EQ(at(40, 49, 0), 6000);
  EXPECT_EQ(at(0, 0, 0), 6000);
  for (size_t i = 0; i < src.size(); ++i) ASSERT_GE(out[i], src[i]);
}

TEST(Regenbogen, NoIntensityOrNoRadiusLeavesThePicture) {
  const Image src = Textured(W, H, 16);
  EXPECT_EQ(RunSep(&MP_calcPixelRegenbogen, src, W, H, RainbowRows(0.0f, 0.4f)), src);
  EXPECT_EQ(RunInPlace(&MP_calcPixelRegenbogen, src, W, H, RainbowRows(1.0f, 0.0f)), src);
}

}  // namespace

namespace {

BlockMaker PolarRows(float brightness, float variation) {
  return [=] {
    auto p = Block();
    const float v[4] = {brightness, 0.5f, 0.6f, variation};
    for (int r = 0; r < 4; ++r) p->p[r][0] = v[r];
    p->p[4][0] = 0.1f, p->p[4][1] = 0.6f, p->p[4][2] = 0.9f, p->p[4][3] = 0.5f;
    p->p[5][2] = 0.3f, p->p[5][3] = 1.0f, p->p[5][4] = 0.5f;
    Layer(p.get(), 6, 0, 100);
    return p;
  };
}

TEST(PolarLight, TheCurtainHangsAboveItsBaseLineAndRepeats) {
  const Image src = Flat(W, H, 3000, 3000, 3000);
  const Image a = RunSep(&MP_calcPixelPolarLight, src, W, H, PolarRows(0.5f, 0.002f), 2);
  // One reseeding each: the same curtain; banding does not change it.
  EXPECT_EQ(a, RunInPlace(&MP_calcPixelPolarLight, src, W, H, PolarRows(0.5f, 0.005f), 7));
  EXPECT_NE(a, RunSep(&MP_calcPixelPolarLight, src, W, H, PolarRows(0.5f, 0.5f), 2));
  EXPECT_GT(MeanAbsDiff(a, src), 20.0);
  for (size_t i = 0; i < src.size(); ++i) ASSERT_GE(a[i], src[i]);
  EXPECT_EQ(RunSep(&MP_calcPixelPolarLight, src, W, H, PolarRows(0.0f, 0.002f)), src);
}

}  // namespace
