// Targa headers that declare more than the file holds are refused before the
// image library reads them; sound files still open. Pictures whose declared
// size is beyond the engine or the memory are refused before decoding.

#include <FreeImage.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/exposure/dng_fixture.h"
#include "core/tsan_annotations.h"
#include "exposure/image_loader.h"
#include "files/decode_local.h"
#include "files/header_checks.h"
#include "files/image_files.h"
#include "inputs/input_formats.h"
#include "support/image_bombs.h"

namespace {

// Processor time of the whole process (every thread) since the clock was
// made: a refusal's bound counts the work done, which a loaded machine does
// not stretch as it stretches the wall time.
struct CpuClock {
  std::clock_t start = std::clock();
  long long elapsedMs() const { return (long long)(std::clock() - start) * 1000 / CLOCKS_PER_SEC; }
};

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
  EXPECT_EQ(InProcess::freeImageLoad(FIF_TARGA, WriteBytes(dir, broken), 0), nullptr);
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
    FIBITMAP* read = InProcess::freeImageLoad(FIF_JPEG, path, 0);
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
using imagebombs::Bomb;
using imagebombs::Bombs;
using imagebombs::Encode;
using imagebombs::Le32;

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

// A bomb within the limits declares a picture its few bytes do not hold:
// the decoder fails, and the refusal names the size the file claims.
TEST(ImageSizeLimit, ABombWithinTheLimitsThatDoesNotDecodeNamesItsSize) {
  QTemporaryDir dir;
  QStringList undecoded;
  for (const Bomb& bomb : Bombs(3000)) {
    const QString path = Write(dir, bomb.name, bomb.bytes);
    QString refusal;
    if (FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr, &refusal)) {  // a reader that fills the rest
      FreeImage_Unload(bitmap);
      continue;
    }
    undecoded << QLatin1String(bomb.name);
    EXPECT_TRUE(refusal.contains(QStringLiteral("3000 x 3000"))) << bomb.name << ": " << refusal.toStdString();
  }
  std::printf("not decoded: %s\n", undecoded.join(QLatin1Char(' ')).toUtf8().constData());
  EXPECT_TRUE(undecoded.contains(QStringLiteral("bomb.webp")));
  EXPECT_TRUE(undecoded.contains(QStringLiteral("bomb.exr")));
}

// A WebP whose container claims more bytes than the file has and an EXR
// whose chunk table cannot lie in it: the image library or the structure
// check refuses their headers, and the refusal still names the size they
// declare (too large beyond the limit), as for every other format.
TEST(ImageSizeLimit, AWebPOrExrWithARefusedHeaderNamesItsDeclaredSize) {
  QTemporaryDir dir;
  const auto bomb = [](int side, const char* name) {
    for (const Bomb& b : Bombs(side))
      if (QLatin1String(b.name) == QLatin1String(name)) return b.bytes;
    return QByteArray();
  };
  const auto longContainer = [](QByteArray b) {
    Le32(b, 4, quint32(b.size()) * 100);
    return b;
  };
  const struct {
    const char* name;
    QByteArray bytes;
    const char* size;
    const char* says;
  } cases[] = {
      {"container.webp", longContainer(bomb(3000, "bomb.webp")), "3000 x 3000", "konnte nicht gelesen werden"},
      {"container_large.webp", longContainer(bomb(16383, "bomb.webp")), "16383 x 16383", "zu groß"},
      {"chunks.exr", bomb(100000, "bomb.exr"), "100000 x 100000", "zu groß"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.bytes.isEmpty());
    const QString path = Write(dir, c.name, c.bytes);
    SImageHeaderSize header;
    EXPECT_FALSE(ReadImageHeaderSize(freeImageGetFileType(path), path, &header));
    QString refusal;
    EXPECT_EQ(LoadImageToFiBitmap(path, nullptr, &refusal), nullptr);
    EXPECT_TRUE(refusal.contains(QLatin1String(c.size)) && refusal.contains(QString::fromUtf8(c.says)))
        << refusal.toStdString();
  }
}

namespace {

// The virtual size of this process now, in bytes.
uint64_t AddressSpaceBytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  uint64_t kilobytes = 0;
  while (status >> key) {
    if (key == "VmSize:" && status >> kilobytes) return kilobytes << 10;
    status.ignore(1 << 16, '\n');
  }
  return 0;
}

// Runs `check` in a child process that may take at most `bytes` of address
// space beyond this one's: an allocation beyond fails there, not here. The
// child's exit status: 0 when `check` holds.
int RunWithAddressSpace(uint64_t bytes, const std::function<int()>& check) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const rlimit limit{rlim_t(AddressSpaceBytes() + bytes), rlim_t(AddressSpaceBytes() + bytes)};
    setrlimit(RLIMIT_AS, &limit);
    _exit(check());
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

// The formats the image library has no header-only load for: their loaders
// allocate for whatever the header declares. A file of each declaring
// 65535 x 65535 pixels (a few hundred bytes) is refused, by its content
// whatever its name, within a second of processor time and 300 MB, with
// the size named; the same formats at 64 x 64 still open.
TEST(ImageSizeLimit, FormatsWithoutAHeaderOnlyLoadAreSizedBeforeDecoding) {
  QTemporaryDir dir;
  const std::vector<imagebombs::LibraryOnlyFile> bombs = imagebombs::LibraryOnlyFiles(65535, 65535);
  ASSERT_EQ(bombs.size(), 7u);
  for (const imagebombs::LibraryOnlyFile& bomb : bombs) {
    for (const QString& name :
         {QStringLiteral("picture.") + QLatin1String(bomb.ending), QStringLiteral("photo.jpg")}) {
      SCOPED_TRACE(name.toStdString() + " holding " + bomb.ending);
      const QString path = Write(dir, name.toUtf8().constData(), bomb.bytes);
      if (!InputFormatRow(bomb.format)) {
        // A format the program does not open (a JPEG 2000 codestream, DDS):
        // refused by its content, under any name, and never decoded.
        EXPECT_EQ(freeImageGetFileType(path), -1);
        QString refusal;
        EXPECT_EQ(LoadImageToFiBitmap(path, nullptr, &refusal), nullptr);
        EXPECT_EQ(refusal, QStringLiteral("Datei ist kein Bild"));
        continue;
      }
      EXPECT_EQ(freeImageGetFileType(path), int(bomb.format));
      SImageHeaderSize header;
      ASSERT_TRUE(ReadImageHeaderSize(bomb.format, path, &header));
      EXPECT_EQ(header.width, 65535);
      EXPECT_EQ(header.height, 65535);
      // In the child: 1 decoded, 2 the refusal does not name the size, 3 it
      // took a second or more.
      const int status = RunWithAddressSpace(uint64_t(300) << 20, [&path] {
        const CpuClock clock;
        QString refusal;
        FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr, &refusal);
        if (bitmap) return 1;
        if (!refusal.contains(QStringLiteral("65535 x 65535"))) return 2;
        return clock.elapsedMs() < 1000 ? 0 : 3;
      });
      EXPECT_EQ(status, 0);
    }
  }
  for (const imagebombs::LibraryOnlyFile& file : imagebombs::LibraryOnlyFiles(64, 64)) {
    SCOPED_TRACE(file.ending);
    const QString path = Write(dir, (std::string("small.") + file.ending).c_str(), file.bytes);
    QString refusal;
    FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr, &refusal);
    if (!InputFormatRow(file.format)) {
      EXPECT_EQ(bitmap, nullptr);
      continue;
    }
    ASSERT_NE(bitmap, nullptr) << refusal.toStdString();
    EXPECT_TRUE(refusal.isEmpty());
    EXPECT_EQ(FreeImage_GetWidth(bitmap), 64u);
    EXPECT_EQ(FreeImage_GetHeight(bitmap), 64u);
    FreeImage_Unload(bitmap);
  }
}

// A PICT's loader reads its bounds as unsigned numbers and allocates for
// the distance between them: bounds from -32 to 32 are 65472 pixels to it,
// not 64, and so to the size check, which refuses the file within a second
// and 300 MB; bounds the other way round are as large as the right way, and
// refused, as the loader would decode no row of them.
TEST(ImageSizeLimit, APictIsSizedAsItsLoaderReadsItsBounds) {
  QTemporaryDir dir;
  const struct {
    const char* name;
    QByteArray bytes;
    int side;
  } cases[] = {
      {"across_zero.pct", imagebombs::PictFile(-32, -32, 32, 32), 65472},
      {"turned.pct", imagebombs::PictFile(64, 64, 0, 0), 64},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = Write(dir, c.name, c.bytes);
    SImageHeaderSize header;
    ASSERT_TRUE(ReadImageHeaderSize(FIF_PICT, path, &header));
    EXPECT_EQ(header.width, c.side);
    EXPECT_EQ(header.height, c.side);
    const QString size = QStringLiteral("%1 x %1").arg(c.side);
    const int status = RunWithAddressSpace(uint64_t(300) << 20, [&] {
      const CpuClock clock;
      QString refusal;
      FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr, &refusal);
      if (bitmap) return 1;
      if (!refusal.contains(size)) return 2;
      return clock.elapsedMs() < 1000 ? 0 : 3;
    });
    EXPECT_EQ(status, 0);
  }
}

// A PICT whose packed rows unpack to more than the loader's row holds (its
// loader writes each run whatever its length, past the end of its line
// buffer: found by fuzzing), or whose colour table has more than 256
// entries, is refused before the loader sees it; a sound one opens.
TEST(HeaderChecks, APictWhoseRowsOverrunTheirBufferIsRefusedAndASoundOneOpens) {
  QTemporaryDir dir;
  const QByteArray sound = imagebombs::PictFile(0, 0, 64, 64);
  // The first row's data (a 2-byte count, then 195 bytes) after the 36-byte
  // pixel map, the rectangles and the mode.
  constexpr qsizetype kFirstRow = 512 + 2 + 8 + 6 + 24 + 2 + 12 + 2 + 4 + 2 + 8 + 36 + 18;
  ASSERT_EQ(sound.mid(kFirstRow, 2), QByteArray::fromHex("00c3"));
  // Three runs of 128 bytes each: 384 into a row of 256.
  QByteArray overrun = sound;
  overrun.replace(kFirstRow, 2 + 195, QByteArray::fromHex("0006810081008100"));
  // A pixel map of 8 bits a pixel (packed rows) with a device table of 300 colours.
  QByteArray table(512 + 2, '\0');
  const auto put = [&table](std::initializer_list<quint32> words) {
    for (const quint32 w : words) table.append(char(w >> 8)).append(char(w & 0xFF));
  };
  put({0, 0, 64, 64});                                                             // frame
  put({0x0011, 0x02FF, 0x0C00, 0xFFFE, 0, 0x48, 0, 0x48, 0, 0, 0, 64, 64, 0, 0});  // version, header
  put({0x0098, 0x8040, 0, 0, 64, 64});                                             // pixel map, bounds
  put({0, 0, 0, 0, 0x48, 0, 0x48, 0, 0, 8, 1, 8, 0, 0, 0, 0, 0, 0});               // 8 bits a pixel
  put({0, 0, 0x8000, 299});                                                        // seed, flags, count - 1
  table.append(QByteArray(300 * 8, '\0'));
  const struct {
    const char* name;
    QByteArray bytes;
    bool opens;
  } cases[] = {{"sound.pct", sound, true}, {"overrun.pct", overrun, false}, {"colours.pct", table, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PictPixelsAreSound(reinterpret_cast<const uint8_t*>(c.bytes.constData()), size_t(c.bytes.size())),
              c.opens);
    const QString path = Write(dir, c.name, c.bytes);
    QString refusal;
    FIBITMAP* read = LoadImageToFiBitmap(path, nullptr, &refusal);
    EXPECT_EQ(read != nullptr, c.opens) << refusal.toStdString();
    if (read) {
      EXPECT_EQ(FreeImage_GetWidth(read), 64u);
      RGBQUAD pixel{};
      FreeImage_GetPixelColor(read, 10, 63 - 20, &pixel);
      EXPECT_EQ(pixel.rgbRed, 40);
      EXPECT_EQ(pixel.rgbGreen, 80);
      EXPECT_EQ(pixel.rgbBlue, 200);
      FreeImage_Unload(read);
    }
  }
}

// A file whose size cannot be read before decoding is not decoded: a
// damaged header of a format the library reads is refused with the reason.
TEST(ImageSizeLimit, AFileWhoseSizeCannotBeReadIsRefused) {
  QTemporaryDir dir;
  QByteArray gif = imagebombs::LibraryOnlyFiles(64, 64).front().bytes.left(13);  // the screen, no image
  const QString path = Write(dir, "cut.gif", gif);
  QString refusal;
  EXPECT_FALSE(ImageFileSizeAllowed(FIF_GIF, path, &refusal));
  EXPECT_TRUE(refusal.contains(QStringLiteral("GIF"))) << refusal.toStdString();
  EXPECT_EQ(refusal, UnknownImageSizeMessage(FIF_GIF));
  EXPECT_TRUE(ImageFileSizeAllowed(FIF_UNKNOWN, path, &refusal));
}

namespace {

// A TIFF of width x height 8-bit grey pixels in one tile of tile x tile
// pixels, with 16 bytes of data.
QByteArray TiledTiff(quint32 width, quint32 height, quint32 tile) {
  return imagebombs::TiffOf({{256, 4, width},
                             {257, 4, height},
                             {258, 3, 8},
                             {259, 3, 1},
                             {262, 3, 1},
                             {277, 3, 1},
                             {322, 4, tile},
                             {323, 4, tile},
                             {324, 4, 0},
                             {325, 4, 16}},
                            324);
}

}  // namespace

// Headers whose size the image libraries refuse to read (a PNG wider than
// its format allows, a TIFF of 65535 x 65535 pixels in 16.7 million tiles of
// which it lists one) still name the size they declare when the file is
// refused, as every other refusal.
TEST(ImageSizeLimit, HeadersTheLibraryRefusesNameTheirSize) {
  QTemporaryDir dir;
  QByteArray png;
  for (const Bomb& bomb : Bombs())
    if (QLatin1String(bomb.name) == QLatin1String("bomb.png")) png = bomb.bytes;
  ASSERT_FALSE(png.isEmpty());
  const qsizetype ihdr = png.indexOf("IHDR");
  imagebombs::Be32(png, ihdr + 4, 0x80000000u);
  imagebombs::Be32(png, ihdr + 8, 1);
  imagebombs::Be32(png, ihdr + 17, imagebombs::Crc32(png.constData() + ihdr, 17));
  const struct {
    const char* name;
    QByteArray bytes;
    const char* size;
  } cases[] = {
      {"wide.png", png, "2147483648 x 1"},
      {"tiles.tif", TiledTiff(65535, 65535, 16), "65535 x 65535"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = Write(dir, c.name, c.bytes);
    SImageHeaderSize header;
    EXPECT_FALSE(ReadImageHeaderSize(freeImageGetFileType(path), path, &header));  // the library refuses it
    QString refusal;
    EXPECT_EQ(LoadImageToFiBitmap(path, nullptr, &refusal), nullptr);
    EXPECT_TRUE(refusal.contains(QLatin1String(c.size))) << refusal.toStdString();
    EXPECT_TRUE(refusal.contains(QStringLiteral("zu groß"))) << refusal.toStdString();
  }
}

// The metadata a photo declares counts in what its load takes: a TIFF's and
// a JPEG's colour profile and XMP are read and copied a number of times
// over, so a small picture with a large profile is refused when the memory
// does not hold those copies, naming the memory it needs.
TEST(ImageSizeLimit, DeclaredMetadataCountsInTheWorkingSet) {
  QTemporaryDir dir;
  const QByteArray profile(4 << 20, '\x11'),
      xmp = QByteArray("<x:xmpmeta>") + QByteArray(1 << 20, ' ') + "</x:xmpmeta>";
  FIBITMAP* picture = FreeImage_Allocate(64, 48, 24);
  FreeImage_CreateICCProfile(picture, const_cast<char*>(profile.constData()), long(profile.size()));
  FITAG* tag = FreeImage_CreateTag();
  FreeImage_SetTagKey(tag, "XMLPacket");
  FreeImage_SetTagType(tag, FIDT_ASCII);
  FreeImage_SetTagLength(tag, DWORD(xmp.size() + 1));
  FreeImage_SetTagCount(tag, DWORD(xmp.size() + 1));
  FreeImage_SetTagValue(tag, xmp.constData());
  FreeImage_SetMetadata(FIMD_XMP, picture, "XMLPacket", tag);
  FreeImage_DeleteTag(tag);
  const struct {
    const char* name;
    FREE_IMAGE_FORMAT format;
    int flags;
    uint64_t atLeast;
  } cases[] = {
      {"profile.tif", FIF_TIFF, TIFF_NONE, uint64_t(profile.size() + xmp.size())},
      {"profile.jpg", FIF_JPEG, 90, uint64_t(profile.size() + xmp.size())},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath(QLatin1String(c.name));
    ASSERT_TRUE(freeImageSave(c.format, picture, path, c.flags));
    SImageHeaderSize size;
    ASSERT_TRUE(ReadImageHeaderSize(c.format, path, &size));
    EXPECT_GE(size.metadataBytes, c.atLeast);
    EXPECT_LT(size.metadataBytes, c.atLeast + (64u << 10));
    EXPECT_GE(DecodeBytesNeeded(size), size.metadataBytes * kMetadataCopies);
    QString message;
    EXPECT_FALSE(ImageSizeAllowed(size, MaxDecodePixels(), uint64_t(40) << 20, &message));
    EXPECT_TRUE(message.contains(QStringLiteral("64 x 48")) && message.contains(QStringLiteral("40 MB")))
        << message.toStdString();
    // Without the metadata the picture takes well under a megabyte.
    size.metadataBytes = 0;
    EXPECT_TRUE(ImageSizeAllowed(size, MaxDecodePixels(), uint64_t(40) << 20, &message));
  }
  FreeImage_Unload(picture);
}

// The program opens no XPM (no row of the input formats): a sound one and
// one whose pixel row is shorter than its declared width (the library's
// loader reads the width's characters past the end of the row's memory)
// are no picture it opens, and no loader sees them.
TEST(HeaderChecks, AnXpmSoundOrWithAShortRowIsNoPictureTheProgramOpens) {
  QTemporaryDir dir;
  FIBITMAP* rgb = FreeImage_Allocate(16, 16, 24);
  FIBITMAP* indexed = FreeImage_ColorQuantize(rgb, FIQ_WUQUANT);
  const QByteArray sound = Encode(FIF_XPM, indexed, 0);
  FreeImage_Unload(indexed);
  FreeImage_Unload(rgb);
  ASSERT_FALSE(sound.isEmpty());
  // The last row, a string of 16 pixels, cut to one pixel.
  const qsizetype end = sound.lastIndexOf('"'), start = sound.lastIndexOf('"', end - 1);
  ASSERT_GT(end - start, 16);
  QByteArray shortRow = sound;
  shortRow.remove(start + 1 + 2, end - start - 1 - 2);
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {{"sound.xpm", sound}, {"short_row.xpm", shortRow}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = Write(dir, c.name, c.bytes);
    QString refusal;
    FIBITMAP* read = LoadImageToFiBitmap(path, nullptr, &refusal);
    EXPECT_EQ(read, nullptr);
    EXPECT_EQ(refusal, QStringLiteral("Datei ist kein Bild"));
    if (read) FreeImage_Unload(read);
  }
}

// The open of a series reports the refusal with the file's name.
TEST(ImageSizeLimit, TheLoadThreadReportsTheRefusal) {
  QTemporaryDir dir;
  const Bomb bomb = Bombs().front();
  CLoadThread thread(Write(dir, bomb.name, bomb.bytes), true, true, false);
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

// What a header declares beyond its pixels counts too, before the decoder
// allocates: the samples of a pixel (the library would ask for a strip of
// them), the image the library reads as a TIFF's thumbnail (here a DNG's
// mosaic, when the RAW decoder does not take the file), and whether the
// file's bytes can hold the picture at all (a RAW mosaic, a run-length
// Targa). Each file is refused with a message that names what it declares.
TEST(ImageSizeLimit, WhatAHeaderDeclaresBeyondItsPixelsIsRefusedBeforeDecoding) {
  QTemporaryDir dir;
  const QString tooLarge = QStringLiteral("zu groß"), memory = QStringLiteral("braucht zum Öffnen"),
                unreadable = QStringLiteral("konnte nicht gelesen werden");
  extest::SDngFixture mosaic;  // raw sizes far beyond a file of 3 KB
  mosaic.width = mosaic.height = 8;
  mosaic.previewJpeg = extest::FlatJpeg(32, 24, 120, 90, 60);
  mosaic.declaredWidth = 16777280;
  mosaic.declaredHeight = 48;
  extest::SDngFixture coded = mosaic;  // a lossless-coded mosaic of 48 megapixels without its data
  coded.declaredWidth = 8000;
  coded.declaredHeight = 6000;
  coded.compression = 7;
  QByteArray targa(18, '\0');
  targa[2] = 10;  // run-length true colour, 56063 x 259, 24 bits
  targa[12] = char(0xFF), targa[13] = char(0xDA), targa[14] = char(0x03), targa[15] = char(0x01), targa[16] = 24;
  targa.append(QByteArray(1000, '\x7f'));
  const struct {
    const char* name;
    QByteArray bytes;  // empty: the DNG fixture
    const extest::SDngFixture* dng;
    int width, height;
    uint64_t decoderBytesAtLeast;
    bool holdable;
    QString refusal;  // with 4 GB of memory free
  } cases[] = {
      // Compressed, no coding expands 150 bytes to the strip (with more memory
      // free than the strip takes, the file is refused as unholdable).
      {"samples.tif", imagebombs::SamplesTiff(9000, 9000, 8193, 8), nullptr, 9000, 9000,
       uint64_t(9000) * 9000 * 8193, false, memory},
      {"samples_lzw.tif", imagebombs::SamplesTiff(1600, 1600, 8193, 5), nullptr, 1600, 1600,
       uint64_t(1600) * 1600 * 8193, false, memory},
      // Stored, its strip is decoded a row at a time; the file holds none of it.
      {"samples_stored.tif", imagebombs::SamplesTiff(1600, 1600, 8193, 1), nullptr, 1600, 1600,
       uint64_t(1600) * 8193, false, unreadable},
      {"mosaic.dng", {}, &mosaic, 16777280, 48, 0, false, tooLarge},
      {"coded.dng", {}, &coded, 8000, 6000, uint64_t(8000) * 6000 * 2, false, unreadable},
      {"runs.tga", targa, nullptr, 56063, 259, 0, false, unreadable},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath(QString::fromLatin1(c.name));
    if (c.dng) {
      ASSERT_TRUE(extest::WriteDng(path, *c.dng));
    } else {
      Write(dir, c.name, c.bytes);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_LT(bytes.size(), 8000);
    const int format = InputFormatOf(path);  // a Targa by its name: it carries no signature
    SImageHeaderSize header, fromMemory;
    ASSERT_TRUE(ReadImageHeaderSize(format, path, &header));
    ASSERT_TRUE(ReadImageHeaderSize(format, reinterpret_cast<const uint8_t*>(bytes.constData()),
                                    size_t(bytes.size()), &fromMemory));
    EXPECT_EQ(header.width, c.width);
    EXPECT_EQ(header.height, c.height);
    EXPECT_GE(header.decoderBytes, c.decoderBytesAtLeast);
    EXPECT_EQ(header.holdable, c.holdable);
    EXPECT_EQ(fromMemory.decoderBytes, header.decoderBytes);
    EXPECT_EQ(fromMemory.holdable, header.holdable);
    const QString size = QStringLiteral("%1 x %2").arg(c.width).arg(c.height);
    QString message;
    EXPECT_FALSE(ImageSizeAllowed(header, MaxDecodePixels(), uint64_t(4) << 30, &message));
    EXPECT_TRUE(message.contains(size) && message.contains(c.refusal)) << message.toStdString();
    // The loaders refuse it without decoding (the memory free here decides
    // which of the refusals names the picture).
    const CpuClock clock;
    QString refusal;
    EXPECT_EQ(LoadImageToFiBitmap(path, nullptr, &refusal), nullptr);
    EXPECT_TRUE(refusal.contains(size)) << refusal.toStdString();
    EXPECT_LT(clock.elapsedMs(), 2000);
  }
}

// --- OpenEXR headers ---------------------------------------------------------------------

namespace {

Bytes Le32Bytes(std::initializer_list<qint32> values) {
  Bytes b;
  for (const qint32 v : values)
    for (int i = 0; i < 4; ++i) b.append(char(quint32(v) >> (8 * i)));
  return b;
}

Bytes Attribute(const Bytes& name, const char* type, const Bytes& value) {
  return name + Bytes(1, '\0') + Bytes(type) + Bytes(1, '\0') + Le32Bytes({qint32(value.size())}) + value;
}

// A 5 x 3 float picture as the library writes it; with a thumbnail, the
// header holds a preview attribute too.
Bytes SavedExr(int flags, bool thumbnail) {
  FIBITMAP* picture = FreeImage_AllocateT(FIT_RGBF, 5, 3);
  for (unsigned y = 0; y < 3; ++y) {
    auto* row = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(picture, int(y)));
    for (unsigned x = 0; x < 5; ++x) row[x] = FIRGBF{0.1f * float(x), 0.2f * float(y), 0.5f};
  }
  if (thumbnail) {
    FIBITMAP* small = FreeImage_Allocate(2, 2, 32);
    FreeImage_SetThumbnail(picture, small);
    FreeImage_Unload(small);
  }
  const Bytes bytes = Encode(FIF_EXR, picture, flags);
  FreeImage_Unload(picture);
  return bytes;
}

// The offset of the end byte of a single-part header.
qsizetype HeaderEnd(const Bytes& exr) {
  qsizetype at = 8;
  while (exr[at] != '\0') {
    at = exr.indexOf('\0', at) + 1;  // name
    at = exr.indexOf('\0', at) + 1;  // type
    at += 4 + qsizetype(uchar(exr[at]) | uchar(exr[at + 1]) << 8 | uchar(exr[at + 2]) << 16);
  }
  return at;
}

// The file with `attributes` added at the end of its header and its offset
// table of `chunks` entries moved along.
Bytes WithAttributes(const Bytes& exr, const Bytes& attributes, int chunks) {
  const qsizetype end = HeaderEnd(exr);
  Bytes b = exr.left(end) + attributes + exr.mid(end);
  for (int i = 0; i < chunks; ++i) {
    const qsizetype at = end + attributes.size() + 1 + 8 * i;
    Le32(b, at,
         quint32(uchar(b[at]) | uchar(b[at + 1]) << 8 | uchar(b[at + 2]) << 16) + quint32(attributes.size()));
  }
  return b;
}

// The attribute's size field, found by its name.
qsizetype SizeField(const Bytes& exr, const char* name) {
  const qsizetype type = exr.indexOf(Bytes(name) + Bytes(1, '\0')) + qsizetype(std::strlen(name)) + 1;
  return exr.indexOf('\0', type) + 1;
}

// Two parts of 3 x 2 grey float pixels, without compression.
Bytes TwoPartExr() {
  const Bytes box = Le32Bytes({0, 0, 2, 1});
  Bytes file = QByteArray::fromHex("762f3101") + Le32Bytes({2 | 0x1000});
  for (const char* part : {"left", "right"}) {
    file += Attribute("channels", "chlist", Bytes("Y", 2) + Le32Bytes({2, 0, 1, 1}) + Bytes(1, '\0')) +
            Attribute("compression", "compression", Bytes(1, '\0')) + Attribute("dataWindow", "box2i", box) +
            Attribute("displayWindow", "box2i", box) + Attribute("lineOrder", "lineOrder", Bytes(1, '\0')) +
            Attribute("pixelAspectRatio", "float", QByteArray::fromHex("0000803f")) +
            Attribute("screenWindowCenter", "v2f", Bytes(8, '\0')) +
            Attribute("screenWindowWidth", "float", QByteArray::fromHex("0000803f")) +
            Attribute("name", "string", part) + Attribute("type", "string", "scanlineimage") +
            Attribute("chunkCount", "int", Le32Bytes({2})) + Bytes(1, '\0');
  }
  file += Bytes(1, '\0');
  const qsizetype chunks = file.size() + 4 * 8;
  Bytes table, data;
  for (int part = 0; part < 2; ++part) {
    for (int y = 0; y < 2; ++y) {
      table += Le32Bytes({qint32(chunks + data.size()), 0});
      data += Le32Bytes({part, y, 12}) + Bytes(12, '\0');
    }
  }
  return file + table + data;
}

// Inputs the fuzzer found that make the library's header reader spin (the
// fuzz corpus holds all of them): a value size beyond the end of the file
// after a name longer than 31 bytes, channel lists that run past their
// value, a size beyond the end after an empty type name.
const char* const kHangingSamples[] = {
    "AAADKnjaK9M3ZGRiYGBIzkjMy0vNKQYycjKLSxjMgWJODIwMEMAIxe4YIkEYIgzJ+bkFRanFxZn5eShssGRKYklieGZeSn45Q1J+"
    "hVEmgwADAtjPgeCUzOKCnMRKnOpAlhAN/h9gEOQAapdgZhRkYBJkZBZk/H+EQR7oWFZGMIAZycjEzMLKxs7BycUNVLBVgIGJkZmZ"
    "iYWZlZWFBShbC5RnYBFkFVJ88vTZ8xcvX3389PnL12/ff/z8BTKPkYGZEQawmge0nJGJhYWZhR1kHiNTOUiBIAuroiGbkCMDbgAy"
    "zYCBdMBEpj5mMvWxkKmPlUx9bGTqYydTHwA6g0/v",
    "AAABRXjahU5LCsIwEJ2KC5dewKXoTqwLwU1RDyB0U7cxmeJATEISqu48iAfzNjVNBVs3PhjmzZvfqxbLZAAA/MyUQukCkeQ8rIO2"
    "gwRaNLnuYfZR895M5FxfjEXnSKsej03BPCtICX2Fk76lBGP4Inu2IcgZye5/5yQpPFiBtsPiF0NHlFtnkPucedJQSs08DOP2I3Pc"
    "IqqCoH6Fs9PJfLPiHfzWjYs9Kh+uV2kJo44T1/TtG+FEV+s=",
    "AAABV3jaK9M3ZGRiYGBIzkjMy0vNKQYycjKLSxjMgWJODIwGDBDACMXuDAyKTBChSCg9EUqfhNKMzAyEAQsQG6CJ+QIBIX2sWPQR"
    "A9jI1MeOT18DhEopT3TOzy0oQpYCAG0oD0c=",
    "AAABEnjaK9M3ZGRiYGBIzkjMy0vNKQYycjKLSxjMgWJODIwMEPAfCL4DaXe4CCMUB2GIMCTn5xYwMBgwYAO2IIKdAQdgY8ClDz9g"
    "J0afPQNDAwg7ANkHzp45g0sdAJo/FCw=",
};

struct ExrCase {
  std::string name;
  Bytes bytes;
  int width = 0, height = 0;  // 0: refused
};

std::vector<ExrCase> ExrCases() {
  const Bytes plain = SavedExr(EXR_NONE, false);
  const Bytes twoParts = TwoPartExr();
  const auto longNames = [](Bytes b) {
    b[5] = char(b[5] | 0x04);
    return b;
  };
  const auto withSize = [](Bytes b, const char* name, quint32 size) {
    Le32(b, SizeField(b, name), size);
    return b;
  };
  const auto added = [&](const Bytes& attributes) { return WithAttributes(plain, attributes, 3); };
  Bytes billion = plain;
  // The last line of the data window: a billion lines, still within what the library's header check allows.
  Le32(billion, SizeField(billion, "dataWindow") + 4 + 12, (1u << 30) - 2);
  Bytes many;
  for (int i = 0; i < 20000; ++i) many += Attribute("a", "int", Bytes(4, '\0'));
  std::vector<ExrCase> cases = {
      {"scan lines", plain, 5, 3},
      {"compressed", SavedExr(EXR_DEFAULT, false), 5, 3},
      {"preview", SavedExr(EXR_NONE, true), 5, 3},
      {"more attributes",
       added(Attribute("owner", "string", "someone") +
             Attribute("notes", "stringvector", Le32Bytes({2}) + "ab" + Le32Bytes({0})) +
             Attribute("weights", "floatvector", Bytes(8, '\0')) +
             Attribute("private", "ourType", Bytes(3, '\x7f')) + Attribute("frame", "int", Le32Bytes({7}))),
       5, 3},
      {"name of 40 bytes, long names", longNames(added(Attribute(Bytes(40, 'n'), "int", Le32Bytes({1})))), 5, 3},
      // Longer than the format's 31 bytes without the flag: the library reads
      // names and types up to 255 bytes, and such files opened before.
      {"name of 32 bytes", added(Attribute(Bytes(32, 'n'), "int", Le32Bytes({1}))), 5, 3},
      {"type of 40 bytes", added(Attribute("frame", Bytes(40, 't').constData(), Bytes(4, '\0'))), 5, 3},
      {"two parts", twoParts, 3, 2},
      {"cut in a name", plain.left(12)},
      {"cut in a size", plain.left(SizeField(plain, "channels") + 2)},
      {"cut in a value", plain.left(SizeField(plain, "dataWindow") + 10)},
      {"no end byte", plain.left(HeaderEnd(plain))},
      // Before the byte that ends the list of headers (4 table entries and
      // 4 chunks of 24 bytes follow it).
      {"two parts, no end of the list", twoParts.left(twoParts.size() - 4 * 8 - 4 * 24 - 1)},
      {"size past the end", withSize(added(Attribute("owner", "string", "x")), "owner", 0x7fffffff)},
      {"negative size", withSize(plain, "compression", 0xffffffffu)},
      {"name of 256 bytes, long names", longNames(added(Attribute(Bytes(256, 'n'), "int", Le32Bytes({1}))))},
      {"int of 8 bytes", added(Attribute("frame", "int", Bytes(8, '\0')))},
      {"channel list past its size",
       added(Attribute("layers", "chlist", Bytes("Z", 2) + Le32Bytes({2, 0, 1, 1})))},
      {"preview larger than its size", added(Attribute("preview", "preview", Le32Bytes({99, 99})))},
      {"a billion scan lines", billion},
      {"20000 attributes", WithAttributes(plain, many, 3)},
  };
  for (const char* sample : kHangingSamples)
    cases.push_back(
        {"hanging sample " + std::to_string(cases.size()), qUncompress(QByteArray::fromBase64(sample))});
  return cases;
}

}  // namespace

// The header walk refuses every EXR whose headers the library's reader
// would follow past the end of the file (it then spins without end) or out
// of step with their sizes, before the library sees a byte of it, from
// memory and from the file, and fast; a refused file is not decoded and
// names the size its header still writes, or else why it is refused. Sound
// files, single- and multi-part, give their size and open exactly as the
// library alone opens them.
TEST(ExrHeader, BrokenHeadersAreRefusedAndSoundFilesOpenAsBefore) {
  QTemporaryDir dir;
  int opened = 0, refused = 0, named = 0;
  for (const ExrCase& c : ExrCases()) {
    SCOPED_TRACE(c.name);
    const bool sound = c.width > 0;
    const auto* data = reinterpret_cast<const uint8_t*>(c.bytes.constData());
    const QString path = Write(dir, "case.exr", c.bytes);
    const CpuClock clock;
    EXPECT_EQ(ExrHeaderIsSound(data, size_t(c.bytes.size())), sound);
    EXPECT_EQ(ExrFileIsSound(path), sound);
    SImageHeaderSize fromMemory, fromFile;
    ASSERT_EQ(ReadImageHeaderSize(FIF_EXR, data, size_t(c.bytes.size()), &fromMemory), sound);
    ASSERT_EQ(ReadImageHeaderSize(FIF_EXR, path, &fromFile), sound);
    QString refusal;
    FIBITMAP* read = LoadImageToFiBitmap(path, nullptr, &refusal);
    if (!sound) {
      EXPECT_EQ(read, nullptr);
      EXPECT_LT(clock.elapsedMs(), 2000);
      ++refused;
      // The size a damaged header still writes is named.
      SImageHeaderSize declared;
      if (ReadDeclaredImageSize(FIF_EXR, path, &declared)) {
        ++named;
        EXPECT_TRUE(refusal.contains(QStringLiteral("%1 x %2").arg(declared.width).arg(declared.height)))
            << refusal.toStdString();
      } else {
        EXPECT_EQ(refusal, UnknownImageSizeMessage(FIF_EXR));
      }
      continue;
    }
    EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
    EXPECT_EQ(fromMemory.width, c.width);
    EXPECT_EQ(fromMemory.height, c.height);
    EXPECT_EQ(fromFile.width, c.width);
    EXPECT_EQ(fromFile.height, c.height);
    FIBITMAP* alone = FreeImage_Load(FIF_EXR, QFile::encodeName(path).constData(), 0);
    ASSERT_NE(read, nullptr);
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(FreeImage_GetImageType(read), FreeImage_GetImageType(alone));
    ASSERT_EQ(FreeImage_GetWidth(read), unsigned(c.width));
    ASSERT_EQ(FreeImage_GetHeight(read), unsigned(c.height));
    ASSERT_EQ(FreeImage_GetPitch(read), FreeImage_GetPitch(alone));
    EXPECT_EQ(std::memcmp(FreeImage_GetBits(read), FreeImage_GetBits(alone),
                          size_t(FreeImage_GetPitch(read)) * size_t(c.height)),
              0);
    FreeImage_Unload(alone);
    FreeImage_Unload(read);
    ++opened;
  }
  EXPECT_EQ(opened, 8);
  EXPECT_EQ(refused, 17);
  EXPECT_GE(named, 10);
  EXPECT_TRUE(SavedExr(EXR_NONE, true).contains("preview"));
}

// A JPEG's JFIF density counts only with a unit; a PNG's pHYs only in metres.
TEST(DeclaredResolution, OnlyADensityWithAUnitIsAResolution) {
  const auto jfif = [](uint8_t unit, uint8_t density) {
    QByteArray b = QByteArray::fromHex("FFD8FFE00010") + QByteArray("JFIF\0", 5);
    b += QByteArray::fromHex("0101");
    b += char(unit);
    b += QByteArray::fromHex("00") + char(density) + QByteArray::fromHex("00") + char(density);
    return b + QByteArray::fromHex("0000FFDA");
  };
  const auto png = [](int unit) {
    QByteArray b =
        QByteArray::fromHex("89504E470D0A1A0A0000000D49484452") + QByteArray(13, '\1') + QByteArray(4, 0);
    if (unit >= 0) b += QByteArray::fromHex("00000009704859730000162500001625") + char(unit) + QByteArray(4, 0);
    return b + QByteArray::fromHex("0000000049444154");
  };
  const struct {
    const char* what;
    QByteArray bytes;
    EImageResolution expected;
  } cases[] = {
      {"JFIF in inches", jfif(1, 72), EImageResolution::eDeclared},
      {"JFIF in centimetres", jfif(2, 28), EImageResolution::eDeclared},
      {"JFIF aspect only", jfif(0, 1), EImageResolution::eNone},
      {"JFIF with density 0", jfif(1, 0), EImageResolution::eNone},
      {"JPEG without JFIF", QByteArray::fromHex("FFD8FFDA"), EImageResolution::eNone},
      {"JFIF cut short", jfif(1, 72).left(12), EImageResolution::eNone},
      {"PNG with pHYs in metres", png(1), EImageResolution::eDeclared},
      {"PNG with pHYs aspect only", png(0), EImageResolution::eNone},
      {"PNG without pHYs", png(-1), EImageResolution::eNone},
      {"a TIFF", QByteArray::fromHex("49492A0008000000"), EImageResolution::eUnknown},
  };
  for (const auto& c : cases)
    EXPECT_EQ(
        ReadDeclaredResolution(reinterpret_cast<const uint8_t*>(c.bytes.constData()), size_t(c.bytes.size())),
        c.expected)
        << c.what;
}
