// Erosion and dilation, the luminance-difference mix, Floyd–Steinberg
// dithering and artifact removal.
#include <gtest/gtest.h>

#include <set>

#include "engine/operators/op_fixture.h"
#include "operators/tools/tools.h"

using namespace optest;

namespace {

BlockMaker Curved(std::vector<float> values, int curveRow, float curve, int layerRow) {
  return [=] {
    auto b = Block();
    for (size_t r = 0; r < values.size(); ++r) b->p[r][0] = values[r];
    if (curveRow >= 0) FlatCurve(b.get(), curveRow, curve);
    Layer(b.get(), layerRow, 0, 100);
    return b;
  };
}

TEST(ErodeDilate, RadiusZeroAndFlatImagesKeepTheSource) {
  const Image src = Textured(20, 14);
  const Image flat = Flat(9, 7, 20000, 30000, 40000);
  for (auto d : {&MP_calcPixelErode, &MP_calcPixelDilate}) {
    EXPECT_EQ(RunSep(d, src, 20, 14, Curved({0.0f, 0.75f}, 2, 1.0f, 3)), src);
    // Flat: the weighted mean is the pixel's colour up to float rounding,
    // truncated once per iteration (six here).
    const Image f = RunSep(d, flat, 9, 7, Curved({0.5f, 0.75f}, 2, 1.0f, 3));
    for (size_t i = 0; i < f.size(); ++i) ASSERT_NEAR(int(f[i]), int(flat[i]), 6);
    EXPECT_EQ(RunSep(d, src, 20, 14, Curved({0.5f, 0.75f}, 2, 0.0f, 3)), src);  // curve 0
  }
}

TEST(ErodeDilate, SpreadDarkAndBrightDetail) {
  Image dot = Flat(7, 7, 30000, 30000, 30000);
  for (int c = 0; c < 3; ++c) dot[(3 * 7 + 3) * 3 + c] = 60000;
  const Image dilated = RunSep(&MP_calcPixelDilate, dot, 7, 7, Curved({0.1f, 0.75f}, 2, 1.0f, 3));
  EXPECT_GT(dilated[(3 * 7 + 2) * 3], 30000);  // the bright dot spreads
  const Image eroded = RunSep(&MP_calcPixelErode, dot, 7, 7, Curved({0.1f, 0.75f}, 2, 1.0f, 3));
  EXPECT_LT(eroded[(3 * 7 + 3) * 3], 60000);  // and is eaten
  EXPECT_NEAR(int(eroded[(3 * 7 + 2) * 3]), 30000, 2);
  // "Radius" 0.25: strengths 1, 1, 0.5 erode further than 0.1 (1, 0).
  const Image more = RunSep(&MP_calcPixelErode, dot, 7, 7, Curved({0.25f, 0.75f}, 2, 1.0f, 3));
  EXPECT_LT(more[(3 * 7 + 3) * 3], eroded[(3 * 7 + 3) * 3]);
}

TEST(Doppler, FlatAreasStayAndStepsMix) {
  const Image flat = Flat(12, 9, 20000, 30000, 40000);
  const Image f = RunSep(&MP_calcPixelDoppler, flat, 12, 9, Curved({0.3f, 0.5f}, 2, 1.0f, 3));
  for (size_t i = 0; i < f.size(); ++i) ASSERT_NEAR(int(f[i]), int(flat[i]), 1);
  const Image src = Textured(16, 10);
  EXPECT_EQ(RunSep(&MP_calcPixelDoppler, src, 16, 10, Curved({0.3f, 0.5f}, 2, 0.0f, 3)), RoundTrip(src));
  // Next to a step the pixel takes the other side's colour.
  Image step = Flat(6, 3, 10000, 10000, 10000);
  for (int y = 0; y < 3; ++y)
    for (int x = 3; x < 6; ++x)
      for (int c = 0; c < 3; ++c) step[(size_t(y) * 6 + x) * 3 + c] = 50000;
  const Image out = RunSep(&MP_calcPixelDoppler, step, 6, 3, Curved({0.0f, 0.0f}, 2, 1.0f, 3));
  EXPECT_NEAR(int(out[(6 + 2) * 3]), 50000, 20);
  EXPECT_NEAR(int(out[(6 + 3) * 3]), 10000, 20);
}

TEST(DitherFS, ThirtyTwoLevelsAndNeutral) {
  Image ramp(64 * 16 * 3);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 64; ++x)
      for (int c = 0; c < 3; ++c) ramp[(size_t(y) * 64 + x) * 3 + c] = uint16_t(x * 1000 + c * 300 + y * 7);
  const Image out = RunSep(&MP_calcPixelDitherFS, ramp, 64, 16, Curved({1.0f}, -1, 0, 1));
  std::set<uint16_t> levels(out.begin(), out.end());
  EXPECT_LE(levels.size(), 33u);  // k / 32 for k = 0 .. 32
  EXPECT_GE(levels.size(), 25u);
  for (uint16_t v : levels)
    EXPECT_EQ(v, uint16_t(float(int(float(v) / 65535.0f * 32.0f + 0.5f)) / 32.0f * 65535.0f)) << v;
  // The error spreads: the mean stays near the input's mean (shares scale
  // with the receiver's value, so slightly above it).
  double mi = 0, mo = 0;
  for (size_t i = 0; i < ramp.size(); ++i) mi += ramp[i], mo += out[i];
  EXPECT_NEAR(mo / mi, 1.0, 0.06);
  EXPECT_EQ(RunSep(&MP_calcPixelDitherFS, ramp, 64, 16, Curved({0.0f}, -1, 0, 1)), RoundTrip(ramp));
  // A pixel-size argument other than 6 sizes nothing differently.
  MP_SetEngineThreadCount(2);
  Image s = ramp, d(ramp.size());
  auto p = Curved({1.0f}, -1, 0, 1)();
  EXPECT_EQ(MP_calcPixelDitherFS(64, 16, s.data(), d.data(), 8, 8, p.get()), MP_SUCCESS);
  EXPECT_EQ(d, out);
}

TEST(RemoveArtifacts, FlatImagesAndFullLevelsKeepTheImage) {
  const Image flat = Flat(20, 12, 12345, 23456, 34567);
  EXPECT_EQ(RunSep(&MP_calcPixelRemoveArtifacts, flat, 20, 12, Curved({0.5f, 0.5f, 0.0f}, -1, 0, 3)),
            RoundTrip(flat));
  // Gentle gradient: smoothed, then requantised to 14 levels with error diffusion.
  Image grad(40 * 20 * 3);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x)
      for (int c = 0; c < 3; ++c) grad[(size_t(y) * 40 + x) * 3 + c] = uint16_t(20000 + x * 50);
  const Image q = RunSep(&MP_calcPixelRemoveArtifacts, grad, 40, 20, Curved({0.5f, 0.5f, 1.0f}, -1, 0, 3));
  std::set<uint16_t> levels(q.begin(), q.end());
  EXPECT_LE(levels.size(), 15u);
  EXPECT_GE(levels.size(), 2u);
}

}  // namespace
