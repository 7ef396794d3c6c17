// Image-file access: orientation angles, dpi, the JPEG writer, the buffer
// loaders' codes, the decoding rule's fallbacks, a TIFF's colour profile
// kept from the image library's faulty copy, and IPTC blocks the library
// reads only as they stand.

#include <FreeImage.h>

#include <QFile>
#include <QProcess>

#include <tiffio.h>

#include "app/exposure/exposure_test_support.h"
#include "files/decode_local.h"
#include "files/header_checks.h"
#include "files/image_files.h"
#include "support/colour_profiles.h"
#include "support/exiftool.h"

using namespace extest;

class ImageFilesTest : public ExposureTest {};

TEST_F(ImageFilesTest, OrientationTextsGiveTheirAngles) {
  const std::pair<const char*, double> cases[] = {{"top, left side", 0.0},
                                                  {"right side, top", 90.0},
                                                  {"left side, bottom", -90.0},
                                                  {"bottom, right side", 180.0},
                                                  {"unknown", 0.0}};
  for (const auto& [text, angle] : cases)
    EXPECT_EQ(ExifOrientationAngle(QString::fromLatin1(text)), angle) << text;
}

TEST_F(ImageFilesTest, DpiAndMetadataTags) {
  FIBITMAP* b = FreeImage_Allocate(2, 2, 24);
  setBitmapDpi(b, 72);
  EXPECT_EQ(FreeImage_GetDotsPerMeterX(b), 2834u);
  setBitmapDpi(b, 300);
  EXPECT_EQ(FreeImage_GetDotsPerMeterY(b), 11811u);
  setMetadataTag(FIMD_COMMENTS, b, QStringLiteral("Comment"), QStringLiteral("Vexo"));
  FITAG* tag = nullptr;
  ASSERT_TRUE(FreeImage_GetMetadata(FIMD_COMMENTS, b, "Comment", &tag));
  EXPECT_STREQ(static_cast<const char*>(FreeImage_GetTagValue(tag)), "Vexo");
  EXPECT_EQ(FreeImage_GetTagLength(tag), 5u);
  FreeImage_Unload(b);
}

TEST_F(ImageFilesTest, TheJpegWriterTakesOnlyJpgNames) {
  const std::vector<uint16_t> picture = Picture(40, 30);
  saveRGB48AsJpeg(Path("a.JPG"), picture.data(), 90, 40, 30);
  saveRGB48AsJpeg(Path("b.jpeg"), picture.data(), 90, 40, 30);
  EXPECT_TRUE(QFile::exists(Path("a.JPG")));
  EXPECT_FALSE(QFile::exists(Path("b.jpeg")));
  int w = 0, h = 0;
  getImageFileSize(Path("a.JPG"), &w, &h);
  EXPECT_EQ(w, 40);
  EXPECT_EQ(h, 30);
  // The top row stays on top: the white mark of the top-left corner.
  std::vector<uint16_t> back(40 * 30 * 3);
  ASSERT_EQ(loadImageToRGB48(Path("a.JPG"), 40, 30, back.data(), &w, &h, false), 0);
  EXPECT_GT(back[(1 * 40 + 1) * 3], 60000);
}

TEST_F(ImageFilesTest, BufferLoadersCheckTheirArgumentsFirst) {
  uint16_t target[3 * 4] = {};
  EXPECT_EQ(loadImageToRGB48(QString(), 2, 2, nullptr, nullptr, nullptr, false), -2);
  EXPECT_EQ(loadImageToRGB48(QString(), 0, 10, target, nullptr, nullptr, false), -7);
  EXPECT_EQ(loadImageToRGB48(QString(), 2, 2, target, nullptr, nullptr, false), -8);
  EXPECT_EQ(loadImageToGrey16(QString(), 2, 2, nullptr), -2);
  EXPECT_EQ(loadImageToGrey16(Path("none.png"), 2, 2, target), -1);
  EXPECT_EQ(target[0], 0);
}

TEST_F(ImageFilesTest, GreyValuesAverageDownAndSizesAreMet) {
  FIBITMAP* b = MakeBitmap(FIT_RGB16, 48, 4, 4, [](int, int, int c) { return c == 2 ? 65534.0 : 65535.0; });
  ASSERT_TRUE(Save(b, FIF_TIFF, Path("g.tif")));
  FreeImage_Unload(b);
  std::vector<uint16_t> grey(4 * 4);
  ASSERT_EQ(loadImageToGrey16(Path("g.tif"), 4, 4, grey.data()), 0);
  EXPECT_EQ(grey[5], 65534);
  std::vector<uint16_t> rgb(8 * 6 * 3);
  int fw = 0, fh = 0;
  ASSERT_EQ(loadImageToRGB48(Path("g.tif"), 8, 6, rgb.data(), &fw, &fh, true), 0);
  EXPECT_EQ(fw, 4);
  EXPECT_EQ(fh, 4);
}

TEST_F(ImageFilesTest, UnknownContentFallsBackToTheName) {
  // A PNG under a .png name with a damaged signature decodes by name or fails cleanly.
  QFile text(Path("text.jpg"));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("not an image at all");
  text.close();
  EXPECT_EQ(freeImageGetFileType(Path("text.jpg")), FIF_UNKNOWN);
  EXPECT_EQ(freeImageGetFIFFromFilename(Path("text.jpg")), FIF_JPEG);
  float lum = 5.0f;
  EXPECT_EQ(LoadImageToFiBitmap(Path("text.jpg"), &lum), nullptr);
  EXPECT_EQ(lum, -1.0f);
  QFile none(Path("data.xyz"));
  ASSERT_TRUE(none.open(QIODevice::WriteOnly));
  none.write("??");
  none.close();
  EXPECT_EQ(LoadImageToFiBitmap(Path("data.xyz"), nullptr), nullptr);
}

// A TIFF with an EXIF directory and a colour profile, in both byte orders,
// decoded and read for its header alone: the library's copy of the profile
// is the file's (before, it was read from freed memory once the library had
// gone to the EXIF directory), the picture and its EXIF open, the hidden
// pointer is not listed, and the file stays as it was; the same without EXIF.
TEST_F(ImageFilesTest, TheLibraryReadsATiffsProfileRightBesideItsExif) {
  if (!testsupport::HaveExiftool()) GTEST_SKIP() << "exiftool missing";
  const QString profile = Path(QStringLiteral("wide.icc"));
  // Made once: a profile carries the time it was made.
  const QByteArray wide = testsupport::WideGamutProfile();
  QFile icc(profile);
  ASSERT_TRUE(icc.open(QIODevice::WriteOnly));
  icc.write(wide);
  icc.close();
  for (const bool exif : {true, false})
    for (const char* order : {"II", "MM"}) {
      SCOPED_TRACE(testing::Message() << (exif ? "EXIF " : "no EXIF ") << order);
      const QString path = Path(QStringLiteral("p%1%2.tif").arg(int(exif)).arg(QLatin1String(order)));
      // libtiff writes the byte order asked for ("l" little, "b" big-endian).
      TIFF* tif = TIFFOpen(QFile::encodeName(path).constData(), order[0] == 'I' ? "wl" : "wb");
      ASSERT_NE(tif, nullptr);
      TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, 16u);
      TIFFSetField(tif, TIFFTAG_IMAGELENGTH, 12u);
      TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 16);
      TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3);
      TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
      TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
      for (uint32_t y = 0; y < 12; ++y) {
        uint16_t row[16 * 3];
        for (int x = 0; x < 16; ++x)
          for (int c = 0; c < 3; ++c) row[x * 3 + c] = uint16_t(x * 900 + int(y) * 70 + c);
        ASSERT_EQ(TIFFWriteScanline(tif, row, y, 0), 1);
      }
      TIFFClose(tif);
      QStringList args{QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                       QStringLiteral("-ICC_Profile<=") + profile};
      if (exif) args << QStringLiteral("-ExifIFD:ExposureTime=1/250");
      ASSERT_EQ(QProcess::execute(QStringLiteral("exiftool"), args << path), 0);
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      const QByteArray before = file.readAll();
      ASSERT_EQ(before.left(2), QByteArray(order));
      for (const int flags : {0, FIF_LOAD_NOPIXELS}) {
        FIBITMAP* loaded = InProcess::freeImageLoad(FIF_TIFF, path, flags);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(FreeImage_GetWidth(loaded), 16u);
        if (flags == 0) {
          EXPECT_EQ(ToRGB48(loaded)[3 * 17], uint16_t(900 + 70 + 0));
        }
        // The library's copy of the profile is the file's.
        const FIICCPROFILE* p = FreeImage_GetICCProfile(loaded);
        ASSERT_EQ(p->size, unsigned(wide.size()));
        EXPECT_EQ(QByteArray(static_cast<const char*>(p->data), qsizetype(p->size)), wide);
        EXPECT_EQ(FindBitmapTag(loaded, FIMD_EXIF_MAIN, 0x876A), nullptr);
        FITAG* tag = nullptr;
        EXPECT_EQ(FreeImage_GetMetadata(FIMD_EXIF_EXIF, loaded, "ExposureTime", &tag) != 0, exif);
        FreeImage_Unload(loaded);
      }
      SImageHeaderSize size;
      ASSERT_TRUE(ReadImageHeaderSize(FIF_TIFF, path, &size));
      EXPECT_EQ(size.width, 16);
      file.seek(0);
      EXPECT_EQ(file.readAll(), before);
    }
}

namespace {

// The image library's IPTC fields of a bitmap, "key=value" in its order.
QStringList IptcFieldsOf(FIBITMAP* bitmap) {
  QStringList fields;
  FITAG* tag = nullptr;
  if (FIMETADATA* it = FreeImage_FindFirstMetadata(FIMD_IPTC, bitmap, &tag)) {
    do {
      fields << QString::fromLatin1(FreeImage_GetTagKey(tag)) + QLatin1Char('=') +
                    QString::fromLatin1(FreeImage_TagToString(FIMD_IPTC, tag, nullptr));
    } while (FreeImage_FindNextMetadata(it, &tag));
    FreeImage_FindCloseMetadata(it);
  }
  return fields;
}

// IPTC blocks: a sound one with padding, one its datasets fill exactly, the
// damaged block of a fuzzed TIFF (all spaces) and one whose dataset claims
// more bytes than the block holds.
const QByteArray kPadded =
    QByteArray::fromHex("1c02190005") + "Boats" + QByteArray::fromHex("1c020000020004000000");
const QByteArray kFilled = QByteArray::fromHex("1c0200000200041c021900") + QByteArray(1, char(8)) + "Harbours";
const QByteArray kSpaces(20, ' ');
const QByteArray kOverlong =
    QByteArray::fromHex("1c021900") + QByteArray(1, char(48)) + "Boats" + QByteArray(10, 0);
// The padding ends in a dataset's header that the block cuts.
const QByteArray kCutHeader = kPadded.left(kPadded.size() - 3) + QByteArray::fromHex("1c0219");

}  // namespace

// A TIFF's IPTC block, in both byte orders, in the image directory or the
// thumbnail's: the picture opens, a sound block's fields are read (before,
// the library read four times the block, and swapped that much of a
// big-endian file in place), and a damaged one is left out.
TEST_F(ImageFilesTest, ATiffsIptcBlockIsReadOnlyWhereItIsSound) {
  const struct {
    const char* name;
    QByteArray block;
    bool thumbnail;
    QStringList fields;
  } cases[] = {
      {"padded", kPadded, false, {"ApplicationRecordVersion=4", "Keywords=Boats"}},
      {"filled", kFilled, false, {"ApplicationRecordVersion=4", "Keywords=Harbours"}},
      {"spaces", kSpaces, false, {}},
      {"overlong", kOverlong, false, {}},
      {"cut header", kCutHeader, false, {}},
      {"spaces in the thumbnail", kSpaces, true, {}},
  };
  for (const auto& c : cases)
    for (const char* order : {"II", "MM"}) {
      SCOPED_TRACE(testing::Message() << c.name << " " << order);
      const QString path = Path(QStringLiteral("iptc.tif"));
      TIFF* tif = TIFFOpen(QFile::encodeName(path).constData(), order[0] == 'I' ? "wl" : "wb");
      ASSERT_NE(tif, nullptr);
      for (const bool main : {true, false}) {
        if (!main && !c.thumbnail) break;
        const uint32_t w = main ? 6 : 3, h = main ? 4 : 2;
        TIFFSetField(tif, TIFFTAG_SUBFILETYPE, main ? 0u : uint32_t(FILETYPE_REDUCEDIMAGE));
        TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, w);
        TIFFSetField(tif, TIFFTAG_IMAGELENGTH, h);
        TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
        TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3);
        TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
        TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        if (main == !c.thumbnail)
          TIFFSetField(tif, TIFFTAG_RICHTIFFIPTC, uint32_t(c.block.size()), c.block.constData());
        if (main && c.thumbnail) {
          const uint64_t later = 0;
          TIFFSetField(tif, TIFFTAG_SUBIFD, 1, &later);
        }
        for (uint32_t y = 0; y < h; ++y) {
          uint8_t row[6 * 3];
          for (uint32_t x = 0; x < w * 3; ++x) row[x] = uint8_t(40 * y + x);
          ASSERT_EQ(TIFFWriteScanline(tif, row, y, 0), 1);
        }
        ASSERT_EQ(TIFFWriteDirectory(tif), 1);
      }
      TIFFClose(tif);
      for (const int flags : {0, FIF_LOAD_NOPIXELS}) {
        FIBITMAP* loaded = InProcess::freeImageLoad(FIF_TIFF, path, flags);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(FreeImage_GetWidth(loaded), 6u);
        if (flags == 0) {
          EXPECT_EQ(ToRGB48(loaded)[3 * 7] >> 8, 40 + 3);
        }
        EXPECT_EQ(IptcFieldsOf(loaded), c.fields);
        // The block itself stays listed where it is read, as the library lists it.
        FITAG* block = nullptr;
        const bool listed = FreeImage_GetMetadata(FIMD_EXIF_MAIN, loaded, "IPTC/NAA", &block) && block;
        EXPECT_EQ(listed, !c.fields.isEmpty());
        if (listed) {
          EXPECT_EQ(QByteArray(static_cast<const char*>(FreeImage_GetTagValue(block)),
                               qsizetype(FreeImage_GetTagLength(block))),
                    c.block);
        }
        EXPECT_EQ(FindBitmapTag(loaded, FIMD_EXIF_MAIN, 0x83BC), nullptr);
        FreeImage_Unload(loaded);
      }
    }
}

// A JPEG's APP13 segment: a sound IPTC resource (the library's own, or
// made here) is read; one whose dataset runs past its resource or block,
// one that leaves its segment, and a raw block whose last dataset (a record
// version of one byte) makes the library read past the segment are left
// out, and the picture opens.
TEST_F(ImageFilesTest, AJpegsIptcSegmentIsReadOnlyWhereItIsSound) {
  FIBITMAP* picture = FreeImage_Allocate(3, 2, 24);
  const QString plain = Path(QStringLiteral("plain.jpg"));
  ASSERT_TRUE(freeImageSave(FIF_JPEG, picture, plain, 90));
  FreeImage_Unload(picture);
  QFile in(plain);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  const QByteArray jpeg = in.readAll();
  // The library's own JPEG with an IPTC field.
  FIBITMAP* named = FreeImage_Allocate(3, 2, 24);
  FITAG* field = FreeImage_CreateTag();
  FreeImage_SetTagKey(field, "ObjectName");
  FreeImage_SetTagType(field, FIDT_ASCII);
  FreeImage_SetTagCount(field, 6);
  FreeImage_SetTagLength(field, 6);
  FreeImage_SetTagValue(field, "Boats");
  FreeImage_SetMetadata(FIMD_IPTC, named, "ObjectName", field);
  FreeImage_DeleteTag(field);
  ASSERT_TRUE(freeImageSave(FIF_JPEG, named, plain, 90));
  FreeImage_Unload(named);
  QFile written(plain);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QByteArray library = written.readAll();
  // A "Photoshop 3.0" segment with one IPTC resource of `declared` bytes.
  auto photoshop = [](const QByteArray& block, quint32 declared) {
    QByteArray s = QByteArray(
        "Photoshop 3.0\0"
        "8BIM\x04\x04\0\0",
        22);
    for (int shift = 24; shift >= 0; shift -= 8) s.append(char(declared >> shift));
    return s + block;
  };
  const QByteArray runsPast = QByteArray::fromHex("1c021900") + QByteArray(1, char(9)) + "Boats";
  const struct {
    const char* name;
    QByteArray segment;
    QStringList fields;
    QByteArray whole;  // the file itself, for the library's own
  } cases[] = {
      {"the library's own", {}, {"ApplicationRecordVersion=2", "ObjectName=Boats"}, library},
      {"sound", photoshop(kPadded, quint32(kPadded.size())), {"ApplicationRecordVersion=4", "Keywords=Boats"}, {}},
      {"dataset past its resource", photoshop(runsPast + QByteArray(6, 0), quint32(runsPast.size())), {}, {}},
      {"resource past its segment", photoshop(kPadded, 400), {}, {}},
      {"short record version at the end",
       QByteArray::fromHex("1c021900") + QByteArray(1, char(5)) + "Boats" + QByteArray::fromHex("1c0200000104"),
       {},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QByteArray app13 = QByteArray::fromHex("ffed");
    const int length = int(c.segment.size()) + 2;
    app13.append(char(length >> 8)).append(char(length & 0xFF)).append(c.segment);
    const QString path = Path(QStringLiteral("iptc.jpg"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(c.whole.isEmpty() ? jpeg.left(2) + app13 + jpeg.mid(2) : c.whole);
    out.close();
    for (const int flags : {0, FIF_LOAD_NOPIXELS}) {
      FIBITMAP* loaded = InProcess::freeImageLoad(FIF_JPEG, path, flags);
      ASSERT_NE(loaded, nullptr);
      EXPECT_EQ(FreeImage_GetWidth(loaded), 3u);
      EXPECT_EQ(IptcFieldsOf(loaded), c.fields);
      FreeImage_Unload(loaded);
    }
  }
}

namespace {

void PutLe(QByteArray& b, qsizetype at, quint32 v, int bytes) {
  for (int i = 0; i < bytes; ++i) b[at + i] = char(v >> (8 * i));
}

// A BMP of 5 x 3 pixels with an info header of `header` bytes: 24-bit rows,
// 32-bit rows with bit-field masks (alpha in the top byte), or 8-bit rows
// with a palette of 16 grey levels; a version-5 header may embed `profile`.
QByteArray Bmp(quint32 header, int bits, const QByteArray& profile = QByteArray(), quint32 compression = 0) {
  const int width = 5, height = 3, row = (width * bits + 31) / 32 * 4;
  const int colours = bits == 8 ? 16 : 0;
  const int masks = header == 40 && bits == 32 ? 12 : 0;  // after a plain header
  QByteArray b(14 + int(header) + masks + colours * 4, '\0');
  b[0] = 'B', b[1] = 'M';
  PutLe(b, 10, quint32(b.size()), 4);
  PutLe(b, 14, header, 4);
  PutLe(b, 18, width, 4), PutLe(b, 22, height, 4), PutLe(b, 26, 1, 2), PutLe(b, 28, quint32(bits), 2);
  PutLe(b, 30, compression ? compression : bits == 32 ? 3 : 0, 4);
  PutLe(b, 34, quint32(row * height), 4), PutLe(b, 38, 2835, 4), PutLe(b, 42, 2835, 4), PutLe(b, 46, colours, 4);
  if (bits == 32) PutLe(b, 54, 0x00FF0000, 4), PutLe(b, 58, 0x0000FF00, 4), PutLe(b, 62, 0x000000FF, 4);
  if (bits == 32 && header > 40) PutLe(b, 66, 0xFF000000, 4);
  if (header >= 108) b.replace(70, 4, profile.isEmpty() ? QByteArray("BGRs", 4) : QByteArray("DEBM", 4));
  for (int i = 0; i < colours; ++i) PutLe(b, 14 + int(header) + masks + i * 4, quint32(i * 17) * 0x010101u, 4);
  for (int y = 0; y < height; ++y) {
    QByteArray line(row, '\0');
    for (int x = 0; x < width; ++x) {
      if (bits == 8) line[x] = char((x + 3 * y) % 16);
      for (int c = 0; c < bits / 8 && bits > 8; ++c) line[x * (bits / 8) + c] = char(40 * x + 20 * y + 60 * c);
    }
    b.append(line);
  }
  if (header == 124 && !profile.isEmpty()) {
    PutLe(b, 14 + 112, quint32(b.size() - 14), 4);
    PutLe(b, 14 + 116, quint32(profile.size()), 4);
    b.append(profile);
  }
  PutLe(b, 2, quint32(b.size()), 4);
  return b;
}

}  // namespace

// BMPs with the later info headers (version 4 and 5, what common image tools
// write) open as the same pictures as with the plain header, 24-bit, 32-bit
// with bit fields and 8-bit with a palette, a profile they embed attached;
// one holding a JPEG or PNG picture is refused with the reason.
TEST_F(ImageFilesTest, BmpsWithLaterHeadersOpen) {
  const QByteArray profile = testsupport::WideGamutProfile();
  ASSERT_FALSE(profile.isEmpty());
  const struct {
    quint32 header;
    int bits;
    bool withProfile;
  } cases[] = {{108, 24, false}, {124, 24, false}, {108, 32, false}, {124, 32, false},
               {124, 32, true},  {124, 8, false},  {56, 32, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.header) + " bytes, " + std::to_string(c.bits) + " bits" +
                 (c.withProfile ? ", profile" : ""));
    const QString later = Path("later.bmp"), plain = Path("plain.bmp");
    for (const auto& [path, bytes] :
         {std::pair{later, Bmp(c.header, c.bits, c.withProfile ? profile : QByteArray())},
          std::pair{plain, Bmp(40, c.bits)}}) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(bytes);
    }
    QString refusal;
    FIBITMAP* read = LoadImageToFiBitmap(later, nullptr, &refusal);
    ASSERT_NE(read, nullptr) << refusal.toStdString();
    FIBITMAP* expected = LoadImageToFiBitmap(plain, nullptr);
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(read), 5u);
    EXPECT_EQ(FreeImage_GetHeight(read), 3u);
    EXPECT_EQ(FreeImage_GetBPP(read), FreeImage_GetBPP(expected));
    for (unsigned y = 0; y < 3; ++y)
      EXPECT_EQ(std::memcmp(FreeImage_GetScanLine(read, int(y)), FreeImage_GetScanLine(expected, int(y)),
                            FreeImage_GetLine(expected)),
                0)
          << "row " << y;
    const FIICCPROFILE* attached = FreeImage_GetICCProfile(read);
    if (c.withProfile) {
      ASSERT_TRUE(attached && attached->size == long(profile.size()));
      EXPECT_EQ(QByteArray(static_cast<const char*>(attached->data), attached->size), profile);
    } else {
      EXPECT_TRUE(!attached || attached->size == 0);
    }
    SImageHeaderSize size;
    EXPECT_TRUE(ReadImageHeaderSize(FIF_BMP, later, &size));
    EXPECT_EQ(size.width, 5);
    FreeImage_Unload(read);
    FreeImage_Unload(expected);
  }
  QFile coded(Path("coded.bmp"));
  ASSERT_TRUE(coded.open(QIODevice::WriteOnly));
  coded.write(Bmp(124, 24, QByteArray(), 5));
  coded.close();
  QString refusal;
  EXPECT_EQ(LoadImageToFiBitmap(Path("coded.bmp"), nullptr, &refusal), nullptr);
  EXPECT_TRUE(refusal.contains(QStringLiteral("PNG"))) << refusal.toStdString();
}

// A TIFF's colour profile or XMP packet far beyond what cameras and editors
// write is left out of the decode (the library would read and copy it
// whole, a few times over) and does not count in the working set; one of a
// size photos carry stays with the picture.
TEST_F(ImageFilesTest, AFarTooLargeTiffProfileIsLeftOutOfTheDecode) {
  const struct {
    const char* name;
    bool xmp;  // else a profile
    qsizetype bytes;
    bool kept;
  } cases[] = {{"usual.tif", false, qsizetype(1) << 20, true},
               {"huge.tif", false, (qsizetype(33) << 20), false},
               {"usual_xmp.tif", true, qsizetype(1) << 20, true},
               {"huge_xmp.tif", true, (qsizetype(17) << 20), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FIBITMAP* picture = FreeImage_Allocate(64, 48, 24);
    if (c.xmp) {
      const QByteArray packet = QByteArray("<x:xmpmeta>") + QByteArray(c.bytes - 24, ' ') + "</x:xmpmeta>";
      FITAG* tag = FreeImage_CreateTag();
      FreeImage_SetTagKey(tag, "XMLPacket");
      FreeImage_SetTagType(tag, FIDT_ASCII);
      FreeImage_SetTagLength(tag, DWORD(packet.size() + 1));
      FreeImage_SetTagCount(tag, DWORD(packet.size() + 1));
      FreeImage_SetTagValue(tag, packet.constData());
      FreeImage_SetMetadata(FIMD_XMP, picture, "XMLPacket", tag);
      FreeImage_DeleteTag(tag);
    } else {
      const QByteArray profile(c.bytes, '\x22');
      FreeImage_CreateICCProfile(picture, const_cast<char*>(profile.constData()), long(profile.size()));
    }
    ASSERT_TRUE(freeImageSave(FIF_TIFF, picture, Path(c.name), TIFF_NONE));
    FreeImage_Unload(picture);
    SImageHeaderSize size;
    ASSERT_TRUE(ReadImageHeaderSize(FIF_TIFF, Path(c.name), &size));
    EXPECT_EQ(size.metadataBytes >= uint64_t(c.bytes), c.kept);
    FIBITMAP* read = LoadImageToFiBitmap(Path(c.name), nullptr);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(read), 64u);
    if (c.xmp) {
      FITAG* packet = nullptr;
      FreeImage_GetMetadata(FIMD_XMP, read, "XMLPacket", &packet);
      EXPECT_EQ(packet && FreeImage_GetTagLength(packet) >= DWORD(c.bytes), c.kept);
      if (!c.kept) {
        EXPECT_EQ(packet, nullptr);
        EXPECT_EQ(FindBitmapTag(read, FIMD_EXIF_MAIN, 701), nullptr);
      }
    } else {
      const FIICCPROFILE* attached = FreeImage_GetICCProfile(read);
      EXPECT_EQ(attached && attached->size == long(c.bytes), c.kept);
      if (!c.kept) {
        EXPECT_TRUE(!attached || attached->size == 0);
        EXPECT_EQ(FindBitmapTag(read, FIMD_EXIF_MAIN, 34676), nullptr);
      }
    }
    FreeImage_Unload(read);
  }
}
