// Signed weight-adjust maps: blur, resampling, brushes and map jobs.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/tonemap_luts.h"
#include "mp_params.h"
#include "operators/hdr/signed_maps.h"

namespace {

std::unique_ptr<MP_Params> Blur(float radius, float passes) {
  auto p = std::make_unique<MP_Params>();
  p->p[0][0] = radius;
  p->p[1][0] = passes;
  return p;
}

TEST(SignedMaps, BoxBlurShiftsBeforeItMultiplies) {
  struct Case {
    int16_t value;
    float radius, passes;
    int16_t expected;
  };
  const Case cases[] = {{1000, 3, 1, 950},
                        {-100, 3, 1, -147},
                        {1000, 0.5f, 1, 1000},
                        {1000, 6, 2, int16_t(((((950 * 7) >> 8) * 9362 >> 8) * 7 >> 8) * 9362 >> 8)}};
  for (const Case& c : cases) {
    std::vector<int16_t> map(20 * 12, c.value);
    EXPECT_EQ(MP_BoxBlurSigned16(20, 12, map.data(), map.data(), 2, 2, Blur(c.radius, c.passes).get()), 0);
    EXPECT_EQ(map[5 * 20 + 10], c.expected) << c.value << " " << c.radius << " " << c.passes;
  }
}

TEST(SignedMaps, ZoomAveragesABoxAtEachCellsFirstPixel) {
  std::vector<int16_t> src(16 * 12), dst(4 * 3, -1);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 16; ++x) src[size_t(y * 16 + x)] = int16_t(x + 100 * y);
  MP_zoomSigned16MapRect(4, 3, 4, 16, 12, 0, 0, 16, 12, src.data(), dst.data());
  EXPECT_EQ(dst[0], 1 + 100 * 1);                                              // rows and columns 0 .. 2
  EXPECT_EQ(dst[1], 4 + 100 * 1);                                              // columns 2 .. 6
  EXPECT_EQ(dst[4 + 2], 8 + 100 * 4);                                          // rows 2 .. 6, columns 6 .. 10
  MP_zoomSigned16MapRect(4, 3, 4, 16, 12, 0, 0, 16, 12, nullptr, dst.data());  // no source: nothing
}

TEST(SignedMaps, PaintAddsAFallingDiscAndClamps) {
  std::vector<int16_t> map(41 * 41, 0);
  auto at = [&](int x, int y) { return map[size_t(y * 41 + x)]; };
  MP_PaintSigned16Circle(41, 41, 20, 20, map.data(), 10.0f, 1.0f);
  EXPECT_EQ(at(20, 20), 32766);
  EXPECT_EQ(at(25, 20), 24575);
  EXPECT_EQ(at(30, 20), 0);
  EXPECT_EQ(at(20, 10), 0);
  MP_PaintSigned16Circle(41, 41, 20, 20, map.data(), 10.0f, 2.0f);  // acts as 1, saturates
  EXPECT_EQ(at(20, 20), 32767);

  std::vector<int16_t> other(41 * 41, 0);
  MP_PaintSigned16Circle(41, 41, 20, 20, other.data(), 10.5f, 1.0f);
  EXPECT_EQ(other[20 * 41 + 20], 29720);
  std::vector<int16_t> neg(41 * 41, 0);
  MP_PaintSigned16Circle(41, 41, 20, 20, neg.data(), 10.0f, -1.0f);
  EXPECT_EQ(neg[20 * 41 + 20], -32766);
  MP_PaintSigned16Circle(41, 41, 20, 20, neg.data(), 10.0f, -1.0f);
  EXPECT_EQ(neg[20 * 41 + 20], -32767);
  // Centre 11 pixels left of the map with radius 10: nothing changes.
  std::vector<int16_t> zero(41 * 41, 0);
  MP_PaintSigned16Circle(41, 41, -11, 20, zero.data(), 10.0f, 1.0f);
  EXPECT_EQ(zero, std::vector<int16_t>(41 * 41, 0));
  MP_PaintSigned16Circle(41, 41, -5, 20, zero.data(), 10.0f, 1.0f);
  EXPECT_GT(zero[20 * 41 + 0], 0);
}

TEST(SignedMaps, SmoothBlendsTowardsTheBlur) {
  std::vector<int16_t> map(200 * 200, 1000);
  MP_SmoothSigned16Circle(200, 200, 100, 100, map.data(), 10.0f);
  EXPECT_EQ(map[100 * 200 + 100], 995);
  EXPECT_EQ(map[100 * 200 + 150], 1000);  // outside the disc
  std::vector<int16_t> zero(200 * 200, 0);
  MP_SmoothSigned16Circle(200, 200, 5, 5, zero.data(), 20.0f);
  EXPECT_EQ(zero, std::vector<int16_t>(200 * 200, 0));
}

TEST(SignedMaps, MapJobs) {
  MP_CalcHDRCurveLUT(0.5f);
  const int w = 3;
  std::vector<uint16_t> image = {0, 0, 0, 1000, 2000, 3000, 65535, 65535, 65535};
  std::vector<uint16_t> plane = {40000, 40000, 40000}, out(9, 7);
  std::vector<int16_t> map = {0, -100, 100};
  // Without a plane no image takes part: nothing is written.
  SSeriesMapJob job{w, image.data(), nullptr, map.data(), out.data(), nullptr};
  MP_CombineWeightedMapRows(&job, 0, 1);
  EXPECT_EQ(out, std::vector<uint16_t>(9, 7));
  job.plane = plane.data();
  MP_CombineWeightedMapRows(&job, 0, 1);
  for (size_t i = 0; i < 9; ++i) EXPECT_NEAR(out[i], image[i], 1) << i;

  MP_RenderLuminanceMapRows(&job, 0, 1);
  EXPECT_EQ(out[0], 65535);
  EXPECT_EQ(out[1], 0);
  EXPECT_EQ(out[2], 65535);
  EXPECT_GT(out[6], 60000);  // white: nearly red
  EXPECT_LT(out[7], 5000);
}

TEST(SignedMaps, MapToPlaneAddsTwiceTheMapHeldToSixteenBitsAndInverts) {
  const int w = 4;
  std::vector<uint16_t> image(size_t(w) * 2 * 3, 0), out(image.size(), 0);
  std::vector<uint16_t> plane = {1000, 60000, 100, 30000, 5, 65535, 0, 20000};
  std::vector<int16_t> map = {250, 32767, -100, 0, -3, 1, -32767, 7};
  const std::vector<uint16_t> sums = {1500, 65535, 0, 30000, 0, 65535, 0, 20014};
  std::vector<uint16_t> planeOut(8, 9);
  SSeriesMapJob job{w, image.data(), plane.data(), map.data(), nullptr, planeOut.data()};
  // Not an active job (no output image): nothing is written.
  MP_ApplySigned16MapRows(&job, 0, 2, false);
  EXPECT_EQ(planeOut, std::vector<uint16_t>(8, 9));

  job.outputImage = out.data();
  MP_ApplySigned16MapRows(&job, 1, 2, false);  // only the second row
  EXPECT_EQ(std::vector<uint16_t>(planeOut.begin(), planeOut.begin() + 4), std::vector<uint16_t>(4, 9));
  EXPECT_EQ(std::vector<uint16_t>(planeOut.begin() + 4, planeOut.end()),
            std::vector<uint16_t>(sums.begin() + 4, sums.end()));
  MP_ApplySigned16MapRows(&job, 0, 2, false);
  EXPECT_EQ(planeOut, sums);
  MP_ApplySigned16MapRows(&job, 0, 2, true);
  for (size_t i = 0; i < sums.size(); ++i) EXPECT_EQ(planeOut[i], 65535 - sums[i]) << i;
  EXPECT_EQ(out, std::vector<uint16_t>(out.size(), 0));  // the output image is only tested for presence
}

}  // namespace
