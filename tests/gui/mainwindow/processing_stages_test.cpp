// The display, the post-processing and the series stage wired as the
// workspace wires them (stages_fixture.h), a photo adopted as the loader
// hands it over: the dock groups and their titles, a nested update run once
// after the outer one, real-time mode off, the reset's timed lines, the
// images handed out on each stage, and an exposure view toggled back to the
// HDR image.

#include <QPixmap>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "core/parameters.h"
#include "mainwindow/display_stage.h"
#include "postprocessing/post_processing.h"
#include "stages_fixture.h"
#include "support/fresh_app_hosts.h"

using namespace mwtest;

namespace {

using ProcessingStagesTest = StagesTest;

TEST_F(ProcessingStagesTest, DockGroupModesShowTheirDocksAndMarkTheActiveOne) {
  struct SCase {
    unsigned mode;
    bool exposure, presets, checked;
  };
  for (const SCase c : {SCase{0, false, false, false}, SCase{1, true, false, false}, SCase{2, true, false, false},
                        SCase{3, false, true, true}, SCase{4, false, true, true}}) {
    display->updateDockWidgets(c.mode);
    QWidget* w = &shell.widget;
    EXPECT_EQ(views.exposureDock->isVisibleTo(w), c.exposure) << c.mode;
    EXPECT_EQ(views.operatorDock->isVisibleTo(w), c.exposure) << c.mode;
    EXPECT_EQ(views.presetsDock->isVisibleTo(w), c.presets) << c.mode;
    EXPECT_EQ(views.postProcessingDock->isVisibleTo(w), c.presets) << c.mode;
    EXPECT_EQ(actions.postProcessing->isChecked(), c.checked) << c.mode;
    EXPECT_EQ(views.presetsDock->windowTitle().startsWith(QStringLiteral(">> ")), c.mode == 3) << c.mode;
    EXPECT_EQ(views.postProcessingDock->windowTitle().startsWith(QStringLiteral(">> ")), c.mode == 4) << c.mode;
  }
}

// A slider moved while the chain runs: the pipeline refuses the nested run,
// so the stage keeps the request and renders it once after the outer run;
// the presets dock's preview timer restarts once, after the outer update.
class NestingScope : public testsupport::CFreshProgressScope {
 public:
  void Message(const SMessage&) override {
    if (stage && !bFired) {
      bFired = true;
      stage->updateCurrentPostProcessing();
    }
  }
  IPostProcessingStage* stage = nullptr;
  bool bFired = false;
};

TEST_F(ProcessingStagesTest, ANestedUpdateRunsOnceAfterTheOuterUpdate) {
  openSeries(1, 64, 48);
  ASSERT_NE(currentChain(), nullptr);
  NestingScope scope;
  scope.stage = processing.get();
  m_app.services.pProgressScope = &scope;
  const int before = opened();
  const int starts = presets->iStarts;
  currentChain()->m_bChanged = true;
  processing->updateCurrentPostProcessing();
  m_app.services.pProgressScope = nullptr;
  EXPECT_TRUE(scope.bFired);
  EXPECT_EQ(opened() - before, 2);  // the outer run and the kept request
  EXPECT_EQ(opened(), closed());
  EXPECT_EQ(presets->iStarts - starts, 1);
  EXPECT_EQ(presets->iLastInterval, 20);
  EXPECT_EQ(processing->nestingDepth(), 0u);
}

TEST_F(ProcessingStagesTest, RealTimeOffOnlyMarksTheChangeAndRefreshRendersOnce) {
  openSeries(1, 64, 48);
  processing->realTimeModeToggled(false);
  const int before = opened();
  currentChain()->m_bChanged = true;
  processing->updateCurrentPostProcessing();
  EXPECT_EQ(opened(), before);
  EXPECT_TRUE(actions.saveProject->isEnabled());
  processing->refreshClicked();
  EXPECT_EQ(opened(), before + 1);
  EXPECT_FALSE(shell.runtimeSettings.m_bRealTimeMode);
}

TEST_F(ProcessingStagesTest, ResetWritesItsTimedLinesInOrder) {
  openSeries(1, 64, 48);
  MP_UI_SetLogging(1);
  log.clear();
  ASSERT_TRUE(series->resetProject());
  static const QRegularExpression line(QStringLiteral("^ +\\d+\\.\\d{4} ms - (.*) \\r$"));
  QStringList steps;
  for (const QString& l : log) {
    const auto m = line.match(l);
    if (m.hasMatch()) steps << m.captured(1);
  }
  const QStringList expected = {"CloseControlled()",
                                "endPaintMode()",
                                "SetDeGhostValuesFromRAWDevelopment()",
                                "Reset Areas",
                                "FreeAllTextures()",
                                "ClearAllSelectedExposureDockStates()",
                                "SAFE_DELETE(m_pExposureSeries)",
                                "editExposureLatitude()",
                                "hideAllSubWindows()",
                                "MP_ClearBuffer()",
                                "MP_ClearAutoAdaptBuffer()",
                                "MP_free_TMcalcColmap()",
                                "g_Options.init()",
                                "ResetAllPresets()",
                                "ClearAllPreviews()",
                                "ResetRadar, POI, SelectivePainter",
                                "m_pHDROperatorDock->ResetPreset()",
                                "Reset DepthMap",
                                "Reset SubWindows",
                                "updateDockWidgets(eNONE)"};
  EXPECT_EQ(steps, expected);
  EXPECT_EQ(log.front(), QStringLiteral("--------------------------------------------------"));
  EXPECT_EQ(shell.series, nullptr);
  EXPECT_FALSE(actions.saveProjectAs->isEnabled());
  EXPECT_FALSE(actions.info->isEnabled());
  // Without a series only the windows close.
  log.clear();
  ASSERT_TRUE(series->resetProject());
  EXPECT_EQ(log.size(), 4);
}

TEST_F(ProcessingStagesTest, ImageAccessorsFollowStageAndPreviewMode) {
  shell.widget.show();
  int ww = -1, hh = -1;
  EXPECT_EQ(display->currentImageData(&ww, &hh), nullptr);
  EXPECT_EQ(ww, 0);
  EXPECT_TRUE(display->swapPixmap().isNull());
  openSeries(1, 64, 48);
  EXPECT_EQ(display->resultImageData(&ww, &hh), shell.series->rgb48());
  EXPECT_EQ(display->currentImageData(&ww, &hh), CPostProcessing::GetImageBuffer());
  EXPECT_NE(display->masterImageData(&ww, &hh), nullptr);
  EXPECT_EQ(ww, 64);
  processing->editExposureLatitude();
  EXPECT_TRUE(views.exposureDock->isVisible());
  EXPECT_EQ(display->currentImageData(&ww, &hh), shell.series->rgb48());
  EXPECT_EQ(display->postProcessingImageData(&ww, &hh), nullptr);
  QPixmap kept(3, 3);
  CDisplayStage::setPixmapFromImageData(kept, shell.series->rgb48(), 0, 48);
  EXPECT_EQ(kept.size(), QSize(3, 3));
}

TEST_F(ProcessingStagesTest, ExposureViewsToggleBackToTheHDRImage) {
  shell.widget.show();
  display->updateExposureDisplay(false, true, false);  // nothing loaded: the image actions are off
  EXPECT_FALSE(actions.saveResultImage->isEnabled());
  EXPECT_FALSE(actions.postProcessing->isEnabled());
  openSeries(1, 64, 48);
  processing->editExposureLatitude();
  CExposure* e = shell.series->exposure(0);
  display->displayExposure(e, true);
  EXPECT_EQ(display->selectedExposure(), e);
  EXPECT_TRUE(display->selectedExposureColour());
  display->displayExposure(e, false);
  EXPECT_FALSE(display->selectedExposureColour());
  display->displayExposure(e, false);  // the same view again: back to the HDR image
  EXPECT_EQ(display->selectedExposure(), nullptr);
  EXPECT_TRUE(views.exposureDock->isVisible());
  EXPECT_FALSE(actions.postProcessing->isChecked());
}

}  // namespace
