// The post-processing stage on a fake window with the docks' fresh-program
// interfaces and the display stage it reports to: nested updates restart
// the tile previews once; on a recording display, each of its runs shows
// its own dock group.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "mainwindow/post_processing_stage.h"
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

}  // namespace
