// Targa headers that declare more than the file holds are refused before the
// image library reads them; sound files still open. Pictures whose declared
// size is beyond the engine or the memory are refused before decoding.

#include <FreeImage.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/tsan_annotations.h"
#include "exposure/image_loader.h"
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
      {0, 0, 0, 0, 19, true},   {0, 0, 0, 0, 17, false},   // short header
      {70, 0, 0, 0, 24, false}, {6, 0, 0, 0, 24, true},    // ID field past the end
      {0, 1, 2, 24, 24, true},  {0, 1, 3, 24, 24, false},  // colour map past the end
      {0, 2, 0, 0, 19, false},                             // unknown colour-map type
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
    QByteArray tiff = QByteArray::fromHex(
        "4d4d002a00000008"
        "0001"
        "010f0002");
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
    const QString path =
        WriteBytes(dir, withExif(c.count, c.value)).replace(QStringLiteral(".tga"), QStringLiteral(".jpg"));
    QFile::remove(path);
    ASSERT_TRUE(QFile::rename(dir.filePath(QStringLiteral("picture.tga")), path));
    FIBITMAP* read = freeImageLoad(FIF_JPEG, path, 0);
    ASSERT_NE(read, nullptr) << c.count;
    EXPECT_EQ(FreeImage_GetWidth(read), 3u);
    FITAG* tag = nullptr;
    const bool make = FreeImage_GetMetadata(FIMD_EXIF_MAIN, read, "Make", &tag) && tag;
    EXPECT_EQ(make, c.keepsMake) << c.count;
    if (make) {
      EXPECT_STREQ(static_cast<const char*>(FreeImage_GetTagValue(tag)), "Cam");
    }
    FreeImage_Unload(read);
  }
}

// --- Picture size before decoding --------------------------------------------------------

namespace {

using Bytes = QByteArray;

quint32 Crc32(const char* d, int n) {
  quint32 c = 0xFFFFFFFFu;
  for (int i = 0; i < n; ++i) {
    c ^= uchar(d[i]);
    for (int k = 0; k < 8; ++k) c = (c & 1u) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
  }
  return ~c;
}

void Be32(Bytes& b, qsizetype at, quint32 v) {
  for (int i = 0; i < 4; ++i) b[at + i] = char(v >> (24 - 8 * i));
}
void Le32(Bytes& b, qsizetype at, quint32 v) {
  for (int i = 0; i < 4; ++i) b[at + i] = char(v >> (8 * i));
}

Bytes Encode(FREE_IMAGE_FORMAT format, FIBITMAP* bitmap, int flags) {
  FIMEMORY* memory = FreeImage_OpenMemory();
  FreeImage_SaveToMemory(format, bitmap, memory, flags);
  BYTE* data = nullptr;
  DWORD size = 0;
  FreeImage_AcquireMemory(memory, &data, &size);
  Bytes bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  FreeImage_CloseMemory(memory);
  return bytes;
}

// A small file of each format whose header declares a huge picture: an 8 x 8
// picture encoded by the library with its size fields rewritten (JPEG, PNG,
// TIFF, WebP, EXR), a text header (HDR, PFM) or a 16-bit CFA DNG whose strip
// holds a few bytes (RAW).
struct Bomb {
  const char* name;
  Bytes bytes;
  int width, height;
};

std::vector<Bomb> Bombs() {
  std::vector<Bomb> bombs;
  FIBITMAP* rgb = FreeImage_Allocate(8, 8, 24);
  {
    Bytes b = Encode(FIF_PNG, rgb, 0);
    const qsizetype o = b.indexOf("IHDR");
    Be32(b, o + 4, 40000);
    Be32(b, o + 8, 40000);
    Be32(b, o + 17, Crc32(b.constData() + o, 17));
    bombs.push_back({"bomb.png", b, 40000, 40000});
  }
  {
    Bytes b = Encode(FIF_JPEG, rgb, 90);
    const qsizetype o = b.indexOf(QByteArray::fromHex("ffc0"));
    for (int at : {5, 7}) {
      b[o + at] = char(40000 >> 8);
      b[o + at + 1] = char(40000 & 0xFF);
    }
    bombs.push_back({"bomb.jpg", b, 40000, 40000});
  }
  {
    Bytes b = Encode(FIF_TIFF, rgb, TIFF_NONE);
    const auto u16 = [&](qsizetype at) { return uint(uchar(b[at])) | uint(uchar(b[at + 1])) << 8; };
    const qsizetype ifd = qsizetype(u16(4) | u16(6) << 16);
    for (uint i = 0; i < u16(ifd); ++i) {
      const qsizetype e = ifd + 2 + qsizetype(i) * 12;
      if (u16(e) == 256 || u16(e) == 257) Le32(b, e + 8, 40000);
    }
    bombs.push_back({"bomb.tif", b, 40000, 40000});
  }
  {
    Bytes b = Encode(FIF_WEBP, rgb, 0);
    const qsizetype o = b.indexOf("VP8 ");
    if (o >= 0) {  // 14-bit width and height after the frame tag and start code
      b[o + 14] = char(0xFF), b[o + 15] = char(0x3F);
      b[o + 16] = char(0xFF), b[o + 17] = char(0x3F);
    }
    bombs.push_back({"bomb.webp", b, 16383, 16383});
  }
  {
    FIBITMAP* f = FreeImage_AllocateT(FIT_RGBF, 8, 8);
    Bytes b = Encode(FIF_EXR, f, EXR_NONE);
    FreeImage_Unload(f);
    for (const char* window : {"dataWindow", "displayWindow"}) {
      const qsizetype o = b.indexOf(window) + qsizetype(std::strlen(window)) + 1 + 6 + 4;  // name, "box2i", size
      Le32(b, o + 8, 39999);
      Le32(b, o + 12, 39999);
    }
    bombs.push_back({"bomb.exr", b, 40000, 40000});
  }
  bombs.push_back({"bomb.hdr",
                   Bytes("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 40000 +X 40000\n") + Bytes(16, '\x80'), 40000,
                   40000});
  bombs.push_back({"bomb.pfm", Bytes("PF\n40000 40000\n-1.0\n") + Bytes(24, '\0'), 40000, 40000});
  {
    // Little-endian TIFF, one directory: a 16-bit CFA picture with a DNG version.
    struct Entry {
      quint16 tag, type;
      quint32 count, value;
    };
    const quint32 n = 40000;
    std::vector<Entry> e = {{254, 4, 1, 0},
                            {256, 4, 1, n},
                            {257, 4, 1, n},
                            {258, 3, 1, 16},
                            {259, 3, 1, 1},
                            {262, 3, 1, 32803},
                            {271, 2, 6, 0},
                            {273, 4, 1, 0},
                            {277, 3, 1, 1},
                            {278, 4, 1, n},
                            {279, 4, 1, n * 2u * n},
                            {33421, 3, 2, 0x00020002},
                            {33422, 1, 4, 0x02010100},
                            {50706, 1, 4, 0x00000401},
                            {50708, 2, 6, 0}};
    const quint32 extra = 8 + 2 + quint32(e.size()) * 12 + 4;
    for (Entry& x : e) {
      if (x.tag == 271) x.value = extra;
      if (x.tag == 50708) x.value = extra + 8;
      if (x.tag == 273) x.value = extra + 16;
    }
    Bytes b("II\x2a\0\x08\0\0\0", 8);
    auto u16 = [&](quint32 v) { b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    auto u32 = [&](quint32 v) { u16(v & 0xFFFF), u16(v >> 16); };
    u16(quint32(e.size()));
    for (const Entry& x : e) u16(x.tag), u16(x.type), u32(x.count), u32(x.value);
    u32(0);
    b.append(Bytes("Canon\0\0\0", 8)).append(Bytes("Test\0\0\0\0", 8)).append(Bytes(256, '\x10'));
    bombs.push_back({"bomb.dng", b, int(n), int(n)});
  }
  FreeImage_Unload(rgb);
  return bombs;
}

QString Write(const QTemporaryDir& dir, const char* name, const QByteArray& bytes) {
  const QString path = dir.filePath(QString::fromLatin1(name));
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(bytes);
  return path;
}

}  // namespace

// Every reader is asked for the declared size before it decodes: the bomb of
// each format is refused at once, without its gigabytes, with a message that
// names the size; the same header read from memory (the fuzzed path) agrees.
TEST(ImageSizeLimit, BombsOfEveryFormatAreRefusedBeforeDecoding) {
  QTemporaryDir dir;
  ASSERT_FALSE(Bombs().empty());
  for (const Bomb& bomb : Bombs()) {
    const QString path = Write(dir, bomb.name, bomb.bytes);
    const QString size = QStringLiteral("%1 x %2").arg(bomb.width).arg(bomb.height);
    SImageHeaderSize header;
    const int format = freeImageGetFileType(path);
    ASSERT_TRUE(ReadImageHeaderSize(format, path, &header)) << bomb.name;
    EXPECT_EQ(header.width, bomb.width) << bomb.name;
    EXPECT_EQ(header.height, bomb.height) << bomb.name;
    SImageHeaderSize fromMemory;
    ASSERT_TRUE(ReadImageHeaderSize(format, reinterpret_cast<const uint8_t*>(bomb.bytes.constData()),
                                    size_t(bomb.bytes.size()), &fromMemory))
        << bomb.name;
    EXPECT_EQ(fromMemory.bitmapBytes, header.bitmapBytes) << bomb.name;

    QString refusal;
    EXPECT_EQ(LoadImageToFiBitmap(path, nullptr, &refusal), nullptr) << bomb.name;
    EXPECT_TRUE(refusal.contains(size)) << bomb.name << ": " << refusal.toStdString();
    refusal.clear();
    EXPECT_EQ(LoadImageForExposure(path, nullptr, &refusal), nullptr) << bomb.name;
    EXPECT_TRUE(refusal.contains(size)) << bomb.name << ": " << refusal.toStdString();
  }
}

// The open of a series reports the refusal with the file's name.
TEST(ImageSizeLimit, TheLoadThreadReportsTheRefusal) {
  QTemporaryDir dir;
  const Bomb bomb = Bombs().front();
  CLoadThread thread(Write(dir, bomb.name, bomb.bytes), true);
  thread.start();
  thread.wait();
  MP_TsanAcquire(&thread);  // the thread's result, as the loader reads it after the wait
  EXPECT_EQ(thread.m_pResult, nullptr);
  EXPECT_TRUE(thread.m_strMessage.startsWith(QStringLiteral("bomb.png: "))) << thread.m_strMessage.toStdString();
  EXPECT_TRUE(thread.m_strMessage.contains(QStringLiteral("40000 x 40000")));
}

// The limits themselves: the engine's maximum picture size and the memory a
// decode needs; a picture within both passes, and an ordinary photo opens.
TEST(ImageSizeLimit, ThePixelAndMemoryLimitsNameTheSizeAndTheLimit) {
  EXPECT_EQ(MaxDecodePixels(), uint64_t(1073741824.0 / 12.0));  // no engine limit set: the CPU start-up limit
  const SImageHeaderSize photo{6000, 4000, uint64_t(18000) * 4000};
  QString message;
  EXPECT_TRUE(ImageSizeAllowed(photo, MaxDecodePixels(), 0, &message));
  EXPECT_TRUE(ImageSizeAllowed(photo, MaxDecodePixels(), uint64_t(1) << 30, &message));
  EXPECT_TRUE(message.isEmpty());
  EXPECT_EQ(DecodeBytesNeeded(photo), uint64_t(18000) * 4000 + uint64_t(24000000) * 6);

  EXPECT_FALSE(ImageSizeAllowed(photo, 20000000, 0, &message));
  EXPECT_TRUE(message.contains(QStringLiteral("6000 x 4000"))) << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("24.0 Megapixel")));
  EXPECT_TRUE(message.contains(QStringLiteral("20.0 Megapixel")));
  EXPECT_FALSE(ImageSizeAllowed(photo, MaxDecodePixels(), uint64_t(100) << 20, &message));
  EXPECT_TRUE(message.contains(QStringLiteral("6000 x 4000"))) << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("100 MB"))) << message.toStdString();

  QTemporaryDir dir;
  FIBITMAP* picture = FreeImage_Allocate(640, 480, 24);
  const QString path = dir.filePath(QStringLiteral("photo.png"));
  ASSERT_TRUE(freeImageSave(FIF_PNG, picture, path, 0));
  FreeImage_Unload(picture);
  QString refusal;
  FIBITMAP* read = LoadImageToFiBitmap(path, nullptr, &refusal);
  ASSERT_NE(read, nullptr);
  EXPECT_TRUE(refusal.isEmpty());
  FreeImage_Unload(read);
}
