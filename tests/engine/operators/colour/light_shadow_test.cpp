// Worked values of light and shadow, colour light and shadow, exposure value,
// luminance adjustment, colour gradation and the harmonics.
#include <gtest/gtest.h>

#include <functional>

#include "core/buffers.h"
#include "engine/operators/colour/colour_blocks.h"
#include "engine/operators/op_fixture.h"
#include "operators/colour/gradation.h"
#include "operators/colour/harmonics.h"
#include "operators/colour/light_shadow.h"

using namespace optest;

namespace {

void EngineWeights(MP_Params* p) { p->lumr = 0.3333f, p->lumg = 0.3334f, p->lumb = 0.3333f; }

TEST(LightShadow, DefaultsLiftBlackAndMidGreyByTheShadowTable) {
  const Image px = {0, 0, 0, 32768, 32768, 32768, 65535, 65535, 65535};
  for (float opacity : {100.0f, 99.999f}) {  // the plain and the blend worker
    const Image out = RunSep(&MP_calcPixelLightShadow, px, 3, 1, With([opacity](MP_Params* p) {
      EngineWeights(p);
      p->p[0][0] = 1.0f, p->p[1][0] = 0.0f, p->p[2][0] = 0.5f, p->p[3][0] = 0.5f;
      Layer(p, 4, 0, opacity);
    }));
    EXPECT_EQ(out, (Image{32, 32, 32, 32776, 32776, 32776, 65535, 65535, 65535})) << opacity;
  }
  // The iterative entry refuses to run without its buffers and writes nothing.
  Image s = px, d(px.size(), 7), buffer(px.size(), 0);
  auto p = Block();
  EXPECT_EQ(MP_CalcLightShadowIter(3, 1, s.data(), d.data(), 6, 6, p.get(), nullptr, nullptr), MP_ZEROPOINTER);
  EXPECT_EQ(MP_CalcLightShadowIter(3, 1, s.data(), d.data(), 6, 6, p.get(), buffer.data(), nullptr),
            MP_ZEROPOINTER);
  EXPECT_EQ(MP_CalcLightShadowIter(3, 1, nullptr, d.data(), 6, 6, p.get(), buffer.data(), buffer.data()),
            MP_ZEROPOINTER);
  EXPECT_EQ(d, Image(px.size(), 7));
}

TEST(ColorLightShadow, WorkedPixelGreysAndBlack) {
  const Image px = {65535, 39321, 26214, 20000, 20000, 20000, 0, 0, 0};
  const Image out = RunSep(&MP_calcPixelColorLightShadow, px, 3, 1, With([](MP_Params* p) {
    EngineWeights(p);
    p->p[0][0] = 1.0f, p->p[1][0] = 0.5f;
    Layer(p, 2, 0, 100);
  }));
  EXPECT_EQ(out[0], 65535);
  EXPECT_NEAR(int(out[1]), 29725, 1);
  EXPECT_NEAR(int(out[2]), 17914, 1);
  for (int k = 3; k < 6; ++k) EXPECT_NEAR(int(out[k]), 20000, 1);
  for (int k = 6; k < 9; ++k) EXPECT_EQ(out[k], 0);
}

TEST(ExposureValue, NeutralPositiveAndNegativeExposure) {
  const Image px = {257, 10923, 65535, 30000, 5000, 60000};
  auto ev = [](float e, float a) {
    return With([=](MP_Params* p) {
      p->p[0][0] = e, p->p[1][0] = a;
      Layer(p, 2, 0, 100);
    });
  };
  EXPECT_EQ(RunSep(&MP_calcPixelExposureValue, px, 2, 1, ev(0.5f, 0.5f)), RoundTrip(px));
  // +10 EV: multiplier 6, from a sixth of full scale upwards everything is white.
  const Image up = RunSep(&MP_calcPixelExposureValue, px, 2, 1, ev(1.0f, 0.5f));
  EXPECT_EQ(up[1], 65535);
  EXPECT_EQ(up[3], 65535);
  EXPECT_LT(up[4], 65535);
  // A negative exposure darkens and keeps the order of values.
  const Image range = {0, 0, 0, 65535, 65535, 65535, 30000, 5000, 60000};
  const Image down = RunSep(&MP_calcPixelExposureValue, range, 3, 1, ev(0.0f, 0.5f));
  EXPECT_EQ(down[0], 0);
  EXPECT_LT(down[6], 30000);
  EXPECT_LT(down[7], down[6]);
  EXPECT_LT(down[6], down[8]);
  // A flat image: lo >= hi, the stretch stays finite.
  const Image flat = RunSep(&MP_calcPixelExposureValue, Flat(3, 2, 20000, 20000, 20000), 3, 2, ev(0.1f, 0.5f));
  for (uint16_t v : flat) EXPECT_LT(v, 20000);
}

TEST(AdjustLuminance, IdentityKnotsKeepTheImage) {
  const Image src = Textured(9, 7);
  const Image out = RunSep(&MP_calcPixelAdjustLuminance, src, 9, 7, With([](MP_Params* p) {
    for (int k = 0; k < 8; ++k) p->p[k][0] = float(k + 1) / 9.0f;
    Layer(p, 8, 0, 100);
  }));
  ASSERT_EQ(out.size(), size_t(9) * 7 * 3);
  for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(int(out[i]), int(src[i]), 2) << i;
}

TEST(ColorGradation, ThreeEqualCurvesEqualTheLuminanceGradation) {
  const float ys[6] = {0.05f, 0.3f, 0.55f, 0.7f, 0.85f, 0.95f};
  const Image src = Textured(13, 11);
  for (float opacity : {100.0f, 99.999f}) {
    const Image lagrange = RunSep(&MP_calcPixelGradationLagrange, src, 13, 11, With([&](MP_Params* p) {
      for (int k = 0; k < 6; ++k) p->p[0][2 * k] = 0.2f * k, p->p[0][2 * k + 1] = ys[k];
      Layer(p, 1, 0, opacity);
    }));
    const Image colour = RunSep(&MP_calcPixelColorGradation, src, 13, 11, With([&](MP_Params* p) {
      for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 6; ++k) p->p[r][2 * k] = 0.2f * k, p->p[r][2 * k + 1] = ys[k];
      Layer(p, 3, 0, opacity);
    }));
    for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(int(colour[i]), int(lagrange[i]), 1) << i;
  }
  // Only the red curve raised: greys turn reddish, black stays black.
  const Image out =
      RunSep(&MP_calcPixelColorGradation, Image{20000, 20000, 20000, 0, 0, 0}, 2, 1, With([](MP_Params* p) {
        for (int r = 0; r < 3; ++r)
          for (int k = 0; k < 6; ++k)
            p->p[r][2 * k] = 0.2f * k, p->p[r][2 * k + 1] = 0.2f * k + (r == 0 && k > 0 && k < 5 ? 0.1f : 0.0f);
        Layer(p, 3, 0, 100);
      }));
  EXPECT_GT(out[0], out[1] + 1000);
  EXPECT_NEAR(int(out[1]), int(out[2]), 1);
  EXPECT_EQ(out[3] + out[4] + out[5], 0);
}

class Harmonics : public ::testing::Test {
 protected:
  void TearDown() override { MP_UI_ReleaseTexture(kSlot); }
  static constexpr int kSlot = 950 + 14;
  void Load(uint16_t r, uint16_t g, uint16_t b) {
    MP_UI_ReleaseTexture(kSlot);
    ASSERT_EQ(MP_UI_AllocTexture(kSlot, 8, 6, 6, 0), 0);
    auto* t = static_cast<uint16_t*>(MP_UI_GetTexturePixels(kSlot));
    for (int i = 0; i < 48; ++i)
      t[3 * i] = uint16_t(r + 50 * i), t[3 * i + 1] = g, t[3 * i + 2] = uint16_t(b + 80 * i);
  }
  static BlockMaker Rows(float intensity) {
    return With([intensity](MP_Params* p) {
      p->p[0][0] = 0.5f;  // slot 950 + 14
      p->p[1][0] = intensity, p->p[2][0] = 0.5f, p->p[3][0] = 0.5f, p->p[4][0] = 0.5f;
      p->p[5][0] = 1.0f, p->p[6][0] = 1.0f;
      Layer(p, 7, 0, 100);
    });
  }
};

TEST_F(Harmonics, IntensityZeroLeavesTheImageAndAMissingTextureWritesNothing) {
  const Image src = Textured(10, 8);
  Image dst(src.size(), 4242);
  Image s = src;
  auto p = Rows(0.8f)();
  EXPECT_EQ(MP_calcPixelColorHarmonic(10, 8, s.data(), dst.data(), 6, 6, p.get()), 0);
  EXPECT_EQ(dst, Image(src.size(), 4242));
  Load(40000, 20000, 5000);
  const Image same = RunSep(&MP_calcPixelColorHarmonic, src, 10, 8, Rows(0.0f));
  for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(int(same[i]), int(src[i]), 1) << i;
  const Image changed = RunSep(&MP_calcPixelColorHarmonic, src, 10, 8, Rows(1.0f));
  EXPECT_GT(MeanAbsDiff(changed, src), 100.0);
}

TEST_F(Harmonics, GreyReferenceGivesAGreyLutAndFlatQuantiles) {
  std::vector<uint16_t> grey(8 * 6 * 3, 30000);
  std::vector<float> lut(17 * 17 * 17 * 3);
  ASSERT_TRUE(MP_CalcHarmonicLUT(grey.data(), 8, 6, lut.data(), 17, 2));
  for (size_t e = 0; e < lut.size(); e += 3) {
    ASSERT_FLOAT_EQ(lut[e], lut[e + 1]);
    ASSERT_FLOAT_EQ(lut[e + 1], lut[e + 2]);
  }
  EXPECT_FALSE(MP_CalcHarmonicLUT(nullptr, 8, 6, lut.data(), 17, 2));
}

}  // namespace
