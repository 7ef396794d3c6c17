// Motion blurs: equal points, curve limits, the segment mean, the axis
// blurs against the box blur, and the radial blur's neutral settings.
#include <gtest/gtest.h>

#include <functional>

#include "core/parameters.h"
#include "engine/operators/op_fixture.h"
#include "image/box_blur.h"
#include "operators/colour/motion_blur.h"

using namespace optest;

namespace {

BlockMaker Motion(float p0, float x1, float y1, float x2, float y2, float curve) {
  return [=] {
    auto p = Block();
    p->p[0][0] = p0, p->p[1][0] = x1, p->p[1][1] = y1, p->p[1][2] = x2, p->p[1][3] = y2;
    FlatCurve(p.get(), 2, curve);
    Layer(p.get(), 3, 0, 100);
    return p;
  };
}

TEST(MotionBlur, EqualPointsOrAZeroCurveLeaveTheImage) {
  const Image src = Textured(17, 13);
  for (MP_OperatorDriver d :
       {&MP_calcPixelDirBlur, &MP_calcPixelHorBlur, &MP_calcPixelVerBlur, &MP_calcPixelDirSharpen}) {
    // Up to the unit that the float round trip and a curve just below 1 lose.
    for (const BlockMaker& mk :
         {Motion(0.0f, 0.4f, 0.4f, 0.4f, 0.4f, 1.0f), Motion(0.5f, 0.1f, 0.2f, 0.9f, 0.8f, 0.0f)}) {
      const Image out = RunSep(d, src, 17, 13, mk);
      ASSERT_EQ(out.size(), size_t(17) * 13 * 3);
      for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(int(out[i]), int(src[i]), 1) << i;
    }
  }
}

TEST(MotionBlur, HorizontalBlurIsTheBoxBlurOfRadiusAnEighthOfTheDistance) {
  const int w = 40, h = 6;
  const Image src = Textured(w, h, 9, 8000);
  // Points 0.1 and 0.9 of 40 pixels: radius trunc(32 / 8) = 4.
  const Image out = RunSep(&MP_calcPixelHorBlur, src, w, h, Motion(0.0f, 0.1f, 0.5f, 0.9f, 0.5f, 1.0f));
  Image box(src.size());
  ASSERT_EQ(MP_MT_BlurRGB48Horizontal(4, w, h, src.data(), box.data()), 0);
  EXPECT_EQ(out, RoundTrip(box));
}

TEST(MotionBlur, DirectionalBlurAveragesAlongTheSegment) {
  // A vertical stripe blurred horizontally spreads; blurred vertically it stays.
  Image stripe = Flat(40, 20, 0, 0, 0);
  for (int y = 0; y < 20; ++y)
    for (int k = 0; k < 3; ++k) stripe[(size_t(y) * 40 + 20) * 3 + k] = 60000;
  const Image across = RunSep(&MP_calcPixelDirBlur, stripe, 40, 20, Motion(0.0f, 0.0f, 0.5f, 1.0f, 0.5f, 1.0f));
  EXPECT_LT(across[(10 * 40 + 20) * 3], 30000);
  EXPECT_GT(across[(10 * 40 + 18) * 3], 0);
  const Image along = RunSep(&MP_calcPixelDirBlur, stripe, 40, 20, Motion(0.0f, 0.5f, 0.0f, 0.5f, 1.0f, 1.0f));
  EXPECT_EQ(along[(10 * 40 + 20) * 3], RoundTrip(60000));
  EXPECT_EQ(along[(10 * 40 + 18) * 3], 0);
  // Sharpening pushes the stripe's neighbours away from the mean.
  const Image sharp = RunSep(&MP_calcPixelDirSharpen, stripe, 40, 20, Motion(1.0f, 0.0f, 0.5f, 1.0f, 0.5f, 1.0f));
  EXPECT_EQ(sharp[(10 * 40 + 20) * 3], 65535);
}

TEST(RadialBlur, NoSamplesOrNoTurnKeepTheImage) {
  const Image src = Textured(23, 19);
  auto radial = [](float len, float turn) {
    return [=] {
      auto p = Block();
      p->p[0][0] = len, p->p[1][0] = turn;
      Layer(p.get(), 2, 0, 100);
      return p;
    };
  };
  EXPECT_EQ(RunSep(&MP_calcPixelRadialBlur, src, 23, 19, radial(0.0f, 0.2f)), RoundTrip(src));
  // No turn: every sample is one pixel, the pixel itself up to the
  // truncation of its position on the circle.
  const Image still = RunSep(&MP_calcPixelRadialBlur, src, 23, 19, radial(0.3f, 0.5f));
  for (int y = 0; y < 19; ++y)
    for (int x = 0; x < 23; ++x) {
      bool found = false;
      for (int dy = -1; dy <= 1 && !found; ++dy)
        for (int dx = -1; dx <= 1 && !found; ++dx) {
          const int sx = x + dx, sy = y + dy;
          if (sx < 0 || sy < 0 || sx >= 23 || sy >= 19) continue;
          found = true;
          for (int k = 0; k < 3; ++k)
            found &= still[(size_t(y) * 23 + x) * 3 + k] == RoundTrip(src[(size_t(sy) * 23 + sx) * 3 + k]);
        }
      ASSERT_TRUE(found) << x << "," << y;
    }
  EXPECT_GT(MeanAbsDiff(RunSep(&MP_calcPixelRadialBlur, src, 23, 19, radial(0.3f, 0.0f)), src), 100.0);
}

TEST(ChromaticZoom, NeutralAmountsSampleInPlaceAndAOnePixelImageStaysInside) {
  const Image src = Textured(21, 15);
  auto zoom = [](float g, float b, float r) {
    return [=] {
      auto p = Block();
      p->p[0][0] = g, p->p[1][0] = b, p->p[2][0] = r, p->p[4][0] = 0.5f, p->p[4][1] = 0.5f;
      Layer(p.get(), 5, 0, 100);
      return p;
    };
  };
  const Image same = RunSep(&MP_calcPixelChromaticZoom, src, 21, 15, zoom(0.5f, 0.5f, 0.5f));
  for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(int(same[i]), int(src[i]), 1) << i;
  // Green pushed outward: red and blue are enlarged by 1.015, the centre stays.
  const Image out = RunSep(&MP_calcPixelChromaticZoom, src, 21, 15, zoom(1.0f, 0.5f, 0.5f));
  EXPECT_GT(MeanAbsDiff(out, src), 10.0);
  const Image one = RunSep(&MP_calcPixelChromaticZoom, Image{100, 200, 300}, 1, 1, zoom(1.0f, 0.0f, 1.0f));
  EXPECT_EQ(one.size(), 3u);
}

}  // namespace
