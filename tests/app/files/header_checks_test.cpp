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
