#pragma once
// Fixture of the processing stages' tests: a fake window with the docks'
// fresh-program interfaces, the project and undo controllers the stages
// call, and the display stage the others report to. No main window and no
// workspace are built.

#include <QAction>
#include <QToolBar>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "controller_fakes.h"
#include "controller_fixture.h"
#include "fake_shell.h"
#include "mainwindow/children.h"
#include "mainwindow/display_stage.h"
#include "mainwindow/project_controller.h"
#include "mainwindow/undo_controller.h"
#include "series/exposure_series.h"
#include "support/fresh_gui_hosts.h"
#include "support/fresh_windows.h"
#include "windows/common/child_window.h"
#include "windows/common/window_views.h"
#include "windows/exposure/exposure_dock.h"
#include "windows/preview/image_preview.h"
#include "windows/sidedocks/side_docks.h"

namespace mwtest {

class StageTest : public ControllerTest {
 protected:
  void SetUp() override {
    ControllerTest::SetUp();
    QWidget* w = &shell.widget;
    SWindowViews& v = views;
    v.exposureDock =
        new HDRExposureDockWidget(QStringLiteral("Belichtungsreihe"), w, [this] { return shell.series.get(); });
    v.operatorDock = new testsupport::CFreshHDROperatorDock(QStringLiteral("HDR"), w);
    v.exifDock = new testsupport::CFreshExifDock(QStringLiteral("Exif"), w);
    v.histogramDock = new HDRHistogramDockWidget(QStringLiteral("Histogramm"), w);
    v.presetsDock = new testsupport::CFreshPresetsDock(QStringLiteral("Voreinstellungen"), w);
    v.postProcessingDock = new testsupport::CPanellessPostProcessingDock(QStringLiteral("Expertenmodus"), w);
    v.infoDock = new HDRInfoDockWidget(QStringLiteral("Info"), w);
    v.startInfoDock = new HDRInfoDockWidget(QStringLiteral("Start"), w);
    v.compareDock = new testsupport::CFreshCompareDock(w);
    v.timelineDock = new testsupport::CFreshTimelineDock(QStringLiteral("Zeitleiste"), w);
    v.rawDevelopment = new testsupport::CFreshRawDevelopmentWindow(w);
    v.cropWindow = new testsupport::CFreshCropWindow(w);
    v.imageToolBar = new QToolBar(w);
    v.preview = new HDRImagePreview(w, &owner, v.imageToolBar, nullptr);
    v.controlledWindows = {new testsupport::CFreshOptionsWindow(w)};
    v.modules = {v.cropWindow};
    SWindowActions& p = actions;
    for (QAction** a : {&p.rawModule,
                        &p.saveResultImage,
                        &p.printResultImage,
                        &p.clipboardResultImage,
                        &p.sendResultImageToLumora,
                        &p.sendResultImageTo,
                        &p.postProcessing,
                        &p.editExposureLatitude,
                        &p.showExif,
                        &p.showHistogram,
                        &p.showHistogramMenu,
                        &p.showFullscreen,
                        &p.saveProject,
                        &p.saveProjectAs,
                        &p.setUndo,
                        &p.getUndo,
                        &p.timelineWindow,
                        &p.frameColor,
                        &p.info,
                        &p.compareWindow}) {
      *a = new QAction(w);
      (*a)->setCheckable(true);
    }
    display = std::make_unique<CDisplayStage>(shell, shell, shell, SDisplayViews::Of(views), actions, nullptr,
                                              m_app.services);
    shell.series.reset();
  }
  void TearDown() override {
    display.reset();
    shell.series.reset();
    ControllerTest::TearDown();
  }

  // A photo of w x h and `count - 1` synthetic exposures of it, adopted as
  // the loader does.
  void openSeries(int count, int w = 48, int h = 32) {
    auto series = CreateSeriesLink();
    QString error;
    ASSERT_TRUE(series->openImage(photo(w, h), &error)) << error.toStdString();
    CExposureSeries& s = series->exposureSeries();
    for (int i = 1; i < count; ++i) {
      auto* e = new CExposure;
      ASSERT_TRUE(e->MakeSynthetic(s.m_pMaster, float(i)));
      s.m_vExposures.push_back(e);
    }
    shell.series = std::move(series);
    adoptOpenedSeries();
  }
  // What the loader does after a series was opened: the stage under test's.
  virtual void adoptOpenedSeries() {}
  std::vector<bool> activeFlags() const {
    std::vector<bool> flags;
    for (int i = 0; i < shell.series->exposureCount(); ++i) flags.push_back(shell.series->exposure(i)->Active);
    return flags;
  }

  testsupport::CFreshPreviewOwner owner;
  FakeShell shell;
  FakeProjectHost projectHost;
  FakeUndoHost undoHost{projectHost};
  CProjectController project{m_app.services, m_gui.services, projectHost, projectHost};
  CUndoController undo{m_app.services, m_gui.services, undoHost, undoHost, project};
  SWindowViews views;
  SWindowActions actions;
  std::unique_ptr<CDisplayStage> display;
};

}  // namespace mwtest
