// The processing controller on a fake window with the docks' fresh-program
// interfaces, built with the project and undo controllers it calls:
// the series actions recalculate and leave the right exposures active, the
// geometry buttons transform the series and rotations are refused in filter
// mode, the crop bounds are widened to the minimum, an exposure shown twice
// returns to the result, nested updates restart the tile previews once, and
// a project reset forgets the series unless the user keeps the work.

#include <QAction>
#include <QToolBar>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "fake_shell.h"
#include "mainwindow/children.h"
#include "windows/exposure/exposure_dock.h"
#include "windows/preview/image_preview.h"
#include "mainwindow/processing_controller.h"
#include "mainwindow/project_controller.h"
#include "mainwindow/undo_controller.h"
#include "windows/sidedocks/side_docks.h"
#include "controller_fakes.h"
#include "controller_fixture.h"
#include "series/exposure_series.h"
#include "windows/common/child_window.h"
#include "support/fresh_gui_hosts.h"

using namespace mwtest;

namespace {

// A post-processing dock without panels, as a fresh program has.
class CPanellessDock : public CPostProcessingDockBase {
 public:
  using CPostProcessingDockBase::CPostProcessingDockBase;
  void SetExportButtonsVisible(QString, QString) override {}
  void SetPostProcessingIntensity(float) override {}
};

class ProcessingControllerTest : public ControllerTest {
 protected:
  void SetUp() override {
    ControllerTest::SetUp();
    QWidget* w = &shell.widget;
    SWindowViews& v = views;
    v.exposureDock =
        new HDRExposureDockWidget(QStringLiteral("Belichtungsreihe"), w, [this] { return shell.series.get(); });
    v.operatorDock = new CHDROperatorDockBase(QStringLiteral("HDR"), w);
    v.exifDock = new CExifDockBase(QStringLiteral("Exif"), w);
    v.histogramDock = new HDRHistogramDockWidget(QStringLiteral("Histogramm"), w);
    v.presetsDock = new CPresetsDockBase(QStringLiteral("Voreinstellungen"), w);
    v.postProcessingDock = new CPanellessDock(QStringLiteral("Expertenmodus"), w);
    v.infoDock = new HDRInfoDockWidget(QStringLiteral("Info"), w);
    v.startInfoDock = new HDRInfoDockWidget(QStringLiteral("Start"), w);
    v.compareDock = new CCompareDockBase(w);
    v.timelineDock = new CTimelineDockBase(QStringLiteral("Zeitleiste"), w);
    v.rawDevelopment = new CRawDevelopmentWindowBase(w);
    v.cropWindow = new CCropWindowBase(w);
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
    controller = std::make_unique<CProcessingController>(shell, shell, shell, shell,
                                                         SProcessingPeers{project, undo, shell, shell}, views,
                                                         actions, nullptr, m_app.services, m_gui.services);
    shell.series.reset();
  }
  void TearDown() override {
    controller.reset();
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
    controller->createSeriesIfNeeded();
    controller->updateActionsAfterLoad(true, false);
  }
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
  std::unique_ptr<CProcessingController> controller;
};

TEST_F(ProcessingControllerTest, SeriesActionsRecalculateAndSetTheActiveExposures) {
  openSeries(5);
  ASSERT_EQ(shell.series->exposureCount(), 5);
  CExposure* first = shell.series->exposure(0);
  CExposure* last = shell.series->exposure(4);
  controller->reverseExposureOrder();
  EXPECT_EQ(shell.series->exposure(0), last);
  EXPECT_EQ(shell.series->exposure(4), first);

  const struct {
    const char* name;
    std::function<void(CProcessingController&)> act;
    std::vector<bool> active;
  } cases[] = {
      {"every second", [](CProcessingController& c) { c.skipImages(2); }, {true, false, true, false, true}},
      {"every third", [](CProcessingController& c) { c.skipImages(3); }, {true, false, false, true, false}},
      {"a step below one keeps all",
       [](CProcessingController& c) { c.skipImages(0); },
       {true, true, true, true, true}},
      {"all again",
       [](CProcessingController& c) {
         c.skipImages(5);
         c.activateAllExposures();
       },
       {true, true, true, true, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.act(*controller);
    EXPECT_EQ(activeFlags(), c.active);
    // The series stage stays on display with its actions enabled.
    EXPECT_TRUE(actions.saveResultImage->isEnabled());
  }
}

TEST_F(ProcessingControllerTest, GeometryButtonsTransformAndRotationsAreRefusedInFilterMode) {
  openSeries(1, 48, 32);
  controller->rotateLeft();
  EXPECT_EQ(shell.series->width(), 32);
  EXPECT_EQ(shell.series->height(), 48);
  controller->mirror();
  EXPECT_EQ(shell.counts.value(QStringLiteral("m_iRotateLeftClicked")), 1);
  EXPECT_EQ(shell.counts.value(QStringLiteral("m_iHMirrorClicked")), 1);
  shell.bFilter = true;
  controller->rotateRight();
  controller->flip();
  // The rotation is refused with the image-size box; mirroring keeps the size and runs.
  EXPECT_EQ(shell.refusals, std::vector<int>{0});
  EXPECT_EQ(shell.series->width(), 32);
  EXPECT_EQ(shell.counts.value(QStringLiteral("m_iRotateRightClicked")), 0);
  EXPECT_EQ(shell.counts.value(QStringLiteral("m_iVMirrorClicked")), 1);
  // "Neues Projekt" is refused too, and the series stays.
  EXPECT_FALSE(controller->newProjectFromAction());
  EXPECT_EQ(shell.refusals, (std::vector<int>{0, 1}));
  EXPECT_NE(shell.series, nullptr);
}

TEST_F(ProcessingControllerTest, CropBoundsAreWidenedToTheMinimum) {
  SCropData crop;
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  // Without a series: the minimum rectangle and -2.
  EXPECT_EQ(controller->cropRectFromCropData(&crop, &x0, &x1, &y0, &y1), -2);
  EXPECT_EQ(x1 - x0, 32);
  EXPECT_EQ(y1 - y0, 32);
  openSeries(1, 100, 80);
  EXPECT_EQ(controller->cropRectFromCropData(nullptr, &x0, &x1, &y0, &y1), -2);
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
    EXPECT_EQ(controller->cropRectFromCropData(&crop, &x0, &x1, &y0, &y1), c.result);
    EXPECT_EQ(x0, c.x0);
    EXPECT_EQ(x1, c.x1);
    EXPECT_EQ(y0, c.y0);
    EXPECT_EQ(y1, c.y1);
  }
}

TEST_F(ProcessingControllerTest, AnExposureShownTwiceReturnsToTheResult) {
  openSeries(2);
  CExposure* e = shell.series->exposure(1);
  ASSERT_NE(e, nullptr);
  controller->displayExposure(e, true);
  EXPECT_EQ(controller->selectedExposure(), e);
  EXPECT_TRUE(controller->selectedExposureColour());
  controller->displayExposure(e, false);
  EXPECT_EQ(controller->selectedExposure(), e);
  EXPECT_FALSE(controller->selectedExposureColour());
  controller->displayExposure(e, false);
  EXPECT_EQ(controller->selectedExposure(), nullptr);
}

TEST_F(ProcessingControllerTest, NestedUpdatesRestartTheTilePreviewsOnce) {
  CPresetsDockBase* presets = views.presetsDock;
  presets->startPreviewTimer(1000);
  {
    CProcessingController::CNestingGuard outer(*controller);
    EXPECT_FALSE(presets->isPreviewTimerActive());
    {
      CProcessingController::CNestingGuard inner(*controller);
      EXPECT_EQ(controller->nestingDepth(), 2u);
    }
    EXPECT_FALSE(presets->isPreviewTimerActive());
  }
  EXPECT_EQ(controller->nestingDepth(), 0u);
  EXPECT_TRUE(presets->isPreviewTimerActive());
}

TEST_F(ProcessingControllerTest, AResetForgetsTheSeriesUnlessTheWorkIsKept) {
  openSeries(2);
  actions.saveProject->setEnabled(true);
  MP_UI_SetSaveProjectQuery(1);
  const QString path = workPath(QStringLiteral("work.vexo"));
  project.setProjectPath(path);
  undo.incrementChangeCounter();
  shell.bKeepWork = true;
  EXPECT_FALSE(controller->resetProject());
  EXPECT_EQ(shell.iWorkAsked, 1);
  EXPECT_NE(shell.series, nullptr);
  EXPECT_EQ(project.projectPath(), path);
  EXPECT_EQ(undo.changeCounter(), 1);

  shell.bKeepWork = false;
  EXPECT_TRUE(controller->resetProject());
  EXPECT_EQ(shell.series, nullptr);
  EXPECT_EQ(controller->currentChain(), nullptr);
  EXPECT_EQ(controller->selectedExposure(), nullptr);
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
  EXPECT_TRUE(controller->resetProject());
  EXPECT_EQ(shell.iWorkAsked, 2);
}

}  // namespace
