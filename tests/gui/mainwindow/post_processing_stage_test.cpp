// The processing controller on a fake window with the docks' fresh-program
// interfaces and the display stage it reports to: nested updates restart
// the tile previews once.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "mainwindow/post_processing_stage.h"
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

}  // namespace
