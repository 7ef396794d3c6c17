// The resolution a photo names reaches its results, from every source kind
// the program opens: a JPEG's EXIF in centimetres with a rational that is
// not a whole number, a TIFF's in centimetres, a PNG's EXIF without a pHYs
// chunk, a WebP's EXIF, a BMP's pixels per metre, a DNG's own; a photo
// naming none (a WebP without EXIF, a BMP of 0 pixels per metre, a TGA)
// gets the writer's 300 dpi. Each result is read back in its header (JFIF,
// IFD0, pHYs) by exiftool and by libpng / libtiff; the EXIF rationals of a
// source's directories that are not whole numbers arrive exactly.

#include <FreeImage.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/exposure/dng_fixture.h"
#include "app/exposure/exposure_test_support.h"
#include "exposure/exposure.h"
#include "files/result_writer.h"
#include "support/exiftool.h"
#include "support/fresh_app_hosts.h"
#include "support/strict_readers.h"

using namespace extest;

namespace {

double Tone(int x, int y, int c) { return double((x * 9 + y * 5 + c * 70) % 256); }

// The camera's exposure as rationals that are not whole numbers.
const QStringList kExposure{QStringLiteral("-ExifIFD:ExposureTime=1/3"), QStringLiteral("-ExifIFD:FNumber=7.1"),
                            QStringLiteral("-ExifIFD:FocalLength=50.13"),
                            QStringLiteral("-ExifIFD:ExposureCompensation=-1/3"),
                            QStringLiteral("-IFD0:Make=VexoCam")};

struct SSource {
  const char* name;
  int format;  // the image library's, for the picture
  int dotsPerMeter;
  QStringList tags;  // exiftool's assignments; empty: none
  int dpi;           // what the exposure reads and every result says
  bool exif;         // the source has the camera's exposure
};

}  // namespace

class ResultResolution : public ExposureTest {};

TEST_F(ResultResolution, EverySourceKindGivesItsResolutionOrThreeHundredToEveryResult) {
  if (!testsupport::HaveExiftool()) GTEST_SKIP() << "exiftool missing";
  const QStringList inches{QStringLiteral("-IFD0:ResolutionUnit=inches")};
  const std::vector<SSource> sources = {
      // 300/7 pixels per centimetre: 108.857 dpi.
      {"exif_cm.jpg", FIF_JPEG, 0,
       QStringList{QStringLiteral("-JFIF:ResolutionUnit#=0"), QStringLiteral("-IFD0:XResolution=42.857142857"),
                   QStringLiteral("-IFD0:YResolution=42.857142857"), QStringLiteral("-IFD0:ResolutionUnit=cm")} +
           kExposure,
       109, true},
      // 7201/100 pixels per centimetre: 182.905 dpi.
      {"tiff_cm.tif", FIF_TIFF, 0,
       QStringList{QStringLiteral("-IFD0:XResolution=72.01"), QStringLiteral("-IFD0:YResolution=72.01"),
                   QStringLiteral("-IFD0:ResolutionUnit=cm")} +
           kExposure,
       183, true},
      {"exif_no_phys.png", FIF_PNG, 0,
       QStringList{QStringLiteral("-PNG-pHYs:all="), QStringLiteral("-IFD0:XResolution=200"),
                   QStringLiteral("-IFD0:YResolution=200")} +
           inches + kExposure,
       200, true},
      {"exif.webp", FIF_WEBP, 0,
       QStringList{QStringLiteral("-IFD0:XResolution=180"), QStringLiteral("-IFD0:YResolution=180")} + inches +
           kExposure,
       180, true},
      {"plain.webp", FIF_WEBP, 0, {}, 300, false},
      {"150dpi.bmp", FIF_BMP, 5906, {}, 150, false},
      {"no_resolution.bmp", FIF_BMP, 0, {}, 300, false},
      {"plain.tga", FIF_TARGA, 5906, {}, 300, false},
  };
  std::vector<std::pair<QString, const SSource*>> masters;
  for (const SSource& s : sources) {
    const QString path = Path(QLatin1String(s.name));
    FIBITMAP* b = MakeBitmap(FIT_BITMAP, 24, 48, 32, Tone);
    ASSERT_NE(b, nullptr);
    FreeImage_SetDotsPerMeterX(b, unsigned(s.dotsPerMeter));
    FreeImage_SetDotsPerMeterY(b, unsigned(s.dotsPerMeter));
    const bool saved = Save(b, s.format, path, s.format == FIF_WEBP ? WEBP_LOSSLESS : 0);
    FreeImage_Unload(b);
    ASSERT_TRUE(saved) << s.name;
    if (!s.tags.isEmpty()) {
      ASSERT_EQ(QProcess::execute(QStringLiteral("exiftool"),
                                  QStringList{QStringLiteral("-q"), QStringLiteral("-overwrite_original")} +
                                      s.tags + QStringList{path}),
                0)
          << s.name;
    }
    masters.emplace_back(path, &s);
  }
  // A DNG with its own resolution in its first directory.
  const SSource dng{"camera.dng", FIF_RAW, 0, {}, 240, false};
  {
    SDngFixture fixture;
    fixture.previewJpeg = FlatJpeg(32, 24, 90, 120, 150);
    const QString path = Path(QStringLiteral("camera.dng"));
    ASSERT_TRUE(WriteDng(path, fixture));
    ASSERT_EQ(QProcess::execute(QStringLiteral("exiftool"),
                                {QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                                 QStringLiteral("-IFD0:XResolution=240"), QStringLiteral("-IFD0:YResolution=240"),
                                 QStringLiteral("-IFD0:ResolutionUnit=inches"), path}),
              0);
    masters.emplace_back(path, &dng);
  }

  const std::vector<uint16_t> image = Picture(40, 30);
  for (const auto& [master, source] : masters) {
    SCOPED_TRACE(source->name);
    CExposure exposure;
    exposure.FilePath = master;
    const CExposure::SExifTables tables = exposure.GetExifHtml();
    EXPECT_EQ(exposure.m_iSourceDPI, source->dpi);
    EXPECT_EQ(exposure.m_iDestDPI, source->dpi);
    // The EXIF window shows the camera's EXIF, whatever file holds it.
    if (source->exif) {
      EXPECT_TRUE(tables.html.value(FIMD_EXIF_MAIN).contains(QStringLiteral("VexoCam")));
      EXPECT_TRUE(tables.html.value(FIMD_EXIF_EXIF).contains(QStringLiteral("FNumber")));
    }
    for (const char* ending : {".jpg", ".tiff", ".png"}) {
      const QString result =
          Path(QFileInfo(master).fileName() + QStringLiteral("_result") + QLatin1String(ending));
      SCOPED_TRACE(ending);
      SResultSaveRequest request = testsupport::FreshSaveRequest(result, 100, master);
      request.masterDpi = exposure.m_iDestDPI;
      ASSERT_TRUE(writeResult(request, image.data(), 40, 30).bWritten);
      const QJsonObject tags =
          testsupport::ExifToolJson(
              {result},
              {QStringLiteral("XResolution"), QStringLiteral("ResolutionUnit"), QStringLiteral("PixelsPerUnitX"),
               QStringLiteral("ExposureTime"), QStringLiteral("FNumber"), QStringLiteral("FocalLength"),
               QStringLiteral("ExposureCompensation")},
              {QStringLiteral("-a"), QStringLiteral("-G1")})
              .at(0)
              .toObject();
      auto number = [&](const char* key) { return tags.value(QLatin1String(key)).toDouble(-1.0); };
      const double dpi = source->dpi;
      if (result.endsWith(QLatin1String(".jpg"))) {
        EXPECT_EQ(number("JFIF:XResolution"), dpi);
        EXPECT_EQ(number("JFIF:ResolutionUnit"), 1.0);
      } else if (result.endsWith(QLatin1String(".tiff"))) {
        EXPECT_EQ(number("IFD0:XResolution"), dpi);
        const testsupport::STiffReading tiff = testsupport::ReadTiffDirectories(result);
        ASSERT_TRUE(tiff.read) << tiff.error.toStdString();
        EXPECT_EQ(tiff.resolutionUnit, RESUNIT_INCH);
        EXPECT_FLOAT_EQ(tiff.xResolution, float(dpi));
        if (source->exif) {
          EXPECT_TRUE(tiff.exif);
          EXPECT_NEAR(tiff.exposureTime, 1.0 / 3.0, 1e-5);
          EXPECT_NEAR(tiff.fNumber, 7.1, 1e-5);
          EXPECT_NEAR(tiff.focalLength, 50.13, 1e-5);
          EXPECT_NEAR(tiff.exposureBias, -1.0 / 3.0, 1e-5);
        }
      } else {
        const double perMetre = double(unsigned(float(dpi) / 0.0254f));
        EXPECT_EQ(number("PNG-pHYs:PixelsPerUnitX"), perMetre);
        const testsupport::SPngReading png = testsupport::ReadPngStrictly(result);
        ASSERT_TRUE(png.read) << png.error.toStdString();
        EXPECT_TRUE(png.phys);
        EXPECT_EQ(png.physUnit, PNG_RESOLUTION_METER);
        EXPECT_EQ(double(png.physX), perMetre);
        if (source->exif) {
          EXPECT_TRUE(png.exif);
        }
      }
      // Where the result's EXIF names a resolution, it is the same one.
      if (tags.contains(QStringLiteral("IFD0:XResolution"))) {
        EXPECT_EQ(number("IFD0:XResolution"), dpi);
      }
      if (source->exif) {
        // The exact rationals, as exiftool prints them.
        EXPECT_NEAR(number("ExifIFD:ExposureTime"), 1.0 / 3.0, 1e-9);
        EXPECT_NEAR(number("ExifIFD:FNumber"), 7.1, 1e-9);
        EXPECT_NEAR(number("ExifIFD:FocalLength"), 50.13, 1e-9);
        EXPECT_NEAR(number("ExifIFD:ExposureCompensation"), -1.0 / 3.0, 1e-9);
      }
    }
  }
}
