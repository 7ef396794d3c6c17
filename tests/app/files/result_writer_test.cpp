// The result writer: every ending's format and bit depth read back, the
// quality and compression flags, the crop rectangle, the master's metadata
// (the camera's EXIF and GPS in every TIFF form), the TIFF compressions, the
// exposure with its weight as alpha, the fused float saver, the
// temporary-file replacement, and endings it does not know.

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>

#include "app/exposure/exposure_test_support.h"
#include "app/project/write_limit.h"
#include "core/parameters.h"
#include "files/image_files.h"
#include "files/result_writer.h"
#include "progress/progress.h"
#include "support/exiftool.h"
#include "support/fresh_app_hosts.h"
#include "util/folder_access.h"

using namespace extest;
using testsupport::ExifTool;
using testsupport::HaveExiftool;

namespace {

struct FiFree {
  void operator()(FIBITMAP* b) const { FreeImage_Unload(b); }
};
using Bitmap = std::unique_ptr<FIBITMAP, FiFree>;

Bitmap Load(const QString& path) {
  const QByteArray p = QFile::encodeName(path);
  return Bitmap(FreeImage_Load(FreeImage_GetFileType(p.constData(), 0), p.constData(), 0));
}

double Gradient(int x, int y, int c) { return double((x * 7 + y * 3 + c * 50) % 256); }

}  // namespace

class ResultWriter : public ExposureTest {
 protected:
  std::vector<uint16_t> m_image = Picture(40, 30);
};

// Only the file's ending names the written format: folders keep their names.
TEST(ResultDiskPath, ReplacesTheEndingOnly) {
  const struct {
    const char* given;
    const char* written;
  } cases[] = {{"/a/r.pn8", "/a/r.png"},
               {"/a/R.PN8", "/a/R.png"},
               {"/x.pn8/r.pn8", "/x.pn8/r.png"},
               {"/x.pn8/r.jpg", "/x.pn8/r.jpg"},
               {"/x.tif32/r.tif32", "/x.tif32/r.tif"},
               {"/x.tif32/r.tiff", "/x.tif32/r.tiff"},
               {"/a/r.pn8.jpg", "/a/r.pn8.jpg"}};
  for (const auto& c : cases)
    EXPECT_EQ(ResultDiskPath(QLatin1String(c.given)), QLatin1String(c.written)) << c.given;
}

TEST_F(ResultWriter, EveryEndingGivesItsFormatAndDepth) {
  struct SCase {
    const char* name;
    const char* onDisk;
    FREE_IMAGE_FORMAT format;
    FREE_IMAGE_TYPE type;
    unsigned bpp;
  };
  // JPEG 2000 needs sides of at least 32 pixels for its resolution levels.
  const std::vector<uint16_t> img = Picture(64, 48);
  const SCase cases[] = {
      {"a.TIF", "a.TIF", FIF_TIFF, FIT_BITMAP, 24},  {"b.pn8", "b.png", FIF_PNG, FIT_BITMAP, 24},
      {"c.jpg", "c.jpg", FIF_JPEG, FIT_BITMAP, 24},  {"d.webp", "d.webp", FIF_WEBP, FIT_BITMAP, 24},
      {"e.tiff", "e.tiff", FIF_TIFF, FIT_RGB16, 48}, {"f.png", "f.png", FIF_PNG, FIT_RGB16, 48},
      {"g.jp2", "g.jp2", FIF_JP2, FIT_RGB16, 48},    {"h.ppm", "h.ppm", FIF_UNKNOWN, FIT_RGB16, 48},
      {"i.hdr", "i.hdr", FIF_HDR, FIT_RGBF, 96},     {"j.exr", "j.exr", FIF_EXR, FIT_RGBF, 96},
      {"k.tif32", "k.tif", FIF_TIFF, FIT_RGBF, 96},  {"l.pfm", "l.pfm", FIF_PFM, FIT_RGBF, 96},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.name);
    scope.messages.clear();
    ASSERT_TRUE(testsupport::WriteFresh(Path(QLatin1String(c.name)), img.data(), 100, false, nullptr, 64, 48,
                                        QString(), nullptr)
                    .bWritten);
    EXPECT_TRUE(scope.Has(QStringLiteral("Speichern erfolgreich")));
    const QByteArray disk = QFile::encodeName(Path(QLatin1String(c.onDisk)));
    if (c.format != FIF_UNKNOWN) {
      EXPECT_EQ(FreeImage_GetFileType(disk.constData(), 0), c.format);
    }
    Bitmap b = Load(Path(QLatin1String(c.onDisk)));
    ASSERT_TRUE(b);
    EXPECT_EQ(FreeImage_GetImageType(b.get()), c.type);
    EXPECT_EQ(FreeImage_GetBPP(b.get()), c.bpp);
    EXPECT_EQ(FreeImage_GetWidth(b.get()), 64u);
    EXPECT_EQ(FreeImage_GetHeight(b.get()), 48u);
  }
  // The PPM is the raw (P6) form (the library's content test names the
  // portable formats by their plug-in, not by their variant).
  QFile ppm(Path(QStringLiteral("h.ppm")));
  ASSERT_TRUE(ppm.open(QIODevice::ReadOnly));
  EXPECT_EQ(ppm.read(2), QByteArray("P6"));
  // Lossless 16-bit forms hold the pixels unchanged, top row first.
  for (const char* name : {"e.tiff", "f.png", "h.ppm"}) {
    Bitmap b = Load(Path(QLatin1String(name)));
    EXPECT_EQ(ToRGB48(b.get()), img) << name;
  }
  // Nothing temporary is left beside the files.
  for (const QString& f : QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden))
    EXPECT_FALSE(f.startsWith(QLatin1Char('.'))) << f.toStdString();
}

TEST_F(ResultWriter, UnknownEndingsAreReportedAndWriteNothing) {
  for (const char* name : {"x.jpeg", "x.bmp", "noending"}) {
    scope.messages.clear();
    EXPECT_FALSE(testsupport::WriteFresh(Path(QLatin1String(name)), m_image.data(), 100, false, nullptr, 40, 30,
                                         QString(), nullptr)
                     .bWritten);
    EXPECT_TRUE(scope.Has(QStringLiteral("Unbekanntes Dateiformat:"))) << name;
    EXPECT_FALSE(QFile::exists(Path(QLatin1String(name))));
  }
}

TEST_F(ResultWriter, SaveFlagsFollowTheOptions) {
  SFileFormatOptions o;
  const SResultFormat* jpg = ResultFormatOf(QStringLiteral("a.jpg"));
  EXPECT_EQ(ResultSaveFlags(*jpg, o, 98), 98);
  o.fJpgQuality = 0.0f;
  EXPECT_EQ(ResultSaveFlags(*jpg, o, 100), 10);
  EXPECT_EQ(ResultSaveFlags(*jpg, o, 0), 10);
  o.fJpgQuality = 1.0f;
  o.bJpgOptimize = o.bJpgProgressive = true;
  EXPECT_EQ(ResultSaveFlags(*jpg, o, 100), 100 | JPEG_OPTIMIZE | JPEG_PROGRESSIVE);
  const SResultFormat* webp = ResultFormatOf(QStringLiteral("a.webp"));
  o.fWebpQuality = 0.0f;
  EXPECT_EQ(ResultSaveFlags(*webp, o, 100), 1);
  o.fWebpQuality = 1.0f;
  EXPECT_EQ(ResultSaveFlags(*webp, o, 100), 100);
  o.bWebpLossless = true;
  EXPECT_EQ(ResultSaveFlags(*webp, o, 100), WEBP_LOSSLESS);
  o.iTifCompression = 3;
  EXPECT_EQ(ResultSaveFlags(*ResultFormatOf(QStringLiteral("a.TIFF")), o, 100), TIFF_LZW);
  o.iPngCompression = 3;
  o.bPngInterlace = true;
  const SResultFormat* pn8 = ResultFormatOf(QStringLiteral("a.pn8"));
  EXPECT_EQ(ResultSaveFlags(*pn8, o, 100), PNG_Z_BEST_COMPRESSION | PNG_INTERLACED);
  MP_UI_SetPreviewGenerationState(2);
  EXPECT_EQ(ResultSaveFlags(*pn8, o, 100), PNG_Z_NO_COMPRESSION);
  EXPECT_EQ(ResultSaveFlags(*ResultFormatOf(QStringLiteral("a.png")), o, 100),
            PNG_Z_BEST_COMPRESSION | PNG_INTERLACED);
  MP_UI_SetPreviewGenerationState(0);
}

TEST_F(ResultWriter, CropRectangle) {
  struct SCase {
    SCropData crop;
    int W, H;
    int x1, x2, y1, y2;
  };
  SCropData square;
  square.fLeft = 0.1f, square.fRight = 0.5f, square.fTop = 0.1f, square.fBottom = 0.3f, square.fAspect = 1.0f;
  SCropData edge = square;  // 400 x 200 at the right border, fitted to 1:2
  edge.fLeft = 0.6f, edge.fRight = 1.0f, edge.fTop = 0.0f, edge.fBottom = 0.2f, edge.fAspect = 0.5f;
  SCropData thin;
  thin.fLeft = 0.5f, thin.fRight = 0.5f;
  const SCase cases[] = {
      {square, 1000, 1000, 200, 400, 100, 300},  // 400 x 200 -> 200 x 200 around the centre
      {edge, 1000, 1000, 750, 850, 0, 200},
      {thin, 100, 100, 50, 50, 0, 100},
  };
  for (const SCase& c : cases) {
    int x1, x2, y1, y2, cw, ch;
    calcCropRect(c.crop, c.W, c.H, &x1, &x2, &y1, &y2, &cw, &ch);
    EXPECT_EQ(x1, c.x1);
    EXPECT_EQ(x2, c.x2);
    EXPECT_EQ(y1, c.y1);
    EXPECT_EQ(y2, c.y2);
  }
  // A crop less than a pixel wide writes the whole image.
  ASSERT_TRUE(testsupport::WriteFresh(Path(QStringLiteral("t.tiff")), m_image.data(), 100, false, nullptr, 40, 30,
                                      QString(), &thin)
                  .bWritten);
  Bitmap whole = Load(Path(QStringLiteral("t.tiff")));
  EXPECT_EQ(FreeImage_GetWidth(whole.get()), 40u);
  SCropData half;
  half.bCrop = true;
  half.fLeft = 0.5f;
  ASSERT_TRUE(testsupport::WriteFresh(Path(QStringLiteral("h.tiff")), m_image.data(), 100, false, nullptr, 40, 30,
                                      QString(), &half)
                  .bWritten);
  Bitmap cropped = Load(Path(QStringLiteral("h.tiff")));
  ASSERT_EQ(FreeImage_GetWidth(cropped.get()), 20u);
  const std::vector<uint16_t> px = ToRGB48(cropped.get());
  for (int y = 0; y < 30; ++y)
    ASSERT_EQ(std::memcmp(&px[size_t(y) * 20 * 3], &m_image[(size_t(y) * 40 + 20) * 3], 20 * 6), 0) << y;
}

TEST_F(ResultWriter, MasterMetadataResolutionAndProgramTags) {
  FIBITMAP* src = MakeBitmap(FIT_BITMAP, 24, 16, 16, Gradient);
  ASSERT_TRUE(WriteJpeg(Path(QStringLiteral("master.jpg")), src, 1, "a comment"));
  FreeImage_Unload(src);
  for (const char* name : {"m.tiff", "m.jpg", "m.ppm"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(testsupport::WriteFresh(Path(QLatin1String(name)), m_image.data(), 100, false, nullptr, 40, 30,
                                        Path(QStringLiteral("master.jpg")), nullptr)
                    .bWritten);
    Bitmap b = Load(Path(QLatin1String(name)));
    ASSERT_TRUE(b);
    // The image library lists the orientation among a JPEG's EXIF tags (in
    // a TIFF it belongs to the image layout); PPM files carry no metadata.
    FITAG* tag = nullptr;
    EXPECT_EQ(FreeImage_GetMetadata(FIMD_EXIF_MAIN, b.get(), "Orientation", &tag) != 0,
              std::strcmp(name, "m.jpg") == 0);
    if (std::strcmp(name, "m.ppm") != 0) {
      EXPECT_EQ(FreeImage_GetDotsPerMeterX(b.get()), 11811u);
    }
  }
  // The program's tags and the EXIF block as another reader sees them.
  if (QStandardPaths::findExecutable(QStringLiteral("exiftool")).isEmpty()) GTEST_SKIP() << "exiftool missing";
  QProcess exif;
  exif.start(QStringLiteral("exiftool"),
             {QStringLiteral("-s"), QStringLiteral("-Orientation"), QStringLiteral("-OriginatingProgram"),
              QStringLiteral("-XResolution"), Path(QStringLiteral("m.jpg"))});
  ASSERT_TRUE(exif.waitForFinished(30000));
  const QString out = QString::fromUtf8(exif.readAllStandardOutput());
  EXPECT_TRUE(out.contains(QStringLiteral("Orientation"))) << out.toStdString();
  EXPECT_TRUE(out.contains(QStringLiteral("OriginatingProgram"))) << out.toStdString();
  EXPECT_TRUE(out.contains(QStringLiteral("XResolution                     : 300"))) << out.toStdString();
}

// Every TIFF form carries the camera's EXIF and GPS directories, exact, as
// both the image library and exiftool read them. A JPEG photo opens turned
// by its orientation tag, so every result says "top, left" (the JPEG, which
// takes the master's EXIF block as it is, as well).
TEST_F(ResultWriter, TiffFilesCarryTheMastersExifAndGps) {
  if (!HaveExiftool()) GTEST_SKIP() << "exiftool missing";
  const QString master = Path(QStringLiteral("camera.jpg"));
  FIBITMAP* src = MakeBitmap(FIT_BITMAP, 24, 16, 16, Gradient);
  ASSERT_TRUE(WriteJpeg(master, src, 6));
  FreeImage_Unload(src);
  ASSERT_EQ(QProcess::execute(
                QStringLiteral("exiftool"),
                {QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-Make=VexoTestCam"),
                 QStringLiteral("-Model=Model 7"), QStringLiteral("-ExposureTime=1/250"),
                 QStringLiteral("-FNumber=5.6"), QStringLiteral("-ISO=400"),
                 QStringLiteral("-DateTimeOriginal=2024:05:06 07:08:09"), QStringLiteral("-GPSLatitude=48.1"),
                 QStringLiteral("-GPSLatitudeRef=N"), QStringLiteral("-InteropIndex=R98"), master}),
            0);
  const std::vector<int16_t> adjust(40 * 30, 0);
  const std::vector<uint16_t> weight(40 * 30, 65535);
  struct SCase {
    const char* name;
    const char* onDisk;
    bool exposureSaver;  // the alpha saver instead of the result writer
    bool thumbnail;
    bool tiff;
  };
  const SCase cases[] = {
      {"r8.tif", "r8.tif", false, true, true},      {"r16.tiff", "r16.tiff", false, true, true},
      {"r32.tif32", "r32.tif", false, false, true}, {"a8.tif", "a8.tif", true, false, true},
      {"a16.tiff", "a16.tiff", true, false, true},  {"r.jpg", "r.jpg", false, false, false},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = Path(QLatin1String(c.name));
    ASSERT_TRUE(
        c.exposureSaver
            ? saveWithMasterMetadata(path, m_image.data(), weight.data(), adjust.data(), 40, 30, true, master, 0)
            : testsupport::WriteFresh(path, m_image.data(), 100, false, nullptr, 40, 30, master, nullptr)
                  .bWritten);
    const QString disk = Path(QLatin1String(c.onDisk));
    const QJsonObject tags = ExifTool(
        disk, {QStringLiteral("Make"), QStringLiteral("Model"), QStringLiteral("ExposureTime"),
               QStringLiteral("FNumber"), QStringLiteral("ISO"), QStringLiteral("DateTimeOriginal"),
               QStringLiteral("GPSLatitude"), QStringLiteral("InteropIndex"), QStringLiteral("Orientation"),
               QStringLiteral("XResolution"), QStringLiteral("OriginatingProgram")});
    EXPECT_EQ(tags.value(QStringLiteral("Make")).toString(), QStringLiteral("VexoTestCam"));
    EXPECT_EQ(tags.value(QStringLiteral("Model")).toString(), QStringLiteral("Model 7"));
    EXPECT_EQ(tags.value(QStringLiteral("ExposureTime")).toDouble(), 0.004);
    EXPECT_EQ(tags.value(QStringLiteral("FNumber")).toDouble(), 5.6);
    EXPECT_EQ(tags.value(QStringLiteral("ISO")).toInt(), 400);
    EXPECT_EQ(tags.value(QStringLiteral("DateTimeOriginal")).toString(), QStringLiteral("2024:05:06 07:08:09"));
    EXPECT_EQ(tags.value(QStringLiteral("GPSLatitude")).toDouble(), 48.1);
    EXPECT_EQ(tags.value(QStringLiteral("InteropIndex")).toString(), QStringLiteral("R98"));
    EXPECT_EQ(tags.value(QStringLiteral("Orientation")).toInt(), 1);
    EXPECT_FALSE(tags.value(QStringLiteral("OriginatingProgram")).toString().isEmpty());
    if (!c.tiff) continue;
    EXPECT_EQ(tags.value(QStringLiteral("XResolution")).toDouble(), 300.0);
    // The image library reads the same directory back (its TIFF reader
    // misreads rationals through libtiff, so exiftool checks those).
    Bitmap b = Load(disk);
    ASSERT_TRUE(b);
    // The exposures keep their weight as alpha.
    if (c.exposureSaver) {
      EXPECT_TRUE(FreeImage_GetImageType(b.get()) == FIT_RGBA16 || FreeImage_GetBPP(b.get()) == 32);
    }
    FITAG* tag = nullptr;
    ASSERT_TRUE(FreeImage_GetMetadata(FIMD_EXIF_EXIF, b.get(), "ISOSpeedRatings", &tag));
    ASSERT_EQ(FreeImage_GetTagType(tag), FIDT_SHORT);
    EXPECT_EQ(*static_cast<const WORD*>(FreeImage_GetTagValue(tag)), 400);
    ASSERT_TRUE(FreeImage_GetMetadata(FIMD_EXIF_EXIF, b.get(), "DateTimeOriginal", &tag));
    EXPECT_STREQ(static_cast<const char*>(FreeImage_GetTagValue(tag)), "2024:05:06 07:08:09");
    ASSERT_TRUE(FreeImage_GetMetadata(FIMD_EXIF_MAIN, b.get(), "Make", &tag));
    EXPECT_STREQ(static_cast<const char*>(FreeImage_GetTagValue(tag)), "VexoTestCam");
    EXPECT_EQ(FreeImage_GetDotsPerMeterX(b.get()), 11811u);
    FIBITMAP* thumb = FreeImage_GetThumbnail(b.get());
    EXPECT_EQ(thumb != nullptr, c.thumbnail);
    if (thumb) {  // never larger than the image
      EXPECT_EQ(FreeImage_GetWidth(thumb), 40u);
      EXPECT_EQ(FreeImage_GetHeight(thumb), 30u);
    }
  }
}

// The 8-bit results carry a thumbnail of the image the right way up, its
// colours where the image has them (the JPEG's and the TIFF's alike).
TEST_F(ResultWriter, ThumbnailsShowTheImageUpright) {
  constexpr int W = 400, H = 200;
  // Quadrants: red top left, green top right, blue bottom left, white bottom right.
  std::vector<uint16_t> img(size_t(W) * H * 3, 0);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      uint16_t* p = &img[(size_t(y) * W + x) * 3];
      const bool top = y < H / 2, left = x < W / 2;
      p[0] = (top && left) || (!top && !left) ? 60000 : 0;
      p[1] = (top && !left) || (!top && !left) ? 60000 : 0;
      p[2] = !top ? 60000 : 0;
    }
  for (const char* name : {"q.jpg", "q.tif"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(testsupport::WriteFresh(Path(QLatin1String(name)), img.data(), 95, false, nullptr, W, H, QString(),
                                        nullptr)
                    .bWritten);
    Bitmap b = Load(Path(QLatin1String(name)));
    ASSERT_TRUE(b);
    FIBITMAP* thumb = FreeImage_GetThumbnail(b.get());
    ASSERT_NE(thumb, nullptr);
    const int tw = int(FreeImage_GetWidth(thumb)), th = int(FreeImage_GetHeight(thumb));
    EXPECT_EQ(tw, 100);
    EXPECT_EQ(th, 50);
    // (x, y) from the top; the library keeps rows bottom-up.
    auto at = [&](int x, int y) { return FreeImage_GetScanLine(thumb, th - 1 - y) + x * 3; };
    auto near = [](const BYTE* p, int r, int g, int b) {
      return std::abs(p[FI_RGBA_RED] - r) < 24 && std::abs(p[FI_RGBA_GREEN] - g) < 24 &&
             std::abs(p[FI_RGBA_BLUE] - b) < 24;
    };
    EXPECT_TRUE(near(at(10, 10), 233, 0, 0));
    EXPECT_TRUE(near(at(90, 10), 0, 233, 0));
    EXPECT_TRUE(near(at(10, 40), 0, 0, 233));
    EXPECT_TRUE(near(at(90, 40), 233, 233, 233));
  }
}

// Each compression of the options gives its TIFF compression and keeps the
// pixels, at 8, 16 and 32 bits; an unknown choice gives LZW.
TEST_F(ResultWriter, TiffCompressionsKeepThePixels) {
  const std::vector<uint16_t> img = Picture(257, 70);  // strips of odd sizes
  struct SCase {
    int option;
    int tiffCompression;
  };
  const SCase compressions[] = {{0, 1}, {1, 32773}, {2, 8}, {3, 5}, {7, 5}};
  SFileFormatOptions options;
  for (const SCase& c : compressions) {
    options.iTifCompression = c.option;
    for (const char* name : {"c.tif", "c.tiff", "c.tif32"}) {
      SCOPED_TRACE(testing::Message() << name << " option " << c.option);
      ASSERT_TRUE(testsupport::WriteFresh(Path(QLatin1String(name)), img.data(), 100, false, nullptr, 257, 70,
                                          QString(), nullptr, options)
                      .bWritten);
      const QString disk = ResultDiskPath(Path(QLatin1String(name)));
      Bitmap b = Load(disk);
      ASSERT_TRUE(b);
      ASSERT_EQ(FreeImage_GetWidth(b.get()), 257u);
      ASSERT_EQ(FreeImage_GetHeight(b.get()), 70u);
      size_t wrong = 0;
      for (int y = 0; y < 70; ++y) {
        const BYTE* line = FreeImage_GetScanLine(b.get(), 69 - y);
        for (int x = 0; x < 257; ++x) {
          const uint16_t* e = &img[(size_t(y) * 257 + x) * 3];
          if (std::strcmp(name, "c.tif") == 0) {
            wrong += line[x * 3 + FI_RGBA_RED] != e[0] >> 8 || line[x * 3 + FI_RGBA_GREEN] != e[1] >> 8 ||
                     line[x * 3 + FI_RGBA_BLUE] != e[2] >> 8;
          } else if (std::strcmp(name, "c.tiff") == 0) {
            const auto* p = reinterpret_cast<const FIRGB16*>(line) + x;
            wrong += p->red != e[0] || p->green != e[1] || p->blue != e[2];
          } else {
            const auto* p = reinterpret_cast<const FIRGBF*>(line) + x;
            const float g = MP_UI_GetViewGamma();
            wrong +=
                p->red != std::pow(float(e[0]) / 65535.0f, g) || p->blue != std::pow(float(e[2]) / 65535.0f, g);
          }
        }
      }
      EXPECT_EQ(wrong, 0u);
      // The 8 and 16-bit forms hold a thumbnail 100 pixels wide.
      FIBITMAP* thumb = FreeImage_GetThumbnail(b.get());
      ASSERT_EQ(thumb != nullptr, std::strcmp(name, "c.tif32") != 0);
      if (thumb) {
        EXPECT_EQ(FreeImage_GetWidth(thumb) * 1000 + FreeImage_GetHeight(thumb), 100u * 1000 + 27u);
      }
      if (HaveExiftool()) {
        EXPECT_EQ(ExifTool(disk, {QStringLiteral("Compression")}).value(QStringLiteral("Compression")).toInt(),
                  c.tiffCompression);
      }
    }
  }
}

// The exposure saver: the weight sum, clamped, is the alpha; without the
// alpha flag every pixel is opaque.
TEST_F(ResultWriter, ExposureWithItsWeightAsAlpha) {
  const std::vector<uint16_t> img = Picture(4, 1);
  const std::vector<uint16_t> weight{0, 60000, 100, 30000};
  const std::vector<int16_t> adjust{0, 10000, -500, 0};
  struct SCase {
    const char* name;
    bool alpha;
    int expected[4];  // 16-bit alpha per pixel
  };
  const SCase cases[] = {
      {"w.tif", true, {0, 65535, 0, 30000}},
      {"w.tiff", true, {0, 65535, 0, 30000}},
      {"o.tiff", false, {65535, 65535, 65535, 65535}},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(saveWithMasterMetadata(Path(QLatin1String(c.name)), img.data(), weight.data(), adjust.data(), 4, 1,
                                       c.alpha, QString(), 0));
    Bitmap b = Load(Path(QLatin1String(c.name)));
    ASSERT_TRUE(b);
    const bool eight = QLatin1String(c.name).endsWith(QLatin1String(".tif"));
    ASSERT_EQ(FreeImage_GetImageType(b.get()), eight ? FIT_BITMAP : FIT_RGBA16);
    const BYTE* line = FreeImage_GetScanLine(b.get(), 0);
    for (int x = 0; x < 4; ++x) {
      const uint16_t* e = &img[size_t(x) * 3];
      if (eight) {
        EXPECT_EQ(line[x * 4 + FI_RGBA_RED], e[0] >> 8);
        EXPECT_EQ(line[x * 4 + FI_RGBA_BLUE], e[2] >> 8);
        EXPECT_EQ(line[x * 4 + FI_RGBA_ALPHA], c.expected[x] >> 8) << x;
      } else {
        const auto* p = reinterpret_cast<const FIRGBA16*>(line) + x;
        EXPECT_EQ(p->red, e[0]);
        EXPECT_EQ(p->green, e[1]);
        EXPECT_EQ(p->alpha, c.expected[x]) << x;
      }
    }
  }
  EXPECT_FALSE(saveWithMasterMetadata(Path(QStringLiteral("w.png")), img.data(), weight.data(), adjust.data(), 4,
                                      1, true, QString(), 0));
  EXPECT_FALSE(QFile::exists(Path(QStringLiteral("w.png"))));
}

// The fused float bitmap: ".TIF32" lands as an LZW float TIFF ending in
// ".tif" whatever the options say, values unchanged; ".png" writes and
// reports nothing.
TEST_F(ResultWriter, FusedFloatBitmapSaver) {
  FIBITMAP* fused =
      MakeBitmap(FIT_RGBF, 96, 33, 9, [](int x, int y, int c) { return 0.01 * x + 0.1 * y + c + 0.5; });
  ASSERT_NE(fused, nullptr);
  ASSERT_TRUE(saveHDRImage(Path(QStringLiteral("f.TIF32")), 33, 9, fused));
  const QString disk = Path(QStringLiteral("f.tif"));
  Bitmap b = Load(disk);
  ASSERT_TRUE(b);
  ASSERT_EQ(FreeImage_GetImageType(b.get()), FIT_RGBF);
  for (int y = 0; y < 9; ++y)
    EXPECT_EQ(std::memcmp(FreeImage_GetScanLine(b.get(), y), FreeImage_GetScanLine(fused, y), 33 * 12), 0) << y;
  if (HaveExiftool()) {
    EXPECT_EQ(ExifTool(disk, {QStringLiteral("Compression")}).value(QStringLiteral("Compression")).toInt(), 5);
  }
  scope.messages.clear();
  EXPECT_FALSE(saveHDRImage(Path(QStringLiteral("f.png")), 33, 9, fused));
  EXPECT_FALSE(QFile::exists(Path(QStringLiteral("f.png"))));
  EXPECT_TRUE(scope.messages.empty());
  FreeImage_Unload(fused);
}

// A failed save reports the file error and keeps the earlier file whole.
TEST_F(ResultWriter, AFailedSaveKeepsTheEarlierFile) {
  const QString path = Path(QStringLiteral("keep.tiff"));
  ASSERT_TRUE(
      testsupport::WriteFresh(path, m_image.data(), 100, false, nullptr, 40, 30, QString(), nullptr).bWritten);
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray before = f.readAll();
  f.close();
  const std::vector<uint16_t> big = Picture(400, 300);
  scope.messages.clear();
  {
    CFileSizeLimit full(8192);
    EXPECT_FALSE(
        testsupport::WriteFresh(path, big.data(), 100, false, nullptr, 400, 300, QString(), nullptr).bWritten);
  }
  EXPECT_TRUE(scope.Has(QStringLiteral("konnte nicht erstellt werden")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), before);
}

// Every failure the writer can report comes back to the caller with the one
// error text the progress interface received, and nothing lands at the target.
TEST_F(ResultWriter, EveryFailureReturnsTheTextItReportedOnce) {
  ASSERT_TRUE(QFile(Path(QStringLiteral("plain"))).open(QIODevice::WriteOnly));
  const std::vector<uint16_t> big = Picture(400, 300);
  struct SCase {
    const char* name;
    const char* target;
    const uint16_t* image;
    int width, height;
    rlim_t limit;  // 0: no file-size limit
    QString expected;
    int error;  // the system's answer the text ends with, 0: none
  };
  const QString fileError = QStringLiteral("Dateifehler: %1 konnte nicht erstellt werden");
  const SCase cases[] = {
      {"unknown ending", "x.bmp", m_image.data(), 40, 30, 0, QStringLiteral("Unbekanntes Dateiformat: %1"), 0},
      {"no image", "x.tiff", nullptr, 40, 30, 0,
       QStringLiteral("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 0},
      {"empty image", "x.jpg", m_image.data(), 0, 30, 0,
       QStringLiteral("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 0},
      {"below a file, TIFF", "plain/x.tif", m_image.data(), 40, 30, 0, fileError, ENOTDIR},
      {"below a file, encoder", "plain/x.png", m_image.data(), 40, 30, 0, fileError, ENOTDIR},
      {"below a file, float", "plain/x.exr", m_image.data(), 40, 30, 0, fileError, ENOTDIR},
      {"full disk, TIFF", "full.tiff", big.data(), 400, 300, 8192, fileError, EFBIG},
      {"full disk, encoder", "full.ppm", big.data(), 400, 300, 8192, fileError, EFBIG},
  };
  for (const SCase& c : cases) {
    const QString path = Path(QLatin1String(c.target));
    QString expected = c.expected.contains(QLatin1String("%1")) ? c.expected.arg(path) : c.expected;
    if (c.error) expected += QStringLiteral(" - ") + WriteFailureReason(c.error, QFileInfo(path).absolutePath());
    scope.messages.clear();
    SResultWriteOutcome outcome;
    {
      std::unique_ptr<CFileSizeLimit> full;
      if (c.limit) full = std::make_unique<CFileSizeLimit>(c.limit);
      outcome = testsupport::WriteFresh(path, c.image, 100, false, nullptr, c.width, c.height, QString(), nullptr);
    }
    EXPECT_FALSE(outcome.bWritten) << c.name;
    EXPECT_EQ(outcome.strError, expected) << c.name;
    int errors = 0;
    for (const SMessage& m : scope.messages)
      if (m.iLevel == kProgressLevelError) {
        ++errors;
        EXPECT_EQ(m.strText, expected) << c.name;
      }
    EXPECT_EQ(errors, 1) << c.name;
    EXPECT_FALSE(QFileInfo::exists(path)) << c.name;
  }
  for (const QString& f : QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden))
    EXPECT_FALSE(f.startsWith(QLatin1Char('.')) || f.startsWith(QLatin1String("full"))) << f.toStdString();
  // A success reports no error.
  scope.messages.clear();
  const SResultWriteOutcome ok = testsupport::WriteFresh(Path(QStringLiteral("ok.tiff")), m_image.data(), 100,
                                                         false, nullptr, 40, 30, QString(), nullptr);
  EXPECT_TRUE(ok.bWritten);
  EXPECT_TRUE(ok.strError.isEmpty());
}

// A write prepared up to its encoder: nothing is on disk until it is
// finished, the image may change meanwhile, and the file is the one the
// direct write makes. TIFF (8 and 16 bits) and 16-bit PNG (encoded from the
// image's rows) and what fails before the encoder are done at once; a failure of the
// encoder comes from Finish with its text.
TEST_F(ResultWriter, APreparedWriteLeavesTheEncoderToFinish) {
  struct SCase {
    const char* name;
    bool pending;
  };
  const SCase cases[] = {{"p.jpg", true}, {"p.png", false}, {"p.exr", true}, {"p.tif", false}, {"p.tiff", false}};
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QString direct = Path(QStringLiteral("direct_") + QLatin1String(c.name));
    const QString later = Path(QStringLiteral("later_") + QLatin1String(c.name));
    ASSERT_TRUE(
        testsupport::WriteFresh(direct, m_image.data(), 100, false, nullptr, 40, 30, QString(), nullptr).bWritten);
    std::vector<uint16_t> image = m_image;
    SResultWriteOutcome outcome;
    std::unique_ptr<CPendingResultWrite> pending =
        testsupport::PrepareFresh(later, image.data(), 100, false, nullptr, 40, 30, QString(), nullptr, &outcome);
    EXPECT_EQ(pending != nullptr, c.pending);
    EXPECT_EQ(QFileInfo::exists(later), !c.pending);
    if (pending) {
      std::fill(image.begin(), image.end(), uint16_t(0));
      outcome = pending->Finish();
    }
    EXPECT_TRUE(outcome.bWritten);
    QFile a(direct), b(later);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_TRUE(a.readAll() == b.readAll());
  }
  ASSERT_TRUE(QFile(Path(QStringLiteral("plain"))).open(QIODevice::WriteOnly));
  const QString below = Path(QStringLiteral("plain/x.jpg"));
  SResultWriteOutcome outcome;
  std::unique_ptr<CPendingResultWrite> pending =
      testsupport::PrepareFresh(below, m_image.data(), 100, false, nullptr, 40, 30, QString(), nullptr, &outcome);
  ASSERT_NE(pending, nullptr);
  outcome = pending->Finish();
  EXPECT_FALSE(outcome.bWritten);
  const QString reason = WriteFailureReason(ENOTDIR, QFileInfo(below).absolutePath());
  EXPECT_EQ(outcome.strError,
            QStringLiteral("Dateifehler: %1 konnte nicht erstellt werden - ").arg(below) + reason);
  EXPECT_EQ(outcome.strReason, reason);
  pending = testsupport::PrepareFresh(Path(QStringLiteral("x.bmp")), m_image.data(), 100, false, nullptr, 40, 30,
                                      QString(), nullptr, &outcome);
  EXPECT_EQ(pending, nullptr);
  EXPECT_EQ(outcome.strError, QStringLiteral("Unbekanntes Dateiformat: %1").arg(Path(QStringLiteral("x.bmp"))));
}
