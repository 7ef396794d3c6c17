// Light paint: flat picture gets no light; edges glow and the glow spreads. Comic paint: flat area
// takes the log brightened folded mean; thin lines take the line colour.
#include <gtest/gtest.h>

#include <cmath>

#include "core/mathutil.h"
#include "core/parameters.h"
#include "engine/operators/op_fixture.h"
#include "framework/kernel_shape.h"
#include "operators/paint/comic_paint.h"
#include "operators/paint/light_paint.h"

using namespace optest;

namespace {

Image RunDriver(int (*driver)(int, int, uint16_t*, uint16_t*, int, int, MP_Params*), const Image& src, int w,
                int h, MP_Params* p) {
  Image s = src, d(src.size(), 7);
  EXPECT_EQ(driver(w, h, s.data(), d.data(), 6, 6, p), MP_SUCCESS);
  EXPECT_EQ(s, src);
  return d;
}

std::unique_ptr<MP_Params> LightBlock(float gain, float share, float spread) {
  auto p = Block();
  p->previewscalingfactor = 0.2f;  // blur kernel 6
  p->p[0][0] = gain;
  p->p[1][0] = 0.1f;
  p->p[2][0] = 0.5f;  // saturation 0: the edges' own colours
  p->p[3][0] = spread;
  p->p[4][0] = share;
  Layer(p.get(), 5, 0, 100);
  return p;
}

// A flat picture has no edges: no light, so the share of the photograph is
// all that is left (black at share 0).
TEST(LightPaint, FlatPictureGetsNoLight) {
  MP_SetEngineThreadCount(3);
  const Image src = Flat(20, 14, 9000, 30000, 50000);
  for (float spread : {0.0f, 1.0f}) {
    auto keep = LightBlock(0.8f, 1.0f, spread);
    EXPECT_EQ(RunDriver(&MP_calcPixelLightPaint, src, 20, 14, keep.get()), RoundTrip(src));
    auto dark = LightBlock(0.0f, 0.0f, spread);
    EXPECT_EQ(RunDriver(&MP_calcPixelLightPaint, src, 20, 14, dark.get()), Image(src.size(), 0));
  }
}

// Light gathers at an edge and spreads further with more glow steps.
TEST(LightPaint, EdgesGlowAndTheGlowSpreads) {
  MP_SetEngineThreadCount(2);
  const int w = 60, h = 8;
  Image src = Flat(w, h, 6000, 6000, 6000);
  for (int y = 0; y < h; ++y)
    for (int x = w / 2; x < w; ++x) src[(size_t(y) * w + x) * 3] = 60000;
  auto one = LightBlock(0.5f, 1.0f, 0.0f);
  auto ten = LightBlock(0.5f, 1.0f, 1.0f);
  const Image near = RunDriver(&MP_calcPixelLightPaint, src, w, h, one.get());
  const Image wide = RunDriver(&MP_calcPixelLightPaint, src, w, h, ten.get());
  const size_t edge = (size_t(4) * w + w / 2) * 3, far = (size_t(4) * w + w / 2 + 8) * 3;
  EXPECT_GT(near[edge], src[edge] - 1000);
  EXPECT_GT(near[edge + 1], src[edge + 1]);           // light in the channels the edge has
  EXPECT_EQ(near[far + 1], RoundTrip(src[far + 1]));  // one step: no blur, no light away from the edge
  EXPECT_GT(wide[far + 1], src[far + 1]);
}

std::unique_ptr<MP_Params> ComicBlock(float size, float fold, float poster) {
  auto p = Block();
  p->unit_kernel_multiplier = 1.0f;
  p->kernel_exponent = 1.0f;  // a round disc
  p->p[0][0] = size;
  MP_CalcKernelGeometry(MP_MaxI(1, int(size * 50.0f)), p.get());
  p->p[1][0] = 0.5f;
  p->p[2][0] = fold;
  p->p[3][0] = poster;
  p->p[4][2] = 1.0f, p->p[4][3] = 0.0f, p->p[4][4] = 0.0f;  // red lines
  Layer(p.get(), 5, 0, 100);
  return p;
}

// A flat area draws no line: the log-brightened mean (no fold at f = 1, the
// folded brightness is then the luminance) times the posterisation factor.
TEST(ComicPaint, FlatAreaTakesTheLogBrightenedFoldedMean) {
  MP_SetEngineThreadCount(2);
  const Image src = Flat(16, 12, 20000, 20000, 20000);
  auto p = ComicBlock(0.06f, 0.0f, 1.0f);
  const Image out = RunDriver(&MP_calcPixelComicPaint, src, 16, 12, p.get());
  const int l0 = (20000 * int(0.299f * 16384) + 20000 * int(0.587f * 16384) + 20000 * int(0.114f * 16384)) >> 14;
  const float x = float(l0) / 65535.0f;
  // The mean normalised, divided by its largest channel (1) and times F = x.
  const float m = MP_U16_TO_FLOAT * 20000.0f;
  float n[3] = {m, m, m};
  MP_Normalize3(n);
  const float folded = n[0] / n[0] * x;
  const float y = (0.3f - 0.3f) * 0.99f + 0.005f;
  const float q = std::max(0.001f, x - std::fmod(x, y)) / std::max(0.001f, x);
  const float e = std::log2(1.0f + float(int(folded * 65535.0f)) / 65535.0f) * q;
  ASSERT_EQ(out.size(), size_t(16) * 12 * 3);
  for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], uint16_t(e * 65535.0f)) << i;
}

// A thin line differs from most of its surroundings: the line colour
// replaces it; far from it the white paper keeps its brightness.
TEST(ComicPaint, ThinLinesTakeTheLineColour) {
  MP_SetEngineThreadCount(2);
  const int w = 30, h = 10;
  Image src = Flat(w, h, 65535, 65535, 65535);
  for (int y = 0; y < h; ++y)
    for (int k = 0; k < 3; ++k) src[(size_t(y) * w + 15) * 3 + k] = 0;
  auto p = ComicBlock(0.1f, 0.0f, 1.0f);
  p->p[1][0] = 1.0f;
  const Image out = RunDriver(&MP_calcPixelComicPaint, src, w, h, p.get());
  const size_t line = (size_t(5) * w + 15) * 3, paper = (size_t(5) * w + 3) * 3;
  EXPECT_GT(out[line], 50000);  // red
  EXPECT_LT(out[line + 1], 5000);
  EXPECT_GT(out[paper + 1], 60000);
}

}  // namespace
