// The workspace's two phases: every part is built with its fixed peers, and
// connectParts() hands over the late ones (the stages and controllers built
// after a part, the docks, the preview and the tool windows) once all
// exist. A part reached before that stops the program with its name in
// every build, the shipped one included (an assert would be compiled out
// there); once the workspace stands, every host reaches its peers.

#include <QAction>
#include <QApplication>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "mainwindow/children.h"
#include "mainwindow/controller_host.h"
#include "mainwindow/display_stage.h"
#include "mainwindow/export_controller.h"
#include "mainwindow/open_controller.h"
#include "mainwindow/window_settings.h"
#include "mainwindow/work_session.h"
#include "mw_fixture.h"
#include "stage_fixture.h"
#include "support/workspace_parts.h"
#include "options/options_store.h"
#include "postprocessing/panel_common.h"
#include "postprocessing/pp_dock.h"
#include "postprocessing/sr_panel.h"
#include "windows/batch/batch_window.h"
#include "windows/benchmark/benchmark_window.h"
#include "windows/colormodule/color_module.h"
#include "windows/common/dialog_folder.h"
#include "windows/common/tool_services.h"
#include "windows/exposure/exposure_dock.h"
#include "windows/hdroperator/hdroperator.h"
#include "windows/historyview/historyview.h"
#include "windows/preview/image_preview.h"
#include "windows/historyview/history_view.h"
#include "windows/rawdevelopment/raw_development_window.h"
#include "windows/rawdevelopment/rawdevelopment.h"
#include "windows/rawmodule/raw_module.h"
#include "windows/selectivepainter/selective_painter.h"
#include "windows/selectivepainter/sp_texture_links.h"
#include "windows/timeline/timeline.h"

using namespace mwtest;

namespace {

// Children whose HDR operator dock calls its host as it is built, before the
// workspace connected its parts; `calls` false: the dock stays quiet and its
// host is kept for the test.
class EarlyCallChildren : public TestChildren {
 public:
  explicit EarlyCallChildren(bool calls) : m_bCalls(calls) {}
  IHDROperatorDock* createHDROperatorDock(QWidget* parent, const QString& title) override {
    IHDROperatorDock* dock = TestChildren::createHDROperatorDock(parent, title);
    operatorDockHost = windowHosts(parent).operatorDock();
    if (m_bCalls) operatorDockHost->syncRawDevelopmentWindow();
    return dock;
  }
  // The tool windows' services, as the first row's factory gets them.
  std::vector<SToolRow> toolRows() const override {
    std::vector<SToolRow> rows = TestChildren::toolRows();
    if (!rows.empty()) {
      auto create = rows.front().create;
      rows.front().create = [this, create](const SToolContext& c) {
        services = &c.services;
        return create(c);
      };
    }
    return rows;
  }
  // The hosts the workspace handed the children factory.
  const SHosts& hosts() const { return m_hosts; }
  std::unique_ptr<IHDROperatorDockHost> operatorDockHost;
  mutable IToolServices* services = nullptr;

 private:
  bool m_bCalls;
};

class WorkspaceConnectDeathTest : public StageTest {
 protected:
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    StageTest::SetUp();
  }
};

// A stage built without its views, and a host the workspace built, each
// called before its late peers were handed over: the program stops, naming
// the part. Handed over, the same stage answers.
TEST_F(WorkspaceConnectDeathTest, APartCalledBeforeConnectPartsStopsTheProgramWithItsName) {
  CDisplayStage stage(shell, shell, shell, std::nullopt, actions, nullptr, m_app.services);
  EXPECT_DEATH(stage.seriesStageShown(), "display stage called before the workspace connected its parts");
  EXPECT_DEATH(CWorkspace({}, QStringLiteral("test"), std::make_unique<EarlyCallChildren>(true)),
               "HDR operator dock host called before the workspace connected its parts");
  stage.connectViews(SDisplayViews::Of(views));
  EXPECT_TRUE(stage.seriesStageShown());
  views.exposureDock->hide();
  EXPECT_FALSE(stage.seriesStageShown());
}

class WorkspaceConnectTest : public MainWindowTest {};

// Each host of the workspace, called once on a standing workspace, reaches
// the peer or view it was handed: the late peers (views, actions, stages and
// controllers built after it), the docks' hosts and the tool windows' hosts.
TEST_F(WorkspaceConnectTest, EveryHostReachesThePartsItWasHanded) {
  auto children = std::make_unique<EarlyCallChildren>(false);
  EarlyCallChildren& early = *children;
  window = std::make_unique<CWorkspace>(QStringList{}, QStringLiteral("test"), std::move(children));
  CWorkspace& w = window.workspace();
  const SWindowViews& views = CWorkspaceParts::views(w);
  const SWindowActions& actions = CWorkspaceParts::actions(w);
  const SWorkspaceHosts hosts = CWorkspaceParts::hosts(w);
  const SProcessingStages stages = CWorkspaceParts::stages(w);
  ASSERT_NE(views.historyView, nullptr);
  ASSERT_NE(views.rawDevelopment, nullptr);
  ASSERT_NE(views.preview, nullptr);

  // The three answers built after the part that asks: the work session's
  // filter mode, the start page's homepage, the display's progress delay.
  EXPECT_EQ(w.host().filterMode(), w.session().isFilterMode());
  EXPECT_EQ(CWorkspaceParts::dialogs(w).homepage(), w.startPage().homepageUrl());
  // The project host: the save action, the display stage.
  actions.saveProject->setEnabled(true);
  hosts.project.projectWritten();
  EXPECT_FALSE(actions.saveProject->isEnabled());
  EXPECT_EQ(hosts.project.progressWindowDelay(), stages.display.progressDelay());
  // The history host: the history window.
  EXPECT_EQ(hosts.history.historyView(), views.historyView);
  // The undo host: the timeline dock and the undo action.
  EXPECT_EQ(&hosts.undo.timeline(), views.timelineDock);
  actions.getUndo->setEnabled(false);
  hosts.undo.enableUndoAction();
  EXPECT_TRUE(actions.getUndo->isEnabled());
  // The open tools: the RAW development and batch windows.
  EXPECT_EQ(hosts.openTools.rawDevelopmentWindow(), views.rawDevelopment);
  EXPECT_EQ(hosts.openTools.batchWindow(), views.batch);
  // The HDR operator dock's host: the preview and the RAW development window.
  ASSERT_NE(early.operatorDockHost, nullptr);
  EXPECT_EQ(early.operatorDockHost->previewModeButtonVisible(), views.preview->previewModeButtonShown());
  EXPECT_EQ(early.operatorDockHost->rawDevelopmentOptions().scalePercent,
            views.rawDevelopment->options().scalePercent);
  // The stages read their views: nothing is open, so the series stage is on.
  EXPECT_FALSE(stages.display.postProcessingShown());
  EXPECT_EQ(stages.postProcessing.calculationValues().weightPreset, views.exposureDock->presetIndex());

  // The docks' hosts, each on its own record.
  const SOptionsValues settings = w.settingsStore().values();
  const CMainWindowChildren::SHosts& docks = early.hosts();
  auto panels = docks.panels();
  EXPECT_EQ(panels->isPresetsDockVisible(), views.presetsDock->isVisible());
  EXPECT_EQ(panels->stencilPainter(), views.stencilPainter);
  auto dock = docks.postProcessingDock();
  EXPECT_EQ(dock->userFolderPath(), w.userFolder());
  EXPECT_EQ(dock->isPreviewMode(), w.session().runtime().m_bPreviewMode);
  auto superResolution = docks.superResolution();
  EXPECT_FALSE(superResolution->hasSeries());
  EXPECT_EQ(superResolution->previewZoomSlider(), views.preview->zoomSlider());
  EXPECT_EQ(superResolution->confirmRemovals(), settings.autoSafeBox);
  EXPECT_EQ(docks.rawDevelopment()->operatorDeGhost().has_value(),
            views.operatorDock->deGhostControls().has_value());
  EXPECT_EQ(docks.dialogFolders()->dialogFolder(),
            CWorkspaceParts::dialogs(w).lastDialogPath(QStringLiteral("lastDialogPath")));
  EXPECT_EQ(docks.master(), nullptr);
  // The tool windows' hosts, each on the record the services hand it.
  ASSERT_NE(early.services, nullptr);
  IToolServices& tools = *early.services;
  EXPECT_EQ(tools.userFolder(), w.userFolder());
  EXPECT_EQ(tools.historyViewHost()->askBeforeClearing(), settings.autoSafeBox);
  EXPECT_EQ(tools.benchmarkHost()->operatingSystemText(), QStringLiteral("test"));
  EXPECT_EQ(tools.batchHost()->recursiveDefault(), settings.batchRecursive);
  EXPECT_EQ(tools.rawModuleHost()->series(), nullptr);
  EXPECT_EQ(tools.colorModuleHost()->dialogFolder().isEmpty(),
            CWorkspaceParts::dialogs(w).lastDialogPath(QStringLiteral("lastDialogPath")).isEmpty() &&
                StandardPath(settings, eProjectsPath).isEmpty());
  EXPECT_NE(tools.selectivePainterLinks(), nullptr);
  EXPECT_NE(tools.textureDialogs(), nullptr);
}

}  // namespace
