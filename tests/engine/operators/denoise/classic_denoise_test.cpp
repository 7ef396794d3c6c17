// Min-max, variance, iterative and average denoising.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/operators/op_fixture.h"
#include "framework/kernel_shape.h"
#include "operators/denoise/average.h"
#include "operators/denoise/minmax.h"
#include "operators/denoise/variance.h"

using namespace optest;

namespace {

std::unique_ptr<MP_Params> MinMax(float s, float curve = 1.0f) {
  auto p = Block();
  p->p[0][0] = s;
  FlatCurve(p.get(), 1, curve);
  Layer(p.get(), 2, 0, 100);
  return p;
}

// A flat grey area with one pixel slightly brighter than the rest.
Image Speck(int w, int h, int delta) {
  Image im = Flat(w, h, 30000, 30000, 30000);
  for (int c = 0; c < 3; ++c) im[(size_t(h / 2) * w + w / 2) * 3 + c] = uint16_t(30000 + delta);
  return im;
}

TEST(DeNoiseMinMax, ZeroStrengthFlatAreasAndAZeroMaskKeepTheSource) {
  const Image src = Textured(19, 13);
  EXPECT_EQ(RunSep(&MP_calcPixelDeNoiseMinMax, src, 19, 13, [] { return MinMax(0.0f); }), src);
  EXPECT_EQ(RunSep(&MP_calcPixelDeNoiseMinMax, src, 19, 13, [] { return MinMax(1.0f, 0.0f); }), src);
  const Image flat = Flat(7, 5, 1000, 20000, 50000);
  EXPECT_EQ(RunSep(&MP_calcPixelDeNoiseMinMax, flat, 7, 5, [] { return MinMax(1.0f); }), flat);
  // A faint speck is pulled toward its neighbourhood; the gain applies to all channels.
  const Image out = RunSep(&MP_calcPixelDeNoiseMinMax, Speck(9, 9, 400), 9, 9, [] { return MinMax(1.0f); });
  const size_t c = (size_t(4) * 9 + 4) * 3;
  EXPECT_LT(out[c], 30400 - 200);
  EXPECT_EQ(out[c], out[c + 1]);
}

std::unique_ptr<MP_Params> Variance(float radius, float exponent) {
  auto p = Block();
  p->p[0][0] = radius;
  p->p[1][0] = exponent;
  FlatCurve(p.get(), 2, 1.0f);
  Layer(p.get(), 3, 0, 100);
  p->unit_kernel_multiplier = 1.0f;
  p->kernel_exponent = 2.0f;
  MP_CalcKernelGeometry(MP_GetOperatorRadius("MP_calcPixelDeNoiseVariance", p.get()), p.get());
  return p;
}

TEST(DeNoiseVariance, FlatAreasStayAndAnIsolatedBrightPixelMostlyStays) {
  const Image flat = Flat(15, 11, 12345, 23456, 34567);
  const Image out = RunSep(&MP_calcPixelDeNoiseVariance, flat, 15, 11, [] { return Variance(0.1f, 0.5f); });
  for (size_t i = 0; i < out.size(); ++i) ASSERT_LE(int(flat[i]) - int(out[i]), 1) << i;
  const Image speck = Speck(15, 11, 30000);
  const Image o = RunSep(&MP_calcPixelDeNoiseVariance, speck, 15, 11, [] { return Variance(0.1f, 1.0f); });
  const size_t c = (size_t(5) * 15 + 7) * 3;
  EXPECT_GT(o[c], 40000);
  // Radius 0 still filters over the three rows of radius 1.
  const Image tex = Textured(15, 11);
  EXPECT_NE(RunSep(&MP_calcPixelDeNoiseVariance, tex, 15, 11, [] { return Variance(0.0f, 0.2f); }), tex);
}

std::unique_ptr<MP_Params> Iterative(float iterations, float s) {
  auto p = Variance(0.06f, 0.0f);
  p->p[1][0] = iterations;
  p->p[2][0] = s;
  FlatCurve(p.get(), 3, 1.0f);
  Layer(p.get(), 4, 0, 100);
  return p;
}

TEST(DeNoiseIterative, LeavesTheCallersBlockAsItWas) {
  auto p = Iterative(0.3f, 0.6f);
  p->p[0][0] = 0.3f;
  MP_Params before;
  std::memcpy(&before, p.get(), sizeof(MP_Params));
  Image src = Textured(17, 9), dst(src.size());
  MP_SetEngineThreadCount(3);
  ASSERT_EQ(MP_calcPixelDeNoiseIterative(17, 9, src.data(), dst.data(), 6, 6, p.get()), MP_SUCCESS);
  // Only the prepared areas and the kernel rows the caller filled may differ: nothing here.
  EXPECT_EQ(p->p[0][0], 0.3f);
  EXPECT_EQ(std::memcmp(p->p, before.p, sizeof(before.p)), 0);
  EXPECT_NE(dst, src);
}

TEST(DeNoiseIterative, MoreIterationsSmoothMore) {
  const Image src = Textured(31, 21, 5, 3000);
  const Image one = RunSep(&MP_calcPixelDeNoiseIterative, src, 31, 21, [] { return Iterative(0.0f, 0.8f); });
  const Image ten = RunSep(&MP_calcPixelDeNoiseIterative, src, 31, 21, [] { return Iterative(1.0f, 0.8f); });
  EXPECT_GT(MeanAbsDiff(ten, src), MeanAbsDiff(one, src));
}

TEST(DeNoiseAverage, FlatAreasStayAndAZeroMaskKeepsValues) {
  auto mk = [](float curve) {
    return [curve] {
      auto p = Block();
      p->p[0][0] = 0.5f;
      FlatCurve(p.get(), 1, curve);
      Layer(p.get(), 2, 0, 100);
      return p;
    };
  };
  const Image flat = Flat(9, 7, 4000, 40000, 65535);
  const Image out = RunSep(&MP_calcPixelDeNoiseAverage, flat, 9, 7, mk(1.0f));
  for (size_t i = 0; i < out.size(); ++i) ASSERT_LE(int(flat[i]) - int(out[i]), 1) << i;
  const Image tex = Textured(9, 7);
  const Image kept = RunSep(&MP_calcPixelDeNoiseAverage, tex, 9, 7, mk(0.0f));
  for (size_t i = 0; i < kept.size(); ++i) ASSERT_LE(int(tex[i]) - int(kept[i]), 1) << i;
  EXPECT_NE(RunSep(&MP_calcPixelDeNoiseAverage, tex, 9, 7, mk(1.0f)), RoundTrip(tex));
}

TEST(SubDeNoiseAverage, ZeroStrengthIsExactAndTheMeanPullsAFlatSpeck) {
  auto mk = [](float a0, float a1) {
    return [a0, a1] {
      auto p = Block();
      p->p[0][0] = a0;
      p->p[1][0] = a1;
      return p;
    };
  };
  const Image tex = Textured(1, 9);  // width 1: the mean of the column
  EXPECT_EQ(RunSep(&MP_calcPixelSubDeNoiseAverage, tex, 1, 9, mk(0.0f, 0.5f)), tex);
  const Image out = RunSep(&MP_calcPixelSubDeNoiseAverage, Speck(9, 9, 900), 9, 9, mk(1.0f, 1.0f));
  const size_t c = (size_t(4) * 9 + 4) * 3;
  EXPECT_LT(out[c], 30900);
  EXPECT_GE(out[c], 30000);
}

}  // namespace
