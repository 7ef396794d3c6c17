// The edits of the whole series with the real stages they call
// (stages_fixture.h): the analysis of one active image offers only closing,
// the geometry buttons transform the exposures and count their use, a
// rotation is refused in filter mode, the crop data become pixel bounds of
// at least 32 and a too small crop is widened after a warning, and the
// de-ghosting controls clear the corrections and recalculate in their own
// progress scopes.

#include <QAbstractButton>
#include <QMessageBox>
#include <gtest/gtest.h>

#include <vector>

#include "exposure_copy.h"
#include "series/exposure_series.h"
#include "stages_fixture.h"
#include "windows/crop/crop.h"

using namespace mwtest;

namespace {

class SeriesEditsOnStagesTest : public StagesTest {
 protected:
  // The photo of w x h adopted as the loader hands it over, with copies of
  // it scaled by `extra` appended to its series.
  CExposureSeries& openWithCopies(int w, int h, const std::vector<double>& extra) {
    openSeries(1, w, h);
    CExposureSeries& s = shell.series->exposureSeries();
    for (size_t i = 0; i < extra.size(); ++i)
      s.m_vExposures.push_back(ScaledCopy(*s.GetExposure(0), extra[i], QStringLiteral("copy%1.png").arg(i)));
    return s;
  }
};

TEST_F(SeriesEditsOnStagesTest, AnalysisOfOneActiveImageOffersOnlyClosing) {
  edits->analyseExposureSeries();  // without a series there is nothing to ask
  EXPECT_TRUE(prompt.asked().empty());
  openSeries(1, 64, 48);
  QStringList buttons;
  QString report;
  prompt.queueWindow([&](QDialog& dialog) {
    auto& box = static_cast<QMessageBox&>(dialog);
    report = box.informativeText();
    for (QAbstractButton* b : box.buttons()) buttons << b->text();
  });
  edits->analyseExposureSeries();
  EXPECT_EQ(buttons, QStringList{QStringLiteral("Belichtungsreihenanalyse: Schließen")});
  EXPECT_TRUE(report.contains(QStringLiteral("Belichtungsreihenanalyse: Nur 1 Bild aktiv")));
  EXPECT_TRUE(shell.series->exposure(0)->Active);
  EXPECT_EQ(prompt.asked().size(), 1u);
}

TEST_F(SeriesEditsOnStagesTest, MirrorAndRotationOfTheSeries) {
  openSeries(1, 64, 48);
  CExposure* e = shell.series->exposure(0);
  const std::vector<uint16_t> first(e->m_pRGB48, e->m_pRGB48 + 3);
  const std::vector<uint16_t> last(e->m_pRGB48 + 63 * 3, e->m_pRGB48 + 64 * 3);
  edits->mirror();
  EXPECT_EQ(std::vector<uint16_t>(e->m_pRGB48, e->m_pRGB48 + 3), last);
  EXPECT_EQ(shell.counts.value(QStringLiteral("m_iHMirrorClicked")), 1);
  edits->rotateLeft();
  EXPECT_EQ(e->m_iWidth, 48);
  EXPECT_EQ(e->m_iHeight, 64);
  EXPECT_EQ(shell.counts.value(QStringLiteral("m_iRotateLeftClicked")), 1);
  // The filter plug-in refuses size changes with its notice (the window's
  // refusal of kind 0 shows it); mirroring stays allowed.
  shell.bFilter = true;
  edits->rotateRight();
  EXPECT_EQ(e->m_iWidth, 48);
  EXPECT_EQ(shell.refusals, std::vector<int>{0});
  EXPECT_EQ(shell.counts.value(QStringLiteral("m_iRotateRightClicked")), 0);
  edits->flip();
  EXPECT_EQ(shell.counts.value(QStringLiteral("m_iVMirrorClicked")), 1);
  EXPECT_EQ(opened(), closed());
}

// Crop data to pixel bounds of a 128 x 128 series: kept, widened to 32
// around its centre, widened away from a border, no data.
TEST_F(SeriesEditsOnStagesTest, CropDataBecomesPixelBoundsOfAtLeastThirtyTwo) {
  int x0 = -1, x1 = -1, y0 = -1, y1 = -1;
  SCropData any;
  EXPECT_EQ(edits->cropRectFromCropData(&any, &x0, &x1, &y0, &y1), -2);  // no series yet
  EXPECT_EQ(std::vector<int>({x0, x1, y0, y1}), std::vector<int>({0, 32, 0, 32}));
  openSeries(1, 128, 128);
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
    EXPECT_EQ(edits->cropRectFromCropData(&crop, &x0, &x1, &y0, &y1), c.result) << c.l << "," << c.t;
    EXPECT_EQ(std::vector<int>({x0, x1, y0, y1}), std::vector<int>({c.x0, c.x1, c.y0, c.y1})) << c.l << "," << c.t;
  }
  EXPECT_EQ(edits->cropRectFromCropData(nullptr, nullptr, &x1, nullptr, nullptr), -2);
  EXPECT_EQ(x1, 32);
}

TEST_F(SeriesEditsOnStagesTest, ATooSmallCropIsWidenedAfterAWarning) {
  openSeries(1, 128, 128);
  SCropData crop;
  crop.bCrop = true;
  crop.fLeft = 0.5f;
  crop.fRight = 0.5625f;
  crop.fTop = 0.25f;
  crop.fBottom = 0.3125f;
  prompt.queueYes();
  edits->cropSeriesFromCropData(&crop);
  ASSERT_EQ(prompt.asked().size(), 1u);
  EXPECT_EQ(prompt.asked()[0].strTitle, QStringLiteral("Warnung"));
  EXPECT_TRUE(prompt.asked()[0].strText.startsWith(QStringLiteral("Gewählter Ausschnitt unterschreitet")));
  EXPECT_EQ(shell.series->width(), 32);
  EXPECT_EQ(shell.series->exposure(0)->m_iHeight, 32);
  EXPECT_TRUE(log.contains(QStringLiteral("Crop to (52,20) - (84,52) ")));
  // A crop that keeps the minimum asks nothing; no data changes nothing.
  crop.fLeft = crop.fTop = 0.0f;
  crop.fRight = crop.fBottom = 1.0f;
  edits->cropSeriesFromCropData(&crop);
  edits->cropSeriesFromCropData(nullptr);
  EXPECT_EQ(prompt.asked().size(), 1u);
  EXPECT_EQ(shell.series->width(), 32);
}

// The de-ghosting controls: the corrections cleared (and painted anew),
// a forced recalculation on request, nothing without a series.
TEST_F(SeriesEditsOnStagesTest, DeGhostingControlsClearAndRecalculate) {
  edits->recalculateDeGhosting(true);
  edits->clearWeightAdjustMaps(true);
  edits->recalculateIfLoaded();
  EXPECT_EQ(opened(), 0);
  CExposureSeries& s = openWithCopies(64, 48, {0.5});
  ASSERT_EQ(s.Count(), 2);
  const size_t n = size_t(s.m_iWidth) * size_t(s.m_iHeight);
  for (CExposure* e : s.m_vExposures) {
    if (!e->m_pWeightAdjust) continue;
    for (size_t i = 0; i < n; ++i) e->m_pWeightAdjust[i] = 1234;
  }
  const int before = opened();
  edits->clearWeightAdjustMaps(false);
  EXPECT_EQ(opened(), before);
  for (CExposure* e : s.m_vExposures)
    if (e->m_pWeightAdjust) {
      EXPECT_EQ(e->m_pWeightAdjust[n / 2], 0);
    }
  edits->recalculateDeGhosting(false);
  EXPECT_EQ(opened(), before + 1);
  edits->recalculateDeGhosting(true);  // its own scope, then the forced calculation's
  EXPECT_EQ(opened(), before + 3);
  edits->recalculateIfLoaded();
  EXPECT_EQ(opened(), before + 4);
  EXPECT_EQ(opened(), closed());
}

}  // namespace
