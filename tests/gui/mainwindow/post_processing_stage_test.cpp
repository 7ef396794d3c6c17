// The post-processing stage on a fake window with the docks' fresh-program
// interfaces and the display stage it reports to: nested updates restart
// the tile previews once; the stage keeps the current chain and the display
// shows a chain's result only while there is one; on a recording display,
// each of its runs shows its own dock group.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "mainwindow/post_processing_stage.h"
#include "postprocessing/post_processing.h"
#include "stage_fakes.h"
#include "stage_fixture.h"

using namespace mwtest;

namespace {

class PostProcessingStageTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    controller = std::make_unique<CPostProcessingStage>(
        shell, *display, shell, shell, SPostProcessingViews::Of(views), actions, nullptr, m_app.services);
  }
  void TearDown() override {
    controller.reset();
    StageTest::TearDown();
  }

  std::unique_ptr<CPostProcessingStage> controller;
};

TEST_F(PostProcessingStageTest, NestedUpdatesRestartTheTilePreviewsOnce) {
  IPresetsDock* presets = views.presetsDock;
  presets->startPreviewTimer(1000);
  {
    CPostProcessingStage::CNestingGuard outer(*controller);
    EXPECT_FALSE(presets->isPreviewTimerActive());
    {
      CPostProcessingStage::CNestingGuard inner(*controller);
      EXPECT_EQ(controller->nestingDepth(), 2u);
    }
    EXPECT_FALSE(presets->isPreviewTimerActive());
  }
  EXPECT_EQ(controller->nestingDepth(), 0u);
  EXPECT_TRUE(presets->isPreviewTimerActive());
}

// The chain is the stage's: the display shows the post-processing result
// (its image handed out) only while the stage has a current chain, and a
// return to the series stage leaves none.
TEST_F(PostProcessingStageTest, TheDisplayShowsAChainsResultOnlyWhileTheStageHasOne) {
  openSeries(1);
  display->updateDockWidgets(3);
  EXPECT_FALSE(display->postProcessingShown());
  CPostProcessing chain;
  controller->setCurrentChain(&chain);
  EXPECT_EQ(controller->currentChain(), &chain);
  EXPECT_TRUE(display->postProcessingShown());
  controller->editExposureLatitude();
  EXPECT_EQ(controller->currentChain(), nullptr);
  display->updateDockWidgets(3);
  EXPECT_FALSE(display->postProcessingShown());
  int w = -1, h = -1;
  EXPECT_EQ(display->postProcessingImageData(&w, &h), nullptr);
}

// The stage with fakes of its peers: the recording display, the fake
// window's open work and open tools.
class PostProcessingOnFakesTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    stage = std::make_unique<CPostProcessingStage>(shell, shown, shell, shell, SPostProcessingViews::Of(views),
                                                   actions, nullptr, m_app.services);
  }
  void TearDown() override {
    stage.reset();
    StageTest::TearDown();
  }
  RecordingDisplay shown;
  std::unique_ptr<CPostProcessingStage> stage;
};

// An operator change shows the operator dock's group, a chain's update the
// presets', a recalculation of the series the exposures' with the series
// shown again; a recalculation without a series tells the display nothing.
TEST_F(PostProcessingOnFakesTest, EachRunShowsItsDockGroupOnTheDisplay) {
  stage->recalculateHDR(true, false);
  EXPECT_TRUE(shown.dockModes.empty());
  stage->operatorUpdated(false);
  stage->updatePostProcessing(nullptr, nullptr);
  openSeries(1);
  stage->recalculateHDR(false, false);
  EXPECT_EQ(shown.iExposureDisplays, 0);
  stage->recalculateHDR(true, false);
  EXPECT_EQ(shown.dockModes, (std::vector<unsigned>{2, 3, 1}));
  EXPECT_EQ(shown.iExposureDisplays, 1);
}

// A chain rendered again withdraws its one-shot request after the update,
// and the display hears of each change of the current chain; without a
// chain nothing is asked.
TEST_F(PostProcessingOnFakesTest, TheCurrentChainIsTheStagesAndTheDisplayHearsOfIt) {
  stage->renderCurrentChainAgain();
  EXPECT_TRUE(shown.chainShown.empty());
  CPostProcessing chain;
  stage->setCurrentChain(&chain);
  stage->renderCurrentChainAgain();
  EXPECT_EQ(stage->currentChain(), &chain);
  EXPECT_FALSE(chain.m_bRecalcRequested);
  stage->editExposureLatitude();
  EXPECT_EQ(stage->currentChain(), nullptr);
  EXPECT_EQ(shown.chainShown, (std::vector<bool>{true, false}));
}

}  // namespace
