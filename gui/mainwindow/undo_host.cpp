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
#include "mainwindow/display_stage.h"
#include "mainwindow/window_actions.h"
#include "options/options_store.h"
#include "windows/presets/presets.h"

namespace {

class CWindowUndoHost : public IUndoHost {
 public:
  CWindowUndoHost(const SUndoHostParts& parts, const CLatePeers<SUndoHostPeers>& peers)
      : m_p(parts), m_peers(peers) {}
  ITimelineDock& timeline() override { return m_peers->timeline; }
  bool hasSeries() const override { return m_p.session.currentSeries() != nullptr; }
  const uint16_t* currentImage(int* width, int* height) const override {
    return m_peers->display.currentImageData(width, height);
  }
  void hoverPreviewSize(int* width, int* height) const override { HoverPreviewSize(width, height); }
  SResultSaveRequest resultSaveRequest(const QString& path) const override {
    return m_peers->exports.resultSaveRequest(path);
  }
  void setUndoAction(bool enabled, const QString& icon) override {
    m_peers->getUndo.setEnabled(enabled);
    m_peers->getUndo.setIcon(QIcon::fromTheme(icon, QIcon()));
  }
  void enableUndoAction() override { m_peers->getUndo.setEnabled(true); }
  bool projectUnsaved() const override { return m_peers->saveProject.isEnabled(); }
  void setProjectUnsaved(bool unsaved) override { SetProjectUnsaved(m_peers->saveProject, m_p.session, unsaved); }
  // The reset keeps a filter plug-in's hand-over.
  void closeWorkKeepingHandOver() override {
    m_p.session.keepHandOverAround([this] { m_peers->series.newProject(); });
  }
  void pausePreviews() override { m_pause.pause(m_peers->postProcessing, m_peers->presetsDock); }
  void resumePreviews() override { m_pause.resume(); }
  int maxUndoLevels() const override { return UndoAmount(m_p.settings.values()); }
  double minFreeUndoSpaceGB() const override { return m_p.settings.values().undoSafetyMem; }
  bool securityQueries() const override { return m_p.settings.values().autoSafeBox; }

 private:
  SUndoHostParts m_p;
  const CLatePeers<SUndoHostPeers>& m_peers;
  CPreviewPause m_pause;
};

}  // namespace

std::unique_ptr<IUndoHost> CreateWindowUndoHost(const SUndoHostParts& parts,
                                                const CLatePeers<SUndoHostPeers>& peers) {
  return std::make_unique<CWindowUndoHost>(parts, peers);
}
