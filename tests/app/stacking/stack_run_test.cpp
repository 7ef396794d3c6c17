// The stacking run on frames written by the test: the noise of flat frames
// falls with the square root of their number, frames of another size and
// calibration frames are summed as they are, light frames are aligned,
// turned back and matched in brightness, and the sharpness measure ranks a
// blurred series as the Laplacian variance does.

#include <FreeImage.h>

#include <QFile>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <random>

#include "app/exposure/exposure_test_support.h"
#include "core/align_params.h"
#include "core/buffers.h"
#include "core/taskpool.h"
#include "stacking/stack_run.h"

using namespace extest;

namespace {

using PixelFn = std::function<double(int x, int y, int channel)>;

// A 16-bit RGB PNG whose pixel (x, y) (top row first) is value(x, y, c).
bool WriteFrame(const QString& path, int w, int h, const PixelFn& value) {
  FIBITMAP* b = FreeImage_AllocateT(FIT_RGB16, w, h);
  if (!b) return false;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(b, h - 1 - y));
    for (int x = 0; x < w; ++x) {
      const auto v = [&](int c) { return WORD(std::clamp(std::lround(value(x, y, c)), 0L, 65535L)); };
      row[x].red = v(0);
      row[x].green = v(1);
      row[x].blue = v(2);
    }
  }
  const bool ok = FreeImage_Save(FIF_PNG, b, QFile::encodeName(path).constData(), PNG_Z_BEST_SPEED);
  FreeImage_Unload(b);
  return ok;
}

// A smooth, structured scene: blobs and waves, defined everywhere.
double Scene(double x, double y) {
  static const struct {
    double x, y, r, a;
  } blobs[] = {{40, 30, 9, 18000},   {120, 50, 14, 22000}, {70, 110, 11, -15000}, {150, 120, 7, 20000},
               {25, 130, 12, 16000}, {100, 80, 5, 25000},  {160, 20, 10, -12000}};
  double v = 26000.0 + 6000.0 * std::sin(x * 0.11) * std::cos(y * 0.07);
  for (const auto& b : blobs) v += b.a * std::exp(-((x - b.x) * (x - b.x) + (y - b.y) * (y - b.y)) / (b.r * b.r));
  return v;
}

class StackRunTest : public ExposureTest {
 protected:
  void SetUp() override {
    ExposureTest::SetUp();
    m_iLogging = MP_UI_GetLogging();
    MP_UI_SetAlignQuality(2);
    MP_UI_CalcZoomTable(0);
  }
  void TearDown() override {
    MP_UI_SetLogging(m_iLogging);
    ExposureTest::TearDown();
  }

  // Frames named f000.tif ... written by the function of their index.
  QStringList Frames(int n, int w, int h, const std::function<double(int, int, int, int)>& value) {
    QStringList list;
    for (int i = 0; i < n; ++i) {
      const QString path = Path(QString::asprintf("f%03d.png", i));
      EXPECT_TRUE(WriteFrame(path, w, h, [&](int x, int y, int c) { return value(i, x, y, c); }));
      list << path;
    }
    return list;
  }

  SStackSums Stack(const QStringList& list, int type, int threads = 4) {
    SStackRunSettings s;
    s.frameType = type;
    s.threads = threads;
    s.orientation = request.raw.orientation;
    s.tempFolder = Path(QStringLiteral("temp/"));
    return StackFrames(list, s, QStringLiteral("Stapeln"));
  }

  // The stacked average of channel c at (x, y).
  static double Average(const SStackSums& s, int x, int y, int c) {
    return double(s.sums[(size_t(y) * size_t(s.width) + size_t(x)) * 3 + size_t(c)]) / double(s.count);
  }

  // Mean absolute difference of the average to the scene inside a border.
  static double Residual(const SStackSums& s, int border) {
    double sum = 0.0;
    int n = 0;
    for (int y = border; y < s.height - border; ++y)
      for (int x = border; x < s.width - border; ++x, ++n) sum += std::fabs(Average(s, x, y, 1) - Scene(x, y));
    return sum / n;
  }

  int m_iLogging = 0;
};

TEST_F(StackRunTest, TheNoiseOfFlatFramesFallsWithTheSquareRootOfTheirNumber) {
  const double sigma = 1500.0, level = 30000.0;
  for (int n : {4, 16, 64}) {
    std::mt19937 random{static_cast<unsigned>(n)};
    std::normal_distribution<double> noise(0.0, sigma);
    QStringList list;
    for (int i = 0; i < n; ++i) {
      const QString path = Path(QString::asprintf("n%02d_%03d.png", n, i));
      ASSERT_TRUE(WriteFrame(path, 96, 96, [&](int, int, int) { return level + noise(random); }));
      list << path;
    }
    const SStackSums s = Stack(list, kStackFlat);
    ASSERT_EQ(s.count, n);
    double squares = 0.0;
    for (int y = 0; y < 96; ++y)
      for (int x = 0; x < 96; ++x)
        for (int c = 0; c < 3; ++c) squares += std::pow(Average(s, x, y, c) - level, 2.0);
    const double measured = std::sqrt(squares / (96.0 * 96.0 * 3.0));
    EXPECT_NEAR(measured / (sigma / std::sqrt(double(n))), 1.0, 0.1) << n << " frames";
  }
}

TEST_F(StackRunTest, CalibrationFramesAreSummedAsTheyAreAndOtherSizesLeftOut) {
  // Frame 1 is larger, frame 2 turned by 180 degrees and darker: dark frames
  // are neither resized, turned, aligned nor matched in brightness.
  QStringList list;
  for (int i = 0; i < 4; ++i) {
    const int w = i == 1 ? 80 : 64;
    const QString path = Path(QString::asprintf("d%d.png", i));
    ASSERT_TRUE(WriteFrame(path, w, 48, [&](int x, int y, int c) {
      if (i == 2) return 0.5 * Scene(63 - x, 47 - y) + c;
      return Scene(x, y) + 100.0 * i + c;
    }));
    list << path;
  }
  for (int threads : {1, 3}) {
    const SStackSums s = Stack(list, kStackDark, threads);
    ASSERT_EQ(s.count, 3) << threads;
    EXPECT_EQ(s.width, 64);
    EXPECT_EQ(s.firstPath, list[0]);
    for (int y = 0; y < 48; y += 7)
      for (int x = 0; x < 64; x += 5) {
        const double expected = std::lround(Scene(x, y) + 1) + std::lround(0.5 * Scene(63 - x, 47 - y) + 1) +
                                std::lround(Scene(x, y) + 301);
        ASSERT_EQ(s.sums[(size_t(y) * 64 + size_t(x)) * 3 + 1], uint32_t(expected)) << x << "," << y;
      }
  }
}

TEST_F(StackRunTest, LightFramesWithKnownShiftsAndRotationsLandWithinAPixel) {
  const int w = 192, h = 160;
  struct SCase {
    double dx, dy, degrees;
  };
  const SCase cases[] = {{5, -3, 0}, {-7, 4, 0}, {3, 2, 0.4}, {-2, -5, -0.3}};
  // The residual a 1-pixel misalignment of the second frame leaves.
  double onePixel = 1e30;
  for (const auto& [ox, oy] : {std::pair{1, 0}, std::pair{0, 1}}) {
    double sum = 0.0;
    int n = 0;
    for (int y = 16; y < h - 16; ++y)
      for (int x = 16; x < w - 16; ++x, ++n) sum += std::fabs((Scene(x + ox, y + oy) - Scene(x, y)) / 2.0);
    onePixel = std::min(onePixel, sum / n);
  }
  for (const SCase& c : cases) {
    const double a = c.degrees * M_PI / 180.0, cx = w / 2.0, cy = h / 2.0;
    const QStringList list = Frames(2, w, h, [&](int i, int x, int y, int) {
      if (i == 0) return Scene(x, y);
      // The scene moved by (dx, dy) and turned around the centre.
      const double u = x - c.dx - cx, v = y - c.dy - cy;
      return Scene(cx + u * std::cos(a) + v * std::sin(a), cy - u * std::sin(a) + v * std::cos(a));
    });
    const SStackSums s = Stack(list, kStackLight);
    ASSERT_EQ(s.count, 2);
    EXPECT_LT(Residual(s, 16), onePixel) << c.dx << "," << c.dy << "," << c.degrees;
  }
}

TEST_F(StackRunTest, ATurnedLightFrameIsTurnedBackAndEqualScoresLeaveItAsItIs) {
  const int w = 160, h = 120;
  MP_UI_SetLogging(1);
  testing::internal::CaptureStdout();
  const QStringList turned = Frames(
      2, w, h, [&](int i, int x, int y, int) { return i == 0 ? Scene(x, y) : Scene(w - 1 - x, h - 1 - y); });
  const SStackSums s = Stack(turned, kStackLight);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find(turned[1].toStdString() + ": 180 Congruence: "), std::string::npos);
  EXPECT_NE(out.find(" - flipped"), std::string::npos);
  EXPECT_LT(Residual(s, 4), 200.0);

  // A plain grey frame fits both ways equally well.
  testing::internal::CaptureStdout();
  QStringList grey;
  for (int i = 0; i < 2; ++i) {
    grey << Path(QString::asprintf("g%d.png", i));
    ASSERT_TRUE(WriteFrame(grey.back(), 64, 48, [](int, int, int) { return 30000.0; }));
  }
  Stack(grey, kStackLightUnnamed);
  out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find(" - not flipped"), std::string::npos);
  EXPECT_EQ(out.find(" - flipped"), std::string::npos);
}

TEST_F(StackRunTest, TheBrightnessMatchBringsLightFramesToTheFirstAndStopsAfterTenRounds) {
  const int w = 128, h = 96;
  MP_UI_SetLogging(1);
  testing::internal::CaptureStdout();
  // The second frame is the scene at 60 % brightness, the third black.
  const QStringList list =
      Frames(3, w, h, [](int i, int x, int y, int) { return i == 2 ? 0.0 : Scene(x, y) * (i ? 0.6 : 1.0); });
  const SStackSums s = Stack(list, kStackLight);
  const std::string out = testing::internal::GetCapturedStdout();
  ASSERT_EQ(s.count, 3);
  // Frames 0 and 1 match: their sum is about twice the scene.
  double ratio = 0.0;
  for (int y = 20; y < h - 20; ++y)
    for (int x = 20; x < w - 20; ++x)
      ratio += double(s.sums[(size_t(y) * w + size_t(x)) * 3 + 1]) / (2.0 * Scene(x, y));
  EXPECT_NEAR(ratio / ((w - 40) * (h - 40)), 1.0, 0.05);
  // The black frame never reaches the brightness: ten rounds, then it stops.
  const std::string head = list[2].toStdString() + " - ";
  const size_t at = out.find(head);
  ASSERT_NE(at, std::string::npos);
  const std::string line = out.substr(at + head.size(), out.find("->", at) - at - head.size());
  EXPECT_EQ(std::count(line.begin(), line.end(), '.'), 10) << line;
}

TEST_F(StackRunTest, LightFramesSmallerThanTheReducedCopyAreStacked) {
  // The brightness match works on a copy of at least 32 x 32 pixels, more
  // than such a frame holds.
  const QStringList list =
      Frames(3, 20, 15, [](int i, int x, int y, int) { return 20000.0 + 900.0 * ((x + y + i) % 5); });
  const SStackSums s = Stack(list, kStackLight, 2);
  EXPECT_EQ(s.count, 3);
  EXPECT_EQ(s.width, 20);
}

// OpenCV's measure: the variance of the 4-neighbour Laplacian of the grey image.
double LaplacianVariance(const std::function<double(int, int)>& grey, int w, int h) {
  std::vector<double> l;
  for (int y = 1; y < h - 1; ++y)
    for (int x = 1; x < w - 1; ++x)
      l.push_back(grey(x - 1, y) + grey(x + 1, y) + grey(x, y - 1) + grey(x, y + 1) - 4.0 * grey(x, y));
  const double mean = std::accumulate(l.begin(), l.end(), 0.0) / double(l.size());
  double v = 0.0;
  for (double d : l) v += (d - mean) * (d - mean);
  return v / double(l.size());
}

std::vector<double> Ranks(const std::vector<double>& v) {
  std::vector<size_t> order(v.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return v[a] < v[b]; });
  std::vector<double> r(v.size());
  for (size_t k = 0; k < order.size(); ++k) r[order[k]] = double(k);
  return r;
}

TEST_F(StackRunTest, TheSharpnessRankingAgreesWithTheLaplacianVariance) {
  const int w = 120, h = 96;
  // A sharp checker texture blurred by box radii in a shuffled order.
  const int radii[] = {3, 0, 5, 1, 7, 2, 4, 6};
  const auto sharp = [](int x, int y) {
    return ((x / 3 + y / 3) % 2 ? 52000.0 : 9000.0) + 60.0 * ((x * 7 + y * 13) % 17);
  };
  std::vector<std::vector<double>> images;
  QStringList list;
  for (int r : radii) {
    std::vector<double> img(size_t(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        double sum = 0.0;
        int n = 0;
        for (int j = -r; j <= r; ++j)
          for (int i = -r; i <= r; ++i, ++n)
            sum += sharp(std::clamp(x + i, 0, w - 1), std::clamp(y + j, 0, h - 1));
        img[size_t(y) * w + size_t(x)] = sum / n;
      }
    list << Path(QStringLiteral("blur%1.png").arg(r));
    ASSERT_TRUE(WriteFrame(list.back(), w, h, [&](int x, int y, int) { return img[size_t(y) * w + size_t(x)]; }));
    images.push_back(std::move(img));
  }
  list.insert(3, Path(QStringLiteral("missing.png")));
  const std::vector<SSharpnessFrame> frames =
      MeasureStackSharpness(list, 3, request.raw.orientation, QStringLiteral("Schärfe"));
  ASSERT_EQ(frames.size(), size_t(list.size()));
  EXPECT_FALSE(frames[3].measured);
  std::vector<double> ours, reference;
  for (size_t i = 0, k = 0; i < frames.size(); ++i) {
    if (i == 3) continue;
    ASSERT_TRUE(frames[i].measured) << i;
    ours.push_back(double(frames[i].sharpness) / double(frames[i].brightness));
    const std::vector<double>& img = images[k++];
    reference.push_back(LaplacianVariance([&](int x, int y) { return img[size_t(y) * w + size_t(x)]; }, w, h));
  }
  const std::vector<double> a = Ranks(ours), b = Ranks(reference);
  double d2 = 0.0;
  for (size_t i = 0; i < a.size(); ++i) d2 += (a[i] - b[i]) * (a[i] - b[i]);
  const double n = double(a.size());
  EXPECT_GE(1.0 - 6.0 * d2 / (n * (n * n - 1.0)), 0.9);
}

}  // namespace
