// The before-and-after animation: the wipe, the frame sizes, the caption,
// "Web.html" against its golden file, and the movie's byte layout as ffprobe
// reads it.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <vector>

#include "export/animation.h"

namespace {

TEST(Animation, SplitColumnsWipeInFifthsOfTheWidth) {
  const int expected[14] = {0, 200, 400, 600, 800, 0, 0, 0, 0, 0, 200, 400, 600, 800};
  for (int f = 0; f < 14; ++f) EXPECT_EQ(AnimationSplitColumn(f, 1000), expected[f]) << f;
  EXPECT_EQ(AnimationSplitColumn(1, 7), 1);  // truncated
}

TEST(Animation, FramesShowBeforeAndAfterOnTheirSides) {
  const int w = 10, h = 2;
  std::vector<uint16_t> before(size_t(w * h * 3), 1), after(size_t(w * h * 3), 2), out(size_t(w * h * 3));
  // The image each column shows: 1 before, 2 after.
  auto columns = [&](int f) {
    ComposeAnimationFrame(f, before.data(), after.data(), w, h, out.data());
    QString s;
    for (int x = 0; x < w; ++x) s += QString::number(out[size_t((w + x) * 3 + 1)]);
    return s;
  };
  EXPECT_EQ(columns(0), QStringLiteral("1111111111"));
  EXPECT_EQ(columns(1), QStringLiteral("2211111111"));
  EXPECT_EQ(columns(4), QStringLiteral("2222222211"));
  EXPECT_EQ(columns(7), QStringLiteral("2222222222"));
  EXPECT_EQ(columns(10), QStringLiteral("1122222222"));
  EXPECT_EQ(columns(13), QStringLiteral("1111111122"));
}

TEST(Animation, WebFramesAndMoviePictureSizes) {
  struct {
    int w, h;
    QSize web;
    QRect movie;
  } const cases[] = {
      {4000, 3000, {1280, 960}, {0, 0, 800, 600}},
      {2000, 3000, {682, 1024}, {200, 0, 400, 600}},
      {1000, 500, {1000, 500}, {0, 100, 800, 400}},
      {800, 1000, {800, 1000}, {160, 0, 480, 600}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WebAnimationFrameSize(c.w, c.h), c.web) << c.w << "x" << c.h;
    EXPECT_EQ(MoviePictureRect(c.w, c.h), c.movie) << c.w << "x" << c.h;
  }
}

TEST(Animation, CaptionAndStamp) {
  EXPECT_EQ(AnimationCaption("T", "A"), QStringLiteral("T - A"));
  EXPECT_EQ(AnimationCaption("T", ""), QStringLiteral("T"));
  EXPECT_EQ(AnimationCaption("", "A"), QStringLiteral("A"));
  EXPECT_EQ(AnimationCaption("", ""), QString());
  EXPECT_EQ(AnimationStampDate(QDate(2026, 3, 7)), QStringLiteral("20260307"));
  EXPECT_EQ(AnimationStampTime(QTime(9, 5, 1)), QStringLiteral("090501"));
  EXPECT_EQ(MovieFileName("a/clip"), QStringLiteral("a/clip.mov"));
  EXPECT_EQ(MovieFileName("a/clip.MOV"), QStringLiteral("a/clip.MOV"));
}

SWebPageTexts GoldenTexts() {
  SWebPageTexts t;
  t.programName = QStringLiteral("Vexo Lumora");
  t.proName = QStringLiteral("Pro");
  t.createdWith = QStringLiteral("Erstellt mit");
  t.homepage = QStringLiteral("www.example.org");
  t.caption = AnimationCaption(QStringLiteral("Sunset"), QStringLiteral("Jane"));
  t.when = QDateTime(QDate(2026, 12, 13), QTime(23, 15, 0));
  return t;
}

TEST(Animation, WebPageMatchesTheGoldenFile) {
  QFile golden(QStringLiteral(VEXO_EXPORT_GOLDEN_DIR "/Web.html"));
  ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
  EXPECT_EQ(WebAnimationHtml(GoldenTexts()), golden.readAll());
}

TEST(Animation, WebPageWithoutCaptionHasNoCaptionLine) {
  SWebPageTexts t = GoldenTexts();
  t.caption.clear();
  const QByteArray page = WebAnimationHtml(t);
  EXPECT_FALSE(page.contains("<font size=\"6\""));
  EXPECT_EQ(page.count('\n'), WebAnimationHtml(GoldenTexts()).count('\n') - 1);
}

TEST(Animation, TitleAuthorAndAddressAreEscaped) {
  SWebPageTexts t = GoldenTexts();
  t.caption =
      AnimationCaption(QStringLiteral("</font><script>alert(1)</script>"), QStringLiteral("Jörg & \"Co\""));
  t.homepage = QStringLiteral("x\"><script>");
  const QByteArray page = WebAnimationHtml(t);
  EXPECT_FALSE(page.contains("<script>"));
  EXPECT_TRUE(
      page.contains("&lt;/font&gt;&lt;script&gt;alert(1)&lt;/script&gt; - J&#246;rg &amp; &quot;Co&quot;"));
  EXPECT_TRUE(page.contains("href=\"http://x&quot;&gt;&lt;script&gt;\""));
  for (const char c : page) ASSERT_LT(uchar(c), 0x80) << "ASCII only";
}

TEST(Animation, APageThatCannotBeWrittenIsReported) {
  EXPECT_FALSE(WriteWebAnimationHtml(QStringLiteral("/nonexistent/folder/Web.html"), GoldenTexts()));
  QTemporaryDir dir;
  EXPECT_TRUE(WriteWebAnimationHtml(dir.filePath(QStringLiteral("Web.html")), GoldenTexts()));
}

uint32_t U32(const QByteArray& b, int at) { return qFromBigEndian<uint32_t>(b.constData() + at); }

TEST(Animation, MovieAtomLayout) {
  std::array<uint32_t, 14> sizes{};
  for (int i = 0; i < 14; ++i) sizes[size_t(i)] = uint32_t(1000 + i);
  const QByteArray moov = MovieAtom(sizes);
  ASSERT_EQ(moov.size(), 736);
  struct {
    int offset;
    const char* type;
    uint32_t size;
  } const atoms[] = {{0, "moov", 736},  {8, "mvhd", 108},    {116, "trak", 587}, {124, "tkhd", 92},
                     {216, "edts", 36}, {224, "elst", 28},   {252, "mdia", 451}, {260, "mdhd", 32},
                     {292, "hdlr", 45}, {337, "minf", 366},  {345, "vmhd", 20},  {365, "hdlr", 44},
                     {409, "dinf", 36}, {417, "dref", 28},   {445, "stbl", 258}, {453, "stsd", 102},
                     {555, "stts", 24}, {579, "stsc", 28},   {607, "stsz", 76},  {683, "stco", 20},
                     {703, "udta", 33}, {711, "\xA9swr", 25}};
  for (const auto& a : atoms) {
    EXPECT_EQ(U32(moov, a.offset), a.size) << a.type;
    EXPECT_EQ(moov.mid(a.offset + 4, 4), QByteArray(a.type, 4)) << a.type;
  }
  EXPECT_EQ(U32(moov, 8 + 20), 1000u);     // movie time scale
  EXPECT_EQ(U32(moov, 8 + 24), 14000u);    // movie duration
  EXPECT_EQ(U32(moov, 124 + 28), 14000u);  // track duration
  EXPECT_EQ(U32(moov, 224 + 16), 14000u);  // edit duration
  // The media lasts as long: 14 frames of one second each.
  const double media = double(U32(moov, 260 + 24)) / double(U32(moov, 260 + 20));
  EXPECT_DOUBLE_EQ(media, 14.0);
  EXPECT_EQ(U32(moov, 555 + 16), 14u);
  EXPECT_EQ(U32(moov, 555 + 20) * 14u, U32(moov, 260 + 24));
  for (int i = 0; i < 14; ++i) EXPECT_EQ(U32(moov, 607 + 20 + 4 * i), uint32_t(1000 + i));
  EXPECT_EQ(U32(moov, 683 + 16), 36u);
  EXPECT_EQ(moov.mid(711 + 12, 13), QByteArray("Lavf55.16.102"));

  const QByteArray head = MovieHeader(5000);
  ASSERT_EQ(head.size(), 36);
  EXPECT_EQ(head.mid(4, 4), QByteArray("ftyp"));
  EXPECT_EQ(head.mid(24, 4), QByteArray("wide"));
  EXPECT_EQ(U32(head, 28), 5008u);
  EXPECT_EQ(head.mid(32, 4), QByteArray("mdat"));
}

TEST(Animation, FfprobeReadsTheMovieAs14FramesOf800x600LastingFourteenSeconds) {
  const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
  if (ffprobe.isEmpty()) GTEST_SKIP() << "ffprobe is not installed";
  QTemporaryDir dir;
  QStringList frames;
  for (int f = 0; f < 14; ++f) {
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(qRgb(f * 18, 100, 255 - f * 18));
    frames << dir.filePath(QString::asprintf("%04d.jpg", f));
    ASSERT_TRUE(image.save(frames.back(), "JPG", 80));
  }
  const QString movie = dir.filePath(QStringLiteral("a.mov"));
  ASSERT_TRUE(WriteAnimationMovie(movie, frames));
  QFile file(movie);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  qint64 s = 0;
  for (const QString& f : frames) s += QFileInfo(f).size();
  EXPECT_EQ(bytes.size(), 36 + s + 736);
  EXPECT_EQ(U32(bytes, 28), uint32_t(s + 8));

  QProcess probe;
  probe.start(ffprobe, {"-v", "error", "-count_frames", "-show_streams", "-show_format", "-of", "json", movie});
  ASSERT_TRUE(probe.waitForFinished(60000));
  const QJsonObject info = QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
  const QJsonObject stream = info["streams"].toArray().at(0).toObject();
  EXPECT_EQ(stream["codec_name"].toString(), QStringLiteral("mjpeg"));
  EXPECT_EQ(stream["width"].toInt(), 800);
  EXPECT_EQ(stream["height"].toInt(), 600);
  EXPECT_EQ(stream["nb_frames"].toString(), QStringLiteral("14"));
  EXPECT_DOUBLE_EQ(stream["duration"].toString().toDouble(), 14.0);
  EXPECT_DOUBLE_EQ(info["format"].toObject()["duration"].toString().toDouble(), 14.0);
  EXPECT_FALSE(WriteAnimationMovie(QStringLiteral("/nonexistent/a.mov"), frames));

  // A missing frame contributes no bytes and a size entry of 0.
  frames[3] = dir.filePath(QStringLiteral("missing.jpg"));
  ASSERT_TRUE(WriteAnimationMovie(movie, frames));
  QFile again(movie);
  ASSERT_TRUE(again.open(QIODevice::ReadOnly));
  const QByteArray shorter = again.readAll();
  const qint64 missing = QFileInfo(dir.filePath(QStringLiteral("0003.jpg"))).size();
  EXPECT_EQ(shorter.size(), bytes.size() - missing);
  EXPECT_EQ(U32(shorter, int(shorter.size()) - 736 + 607 + 20 + 12), 0u);
}

}  // namespace
