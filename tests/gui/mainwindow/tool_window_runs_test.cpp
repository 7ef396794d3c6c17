// The tool-window runs on a fake window, with a recording display,
// post-processing stage and series: the crop window's answer is cropped and recalculated, left alone
// when the user leaves it and refused in filter mode; settings applied in
// the options window show the series again or render the post-processing
// stage's current chain again; the presets' combine window runs inside one
// update; the depth map is copied only after the user's yes.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "mainwindow/post_processing_stage.h"
#include "mainwindow/series_edits.h"
#include "series/open_request.h"
#include "services/exposure_host.h"
#include "mainwindow/tool_window_runs.h"
#include "options/options_store.h"
#include "postprocessing/post_processing.h"
#include "stage_fakes.h"
#include "stage_fixture.h"
#include "support/fresh_windows.h"
#include "windows/aimasks/ai_masks.h"
#include "windows/crop/crop.h"

using namespace mwtest;

namespace {

// The series as the crop's run sees it: it records the crops.
class RecordingCropping : public ISeriesCropping {
 public:
  int cropRectFromCropData(const SCropData*, int*, int*, int*, int*) override { return -2; }
  void cropSeriesFromCropData(const SCropData* crop) override { crops.push_back(crop ? *crop : SCropData()); }
  std::vector<SCropData> crops;
};

// A crop window answering as its user did.
class AnsweringCropWindow : public testsupport::CFreshCropWindow {
 public:
  using CFreshCropWindow::CFreshCropWindow;
  SCropResult ShowCrop(int) override {
    ++iShown;
    return answer;
  }
  SCropResult answer;
  int iShown = 0;
};

// An options window whose OK applies what its user set, and whose reset
// applies the defaults to the store.
class ApplyingOptionsWindow : public testsupport::CFreshOptionsWindow {
 public:
  ApplyingOptionsWindow(QWidget* parent, COptionsStore& store) : CFreshOptionsWindow(parent), m_store(store) {}
  bool wasApplied() const override { return true; }
  void resetAndApply(int, int, int, int, int, int) override { m_store.set(SOptionsValues()); }

 private:
  COptionsStore& m_store;
};

class ToolWindowRunsTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    crop = new AnsweringCropWindow(&shell.widget);
    views.cropWindow = crop;
    views.options = new ApplyingOptionsWindow(&shell.widget, settings);
    runs = std::make_unique<CToolWindowRuns>(shell, shell, SToolRunPeers{shown, processing, cropping, shell},
                                             SToolRunViews::Of(views), actions, &settings);
  }
  void TearDown() override {
    runs.reset();
    StageTest::TearDown();
  }
  COptionsStore settings;
  RecordingDisplay shown;
  RecordingPostProcessing processing;
  RecordingCropping cropping;
  AnsweringCropWindow* crop = nullptr;
  std::unique_ptr<CToolWindowRuns> runs;
};

TEST_F(ToolWindowRunsTest, TheCropWindowsAnswerIsCroppedAndRecalculated) {
  SCropData chosen;
  chosen.fLeft = 0.25f;
  const struct {
    const char* name;
    bool filterMode, leftWithoutCrop;
    int shown, crops, geometry;
  } cases[] = {
      {"a chosen rectangle", false, false, 1, 1, 1},
      {"left without cropping", false, true, 1, 0, 0},
      {"refused in filter mode", true, false, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    processing = RecordingPostProcessing();
    cropping.crops.clear();
    crop->iShown = 0;
    crop->answer.bLeftWithoutCrop = c.leftWithoutCrop;
    crop->answer.crop = chosen;
    shell.bFilter = c.filterMode;
    runs->cropFromWindow();
    EXPECT_EQ(crop->iShown, c.shown);
    ASSERT_EQ(int(cropping.crops.size()), c.crops);
    if (c.crops) {
      EXPECT_EQ(cropping.crops.front().fLeft, 0.25f);
    }
    EXPECT_EQ(processing.iGeometry, c.geometry);
  }
  EXPECT_EQ(shell.refusals, std::vector<int>{0});
}

// Settings applied that the work was not calculated with recalculate the
// series; on the series stage it is shown again, on the post-processing
// stage the request to render reaches that stage's current chain. An OK
// that changed nothing does neither.
TEST_F(ToolWindowRunsTest, AppliedSettingsShowTheSeriesOrRenderTheCurrentChainAgain) {
  openSeries(1);
  CPostProcessing chain;
  const struct {
    const char* name;
    bool seriesStage, chainCurrent, changed;
    int exposureDisplays, chainRenders;
  } cases[] = {
      {"on the series stage", true, true, true, 1, 0},
      {"on the post-processing stage", false, true, true, 0, 1},
      {"no chain current", false, false, true, 0, 0},
      {"nothing changed", false, true, false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    shown.bSeriesStage = c.seriesStage;
    shown.iExposureDisplays = 0;
    processing = RecordingPostProcessing();
    processing.setCurrentChain(c.chainCurrent ? &chain : nullptr);
    prompt.queueWindow([&](QDialog& window) {
      SOptionsValues values = settings.values();
      if (c.changed) values.tifCompression = (values.tifCompression + 1) % 3;
      settings.set(values);
      window.accept();
    });
    runs->runOptionsWindow();
    EXPECT_EQ(shown.iExposureDisplays, c.exposureDisplays);
    EXPECT_EQ(processing.iChainRenders, c.chainRenders);
  }
}

// After a reset to the defaults, setting back what the work was calculated
// with before is a change: the work is calculated again.
TEST_F(ToolWindowRunsTest, SettingsAppliedAfterAResetAreMeasuredAgainstTheDefaults) {
  openSeries(1);
  shown.bSeriesStage = true;
  SOptionsValues changed = settings.values();
  changed.tifCompression = (SOptionsValues().tifCompression + 1) % 3;
  changed.autoSafeBox = false;  // the reset asks nothing
  prompt.queueWindow([&](QDialog& window) {
    settings.set(changed);
    window.accept();
  });
  runs->runOptionsWindow();
  runs->resetCalculationSettings();
  ASSERT_EQ(settings.values().tifCompression, SOptionsValues().tifCompression);
  shown.iExposureDisplays = 0;
  prompt.queueWindow([&](QDialog& window) {
    settings.set(changed);
    window.accept();
  });
  runs->runOptionsWindow();
  EXPECT_EQ(shown.iExposureDisplays, 1);
}

TEST_F(ToolWindowRunsTest, ThePresetCombineRunsInsideOneUpdate) {
  runs->runPresetCombine();
  EXPECT_EQ(processing.iEntered, 1);
  EXPECT_EQ(processing.nestingDepth(), 0u);
}

TEST_F(ToolWindowRunsTest, TheDepthMapIsCopiedOnlyAfterTheUsersYes) {
  std::vector<uint16_t> mask(20 * 10, 7);
  // Nothing to copy into: nothing asked.
  EXPECT_EQ(runs->copyDepthMapFromFocusFusion(20, 10, nullptr), -2);
  EXPECT_EQ(runs->copyDepthMapFromFocusFusion(0, 10, mask.data()), -2);
  EXPECT_TRUE(shell.boxes.isEmpty());
  // The fake user declines: the mask stays.
  EXPECT_EQ(runs->copyDepthMapFromFocusFusion(20, 10, mask.data()), AI_MASK_CANCELLED);
  EXPECT_EQ(shell.boxes.size(), 1);
  EXPECT_EQ(mask.front(), 7);
}

}  // namespace
