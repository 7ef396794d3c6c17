// The EXIF dock on photos a camera could have written (a JPEG, a 16-bit TIFF
// and a DNG whose EXIF exiftool writes): the sections it shows, their sizes,
// the map button and its address, that markup inside a tag stays text, and
// that what it shows is decoded and headed in the user's language.
#include <FreeImage.h>

#include <QColorSpace>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTranslator>
#include <QUrl>
#include <gtest/gtest.h>

#include "app/exposure/dng_fixture.h"
#include "exposure/exposure.h"
#include "kit/collapsible.h"
#include "windows/exif/exif_dock.h"
#include "windows/presets/preset_gallery.h"

namespace {

class CCapturedOpener : public IUrlOpener {
 public:
  bool openUrl(const QUrl& url) override {
    urls << url.toString();
    return true;
  }
  QStringList urls;
};

const QStringList kCamera = {QStringLiteral("-Make=VexoTestCam"), QStringLiteral("-Model=Model 7"),
                             QStringLiteral("-FNumber=2.8"), QStringLiteral("-ExposureTime=1/125"),
                             QStringLiteral("-ISO=400")};

class ExifDockTest : public ::testing::Test {
 protected:
  // A photo with the camera's EXIF and the extra tags; a DNG when asked.
  QString Photo(const QString& name, bool dng, const QStringList& extra = {}) {
    const QString path = m_dir.filePath(name);
    if (dng) {
      extest::SDngFixture fixture;
      fixture.previewJpeg = extest::FlatJpeg(fixture.previewWidth, fixture.previewHeight, 120, 90, 60);
      if (!extest::WriteDng(path, fixture)) return QString();
    } else if (name.endsWith(QLatin1String(".tif"))) {
      FIBITMAP* tiff = FreeImage_AllocateT(FIT_RGB16, 64, 48);
      const bool saved =
          tiff && FreeImage_Save(FIF_TIFF, tiff, QFile::encodeName(path).constData(), TIFF_ADOBE_DEFLATE);
      if (tiff) FreeImage_Unload(tiff);
      if (!saved) return QString();
    } else if (!QImage(64, 48, QImage::Format_RGB32).save(path, "JPG", 90)) {
      return QString();
    }
    QStringList args = {QStringLiteral("-q"), QStringLiteral("-overwrite_original")};
    args << kCamera << extra << path;
    return QProcess::execute(QStringLiteral("exiftool"), args) == 0 ? path : QString();
  }
  CExposure* Exposure(const QString& path) {
    auto e = std::make_unique<CExposure>();
    e->FilePath = path;
    e->FileName = QFileInfo(path).fileName();
    m_exposures.push_back(std::move(e));
    return m_exposures.back().get();
  }
  static QString Text(const HDRExifDockwidget& dock, int section) {
    return dock.m_pBrowsers[section - 1]->toPlainText();
  }

  QTemporaryDir m_dir;
  std::vector<std::unique_ptr<CExposure>> m_exposures;
};

TEST_F(ExifDockTest, CameraAndExposureOfAJpegAndADng) {
  for (const bool dng : {false, true}) {
    SCOPED_TRACE(dng ? "DNG" : "JPEG");
    const QString path = Photo(dng ? QStringLiteral("shot.dng") : QStringLiteral("shot.jpg"), dng);
    ASSERT_FALSE(path.isEmpty());
    HDRExifDockwidget dock(QStringLiteral("Exif"), nullptr);
    dock.showExposure(Exposure(path));
    EXPECT_EQ(dock.windowTitle(), QStringLiteral("Exif: ") + QFileInfo(path).fileName());
    ASSERT_FALSE(dock.m_pSections[0]->isHidden());
    ASSERT_FALSE(dock.m_pSections[1]->isHidden());
    EXPECT_EQ(dock.m_pSections[0]->m_pTitleLabel->text(), QStringLiteral("Exif - main info"));
    EXPECT_TRUE(Text(dock, 1).contains(QLatin1String("VexoTestCam")));
    EXPECT_TRUE(Text(dock, 1).contains(QLatin1String("Model 7")));
    for (const char* shown : {"F2.8", "1/125", "400"})
      EXPECT_TRUE(Text(dock, 2).contains(QLatin1String(shown)))
          << shown << " missing in " << Text(dock, 2).toStdString();
    // No GPS in this file, and the unused section and the comments never show.
    EXPECT_TRUE(dock.m_pSections[2]->isHidden());
    EXPECT_TRUE(dock.m_pSections[6]->isHidden());
    EXPECT_TRUE(dock.m_pSections[3]->isHidden() ||
                dock.m_pSections[3]->m_pTitleLabel->text().endsWith(QLatin1String(" Makernote")));
  }
}

TEST_F(ExifDockTest, MarkupInATagIsShownAsTextAndNoLinkIsFollowed) {
  const QString path = Photo(QStringLiteral("markup.jpg"), false,
                             {QStringLiteral("-Artist=<a href=\"file:///etc/passwd\">click</a><img src=x>")});
  ASSERT_FALSE(path.isEmpty());
  HDRExifDockwidget dock(QStringLiteral("Exif"), nullptr);
  dock.showExposure(Exposure(path));
  EXPECT_TRUE(Text(dock, 1).contains(QLatin1String("<a href=\"file:///etc/passwd\">click</a><img src=x>")));
  EXPECT_FALSE(dock.m_mapHtml.value(1).contains(QLatin1String("<a href")));
  for (QTextBrowser* b : dock.m_pBrowsers) {
    EXPECT_FALSE(b->openLinks());
    EXPECT_FALSE(b->openExternalLinks());
  }
  for (HDRCollapsible* s : dock.m_pSections) EXPECT_EQ(s->m_pTitleLabel->textFormat(), Qt::PlainText);
}

TEST_F(ExifDockTest, SectionHeightsFollowTheirRowsAndOpenState) {
  const QString path = Photo(QStringLiteral("rows.jpg"), false);
  ASSERT_FALSE(path.isEmpty());
  HDRExifDockwidget dock(QStringLiteral("Exif"), nullptr);
  // Before any exposure nothing is sized.
  const int before = dock.m_pSections[0]->height();
  dock.resizeContent();
  EXPECT_EQ(dock.m_pSections[0]->height(), before);

  dock.showExposure(Exposure(path));
  const int rows1 = int(dock.m_mapHtml.value(1).count(QLatin1String("<tr>"), Qt::CaseInsensitive));
  ASSERT_GT(rows1, 0);
  EXPECT_EQ(dock.m_pSections[0]->maximumHeight(), 3 * (rows1 + 1) * 6 + 50);
  EXPECT_EQ(dock.m_pSections[0]->maximumWidth(), 730);
  // Closing a section leaves its header only; reset opens 1 and 2 again.
  dock.m_pSections[0]->collapseClicked();
  EXPECT_EQ(dock.m_pSections[0]->maximumHeight(), 50);
  dock.resetSections();
  EXPECT_TRUE(dock.m_pSections[0]->IsOpened());
  EXPECT_TRUE(dock.m_pSections[1]->IsOpened());
  for (int i = 2; i < HDRExifDockwidget::kSections; ++i) EXPECT_FALSE(dock.m_pSections[i]->IsOpened());
  // Without metadata every section hides.
  dock.showExposure(Exposure(m_dir.filePath(QStringLiteral("missing.jpg"))));
  for (HDRCollapsible* s : dock.m_pSections) EXPECT_TRUE(s->isHidden());
  dock.showExposure(nullptr);
  EXPECT_EQ(dock.windowTitle(), QStringLiteral("Exif"));
}

// A 16-bit TIFF with EXIF, GPS, IPTC and a colour profile: the IPTC block of
// its main directory shows as its fields, rationals as decimal numbers, and
// the headings in the shipped German and French.
TEST_F(ExifDockTest, ATiffShowsDecodedValuesUnderTranslatedHeadings) {
  const QString profile = m_dir.filePath(QStringLiteral("a98.icc"));
  {
    QFile file(profile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QColorSpace(QColorSpace::AdobeRgb).iccProfile());
  }
  const QString path =
      Photo(QStringLiteral("tagged.tif"), false,
            {QStringLiteral("-GPSLatitude=48 51 29.5"), QStringLiteral("-GPSLatitudeRef=N"),
             QStringLiteral("-GPSLongitude=2 17 40"), QStringLiteral("-GPSLongitudeRef=E"),
             QStringLiteral("-GPSAltitude=35.5"), QStringLiteral("-IPTC:By-line=Anna Berg"),
             QStringLiteral("-IPTC:City=Paris"), QStringLiteral("-IPTC:Keywords=Bench"),
             QStringLiteral("-PrimaryChromaticities=0.64 0.33 0.21 0.71 0.15 0.06"),
             QStringLiteral("-WhitePoint=0.3127 0.329"), QStringLiteral("-ICC_Profile<=") + profile});
  ASSERT_FALSE(path.isEmpty());
  struct SCase {
    const char* language;
    const char* headings[4];  // main, advanced, GPS, IPTC
  };
  const SCase cases[] = {
      {"de_DE",
       {"Exif - Hauptinformationen", "Exif - erweiterte Informationen", "Exif GPS-Daten", "IPTC/NAA-Angaben"}},
      {"fr_FR",
       {"Exif - informations principales", "Exif - informations avancées", "Exif données GPS",
        "Données IPTC/NAA"}},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.language);
    QTranslator shipped;
    ASSERT_TRUE(shipped.load(QStringLiteral("translation_") + QLatin1String(c.language),
                             QStringLiteral(VEXO_TRANSLATIONS_DIR)));
    QCoreApplication::installTranslator(&shipped);
    HDRExifDockwidget dock(QStringLiteral("Exif"), nullptr);
    dock.showExposure(Exposure(path));
    QCoreApplication::removeTranslator(&shipped);
    const int shown[] = {1, 2, 3, 6};
    for (int i = 0; i < 4; ++i) {
      ASSERT_FALSE(dock.m_pSections[shown[i] - 1]->isHidden()) << shown[i];
      EXPECT_EQ(dock.m_pSections[shown[i] - 1]->m_pTitleLabel->text().toStdString(), c.headings[i]);
    }
    const QString main = Text(dock, 1);
    EXPECT_TRUE(main.contains(QLatin1String("By-line: Anna Berg"))) << main.toStdString();
    EXPECT_TRUE(main.contains(QLatin1String("0.64 0.33 0.21 0.71 0.15 0.06"))) << main.toStdString();
    EXPECT_TRUE(main.contains(QLatin1String("0.3127 0.329"))) << main.toStdString();
    EXPECT_TRUE(Text(dock, 3).contains(QLatin1String("35.5"))) << Text(dock, 3).toStdString();
    for (int n : shown) {
      const QString text = Text(dock, n);
      EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[\\x00-\\x08\\x0b\\x0c\\x0e-\\x1f]"))))
          << n << ": " << text.toStdString();
      // Only the exposure time keeps its fraction, which the library words.
      QString fractions = text;
      fractions.remove(QRegularExpression(QStringLiteral("\\d+/\\d+ sec")));
      EXPECT_FALSE(fractions.contains(QRegularExpression(QStringLiteral("\\d/\\d"))))
          << n << ": " << text.toStdString();
    }
    for (const char* field : {"Anna Berg", "Paris", "Bench"})
      EXPECT_TRUE(Text(dock, 6).contains(QLatin1String(field))) << field;
  }
}

TEST_F(ExifDockTest, MapButtonFollowsTheMastersPositionAndSigns) {
  struct SCase {
    const char* latitudeRef;
    const char* longitudeRef;
    const char* address;
    const char* ending;
  };
  const SCase cases[] = {
      {"S", "W", "https://www.openstreetmap.org/#map=17/-33.86879730/-70.50000000", "jpg"},
      {"N", "E", "https://www.openstreetmap.org/#map=17/33.86879730/70.50000000", "jpg"},
      // A TIFF's GPS directory, which the image library itself does not read.
      {"S", "E", "https://www.openstreetmap.org/#map=17/-33.86879730/70.50000000", "tif"},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.address);
    const QString path =
        Photo(QStringLiteral("gps_%1%2.%3")
                  .arg(QLatin1String(c.latitudeRef), QLatin1String(c.longitudeRef), QLatin1String(c.ending)),
              false,
              {QStringLiteral("-GPSLatitude=33 52 7.67"), QStringLiteral("-GPSLongitude=70 30 0"),
               QStringLiteral("-GPSLatitudeRef=") + QLatin1String(c.latitudeRef),
               QStringLiteral("-GPSLongitudeRef=") + QLatin1String(c.longitudeRef)});
    ASSERT_FALSE(path.isEmpty());
    CExposure* master = Exposure(path);
    HDRExifDockwidget dock(QStringLiteral("Exif"), nullptr);
    CCapturedOpener opener;
    dock.setUrlOpener(&opener);
    dock.setMasterSource([master] { return master; });
    dock.showExposure(master);
    EXPECT_FALSE(dock.m_pSections[2]->isHidden());
    EXPECT_EQ(dock.m_pSections[2]->m_pTitleLabel->text(), QStringLiteral("Exif GPS"));
    EXPECT_TRUE(Text(dock, 3).contains(QLatin1String("GPSLatitude"))) << Text(dock, 3).toStdString();
    dock.show();
    EXPECT_TRUE(dock.m_pGpsButton->isVisible());
    dock.m_pGpsButton->click();
    EXPECT_EQ(opener.urls, QStringList{QLatin1String(c.address)});
  }
}

TEST_F(ExifDockTest, MapButtonHiddenWithoutSeriesOrWithoutAFullPosition) {
  const QString plain = Photo(QStringLiteral("nogps.jpg"), false);
  const QString half = Photo(QStringLiteral("half.jpg"), false,
                             {QStringLiteral("-GPSLatitude=48 51 29.5"), QStringLiteral("-GPSLatitudeRef=N")});
  ASSERT_FALSE(plain.isEmpty());
  ASSERT_FALSE(half.isEmpty());
  CExposure* masters[] = {nullptr, Exposure(plain), Exposure(half)};
  for (CExposure* master : masters) {
    HDRExifDockwidget dock(QStringLiteral("Exif"), nullptr);
    CCapturedOpener opener;
    dock.setUrlOpener(&opener);
    dock.setMasterSource([master] { return master; });
    if (master) {
      master->GetExifHtml();
      dock.showExposure(master);
    }
    dock.show();
    EXPECT_FALSE(dock.m_pGpsButton->isVisible());
    // Without a series a stray click opens nothing.
    if (!master) {
      dock.gpsButtonClicked();
      EXPECT_TRUE(opener.urls.isEmpty());
    }
  }
}

}  // namespace
