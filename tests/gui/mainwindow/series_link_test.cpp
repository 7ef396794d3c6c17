// The window's series: a photo opened through the series link becomes the
// image series' one exposure with its result, the window shows that result,
// the exposure group box and the exposure dock's weight preset act on it.
#include <QSettings>
#include <QImage>
#include <QSignalSpy>

#include <cmath>
#include <cstdio>
#include <cstring>

#include <sys/resource.h>
#include <unistd.h>

#include "kit/combobox.h"
#include "kit/hdrslider.h"
#include "kit/pushbutton.h"
#include "windows/exposure/exposure_dock.h"
#include "windows/preview/image_preview.h"
#include "mainwindow/series_link.h"
#include "windows/sidedocks/side_docks.h"
#include "mw_fixture.h"
#include "series/exposure_series.h"
#include "window_drive.h"
#include "window_lookup.h"

namespace mwtest {
namespace {

// The address space of the process held to what it uses now and a little
// more, as a limit of the system would hold it; lifted again at the end.
class CAddressSpaceLimit {
 public:
  explicit CAddressSpaceLimit(uint64_t moreBytes) {
    ::getrlimit(RLIMIT_AS, &m_saved);
    long pages = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
      if (std::fscanf(f, "%ld", &pages) != 1) pages = 0;
      std::fclose(f);
    }
    rlimit held = m_saved;
    held.rlim_cur = rlim_t(uint64_t(pages) * uint64_t(::sysconf(_SC_PAGESIZE)) + moreBytes);
    m_bHeld = pages > 0 && ::setrlimit(RLIMIT_AS, &held) == 0;
  }
  ~CAddressSpaceLimit() { ::setrlimit(RLIMIT_AS, &m_saved); }
  CAddressSpaceLimit(const CAddressSpaceLimit&) = delete;
  CAddressSpaceLimit& operator=(const CAddressSpaceLimit&) = delete;
  bool held() const { return m_bHeld; }

 private:
  rlimit m_saved{};
  bool m_bHeld = false;
};

// A photo whose buffers the memory cannot hold is refused for want of
// memory, not as unreadable, and the open photo stays as it was.
TEST_F(MainWindowTest, APhotoTheMemoryCannotHoldIsRefusedForWantOfMemory) {
  const QString big = workPath(QStringLiteral("big.jpg"));
  {
    QImage image(6000, 4000, QImage::Format_RGB32);
    image.fill(qRgb(90, 120, 150));
    ASSERT_TRUE(image.save(big, "JPG", 80));
  }
  std::unique_ptr<ISeriesLink> link = CreateSeriesLink();
  QString error;
  ASSERT_TRUE(link->openImage(photo(64, 48), &error)) << error.toStdString();
  bool opened = true;
  {
    // The 24 megapixels need 144 MB for their 16-bit picture alone.
    const CAddressSpaceLimit limit(uint64_t(96) << 20);
    ASSERT_TRUE(limit.held());
    error.clear();
    opened = link->openImage(big, &error);
  }
  EXPECT_FALSE(opened);
  EXPECT_EQ(error.toStdString(),
            QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung.")
                .toStdString());
  EXPECT_EQ(link->exposureCount(), 1);
  EXPECT_EQ(link->width(), 64);
  EXPECT_EQ(link->height(), 48);
}

TEST_F(MainWindowTest, SeriesLinkLoadsThePhotoIntoTheImageSeries) {
  std::unique_ptr<ISeriesLink> link = CreateSeriesLink();
  EXPECT_EQ(link->exposureCount(), 0);
  EXPECT_EQ(link->rgb48(), nullptr);
  QString error;
  ASSERT_TRUE(link->openImage(photo(64, 48), &error)) << error.toStdString();
  CExposureSeries& series = link->exposureSeries();
  EXPECT_EQ(AppServices().pNewestExposureSeries, &series);
  ASSERT_EQ(link->exposureCount(), 1);
  CExposure* e = link->exposure(0);
  EXPECT_EQ(link->master(), e);
  EXPECT_TRUE(e->Master);
  EXPECT_EQ(e->FileName, QStringLiteral("photo.png"));
  ASSERT_EQ(link->width(), 64);
  ASSERT_EQ(link->height(), 48);
  // The 8-bit photo in 16 bits, and the result copied from it.
  EXPECT_EQ(e->m_pRGB48[0], 0);
  EXPECT_EQ(e->m_pRGB48[2], 128 * 256);
  EXPECT_EQ(std::memcmp(link->rgb48(), e->m_pRGB48, size_t(64) * 48 * 6), 0);
  ASSERT_NE(link->previewRgb48(), nullptr);
  EXPECT_GT(link->previewWidth(), 0);

  // Refusals leave the series as it was, and current.
  for (const QString& bad : {workPath(QStringLiteral("missing.png")), workPath(QStringLiteral("junk.jpg"))}) {
    if (bad.endsWith(QLatin1String(".jpg"))) {
      QFile junk(bad);
      ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
      junk.write("\xff\xd8garbage");
    }
    error.clear();
    EXPECT_FALSE(link->openImage(bad, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(&link->exposureSeries(), &series);
    EXPECT_EQ(AppServices().pNewestExposureSeries, &series);
    EXPECT_EQ(link->exposureCount(), 1);
  }

  EXPECT_TRUE(link->Crop(QRect(8, 0, 40, 48)));
  EXPECT_EQ(link->width(), 40);
  EXPECT_EQ(link->height(), 48);
  EXPECT_FALSE(link->Crop(QRect(100, 100, 2, 2)));
  EXPECT_EQ(link->width(), 40);
  link.reset();
  EXPECT_EQ(AppServices().pNewestExposureSeries, nullptr);
}

TEST_F(MainWindowTest, TheWindowShowsTheSeriesResultAndItsHistogram) {
  HDRMainWindow& w = build();
  w.show();
  ASSERT_TRUE(OpenPhotoByMenu(w, prompt, photo(64, 48)));
  ASSERT_TRUE(TriggerAction(w, "editExposureLatitudeAct"));
  const QImage shown = winlookup::Preview(w)->m_pPreviewLabel->pixmap().toImage();
  ASSERT_EQ(shown.size(), QSize(64, 48));
  // The photo's ramp, not an empty frame.
  for (const QPoint p : {QPoint(0, 0), QPoint(32, 24), QPoint(63, 47)})
    EXPECT_EQ(shown.pixel(p) & 0xFFFFFFu, uint32_t(qRgb(p.x() * 255 / 64, p.y() * 255 / 48, 128)) & 0xFFFFFFu)
        << p.x() << "," << p.y();
  const QPixmap histogram = winlookup::HistogramDock(w)->m_pHistogramLabel->pixmap();
  ASSERT_FALSE(histogram.isNull());
  EXPECT_NE(histogram.toImage().pixel(histogram.width() / 2, histogram.height() - 2), 0xFF202020u);
}

TEST_F(MainWindowTest, ExposureGroupBoxRefusesToLoseTheOnlyActiveImage) {
  std::unique_ptr<ISeriesLink> series = CreateSeriesLink();
  ASSERT_TRUE(series->openImage(photo(48, 40, QStringLiteral("a.png")), nullptr));
  HDRExposureGroupBox box(nullptr, [&series]() -> ISeriesLink* { return series.get(); });
  box.setExposure(series->exposure(0), false);
  EXPECT_TRUE(box.isChecked());
  EXPECT_EQ(box.title(), QStringLiteral("a.png"));
  EXPECT_FALSE(box.m_pDeleteButton->isVisibleTo(&box));  // the master has none
  EXPECT_FALSE(box.m_pImageLabel->pixmap().isNull());
  EXPECT_FALSE(box.m_pWeightMapLabel->pixmap().isNull());
  QSignalSpy deleted(&box, &HDRExposureGroupBox::deleteExposure);
  QSignalSpy activated(&box, &HDRExposureGroupBox::activateExposure);
  prompt.queueNo();
  box.deleteClicked();
  EXPECT_EQ(deleted.count(), 0);
  EXPECT_EQ(prompt.asked().at(0).strTitle, QStringLiteral("Löschen nicht möglich"));
  box.activateClicked(false);
  EXPECT_TRUE(box.isChecked());
  EXPECT_EQ(activated.count(), 0);
  box.setExposure(nullptr, false);
  EXPECT_TRUE(box.isHidden());
  EXPECT_TRUE(box.m_pImageLabel->pixmap().isNull());
}

TEST_F(MainWindowTest, AWeightPresetSetsTheWeightsAndAManualWeightLeavesIt) {
  HDRMainWindow& w = build();
  w.show();
  HDRExposureDockWidget* dock = winlookup::ExposureDock(w);
  // Without a series only the index changes.
  dock->m_pWeightPresetComboBox->setCurrentIndex(3);
  EXPECT_EQ(dock->presetIndex(), 3);
  ASSERT_TRUE(OpenPhotoByMenu(w, prompt, photo()));
  ASSERT_TRUE(TriggerAction(w, "editExposureLatitudeAct"));
  CExposure* e = w.workspace().series()->exposure(0);
  dock->ResetPresetToIndex(0);
  e->GlobalWeight = 0.2f;
  dock->m_pWeightPresetComboBox->setCurrentIndex(1);
  EXPECT_EQ(e->GlobalWeight, 0.5f);
  EXPECT_FLOAT_EQ(dock->m_pExposureGroupBox->m_pWeightSlider->relativeValue(), 0.5f);
  EXPECT_EQ(dock->presetIndex(), 1);
  // A weight set by hand switches to the custom preset.
  dock->m_pExposureGroupBox->m_pWeightSlider->setRelativeValue(0.8f);
  dock->m_pExposureGroupBox->sliderWeightValueChanged();
  EXPECT_EQ(dock->presetIndex(), 0);
  EXPECT_FLOAT_EQ(e->GlobalWeight, 0.8f);

  QSettings project(workPath(QStringLiteral("p.ini")), QSettings::IniFormat);
  dock->ResetPresetToIndex(4);
  dock->SaveProject(project, QString());
  EXPECT_EQ(project.value(QStringLiteral("ExposureDock/Preset")).toInt(), 4);
  QSettings empty(workPath(QStringLiteral("empty.ini")), QSettings::IniFormat);
  dock->LoadProject(empty, QString());
  EXPECT_EQ(dock->presetIndex(), 0);
  EXPECT_FLOAT_EQ(e->GlobalWeight, 0.8f);  // loading recalculates nothing
}

// The preset chosen in the dock holds for the calculations after it: the
// series was opened under another one and recalculates (here after a mirror)
// with the dock's choice.
TEST_F(MainWindowTest, TheDocksWeightPresetHoldsForLaterCalculations) {
  HDRMainWindow& w = build();
  w.show();
  HDRExposureDockWidget* dock = winlookup::ExposureDock(w);
  dock->m_pWeightPresetComboBox->setCurrentIndex(1);  // equal: 0.5
  ASSERT_TRUE(OpenPhotoByMenu(w, prompt, photo()));
  ASSERT_TRUE(TriggerAction(w, "editExposureLatitudeAct"));
  CExposure* e = w.workspace().series()->exposure(0);
  ASSERT_NE(e, nullptr);
  EXPECT_FLOAT_EQ(e->GlobalWeight, 0.5f);
  dock->m_pWeightPresetComboBox->setCurrentIndex(2);  // by luminance
  const float byLuminance = e->GlobalWeight;
  EXPECT_GT(std::fabs(byLuminance - 0.5f), 0.05f);
  winlookup::Preview(w)->m_pMirrorButton->click();
  ASSERT_EQ(w.workspace().series()->exposure(0), e);
  EXPECT_FLOAT_EQ(e->GlobalWeight, byLuminance);
  EXPECT_EQ(w.workspace().series()->exposureSeries().Request().calculation.weightPreset, 2);
}

TEST_F(MainWindowTest, FilterModeAndImportApplicationOfTheHandOver) {
  HDRMainWindow& w = build();
  EXPECT_FALSE(w.workspace().session().isFilterMode());
  for (const char* type : {"EXPORT", "UNKNOWN", "filter"}) {
    w.workspace().session().setPluginType(QLatin1String(type));
    EXPECT_FALSE(w.workspace().session().isFilterMode()) << type;
  }
  w.workspace().session().setPluginType(QStringLiteral("FILTER"));
  EXPECT_TRUE(w.workspace().session().isFilterMode());
  w.workspace().session().setImportApplication(QStringLiteral("Photoshop"), w.workspace().session().pluginType());
  QString copy = w.workspace().session().importApplication();
  copy += QLatin1Char('x');
  EXPECT_EQ(w.workspace().session().importApplication(), QStringLiteral("Photoshop"));
}

}  // namespace
}  // namespace mwtest
