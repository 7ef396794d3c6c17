// The undo controller's side of the workspace.

#include "mainwindow/window_hosts.h"

#include <QAction>
#include <QIcon>

#include "mainwindow/main_window_log.h"
#include "mainwindow/export_controller.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/series_stage.h"
#include "mainwindow/undo_controller.h"
#include "mainwindow/work_session.h"
#include "mainwindow/workspace.h"
#include "options/options_store.h"
#include "windows/presets/presets.h"

namespace {

class CWindowUndoHost : public IUndoHost {
 public:
  explicit CWindowUndoHost(CWorkspace& workspace) : m_ws(workspace) {}
  ITimelineDock& timeline() override { return *m_ws.views().timelineDock; }
  bool hasSeries() const override { return m_ws.series() != nullptr; }
  const uint16_t* currentImage(int* width, int* height) const override {
    return m_ws.stages().display.currentImageData(width, height);
  }
  void hoverPreviewSize(int* width, int* height) const override { HoverPreviewSize(width, height); }
  SResultSaveRequest resultSaveRequest(const QString& path) const override {
    return m_ws.exportController().saveRequest(path);
  }
  void setUndoAction(bool enabled, const QString& icon) override {
    m_ws.actions().getUndo->setEnabled(enabled);
    m_ws.actions().getUndo->setIcon(QIcon::fromTheme(icon, QIcon()));
  }
  void enableUndoAction() override { m_ws.actions().getUndo->setEnabled(true); }
  bool projectUnsaved() const override { return m_ws.actions().saveProject->isEnabled(); }
  void setProjectUnsaved(bool unsaved) override {
    m_ws.actions().saveProject->setEnabled(unsaved);
    if (unsaved) m_ws.session().noteChange();
    else m_ws.session().markWorkUnchanged();
  }
  // The reset keeps a filter plug-in's hand-over.
  void closeWorkKeepingHandOver() override {
    m_ws.session().keepHandOverAround([this] { m_ws.stages().series.newProject(); });
  }
  void pausePreviews() override { m_pause.pause(); }
  void resumePreviews() override { m_pause.resume(); }
  int maxUndoLevels() const override { return UndoAmount(m_ws.settingsStore().values()); }
  double minFreeUndoSpaceGB() const override { return m_ws.settingsStore().values().undoSafetyMem; }
  bool securityQueries() const override { return m_ws.settingsStore().values().autoSafeBox; }

 private:
  CWorkspace& m_ws;
  CPreviewPause m_pause{m_ws};
};

}  // namespace

std::unique_ptr<IUndoHost> CreateWindowUndoHost(CWorkspace& workspace) {
  return std::make_unique<CWindowUndoHost>(workspace);
}
