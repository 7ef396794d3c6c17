// Copy image: band count shrinks for small images; copies every pixel whatever the bands. Sine
// table: holds sines over a full turn of 65535 steps. Resample transformed: neutral parameters keep
// the picture; quarter turn and outside pixels; in place threads and refusals.
#include "image/copy_transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "image_fixtures.h"
#include "mp_types.h"

using namespace vexo_test;

namespace {

// A smooth picture, so that bilinear resampling changes it only a little.
Image48 Smooth(int w, int h) {
  return MakeRGB48(w, h, [](int x, int y, int c) { return uint16_t(4000 + x * 900 + y * 500 + c * 3000); });
}

int MaxDifference(const Image48& a, const Image48& b, int w, int h, int margin) {
  int worst = 0;
  for (int y = margin; y < h - margin; ++y)
    for (int x = margin; x < w - margin; ++x)
      for (int c = 0; c < 3; ++c)
        worst = std::max(worst, std::abs(int(Px(a, w, x, y)[c]) - int(Px(b, w, x, y)[c])));
  return worst;
}

}  // namespace

TEST(CopyImage, BandCountShrinksForSmallImages) {
  struct Case {
    int threads;
    int64_t pixels;
    int bands;
  };
  for (const Case& c :
       {Case{64, 100 * 100, 2}, Case{64, 100000, 4}, Case{3, 100000, 3}, Case{16, 200000, 8}, Case{13, 400000, 12},
        Case{20, 900000, 16}, Case{64, 1400000, 32}, Case{64, 2000000, 64}, Case{2, 100, 2}, Case{1, 10, 1}})
    EXPECT_EQ(MP_CopyImageBandCount(c.threads, c.pixels), c.bands) << c.threads << " " << c.pixels;
}

TEST(CopyImage, CopiesEveryPixelWhateverTheBands) {
  EngineGuard guard;
  for (int threads : {1, 7, 64}) {
    MP_SetEngineThreadCount(threads);
    for (auto [w, h] : {std::pair{100, 100}, std::pair{300, 1}, std::pair{3, 250}}) {
      const Image48 src = NoiseRGB48(w, h);
      Image48 dst(src.size(), 0);
      MP_MT_CopyImage(src.data(), dst.data(), w, h);
      EXPECT_EQ(dst, src) << threads << " threads " << w << "x" << h;
    }
  }
  Image48 dst(12, 9);
  MP_MT_CopyImage(nullptr, dst.data(), 2, 2);
  EXPECT_EQ(dst, Image48(12, 9));
}

TEST(SineTable, HoldsSinesOverAFullTurnOf65535Steps) {
  for (float& v : MP_SharedFloatTable) v = 42.0f;
  MP_MT_CalcSineTable();
  EXPECT_EQ(MP_SharedFloatTable[0], 0.0f);
  EXPECT_NEAR(MP_SharedFloatTable[16384], 1.0f, 1e-6f);
  EXPECT_NEAR(MP_SharedFloatTable[65535], 0.0f, 1e-6f);  // sin(2 pi)
  const float q = MP_U16_TO_FLOAT;
  for (int i : {1, 100, 12345, 40000, 65534})
    EXPECT_EQ(MP_SharedFloatTable[i], std::sin(((float(i) * q) * 2.0f) * 3.1415927f)) << i;
}

TEST(ResampleTransformed, NeutralParametersKeepThePicture) {
  constexpr int w = 41, h = 33;
  const Image48 src = Smooth(w, h);
  for (float& v : MP_SharedFloatTable) v = -7.0f;  // whatever another step left there
  Image48 dst(src.size(), 1);
  ASSERT_EQ(MP_MT_ResampleTransformed(w, h, src.data(), dst.data(), 0.5f, 0.5f, 0.0f, 0.5f, 0.5f, 0), MP_SUCCESS);
  // Radius x 0.9995 and the table's angle steps move samples by a fraction of
  // a pixel: a smooth ramp of 900 per column changes by a few units only.
  EXPECT_LE(MaxDifference(dst, src, w, h, 0), 30);
  EXPECT_EQ(Px(dst, w, 20, 16)[0], Px(src, w, 20, 16)[0]);  // the centre samples itself
  EXPECT_NEAR(MP_SharedFloatTable[16384], 1.0f, 1e-6f);     // the table now holds sines
}

TEST(ResampleTransformed, QuarterTurnAndOutsidePixels) {
  constexpr int w = 40, h = 40;
  const Image48 src = Smooth(w, h);
  Image48 turned(src.size());
  ASSERT_EQ(MP_MT_ResampleTransformed(w, h, src.data(), turned.data(), 0.75f, 0.5f, 0.0f, 0.5f, 0.5f, 0),
            MP_SUCCESS);
  // A destination pixel at offset (X, Y) from the centre shows the source at
  // (-Y, X): a quarter turn.
  for (int y = 5; y < 35; ++y)
    for (int x = 5; x < 35; ++x) {
      const int X = x - 20, Y = y - 20;
      EXPECT_NEAR(Px(turned, w, x, y)[1], Px(src, w, 20 - Y, 20 + X)[1], 40) << x << "," << y;
    }
  // Shrunk to half its size (R = 0.5) the corners sample outside the source:
  // black in the plain form, white in the alternative one, tiled with wrap.
  Image48 black(src.size()), white(src.size()), tiledA(src.size()), tiledB(src.size());
  ASSERT_EQ(MP_MT_ResampleTransformed(w, h, src.data(), black.data(), 0.5f, 0.5f, -0.5f, 0.5f, 0.5f, 0), 0);
  ASSERT_EQ(MP_MT_ResampleTransformedAlt(w, h, src.data(), white.data(), 0.5f, 0.5f, -0.5f, 0.5f, 0.5f, 0), 0);
  ASSERT_EQ(MP_MT_ResampleTransformed(w, h, src.data(), tiledA.data(), 0.5f, 0.5f, -0.5f, 0.5f, 0.5f, 1), 0);
  ASSERT_EQ(MP_MT_ResampleTransformedAlt(w, h, src.data(), tiledB.data(), 0.5f, 0.5f, -0.5f, 0.5f, 0.5f, 1), 0);
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(Px(black, w, 0, 0)[c], 0);
    EXPECT_EQ(Px(white, w, 0, 0)[c], 65535);
  }
  EXPECT_EQ(Px(black, w, 20, 20)[0], Px(white, w, 20, 20)[0]);
  EXPECT_EQ(tiledA, tiledB);  // both entries share the wrapping worker
  EXPECT_NE(Px(tiledA, w, 0, 0)[0], 0);
}

TEST(ResampleTransformed, InPlaceThreadsAndRefusals) {
  constexpr int w = 57, h = 300;  // several passes of bands with 1 thread
  const Image48 src = NoiseRGB48(w, h);
  const auto runs = OneAndManyThreads<Image48>([&] {
    Image48 out(src.size());
    MP_MT_ResampleTransformed(w, h, src.data(), out.data(), 0.61f, 0.3f, 0.2f, 0.4f, 0.55f, 0);
    return out;
  });
  EXPECT_EQ(runs.first, runs.second);
  Image48 inPlace = src;
  ASSERT_EQ(MP_MT_ResampleTransformed(w, h, inPlace.data(), inPlace.data(), 0.61f, 0.3f, 0.2f, 0.4f, 0.55f, 0), 0);
  EXPECT_EQ(inPlace, runs.first);

  Image48 dst(src.size(), 9);
  EXPECT_EQ(MP_MT_ResampleTransformed(w, h, nullptr, dst.data(), 0.5f, 0.5f, 0, 0.5f, 0.5f, 0), MP_ZEROPOINTER);
  EXPECT_EQ(MP_MT_ResampleTransformed(0, h, src.data(), dst.data(), 0.5f, 0.5f, 0, 0.5f, 0.5f, 0),
            MP_NORESOLUTION);
  // A cancel request leaves the destination as it was.
  EngineGuard guard;
  MP_UI_SetCancelRequest(1);
  EXPECT_EQ(MP_MT_ResampleTransformed(w, h, src.data(), dst.data(), 0.6f, 0.5f, 0, 0.5f, 0.5f, 0), MP_SUCCESS);
  EXPECT_EQ(dst, Image48(src.size(), 9));
}
