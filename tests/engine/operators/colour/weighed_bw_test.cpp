// Weighted black and white points, dynamic luminance and histogram
// equalisation.
#include <gtest/gtest.h>

#include "engine/operators/op_fixture.h"
#include "operators/colour/weighed_bw.h"

using namespace optest;

namespace {

TEST(WeighedBW, OneValueImagesAndTheOpacityMix) {
  struct Case {
    uint16_t v;
    float lo, hi;
  };
  for (const Case& c : {Case{20000, 19999 / 65535.0f, 20000 / 65535.0f}, Case{0, 0.0f, 0.0f}}) {
    Image s = Flat(6, 5, c.v, c.v, c.v), d(s.size());
    auto p = Block();
    Layer(p.get(), 1, 0, 100);
    ASSERT_EQ(MP_calcPixelWeighedBW(6, 5, s.data(), d.data(), 6, 6, p.get()), 0);
    EXPECT_FLOAT_EQ(p->lummin, c.lo);
    EXPECT_FLOAT_EQ(p->lummax, c.hi);
    if (c.v == 0) {
      EXPECT_EQ(d, s);
    }
  }
  // Opacity 50 %, no areas: the integer mix with weight 8192.
  const Image src = Textured(11, 9, 5, 6000);
  auto full = [] {
    auto p = Block();
    p->p[0][0] = 0.7f;
    Layer(p.get(), 1, 0, 100);
    return p;
  };
  auto half = [] {
    auto p = Block();
    p->p[0][0] = 0.7f;
    Layer(p.get(), 1, 0, 50);
    return p;
  };
  const Image stretched = RunSep(&MP_calcPixelWeighedBW, src, 11, 9, full);
  const Image mixed = RunSep(&MP_calcPixelWeighedBW, src, 11, 9, half);
  for (size_t i = 0; i < src.size(); ++i)
    ASSERT_EQ(mixed[i], uint16_t((uint32_t(src[i]) * 8192u + uint32_t(stretched[i]) * 8192u) >> 14)) << i;
  const Image halfStretch = RunSep(&MP_calcPixelHalfWeighedBW, src, 11, 9, full);
  for (size_t i = 0; i < src.size(); ++i)
    ASSERT_EQ(halfStretch[i], uint16_t((uint32_t(stretched[i]) + src[i]) >> 1)) << i;
}

TEST(DynamicLuminance, BrightensAndDarkensWithTheIntensity) {
  const Image src = Textured(12, 10, 3, 5000);
  auto dyn = [](float i) {
    return [i] {
      auto p = Block();
      p->p[0][0] = i;
      Layer(p.get(), 2, 0, 100);
      return p;
    };
  };
  auto mean = [](const Image& im) {
    double s = 0;
    for (uint16_t v : im) s += v;
    return s / double(im.size());
  };
  const double m0 = mean(RunSep(&MP_calcPixelDynamicLuminance, src, 12, 10, dyn(0.5f)));
  EXPECT_GT(mean(RunSep(&MP_calcPixelDynamicLuminance, src, 12, 10, dyn(1.0f))), m0 + 2000);
  EXPECT_LT(mean(RunSep(&MP_calcPixelDynamicLuminance, src, 12, 10, dyn(0.0f))), m0 - 2000);
  EXPECT_GT(mean(RunSep(&MP_calcPixelDoubleDynamicLuminance, src, 12, 10, dyn(1.0f))),
            mean(RunSep(&MP_calcPixelDynamicLuminance, src, 12, 10, dyn(1.0f))));
}

TEST(HistogramEqualize, CurvePointsForStrengthZeroAndANearlyBlackImage) {
  float row[12];
  auto p = Block();
  p->p[0][0] = 0.0f;
  const Image src = Textured(30, 30);
  MP_HistogramEqualizeCurve(30, 30, src.data(), p.get(), row);
  const float identity[12] = {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1};
  for (int k = 0; k < 12; ++k) EXPECT_FLOAT_EQ(row[k], identity[k]) << k;
  p->p[0][0] = 1.0f;
  const Image dark = Flat(20, 20, 20, 20, 20);
  MP_HistogramEqualizeCurve(20, 20, dark.data(), p.get(), row);
  const float want[4] = {0.13f, 0.12f, 0.18f, 0.52f};
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(row[3 + 2 * k], want[k], 1e-6f) << k;
}

}  // namespace
