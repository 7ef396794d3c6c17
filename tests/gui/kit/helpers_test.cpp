// Geometry, number, colour, file, string and image helpers.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

#include <cmath>

#include "kit/helpers_file.h"
#include "kit/helpers_geometry.h"
#include "kit/helpers_image.h"
#include "kit_test_support.h"

using namespace Helper;

TEST(NumberHelpers, RoundingAndTests) {
  EXPECT_EQ(RoundToInt(-2.5f), -3);
  EXPECT_EQ(RoundToInt(2.5f), 3);
  EXPECT_EQ(RoundToInt(-2.4f), -2);
  EXPECT_FLOAT_EQ(RoundToDecimals(1.23456f, 2), 1.23f);
  EXPECT_EQ(RoundToDecimals(1.23456f, 9), 1.23456f);
  EXPECT_EQ(RoundToDecimals(-1.5f, 0), -2.0f);
  EXPECT_FLOAT_EQ(LogToBase(2.0f, 8.0f), 3.0f);
  EXPECT_EQ(LogToBase(1.0f, 8.0f), 0.0f);
  EXPECT_EQ(LogToBase(2.0f, 0.5f), 0.0f);
  EXPECT_TRUE(IsOdd(-3));
  EXPECT_FALSE(IsOdd(4));
  EXPECT_FALSE(IsValidIndex(0, 0));
  EXPECT_TRUE(IsValidIndex(2, 3));
  EXPECT_FALSE(IsValidIndex(3, 3));
  EXPECT_FALSE(IsValidIndex(-1, 3));
  EXPECT_FALSE(IsInRange(5, 7, 3));
  EXPECT_TRUE(IsInRange(3, 3, 7));
  EXPECT_TRUE(IsEqual(1.0f, 1.0f + 1e-6f));
  EXPECT_FALSE(IsEqual(1.0f, 1.0f + 2e-6f));
  EXPECT_TRUE(IsEqualPoint(QPointF(1, 2), QPointF(1, 2)));
}

TEST(NumberHelpers, InterpolationIsRoundedAndLimited) {
  EXPECT_EQ(Interpolate(10, 20, 1.5f), 20);
  EXPECT_EQ(Interpolate(10, 20, -1.0f), 10);
  EXPECT_EQ(Interpolate(20, 10, 0.25f), 18);
  EXPECT_EQ(InterpolateUShort(0, 65535, 0.5f), 32768);
  for (float t : {0.0f, 1.0f, -0.5f, 1.5f}) EXPECT_EQ(MixChannel(0, 100, t), 0) << t;
  EXPECT_EQ(MixChannel(0, 100, 0.5f), 100);
  EXPECT_EQ(MixChannel(0, 100, 0.25f), 50);
  EXPECT_EQ(MixColors(QColor(0, 0, 0, 0), QColor(200, 100, 50, 255), 0.5f), QColor(200, 100, 50, 255));
  EXPECT_EQ(InterpolateColor(QColor(0, 0, 0), QColor(100, 200, 50), 0.5f), QColor(50, 100, 25));
  EXPECT_EQ(ColorDistance(QColor(10, 20, 30), QColor(0, 40, 31)), 31);
}

// Angles wrap into [0, 360]: 360 itself gives 0, a whole number of turns
// above it 360 (720 used to give 0).
TEST(NumberHelpers, WrapIntoRangeTakesWholeTurnsAboveOneTurnTo360) {
  struct Case {
    float in, out;
  } cases[] = {{370, 10}, {-90, 270}, {360, 0},   {720, 360},       {1080, 360},   {-360, 0},   {-720, 0},
               {730, 10}, {0, 0},     {-0.0f, 0}, {359.5f, 359.5f}, {-1e-6f, 360}, {-370, 350}, {725, 5}};
  for (const Case& c : cases) {
    const float r = WrapIntoRange(c.in);
    EXPECT_FLOAT_EQ(r, c.out) << c.in;
    EXPECT_GE(r, 0.0f);
    EXPECT_LE(r, 360.0f);
    EXPECT_FALSE(std::signbit(r)) << c.in;
  }
  EXPECT_EQ(WrapIntIntoRange(360, 0, 359), 0);
  EXPECT_EQ(WrapIntIntoRange(-1, 0, 359), 359);
  EXPECT_EQ(WrapIntIntoRange(725, 0, 359), 5);
  EXPECT_EQ(WrapIntIntoRange(5, 10, 1), 5);  // no cycle: limited only
  EXPECT_FLOAT_EQ(WrappedRatio(3, 2, 0), 1.0f);
  EXPECT_FLOAT_EQ(WrappedRatio(1, 4, 0), 0.25f);
  EXPECT_FLOAT_EQ(WrappedRatio(3, 2, 0.25f), 0.75f);
  EXPECT_EQ(WrappedRatio(-1, 2, 0), 0.0f);
}

TEST(GeometryHelpers, AnglesPointsAndRectangles) {
  EXPECT_FLOAT_EQ(LineAngle(QPointF(0, 0), QPointF(0, 10)), 270.0f);
  EXPECT_FLOAT_EQ(LineAngle(QPointF(0, 0), QPointF(10, 0)), 0.0f);
  EXPECT_FLOAT_EQ(LineAngle(QPointF(0, 0), QPointF(0, -10)), 90.0f);
  EXPECT_FLOAT_EQ(LineAngle(QPointF(0, 0), QPointF(-10, 0)), 180.0f);
  EXPECT_EQ(LineAngle(QPointF(3, 4), QPointF(3, 4)), 0.0f);
  EXPECT_FLOAT_EQ(SquaredDistance(QPointF(0, 0), QPointF(3, 4)), 25.0f);
  EXPECT_FLOAT_EQ(Distance(QPointF(0, 0), QPointF(3, 4)), 5.0f);
  EXPECT_EQ(ToPoint(QPointF(1.5, -1.5), true), QPoint(2, -2));
  EXPECT_EQ(ToPoint(QPointF(1.5, -1.5), false), QPoint(1, -1));
  EXPECT_TRUE(IsRectLargerThan(QRect(0, 0, 1, 1), QSize(0, 0)));
  EXPECT_FALSE(IsRectLargerThan(QRect(0, 0, 10, 10), QSize(10, 5)));
  EXPECT_FALSE(IsValidSubRect(QRectF(0, 0, 0, 5), QSizeF(0, 0)));
  EXPECT_TRUE(IsValidSubRect(QRectF(50, 50, 5, 5), QSizeF(4, 4)));
  QRect r(QPoint(-5, 2), QPoint(50, 60));
  ClampPointToRect(r, QRect(QPoint(0, 0), QPoint(40, 30)));
  EXPECT_EQ(r, QRect(QPoint(0, 2), QPoint(40, 30)));
  EXPECT_EQ(ClampSize(QSize(5, 50), QSize(10, 10), QSize(0, 20)), QSize(5, 20));
  EXPECT_EQ(MinSize(QSize(1, 5), QSize(3, 2)), QSize(1, 2));
  EXPECT_EQ(MaxSize(QSize(1, 5), QSize(3, 2)), QSize(3, 5));
  EXPECT_EQ(MedianOfThree(QPointF(5, -5), QPointF(0, 0), QPointF(1, 1)), QPointF(1, 0));
}

TEST(GeometryHelpers, FitSizeKeepAspect) {
  EXPECT_EQ(FitSizeKeepAspect(QSizeF(400, 300), QSizeF(1, 1), 0), QSizeF(300, 300));
  EXPECT_EQ(FitSizeKeepAspect(QSizeF(400, 300), QSizeF(1, 1), 1), QSizeF(400, 400));
  EXPECT_EQ(FitSizeKeepAspect(QSizeF(400, 300), QSizeF(1, 1), 2), QSizeF(300, 300));
  EXPECT_EQ(FitSizeKeepAspect(QSizeF(300, 400), QSizeF(1, 1), 0), QSizeF(300, 300));
  EXPECT_EQ(FitSizeKeepAspect(QSizeF(0, 400), QSizeF(1, 1), 0), QSizeF(0, 400));
  EXPECT_EQ(FitRectKeepAspect(QSize(100, 100), QSize(3, 2), 0), QSize(100, 67));
}

TEST(ColourHelpers, NormalizeColor) {
  const QColor n = NormalizeColor(QColor(64, 32, 0));
  EXPECT_EQ(n.red(), 255);
  EXPECT_NEAR(n.green(), 128, 1);
  EXPECT_EQ(n.blue(), 0);
  const QColor invalid;
  EXPECT_EQ(NormalizeColor(invalid), invalid);
  const QColor hsv = QColor::fromHsv(10, 100, 100);
  EXPECT_EQ(NormalizeColor(hsv), hsv);
  EXPECT_EQ(NormalizeColor(QColor(0, 0, 0)), QColor(0, 0, 0));
}

TEST(RangeHelpers, ValuesStayInsideTheirBounds) {
  SRangeValue<float> v{0.0f, 1.0f, 0.0f};  // bounds in reverse order
  ClampValue(v, 5.0f);
  EXPECT_EQ(v.value, 1.0f);
  ClampValue(v, -5.0f);
  EXPECT_EQ(v.value, 0.0f);
  InitRangeTripleFrom(v, 2.0f);
  EXPECT_EQ(v.value, 1.0f);
  InitRangeTriple(v);
  EXPECT_EQ(v.value, 0.0f);
  EXPECT_EQ(v.max, 1.0f);

  SRangePoint<float> p;
  InitPointRanges(p);
  SetPointValues(p, 0.5f, 0.5f);
  EXPECT_EQ(p.x.value, 0.0f);  // bounds [0, 0]
  InitUnitRangeWith(p, 0.25f, 7.0f);
  EXPECT_EQ(p.x.value, 0.25f);
  EXPECT_EQ(p.y.value, 1.0f);
  ResetPointValues(p);
  EXPECT_EQ(p.y.value, 0.0f);

  SRangeRect<float> r;
  InitUnitRect(r);
  SetClampedTriple(r, -1.0f, 0.2f, 0.8f, 3.0f);
  EXPECT_EQ(r.first.x.value, 0.0f);
  EXPECT_EQ(r.first.y.value, 0.2f);
  EXPECT_EQ(r.second.x.value, 0.8f);
  EXPECT_EQ(r.second.y.value, 1.0f);
  InitRectRanges(r);
  EXPECT_EQ(r.second.x.max, 0.0f);

  SRangeRect<int> ri;
  ri.first.x.value = 2;
  ri.first.y.value = 3;
  ri.second.x.value = 10;
  ri.second.y.value = 5;
  EXPECT_EQ(MakeRect(ri), QRect(2, 3, 9, 3));
}

namespace {

void WriteFile(const QString& path, const QByteArray& data) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(data);
}

QByteArray ReadFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(FileHelpers, ExistenceAndRemoval) {
  QTemporaryDir dir;
  const QString empty = dir.filePath("empty"), full = dir.filePath("full");
  WriteFile(empty, QByteArray());
  WriteFile(full, "x");
  EXPECT_FALSE(FileExists(QString()));
  EXPECT_TRUE(FileExists(empty));
  EXPECT_FALSE(FileExistsNotEmpty(empty));
  EXPECT_TRUE(FileExistsNotEmpty(full));
  EXPECT_FALSE(FileExistsNotEmpty(dir.filePath("missing")));
  EXPECT_FALSE(RemoveFile(dir.filePath("missing")));
  EXPECT_TRUE(RemoveFile(full));
  EXPECT_FALSE(FileExists(full));
  EXPECT_FALSE(GetAppDataPath().isEmpty());
  // The user's configuration folder as the XDG rules name it.
  const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
  EXPECT_EQ(GetAppDataPath(), config.isEmpty() ? QDir::homePath() + QStringLiteral("/.config") : config);
}

TEST(FileHelpers, CopyRecursivelyCopiesFilesAndTrees) {
  QTemporaryDir dir;
  const QString src = dir.filePath("src");
  WriteFile(src + "/a.txt", "a");
  WriteFile(src + "/.hidden", "h");
  WriteFile(src + "/sub/deeper/b.txt", "b");
  QDir().mkpath(src + "/emptysub");

  EXPECT_TRUE(CopyRecursively(src, dir.filePath("dst"), true, false));
  EXPECT_EQ(ReadFile(dir.filePath("dst/a.txt")), "a");
  EXPECT_EQ(ReadFile(dir.filePath("dst/.hidden")), "h");
  EXPECT_EQ(ReadFile(dir.filePath("dst/sub/deeper/b.txt")), "b");
  EXPECT_TRUE(QFileInfo(dir.filePath("dst/emptysub")).isDir());

  // A file onto an existing file: kept without overwrite, replaced with it.
  WriteFile(dir.filePath("old.txt"), "old");
  EXPECT_TRUE(CopyRecursively(src + "/a.txt", dir.filePath("old.txt"), false, false));
  EXPECT_EQ(ReadFile(dir.filePath("old.txt")), "old");
  EXPECT_TRUE(CopyRecursively(src + "/a.txt", dir.filePath("old.txt"), true, false));
  EXPECT_EQ(ReadFile(dir.filePath("old.txt")), "a");

  // An empty folder, with and without creating the missing parents.
  EXPECT_TRUE(CopyRecursively(src + "/emptysub", dir.filePath("e1"), false, false));
  EXPECT_TRUE(QFileInfo(dir.filePath("e1")).isDir());
  EXPECT_FALSE(CopyRecursively(src + "/emptysub", dir.filePath("p/q/e2"), false, false));
  EXPECT_TRUE(CopyRecursively(src + "/emptysub", dir.filePath("p/q/e2"), false, true));
  EXPECT_TRUE(QFileInfo(dir.filePath("p/q/e2")).isDir());

  EXPECT_FALSE(CopyRecursively(QString(), dir.filePath("x"), true, true));
  EXPECT_FALSE(CopyRecursively(dir.filePath("missing"), dir.filePath("x"), true, true));
}

// Links are not followed, so a link back to an ancestor cannot make the copy
// run forever, and a destination inside the source is refused.
TEST(FileHelpers, CopyRecursivelySkipsLinksAndCannotLoop) {
  QTemporaryDir dir;
  const QString src = dir.filePath("src");
  WriteFile(src + "/a.txt", "a");
  WriteFile(dir.filePath("outside.txt"), "secret");
  ASSERT_TRUE(QFile::link(src, src + "/loop"));
  ASSERT_TRUE(QFile::link(dir.filePath("outside.txt"), src + "/outside_link"));
  ASSERT_TRUE(QFile::link(dir.filePath("nowhere"), src + "/dangling"));

  EXPECT_TRUE(CopyRecursively(src, dir.filePath("dst"), true, false));
  EXPECT_EQ(ReadFile(dir.filePath("dst/a.txt")), "a");
  EXPECT_FALSE(QFileInfo(dir.filePath("dst/loop")).exists());
  EXPECT_FALSE(QFileInfo(dir.filePath("dst/loop")).isSymLink());
  EXPECT_FALSE(QFileInfo(dir.filePath("dst/outside_link")).exists());
  EXPECT_FALSE(QFileInfo(dir.filePath("dst/dangling")).isSymLink());

  EXPECT_FALSE(CopyRecursively(src, src + "/inner/copy", true, true));
  EXPECT_FALSE(QFileInfo(src + "/inner").exists());
  EXPECT_FALSE(CopyRecursively(src, src, true, true));
  EXPECT_FALSE(CopyRecursively(src + "/loop", dir.filePath("via_link"), true, true));
}

TEST(StringHelpers, ElideMiddle) {
  EXPECT_EQ(GUI::ElideMiddle("abcdefgh", "...", 5), QStringLiteral("ab...fgh"));
  EXPECT_EQ(GUI::ElideMiddle("abcdefgh", "...", 1), QString());
  EXPECT_EQ(GUI::ElideMiddle("abcdefgh", "...", 8), QStringLiteral("abcdefgh"));
  EXPECT_EQ(GUI::ElideMiddle("abcdefgh", "...", 20), QStringLiteral("abcdefgh"));
}

TEST(StringHelpers, ElideMiddleToWidthFitsTheWidth) {
  QFont font;
  QFontMetrics metrics(font);
  EXPECT_TRUE(GUI::ElideMiddleToWidth("abcdefghijkl", "...", font, 2 * metrics.averageCharWidth()).isEmpty());
  const QString text = QStringLiteral("a_rather_long_file_name_for_the_panel.tif");
  const int width = metrics.horizontalAdvance(text) / 2;
  const QString elided = GUI::ElideMiddleToWidth(text, "...", font, width);
  EXPECT_TRUE(elided.contains(QLatin1String("...")));
  EXPECT_LE(metrics.horizontalAdvance(elided), width - 2 * metrics.averageCharWidth());
  EXPECT_TRUE(elided.startsWith(QLatin1String("a_r")));
  EXPECT_TRUE(elided.endsWith(QLatin1String(".tif")));
  EXPECT_EQ(GUI::ElideMiddleToWidth("ab", "...", font, 1000), QStringLiteral("ab"));
}

namespace {
class WordTranslator : public QTranslator {
 public:
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (QLatin1String(context) != QLatin1String("CCropTopControls")) return QString();
    if (QLatin1String(source) == QLatin1String("Free")) return QStringLiteral("Frei");
    if (QLatin1String(source) == QLatin1String("Square")) return QStringLiteral("Quadrat");
    return QString();
  }
  bool isEmpty() const override { return false; }
};
}  // namespace

TEST(StringHelpers, JoinSplitTextTranslatesEachWord) {
  WordTranslator translator;
  QCoreApplication::installTranslator(&translator);
  const QString sep = QStringLiteral("___SPACE___");
  EXPECT_EQ(JoinSplitText("CCropTopControls", "Free___SPACE___Square", sep, " "), QStringLiteral("Frei Quadrat"));
  EXPECT_EQ(JoinSplitText("CCropTopControls", "Free___SPACE______SPACE___Square", sep, " "),
            QStringLiteral("Frei  Quadrat"));
  EXPECT_EQ(JoinSplitText("CCropTopControls", "___SPACE___Free", sep, "-"), QStringLiteral("-Frei"));
  EXPECT_EQ(JoinSplitText("CCropTopControls", "Free___SPACE___Square", sep, ""), QStringLiteral("FreiQuadrat"));
  EXPECT_TRUE(JoinSplitText("", "Free", sep, " ").isEmpty());
  EXPECT_TRUE(JoinSplitText("CCropTopControls", "Free", "", " ").isEmpty());
  QCoreApplication::removeTranslator(&translator);
}

TEST(StringHelpers, SleepAndProcessEvents) {
  bool ran = false;
  QMetaObject::invokeMethod(
      qApp, [&ran] { ran = true; }, Qt::QueuedConnection);
  SleepAndProcessEvents(1, false);
  EXPECT_FALSE(ran);
  SleepAndProcessEvents(1, true);
  EXPECT_TRUE(ran);
}

TEST(ImageHelpers, ImageMetric) {
  SImageMetric m;
  InitImageMetric(m);
  EXPECT_FALSE(IsValidImageMetric(m));
  int pixel = 0;
  MakeImageMetric(m, &pixel, QSize(1, 1));
  EXPECT_TRUE(IsValidImageMetric(m));
  SetImageMetric(m, &pixel, QSize(0, 5));
  EXPECT_FALSE(IsValidImageMetric(m));
  ClearImageMetric(m);
  EXPECT_EQ(m.data, nullptr);
  EXPECT_EQ(std::string(CExceptionInvalidImageMetric().what()), "Invalid image metric detected");
}

TEST(ImageHelpers, ArgbToRgb48) {
  QImage image(2, 1, QImage::Format_ARGB32);
  image.setPixel(0, 0, qRgba(0x10, 0x20, 0x30, 0xFF));
  image.setPixel(1, 0, qRgba(0xFF, 0x00, 0x80, 0x00));
  unsigned short out[6] = {};
  ConvertARGB32ToRGB48(image.size(), image.constBits(), out);
  EXPECT_EQ(out[0], 0x1010);
  EXPECT_EQ(out[1], 0x2020);
  EXPECT_EQ(out[2], 0x3030);
  EXPECT_EQ(out[3], 0xFFFF);
  EXPECT_EQ(out[4], 0x0000);
  EXPECT_EQ(out[5], 0x8080);
  ConvertARGB32ToRGB48(image.size(), nullptr, out);  // nothing
  EXPECT_EQ(out[0], 0x1010);
}

TEST(ImageHelpers, Checkerboard) {
  QImage big(1920, 1080, QImage::Format_ARGB32);
  ASSERT_TRUE(DrawCheckerboard(big, 24, Qt::black, Qt::white));
  EXPECT_EQ(big.pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(big.pixel(79, 0), qRgb(0, 0, 0));
  EXPECT_EQ(big.pixel(80, 0), qRgb(255, 255, 255));  // 80-pixel cells
  EXPECT_EQ(big.pixel(80, 80), qRgb(0, 0, 0));
  EXPECT_EQ(big.pixel(0, 80), qRgb(255, 255, 255));

  QImage small(200, 100, QImage::Format_ARGB32);
  small.fill(Qt::white);
  ASSERT_TRUE(DrawCheckerboard(small, 24, QColor(1, 2, 3, 0), QColor(200, 200, 200)));
  EXPECT_EQ(qAlpha(small.pixel(15, 0)), 0);              // pixels are replaced, alpha included
  EXPECT_EQ(small.pixel(16, 0), qRgb(200, 200, 200));    // 16-pixel minimum
  EXPECT_EQ(small.pixel(190, 99), qRgb(200, 200, 200));  // cell (11, 6), the last row
  EXPECT_EQ(qAlpha(small.pixel(199, 99)), 0);            // cell (12, 6)

  QImage one(10, 10, QImage::Format_ARGB32);
  ASSERT_TRUE(DrawCheckerboard(one, 1, Qt::red, Qt::blue));
  EXPECT_EQ(one.pixel(9, 9), qRgb(255, 0, 0));
  QImage null;
  EXPECT_FALSE(DrawCheckerboard(null, 24, Qt::red, Qt::blue));
  EXPECT_FALSE(DrawCheckerboard(one, 0, Qt::red, Qt::blue));
  EXPECT_FALSE(DrawCheckerboard(one, 2, QColor(), Qt::blue));
}

TEST(ImageHelpers, ColorWheelPutsRedAboveTheCentre) {
  QImage image(100, 100, QImage::Format_ARGB32);
  ASSERT_TRUE(DrawColorWheel(image, 10, 0, 1.0f, 0.0f, 1.0f, true, true));
  const QColor top = QColor::fromRgba(image.pixel(50, 15));
  const QColor right = QColor::fromRgba(image.pixel(85, 50));
  const QColor bottom = QColor::fromRgba(image.pixel(50, 85));
  EXPECT_NEAR(top.hsvHue(), 0, 3);
  EXPECT_NEAR(right.hsvHue(), 90, 3);
  EXPECT_NEAR(bottom.hsvHue(), 180, 3);
  EXPECT_GT(top.hsvSaturation(), 200);
  EXPECT_LT(QColor::fromRgba(image.pixel(50, 50)).hsvSaturation(), 10);      // grey centre
  EXPECT_EQ(image.pixel(1, 1), qRgba(0, 0, 0, 255));                         // opaque fill outside
  EXPECT_FALSE(DrawColorWheel(image, 60, 0, 1.0f, 0.0f, 1.0f, true, true));  // R = -10
  QImage ring(100, 100, QImage::Format_ARGB32);
  ASSERT_TRUE(DrawColorWheel(ring, 6, 30, 1.0f, 0.1f, 1.0f, true, false));
  EXPECT_EQ(qAlpha(ring.pixel(50, 50)), 0);  // inside the ring: transparent fill
  QImage grey8(10, 10, QImage::Format_Grayscale8);
  EXPECT_FALSE(DrawColorWheel(grey8, 0, 0, 1.0f, 0.0f, 1.0f, true, true));
}

TEST(ImageHelpers, ConvertToGray) {
  QImage image(2, 1, QImage::Format_ARGB32);
  image.setPixel(0, 0, qRgba(255, 0, 0, 128));
  image.setPixel(1, 0, qRgb(255, 255, 255));
  ASSERT_TRUE(ConvertToGray(image));
  EXPECT_EQ(image.pixel(0, 0), qRgba(87, 87, 87, 128));
  EXPECT_EQ(image.pixel(1, 0), qRgb(255, 255, 255));
  QImage grey8(3, 1, QImage::Format_Grayscale8);
  grey8.fill(7);
  EXPECT_TRUE(ConvertToGray(grey8));
  QImage null;
  EXPECT_FALSE(ConvertToGray(null));
}

TEST(ImageHelpers, Rgb48CheckerboardBuffer) {
  CRGB48Buffer empty;
  EXPECT_FALSE(empty.SetCheckerboard());
  CRGB48Buffer buffer;
  ASSERT_TRUE(buffer.Create(100, 50));
  ASSERT_TRUE(buffer.SetCheckerboard());
  const unsigned short* p = buffer.Data();
  EXPECT_EQ(p[0], 0x5858);  // cell (0, 0): colour 1
  const int x = 20;         // 100 / 24 < 16: 16-pixel cells, so x = 20 is cell (1, 0)
  EXPECT_EQ(p[x * 3], 0xA8A8);
  EXPECT_EQ(p[x * 3 + 2], 0xA8A8);
}
