// Chromatic move: the centre point keeps the source; equal offsets move the channels together; the
// looks settings pull red in less than green and blue; layer method one at the looks strength
// blends.
#include "operators/geometry/chromatic_move.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/operators/op_fixture.h"

using namespace optest;

namespace {

uint16_t At(const Image& im, int w, int x, int y, int c) { return im[(size_t(y) * w + x) * 3 + c]; }

BlockMaker Rows(float strength, float r, float g, float b, float cx, float cy, float method = 0,
                float opacity = 100) {
  return [=] {
    auto p = Block();
    p->p[0][0] = strength;
    p->p[1][0] = r;
    p->p[2][0] = g;
    p->p[3][0] = b;
    p->p[4][0] = cx;
    p->p[4][1] = cy;
    Layer(p.get(), 5, method, opacity);
    return p;
  };
}

// Each channel the same ramp: fringes show as channels that differ.
Image GreyRamp(int w, int h) {
  Image im(size_t(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) im[(size_t(y) * w + x) * 3 + c] = uint16_t(x * 1500 + y * 700);
  return im;
}

TEST(ChromaticMove, TheCentrePointKeepsTheSource) {
  constexpr int W = 32, H = 32;
  const Image src = Textured(W, H);
  const Image out = RunSep(&MP_calcPixelChromaticMove, src, W, H, Rows(1.0f, 1.0f, 0.0f, 0.0f, 0.5f, 0.5f));
  for (int c = 0; c < 3; ++c) EXPECT_EQ(At(out, W, 16, 16, c), At(src, W, 16, 16, c));
}

TEST(ChromaticMove, EqualOffsetsMoveTheChannelsTogether) {
  constexpr int W = 40, H = 30;
  const Image src = GreyRamp(W, H);
  const Image out = RunSep(&MP_calcPixelChromaticMove, src, W, H, Rows(0.7f, 0.3f, 0.3f, 0.3f, 0.2f, 0.2f));
  for (size_t i = 0; i < out.size(); i += 3) {
    ASSERT_EQ(out[i], out[i + 1]);
    ASSERT_EQ(out[i], out[i + 2]);
  }
  EXPECT_NE(out, src);
}

TEST(ChromaticMove, TheLooksSettingsPullRedInLessThanGreenAndBlue) {
  constexpr int W = 40, H = 30;
  const Image src = GreyRamp(W, H);
  const Image out = RunSep(&MP_calcPixelChromaticMove, src, W, H, Rows(1.0f, 1.0f, 0.0f, 0.0f, 0.5f, 0.5f));
  // Far right of the centre the ramp falls towards the middle: a channel
  // pulled in more reads a lower value.
  EXPECT_GT(At(out, W, 39, 15, 0), At(out, W, 39, 15, 1));
  EXPECT_EQ(At(out, W, 39, 15, 1), At(out, W, 39, 15, 2));
  // The worked value of red there: a = 0.25 / e + 10 - 8e, e = 1.001^0.125.
  const float e = std::pow(1.001f, 0.125f);
  const float a = 1.0f * 0.25f / e + 10.0f - 8.0f * e;
  const float dx = (39.0f * (1.0f / 40.0f) - 0.5f) * (40.0f / 30.0f);
  const float dy = (15.0f * (1.0f / 30.0f) - 0.5f) * (30.0f / 30.0f);
  const float n = a / std::sqrt(a * a + dx * dx + dy * dy);
  const float sx = (39.0f - 20.0f) * n + 20.0f, sy = (15.0f - 15.0f) * n + 15.0f;
  const int x0 = int(sx), y0 = int(sy);
  const int fx = int((sx - float(x0)) * 16384.0f), fy = int((sy - float(y0)) * 16384.0f);
  const int l = (At(src, W, x0, y0, 0) * (16384 - fy) + At(src, W, x0, y0 + 1, 0) * fy) >> 14;
  const int r = (At(src, W, x0 + 1, y0, 0) * (16384 - fy) + At(src, W, x0 + 1, y0 + 1, 0) * fy) >> 14;
  EXPECT_EQ(At(out, W, 39, 15, 0), (l * (16384 - fx) + r * fx) >> 14);
}

TEST(ChromaticMove, LayerMethodOneAtTheLooksStrengthBlends) {
  constexpr int W = 24, H = 20;
  const Image src = Textured(W, H, 8);
  const Image plain = RunSep(&MP_calcPixelChromaticMove, src, W, H, Rows(1.0f, 1.0f, 0.0f, 0.0f, 0.4f, 0.6f));
  const Image blended =
      RunSep(&MP_calcPixelChromaticMove, src, W, H, Rows(1.0f, 1.0f, 0.0f, 0.0f, 0.4f, 0.6f, 1.0f, 60.0f));
  EXPECT_NE(plain, blended);
  EXPECT_EQ(
      RunInPlace(&MP_calcPixelChromaticMove, src, W, H, Rows(1.0f, 1.0f, 0.0f, 0.0f, 0.4f, 0.6f, 1.0f, 60.0f)),
      blended);
}

}  // namespace
