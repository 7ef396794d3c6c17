// Threshold bitmaps: percentile classes, smoothing and congruence.

#include <gtest/gtest.h>

#include <vector>

#include "core/align_params.h"
#include "core/colormath.h"
#include "operators/hdr/threshold_bitmap.h"

namespace {

std::vector<uint16_t> Grey(const std::vector<uint16_t>& values) {
  std::vector<uint16_t> img;
  for (uint16_t v : values) img.insert(img.end(), {v, v, v});
  return img;
}

class ThresholdBitmap : public ::testing::Test {
 protected:
  void SetUp() override { MP_UI_SetLuminanceWeights(0.3f, 0.59f, 0.11f); }
  void TearDown() override { MP_UI_SetAlignMTBSize(4); }
};

TEST_F(ThresholdBitmap, ClassesFollowThePercentiles) {
  // A ramp of 100 grey levels: N = 4 cuts at 17, 50 and 83 %.
  std::vector<uint16_t> ramp;
  for (int i = 0; i < 100; ++i) ramp.push_back(uint16_t(i * 600));
  const auto img = Grey(ramp);
  struct Case {
    int size;
    int classAt[5];  // at pixels 0, 20, 55, 90, 99
  };
  const Case cases[] = {{2, {0, 0, 0, 0, 1}}, {4, {0, 1, 2, 3, 3}}, {6, {0, 1, 3, 5, 5}}, {3, {0, 1, 2, 3, 3}}};
  const int at[5] = {0, 20, 55, 90, 99};
  for (const Case& c : cases) {
    MP_UI_SetAlignMTBSize(c.size);
    std::vector<uint8_t> bmp(100);
    float low = -1, mid = -1, high = -1;
    MP_CalcMTB(-1, img.data(), bmp.data(), 100, 1, &low, &mid, &high);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(bmp[size_t(at[k])], c.classAt[k]) << c.size << " " << k;
    EXPECT_LT(low, mid);
    EXPECT_LT(mid, high);
  }
}

TEST_F(ThresholdBitmap, UniformAndMostlyBlackPictures) {
  MP_UI_SetAlignMTBSize(4);
  const auto uniform = Grey(std::vector<uint16_t>(64, 30000));
  std::vector<uint8_t> bmp(64);
  float low, mid, high;
  MP_CalcMTB(0, uniform.data(), bmp.data(), 8, 8, &low, &mid, &high);
  EXPECT_EQ(low, mid);
  EXPECT_EQ(mid, high);
  for (uint8_t b : bmp) EXPECT_EQ(b, 3);  // the top class of the one bin

  MP_UI_SetAlignMTBSize(2);
  std::vector<uint16_t> dark(100, 0);
  for (int i = 97; i < 100; ++i) dark[size_t(i)] = 60000;
  const auto img = Grey(dark);
  std::vector<uint8_t> bits(100);
  MP_CalcMTB(-1, img.data(), bits.data(), 10, 10, nullptr, nullptr, &high);
  EXPECT_EQ(high, 0.0f);
  for (uint8_t b : bits) EXPECT_EQ(b, 1);
}

TEST_F(ThresholdBitmap, SmoothingIsATruncatedBoxAverage) {
  // Below 5 x 5 the general window; from 5 x 5 the radius-2 fast path, in
  // rows of 16 values and a tail (any byte value, not only classes).
  struct Size {
    int w, h, values;
  };
  for (const Size& size : {Size{4, 4, 4}, Size{5, 5, 4}, Size{9, 7, 4}, Size{37, 6, 6}, Size{53, 9, 256}}) {
    const int w = size.w, h = size.h;
    std::vector<uint8_t> bmp(size_t(w * h)), scratch(bmp.size());
    for (size_t i = 0; i < bmp.size(); ++i) bmp[i] = uint8_t((i * 7 + i / 3 + i * i * 13) % size_t(size.values));
    const auto original = bmp;
    auto clampAt = [&](const std::vector<uint8_t>& b, int x, int y, int ww) {
      x = x < 0 ? 0 : (x >= ww ? ww - 1 : x);
      y = y < 0 ? 0 : (y >= h ? h - 1 : y);
      return int(b[size_t(y * ww + x)]);
    };
    std::vector<uint8_t> horizontal(bmp.size()), expected(bmp.size());
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        int s = 0;
        for (int k = -1; k <= 2; ++k) s += clampAt(original, x + k, y, w);
        horizontal[size_t(y * w + x)] = uint8_t(s / 4);
      }
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        int s = 0;
        for (int k = -1; k <= 2; ++k) s += clampAt(horizontal, x, y + k, w);
        expected[size_t(y * w + x)] = uint8_t(s / 4);
      }
    MP_SmoothMTB(w == 4 ? -1 : 0, 2, w, h, bmp.data(), scratch.data());
    EXPECT_EQ(bmp, expected) << w << " x " << h;
  }
  // One pixel wide: no window, nothing changes (and no division by zero).
  std::vector<uint8_t> column = {1, 0, 1, 1}, scratch(4);
  MP_SmoothMTB(-1, 2, 1, 4, column.data(), scratch.data());
  EXPECT_EQ(column, (std::vector<uint8_t>{1, 0, 1, 1}));
}

TEST_F(ThresholdBitmap, Congruence) {
  std::vector<uint8_t> a(5 * 5, 1), b = a;
  EXPECT_EQ(MP_CalcMTBCongruenceFull(a.data(), a.data(), 5, 5), 1.0f);
  EXPECT_EQ(MP_CalcMTBCongruenceFull(nullptr, a.data(), 5, 5), 0.0f);
  EXPECT_EQ(MP_CalcMTBCongruenceSampled(a.data(), nullptr, 5, 5), 0.0f);
  b[4] = 0;  // column 4 of row 0: sampled
  b[2] = 0;  // column 2: not sampled
  EXPECT_FLOAT_EQ(MP_CalcMTBCongruenceSampled(a.data(), b.data(), 5, 5), 3.0f / 4.0f);
  EXPECT_FLOAT_EQ(MP_CalcMTBCongruenceFull(a.data(), b.data(), 5, 5), 23.0f / 25.0f);
}

}  // namespace
