// HDR weight maps: the encoding and the worked values of the per-value,
// detail and bilateral operators, their neutral and zero settings, and the
// log-linear operator on black pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/taskpool.h"
#include "engine/operators/op_fixture.h"
#include "framework/kernel_shape.h"
#include "framework/kernel_weights.h"
#include "operators/hdr/weights.h"

using namespace optest;

namespace {

using DriverFn = int (*)(int, int, uint16_t*, uint16_t*, int, int, MP_Params*);
struct Named {
  const char* name;
  DriverFn fn;
};
const Named kWeights[] = {
    {"average", &MP_calcPixelHDRaverage},
    {"entropy", &MP_calcPixelFastHDRentropy},
    {"maxentropy", &MP_calcPixelFastHDRmaxentropy},
    {"absdist", &MP_calcPixelFastHDRabsdist},
    {"rgbabsdist", &MP_calcPixelFastHDRrgbabsdist},
    {"distance", &MP_calcPixelFastHDRdistance},
    {"rgrbgb", &MP_calcPixelFastHDRrgrbgb},
    {"detail", &MP_calcPixelHDRdetail},
    {"rgbdetail", &MP_calcPixelHDRrgbdetail},
    {"linear", &MP_calcPixelHDRlinear},
    {"lumrgb", &MP_calcPixelHDRlumrgb},
    {"loglinear", &MP_calcPixelHDRloglinear},
    {"quadric", &MP_calcPixelHDRquadriclinear},
    {"satlig", &MP_calcPixelHDRsatlig},
    {"lumentropy", &MP_calcPixelHDRlumentropy},
};

// p[0][0] 0.1 (radius 2 with these multipliers), b = 1 (p[1][0] = 0.5
// gives 0.996), g from p[2][0], day-night p[3][0], globalev p[5][0].
std::unique_ptr<MP_Params> WBlock(float radius, float bil, float weight, float daynight, float ev) {
  auto p = Block();
  p->p[0][0] = radius, p->p[1][0] = bil, p->p[2][0] = weight, p->p[3][0] = daynight, p->p[5][0] = ev;
  p->unit_kernel_multiplier = 0.5f;
  p->loopstep = 1;
  p->cpu_loopstep_mulitplier = 4.0f;
  p->kernel_exponent = 2.0f;
  MP_CalcKernelGeometry(5, p.get());
  return p;
}

std::vector<uint16_t> Weights(DriverFn fn, const Image& src, int w, int h, MP_Params* p, int threads = 3) {
  MP_SetEngineThreadCount(threads);
  Image s = src;
  std::vector<uint16_t> d(size_t(w) * h, 0);
  EXPECT_EQ(fn(w, h, s.data(), d.data(), 6, 6, p), MP_SUCCESS);
  EXPECT_EQ(s, src) << "the source stays unchanged";
  return d;
}

TEST(HDRWeights, AverageWritesTheEncodedExposureWeight) {
  const Image src = Textured(13, 9);
  for (auto [v, want] : {std::pair{0.5f, 32768}, {0.0f, 1}, {1.0f, 65535}, {1.7f, 65535}}) {
    auto p = WBlock(0.1f, 0.5f, v, 0.5f, 1.0f);
    ASSERT_FALSE(Weights(&MP_calcPixelHDRaverage, src, 13, 9, p.get()).empty());
    for (uint16_t x : Weights(&MP_calcPixelHDRaverage, src, 13, 9, p.get())) ASSERT_EQ(x, want) << v;
  }
}

TEST(HDRWeights, ZeroWeightGivesTheSmallestWeightEverywhere) {
  const Image src = Textured(17, 11, 5);
  for (const Named& op : kWeights)
    for (float radius : {0.0f, 0.1f}) {
      auto p = WBlock(radius, 0.5f, 0.0f, 0.5f, 1.0f);
      ASSERT_FALSE(Weights(op.fn, src, 17, 11, p.get()).empty()) << op.name;
      for (uint16_t x : Weights(op.fn, src, 17, 11, p.get())) ASSERT_EQ(x, 1) << op.name;
      auto q = WBlock(radius, 0.5f, 0.6f, 0.5f, 1.0f);
      const auto wq = Weights(op.fn, src, 17, 11, q.get());
      for (uint16_t x : wq) ASSERT_GE(x, 1) << op.name;
      if (op.fn != &MP_calcPixelHDRaverage) {
        EXPECT_NE(*std::min_element(wq.begin(), wq.end()), *std::max_element(wq.begin(), wq.end())) << op.name;
      }
    }
}

TEST(HDRWeights, GlobalEvZeroFlattensTheCurvedOperators) {
  const Image src = Textured(12, 10, 8);
  for (DriverFn fn : {&MP_calcPixelFastHDRentropy, &MP_calcPixelFastHDRmaxentropy, &MP_calcPixelFastHDRdistance,
                      &MP_calcPixelFastHDRabsdist, &MP_calcPixelHDRdetail, &MP_calcPixelHDRrgbdetail}) {
    auto p = WBlock(0.1f, 0.5f, 0.5f, 0.5f, 0.0f);
    ASSERT_FALSE(Weights(fn, src, 12, 10, p.get()).empty());
    for (uint16_t x : Weights(fn, src, 12, 10, p.get())) ASSERT_EQ(x, 1);
  }
}

// A grey value whose luminance L (weights times 16383) is `target`.
uint16_t GreyOfLuminance(const MP_Params* p, int target) {
  const int32_t c = int32_t(p->lumr * 16383.0f) + int32_t(p->lumg * 16383.0f) + int32_t(p->lumb * 16383.0f);
  for (int v = 0; v < 65536; ++v)
    if (((v * c) >> 14) == target) return uint16_t(v);
  return 0;
}

TEST(HDRWeights, PerValueWorkedValues) {
  // Distance with b = 1, globalev 1, day-night 1, g = 1: luminance 32768
  // weighs 65533, black 1. Max-entropy of black: 1. Entropy with day-night
  // 0: (1 - x)^2, so black weighs 65535.
  auto p = WBlock(0.0f, 0.99f / 1.99f, 0.5f, 1.0f, 1.0f);  // b = 1
  const uint16_t g = GreyOfLuminance(p.get(), 32768);
  ASSERT_NE(g, 0);
  Image src = Flat(2, 1, g, g, g);
  src[3] = src[4] = src[5] = 0;
  auto d = Weights(&MP_calcPixelFastHDRdistance, src, 2, 1, p.get());
  EXPECT_EQ(d[0], 65533);
  EXPECT_EQ(d[1], 1);
  EXPECT_EQ(Weights(&MP_calcPixelFastHDRmaxentropy, src, 2, 1, p.get())[1], 1);
  auto e = WBlock(0.0f, 0.0f, 0.5f, 0.0f, 1.0f);
  EXPECT_EQ(Weights(&MP_calcPixelFastHDRentropy, src, 2, 1, e.get())[1], 65535);
  const double x = 32768.0 / 65535.0;
  EXPECT_NEAR(Weights(&MP_calcPixelFastHDRentropy, src, 2, 1, e.get())[0], (1 - x) * (1 - x) * 65534 + 1, 1.0);
  // Channel differences of a grey pixel: 1.
  EXPECT_EQ(Weights(&MP_calcPixelFastHDRrgrbgb, src, 2, 1, p.get())[0], 1);
}

TEST(HDRWeights, FlatImagesGiveTheSmallestWeightExceptTheEntropy) {
  const Image flat = Flat(15, 12, 30000, 30000, 30000);
  const Named flatOnes[] = {{"detail", &MP_calcPixelHDRdetail},         {"rgbdetail", &MP_calcPixelHDRrgbdetail},
                            {"linear", &MP_calcPixelHDRlinear},         {"lumrgb", &MP_calcPixelHDRlumrgb},
                            {"quadric", &MP_calcPixelHDRquadriclinear}, {"satlig", &MP_calcPixelHDRsatlig}};
  for (const Named& op : flatOnes)
    for (float radius : {0.0f, 0.1f}) {
      auto p = WBlock(radius, 0.5f, 0.6f, 0.5f, 1.0f);
      p->lumr = 0.25f, p->lumg = 0.5f, p->lumb = 0.25f;  // integer weights summing to 16384: L' = grey
      for (uint16_t x : Weights(op.fn, flat, 15, 12, p.get())) ASSERT_EQ(x, 1) << op.name << " " << radius;
    }
  // Luminance entropy keeps the entropy term: about De[c] * 0.5^b.
  const Image mid = Flat(15, 12, 32768, 32768, 32768);
  auto p = WBlock(0.1f, 0.5f, 0.5f, 0.5f, 1.0f);
  const float b = (1.0f - 0.5f) * 1.99f + 0.001f;
  const auto d = Weights(&MP_calcPixelHDRlumentropy, mid, 15, 12, p.get());
  EXPECT_NEAR(d[100], std::pow(0.5, b) * 65534 + 1, 300.0);
}

TEST(HDRWeights, DetailPeaksAtASingleWhitePixel) {
  const int w = 9, h = 9;
  Image src = Flat(w, h, 0, 0, 0);
  for (int c = 0; c < 3; ++c) src[(4 * w + 4) * 3 + c] = 65535;
  auto p = WBlock(0.0f, 0.5f, 0.5f, 0.5f, 1.0f);
  const auto d = Weights(&MP_calcPixelHDRdetail, src, w, h, p.get());
  const int centre = d[4 * w + 4];
  EXPECT_GT(centre, d[3 * w + 4]);
  EXPECT_EQ(d[3 * w + 4], d[5 * w + 4]);
  EXPECT_EQ(d[4 * w + 3], d[4 * w + 5]);
  // Larger windows sum more gradient energy: the weights grow.
  auto q = WBlock(0.1f, 0.5f, 0.5f, 0.5f, 1.0f);
  EXPECT_GT(Weights(&MP_calcPixelHDRdetail, src, w, h, q.get())[3 * w + 3], d[3 * w + 3]);
}

TEST(HDRWeights, LogLinearBlackCountsAsTheSmallestValue) {
  // V is floored at 1/65535: a black pixel (luminance 0) weighs and is
  // weighed exactly like one of luminance 1, and nothing is undefined.
  const int w = 12, h = 8;
  Image a = Textured(w, h, 4), b = a;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < 4; ++x)
      for (int c = 0; c < 3; ++c) a[(size_t(y) * w + x) * 3 + c] = 0, b[(size_t(y) * w + x) * 3 + c] = 2;
  for (float radius : {0.0f, 0.1f}) {
    auto p = WBlock(radius, 0.5f, 0.5f, 0.3f, 1.0f);
    ASSERT_EQ(GreyOfLuminance(p.get(), 1), 2);
    EXPECT_EQ(Weights(&MP_calcPixelHDRloglinear, a, w, h, p.get()),
              Weights(&MP_calcPixelHDRloglinear, b, w, h, p.get()));
  }
}

TEST(HDRWeights, HugeRadiiAreHeldToTheTables) {
  // A radius of 1000 is held to the tables' 500: the weights are those of
  // radius 500 exactly, valid everywhere, and the window is not read past
  // the shape table (the address sanitiser sees it).
  const Image src = Textured(20, 16, 6);
  auto block = [](float unit) {
    auto p = WBlock(1.0f, 0.5f, 0.5f, 0.5f, 1.0f);
    p->unit_kernel_multiplier = unit;  // r0 = 1.0 x 50 x unit
    p->cpu_loopstep_mulitplier = 50.0f;
    MP_CalcKernelGeometry(1000, p.get());
    return p;
  };
  for (const Named& op : kWeights) {
    auto huge = block(20.0f), held = block(10.0f);
    ASSERT_EQ(MP_GridRadiusOf(huge.get(), 50.0f).r0, 500) << op.name;
    ASSERT_EQ(MP_GridRadiusOf(held.get(), 50.0f).r0, 500) << op.name;
    const std::vector<uint16_t> w = Weights(op.fn, src, 20, 16, huge.get());
    EXPECT_EQ(w, Weights(op.fn, src, 20, 16, held.get())) << op.name;
    EXPECT_EQ(w, Weights(op.fn, src, 20, 16, huge.get(), 1)) << op.name << ": one thread";
    for (uint16_t x : w) ASSERT_GE(x, 1) << op.name;
  }
}

}  // namespace
