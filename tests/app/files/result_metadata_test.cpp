// What a photographer's file carries reaches every result: sources in JPEG,
// 16-bit TIFF and 16-bit PNG, with and without EXIF, with a good, a damaged
// and no colour profile, each saved as JPEG, 16-bit TIFF and 16-bit PNG with
// the resolution the exposure reads for it, and all read back by exiftool:
// the camera, exposure, date, artist and copyright, the GPS position, XMP,
// IPTC with the program's tags, the profile by its description and the
// resolution in every place a viewer reads it. A damaged profile is left out
// with a warning, and the save goes on.

#include <FreeImage.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <lcms2.h>

#include <memory>
#include <vector>

#include "app/exposure/exposure_test_support.h"
#include "exposure/exposure.h"
#include "files/photo_metadata.h"
#include "files/result_writer.h"
#include "support/colour_profiles.h"
#include "support/exiftool.h"
#include "support/fresh_app_hosts.h"

using namespace extest;

namespace {

enum class EProfile { eGood, eDamaged, eNone };

struct SSource {
  QString path;
  QString kind;  // "jpg", "tif", "png"
  bool exif = false;
  EProfile profile = EProfile::eNone;
  int dpi = 0;  // what the results must say
};

double Tone(int x, int y, int c) { return double((x * 9 + y * 5 + c * 70) % 256) * 257.0; }
double Tone8(int x, int y, int c) { return Tone(x, y, c) / 257.0; }

// The exiftool assignments of one source, one per line of its argument file.
QStringList Assignments(const SSource& s, const QString& good, const QString& damaged) {
  QStringList a{QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                QStringLiteral("-XMP-dc:Title=Harbour"), QStringLiteral("-IPTC:Keywords=Boats")};
  if (s.exif)
    a << QStringLiteral("-IFD0:Make=VexoCam") << QStringLiteral("-IFD0:Model=Model 7")
      << QStringLiteral("-ExifIFD:ExposureTime=1/250") << QStringLiteral("-ExifIFD:FNumber=5.6")
      << QStringLiteral("-ExifIFD:DateTimeOriginal=2024:05:06 07:08:09")
      << QStringLiteral("-IFD0:Artist=Ann Example") << QStringLiteral("-IFD0:Copyright=(c) 2024 Ann Example")
      << QStringLiteral("-GPS:GPSLatitude=48.1") << QStringLiteral("-GPS:GPSLatitudeRef=N")
      << QStringLiteral("-GPS:GPSLongitude=11.5") << QStringLiteral("-GPS:GPSLongitudeRef=E");
  if (s.kind == QLatin1String("jpg") && s.exif) {
    // What exiftool leaves when it adds EXIF to a JPEG whose JFIF density
    // has no unit: a resolution of 1 without a unit, which is none.
    a << QStringLiteral("-JFIF:ResolutionUnit#=0") << QStringLiteral("-JFIF:XResolution=1")
      << QStringLiteral("-JFIF:YResolution=1") << QStringLiteral("-IFD0:XResolution=1")
      << QStringLiteral("-IFD0:YResolution=1") << QStringLiteral("-IFD0:ResolutionUnit#=1");
  } else if (s.kind == QLatin1String("jpg")) {
    a << QStringLiteral("-JFIF:ResolutionUnit#=1") << QStringLiteral("-JFIF:XResolution=240")
      << QStringLiteral("-JFIF:YResolution=240");
  } else if (s.kind == QLatin1String("tif")) {
    a << QStringLiteral("-IFD0:XResolution=240") << QStringLiteral("-IFD0:YResolution=240")
      << QStringLiteral("-IFD0:ResolutionUnit#=2");
  } else {
    a << QStringLiteral("-PNG-pHYs:PixelsPerUnitX=9449") << QStringLiteral("-PNG-pHYs:PixelsPerUnitY=9449")
      << QStringLiteral("-PNG-pHYs:PixelUnits#=1");
    if (s.exif)
      a << QStringLiteral("-IFD0:XResolution=240") << QStringLiteral("-IFD0:YResolution=240")
        << QStringLiteral("-IFD0:ResolutionUnit#=2");
  }
  if (s.profile != EProfile::eNone)
    a << QStringLiteral("-ICC_Profile<=") + (s.profile == EProfile::eGood ? good : damaged);
  return a << s.path << QStringLiteral("-execute");
}

QString ProfileDescription(const QJsonObject& tags) {
  for (auto it = tags.begin(); it != tags.end(); ++it)
    if (it.key().endsWith(QLatin1String(":ProfileDescription"))) return it.value().toString();
  return {};
}

}  // namespace

class ResultMetadata : public ExposureTest {};

TEST_F(ResultMetadata, EverySourceKeepsItsMetadataAndProfileInEveryResult) {
  if (!testsupport::HaveExiftool()) GTEST_SKIP() << "exiftool missing";
  const QString good = Path(QStringLiteral("wide.icc")), damaged = Path(QStringLiteral("damaged.icc"));
  for (const auto& [file, bytes] :
       {std::pair{good, testsupport::WideGamutProfile()}, std::pair{damaged, testsupport::DamagedProfile()}}) {
    QFile f(file);
    ASSERT_TRUE(!bytes.isEmpty() && f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
  }
  // Eighteen sources, made by the image library and tagged by exiftool in one run.
  std::vector<SSource> sources;
  QStringList arguments;
  for (const char* kind : {"jpg", "tif", "png"})
    for (const bool exif : {true, false})
      for (const EProfile profile : {EProfile::eGood, EProfile::eDamaged, EProfile::eNone}) {
        SSource s;
        s.kind = QLatin1String(kind);
        s.exif = exif;
        s.profile = profile;
        s.path = Path(QStringLiteral("source_%1_%2_%3.%4")
                          .arg(exif ? QStringLiteral("exif") : QStringLiteral("plain"))
                          .arg(int(profile))
                          .arg(sources.size())
                          .arg(s.kind));
        s.dpi = s.kind == QLatin1String("jpg") && exif ? 300 : 240;
        const bool jpeg = s.kind == QLatin1String("jpg");
        FIBITMAP* b = jpeg ? MakeBitmap(FIT_BITMAP, 24, 32, 24, Tone8) : MakeBitmap(FIT_RGB16, 48, 32, 24, Tone);
        ASSERT_NE(b, nullptr);
        const bool saved = jpeg ? Save(b, FIF_JPEG, s.path, 95)
                                : Save(b, s.kind == QLatin1String("tif") ? FIF_TIFF : FIF_PNG, s.path,
                                       s.kind == QLatin1String("tif") ? TIFF_ADOBE_DEFLATE : 0);
        FreeImage_Unload(b);
        ASSERT_TRUE(saved) << s.path.toStdString();
        arguments << Assignments(s, good, damaged);
        sources.push_back(s);
      }
  const QString argumentFile = Path(QStringLiteral("tags.args"));
  {
    QFile f(argumentFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(arguments.join(QLatin1Char('\n')).toUtf8() + '\n');
  }
  ASSERT_EQ(QProcess::execute(QStringLiteral("exiftool"), {QStringLiteral("-@"), argumentFile}), 0);

  const std::vector<uint16_t> image = Picture(40, 30);
  QStringList results;
  std::vector<std::pair<const SSource*, QString>> written;
  for (const SSource& s : sources) {
    // The resolution the enlargement panel shows, which the save hands on.
    CExposure exposure;
    exposure.FilePath = s.path;
    (void)exposure.GetExifHtml();
    EXPECT_EQ(exposure.m_iDestDPI, s.dpi) << s.path.toStdString();
    for (const char* ending : {".jpg", ".tiff", ".png"}) {
      const QString result =
          QFileInfo(s.path).completeBaseName() + QStringLiteral("_result") + QLatin1String(ending);
      SCOPED_TRACE(result.toStdString());
      SResultSaveRequest request = testsupport::FreshSaveRequest(Path(result), 100, s.path);
      request.masterDpi = exposure.m_iDestDPI;
      scope.messages.clear();
      const SResultWriteOutcome outcome = writeResult(request, image.data(), 40, 30);
      EXPECT_TRUE(outcome.bWritten) << outcome.strError.toStdString();
      EXPECT_TRUE(QFileInfo::exists(Path(result)));
      // A damaged profile is named in a warning; a good one is not.
      bool warned = false;
      for (const SMessage& m : scope.messages)
        warned = warned || (m.iLevel == kProgressLevelWarning && m.strText.contains(s.path));
      EXPECT_EQ(warned, s.profile == EProfile::eDamaged);
      if (!QFileInfo::exists(Path(result))) continue;
      results << Path(result);
      written.emplace_back(&s, Path(result));
    }
  }

  const QJsonArray all = testsupport::ExifToolJson(
      results,
      {QStringLiteral("Make"), QStringLiteral("Model"), QStringLiteral("ExposureTime"), QStringLiteral("FNumber"),
       QStringLiteral("DateTimeOriginal"), QStringLiteral("Artist"), QStringLiteral("Copyright"),
       QStringLiteral("GPSLatitude"), QStringLiteral("GPSLatitudeRef"), QStringLiteral("GPSLongitude"),
       QStringLiteral("Title"), QStringLiteral("Keywords"), QStringLiteral("OriginatingProgram"),
       QStringLiteral("ICC_Profile"), QStringLiteral("ProfileDescription"), QStringLiteral("XResolution"),
       QStringLiteral("PixelsPerUnitX")},
      {QStringLiteral("-a"), QStringLiteral("-G1")});
  ASSERT_EQ(all.size(), results.size());
  for (const auto& [source, path] : written) {
    SCOPED_TRACE(QFileInfo(path).fileName().toStdString());
    QJsonObject tags;
    for (const QJsonValue& v : all)
      if (QFileInfo(v.toObject().value(QStringLiteral("SourceFile")).toString()) == QFileInfo(path))
        tags = v.toObject();
    ASSERT_FALSE(tags.isEmpty());
    auto text = [&](const char* key) { return tags.value(QLatin1String(key)).toString(); };
    auto number = [&](const char* key) { return tags.value(QLatin1String(key)).toDouble(-1.0); };
    if (source->exif) {
      EXPECT_EQ(text("IFD0:Make"), QStringLiteral("VexoCam"));
      EXPECT_EQ(text("IFD0:Model"), QStringLiteral("Model 7"));
      EXPECT_EQ(number("ExifIFD:ExposureTime"), 0.004);
      EXPECT_EQ(number("ExifIFD:FNumber"), 5.6);
      EXPECT_EQ(text("ExifIFD:DateTimeOriginal"), QStringLiteral("2024:05:06 07:08:09"));
      EXPECT_EQ(text("IFD0:Artist"), QStringLiteral("Ann Example"));
      EXPECT_EQ(text("IFD0:Copyright"), QStringLiteral("(c) 2024 Ann Example"));
      EXPECT_EQ(number("GPS:GPSLatitude"), 48.1);
      EXPECT_EQ(text("GPS:GPSLatitudeRef"), QStringLiteral("N"));
      EXPECT_EQ(number("GPS:GPSLongitude"), 11.5);
    } else {
      EXPECT_FALSE(tags.contains(QStringLiteral("IFD0:Make")));
      EXPECT_FALSE(tags.contains(QStringLiteral("GPS:GPSLatitude")));
    }
    EXPECT_EQ(text("XMP-dc:Title"), QStringLiteral("Harbour"));
    EXPECT_EQ(text("IPTC:Keywords"), QStringLiteral("Boats"));
    EXPECT_FALSE(text("IPTC:OriginatingProgram").isEmpty());
    if (source->profile == EProfile::eGood) {
      EXPECT_EQ(ProfileDescription(tags), QLatin1String(testsupport::kWideProfileDescription));
    } else {
      EXPECT_FALSE(tags.contains(QStringLiteral("ICC_Profile:ICC_Profile")));
      EXPECT_TRUE(ProfileDescription(tags).isEmpty());
    }
    // The resolution: the file header's and the EXIF directory's agree.
    const double dpi = source->dpi;
    if (path.endsWith(QLatin1String(".jpg"))) {
      EXPECT_EQ(number("JFIF:XResolution"), dpi);
    }
    if (path.endsWith(QLatin1String(".tiff")) || source->exif) {
      EXPECT_EQ(number("IFD0:XResolution"), dpi);
    }
    if (path.endsWith(QLatin1String(".png"))) {
      EXPECT_EQ(number("PNG-pHYs:PixelsPerUnitX"), double(unsigned(float(dpi) / 0.0254f)));
    }
  }
}

// The profile check: a profile that lcms2 reads and converts, of RGB, is
// kept, cut to the length its header names; any other is not, with why.
TEST(UsableIccProfile, KeepsOnlyRgbProfilesThatConvert) {
  const QByteArray wide = testsupport::WideGamutProfile();
  ASSERT_FALSE(wide.isEmpty());
  QByteArray greyBytes;
  {
    cmsToneCurve* gamma = cmsBuildGamma(nullptr, 2.2);
    cmsHPROFILE grey = cmsCreateGrayProfile(cmsD50_xyY(), gamma);
    cmsFreeToneCurve(gamma);
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(grey, nullptr, &size);
    greyBytes.resize(qsizetype(size));
    cmsSaveProfileToMem(grey, greyBytes.data(), &size);
    cmsCloseProfile(grey);
  }
  QByteArray noTags = wide;  // the tag table's first entry points past the end
  noTags[132 + 4] = noTags[132 + 5] = char(0x7F);
  const struct {
    const char* name;
    QByteArray bytes;
    QByteArray kept;
  } cases[] = {
      {"wide RGB", wide, wide},
      {"padded after its length", wide + QByteArray(7, '\0'), wide},
      {"damaged tag count", testsupport::DamagedProfile(), {}},
      {"a tag outside the profile", noTags, {}},
      {"cut short", wide.left(wide.size() - 40), {}},
      {"grey", greyBytes, {}},
      {"too short", QByteArray(64, 'x'), {}},
      {"none", QByteArray(), {}},
  };
  for (const auto& c : cases) {
    QString why;
    EXPECT_EQ(UsableIccProfile(c.bytes, &why), c.kept) << c.name;
    EXPECT_EQ(why.isEmpty(), !c.kept.isEmpty() || c.bytes.isEmpty()) << c.name << ": " << why.toStdString();
  }
}
