// The series stage on a fake window with the docks' fresh-program
// interfaces, built with the project and undo controllers, the display and
// the post-processing stage it calls: the series actions recalculate and
// leave the right exposures active, "Neues Projekt" is refused in filter
// mode, and a project reset forgets the series unless the user keeps the
// work. On recording peers (stage_fakes.h) a reset clears the project file
// and hides the dock groups.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "mainwindow/post_processing_stage.h"
#include "mainwindow/series_stage.h"
#include "postprocessing/post_processing.h"
#include "stage_fakes.h"
#include "stage_fixture.h"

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
                                           SSeriesViews::Of(views), actions, nullptr);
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

TEST_F(SeriesStageTest, NewProjectIsRefusedInFilterMode) {
  openSeries(1, 48, 32);
  shell.bFilter = true;
  // "Neues Projekt" is refused with its box, and the series stays.
  EXPECT_FALSE(stage->newProjectFromAction());
  EXPECT_EQ(shell.refusals, std::vector<int>{1});
  EXPECT_NE(shell.series, nullptr);
}

TEST_F(SeriesStageTest, AResetForgetsTheSeriesUnlessTheWorkIsKept) {
  openSeries(2);
  CPostProcessing chain;
  processing->setCurrentChain(&chain);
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
  EXPECT_EQ(processing->currentChain(), &chain);

  shell.bKeepWork = false;
  EXPECT_TRUE(stage->resetProject());
  EXPECT_EQ(shell.series, nullptr);
  EXPECT_EQ(processing->currentChain(), nullptr);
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
                                           SSeriesViews::Of(views), actions, nullptr);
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
