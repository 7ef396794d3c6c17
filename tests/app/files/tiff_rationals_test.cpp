// EXIF rationals of TIFF and JPEG photos: every rational and signed-rational
// tag a camera writes reads back as exiftool reads the source, in the EXIF
// dock's texts too, and a result written from the photo carries the same
// values; the directory reader over hand-made and cut-off bytes.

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
#include "files/image_files.h"
#include "files/result_writer.h"
#include "files/tiff_rationals.h"
#include "support/fresh_app_hosts.h"

using namespace extest;

namespace {

struct FiFree {
  void operator()(FIBITMAP* b) const { FreeImage_Unload(b); }
};
using Bitmap = std::unique_ptr<FIBITMAP, FiFree>;

double Grey(int x, int y, int c) { return double((x * 13 + y * 5 + c * 40) % 256); }

bool HaveExiftool() { return !QStandardPaths::findExecutable(QStringLiteral("exiftool")).isEmpty(); }

QJsonObject ExifTool(const QString& path, const QStringList& tags) {
  QStringList args{QStringLiteral("-j"), QStringLiteral("-n")};
  for (const QString& t : tags) args << QStringLiteral("-") + t;
  QProcess p;
  p.start(QStringLiteral("exiftool"), args << path);
  p.waitForFinished(30000);
  return QJsonDocument::fromJson(p.readAllStandardOutput()).array().at(0).toObject();
}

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
    Bitmap b(freeImageLoad(format, path, 0));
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

// A big-endian file made by hand: its image directory points to an EXIF
// directory with one RATIONAL and one SRATIONAL; every cut of the bytes reads
// a prefix of those entries and never a wrong value, and a directory that
// points to itself is read once.
TEST(TiffRationalReader, ReadsBothByteOrdersAndSurvivesCutsAndLoops) {
  auto be16 = [](std::vector<uint8_t>& v, uint16_t x) { v.insert(v.end(), {uint8_t(x >> 8), uint8_t(x)}); };
  auto be32 = [&](std::vector<uint8_t>& v, uint32_t x) {
    be16(v, uint16_t(x >> 16));
    be16(v, uint16_t(x));
  };
  std::vector<uint8_t> f{'M', 'M', 0, 42};
  be32(f, 8);  // image directory at 8: one entry, the EXIF pointer
  be16(f, 1);
  be16(f, 0x8769), be16(f, 4), be32(f, 1), be32(f, 26);
  be32(f, 0);  // no next directory; the EXIF directory starts at 26
  be16(f, 2);
  be16(f, 0x829A), be16(f, 5), be32(f, 1), be32(f, 56);   // ExposureTime
  be16(f, 0x9204), be16(f, 10), be32(f, 1), be32(f, 64);  // ExposureBiasValue
  be32(f, 0);
  ASSERT_EQ(f.size(), 56u);
  be32(f, 1), be32(f, 125);
  be32(f, uint32_t(-7)), be32(f, 10);

  const std::vector<STiffRational> all = ReadTiffRationals(f.data(), f.size());
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].model, FIMD_EXIF_EXIF);
  EXPECT_EQ(all[0].tag, 0x829A);
  EXPECT_FALSE(all[0].isSigned);
  EXPECT_EQ(all[0].words, (std::vector<uint32_t>{1, 125}));
  EXPECT_TRUE(all[1].isSigned);
  EXPECT_EQ(int32_t(all[1].words[0]), -7);
  EXPECT_EQ(all[1].words[1], 10u);

  // The same file in Intel order.
  std::vector<uint8_t> le(f.size());
  le[0] = le[1] = 'I';
  le[2] = 42;
  auto swap = [&](size_t at, int width) {
    for (int i = 0; i < width; ++i) le[at + i] = f[at + width - 1 - i];
  };
  swap(4, 4), swap(8, 2);
  for (size_t e : {size_t(10), size_t(28), size_t(40)}) swap(e, 2), swap(e + 2, 2), swap(e + 4, 4), swap(e + 8, 4);
  swap(22, 4), swap(52, 4);
  for (size_t w = 56; w < 72; w += 4) swap(w, 4);
  swap(26, 2);
  const std::vector<STiffRational> intel = ReadTiffRationals(le.data(), le.size());
  ASSERT_EQ(intel.size(), 2u);
  EXPECT_EQ(intel[0].words, all[0].words);
  EXPECT_EQ(intel[1].words, all[1].words);

  for (size_t cut = 0; cut < f.size(); ++cut) {
    const std::vector<STiffRational> part = ReadTiffRationals(f.data(), cut);
    ASSERT_LE(part.size(), 2u) << cut;
    for (size_t i = 0; i < part.size(); ++i) EXPECT_EQ(part[i].words, all[i].words) << cut;
  }

  // The EXIF pointer names the image directory itself: nothing is read twice.
  std::vector<uint8_t> loop = f;
  loop[22 - 4 + 3] = 8;
  loop[22 - 4 + 2] = loop[22 - 4 + 1] = loop[22 - 4] = 0;
  EXPECT_TRUE(ReadTiffRationals(loop.data(), loop.size()).empty());
  const uint8_t big[] = {'M', 'M', 0, 43, 0, 8, 0, 0};
  EXPECT_TRUE(ReadTiffRationals(big, sizeof big).empty());
}

// A big-endian GPS directory made by hand: an inline text, an inline SHORT
// and a rational behind its offset read in the machine's order; cut bytes
// give whole entries only.
TEST(TiffGpsReader, ReadsEveryEntryInTheMachinesOrder) {
  auto be16 = [](std::vector<uint8_t>& v, uint16_t x) { v.insert(v.end(), {uint8_t(x >> 8), uint8_t(x)}); };
  auto be32 = [&](std::vector<uint8_t>& v, uint32_t x) {
    be16(v, uint16_t(x >> 16));
    be16(v, uint16_t(x));
  };
  std::vector<uint8_t> f{'M', 'M', 0, 42};
  be32(f, 8);  // image directory at 8: the GPS pointer
  be16(f, 1);
  be16(f, 0x8825), be16(f, 4), be32(f, 1), be32(f, 26);
  be32(f, 0);  // the GPS directory at 26: three entries
  be16(f, 3);
  be16(f, 1), be16(f, 2), be32(f, 2), f.insert(f.end(), {'N', 0, 0, 0});  // GPSLatitudeRef
  be16(f, 5), be16(f, 3), be32(f, 1), be16(f, 1), be16(f, 0);             // GPSAltitudeRef (SHORT here)
  be16(f, 6), be16(f, 5), be32(f, 1), be32(f, 68);                        // GPSAltitude
  be32(f, 0);
  ASSERT_EQ(f.size(), 68u);
  be32(f, 5200), be32(f, 10);

  const std::vector<STiffEntry> gps = ReadTiffGps(f.data(), f.size());
  ASSERT_EQ(gps.size(), 3u);
  EXPECT_EQ(gps[0].tag, 1);
  EXPECT_EQ(gps[0].value, (std::vector<uint8_t>{'N', 0}));
  uint16_t ref = 0;
  std::memcpy(&ref, gps[1].value.data(), 2);
  EXPECT_EQ(ref, 1);
  uint32_t altitude[2] = {};
  ASSERT_EQ(gps[2].value.size(), 8u);
  std::memcpy(altitude, gps[2].value.data(), 8);
  EXPECT_EQ(altitude[0], 5200u);
  EXPECT_EQ(altitude[1], 10u);

  Bitmap b(FreeImage_Allocate(1, 1, 24));
  ASSERT_EQ(AddTiffGps(b.get(), gps), 3);
  FITAG* tag = nullptr;
  ASSERT_TRUE(FreeImage_GetMetadata(FIMD_EXIF_GPS, b.get(), "GPSAltitude", &tag) && tag);
  EXPECT_EQ(FreeImage_GetTagType(tag), FIDT_RATIONAL);
  // A bitmap that has GPS tags keeps them.
  EXPECT_EQ(AddTiffGps(b.get(), gps), 0);

  for (size_t cut = 0; cut < f.size(); ++cut)
    for (const STiffEntry& e : ReadTiffGps(f.data(), cut))
      EXPECT_EQ(e.value.size(), e.type == 5 ? 8u : e.type == 3 ? 2u : 2u) << cut;
}
