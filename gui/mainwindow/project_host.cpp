// The project controller's side of the workspace: its host and the
// workspace's own project loader and saver.

#include "mainwindow/window_hosts.h"

#include <QAction>

#include "mainwindow/history_controller.h"
#include "mainwindow/display_stage.h"
#include "mainwindow/main_window_shell.h"
#include "mainwindow/file_dialogs.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/series_stage.h"
#include "mainwindow/project_controller.h"
#include "mainwindow/series_link.h"
#include "mainwindow/undo_controller.h"
#include "mainwindow/window_boxes.h"
#include "mainwindow/window_settings.h"
#include "mainwindow/work_session.h"
#include "series/exposure_series.h"
#include "windows/hdroperator/hdroperator.h"

namespace {

class CWindowProjectFiles : public IProjectFiles {
 public:
  explicit CWindowProjectFiles(CProjectController& project) : m_project(project) {}
  bool saveProject(const QString& path) override {
    m_project.setProjectPath(path);
    return m_project.saveProjectFile();
  }
  bool openProject(const QString& path) override {
    m_project.openProject(path);
    return !m_project.projectPath().isEmpty();
  }

 private:
  CProjectController& m_project;
};

class CWindowProjectHost : public IProjectHost {
 public:
  CWindowProjectHost(const SProjectHostParts& parts, const CLatePeers<SProjectHostPeers>& peers)
      : m_p(parts), m_peers(peers) {}
  unsigned progressWindowDelay() const override { return m_peers->display.progressDelay(); }
  ISeriesLink* series() const override { return m_p.session.currentSeries(); }
  bool closeCurrentWork() override { return m_peers->series.newProject(); }
  ISeriesLink& replaceSeries() override {
    m_p.session.setSeries(CreateSeriesLink());
    return *m_p.session.currentSeries();
  }
  void applyFusionOperator(ISeriesLink& series) override {
    float rows[11 * 256];
    IHDROperatorDock& dock = m_peers->operatorDock;
    dock.getOperatorParameters(rows);
    series.SetFusionOperator(dock.getCurrentOperatorKernel(), rows);
    m_peers->postProcessing.handSeriesValues(series.exposureSeries());
  }
  void closeEmptyProject() override { m_peers->series.newProject(); }
  void finishProjectLoad(bool postProcessingStage, const QString& dataFolder) override {
    m_p.session.markStartHandled();
    m_peers->series.updateActionsAfterLoad(true, postProcessingStage);
    SetProjectUnsaved(m_peers->saveProject, m_p.session, false);
    m_peers->undo.recoverUndoLevels(dataFolder);
  }
  void projectWritten() override {
    SetProjectUnsaved(m_peers->saveProject, m_p.session, false);
    m_p.shell.updateWindowTitle();
  }
  bool isExampleProject() const override { return m_p.session.exampleProjectOpen(); }
  bool exposureStageShown() const override { return m_peers->display.seriesStageShown(); }
  bool videoLoaded(QString* path) const override {
    *path = m_p.session.videoPath();
    return m_p.session.videoLoaded();
  }
  void setVideo(bool loaded, const QString& path) override {
    if (loaded) m_p.session.noteVideoLoaded(path);
    else m_p.session.forgetVideo();
  }
  int undoLevel() const override { return m_peers->undo.undoLevel(); }
  QString projectFileFilter() const override { return m_p.dialogs.projectFileFilter(); }
  QString lastDialogPath() const override { return m_p.dialogs.lastDialogPath(kLastDialogKey); }
  void rememberDialogPath(const QString& file) override {
    m_p.dialogs.rememberDialogPath(file, kLastDialogKey, true);
  }
  void addHistoryEntry(bool isProject) override { m_peers->history.addEntry(isProject); }

 private:
  SProjectHostParts m_p;
  const CLatePeers<SProjectHostPeers>& m_peers;
};

}  // namespace

std::unique_ptr<IProjectFiles> CreateWindowProjectFiles(CProjectController& project) {
  return std::make_unique<CWindowProjectFiles>(project);
}

std::unique_ptr<IProjectHost> CreateWindowProjectHost(const SProjectHostParts& parts,
                                                      const CLatePeers<SProjectHostPeers>& peers) {
  return std::make_unique<CWindowProjectHost>(parts, peers);
}
