// Hue, saturation and value; hue sectors; vignette and centre light;
// percentile points and white balance; highlights: the worked cases of the
// operators' definitions and the mended faults.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/operators/op_fixture.h"
#include "operators/tools/tools.h"

using namespace optest;

namespace {

BlockMaker Rows(std::vector<float> values, int layerRow, std::function<void(MP_Params*)> more = {}) {
  return [=] {
    auto b = Block();
    for (size_t r = 0; r < values.size(); ++r) b->p[r][0] = values[r];
    if (more) more(b.get());
    Layer(b.get(), layerRow, 0, 100);
    return b;
  };
}

TEST(HSLShifts, GreyGetsTheFaintRedCastAndHalfTurnsAgree) {
  const Image grey = Flat(1, 1, 30000, 30000, 30000);
  const auto mask = [](MP_Params* p) { FlatCurve(p, 3, 1.0f); };
  const Image out = RunSep(&MP_calcPixelHSL, grey, 1, 1, Rows({0.5f, 0.5f, 0.5f}, 4, mask));
  EXPECT_NEAR(int(out[0]), 29999, 1);
  EXPECT_NEAR(int(out[0]) - int(out[1]), 66, 1);
  EXPECT_EQ(out[1], out[2]);
  const Image src = Textured(20, 8);
  // -180 and +180 degrees agree up to the float wrap of the hue.
  const Image minus = RunSep(&MP_calcPixelHSL, src, 20, 8, Rows({0.0f, 0.5f, 0.5f}, 4, mask));
  const Image plus = RunSep(&MP_calcPixelHSL, src, 20, 8, Rows({1.0f, 0.5f, 0.5f}, 4, mask));
  for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(int(minus[i]), int(plus[i]), 1);
  // 120 degrees: red becomes green on the RGB wheel, yellow on the RYB wheel.
  const Image red = Flat(1, 1, 60000, 0, 0);
  const Image g = RunSep(&MP_calcPixelHSL, red, 1, 1, Rows({0.5f + 1.0f / 3.0f, 0.5f, 0.5f}, 4, mask));
  EXPECT_GT(g[1], 59000);
  EXPECT_LT(g[0], 1000);
  const Image y = RunSep(&MP_calcPixelRYBHSL, red, 1, 1, Rows({0.5f + 1.0f / 3.0f, 0.5f, 0.5f}, 4, mask));
  EXPECT_NEAR(int(y[0]), int(y[1]), 800);
  EXPECT_LT(y[2], 1000);
}

TEST(HSLShifts, AdjustLeavesDistantHuesAndMovesTheTarget) {
  const auto target = [](MP_Params* p) { p->p[4][2] = 1.0f, p->p[4][3] = 0.0f, p->p[4][4] = 0.0f; };
  const BlockMaker mk = Rows({0.5f, 0.5f, 0.9f, 1.0f}, 5, target);  // T = 0.95, brighter
  const Image blue = Flat(1, 1, 0, 0, 50000);
  EXPECT_EQ(RunSep(&MP_calcPixelAdjustHSL, blue, 1, 1, mk)[2], RoundTrip(50000));
  const Image red = Flat(1, 1, 65535, 0, 0);
  EXPECT_EQ(RunSep(&MP_calcPixelAdjustHSL, red, 1, 1, mk)[0], 65535);
  const Image darker = Flat(1, 1, 40000, 0, 0);
  EXPECT_GT(RunSep(&MP_calcPixelAdjustHSL, darker, 1, 1,
                   Rows({0.5f, 0.5f, 0.9f, 1.0f}, 5, [](MP_Params* p) { p->p[4][2] = 40000.0f / 65535.0f; }))[0],
            40000);
}

TEST(HueSectors, NeutralRowsKeepColoursAndBlack) {
  const Image src = Textured(30, 10);
  const std::vector<float> neutral(6, 0.5f);
  const Image shifted = RunSep(&MP_calcPixelHueShift, src, 30, 10, Rows(neutral, 6));
  EXPECT_LT(MeanAbsDiff(shifted, src), 3.0);
  const Image black = Flat(4, 1, 0, 0, 0);
  EXPECT_EQ(RunSep(&MP_calcPixelHueShift, black, 4, 1, Rows(std::vector<float>(6, 0.9f), 6)), black);
  EXPECT_EQ(RunSep(&MP_calcPixelHueExpose, black, 4, 1, Rows(std::vector<float>(6, 0.9f), 6)), black);
  // Exposure 0 still scales by l / (l + 0.001).
  const Image grey = Flat(1, 1, 32768, 32768, 32768);
  const Image e = RunSep(&MP_calcPixelHueExpose, grey, 1, 1, Rows(neutral, 6));
  EXPECT_NEAR(double(e[0]) / 32768.0, 0.998, 0.0005);
  // A fully saturated red at the sector centre: e = -1 gives black.
  std::vector<float> darkRed = neutral;
  darkRed[0] = 0.0f;
  EXPECT_EQ(RunSep(&MP_calcPixelHueExpose, Flat(1, 1, 50000, 0, 0), 1, 1, Rows(darkRed, 6))[0], 0);
}

TEST(Vignette, NeutralCentreAndTheInfiniteGain) {
  const Image src = Textured(31, 21);
  const auto centre = [](MP_Params* p) { p->p[3][0] = 0.5f, p->p[3][1] = 0.5f; };
  const Image out = RunSep(&MP_calcPixelVignette, src, 31, 21, Rows({0.5f, 0.5f, 0.0f}, 5, centre));
  for (size_t i = 0; i < src.size(); ++i) ASSERT_EQ(out[i], src[i] == 0 ? 1 : src[i]);
  // Darkening at the very centre (dx = dy = 0) keeps the value.
  Image dot = Flat(3, 3, 20000, 20000, 20000);
  const auto tinted = [](MP_Params* p) { p->p[3][0] = 1.0f / 3.0f, p->p[3][1] = 1.0f / 3.0f, p->p[4][0] = 1.0f; };
  EXPECT_NEAR(int(RunSep(&MP_calcPixelVignette, dot, 3, 3, Rows({0.0f, 1.0f, 0.0f}, 5, tinted))[4 * 3]), 20000, 1);
  // Brightening with the steepest fall-off reaches Tv = 0 at the border: the
  // plain worker saturates, the blend worker stays defined for black.
  const Image edge = {0, 0, 0, 100, 100, 100};
  const auto far = [](MP_Params* p) { p->p[3][0] = -5.0f, p->p[3][1] = -5.0f; };
  const Image plain = RunSep(&MP_calcPixelVignette, edge, 2, 1, Rows({1.0f, 1.0f, 0.0f}, 5, far));
  EXPECT_EQ(plain[3], 65535);
  auto blend = [&] {
    auto b = Rows({1.0f, 1.0f, 0.0f}, 5, far)();
    b->p[5][1] = 99.0f;
    return b;
  };
  const Image blended = RunSep(&MP_calcPixelVignette, edge, 2, 1, blend);
  EXPECT_EQ(blended[0], 0);
  EXPECT_GT(blended[3], 60000);
}

TEST(CenterLight, NeutralAndWhiteOutside) {
  const Image src = Textured(25, 15);
  const auto centre = [](MP_Params* p) { p->p[3][0] = 0.5f, p->p[3][1] = 0.5f; };
  EXPECT_EQ(RunSep(&MP_calcPixelCenterLight, src, 25, 15, Rows({0.5f, 0.5f, 0.0f}, 4, centre)), RoundTrip(src));
  const auto corner = [](MP_Params* p) { p->p[3][0] = 0.0f, p->p[3][1] = 0.0f; };
  const Image out =
      RunSep(&MP_calcPixelCenterLight, Flat(25, 15, 0, 100, 9000), 25, 15, Rows({0.5f, 1.0f, 0.0f}, 4, corner));
  EXPECT_EQ(out[(15 * 25 - 1) * 3], 65535);
}

TEST(PercentilePoints, GreyTurnsWhiteAndBlackStays) {
  const Image grey = Flat(8, 8, 20000, 20000, 20000);
  const Image w = RunSep(&MP_calcPixelpercentbwpoint, grey, 8, 8, Rows({0.3f, 0.5f, 0.8f}, 3));
  EXPECT_GT(w[0], 65000);
  const Image black = Flat(8, 8, 0, 0, 0);
  EXPECT_EQ(RunSep(&MP_calcPixelpercentbwpoint, black, 8, 8, Rows({0.3f, 0.5f, 0.8f}, 3)), black);
  // A ramp: the darkest pixels (below the black point) turn black, the brightest white.
  Image ramp(64 * 3);
  for (int i = 0; i < 64; ++i) ramp[3 * i] = ramp[3 * i + 1] = ramp[3 * i + 2] = uint16_t(i * 1000);
  const Image r = RunSep(&MP_calcPixelpercentbwpoint, ramp, 64, 1, Rows({0.8f, 0.5f, 0.8f}, 3));
  EXPECT_EQ(r[3], 0);
  EXPECT_GT(r[63 * 3], 60000);
}

TEST(WhiteBalance, GainsOfTheDefinition) {
  const auto picked = [](float r, float g, float b) {
    return [=](MP_Params* p) { p->p[0][2] = r, p->p[0][3] = g, p->p[0][4] = b; };
  };
  const Image white = Flat(1, 1, 65535, 65535, 65535);
  EXPECT_EQ(RunSep(&MP_calcPixelWhitebalance, white, 1, 1, Rows({}, 1, picked(0.5f, 0.5f, 0.5f)))[0], 65534);
  auto blendBlock = [&] {
    auto b = Rows({}, 1, picked(0.5f, 0.5f, 0.5f))();
    b->p[1][1] = 99.999f;
    return b;
  };
  EXPECT_EQ(RunSep(&MP_calcPixelWhitebalance, Flat(1, 1, 30000, 30000, 30000), 1, 1, blendBlock)[0],
            RoundTrip(30000));
  const Image out = RunSep(&MP_calcPixelWhitebalance, Flat(1, 1, 30000, 30000, 30000), 1, 1,
                           Rows({}, 1, picked(1.0f, 0.5f, 0.5f)));
  EXPECT_NEAR(out[0] / 30000.0, 0.4444, 0.001);
  EXPECT_NEAR(out[1] / 30000.0, 1.3611, 0.001);
}

TEST(Highlights, RecoverNeutralBlackAndSeparateBuffers) {
  const Image grey = Flat(10, 10, 50000, 50000, 50000);
  const Image g = RunSep(&MP_calcPixelHighlightRecover, grey, 10, 10, Rows({0.0f, 0.5f, 1.0f}, 3));
  for (uint16_t v : g) ASSERT_NEAR(int(v), 50000, 4);  // four rounds of c or one lower
  const Image black = Flat(10, 10, 0, 0, 0);
  EXPECT_EQ(RunSep(&MP_calcPixelHighlightRecover, black, 10, 10, Rows({0.9f, 0.5f, 1.0f}, 3)), black);
  // Separate buffers: the source is processed, whatever the destination held.
  const Image src = Textured(20, 12);
  MP_SetEngineThreadCount(3);
  Image s = src, d(src.size(), 777);
  auto p = Rows({0.9f, 0.3f, 1.0f}, 3)();
  MP_calcPixelHighlightRecover(20, 12, s.data(), d.data(), 6, 6, p.get());
  EXPECT_EQ(d, RunInPlace(&MP_calcPixelHighlightRecover, src, 20, 12, Rows({0.9f, 0.3f, 1.0f}, 3)));
  EXPECT_LT(MeanAbsDiff(d, src), MeanAbsDiff(d, Image(src.size(), 777)));
}

TEST(Highlights, ProtectKeepsBlackAndWhiteAndRepeats) {
  const Image bw = {0, 0, 0, 65535, 65535, 65535};
  EXPECT_EQ(RunSep(&MP_calcPixelHighlightProtect, bw, 2, 1, Rows({1.0f, 1.0f, 0.5f}, 3)), bw);
  const Image src = Flat(4, 4, 50000, 45000, 40000);
  const Image once = RunSep(&MP_calcPixelHighlightProtect, src, 4, 4, Rows({0.0f, 0.8f, 0.5f}, 3));
  const Image ten = RunSep(&MP_calcPixelHighlightProtect, src, 4, 4, Rows({1.0f, 0.8f, 0.5f}, 3));
  EXPECT_NE(once, src);
  EXPECT_GT(MeanAbsDiff(ten, src), MeanAbsDiff(once, src));
}

}  // namespace
