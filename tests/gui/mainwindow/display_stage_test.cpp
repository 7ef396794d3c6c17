// The display stage alone on a fake window with the docks' fresh-program
// interfaces: the dock modes show their stage's docks, the images it hands
// out follow the stage on display and whether a chain is current, and an
// exposure shown twice returns to the result.

#include <gtest/gtest.h>

#include "postprocessing/post_processing.h"
#include "stage_fixture.h"

using namespace mwtest;

namespace {

using DisplayStageTest = StageTest;

TEST_F(DisplayStageTest, DockModesShowTheirStagesDocks) {
  const struct {
    unsigned mode;
    bool exposure, presets, postProcessingChecked;
  } cases[] = {
      {0, false, false, false}, {1, true, false, false}, {2, true, false, false},
      {3, false, true, true},   {4, false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    display->updateDockWidgets(c.mode);
    EXPECT_EQ(views.exposureDock->isVisibleTo(&shell.widget), c.exposure);
    EXPECT_EQ(views.operatorDock->isVisibleTo(&shell.widget), c.exposure);
    EXPECT_EQ(views.presetsDock->isVisibleTo(&shell.widget), c.presets);
    EXPECT_EQ(views.postProcessingDock->isVisibleTo(&shell.widget), c.presets);
    EXPECT_EQ(actions.postProcessing->isChecked(), c.postProcessingChecked);
    EXPECT_EQ(display->seriesStageShown(), c.exposure);
  }
}

TEST_F(DisplayStageTest, ImagesFollowTheStageOnDisplay) {
  int w = -1, h = -1;
  // Without a series nothing is handed out.
  EXPECT_EQ(display->currentImageData(&w, &h), nullptr);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, 0);
  EXPECT_EQ(display->resultImageData(&w, &h), nullptr);
  EXPECT_EQ(display->masterImageData(&w, &h), nullptr);
  EXPECT_EQ(display->postProcessingImageData(&w, &h), nullptr);
  EXPECT_TRUE(display->swapPixmap().isNull());
  EXPECT_EQ(display->workingImage().buffer, nullptr);
  EXPECT_EQ(display->progressDelay(), 0u);

  openSeries(1, 48, 32);
  display->updateDockWidgets(1);
  EXPECT_EQ(display->currentImageData(&w, &h), shell.series->rgb48());
  EXPECT_EQ(w, 48);
  EXPECT_EQ(h, 32);
  EXPECT_EQ(display->resultImageData(&w, &h), shell.series->rgb48());
  EXPECT_NE(display->masterImageData(&w, &h), nullptr);
  // No chain is current: no post-processing result, even on its stage.
  display->updateDockWidgets(3);
  EXPECT_FALSE(display->postProcessingShown());
  EXPECT_EQ(display->postProcessingImageData(&w, &h), nullptr);
  // Off the series stage the current image is the chains' buffer.
  EXPECT_EQ(display->currentImageData(&w, &h), CPostProcessing::GetImageBuffer());
  // Told of a current chain, it shows the chain's result on that stage only.
  display->setChainShown(true);
  EXPECT_TRUE(display->postProcessingShown());
  display->updateDockWidgets(1);
  EXPECT_FALSE(display->postProcessingShown());
  EXPECT_EQ(display->postProcessingImageData(&w, &h), nullptr);
}

TEST_F(DisplayStageTest, AnExposureShownTwiceReturnsToTheResult) {
  openSeries(2);
  CExposure* e = shell.series->exposure(1);
  ASSERT_NE(e, nullptr);
  display->displayExposure(e, true);
  EXPECT_EQ(display->selectedExposure(), e);
  EXPECT_TRUE(display->selectedExposureColour());
  display->displayExposure(e, false);
  EXPECT_EQ(display->selectedExposure(), e);
  EXPECT_FALSE(display->selectedExposureColour());
  display->displayExposure(e, false);
  EXPECT_EQ(display->selectedExposure(), nullptr);
}

}  // namespace

// A compare dock that refreshed is logged under the main window's name of
// it, in one spelling wherever the refresh comes from.
TEST_F(DisplayStageTest, ACompareDockThatRefreshedIsLoggedOnce) {
  class CRefreshingCompareDock : public testsupport::CFreshCompareDock {
   public:
    using CFreshCompareDock::CFreshCompareDock;
    bool UpdateIfVisible() override { return true; }
  };
  views.compareDock = new CRefreshingCompareDock(&shell.widget);
  display = std::make_unique<CDisplayStage>(shell, shell, shell, SDisplayViews::Of(views), actions, nullptr,
                                            m_app.services);
  shell.widget.show();
  display->updateDockWidgets(4);
  log.clear();
  display->refreshCompareDock();
  EXPECT_EQ(log, QStringList{QStringLiteral("m_pCompareDock->Refresh()")});
  display->updateDockWidgets(0);
  log.clear();
  display->refreshCompareDock();
  EXPECT_TRUE(log.isEmpty()) << log.join(QLatin1Char('\n')).toStdString();
}
