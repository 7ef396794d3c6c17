// The table of input formats: a file is typed by its signature first, by its
// name only between rows its bytes show alike and for rows without one; a
// file of no row, an empty one and one shorter than its loader reads are
// refused with the reason; every list the program shows is the table's.

#include <FreeImage.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

#include "batch/batch_rules.h"
#include "content/database_folders.h"
#include "inputs/input_formats.h"

namespace {

QByteArray Bytes(const char* data, size_t n) { return QByteArray(data, qsizetype(n)); }

SInputVerdict VerdictOf(const QByteArray& bytes, const char* name) {
  return InputVerdictOf(reinterpret_cast<const uint8_t*>(bytes.constData()),
                        std::min<size_t>(size_t(bytes.size()), kInputHeadBytes), uint64_t(bytes.size()),
                        QString::fromLatin1(name));
}

QByteArray Padded(QByteArray bytes, qsizetype size) {
  bytes.append(QByteArray(std::max<qsizetype>(0, size - bytes.size()), '\x11'));
  return bytes;
}

}  // namespace

TEST(InputFormats, AFileIsTypedByItsSignatureThenByItsName) {
  const QByteArray tiff = Padded(Bytes("II*\0\x08\0\0\0", 8), 64);
  const QByteArray cr2 = Padded(Bytes("II*\0\x10\0\0\0CR\x02\0", 12), 64);
  const QByteArray gif = Padded(QByteArray("GIF89a"), 64);
  const QByteArray png = Padded(Bytes("\x89PNG\r\n\x1A\n", 8), 64);
  QByteArray pict(600, '\0');
  pict[523] = 0x11, pict[524] = 0x02, pict[525] = char(0xFF);
  const struct {
    QByteArray bytes;
    const char* name;
    EInputKind kind;
    int decoder;
  } cases[] = {
      {png, "photo.jpg", EInputKind::eFormat, FIF_PNG},  // content over name
      {gif, "anim.gif", EInputKind::eFormat, FIF_GIF},   // a GIF by its own ending ...
      {gif, "anim.jpg", EInputKind::eFormat, FIF_GIF},   // ... as named otherwise
      {tiff, "shot.nef", EInputKind::eFormat, FIF_RAW},  // TIFF-shaped: the name decides
      {tiff, "shot.tif", EInputKind::eFormat, FIF_TIFF},
      {tiff, "shot.jpg", EInputKind::eFormat, FIF_TIFF},
      {cr2, "shot.tif", EInputKind::eFormat, FIF_RAW},  // a camera's own mark is longer
      {pict, "drawing.pct", EInputKind::eFormat, FIF_PICT},
      {Padded(QByteArray(), 40), "old.tga", EInputKind::eFormat, FIF_TARGA},  // no signature: by name
      {QByteArray("a shopping list\n"), "notes.jpg", EInputKind::eNotPicture, -1},
      {QByteArray("a shopping list\n"), "notes.png", EInputKind::eNotPicture, -1},
      {QByteArray("a shopping list\n"), "notes.txt", EInputKind::eNotPicture, -1},
      // Formats the program does not open, by content and by name.
      {Padded(Bytes("\0\0\1\0\1\0", 6), 64), "icon.ico", EInputKind::eNotPicture, -1},
      {Padded(QByteArray("/* XPM */\n"), 64), "icon.xpm", EInputKind::eNotPicture, -1},
      {Padded(Bytes("II\xBC\x01", 4), 64), "photo.jxr", EInputKind::eNotPicture, -1},
      {Padded(Bytes("II\xBC\x01", 4), 64), "photo.jpg", EInputKind::eNotPicture, -1},
      {Padded(QByteArray("DDS "), 200), "texture.dds", EInputKind::eNotPicture, -1},
      {QByteArray(), "empty.jpg", EInputKind::eEmpty, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SInputVerdict v = VerdictOf(c.bytes, c.name);
    EXPECT_EQ(v.kind, c.kind);
    EXPECT_EQ(v.format ? v.format->decoder : -1, c.decoder);
    EXPECT_EQ(InputRefusal(v).isEmpty(), c.kind == EInputKind::eFormat);
  }
}

// Every signature of the table types its file by content under its row's
// own name, and a file of its row named for nothing.
TEST(InputFormats, EverySignatureTypesItsRow) {
  size_t signatures = 0;
  for (const SInputFormat& f : InputFormats()) {
    for (const SInputSignature& s : f.signatures) {
      ++signatures;
      QByteArray bytes(qsizetype(std::max<size_t>(kInputHeadBytes, f.leastBytes + 16)), '\0');
      bytes.replace(qsizetype(s.at), qsizetype(s.bytes.size()), s.bytes.data(), qsizetype(s.bytes.size()));
      if (!s.also.empty())
        bytes.replace(qsizetype(s.alsoAt), qsizetype(s.also.size()), s.also.data(), qsizetype(s.also.size()));
      const std::string own =
          "file" + QString::fromLatin1(f.endings).section(QLatin1Char(' '), 0, 0).toStdString();
      SCOPED_TRACE(own + " " + std::string(s.bytes));
      const SInputVerdict named = VerdictOf(bytes, own.c_str());
      ASSERT_EQ(named.kind, EInputKind::eFormat);
      EXPECT_EQ(named.format->decoder, f.decoder);
      const SInputVerdict unnamed = VerdictOf(bytes, "file.bin");
      ASSERT_EQ(unnamed.kind, EInputKind::eFormat);
      if (f.decoder != FIF_RAW) {
        EXPECT_EQ(unnamed.format->decoder, f.decoder);
      }
    }
  }
  EXPECT_GT(signatures, 30u);
}

// A fixed-size loader reads its whole picture whatever the file holds: a
// file a byte shorter is cut short, and told so with both lengths.
TEST(InputFormats, AFileShorterThanItsLoaderReadsIsCutShort) {
  const struct {
    const char* name;
    QByteArray head;
    uint64_t least;
  } cases[] = {
      {"c64.koa", Bytes("\0\x60", 2), 10003},  // with the load address, skipped
      {"c64.koa", Bytes("\x12\x34", 2), 10001},
      {"scan.pcd", QByteArray(), 0x30000 + 768 * 3 * 256},
      {"photo.png", Bytes("\x89PNG\r\n\x1A\n", 8), 33},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.least));
    QByteArray head = c.head;
    head.append(QByteArray(qsizetype(kInputHeadBytes) - head.size(), '\xFF'));
    const auto verdict = [&](uint64_t bytes) {
      return InputVerdictOf(reinterpret_cast<const uint8_t*>(head.constData()),
                            size_t(std::min<uint64_t>(bytes, kInputHeadBytes)), bytes,
                            QString::fromLatin1(c.name));
    };
    const SInputVerdict cut = verdict(c.least - 1), whole = verdict(c.least);
    EXPECT_EQ(cut.kind, EInputKind::eCut);
    EXPECT_EQ(cut.least, c.least);
    EXPECT_TRUE(InputRefusal(cut).contains(QString::number(c.least - 1)));
    EXPECT_TRUE(InputRefusal(cut).contains(QString::number(c.least)));
    EXPECT_EQ(whole.kind, EInputKind::eFormat);
  }
}

// The lists the program shows are the table's: the open dialog's groups
// hold every ending once, the batch's groups together every ending, the
// LUT panel's index every pattern; JPEG XR, which the image library's
// loader does not open, is in none of them.
TEST(InputFormats, EveryListIsTheTables) {
  const QStringList endings = InputEndings();
  QStringList offered;
  for (const QString& filter : InputDialogFilters().split(QStringLiteral(";;"))) {
    const qsizetype open = filter.indexOf(QLatin1Char('(')), close = filter.lastIndexOf(QLatin1Char(')'));
    ASSERT_TRUE(open > 0 && close > open);
    for (const QString& pattern : filter.mid(open + 1, close - open - 1).split(QLatin1Char(' ')))
      offered << pattern.mid(1);
  }
  offered.removeDuplicates();  // ".rwl" in two camera makers' groups
  EXPECT_EQ(offered, endings);
  QStringList batch = InputEndingsOfBatchGroups(kBatchGroupAll);
  std::sort(batch.begin(), batch.end());
  QStringList sorted = endings;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(batch, sorted);
  for (const char* ending : {".jxr", ".hdp", ".wdp", ".ico", ".xpm", ".dds"}) {
    EXPECT_FALSE(endings.contains(QLatin1String(ending))) << ending;
    EXPECT_FALSE(HasInputEnding(QStringLiteral("x") + QLatin1String(ending))) << ending;
  }
  EXPECT_TRUE(endings.contains(QStringLiteral(".gif")));
  EXPECT_TRUE(BatchFilePasses(QStringLiteral("/a/anim.GIF"), kBatchGroupOther, QString()));
  QTemporaryDir dir;
  for (const QString& name : {QStringLiteral("a.gif"), QStringLiteral("b.jxr"), QStringLiteral("c.NEF")}) {
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  EXPECT_EQ(LUTImageIndex(dir.path()), (QStringList{QStringLiteral("a.gif"), QStringLiteral("c.NEF")}));
}

// The size check reads a row's files with the reader the row names: one the
// image library's header-only load stands for needs that load (a loader
// without one would decode the whole picture for the header), and the rows
// the program's own field readers read are those the library has none for.
TEST(InputFormats, ARowReadByTheLibrarysHeaderLoadHasOne) {
  ASSERT_FALSE(InputFormats().empty());
  for (const SInputFormat& f : InputFormats()) {
    SCOPED_TRACE(f.endings);
    const bool library = f.sizeReader == ESizeReader::eLibraryHeader || f.sizeReader == ESizeReader::eRawMosaic;
    const bool own = f.sizeReader == ESizeReader::eJpegFrame || f.sizeReader == ESizeReader::eTiffDirectory;
    if (!own) {
      EXPECT_EQ(FreeImage_FIFSupportsNoPixels(FREE_IMAGE_FORMAT(f.decoder)) != 0, library);
    }
    EXPECT_EQ(InputFormatRow(f.decoder)->sizeReader, f.sizeReader);
  }
}

// A file whose decode failed is told where it ends when it ends before its
// format's end: a PNG before its end chunk, a JPEG inside its last scan
// (an embedded preview's end marker before the scan does not count).
TEST(InputFormats, AFileEndingInsideItsPictureIsCutShortThere) {
  const QByteArray png = Bytes("\x89PNG\r\n\x1A\n", 8) + Bytes("\0\0\0\x04IDAT\x01\x02\x03\x04\0\0\0\0", 16) +
                         Bytes("\0\0\0\0IEND\xAE\x42\x60\x82", 12);
  const QByteArray scan = Bytes("\xFF\xDA\0\x08\x01\x01\0\0\x3F\0\x12\xFF\0\x34", 14);
  const QByteArray preview = Bytes("\xFF\xE1\0\x0A\xFF\xD8\xFF\xDA\xFF\xD9\0\0", 12);
  const QByteArray jpeg = Bytes("\xFF\xD8", 2) + preview + scan + Bytes("\xFF\xD9", 2);
  const struct {
    const char* what;
    int decoder;
    QByteArray bytes;
    bool cut;
  } cases[] = {
      {"whole PNG", FIF_PNG, png, false},
      {"PNG inside a chunk", FIF_PNG, png.left(20), true},
      {"PNG without its end chunk", FIF_PNG, png.left(32), true},
      {"whole JPEG", FIF_JPEG, jpeg, false},
      {"JPEG inside its scan", FIF_JPEG, jpeg.left(jpeg.size() - 4), true},
      {"JPEG without its end marker", FIF_JPEG, jpeg.left(jpeg.size() - 2), true},
      {"a format whose end is not looked for", FIF_TIFF, Bytes("II*\0\x08\0\0\0", 8), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const uint64_t at =
        InputCutShortAt(c.decoder, reinterpret_cast<const uint8_t*>(c.bytes.constData()), size_t(c.bytes.size()));
    EXPECT_EQ(at, c.cut ? uint64_t(c.bytes.size()) : 0u);
  }
  EXPECT_TRUE(InputCutInPictureMessage(1234).contains(QStringLiteral("1234")));
}
