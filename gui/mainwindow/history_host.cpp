// The history controller's side of the workspace.

#include "mainwindow/window_hosts.h"

#include <QAction>

#include "mainwindow/export_controller.h"
#include "mainwindow/history_controller.h"
#include "mainwindow/open_controller.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/workspace.h"
#include "windows/presets/presets.h"

namespace {

class CWindowHistoryHost : public IHistoryHost {
 public:
  explicit CWindowHistoryHost(CWorkspace& workspace) : m_ws(workspace) {}
  ISeriesLink* series() const override { return m_ws.series(); }
  const uint16_t* currentImage(int* width, int* height) const override {
    return m_ws.stages().display.currentImageData(width, height);
  }
  SResultSaveRequest resultSaveRequest(const QString& path) const override {
    return m_ws.exportController().saveRequest(path);
  }
  IHistoryView* historyView() const override { return m_ws.views().historyView; }
  void pausePreviews() override { m_pause.pause(); }
  void resumePreviews() override { m_pause.resume(); }
  void openImages(const QStringList& paths) override { m_ws.open().loadExposureLatitude(paths, true); }

 private:
  CWorkspace& m_ws;
  CPreviewPause m_pause{m_ws};
};

}  // namespace

std::unique_ptr<IHistoryHost> CreateWindowHistoryHost(CWorkspace& workspace) {
  return std::make_unique<CWindowHistoryHost>(workspace);
}
