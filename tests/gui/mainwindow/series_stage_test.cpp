// The series stage on a fake window with the docks' fresh-program
// interfaces, built with the project and undo controllers, the display and
// the post-processing stage it calls: the series actions recalculate and
// leave the right exposures active, the geometry buttons transform the
// series and rotations are refused in filter mode, the crop bounds are
// widened to the minimum, and a project reset forgets the series unless the
// user keeps the work. On recording peers (stage_fakes.h) the series
// operations recalculate through the post-processing stage and a reset
// clears the project file and hides the dock groups.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "mainwindow/post_processing_stage.h"
#include "mainwindow/series_stage.h"
#include "stage_fakes.h"
#include "stage_fixture.h"
#include "windows/crop/crop.h"

using namespace mwtest;

namespace {

class SeriesStageTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    processing = std::make_unique<CPostProcessingStage>(
        shell, *display, shell, shell, SPostProcessingViews::Of(views), actions, nullptr, m_app.services);
    stage = std::make_unique<CSeriesStage>(shell, shell, shell,
                                           SSeriesStagePeers{*display, *processing, project, undo, shell, shell},
                                           SSeriesViews::Of(views), actions, nullptr, m_gui.services);
  }
  void TearDown() override {
    stage.reset();
    processing.reset();
    StageTest::TearDown();
  }
  void adoptOpenedSeries() override {
    processing->createSeriesIfNeeded();
    stage->updateActionsAfterLoad(true, false);
  }

  std::unique_ptr<CPostProcessingStage> processing;
  std::unique_ptr<CSeriesStage> stage;
};

TEST_F(SeriesStageTest, SeriesActionsRecalculateAndSetTheActiveExposures) {
  openSeries(5);
  ASSERT_EQ(shell.series->exposureCount(), 5);
  CExposure* first = shell.series->exposure(0);
  CExposure* last = shell.series->exposure(4);
  stage->reverseExposureOrder();
  EXPECT_EQ(shell.series->exposure(0), last);
  EXPECT_EQ(shell.series->exposure(4), first);

  const struct {
    const char* name;
    std::function<void(CSeriesStage&)> act;
    std::vector<bool> active;
  } cases[] = {
      {"every second", [](CSeriesStage& c) { c.skipImages(2); }, {true, false, true, false, true}},
      {"every third", [](CSeriesStage& c) { c.skipImages(3); }, {true, false, false, true, false}},
      {"a step below one keeps all", [](CSeriesStage& c) { c.skipImages(0); }, {true, true, true, true, true}},
      {"all again",
       [](CSeriesStage& c) {
         c.skipImages(5);
         c.activateAllExposures();
       },
       {true, true, true, true, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.act(*stage);
    EXPECT_EQ(activeFlags(), c.active);
    // The series stage stays on display with its actions enabled.
    EXPECT_TRUE(actions.saveResultImage->isEnabled());
  }
}

TEST_F(SeriesStageTest, GeometryButtonsTransformAndRotationsAreRefusedInFilterMode) {
  openSeries(1, 48, 32);
  stage->rotateLeft();
  EXPECT_EQ(shell.series->width(), 32);
  EXPECT_EQ(shell.series->height(), 48);
  stage->mirror();
  EXPECT_EQ(shell.counts.value(QStringLiteral("m_iRotateLeftClicked")), 1);
  EXPECT_EQ(shell.counts.value(QStringLiteral("m_iHMirrorClicked")), 1);
  shell.bFilter = true;
  stage->rotateRight();
  stage->flip();
  // The rotation is refused with the image-size box; mirroring keeps the size and runs.
  EXPECT_EQ(shell.refusals, std::vector<int>{0});
  EXPECT_EQ(shell.series->width(), 32);
  EXPECT_EQ(shell.counts.value(QStringLiteral("m_iRotateRightClicked")), 0);
  EXPECT_EQ(shell.counts.value(QStringLiteral("m_iVMirrorClicked")), 1);
  // "Neues Projekt" is refused too, and the series stays.
  EXPECT_FALSE(stage->newProjectFromAction());
  EXPECT_EQ(shell.refusals, (std::vector<int>{0, 1}));
  EXPECT_NE(shell.series, nullptr);
}

TEST_F(SeriesStageTest, CropBoundsAreWidenedToTheMinimum) {
  SCropData crop;
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  // Without a series: the minimum rectangle and -2.
  EXPECT_EQ(stage->cropRectFromCropData(&crop, &x0, &x1, &y0, &y1), -2);
  EXPECT_EQ(x1 - x0, 32);
  EXPECT_EQ(y1 - y0, 32);
  openSeries(1, 100, 80);
  EXPECT_EQ(stage->cropRectFromCropData(nullptr, &x0, &x1, &y0, &y1), -2);
  const struct {
    const char* name;
    float left, right, top, bottom;
    int result, x0, x1, y0, y1;
  } cases[] = {
      {"the whole image", 0.0f, 1.0f, 0.0f, 1.0f, 0, 0, 100, 0, 80},
      // A pixel on each side per step: 5 pixels become 33.
      {"a narrow strip widened on both sides", 0.5f, 0.55f, 0.0f, 1.0f, -9, 36, 69, 0, 80},
      {"a strip at the border widened inwards", 0.98f, 1.0f, 0.0f, 1.0f, -9, 68, 100, 0, 80},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    crop.fLeft = c.left;
    crop.fRight = c.right;
    crop.fTop = c.top;
    crop.fBottom = c.bottom;
    EXPECT_EQ(stage->cropRectFromCropData(&crop, &x0, &x1, &y0, &y1), c.result);
    EXPECT_EQ(x0, c.x0);
    EXPECT_EQ(x1, c.x1);
    EXPECT_EQ(y0, c.y0);
    EXPECT_EQ(y1, c.y1);
  }
}

TEST_F(SeriesStageTest, AResetForgetsTheSeriesUnlessTheWorkIsKept) {
  openSeries(2);
  actions.saveProject->setEnabled(true);
  MP_UI_SetSaveProjectQuery(1);
  const QString path = workPath(QStringLiteral("work.vexo"));
  project.setProjectPath(path);
  undo.incrementChangeCounter();
  shell.bKeepWork = true;
  EXPECT_FALSE(stage->resetProject());
  EXPECT_EQ(shell.iWorkAsked, 1);
  EXPECT_NE(shell.series, nullptr);
  EXPECT_EQ(project.projectPath(), path);
  EXPECT_EQ(undo.changeCounter(), 1);

  shell.bKeepWork = false;
  EXPECT_TRUE(stage->resetProject());
  EXPECT_EQ(shell.series, nullptr);
  EXPECT_EQ(display->currentChain(), nullptr);
  EXPECT_EQ(display->selectedExposure(), nullptr);
  EXPECT_EQ(shell.iHandOverForgotten, 1);
  // The project's file and the undo levels are forgotten.
  EXPECT_TRUE(project.projectPath().isEmpty());
  EXPECT_EQ(undo.changeCounter(), 0);
  EXPECT_EQ(undo.undoLevel(), -1);
  EXPECT_EQ(shell.iLayoutReset, 1);
  for (QAction* a :
       {actions.saveProject, actions.saveProjectAs, actions.setUndo, actions.info, actions.saveResultImage})
    EXPECT_FALSE(a->isEnabled());
  EXPECT_EQ(views.startInfoDock->m_strInfoText, shell.strStartPage);
  // Without a series the reset asks nothing.
  EXPECT_TRUE(stage->resetProject());
  EXPECT_EQ(shell.iWorkAsked, 2);
}

// The stage with fakes of its peers: the recording display and
// post-processing stage, a recording project file and the fake window's
// undo levels, textures and start page.
class SeriesStageOnFakesTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    stage = std::make_unique<CSeriesStage>(shell, shell, shell,
                                           SSeriesStagePeers{shown, processing, projectFile, shell, shell, shell},
                                           SSeriesViews::Of(views), actions, nullptr, m_gui.services);
  }
  void TearDown() override {
    stage.reset();
    StageTest::TearDown();
  }
  RecordingDisplay shown;
  RecordingPostProcessing processing;
  RecordingProjectFile projectFile;
  std::unique_ptr<CSeriesStage> stage;
};

// The series operations recalculate through the post-processing stage: the
// geometry buttons by its geometry run, the de-ghosting and the weight maps
// by its operator run when asked to; nothing without a series.
TEST_F(SeriesStageOnFakesTest, SeriesOperationsRecalculateThroughThePostProcessingStage) {
  stage->recalculateIfLoaded();
  stage->recalculateDeGhosting(true);
  stage->clearWeightAdjustMaps(true);
  EXPECT_EQ(processing.iOperatorUpdates, 0);
  openSeries(2);
  stage->mirror();
  stage->rotateLeft();
  EXPECT_EQ(processing.iGeometry, 2);
  stage->recalculateDeGhosting(false);
  stage->clearWeightAdjustMaps(false);
  EXPECT_EQ(processing.iOperatorUpdates, 0);
  stage->recalculateDeGhosting(true);
  stage->clearWeightAdjustMaps(true);
  stage->recalculateIfLoaded();
  EXPECT_EQ(processing.iOperatorUpdates, 3);
}

// A reset forgets the series and shows the empty window through the peers:
// the project file cleared and no dock group shown; without a series there
// is nothing to reset.
TEST_F(SeriesStageOnFakesTest, AResetClearsTheProjectFileAndHidesTheDockGroups) {
  EXPECT_TRUE(stage->resetProject());
  EXPECT_EQ(projectFile.iCleared, 0);
  openSeries(1);
  actions.saveProject->setEnabled(false);
  EXPECT_TRUE(stage->resetProject());
  EXPECT_EQ(shell.series, nullptr);
  EXPECT_EQ(projectFile.iCleared, 1);
  ASSERT_FALSE(shown.dockModes.empty());
  EXPECT_EQ(shown.dockModes.back(), 0u);
}

}  // namespace
