// Image stats: average border colour; average luminance; luminance minimum and maximum; white
// balance; fit to megapixels; congruence with a half turn; detail score; mirrors; thread probe.
#include "image/image_stats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/colormath.h"
#include "core/parameters.h"
#include "image_fixtures.h"

using namespace vexo_test;

namespace {

// Sets the luminance weights for one test and restores them.
struct WeightsGuard {
  float r, g, b;
  WeightsGuard(float nr, float ng, float nb) {
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    MP_UI_SetLuminanceWeights(nr, ng, nb);
  }
  ~WeightsGuard() { MP_UI_SetLuminanceWeights(r, g, b); }
};

std::vector<uint8_t> BGRA(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
  std::vector<uint8_t> px(size_t(w) * h * 4);
  for (size_t i = 0; i < px.size(); i += 4) {
    px[i] = b;
    px[i + 1] = g;
    px[i + 2] = r;
    px[i + 3] = 255;
  }
  return px;
}

}  // namespace

TEST(ImageStats, AverageBorderColour) {
  // A 100 x 100 picture with a 4-pixel red frame around grey: the strips
  // (4 wide) see only the frame.
  std::vector<uint8_t> px = BGRA(100, 100, 90, 90, 90);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x)
      if (x < 4 || y < 4 || x >= 96 || y >= 96) {
        px[(y * 100 + x) * 4 + 2] = 200;
        px[(y * 100 + x) * 4 + 1] = 10;
        px[(y * 100 + x) * 4 + 0] = 20;
      }
  uint8_t r = 0, g = 0, b = 0;
  MP_GetAverageBorderColor(100, 100, px.data(), &r, &g, &b);
  EXPECT_EQ(r, 200);
  EXPECT_EQ(g, 10);
  EXPECT_EQ(b, 20);
  // Images too small for a strip (a quotient by zero samples before) are
  // their own border; a null image is black.
  for (int side : {1, 16, 24}) {
    const std::vector<uint8_t> tiny = BGRA(side, side, 7, 77, 177);
    MP_GetAverageBorderColor(side, side, tiny.data(), &r, &g, &b);
    EXPECT_EQ(r, 7) << side;
    EXPECT_EQ(g, 77) << side;
    EXPECT_EQ(b, 177) << side;
  }
  MP_GetAverageBorderColor(16, 16, nullptr, &r, &g, &b);
  EXPECT_EQ(r + g + b, 0);
  MP_GetAverageBorderColor(16, 16, px.data(), nullptr, nullptr, nullptr);  // outputs skipped
}

// Rows made on request give the sampled average of the whole image, to the
// bit, and only every fourth row is asked for.
TEST(ImageStats, AverageLuminanceOfRowsIsTheSampledAverage) {
  for (auto [w, h] : {std::pair{57, 43}, std::pair{3, 3}, std::pair{64, 9}, std::pair{1, 17}}) {
    SCOPED_TRACE(testing::Message() << w << " x " << h);
    const Image48 noise = NoiseRGB48(w, h);
    std::vector<int64_t> asked;
    const float rows = MP_UI_GetAverageLuminanceOfRows(float(w), float(h), [&](int64_t y) {
      asked.push_back(y);
      return noise.data() + y * w * 3;
    });
    EXPECT_EQ(rows, MP_UI_GetAverageLuminance(float(w), float(h), noise.data()));
    ASSERT_EQ(asked.size(), size_t((h + 3) / 4));
    for (size_t k = 0; k < asked.size(); ++k) EXPECT_EQ(asked[k], int64_t(k) * 4);
  }
  EXPECT_EQ(MP_UI_GetAverageLuminanceOfRows(8, 8, [](int64_t) { return static_cast<const uint16_t*>(nullptr); }),
            0.0f);
}

TEST(ImageStats, AverageLuminance) {
  WeightsGuard weights(0.3333f, 0.3334f, 0.3333f);
  const Image48 white = FlatRGB48(40, 24, 65535), black = FlatRGB48(40, 24, 0);
  EXPECT_EQ(MP_UI_GetAverageLuminanceExact(40, 24, white.data()), 1.0f);
  EXPECT_EQ(MP_UI_GetAverageLuminanceExact(40, 24, black.data()), 0.0f);
  EXPECT_EQ(MP_MT_GetAverageLuminance(40, 24, white.data()), 1.0f);
  EXPECT_EQ(MP_UI_GetAverageLuminanceExact(40, 24, nullptr), 0.0f);
  // Sampled: integer weights trunc(w * 256) = 85 each, so a white sample is
  // (65535 * 255) >> 8 = 65279, over 65536.
  const float sample = 65279.0f * 1.5258789e-5f;
  EXPECT_FLOAT_EQ(MP_UI_GetAverageLuminance(40, 24, white.data()), sample);
  // Below 4 pixels a side the quarter product is 0: the samples divide instead.
  EXPECT_FLOAT_EQ(MP_UI_GetAverageLuminance(3, 3, white.data()), sample);
  EXPECT_EQ(MP_UI_GetAverageLuminance(0, 3, white.data()), 0.0f);

  const Image48 noise = NoiseRGB48(57, 43);
  const float exact = MP_UI_GetAverageLuminanceExact(57, 43, noise.data());
  float lum, r, g, b;
  MP_MT_GetAverageLuminanceRGB(57, 43, noise.data(), &lum, &r, &g, &b);
  EXPECT_NEAR(lum, exact, 1e-6f);
  EXPECT_NEAR(lum, r * 0.3333f + g * 0.3334f + b * 0.3333f, 1e-6f);
  // The row sums are added in row order: any thread count gives the same bits.
  const auto runs = OneAndManyThreads<std::vector<float>>([&] {
    std::vector<float> v(5);
    MP_MT_GetAverageLuminanceRGB(57, 43, noise.data(), &v[0], &v[1], &v[2], &v[3]);
    v[4] = MP_MT_GetAverageLuminance(57, 43, noise.data());
    return v;
  });
  EXPECT_EQ(runs.first, runs.second);
  // Wide rows (30000 pixels and more) accumulate per pixel.
  const Image48 wide = FlatRGB48(30000, 2, 65535);
  EXPECT_NEAR(MP_UI_GetAverageLuminanceExact(30000, 2, wide.data()), 1.0f, 1e-4f);
  EXPECT_NEAR(MP_MT_GetAverageLuminance(30000, 2, wide.data()), 1.0f, 1e-4f);
  MP_MT_GetAverageLuminanceRGB(40, 24, nullptr, &lum, &r, &g, &b);
  EXPECT_EQ(lum + r + g + b, 0.0f);
}

TEST(ImageStats, LuminanceMinimumAndMaximum) {
  WeightsGuard weights(0.3333f, 0.3334f, 0.3333f);
  struct BandCase {
    int threads;
    float pixels;
    int bands;
  };
  for (const BandCase& c :
       {BandCase{16, 300 * 300, 1}, BandCase{16, 600 * 600, 4}, BandCase{16, 2000 * 2000, 16},
        BandCase{16, 200000, 2}, BandCase{16, 900000, 8}, BandCase{3, 900000, 3}, BandCase{100, 4e6f, 64}})
    EXPECT_EQ(MP_LuminanceMinMaxBandCount(c.threads, c.pixels), c.bands) << c.pixels;

  const Image48 grey = FlatRGB48(30, 20, 32768);
  float lo, hi;
  MP_GetLuminanceMinMax(30, 20, grey.data(), &lo, &hi);
  EXPECT_EQ(lo, hi);
  EXPECT_NEAR(lo, 0.5f, 1e-3f);
  MP_GetLuminanceMinMax(30, 0, grey.data(), &lo, &hi);
  EXPECT_FLOAT_EQ(lo, 2147483647.0f / 1073725440.0f);
  EXPECT_EQ(hi, 0.0f);
  MP_MT_GetLuminanceMinMax(30, 20, nullptr, &lo, &hi);
  EXPECT_FLOAT_EQ(lo, 2147483647.0f / 1073725440.0f);

  EngineGuard guard;
  MP_SetEngineThreadCount(16);
  const Image48 noise = NoiseRGB48(700, 400);  // 280,000 pixels: 4 bands
  float mlo, mhi;
  MP_GetLuminanceMinMax(700, 400, noise.data(), &lo, &hi);
  MP_MT_GetLuminanceMinMax(700, 400, noise.data(), &mlo, &mhi);
  EXPECT_EQ(lo, mlo);
  EXPECT_EQ(hi, mhi);
  EXPECT_LT(lo, hi);
}

TEST(ImageStats, WhiteBalance) {
  struct Case {
    float kelvin, r, g, b;
  };
  for (const Case& c :
       {Case{6500, 1.0f, 0.998f, 1.0f}, Case{2000, 1.0f, 0.288f, 0.0115f}, Case{1500, 1.0f, 0.179f, 0.0f}}) {
    float r, g, b;
    MP_GetWhiteValueFromTemperature(c.kelvin, &r, &g, &b);
    EXPECT_NEAR(r, c.r, 1e-3f) << c.kelvin;
    EXPECT_NEAR(g, c.g, 1e-3f) << c.kelvin;
    EXPECT_NEAR(b, c.b, 1e-3f) << c.kelvin;
  }
  float r, g, b;
  MP_GetWhiteValueFromTemperature(0.0f, &r, &g, &b);
  EXPECT_EQ(r + g + b, 0.0f);

  // From a picture: the averages of the samples, printed whatever the log says.
  EngineGuard guard;
  MP_UI_SetLogging(0);
  const Image48 img = MakeRGB48(20, 9, [](int x, int, int c) {
    return uint16_t(x < 16 ? 13107 * (c + 1) : 0);  // x = 16 is never sampled (x < w - 4)
  });
  testing::internal::CaptureStdout();
  MP_GetWhiteValueFromPicture(20, 9, img.data(), &r, &g, &b);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, "MP_GetWhiteValueFromPicture: 0.200000 - 0.400000 - 0.600000 \r\n");
  EXPECT_NEAR(r, 0.2f, 1e-6f);
  EXPECT_NEAR(b, 0.6f, 1e-6f);
  testing::internal::CaptureStdout();
  MP_GetWhiteValue(-1.0f, 20, 9, img.data(), &r, &g, &b);  // below 0: the picture, squared
  // No sample (4 pixels wide or less): neutral factors instead of 0 / 0.
  MP_GetWhiteValue(-1.0f, 4, 9, img.data(), nullptr, &g, nullptr);
  testing::internal::GetCapturedStdout();
  EXPECT_NEAR(r, 0.04f, 1e-6f);
  EXPECT_EQ(g, 1.0f);
}

TEST(ImageStats, FitToMegapixels) {
  const float saved = MP_UI_GetScalingFactor();
  float w, h, s;
  MP_FitSizeToMegapixels(4000, 3000, 1.0f, &w, &h, &s);
  EXPECT_EQ(w, 1154.0f);
  EXPECT_EQ(h, 865.0f);
  EXPECT_NEAR(s, 0.28864f, 1e-5f);
  EXPECT_NEAR(MP_UI_GetScalingFactor(), 0.28864f, 1e-5f);
  MP_FitSizeToMegapixels(800, 600, 1.0f, &w, &h, &s);
  EXPECT_EQ(w, 800.0f);
  EXPECT_EQ(h, 600.0f);
  EXPECT_EQ(s, 1.0f);
  EXPECT_EQ(MP_UI_GetScalingFactor(), 1.0f);
  MP_FitSizeToMegapixels(0, 0, 1.0f, &w, &h, &s);
  EXPECT_EQ(s, 1.0f);
  MP_UI_SetScalingFactor(saved);
}

TEST(ImageStats, CongruenceWithAHalfTurn) {
  constexpr int w = 31, h = 12;
  std::vector<uint8_t> a(w * h), sym(w * h);
  for (int i = 0; i < w * h; ++i) a[i] = uint8_t(Noise(i, 0, 0) & 1);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) sym[y * w + x] = a[y * w + x] | a[(h - 1 - y) * w + (w - 1 - x)];
  float same = -1, turned = -1;
  MP_MT_CalcCongruence180(a.data(), a.data(), w, h, &same, &turned);
  EXPECT_EQ(same, 1.0f);
  EXPECT_LT(turned, 0.9f);
  MP_MT_CalcCongruence180(sym.data(), sym.data(), w, h, &same, &turned);
  EXPECT_EQ(same, 1.0f);
  EXPECT_EQ(turned, 1.0f);
  same = turned = -1;
  MP_MT_CalcCongruence180(nullptr, a.data(), w, h, &same, &turned);
  EXPECT_EQ(same, -1.0f);
  MP_MT_CalcCongruence180(a.data(), a.data(), 0, h, &same, &turned);  // no pixel: 0, not 0 / 0
  EXPECT_EQ(same, 0.0f);
  EXPECT_EQ(turned, 0.0f);
}

TEST(ImageStats, DetailScore) {
  const int w = 64, h = 48;
  const Image48 flat = FlatRGB48(w, h, 20000), noise = NoiseRGB48(w, h);
  const std::vector<uint16_t> weights(w * h, 65535);
  EXPECT_EQ(MP_MT_ComparePicturesStat(flat.data(), weights.data(), w, h), 0.0);
  const double textured = MP_MT_ComparePicturesStat(noise.data(), weights.data(), w, h);
  EXPECT_GT(textured, 0.0);
  const std::vector<uint16_t> half(w * h, 32768);
  EXPECT_NEAR(MP_MT_ComparePicturesStat(noise.data(), half.data(), w, h), textured * 32768 / 65535,
              textured * 1e-6);
  const auto runs =
      OneAndManyThreads<double>([&] { return MP_MT_ComparePicturesStat(noise.data(), weights.data(), w, h); });
  EXPECT_EQ(runs.first, runs.second);
  // Too small for a sample, and missing planes: 0.
  EXPECT_EQ(MP_MT_ComparePicturesStat(noise.data(), weights.data(), 2, 1), 0.0);
  EXPECT_EQ(MP_MT_ComparePicturesStat(nullptr, weights.data(), w, h), 0.0);
}

TEST(ImageStats, Mirrors) {
  EngineGuard guard;
  for (auto [w, h] : {std::pair{7, 5}, std::pair{8, 6}, std::pair{1, 3}, std::pair{300, 201}}) {
    const Image48 src = NoiseRGB48(w, h);
    Image48 lr = src, tb = src;
    MP_SetEngineThreadCount(7);
    MP_MT_MirrorHorizontal(lr.data(), w, h);
    MP_MT_MirrorVertical(tb.data(), w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c) {
          ASSERT_EQ(Px(lr, w, x, y)[c], Px(src, w, w - 1 - x, y)[c]);
          ASSERT_EQ(Px(tb, w, x, y)[c], Px(src, w, x, h - 1 - y)[c]);  // odd h: middle row stays
        }
  }
  // A cancel request stops the bands before they start.
  const Image48 src = NoiseRGB48(9, 9);
  Image48 img = src;
  MP_UI_SetCancelRequest(1);
  MP_MT_MirrorHorizontal(img.data(), 9, 9);
  MP_MT_MirrorVertical(img.data(), 9, 9);
  EXPECT_EQ(img, src);
}

TEST(ImageStats, ThreadProbe) {
  EXPECT_EQ(MP_GetThreadCount32Bit(100, 100, 6), 64);
  EXPECT_EQ(MP_GetThreadCount32Bit(0, 0, 6), 64);
}
