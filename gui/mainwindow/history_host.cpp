// The history controller's side of the workspace.

#include "mainwindow/window_hosts.h"

#include <QAction>

#include "mainwindow/export_controller.h"
#include "mainwindow/history_controller.h"
#include "mainwindow/open_controller.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/display_stage.h"
#include "mainwindow/main_window_shell.h"
#include "windows/presets/presets.h"

namespace {

class CWindowHistoryHost : public IHistoryHost {
 public:
  CWindowHistoryHost(const SHistoryHostParts& parts, const CLatePeers<SHistoryHostPeers>& peers)
      : m_p(parts), m_peers(peers) {}
  ISeriesLink* series() const override { return m_p.work.currentSeries(); }
  const uint16_t* currentImage(int* width, int* height) const override {
    return m_peers->display.currentImageData(width, height);
  }
  SResultSaveRequest resultSaveRequest(const QString& path) const override {
    return m_peers->exports.resultSaveRequest(path);
  }
  IHistoryView* historyView() const override { return m_peers->historyView; }
  void pausePreviews() override { m_pause.pause(m_peers->postProcessing, m_peers->presetsDock); }
  void resumePreviews() override { m_pause.resume(); }
  void openImages(const QStringList& paths) override { m_peers->open.openImages(paths); }

 private:
  SHistoryHostParts m_p;
  const CLatePeers<SHistoryHostPeers>& m_peers;
  CPreviewPause m_pause;
};

}  // namespace

std::unique_ptr<IHistoryHost> CreateWindowHistoryHost(const SHistoryHostParts& parts,
                                                      const CLatePeers<SHistoryHostPeers>& peers) {
  return std::make_unique<CWindowHistoryHost>(parts, peers);
}
