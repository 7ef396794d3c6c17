// Making LUTs: the neutral LUT, the look of one image, the LUT between an
// image and its processed result, and Hald images, the last checked against
// ImageMagick (values it produced, pinned below, and a live run when its
// `convert` is installed).

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/taskpool.h"
#include "operators/colour/lut.h"
#include "operators/colour/lut_create.h"

namespace {

size_t At(int N, int r, int g, int b) { return 3 * ((size_t(b) * N + g) * N + r); }

// A LUT of edge n from a colour function.
template <typename F>
std::vector<float> MakeLut(int n, F f) {
  std::vector<float> lut(size_t(n) * n * n * 3);
  for (int b = 0; b < n; ++b)
    for (int g = 0; g < n; ++g)
      for (int r = 0; r < n; ++r) f(r / float(n - 1), g / float(n - 1), b / float(n - 1), &lut[At(n, r, g, b)]);
  return lut;
}

// Pseudo-random colours spread over the whole cube.
std::vector<uint16_t> Noise(int w, int h) {
  std::vector<uint16_t> img(size_t(w) * h * 3);
  uint32_t s = 12345;
  for (uint16_t& v : img) {
    s = s * 1664525u + 1013904223u;
    v = uint16_t(s >> 16);
  }
  return img;
}

// A cooler, darker look as a colour matrix: linear, so darkening the input
// darkens the output alike, as the darkened passes of the difference assume.
void CoolLook(float r, float g, float b, float* e) {
  e[0] = 0.62f * r + 0.08f * g;
  e[1] = 0.05f * r + 0.64f * g + 0.03f * b;
  e[2] = 0.04f * g + 0.72f * b;
}

// A curved look with mixed channels (not linear).
void CurvedLook(float r, float g, float b, float* e) {
  e[0] = 0.9f * std::pow(r, 0.8f) + 0.1f * b;
  e[1] = 0.85f * g + 0.1f * r + 0.02f;
  e[2] = 0.8f * std::sqrt(b) + 0.15f * g;
}

}  // namespace

TEST(LUTCreate, TheNeutralLUTIsTheIdentity) {
  std::vector<float> lut(32 * 32 * 32 * 3, -1.0f);
  MP_LUTIdentity(32, lut.data());
  EXPECT_EQ(lut[0], 0.0f);
  EXPECT_EQ(lut[lut.size() - 1], 1.0f);
  const float* e = &lut[At(32, 31, 10, 3)];
  EXPECT_FLOAT_EQ(e[0], 1.0f);
  EXPECT_FLOAT_EQ(e[1], 10.0f / 31.0f);
  EXPECT_FLOAT_EQ(e[2], 3.0f / 31.0f);
}

TEST(LUTCreate, TheLookOfASingleColourFollowsItsQuantilesAndNoVariantIsBlack) {
  const uint16_t v[3] = {12000, 30000, 52000};
  std::vector<uint16_t> img(100 * 100 * 3);
  for (size_t i = 0; i < img.size(); ++i) img[i] = v[i % 3];
  std::vector<float> lut(17 * 17 * 17 * 3);
  ASSERT_TRUE(MP_LUTFromImage(img.data(), 100, 100, 17, true, false, false, lut.data()));
  // Every quantile is v: m = 0.4 v / 65536 + 0.6 c, curved by the median.
  for (int k : {0, 5, 16}) {
    const float* e = &lut[At(17, k, k, k)];
    for (int ch = 0; ch < 3; ++ch) {
      const float gamma = (0.5f - v[ch] / 65536.0f) * 1.1f + 1.0f;
      EXPECT_NEAR(e[ch], std::pow(0.4f * v[ch] / 65536.0f + 0.6f * k / 16.0f, gamma), 1e-6f) << k << ch;
    }
  }
  ASSERT_TRUE(MP_LUTFromImage(img.data(), 100, 100, 17, false, false, false, lut.data()));
  for (float x : lut) ASSERT_EQ(x, 0.0f);
  // A grey image uses no hue: the second variant takes the saturation out.
  std::vector<uint16_t> grey(100 * 100 * 3, 30000);
  ASSERT_TRUE(MP_LUTFromImage(grey.data(), 100, 100, 17, false, true, false, lut.data()));
  const float* red = &lut[At(17, 16, 0, 0)];
  EXPECT_NEAR(red[0], red[1], 0.02f);
  EXPECT_NEAR(red[1], red[2], 0.02f);
}

TEST(LUTCreate, TheDifferenceReproducesAKnownLUT) {
  constexpr int W = 1000, H = 1000;
  const std::vector<uint16_t> source = Noise(W, H);
  std::vector<uint16_t> result = source;
  const std::vector<float> known = MakeLut(17, CoolLook);
  MP_calcLUTtoImage(W, H, 17, known.data(), 0, result.data());
  std::vector<float> lut(64 * 64 * 64 * 3);
  testing::internal::CaptureStdout();
  ASSERT_EQ(MP_LUTFromImageDifference(source.data(), result.data(), W, H, lut.data()), 0);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("Multiple Exposures: "), std::string::npos);
  double error = 0;
  for (int b = 0; b < 64; ++b)
    for (int g = 0; g < 64; ++g)
      for (int r = 0; r < 64; ++r) {
        float e[3];
        CoolLook(r / 63.0f, g / 63.0f, b / 63.0f, e);
        for (int ch = 0; ch < 3; ++ch) error += std::fabs(lut[At(64, r, g, b) + size_t(ch)] - e[ch]);
      }
  EXPECT_LE(error / (64.0 * 64 * 64 * 3) * 255.0, 1.5);
  // An image and its unchanged copy give the identity: each sample counts for
  // its nearest lattice point, so no half-step shift.
  std::vector<float> identity(lut.size());
  testing::internal::CaptureStdout();
  MP_LUTFromImageDifference(source.data(), source.data(), W, H, identity.data());
  testing::internal::GetCapturedStdout();
  error = 0;
  for (int b = 0; b < 64; ++b)
    for (int g = 0; g < 64; ++g)
      for (int r = 0; r < 64; ++r) {
        const float* e = &identity[At(64, r, g, b)];
        error += std::fabs(e[0] - r / 63.0f) + std::fabs(e[1] - g / 63.0f) + std::fabs(e[2] - b / 63.0f);
      }
  EXPECT_LE(error / (64.0 * 64 * 64 * 3) * 255.0, 0.5);

  // The thread count does not change the result (the sums are exact).
  const int threads = MP_UI_GetIdealThreadCount();
  MP_SetEngineThreadCount(1);
  std::vector<float> single(lut.size());
  testing::internal::CaptureStdout();
  MP_LUTFromImageDifference(source.data(), result.data(), W, H, single.data());
  testing::internal::GetCapturedStdout();
  MP_SetEngineThreadCount(threads);
  EXPECT_EQ(std::memcmp(single.data(), lut.data(), lut.size() * sizeof(float)), 0);
}

TEST(LUTCreate, TheDifferenceWeighsOneSampleAgainstTheCellsOwnColourAndFillsHoles) {
  // One pixel (too narrow for the darkened passes): its cell gets four fifths
  // of the result plus one fifth of its own colour; every other cell, reached
  // by no sample, ends with that colour spread from neighbour to neighbour.
  const uint16_t source[3] = {65535, 0, 0}, result[3] = {0, 65535, 0};
  std::vector<float> lut(64 * 64 * 64 * 3, -1.0f);
  testing::internal::CaptureStdout();
  ASSERT_EQ(MP_LUTFromImageDifference(source, result, 1, 1, lut.data()), 0);
  testing::internal::GetCapturedStdout();
  const float* cell = &lut[At(64, 63, 0, 0)];
  EXPECT_NEAR(cell[0], 0.2f, 1e-6f);
  EXPECT_NEAR(cell[1], 0.8f, 1e-6f);
  EXPECT_NEAR(cell[2], 0.0f, 1e-6f);
  const float* far = &lut[At(64, 0, 63, 63)];
  EXPECT_NEAR(far[0], 0.2f, 1e-5f);
  EXPECT_NEAR(far[1], 0.8f, 1e-5f);
  EXPECT_EQ(MP_LUTFromImageDifference(nullptr, result, 1, 1, lut.data()), -2);
  EXPECT_EQ(MP_LUTDifferenceRowStep(24000000), 2);
  EXPECT_EQ(MP_LUTDifferenceRowStep(250000000), 6);
  EXPECT_EQ(MP_LUTDifferenceRowStep(700000000), 10);
}

TEST(LUTCreate, HaldImagesOfTheThreeSizesReadBackAndOthersAreRefused) {
  for (int n : {25, 64, 256}) {
    const int Z = MP_HaldSide(n);
    EXPECT_EQ(Z, n == 25 ? 125 : n == 64 ? 512 : 4096);
    std::vector<uint16_t> hald(size_t(Z) * Z * 3);
    MP_HaldIdentityImage(n, hald.data());
    std::vector<float> lut(64 * 64 * 64 * 3);
    const int N = MP_LUTFromHaldImage(hald.data(), Z, Z, lut.data());
    ASSERT_EQ(N, n == 25 ? 25 : 64);
    // Entry (r, g, b) is the lattice colour up to 16-bit steps; the 256
    // image is read at its steps 0, 4, 8 ... 250, 255.
    const auto expect = [n](int i) {
      const int k = n == 256 ? i * 255 / 63 : i;
      return float(std::min<int64_t>(65535, int64_t(65536) * k / (n - 1))) / 65535.0f;
    };
    for (int i : {0, 1, N / 2, N - 1}) {
      const float* e = &lut[At(N, i, N - 1 - i, i / 2)];
      EXPECT_FLOAT_EQ(e[0], expect(i)) << n << " " << i;
      EXPECT_FLOAT_EQ(e[1], expect(N - 1 - i)) << n << " " << i;
      EXPECT_FLOAT_EQ(e[2], expect(i / 2)) << n << " " << i;
      if (n != 256) {
        EXPECT_NEAR(e[1], float(N - 1 - i) / float(N - 1), 1.0f / 4096) << n << " " << i;
      }
    }
  }
  std::vector<uint16_t> any(512 * 512 * 3);
  std::vector<float> lut(64 * 64 * 64 * 3, 0.5f);
  for (auto [w, h] : {std::pair{126, 126}, {512, 511}, {256, 256}})
    EXPECT_EQ(MP_LUTFromHaldImage(any.data(), w, h, lut.data()), 0) << w << "x" << h;
  EXPECT_EQ(lut[0], 0.5f);
}

namespace {

// ImageMagick 6.9 Q16, `convert hald:8 -depth 16 rgb:-`: the first 64
// pixels, the red ramp, as it wrote them (round(65535 k / 63)).
std::vector<int> MagickHald8Ramp() {
  std::vector<int> ramp;
  for (int k = 0; k < 64; ++k) ramp.push_back(int(std::lround(65535.0 * k / 63.0)));
  return ramp;
}

// The colour chart and what ImageMagick's `-hald-clut` made of it with the
// level-8 Hald image of CurvedLook (a 17-point LUT) that the Hald export
// writes: `convert chart.ppm hald.ppm -hald-clut -depth 16 rgb:-`.
const uint16_t kChart[32][3] = {{1234, 4321, 999},
                                {11207, 28078, 40192},
                                {21180, 51835, 13849},
                                {31153, 10056, 53042},
                                {41126, 33813, 26699},
                                {51099, 57570, 356},
                                {61072, 15791, 39549},
                                {5509, 39548, 13206},
                                {15482, 63305, 52399},
                                {25455, 21526, 26056},
                                {35428, 45283, 65249},
                                {45401, 3504, 38906},
                                {55374, 27261, 12563},
                                {65347, 51018, 51756},
                                {9784, 9239, 25413},
                                {19757, 32996, 64606},
                                {29730, 56753, 38263},
                                {39703, 14974, 11920},
                                {49676, 38731, 51113},
                                {59649, 62488, 24770},
                                {4086, 20709, 63963},
                                {14059, 44466, 37620},
                                {24032, 2687, 11277},
                                {34005, 26444, 50470},
                                {0, 0, 0},
                                {65535, 65535, 65535},
                                {32768, 32768, 32768},
                                {65535, 0, 0},
                                {0, 65535, 0},
                                {0, 0, 65535},
                                {12000, 40000, 52000},
                                {60000, 30000, 5000}};
const uint16_t kMagickHaldClut[32][3] = {
    {2032, 5106, 3844},    {18345, 26297, 45261}, {25268, 47488, 31815}, {37827, 12973, 48672},
    {43294, 34164, 38511}, {48365, 55354, 9774},  {59698, 20839, 43083}, {9379, 35477, 29421},
    {23815, 56668, 56369}, {30275, 22153, 36264}, {42574, 43344, 59104}, {47860, 8828, 40907},
    {52795, 30020, 27027}, {64020, 51211, 54235}, {15380, 10142, 34017}, {29048, 31332, 57000},
    {35157, 52523, 48561}, {40684, 18008, 24559}, {52363, 39199, 52101}, {57175, 60390, 41593},
    {12774, 19322, 54895}, {20948, 40512, 46383}, {27552, 5997, 22076},  {39934, 27188, 49968},
    {0, 1310, 0},          {65535, 63568, 62258}, {37147, 32440, 41978}, {58981, 7864, 0},
    {0, 57015, 9830},      {6553, 1310, 52428},   {20348, 36510, 52693}, {55457, 32811, 18804}};

// The Hald export of a LUT: the identity image recoloured by it.
std::vector<uint16_t> ExportHald(int n, int N, const float* lut) {
  const int Z = MP_HaldSide(n);
  std::vector<uint16_t> hald(size_t(Z) * Z * 3);
  MP_HaldIdentityImage(n, hald.data());
  MP_calcLUTtoImage(Z, Z, N, lut, 0, hald.data());
  return hald;
}

// The chart recoloured by the LUT read back from a Hald image.
std::vector<uint16_t> ApplyHald(const std::vector<uint16_t>& hald, int side) {
  std::vector<float> lut(64 * 64 * 64 * 3);
  const int N = MP_LUTFromHaldImage(hald.data(), side, side, lut.data());
  std::vector<uint16_t> chart(&kChart[0][0], &kChart[0][0] + 32 * 3);
  if (N > 0) MP_calcLUTtoImage(32, 1, N, lut.data(), 0, chart.data());
  return chart;
}

QByteArray Ppm(const uint16_t* rgb, int w, int h) {
  QByteArray out = "P6\n" + QByteArray::number(w) + ' ' + QByteArray::number(h) + "\n65535\n";
  for (size_t i = 0; i < size_t(w) * h * 3; ++i) out += char(rgb[i] >> 8), out += char(rgb[i] & 0xFF);
  return out;
}

// Runs ImageMagick's convert; the 16-bit RGB it writes (little-endian), or
// nothing when it is not installed or fails.
std::vector<uint16_t> Convert(const QStringList& args) {
  const QString convert = QStandardPaths::findExecutable(QStringLiteral("convert"));
  if (convert.isEmpty()) return {};
  QProcess p;
  p.start(convert, args + QStringList{QStringLiteral("-depth"), QStringLiteral("16"), QStringLiteral("rgb:-")});
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
  const QByteArray raw = p.readAllStandardOutput();
  std::vector<uint16_t> v(size_t(raw.size()) / 2);
  for (size_t i = 0; i < v.size(); ++i)
    v[i] = uint16_t(uint8_t(raw[int(2 * i)]) | uint8_t(raw[int(2 * i + 1)]) << 8);
  return v;
}

}  // namespace

TEST(LUTCreateMagick, TheIdentityHaldEqualsHald8ToOneSixteenBitStep) {
  std::vector<uint16_t> ours(512 * 512 * 3);
  MP_HaldIdentityImage(64, ours.data());
  // The pinned ramp in ImageMagick's layout: red fastest, then green across
  // the eight tiles of a row and the eight rows of a tile, blue by tile row.
  const std::vector<int> ramp = MagickHald8Ramp();
  int worst = 0;
  for (int y = 0; y < 512; ++y)
    for (int x = 0; x < 512; ++x) {
      const uint16_t* p = &ours[(size_t(y) * 512 + x) * 3];
      const int expect[3] = {ramp[size_t(x % 64)], ramp[size_t((y % 8) * 8 + x / 64)], ramp[size_t(y / 8)]};
      for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(int(p[c]) - expect[c]));
    }
  EXPECT_LE(worst, 1);
  const std::vector<uint16_t> magick = Convert({QStringLiteral("hald:8")});
  if (magick.empty()) GTEST_SKIP() << "ImageMagick's convert is not installed; the pinned values were checked";
  ASSERT_EQ(magick.size(), ours.size());
  for (size_t i = 0; i < ours.size(); ++i) ASSERT_LE(std::abs(int(magick[i]) - int(ours[i])), 1) << i;
}

TEST(LUTCreateMagick, AHaldOfAKnownLUTActsAsHaldClutDoes) {
  const std::vector<float> known = MakeLut(17, CurvedLook);
  const std::vector<uint16_t> hald = ExportHald(64, 17, known.data());
  const std::vector<uint16_t> ours = ApplyHald(hald, 512);
  for (int i = 0; i < 32; ++i)
    for (int c = 0; c < 3; ++c)
      EXPECT_LE(std::abs(int(ours[size_t(3 * i + c)]) - int(kMagickHaldClut[i][c])), 257) << i << " " << c;
  QTemporaryDir dir;
  const QString chartPath = dir.filePath(QStringLiteral("chart.ppm")),
                haldPath = dir.filePath(QStringLiteral("hald.ppm"));
  QFile chart(chartPath), haldFile(haldPath);
  ASSERT_TRUE(chart.open(QIODevice::WriteOnly) && haldFile.open(QIODevice::WriteOnly));
  chart.write(Ppm(&kChart[0][0], 32, 1));
  haldFile.write(Ppm(hald.data(), 512, 512));
  chart.close();
  haldFile.close();
  const std::vector<uint16_t> magick = Convert({chartPath, haldPath, QStringLiteral("-hald-clut")});
  if (magick.empty()) GTEST_SKIP() << "ImageMagick's convert is not installed; the pinned values were checked";
  ASSERT_EQ(magick.size(), ours.size());
  for (size_t i = 0; i < ours.size(); ++i) EXPECT_LE(std::abs(int(magick[i]) - int(ours[i])), 257) << i;
}
