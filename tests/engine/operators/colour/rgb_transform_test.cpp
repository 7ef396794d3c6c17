// RGB transform and weighed RGB: defaults, crossed points, gamma ends and
// one-value channels.
#include <gtest/gtest.h>

#include <functional>

#include "engine/operators/op_fixture.h"
#include "operators/colour/rgb_transform.h"

using namespace optest;

namespace {

BlockMaker Levels(std::function<void(MP_Params*)> f) {
  return [f] {
    auto p = Block();
    for (int c = 0; c < 3; ++c) p->p[3 * c][0] = 0.0f, p->p[3 * c + 1][0] = 0.5f, p->p[3 * c + 2][0] = 1.0f;
    Layer(p.get(), 9, 0, 100);
    f(p.get());
    return p;
  };
}

TEST(RGBTransform, DefaultsPassTheImageAndTheRowsMapAsStated) {
  const Image src = Textured(9, 7);
  for (float opacity : {100.0f, 99.999f})
    EXPECT_EQ(
        RunSep(&MP_calcPixelRGBTransform, src, 9, 7, Levels([opacity](MP_Params* p) { p->p[9][1] = opacity; })),
        RoundTrip(src))
        << opacity;
  float black[3], white[3], gamma[3];
  auto p = Levels([](MP_Params* q) {
    q->p[0][0] = 0.8f, q->p[2][0] = 0.3f;  // red black above white
    q->p[4][0] = 0.0f, q->p[7][0] = 1.0f;  // green gamma low end, blue high end
  })();
  MP_RGBTransformValues(p.get(), black, white, gamma);
  EXPECT_FLOAT_EQ(black[0], white[0] - 0.001f);
  EXPECT_NEAR(gamma[1], 1.99f, 1e-6f);
  EXPECT_NEAR(gamma[2], 0.01f, 1e-6f);
  const Image out = RunSep(&MP_calcPixelRGBTransform, Image{20000, 20000, 200}, 1, 1,
                           Levels([](MP_Params* q) { q->p[4][0] = 0.0f, q->p[7][0] = 1.0f; }));
  EXPECT_LT(out[1], 20000 / 2);
  EXPECT_GT(out[2], 60000);
}

TEST(WeighedRGB, OneValueChannelsGoToTheTop) {
  auto rows = [] {
    auto p = Block();
    Layer(p.get(), 3, 0, 100);
    return p;
  };
  const Image out = RunSep(&MP_calcPixelWeighedRGB, Flat(5, 4, 30000, 0, 257), 5, 4, rows);
  EXPECT_EQ(out[0], 65535);
  EXPECT_EQ(out[1], 0);
  EXPECT_GE(out[2], 65533);
  float lo, hi;
  const Image flat = Flat(5, 4, 30000, 0, 257);
  MP_WeighedRGBRange(5, 4, flat.data(), 0, 0.0001f, &lo, &hi);
  EXPECT_FLOAT_EQ(lo, 29999 / 65535.0f);
  EXPECT_FLOAT_EQ(hi, 30000 / 65535.0f);
}

}  // namespace
