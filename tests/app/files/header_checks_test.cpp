// Targa headers that declare more than the file holds are refused before the
// image library reads them; sound files still open.

#include <FreeImage.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "files/header_checks.h"
#include "files/image_files.h"

namespace {

QString WriteBytes(const QTemporaryDir& dir, const QByteArray& bytes) {
  const QString path = dir.filePath(QStringLiteral("picture.tga"));
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(bytes);
  return path;
}

}  // namespace

TEST(HeaderChecks, TargaHeaderFieldsMustLieWithinTheFile) {
  // An 18-byte header for a 1x1 grey picture with one pixel byte after it.
  QByteArray head(18, '\0');
  head[2] = 3;
  head[12] = 1;
  head[14] = 1;
  head[16] = 8;
  struct Case {
    int idLength, mapType, mapLength, entryBits;
    qint64 size;
    bool sound;
  } cases[] = {
      {0, 0, 0, 0, 19, true},     {0, 0, 0, 0, 17, false},  // short header
      {70, 0, 0, 0, 24, false},   {6, 0, 0, 0, 24, true},   // ID field past the end
      {0, 1, 2, 24, 24, true},    {0, 1, 3, 24, 24, false}, // colour map past the end
      {0, 2, 0, 0, 19, false},                              // unknown colour-map type
  };
  for (const Case& c : cases) {
    QByteArray h = head;
    h[0] = char(c.idLength);
    h[1] = char(c.mapType);
    h[5] = char(c.mapLength);
    h[7] = char(c.entryBits);
    EXPECT_EQ(TargaHeaderIsSound(h, c.size), c.sound)
        << c.idLength << " " << c.mapType << " " << c.mapLength << " " << c.size;
  }
  EXPECT_FALSE(TargaHeaderIsSound(head.left(10), 19));
}

TEST(HeaderChecks, ATruncatedTargaIsRefusedAndASoundOneOpens) {
  QTemporaryDir dir;
  // A header whose ID field runs past the end of the 24-byte file: the
  // library's loader would hand back a broken bitmap.
  const QByteArray broken = QByteArray::fromBase64("RgAJAQEASABIAPj6/9oDAAgNDAs9OA==");
  EXPECT_EQ(freeImageLoad(FIF_TARGA, WriteBytes(dir, broken), 0), nullptr);
  EXPECT_EQ(LoadImageToFiBitmap(WriteBytes(dir, broken), nullptr), nullptr);

  FIBITMAP* picture = FreeImage_Allocate(3, 2, 24);
  const QString path = dir.filePath(QStringLiteral("sound.tga"));
  ASSERT_TRUE(freeImageSave(FIF_TARGA, picture, path, 0));
  FreeImage_Unload(picture);
  FIBITMAP* read = LoadImageToFiBitmap(path, nullptr);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(FreeImage_GetWidth(read), 3u);
  EXPECT_EQ(FreeImage_GetHeight(read), 2u);
  FreeImage_Unload(read);
}

// A JPEG whose EXIF block points outside itself opens without the block (the
// image library's EXIF reader would read far outside); a sound block stays.
TEST(HeaderChecks, AJpegWithADamagedExifBlockOpensWithoutIt) {
  QTemporaryDir dir;
  FIBITMAP* picture = FreeImage_Allocate(3, 2, 24);
  const QString plain = dir.filePath(QStringLiteral("plain.jpg"));
  ASSERT_TRUE(freeImageSave(FIF_JPEG, picture, plain, 90));
  FreeImage_Unload(picture);
  QFile in(plain);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  const QByteArray jpeg = in.readAll();
  // Big-endian TIFF block, IFD0 with one entry: Make, ASCII.
  auto withExif = [&](quint32 count, quint32 valueOrOffset) {
    QByteArray tiff = QByteArray::fromHex("4d4d002a00000008" "0001" "010f0002");
    for (int s = 24; s >= 0; s -= 8) tiff.append(char(count >> s));
    for (int s = 24; s >= 0; s -= 8) tiff.append(char(valueOrOffset >> s));
    tiff.append(QByteArray(4, '\0'));
    QByteArray app1 = QByteArray::fromHex("ffe1");
    const int len = 2 + 6 + int(tiff.size());
    app1.append(char(len >> 8)).append(char(len & 0xFF)).append(QByteArray("Exif\0\0", 6)).append(tiff);
    return jpeg.left(2) + app1 + jpeg.mid(2);
  };
  const struct {
    quint32 count, value;
    bool keepsMake;
  } cases[] = {{4, 0x43616d00u /* "Cam" */, true}, {100, 0x7ffffff0u, false}, {0x40000000u, 8, false}};
  for (const auto& c : cases) {
    const QString path = WriteBytes(dir, withExif(c.count, c.value)).replace(QStringLiteral(".tga"), QStringLiteral(".jpg"));
    QFile::remove(path);
    ASSERT_TRUE(QFile::rename(dir.filePath(QStringLiteral("picture.tga")), path));
    FIBITMAP* read = freeImageLoad(FIF_JPEG, path, 0);
    ASSERT_NE(read, nullptr) << c.count;
    EXPECT_EQ(FreeImage_GetWidth(read), 3u);
    FITAG* tag = nullptr;
    const bool make = FreeImage_GetMetadata(FIMD_EXIF_MAIN, read, "Make", &tag) && tag;
    EXPECT_EQ(make, c.keepsMake) << c.count;
    if (make) EXPECT_STREQ(static_cast<const char*>(FreeImage_GetTagValue(tag)), "Cam");
    FreeImage_Unload(read);
  }
}
