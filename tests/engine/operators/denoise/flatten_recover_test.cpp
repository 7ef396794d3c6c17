// De noise flatten: a flat dark area darkens slightly; flattens smooth noise keeps edges and caps
// at full scale; a walk without neighbours keeps the source pixel. De noise recover: in place zero
// strength and a flat reference give the reference; takes back the source luminance where the
// reference has structure; a walk without neighbours keeps the reference.
#include "operators/denoise/flatten_recover.h"

#include <gtest/gtest.h>

#include "engine/operators/kernel_block.h"
#include "engine/operators/op_fixture.h"
#include "core/mathutil.h"
#include "framework/kernel_shape.h"

using namespace optest;

namespace {

// r0 = trunc(radius * 50).
std::unique_ptr<MP_Params> Denoise(float radius, float strength, int loopstep = 1, float curve = 1.0f) {
  return RadiusStrengthBlock(radius, strength, curve, loopstep, 50.0f);
}

// A flat area of luminance 0.01 darkens by about 9 %: t = 0, ratio = l0 / (l0 + 0.001).
TEST(DeNoiseFlatten, AFlatDarkAreaDarkensSlightly) {
  const Image flat = Flat(12, 10, 655, 655, 655);
  const Image out = RunSep(&MP_calcPixelDeNoiseFlatten, flat, 12, 10, [] { return Denoise(0.06f, 0.5f); });
  for (size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(int(out[i]), 595, 1);
  EXPECT_EQ(RunSep(&MP_calcPixelDeNoiseFlatten, flat, 12, 10, [] { return Denoise(0.06f, 0.5f, 1, 0.0f); }), flat);
}

TEST(DeNoiseFlatten, FlattensSmoothNoiseKeepsEdgesAndCapsAtFullScale) {
  const int w = 20, h = 12;
  Image noisy = Flat(w, h, 30000, 30000, 30000);
  for (size_t i = 0; i < noisy.size(); i += 3) {
    const int n = int((i * 2654435761u) >> 22) % 600 - 300;
    for (int c = 0; c < 3; ++c) noisy[i + size_t(c)] = uint16_t(30000 + n);
  }
  const Image out = RunSep(&MP_calcPixelDeNoiseFlatten, noisy, w, h, [] { return Denoise(0.06f, 1.0f); });
  auto deviation = [](const Image& im) {
    double mean = 0, d = 0;
    for (uint16_t v : im) mean += v;
    mean /= double(im.size());
    for (uint16_t v : im) d += std::abs(double(v) - mean);
    return d / double(im.size());
  };
  EXPECT_LT(deviation(out), 0.5 * deviation(noisy));
  // A saturated red pixel darker than its grey surround: f > 1, red capped.
  Image spot = Flat(9, 9, 30000, 30000, 30000);
  uint16_t* c = &spot[(4 * 9 + 4) * 3];
  c[0] = 65535, c[1] = 10000, c[2] = 10000;
  const Image s = RunSep(&MP_calcPixelDeNoiseFlatten, spot, 9, 9, [] { return Denoise(0.06f, 1.0f); });
  const uint16_t* o = &s[(4 * 9 + 4) * 3];
  EXPECT_EQ(o[0], 65535);
  EXPECT_GT(o[1], 10000);
}

// Radius 1 on a loop step of 3: the first row's walk visits nobody.
TEST(DeNoiseFlatten, AWalkWithoutNeighboursKeepsTheSourcePixel) {
  const Image src = Textured(10, 5);
  const Image out = RunSep(&MP_calcPixelDeNoiseFlatten, src, 10, 5, [] { return Denoise(0.03f, 1.0f, 3); });
  for (size_t i = 0; i < 30; ++i) ASSERT_EQ(out[i], src[i]) << i;
}

// The reference is the destination's content when the call starts.
Image Recover(const Image& src, const Image& reference, int w, int h, float strength, float radius = 0.16f) {
  MP_SetEngineThreadCount(3);
  Image s = src, d = reference;
  auto p = Denoise(radius, strength);
  EXPECT_EQ(MP_calcPixelDeNoiseRecover(w, h, s.data(), d.data(), 6, 6, p.get()), MP_SUCCESS);
  return d;
}

TEST(DeNoiseRecover, InPlaceZeroStrengthAndAFlatReferenceGiveTheReference) {
  const int w = 20, h = 14;
  const Image tex = Textured(w, h, 3, 6000);
  MP_SetEngineThreadCount(3);
  Image inplace = tex;
  auto p = Denoise(0.16f, 1.0f);
  ASSERT_EQ(MP_calcPixelDeNoiseRecover(w, h, inplace.data(), inplace.data(), 6, 6, p.get()), MP_SUCCESS);
  for (size_t i = 0; i < tex.size(); ++i) ASSERT_NEAR(int(inplace[i]), int(RoundTrip(tex[i])), 1) << i;
  const Image bright = Textured(w, h, 4, 9000);
  EXPECT_EQ(Recover(bright, tex, w, h, 0.0f), RoundTrip(tex));
  // A flat reference: the centre's float luminance and the 14-bit plane
  // differ by a unit or two, so t is nearly 0 and the reference nearly stays.
  const Image flat = Flat(w, h, 20000, 30000, 40000);
  const Image kept = Recover(bright, flat, w, h, 1.0f);
  for (size_t i = 0; i < flat.size(); ++i) ASSERT_NEAR(int(kept[i]), int(flat[i]), 16) << i;
}

// Where the reference shows structure the source's luminance comes back:
// a brighter source brightens the reference, most in its bright channels.
TEST(DeNoiseRecover, TakesBackTheSourceLuminanceWhereTheReferenceHasStructure) {
  const int w = 20, h = 14;
  const Image ref = Textured(w, h, 5, 4000);
  Image src = ref;
  for (uint16_t& v : src) v = uint16_t(std::min(65535, v * 5 / 4));
  const Image out = Recover(src, ref, w, h, 1.0f);
  double gain = 0;
  for (size_t i = 0; i < ref.size(); ++i) {
    ASSERT_GE(out[i] + 1, ref[i]);
    gain += int(out[i]) - int(ref[i]);
  }
  EXPECT_GT(gain / double(ref.size()), 200.0);
  // Black stays black.
  EXPECT_EQ(Recover(src, Flat(w, h, 0, 0, 0), w, h, 1.0f), Flat(w, h, 0, 0, 0));
}

// r0 below 4: radius 1 on the step of 4, and the first row's walk visits
// nobody: those pixels keep the reference.
TEST(DeNoiseRecover, AWalkWithoutNeighboursKeepsTheReference) {
  const int w = 10, h = 6;
  const Image ref = Textured(w, h, 6, 9000);
  const Image out = Recover(Textured(w, h, 7, 9000), ref, w, h, 1.0f, 0.04f);
  for (size_t i = 0; i < size_t(w) * 3; ++i) ASSERT_EQ(out[i], RoundTrip(ref[i])) << i;
}

}  // namespace
