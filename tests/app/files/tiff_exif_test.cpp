// EXIF of TIFF and JPEG photos: every rational and signed-rational tag a
// camera writes reads back as exiftool reads the source, in the EXIF dock's
// texts too, a TIFF's GPS position is shown, and a result written from the
// photo carries the same values.

#include <FreeImage.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QVariant>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "app/exposure/exposure_test_support.h"
#include "exposure/exposure.h"
#include "files/decode_local.h"
#include "files/image_files.h"
#include "files/result_writer.h"
#include "support/exiftool.h"
#include "support/fresh_app_hosts.h"

using namespace extest;
using testsupport::ExifTool;
using testsupport::HaveExiftool;

namespace {

struct FiFree {
  void operator()(FIBITMAP* b) const { FreeImage_Unload(b); }
};
using Bitmap = std::unique_ptr<FIBITMAP, FiFree>;

double Grey(int x, int y, int c) { return double((x * 13 + y * 5 + c * 40) % 256); }

// exiftool gives the APEX tags as an f-number or seconds; the file holds
// 2 log2(f) and -log2(t).
enum class EApex { eNone, eAperture, eShutter };

// The rational tags of the test camera: exiftool's name and value as
// written, the image library's key and model, whether the EXIF standard
// makes the tag signed, and its APEX form.
struct SRationalTag {
  const char* exiftool;
  const char* value;
  const char* key;
  int model;
  bool isSigned;
  EApex apex;
};
constexpr SRationalTag kTags[] = {
    {"ExposureTime", "1/125", "ExposureTime", FIMD_EXIF_EXIF, false, EApex::eNone},
    {"FNumber", "5.6", "FNumber", FIMD_EXIF_EXIF, false, EApex::eNone},
    {"FocalLength", "35", "FocalLength", FIMD_EXIF_EXIF, false, EApex::eNone},
    {"ApertureValue", "5.6", "ApertureValue", FIMD_EXIF_EXIF, false, EApex::eAperture},
    {"MaxApertureValue", "2.8", "MaxApertureValue", FIMD_EXIF_EXIF, false, EApex::eAperture},
    {"SubjectDistance", "3.5", "SubjectDistance", FIMD_EXIF_EXIF, false, EApex::eNone},
    {"FocalPlaneXResolution", "4000.5", "FocalPlaneXResolution", FIMD_EXIF_EXIF, false, EApex::eNone},
    {"DigitalZoomRatio", "1.5", "DigitalZoomRatio", FIMD_EXIF_EXIF, false, EApex::eNone},
    {"ShutterSpeedValue", "1/125", "ShutterSpeedValue", FIMD_EXIF_EXIF, true, EApex::eShutter},
    {"ExposureCompensation", "-0.7", "ExposureBiasValue", FIMD_EXIF_EXIF, true, EApex::eNone},
    {"BrightnessValue", "-1.25", "BrightnessValue", FIMD_EXIF_EXIF, true, EApex::eNone},
};

// exiftool writes some numbers as JSON strings.
double Number(const QJsonObject& tags, const char* name) {
  const QJsonValue v = tags.value(QLatin1String(name));
  if (v.isUndefined()) return NAN;
  bool ok = false;
  const double d = v.toVariant().toDouble(&ok);
  return ok ? d : NAN;
}

double Stored(double exiftoolValue, EApex apex) {
  switch (apex) {
    case EApex::eAperture: return 2.0 * std::log2(exiftoolValue);
    case EApex::eShutter: return -std::log2(exiftoolValue);
    case EApex::eNone: break;
  }
  return exiftoolValue;
}

// The value of a rational tag of the bitmap, NaN when it is missing or not
// a rational of the expected signedness.
double RationalOf(FIBITMAP* bitmap, const SRationalTag& t) {
  FITAG* tag = nullptr;
  if (!FreeImage_GetMetadata(FREE_IMAGE_MDMODEL(t.model), bitmap, t.key, &tag) || !tag) return NAN;
  if (FreeImage_GetTagType(tag) != (t.isSigned ? FIDT_SRATIONAL : FIDT_RATIONAL)) return NAN;
  if (t.isSigned) {
    const auto* r = static_cast<const int32_t*>(FreeImage_GetTagValue(tag));
    return r[1] ? double(r[0]) / double(r[1]) : NAN;
  }
  const auto* r = static_cast<const uint32_t*>(FreeImage_GetTagValue(tag));
  return r[1] ? double(r[0]) / double(r[1]) : NAN;
}

class TiffRationals : public ExposureTest {
 protected:
  // A 16 x 16 photo of the format with the camera's rational tags.
  QString Photo(const char* name, int format) {
    const QString path = Path(QLatin1String(name));
    Bitmap b(MakeBitmap(FIT_BITMAP, 24, 16, 16, Grey));
    if (format == FIF_JPEG ? !WriteJpeg(path, b.get(), 0) : !Save(b.get(), FIF_TIFF, path, TIFF_NONE)) return {};
    QStringList args{QStringLiteral("-q"), QStringLiteral("-overwrite_original")};
    for (const SRationalTag& t : kTags)
      args << QStringLiteral("-%1=%2").arg(QLatin1String(t.exiftool), QLatin1String(t.value));
    if (QProcess::execute(QStringLiteral("exiftool"), args << path) != 0) return {};
    return path;
  }
  QStringList Names() const {
    QStringList names;
    for (const SRationalTag& t : kTags) names << QLatin1String(t.exiftool);
    return names;
  }
};

}  // namespace

TEST_F(TiffRationals, EveryRationalTagReadsAsExiftoolReadsTheSource) {
  if (!HaveExiftool()) GTEST_SKIP() << "exiftool missing";
  for (const auto& [name, format] : {std::pair{"camera.tif", FIF_TIFF}, std::pair{"camera.jpg", FIF_JPEG}}) {
    SCOPED_TRACE(name);
    const QString path = Photo(name, format);
    ASSERT_FALSE(path.isEmpty());
    const QJsonObject truth = ExifTool(path, Names());
    Bitmap b(InProcess::freeImageLoad(format, path, 0));
    ASSERT_TRUE(b);
    for (const SRationalTag& t : kTags) {
      SCOPED_TRACE(t.exiftool);
      const double expected = Stored(Number(truth, t.exiftool), t.apex);
      ASSERT_FALSE(std::isnan(expected));
      EXPECT_NEAR(RationalOf(b.get(), t), expected, 1e-6 * std::max(1.0, std::fabs(expected)));
    }
    // The EXIF dock's texts and the values the program uses.
    CExposure exposure;
    exposure.FilePath = path;
    const CExposure::SExifTables tables = exposure.GetExifHtml();
    const QString advanced = tables.html.value(FIMD_EXIF_EXIF);
    EXPECT_TRUE(advanced.contains(QLatin1String("1/125 sec"))) << advanced.toStdString();
    EXPECT_EQ(exposure.m_strFNumber, QStringLiteral("F5.6"));
    EXPECT_FLOAT_EQ(exposure.m_fExposureTime, 0.008f);
  }
}

// The result writer copies the photo's EXIF: read back by exiftool, every
// rational of the 8- and 16-bit TIFF, the JPEG and the WebP result is the
// source's, also when the source is a TIFF (whose EXIF the JPEG and WebP
// encoders get as a block built from its tags).
TEST_F(TiffRationals, ResultsCarryTheSourcesRationalsExactly) {
  if (!HaveExiftool()) GTEST_SKIP() << "exiftool missing";
  const std::vector<uint16_t> image = Picture(40, 30);
  for (const auto& [name, format] : {std::pair{"camera.tif", FIF_TIFF}, std::pair{"camera.jpg", FIF_JPEG}}) {
    const QString source = Photo(name, format);
    ASSERT_FALSE(source.isEmpty());
    const QJsonObject truth = ExifTool(source, Names());
    for (const char* result : {"r16.tiff", "r8.tif", "r.jpg", "r.webp"}) {
      SCOPED_TRACE(QStringLiteral("%1 from %2").arg(QLatin1String(result), QLatin1String(name)).toStdString());
      const QString path = Path(QLatin1String(result));
      ASSERT_TRUE(
          testsupport::WriteFresh(path, image.data(), 100, false, nullptr, 40, 30, source, nullptr).bWritten);
      const QJsonObject written = ExifTool(path, Names());
      for (const SRationalTag& t : kTags) {
        ASSERT_FALSE(std::isnan(Number(truth, t.exiftool))) << t.exiftool;
        EXPECT_EQ(Number(written, t.exiftool), Number(truth, t.exiftool)) << t.exiftool;
      }
    }
  }
}

// A 16-bit TIFF with a GPS position: the EXIF dock lists its GPS section and
// position, and the 16-bit TIFF and the JPEG result keep the position as
// exiftool reads it from the source.
TEST_F(TiffRationals, GpsOfATiffIsShownAndKeptInTiffAndJpegResults) {
  if (!HaveExiftool()) GTEST_SKIP() << "exiftool missing";
  const QString source = Path(QStringLiteral("gps.tif"));
  Bitmap b(MakeBitmap(FIT_RGB16, 48, 16, 16, Grey));
  ASSERT_TRUE(b && Save(b.get(), FIF_TIFF, source, TIFF_NONE));
  ASSERT_EQ(QProcess::execute(
                QStringLiteral("exiftool"),
                {QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-Make=VexoTestCam"),
                 QStringLiteral("-GPSLatitude=48.1"), QStringLiteral("-GPSLatitudeRef=N"),
                 QStringLiteral("-GPSLongitude=11.5"), QStringLiteral("-GPSLongitudeRef=W"),
                 QStringLiteral("-GPSAltitude=520"), QStringLiteral("-GPSAltitudeRef=0"), source}),
            0);
  const QStringList gps{QStringLiteral("GPSLatitude"),  QStringLiteral("GPSLatitudeRef"),
                        QStringLiteral("GPSLongitude"), QStringLiteral("GPSLongitudeRef"),
                        QStringLiteral("GPSAltitude"),  QStringLiteral("GPSVersionID")};
  const QJsonObject truth = ExifTool(source, gps);
  ASSERT_EQ(truth.value(QStringLiteral("GPSLatitude")).toDouble(), 48.1);

  CExposure exposure;
  exposure.FilePath = source;
  const CExposure::SExifTables tables = exposure.GetExifHtml();
  EXPECT_EQ(tables.titles.value(FIMD_EXIF_GPS), QStringLiteral("Exif GPS"));
  EXPECT_TRUE(tables.html.value(FIMD_EXIF_GPS).contains(QLatin1String("GPSLongitude")));
  EXPECT_NEAR(exposure.GetGPSLatitudeText().toDouble(), 48.1, 1e-5) << exposure.GetGPSLatitudeText().toStdString();
  EXPECT_EQ(exposure.GetGPSLongitudeRef(), QStringLiteral("W"));

  const std::vector<uint16_t> image = Picture(40, 30);
  for (const char* result : {"gps16.tiff", "gps.jpg"}) {
    SCOPED_TRACE(result);
    const QString path = Path(QLatin1String(result));
    ASSERT_TRUE(
        testsupport::WriteFresh(path, image.data(), 100, false, nullptr, 40, 30, source, nullptr).bWritten);
    const QJsonObject written = ExifTool(path, gps);
    for (const QString& tag : gps) EXPECT_EQ(written.value(tag), truth.value(tag)) << tag.toStdString();
    EXPECT_EQ(ExifTool(path, {QStringLiteral("Make")}).value(QStringLiteral("Make")).toString(),
              QStringLiteral("VexoTestCam"));
  }
}
