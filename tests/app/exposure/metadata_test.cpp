// Camera metadata: exposure-time texts, capture times, GPS text, and the
// EXIF tables (escaped) read lazily from a file.

#include <FreeImage.h>

#include "exposure/exposure.h"
#include "exposure/exposure_metadata.h"
#include "app/exposure/exposure_test_support.h"

using namespace extest;

TEST(ExposureMetadata, ExposureTimesSnapToShutterSteps) {
  struct Case {
    const char* text;
    const char* shown;
    float seconds;
  };
  const Case cases[] = {{"1/250 sec", "1/250 sec", 0.004f},
                        {"1/251 sec", "1/250 sec", 1.0f / 251},
                        {"10/20 sec", "1/2 sec", 0.5f},
                        {"2/1 sec", "2 sec", 2.0f},
                        {"1/33 sec", "1/35 sec", 1.0f / 33},
                        {"1/105 sec", "1/105 sec", 1.0f / 105},
                        {"2 sec", "2 sec", 2.0f}};
  for (const Case& c : cases) {
    const SExposureTime t = ParseExposureTime(QString::fromLatin1(c.text));
    EXPECT_EQ(t.display, QString::fromLatin1(c.shown)) << c.text;
    EXPECT_FLOAT_EQ(t.seconds, c.seconds) << c.text;
  }
  for (int k = 8; k <= 102; ++k) {
    const SExposureTime t = ParseExposureTime(QStringLiteral("1/%1 sec").arg(k));
    const int snapped = t.display.mid(2, t.display.indexOf(QLatin1Char(' ')) - 2).toInt();
    EXPECT_EQ(snapped % 5, 0) << k;
    if (k >= 98) {
      EXPECT_EQ(snapped, 100) << k;
    }
  }
}

TEST(ExposureMetadata, CaptureTimesCountFrom1980InSixtyFourBits) {
  EXPECT_EQ(CaptureTimeFromDateTime(QStringLiteral("1980:01:01 00:01:05")), 65);
  EXPECT_EQ(CaptureTimeFromDateTime(QStringLiteral("1981:01:01 00:00:00")), 366LL * 86400);
  EXPECT_EQ(CaptureTimeFromDateTime(QStringLiteral("1979:12:31 23:59:59")), -1);
  EXPECT_EQ(CaptureTimeFromDateTime(QStringLiteral("2055:01:01 00:00:00")), -1);
  // From 2048-01-19 on the seconds exceed 32 bits.
  EXPECT_GT(CaptureTimeFromDateTime(QStringLiteral("2050:06:01 12:00:00")), int64_t(INT32_MAX));
}

TEST(ExposureMetadata, GPSTextsAreDecimalDegrees) {
  EXPECT_EQ(GPSDecimalText(QStringLiteral("48:51:29.50")), QStringLiteral("48.85819244"));
  EXPECT_EQ(GPSDecimalText(QString()), QString());
  CExposure e;
  e.NormalizeGPSRef(QStringLiteral("n"), QStringLiteral("w"), QString(), QStringLiteral("2:17:40.20"));
  EXPECT_EQ(e.m_strGPSLatitudeRef, QStringLiteral("N"));
  EXPECT_EQ(e.m_strGPSLongitudeRef, QStringLiteral("W"));
  EXPECT_EQ(e.GetGPSLatitudeText(), QString());
  EXPECT_FALSE(e.GetGPSLongitudeText().isEmpty());
}

class MetadataFileTest : public ExposureTest {};

TEST_F(MetadataFileTest, TablesAreBuiltOnceAndEscaped) {
  FIBITMAP* b = MakeBitmap(FIT_BITMAP, 24, 16, 16, [](int, int, int) { return 100.0; });
  ASSERT_TRUE(WriteJpeg(Path("plain.jpg"), b, 0));
  FreeImage_SetDotsPerMeterX(b, 11811);
  FreeImage_SetDotsPerMeterY(b, 11811);
  ASSERT_TRUE(WriteJpeg(Path("c.jpg"), b, 6, "<b>bold</b> & more"));
  FreeImage_Unload(b);
  CExposure e;
  e.FilePath = Path("c.jpg");
  testing::internal::CaptureStdout();
  const CExposure::SExifTables t = e.GetExifHtml();
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(e.m_bExifLoaded);
  ASSERT_TRUE(t.html.contains(0));
  EXPECT_EQ(t.titles.value(0), QStringLiteral("Comments"));
  EXPECT_TRUE(t.html.value(0).contains(QStringLiteral("&lt;b&gt;bold&lt;/b&gt; &amp; more")));
  EXPECT_FALSE(t.html.value(0).contains(QStringLiteral("<b>")));
  EXPECT_TRUE(t.html.value(1).startsWith(QStringLiteral("<table border=\"0\"")));
  EXPECT_EQ(e.m_iSourceDPI, 300);

  CExposure plain;
  plain.FilePath = Path("plain.jpg");
  testing::internal::CaptureStdout();
  plain.LoadExif();
  testing::internal::GetCapturedStdout();
  EXPECT_FALSE(plain.m_mapExifHtml.contains(1));
  EXPECT_EQ(plain.m_iDestDPI, 72);

  CExposure none;
  none.FilePath = Path("none.jpg");
  none.GetExifHtml();
  EXPECT_TRUE(none.m_bExifLoaded);
  EXPECT_TRUE(none.m_mapExifHtml.isEmpty());
}
