// The exposure dock's series actions through the window: order, skipping,
// activating all, the analysis with its report and deactivation, and the
// preview's mirror and rotation buttons.
#include <QMessageBox>
#include <QPushButton>

#include <cstring>
#include <vector>

#include "files/result_writer.h"
#include "windows/exposure/exposure_dock.h"
#include "mainwindow/series_edits.h"
#include "mainwindow/series_link.h"
#include "mw_fixture.h"
#include "series/exposure_series.h"
#include "window_lookup.h"

namespace mwtest {
namespace {

// A copy of the exposure, each value scaled by `factor`.
CExposure* Copy(const CExposure& src, double factor, const QString& name) {
  auto* e = new CExposure;
  e->m_iWidth = src.m_iWidth;
  e->m_iHeight = src.m_iHeight;
  e->m_iPreviewWidth = src.m_iPreviewWidth;
  e->m_iPreviewHeight = src.m_iPreviewHeight;
  EXPECT_TRUE(e->AllocateBuffers());
  const size_t n = size_t(src.m_iWidth) * size_t(src.m_iHeight) * 3;
  const size_t np = size_t(src.m_iPreviewWidth) * size_t(src.m_iPreviewHeight) * 3;
  for (size_t i = 0; i < n; ++i) e->m_pRGB48[i] = uint16_t(src.m_pRGB48[i] * factor);
  for (size_t i = 0; i < np; ++i) e->m_pPreviewRGB48[i] = uint16_t(src.m_pPreviewRGB48[i] * factor);
  e->AvgLuminance = float(src.AvgLuminance * factor);
  e->FileName = name;
  return e;
}

// The window with a photo and `extra` copies of it appended to its series.
CExposureSeries& SeriesOf(HDRMainWindow& w, const QString& photo, const std::vector<double>& extra) {
  EXPECT_TRUE(CWorkspaceParts::open(w.workspace()).loadImage(photo));
  CExposureSeries& s = w.workspace().series()->exposureSeries();
  for (size_t i = 0; i < extra.size(); ++i)
    s.m_vExposures.push_back(Copy(*s.GetExposure(0), extra[i], QStringLiteral("copy%1.png").arg(i)));
  return s;
}

QPushButton* ButtonOf(QDialog& box, const QString& text) {
  for (QPushButton* b : box.findChildren<QPushButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

}  // namespace

TEST_F(MainWindowTest, OrderSkipAndActivateAllFromTheDock) {
  HDRMainWindow& w = build();
  CExposureSeries& s = SeriesOf(w, photo(), {1.0, 1.0, 1.0, 1.0});
  std::vector<CExposure*> before(s.m_vExposures);
  HDRExposureDockWidget* dock = winlookup::ExposureDock(w);
  dock->invertOrder();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(s.GetExposure(i), before[size_t(4 - i)]) << i;
  dock->skipImagesSecond();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(s.GetExposure(i)->Active, i % 2 == 0) << i;
  dock->skipImagesThird();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(s.GetExposure(i)->Active, i % 3 == 0) << i;
  dock->resetAnalyseExposureSeries();
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(s.GetExposure(i)->Active) << i;
  dock->skipImagesThird();
  dock->skipImagesNone();
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(s.GetExposure(i)->Active) << i;
  // One image: reversing changes nothing.
  ASSERT_TRUE(CWorkspaceParts::open(w.workspace()).loadImage(photo()));
  ASSERT_EQ(w.workspace().series()->exposureCount(), 1);
  CExposure* only = w.workspace().series()->exposure(0);
  CWorkspaceParts::stages(w.workspace()).series.reverseExposureOrder();
  EXPECT_EQ(w.workspace().series()->exposure(0), only);
}

TEST_F(MainWindowTest, AnalysisReportsAndDeactivatesTheDarkImage) {
  HDRMainWindow& w = build();
  CExposureSeries& s = SeriesOf(w, photo(96, 80), {0.01, 1.0});
  QString report;
  QStringList buttons;
  prompt.queueWindow([&](QDialog& dialog) {
    auto& box = static_cast<QMessageBox&>(dialog);
    report = box.informativeText();
    for (QAbstractButton* b : box.buttons()) buttons << b->text();
    QPushButton* deactivate =
        ButtonOf(dialog, QStringLiteral("Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren"));
    ASSERT_NE(deactivate, nullptr);
    deactivate->click();
  });
  winlookup::ExposureDock(w)->analyseExposureSeries();
  EXPECT_EQ(kids->statistic->counts.value(QStringLiteral("m_iAnalyseExposureSeries")), 1);
  EXPECT_TRUE(report.contains(QStringLiteral(": 2 - copy0.png</b><br/>-> Belichtungsreihenanalyse: Lum -2")))
      << report.toStdString();
  EXPECT_TRUE(buttons.contains(QStringLiteral("Belichtungsreihenanalyse: Schließen")));
  EXPECT_TRUE(s.GetExposure(0)->Active);
  EXPECT_FALSE(s.GetExposure(1)->Active);
  EXPECT_TRUE(s.GetExposure(2)->Active);
  EXPECT_TRUE(log.join(QString()).contains(QStringLiteral("Most detailed rectangle: (")));
  EXPECT_TRUE(log.join(QString()).contains(QStringLiteral("Nr: 002 - S:")));
  // The reset button activates it again.
  winlookup::ExposureDock(w)->resetAnalyseExposureSeries();
  EXPECT_TRUE(s.GetExposure(1)->Active);
}

TEST_F(MainWindowTest, AnalysisOfOneActiveImageOffersOnlyClosing) {
  HDRMainWindow& w = build();
  CWorkspaceParts::stages(w.workspace())
      .edits.analyseExposureSeries();  // without a series there is nothing to ask
  EXPECT_TRUE(prompt.asked().empty());
  ASSERT_TRUE(CWorkspaceParts::open(w.workspace()).loadImage(photo()));
  QStringList buttons;
  QString report;
  prompt.queueWindow([&](QDialog& dialog) {
    auto& box = static_cast<QMessageBox&>(dialog);
    report = box.informativeText();
    for (QAbstractButton* b : box.buttons()) buttons << b->text();
  });
  CWorkspaceParts::stages(w.workspace()).edits.analyseExposureSeries();
  EXPECT_EQ(buttons, QStringList{QStringLiteral("Belichtungsreihenanalyse: Schließen")});
  EXPECT_TRUE(report.contains(QStringLiteral("Belichtungsreihenanalyse: Nur 1 Bild aktiv")));
  EXPECT_TRUE(w.workspace().series()->exposure(0)->Active);
  EXPECT_EQ(prompt.asked().size(), 1u);
}

TEST_F(MainWindowTest, MirrorAndRotationOfTheSeries) {
  HDRMainWindow& w = build();
  ASSERT_TRUE(CWorkspaceParts::open(w.workspace()).loadImage(photo(64, 48)));
  CExposure* e = w.workspace().series()->exposure(0);
  const std::vector<uint16_t> first(e->m_pRGB48, e->m_pRGB48 + 3);
  const std::vector<uint16_t> last(e->m_pRGB48 + 63 * 3, e->m_pRGB48 + 64 * 3);
  CWorkspaceParts::stages(w.workspace()).edits.mirror();
  EXPECT_EQ(std::vector<uint16_t>(e->m_pRGB48, e->m_pRGB48 + 3), last);
  EXPECT_EQ(kids->statistic->counts.value(QStringLiteral("m_iHMirrorClicked")), 1);
  CWorkspaceParts::stages(w.workspace()).edits.rotateLeft();
  EXPECT_EQ(e->m_iWidth, 48);
  EXPECT_EQ(e->m_iHeight, 64);
  EXPECT_EQ(kids->statistic->counts.value(QStringLiteral("m_iRotateLeftClicked")), 1);
  // The filter plug-in refuses size changes with its notice; mirroring stays allowed.
  w.workspace().session().setPluginType(QStringLiteral("FILTER"));
  prompt.queueNo();
  CWorkspaceParts::stages(w.workspace()).edits.rotateRight();
  EXPECT_EQ(e->m_iWidth, 48);
  EXPECT_EQ(prompt.asked().size(), 1u);
  EXPECT_EQ(kids->statistic->counts.value(QStringLiteral("m_iRotateRightClicked")), 0);
  CWorkspaceParts::stages(w.workspace()).edits.flip();
  EXPECT_EQ(kids->statistic->counts.value(QStringLiteral("m_iVMirrorClicked")), 1);
  EXPECT_EQ(kids->progress->iOpened, kids->progress->iClosed);
}

// Crop data to pixel bounds of a 128 x 128 series: kept, widened to 32
// around its centre, widened away from a border, no data.
TEST_F(MainWindowTest, CropDataBecomesPixelBoundsOfAtLeastThirtyTwo) {
  HDRMainWindow& w = build();
  int x0 = -1, x1 = -1, y0 = -1, y1 = -1;
  SCropData any;
  EXPECT_EQ(CWorkspaceParts::stages(w.workspace()).edits.cropRectFromCropData(&any, &x0, &x1, &y0, &y1),
            -2);  // no series yet
  EXPECT_EQ(std::vector<int>({x0, x1, y0, y1}), std::vector<int>({0, 32, 0, 32}));
  ASSERT_TRUE(CWorkspaceParts::open(w.workspace()).loadImage(photo(128, 128)));
  struct Case {
    float l, t, r, b;
    int result, x0, x1, y0, y1;
  };
  const Case cases[] = {
      {0.0f, 0.0f, 1.0f, 1.0f, 0, 0, 128, 0, 128},
      {0.25f, 0.5f, 0.75f, 1.0f, 0, 32, 96, 64, 128},
      {0.5f, 0.25f, 0.5625f, 0.3125f, -9, 52, 84, 20, 52},
      {0.0f, 0.875f, 0.0625f, 1.0f, -9, 0, 32, 96, 128},
  };
  for (const Case& c : cases) {
    SCropData crop;
    crop.bCrop = true;
    crop.fLeft = c.l;
    crop.fTop = c.t;
    crop.fRight = c.r;
    crop.fBottom = c.b;
    EXPECT_EQ(CWorkspaceParts::stages(w.workspace()).edits.cropRectFromCropData(&crop, &x0, &x1, &y0, &y1),
              c.result)
        << c.l << "," << c.t;
    EXPECT_EQ(std::vector<int>({x0, x1, y0, y1}), std::vector<int>({c.x0, c.x1, c.y0, c.y1})) << c.l << "," << c.t;
  }
  EXPECT_EQ(
      CWorkspaceParts::stages(w.workspace()).edits.cropRectFromCropData(nullptr, nullptr, &x1, nullptr, nullptr),
      -2);
  EXPECT_EQ(x1, 32);
}

TEST_F(MainWindowTest, ATooSmallCropIsWidenedAfterAWarning) {
  HDRMainWindow& w = build();
  ASSERT_TRUE(CWorkspaceParts::open(w.workspace()).loadImage(photo(128, 128)));
  SCropData crop;
  crop.bCrop = true;
  crop.fLeft = 0.5f;
  crop.fRight = 0.5625f;
  crop.fTop = 0.25f;
  crop.fBottom = 0.3125f;
  prompt.queueYes();
  CWorkspaceParts::stages(w.workspace()).edits.cropSeriesFromCropData(&crop);
  ASSERT_EQ(prompt.asked().size(), 1u);
  EXPECT_EQ(prompt.asked()[0].strTitle, QStringLiteral("Warnung"));
  EXPECT_TRUE(prompt.asked()[0].strText.startsWith(QStringLiteral("Gewählter Ausschnitt unterschreitet")));
  EXPECT_EQ(w.workspace().series()->width(), 32);
  EXPECT_EQ(w.workspace().series()->exposure(0)->m_iHeight, 32);
  EXPECT_TRUE(log.contains(QStringLiteral("Crop to (52,20) - (84,52) ")));
  // A crop that keeps the minimum asks nothing; no data changes nothing.
  crop.fLeft = crop.fTop = 0.0f;
  crop.fRight = crop.fBottom = 1.0f;
  CWorkspaceParts::stages(w.workspace()).edits.cropSeriesFromCropData(&crop);
  CWorkspaceParts::stages(w.workspace()).edits.cropSeriesFromCropData(nullptr);
  EXPECT_EQ(prompt.asked().size(), 1u);
  EXPECT_EQ(w.workspace().series()->width(), 32);
}

// The de-ghosting controls: the corrections cleared (and painted anew),
// a forced recalculation on request, nothing without a series.
TEST_F(MainWindowTest, DeGhostingControlsClearAndRecalculate) {
  HDRMainWindow& w = build();
  CWorkspaceParts::stages(w.workspace()).edits.recalculateDeGhosting(true);
  CWorkspaceParts::stages(w.workspace()).edits.clearWeightAdjustMaps(true);
  CWorkspaceParts::stages(w.workspace()).edits.recalculateIfLoaded();
  EXPECT_EQ(kids->progress->iOpened, 0);
  CExposureSeries& s = SeriesOf(w, photo(), {0.5});
  ASSERT_EQ(s.Count(), 2);
  const size_t n = size_t(s.m_iWidth) * size_t(s.m_iHeight);
  for (CExposure* e : s.m_vExposures) {
    if (!e->m_pWeightAdjust) continue;
    for (size_t i = 0; i < n; ++i) e->m_pWeightAdjust[i] = 1234;
  }
  const int opened = kids->progress->iOpened;
  CWorkspaceParts::stages(w.workspace()).edits.clearWeightAdjustMaps(false);
  EXPECT_EQ(kids->progress->iOpened, opened);
  for (CExposure* e : s.m_vExposures)
    if (e->m_pWeightAdjust) {
      EXPECT_EQ(e->m_pWeightAdjust[n / 2], 0);
    }
  CWorkspaceParts::stages(w.workspace()).edits.recalculateDeGhosting(false);
  EXPECT_EQ(kids->progress->iOpened, opened + 1);
  CWorkspaceParts::stages(w.workspace())
      .edits.recalculateDeGhosting(true);  // its own scope, then the forced calculation's
  EXPECT_EQ(kids->progress->iOpened, opened + 3);
  CWorkspaceParts::stages(w.workspace()).edits.recalculateIfLoaded();
  EXPECT_EQ(kids->progress->iOpened, opened + 4);
  EXPECT_EQ(kids->progress->iOpened, kids->progress->iClosed);
}

}  // namespace mwtest
