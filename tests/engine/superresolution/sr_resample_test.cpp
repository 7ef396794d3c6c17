// SR resample: window of the destination size is copied also off column zero; two names give the
// same images; halving averages two by two blocks; interpolation repeats the last column and row;
// point sampler.
#include "superresolution/sr_resample.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<uint16_t> Ramp(int w, int h) {
  std::vector<uint16_t> v(size_t(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) v[(size_t(y) * w + x) * 3 + c] = uint16_t(x * 1000 + y * 10 + c);
  return v;
}

}  // namespace

TEST(SRResample, WindowOfTheDestinationSizeIsCopiedAlsoOffColumnZero) {
  const std::vector<uint16_t> src = Ramp(20, 10);
  std::vector<uint16_t> dst(5 * 4 * 3, 0);
  MP_SR_MT_zoomUpscaledPicture(5, 4, 5, 20, 10, 7, 3, 12, 7, src.data(), dst.data());
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) ASSERT_EQ(dst[(y * 5 + x) * 3], src[((y + 3) * 20 + x + 7) * 3]);
}

TEST(SRResample, TwoNamesGiveTheSameImages) {
  const std::vector<uint16_t> src = Ramp(40, 30);
  struct Case {
    float dw, dh;
  };
  for (const Case c : {Case{20, 15}, Case{25, 19}, Case{80, 60}}) {
    std::vector<uint16_t> a(size_t(c.dw) * size_t(c.dh) * 3, 1), b(a.size(), 2);
    MP_SR_MT_zoomUpscaledPicture(c.dw, c.dh, c.dw, 40, 30, 0, 0, 40, 30, src.data(), a.data());
    MP_SR_MT_zoomDownscaledPicture(c.dw, c.dh, c.dw, 40, 30, 0, 0, 40, 30, src.data(), b.data());
    EXPECT_EQ(a, b) << c.dw << "x" << c.dh;
  }
}

TEST(SRResample, HalvingAveragesTwoByTwoBlocks) {
  // Columns alternate 100 and 200: each output pixel averages a 2 x 2 block.
  std::vector<uint16_t> src(8 * 4 * 3);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x)
      for (int c = 0; c < 3; ++c) src[(y * 8 + x) * 3 + c] = x % 2 ? 200 : 100;
  std::vector<uint16_t> dst(4 * 2 * 3, 0);
  MP_SR_MT_zoomPreviewPictureAreaQuantize(4, 2, 4, 8, 4, 0, 0, 8, 4, src.data(), dst.data());
  ASSERT_EQ(dst.size(), size_t(4 * 2 * 3));
  for (uint16_t v : dst) ASSERT_EQ(v, 150);
}

TEST(SRResample, InterpolationRepeatsTheLastColumnAndRow) {
  const std::vector<uint16_t> src = Ramp(4, 3);
  std::vector<uint16_t> dst(8 * 6 * 3, 0);
  MP_SR_MT_zoomPreviewPictureInterpolate(8, 6, 8, 4, 3, 0, 0, 4, 3, src.data(), dst.data());
  // Column 7 samples x = 3.5: both taps clamp to column 3.
  EXPECT_EQ(dst[(0 * 8 + 7) * 3], src[(0 * 4 + 3) * 3]);
  EXPECT_EQ(dst[(5 * 8 + 0) * 3], src[(2 * 4 + 0) * 3]);
}

TEST(SRResample, PointSampler) {
  std::vector<uint16_t> img = {0, 65535, 1000, 65535, 0, 3000, 7, 7, 7, 7, 7, 7};  // 2 x 2
  float out[3];
  MP_SR_SampleBilinear(out, 1, 0, 2, 2, img.data());
  EXPECT_FLOAT_EQ(out[0], 1.0f);
  EXPECT_FLOAT_EQ(out[1], 0.0f);
  MP_SR_SampleBilinear(out, 0.5f, 0, 2, 2, img.data());
  EXPECT_NEAR(out[0], 0.5f, 1.0f / 65535.0f);
  EXPECT_NEAR(out[2], 2000.0f / 65535.0f, 1.0f / 65535.0f);
  MP_SR_SampleBilinear(out, 5.0f, 9.0f, 2, 2, img.data());  // clamped to the last pixel
  EXPECT_FLOAT_EQ(out[0], 7.0f / 65535.0f);
}
