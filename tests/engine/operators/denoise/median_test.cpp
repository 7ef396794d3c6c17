// De noise median: full share with a flat curve is the 3x 3 median to the bit; zero share or zero
// mask keeps the source and the blend form agrees. De noise gapfill: replaces a lone outlier and
// keeps one at the upper threshold; zero threshold returns the scaled source.
#include "operators/denoise/median.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/parameters.h"
#include "engine/operators/op_fixture.h"

using namespace optest;

namespace {

std::unique_ptr<MP_Params> MedianBlock(float share, float curve) {
  auto p = Block();
  p->p[0][0] = share;
  FlatCurve(p.get(), 1, curve);
  Layer(p.get(), 2, 0, 100);
  return p;
}

// The 3 x 3 median with replicated borders (columns wrapped in panorama mode).
Image ReferenceMedian(const Image& s, int w, int h, bool panorama = false) {
  Image o(s.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) {
        uint16_t v[9];
        int k = 0;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int yy = std::clamp(y + dy, 0, h - 1);
            const int xx = panorama ? (x + dx + w) % w : std::clamp(x + dx, 0, w - 1);
            v[k++] = s[(size_t(yy) * w + xx) * 3 + c];
          }
        std::nth_element(v, v + 4, v + 9);
        o[(size_t(y) * w + x) * 3 + c] = v[4];
      }
  return o;
}

TEST(DeNoiseMedian, FullShareWithAFlatCurveIsThe3x3MedianToTheBit) {
  for (auto [w, h] : {std::pair{37, 23}, std::pair{1, 5}, std::pair{6, 1}, std::pair{2, 2}}) {
    const Image src = Textured(w, h, 3, 9000);
    auto mk = [] { return MedianBlock(1.0f, 1.0f); };
    EXPECT_EQ(RunSep(&MP_calcPixelDeNoiseMedian, src, w, h, mk, 3), ReferenceMedian(src, w, h)) << w << "x" << h;
    EXPECT_EQ(RunInPlace(&MP_calcPixelDeNoiseMedian, src, w, h, mk, 2), ReferenceMedian(src, w, h));
  }
  MP_UI_SetPanoramaMode(1);
  const Image src = Textured(17, 9, 4, 9000);
  const Image pano = RunSep(&MP_calcPixelDeNoiseMedian, src, 17, 9, [] { return MedianBlock(1.0f, 1.0f); });
  MP_UI_SetPanoramaMode(0);
  EXPECT_EQ(pano, ReferenceMedian(src, 17, 9, true));
}

TEST(DeNoiseMedian, ZeroShareOrZeroMaskKeepsTheSourceAndTheBlendFormAgrees) {
  const Image src = Textured(21, 13, 8, 9000);
  EXPECT_EQ(RunSep(&MP_calcPixelDeNoiseMedian, src, 21, 13, [] { return MedianBlock(0.0f, 1.0f); }), src);
  EXPECT_EQ(RunSep(&MP_calcPixelDeNoiseMedian, src, 21, 13, [] { return MedianBlock(1.0f, 0.0f); }), src);
  // The blending form (a layer method) gives the median after the float round trip.
  auto blend = [] {
    auto p = MedianBlock(1.0f, 1.0f);
    Layer(p.get(), 2, 0, 99.9999f);
    return p;
  };
  const Image ref = ReferenceMedian(src, 21, 13);
  const Image out = RunSep(&MP_calcPixelDeNoiseMedian, src, 21, 13, blend);
  for (size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(int(out[i]), int(ref[i]), 1) << i;
}

std::unique_ptr<MP_Params> GapBlock(float hi, float iterations, float share) {
  auto p = Block();
  p->p[0][0] = hi;
  p->p[1][0] = iterations;
  p->p[2][0] = share;
  FlatCurve(p.get(), 3, 1.0f);
  Layer(p.get(), 4, 0, 100);
  return p;
}

TEST(DeNoiseGapfill, ReplacesALoneOutlierAndKeepsOneAtTheUpperThreshold) {
  const int w = 9, h = 9;
  const size_t centre = (size_t(4) * w + 4) * 3;
  Image src = Flat(w, h, 20000, 20000, 20000);
  src[centre] = src[centre + 1] = src[centre + 2] = 26000;  // 0.0916 above its surroundings
  // One iteration, median only: the outlier becomes the surrounding value.
  const Image out = RunSep(&MP_calcPixelDeNoiseGapfill, src, w, h, [] { return GapBlock(0.2f, 0.0f, 0.0f); });
  EXPECT_NEAR(int(out[centre]), 20000, 1);
  EXPECT_NEAR(int(out[0]), 20000, 1);
  // An upper threshold at the outlier's difference keeps it.
  const float diff = float(6000) * MP_U16_TO_FLOAT;
  auto atThreshold = [diff] { return GapBlock(diff * 0.999f, 0.0f, 0.0f); };
  EXPECT_NEAR(int(RunSep(&MP_calcPixelDeNoiseGapfill, src, w, h, atThreshold)[centre]), 26000, 1);
  // Several iterations and a mean share: still thread and buffer independent.
  auto many = [] { return GapBlock(0.3f, 0.5f, 0.6f); };
  const Image tex = Textured(23, 17, 9, 4000);
  const Image a = RunSep(&MP_calcPixelDeNoiseGapfill, tex, 23, 17, many, 1);
  EXPECT_EQ(a, RunSep(&MP_calcPixelDeNoiseGapfill, tex, 23, 17, many, 6));
  EXPECT_EQ(a, RunInPlace(&MP_calcPixelDeNoiseGapfill, tex, 23, 17, many, 6));
  EXPECT_NE(a, RoundTrip(tex));
}

TEST(DeNoiseGapfill, ZeroThresholdReturnsTheScaledSource) {
  const Image src = Textured(15, 11);
  EXPECT_EQ(RunSep(&MP_calcPixelDeNoiseGapfill, src, 15, 11, [] { return GapBlock(0.0f, 1.0f, 0.5f); }),
            RoundTrip(src));
}

}  // namespace
