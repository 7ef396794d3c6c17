// SR big pattern test: step modes; flat results and tiny sources stay unpatterned; patterns change
// detailed blocks; weight sums never wrap; split views paint source and dividers; split views stay
// inside narrow images.
#include "superresolution/sr_bigpattern.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "superresolution/sr_images.h"
#include "superresolution/sr_memory.h"
#include "superresolution/sr_settings.h"
#include "superresolution/sr_splitscreen.h"

namespace {

using Image = std::vector<uint16_t>;

Image Stripes(int w, int h, int period, int seed) {
  Image im(size_t(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c)
        im[(size_t(y) * w + x) * 3 + c] =
            uint16_t(10000 + ((x + seed) % period) * 40000 / period + ((y * 7 + x * 3 + c * 5 + seed) % 11) * 300);
  return im;
}

class SRBigPatternTest : public ::testing::Test {
 protected:
  void SetUp() override {
    logging = MP_UI_GetLogging();
    MP_UI_SetLogging(0);
    MP_SR_ResetSettings();
  }
  void TearDown() override {
    MP_SR_FreeMemory();
    MP_SR_ResetSettings();
    MP_UI_SetLogging(logging);
  }
  // The render's result image holding `im` (W x H).
  uint16_t* Result(const Image& im, int W, int H) {
    EXPECT_EQ(MP_SR_AllocResultImage((W + 1) / 2, (H + 1) / 2, 0), 1);
    EXPECT_TRUE(MP_SR_SetResultSize(W, H));
    uint16_t* r = MP_SR_GetResultImage(nullptr, nullptr);
    std::copy(im.begin(), im.end(), r);
    return r;
  }
  Image Take(int W, int H) {
    const uint16_t* r = MP_SR_GetResultImage(nullptr, nullptr);
    return Image(r, r + size_t(W) * H * 3);
  }
  int logging = 1;
};

}  // namespace

TEST_F(SRBigPatternTest, StepModes) {
  EXPECT_EQ(MP_SR_BigPatternStep(1, 6, 9), 1);
  EXPECT_EQ(MP_SR_BigPatternStep(2, 6, 9), 3);
  EXPECT_EQ(MP_SR_BigPatternStep(2, 1, 9), 1);
  EXPECT_EQ(MP_SR_BigPatternStep(3, 6, 9), 6);
  EXPECT_EQ(MP_SR_BigPatternStep(4, 6, 9), 12);
  EXPECT_EQ(MP_SR_BigPatternStep(0, 6, 9), 9);
}

TEST_F(SRBigPatternTest, FlatResultsAndTinySourcesStayUnpatterned) {
  const int W = 24, H = 16;
  const Image flat(size_t(W) * H * 3, 20000);
  Result(flat, W, H);
  Image src = Stripes(12, 8, 5, 0);
  g_SR.renderSource = src.data();
  g_SR.renderSourceWidth = 12;
  g_SR.renderSourceHeight = 8;
  g_SR.SRbps = 3;  // r = 1 and 2
  g_SR.SRbpbw = 2;
  MP_SR_ApplyBigPatterns();
  EXPECT_EQ(Take(W, H), flat);
  // A 2 x 2 source is too small for r = 1.
  const Image striped = Stripes(W, H, 4, 1);
  Result(striped, W, H);
  Image tiny = Stripes(2, 2, 2, 0);
  g_SR.renderSource = tiny.data();
  g_SR.renderSourceWidth = 2;
  g_SR.renderSourceHeight = 2;
  g_SR.SRbps = 1;
  MP_SR_ApplyBigPatterns();
  EXPECT_EQ(Take(W, H), striped);
}

TEST_F(SRBigPatternTest, PatternsChangeDetailedBlocks) {
  const int W = 40, H = 24;
  const Image result = Stripes(W, H, 6, 2);
  Result(result, W, H);
  Image src = Stripes(30, 20, 6, 0);
  g_SR.renderSource = src.data();
  g_SR.renderSourceWidth = 30;
  g_SR.renderSourceHeight = 20;
  g_SR.SRbps = 2;  // r = 2
  g_SR.SRbpgs = 1;
  g_SR.SRbpvh = 511;
  g_SR.SRbpbm = 7;
  g_SR.SRbppw = 1;
  MP_SR_ApplyBigPatterns();
  const Image out = Take(W, H);
  EXPECT_NE(out, result);
  double diff = 0;
  for (size_t i = 0; i < out.size(); ++i) diff += std::abs(int(out[i]) - int(result[i]));
  EXPECT_LT(diff / double(out.size()), 4000.0);  // brightness from similar blocks
}

// A huge base weight brings the 16-bit weight sums to their limit; a
// pattern that would carry a sum past 65535 is left out instead of wrapping
// it to a small weight (and the pixel to garbage).
TEST_F(SRBigPatternTest, WeightSumsNeverWrap) {
  const int W = 40, H = 24;
  const Image result = Stripes(W, H, 6, 2);
  Result(result, W, H);
  Image src = Stripes(30, 20, 6, 0);
  g_SR.renderSource = src.data();
  g_SR.renderSourceWidth = 30;
  g_SR.renderSourceHeight = 20;
  g_SR.SRbps = 1 | 2 | 4;  // r = 1, 2, 3: c = 3
  g_SR.SRbpgs = 1;
  g_SR.SRbpvh = 511;
  g_SR.SRbpbm = 0;      // every laid pixel weighs r
  g_SR.SRbpbw = 21840;  // 3 x 21840 = 65520: 15 below the limit
  MP_SR_ApplyBigPatterns();
  const Image out = Take(W, H);
  // Dominated by the result's own weight: close to the result everywhere.
  int worst = 0;
  for (size_t i = 0; i < out.size(); ++i) worst = std::max(worst, std::abs(int(out[i]) - int(result[i])));
  EXPECT_LT(worst, 200);
}

TEST_F(SRBigPatternTest, SplitViewsPaintSourceAndDividers) {
  const int W = 1000, H = 4;
  Image src(size_t(100) * 2 * 3);
  for (int i = 0; i < 200; ++i)
    for (int c = 0; c < 3; ++c) src[size_t(i) * 3 + c] = uint16_t(100 * (i % 100));
  g_SR.renderSource = src.data();
  g_SR.renderSourceWidth = 100;
  g_SR.renderSourceHeight = 2;
  const Image base(size_t(W) * H * 3, 1000);
  auto at = [&](const Image& im, int x, int y) { return int(im[(size_t(y) * W + x) * 3]); };

  Result(base, W, H);
  MP_SR_MT_SplitScreenSide(1);
  Image out = Take(W, H);
  EXPECT_EQ(at(out, 200, 1), 100 * 20);  // source column 20
  EXPECT_EQ(at(out, 498, 1), ((100 * 49) >> 1) + 32767);
  EXPECT_EQ(at(out, 499, 1), ((100 * 49) >> 1) + 32767);
  EXPECT_EQ(at(out, 500, 1), 1000);

  Image numbered(size_t(W) * H * 3);
  for (int i = 0; i < W * H * 3; ++i) numbered[size_t(i)] = uint16_t((i / 3) % W);
  Result(numbered, W, H);
  MP_SR_MT_SplitScreenCentre(2);
  out = Take(W, H);
  EXPECT_EQ(at(out, 999, 0), 749);  // the middle half moved right
  EXPECT_EQ(at(out, 501, 0), 251);
  EXPECT_EQ(at(out, 0, 0), 100 * 25);              // source column 25 at x = 250
  EXPECT_EQ(at(out, 500, 0), (250 >> 1) + 32767);  // the divider on the moved column

  // The inset: source rows at the bottom, top row and right column brightened.
  Result(base, W, H);
  MP_SR_MT_SplitScreenInset(4);
  out = Take(W, H);
  EXPECT_EQ(at(out, 5, 3), 500);
  EXPECT_EQ(at(out, 5, 2), (500 >> 1) + 32767);
  EXPECT_EQ(at(out, 99, 3), ((100 * 99) >> 1) + 32767);
  EXPECT_EQ(at(out, 100, 3), 1000);
  EXPECT_EQ(at(out, 5, 1), 1000);
}

TEST_F(SRBigPatternTest, SplitViewsStayInsideNarrowImages) {
  Image src(3 * 2 * 3, 40000);
  g_SR.renderSource = src.data();
  g_SR.renderSourceWidth = 3;
  g_SR.renderSourceHeight = 2;
  for (int W : {1, 2, 3}) {
    // The buffer holds more than W x 4 pixels: writes left of column 0 would
    // land in the row above, or before the buffer.
    ASSERT_EQ(MP_SR_AllocResultImage(4, 4, 0), 1);
    uint16_t* r = MP_SR_GetResultImage(nullptr, nullptr);
    for (int i = 0; i < 8 * 8 * 3; ++i) r[i] = 1000;
    ASSERT_TRUE(MP_SR_SetResultSize(W, 4));
    MP_SR_MT_SplitScreenSide(1);
    const int n = W / 2;  // columns from the split on keep the enlargement
    for (int y = 0; y < 4; ++y)
      for (int x = n; x < W; ++x) EXPECT_EQ(r[(size_t(y) * W + x) * 3], 1000) << W << " " << x << " " << y;
    MP_SR_MT_SplitScreenCentre(2);
    MP_SR_MT_SplitScreenInset(4);
    for (int i = W * 4 * 3; i < 8 * 8 * 3; ++i) ASSERT_EQ(r[i], 1000) << W;
  }
}
