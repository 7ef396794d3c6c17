// The size readers of the input formats, each given files whose size fields
// disagree with one another (a GIF's screen and its image, a JPEG 2000's
// header box and its codestream) or with the file's length (rows the file
// does not hold, a fixed-size picture cut short, a PSD or PCX header far
// beyond what its bytes could hold): the reader names the
// size the loader would allocate, and the size check refuses what the file
// cannot fill, naming the size or the lengths.

#include <FreeImage.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

#include "files/header_checks.h"
#include "files/image_files.h"
#include "inputs/input_formats.h"
#include "support/image_bombs.h"

namespace {

using imagebombs::Bytes;

Bytes LibraryOnly(const char* ending, quint32 width, quint32 height) {
  for (const imagebombs::LibraryOnlyFile& f : imagebombs::LibraryOnlyFiles(width, height))
    if (std::string(f.ending) == ending) return f.bytes;
  return {};
}

// A GIF whose logical screen is `screen` x `screen` and whose image is `image` x `image`.
Bytes GifOf(quint32 screen, quint32 image) {
  Bytes b = LibraryOnly("gif", image, image);
  b[6] = char(screen & 0xFF), b[7] = char(screen >> 8), b[8] = char(screen & 0xFF), b[9] = char(screen >> 8);
  return b;
}

// A JPEG 2000 whose header box declares `box` x `box`, its codestream 64 x 64.
Bytes Jpeg2000Box(quint32 box) {
  Bytes b = LibraryOnly("jp2", 64, 64);
  const qsizetype ihdr = b.indexOf("ihdr");
  if (ihdr >= 0) imagebombs::Be32(b, ihdr + 4, box), imagebombs::Be32(b, ihdr + 8, box);
  return b;
}

Bytes Pnm(const char* header, qsizetype data) { return Bytes(header) + Bytes(data, '\x40'); }

Bytes Koala(qsizetype bytes) {
  Bytes b(bytes, '\x55');
  b[0] = 0, b[1] = char(0x60);
  return b;
}

// A 64 x 64 picture of the format as the image library writes it.
Bytes Written(FREE_IMAGE_FORMAT format) {
  FIBITMAP* rgb = FreeImage_Allocate(64, 64, 24);
  Bytes b = imagebombs::Encode(format, rgb, 0);
  FreeImage_Unload(rgb);
  return b;
}

// A PSD written by the library whose header declares `side` x `side`.
Bytes PsdOf(quint32 side) {
  Bytes b = Written(FIF_PSD);
  imagebombs::Be32(b, 14, side), imagebombs::Be32(b, 18, side);
  return b;
}

// A run-length coded 8-bit PCX of three planes whose window declares
// `side` x `side`, with a kilobyte of data.
Bytes PcxOf(quint32 side) {
  Bytes b(128, '\0');
  b[0] = 0x0A, b[1] = 5, b[2] = 1, b[3] = 8;
  b[8] = char((side - 1) & 0xFF), b[9] = char((side - 1) >> 8);
  b[10] = char((side - 1) & 0xFF), b[11] = char((side - 1) >> 8);
  b[65] = 3, b[66] = char(side & 0xFF), b[67] = char(side >> 8), b[68] = 1;
  return b + Bytes(1024, '\x40');
}

}  // namespace

TEST(SizeReaders, SizeFieldsThatDisagreeAreReadAsTheLoaderReadsThem) {
  const Bytes iff = LibraryOnly("iff", 64, 64), sgi = LibraryOnly("sgi", 64, 64),
              pict = LibraryOnly("pct", 64, 64), bmp = Written(FIF_BMP), tga = Written(FIF_TARGA);
  ASSERT_FALSE(iff.isEmpty() || sgi.isEmpty() || pict.isEmpty() || bmp.isEmpty() || tga.isEmpty());
  const struct {
    const char* name;
    Bytes bytes;
    int format;
    bool readable;  // the reader names a size
    int width, height;
    bool allowed;         // the size check lets the decoder have it
    const char* refusal;  // a part of the refusal
  } cases[] = {
      // The loader allocates the image its descriptor declares, not the screen.
      {"screen_small.gif", GifOf(16, 65535), FIF_GIF, true, 65535, 65535, false, "65535 x 65535"},
      {"screen_large.gif", GifOf(65535, 64), FIF_GIF, true, 64, 64, true, ""},
      // The header box and the codestream disagree: the reader refuses the
      // header, and the file is not decoded.
      {"box_large.jp2", Jpeg2000Box(65535), FIF_JP2, false, 0, 0, false, "JP2"},
      // Rows the file does not hold.
      {"short_body.iff", iff.left(iff.size() - 4000), FIF_IFF, true, 64, 64, false, "64 x 64"},
      {"short.sgi", sgi.left(512 + 300), FIF_SGI, true, 64, 64, false, "64 x 64"},
      {"short.pct", pict.left(700), FIF_PICT, true, 64, 64, false, "64 x 64"},
      {"short.bmp", bmp.left(bmp.size() / 3), FIF_BMP, true, 64, 64, false, "64 x 64"},
      {"whole.bmp", bmp, FIF_BMP, true, 64, 64, true, ""},
      {"short.tga", tga.left(tga.size() / 3), FIF_TARGA, true, 64, 64, false, "64 x 64"},
      {"whole.tga", tga, FIF_TARGA, true, 64, 64, true, ""},
      {"huge.psd", PsdOf(30000), FIF_PSD, true, 30000, 30000, false, "30000 x 30000"},
      {"huge.pcx", PcxOf(65535), FIF_PCX, true, 65535, 65535, false, "65535 x 65535"},
      {"short.ppm", Pnm("P6\n4000 3000\n255\n", 100), FIF_PPMRAW, true, 4000, 3000, false, "4000 x 3000"},
      {"deep.ppm", Pnm("P6\n# two bytes a sample\n8 8\n65535\n", 8 * 8 * 3), FIF_PPMRAW, true, 8, 8, false,
       "8 x 8"},
      {"whole.ppm", Pnm("P6\n8 8\n65535\n", 8 * 8 * 6), FIF_PPMRAW, true, 8, 8, true, ""},
      {"short.pfm", Pnm("PF\n4000 3000\n-1.0\n", 24), FIF_PFM, true, 4000, 3000, false, "4000 x 3000"},
      {"whole.pfm", Pnm("Pf\n8 8\n-1.0\n", 8 * 8 * 4), FIF_PFM, true, 8, 8, true, ""},
      // A fixed-size picture: the file must hold all of it.
      {"short.koa", Koala(10), FIF_KOALA, true, 320, 200, false, "10003"},
      {"whole.koa", Koala(10003), FIF_KOALA, true, 320, 200, true, ""},
      {"short.pcd", Bytes(2048, '\xFF'), FIF_PCD, true, 768, 512, false, "786432"},
      {"whole.pcd", Bytes(786432, '\x80'), FIF_PCD, true, 768, 512, true, ""},
      // A width beyond what an int holds is still named.
      {"wide.png", imagebombs::WidePng(), FIF_PNG, false, 0, 0, false, "2147483648 x 8"},
  };
  QTemporaryDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath(QLatin1String(c.name));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.bytes);
    file.close();
    EXPECT_EQ(InputFormatOf(path), c.format);
    SImageHeaderSize size;
    ASSERT_EQ(ReadImageHeaderSize(c.format, path, &size), c.readable);
    if (c.readable) {
      EXPECT_EQ(size.width, c.width);
      EXPECT_EQ(size.height, c.height);
      SImageHeaderSize fromMemory;
      ASSERT_TRUE(ReadImageHeaderSize(c.format, reinterpret_cast<const uint8_t*>(c.bytes.constData()),
                                      size_t(c.bytes.size()), &fromMemory));
      EXPECT_EQ(fromMemory.width, c.width);
      EXPECT_EQ(fromMemory.holdable, size.holdable);
    }
    QString message;
    EXPECT_EQ(ImageFileSizeAllowed(c.format, path, &message), c.allowed) << message.toStdString();
    if (!c.allowed) {
      EXPECT_TRUE(message.contains(QLatin1String(c.refusal))) << message.toStdString();
    }
    // What the check lets through decodes at the size it read; what it
    // refuses the decoding rule refuses with the same reason.
    QString refusal;
    FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr, &refusal);
    EXPECT_EQ(bitmap != nullptr, c.allowed) << refusal.toStdString();
    if (bitmap) {
      EXPECT_EQ(int(FreeImage_GetWidth(bitmap)), c.width);
      EXPECT_EQ(int(FreeImage_GetHeight(bitmap)), c.height);
      FreeImage_Unload(bitmap);
    } else {
      EXPECT_TRUE(refusal.contains(QLatin1String(c.refusal))) << refusal.toStdString();
    }
  }
}
