// The project controller's side of the workspace: its host and the
// workspace's own project loader and saver.

#include "mainwindow/window_hosts.h"

#include <QAction>

#include "mainwindow/history_controller.h"
#include "mainwindow/main_window.h"
#include "mainwindow/file_dialogs.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/series_stage.h"
#include "mainwindow/project_controller.h"
#include "mainwindow/series_link.h"
#include "mainwindow/undo_controller.h"
#include "mainwindow/window_boxes.h"
#include "mainwindow/window_settings.h"
#include "mainwindow/work_session.h"
#include "mainwindow/workspace.h"
#include "series/exposure_series.h"
#include "windows/hdroperator/hdroperator.h"

namespace {

class CWindowProjectFiles : public IProjectFiles {
 public:
  explicit CWindowProjectFiles(CWorkspace& workspace) : m_ws(workspace) {}
  bool saveProject(const QString& path) override {
    m_ws.project().setProjectPath(path);
    return m_ws.project().saveProjectFile();
  }
  bool openProject(const QString& path) override {
    m_ws.project().openProject(path);
    return !m_ws.project().projectPath().isEmpty();
  }

 private:
  CWorkspace& m_ws;
};

class CWindowProjectHost : public IProjectHost {
 public:
  explicit CWindowProjectHost(CWorkspace& workspace) : m_ws(workspace) {}
  unsigned progressWindowDelay() const override { return m_ws.stages().display.progressDelay(); }
  ISeriesLink* series() const override { return m_ws.series(); }
  bool closeCurrentWork() override { return m_ws.stages().series.newProject(); }
  ISeriesLink& replaceSeries() override {
    m_ws.session().setSeries(CreateSeriesLink());
    return *m_ws.series();
  }
  void applyFusionOperator(ISeriesLink& series) override {
    float rows[11 * 256];
    IHDROperatorDock* dock = m_ws.views().operatorDock;
    dock->getOperatorParameters(rows);
    series.SetFusionOperator(dock->getCurrentOperatorKernel(), rows);
    m_ws.stages().postProcessing.handSeriesValues(series.exposureSeries());
  }
  void closeEmptyProject() override { m_ws.stages().series.newProject(); }
  void finishProjectLoad(bool postProcessingStage, const QString& dataFolder) override {
    m_ws.session().markStartHandled();
    m_ws.stages().series.updateActionsAfterLoad(true, postProcessingStage);
    m_ws.actions().saveProject->setEnabled(false);
    m_ws.session().markWorkUnchanged();
    m_ws.undo().recoverUndoLevels(dataFolder);
  }
  void projectWritten() override {
    m_ws.actions().saveProject->setEnabled(false);
    m_ws.session().markWorkUnchanged();
    m_ws.window().updateWindowTitle();
  }
  bool isExampleProject() const override { return m_ws.session().exampleProjectOpen(); }
  bool exposureStageShown() const override { return m_ws.stages().display.seriesStageShown(); }
  bool videoLoaded(QString* path) const override {
    *path = m_ws.session().videoPath();
    return m_ws.session().videoLoaded();
  }
  void setVideo(bool loaded, const QString& path) override {
    if (loaded) m_ws.session().noteVideoLoaded(path);
    else m_ws.session().forgetVideo();
  }
  int undoLevel() const override { return m_ws.undo().undoLevel(); }
  QString projectFileFilter() const override { return m_ws.dialogs().projectFileFilter(); }
  QString lastDialogPath() const override { return m_ws.dialogs().lastDialogPath(kLastDialogKey); }
  void rememberDialogPath(const QString& file) override {
    m_ws.dialogs().rememberDialogPath(file, kLastDialogKey, true);
  }
  void addHistoryEntry(bool isProject) override { m_ws.history().addEntry(isProject); }

 private:
  CWorkspace& m_ws;
};

}  // namespace

std::unique_ptr<IProjectFiles> CreateWindowProjectFiles(CWorkspace& workspace) {
  return std::make_unique<CWindowProjectFiles>(workspace);
}

std::unique_ptr<IProjectHost> CreateWindowProjectHost(CWorkspace& workspace) {
  return std::make_unique<CWindowProjectHost>(workspace);
}
