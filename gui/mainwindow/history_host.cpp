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
  explicit CWindowHistoryHost(const SHistoryHostParts& parts) : m_p(parts) {}
  ISeriesLink* series() const override { return m_p.work.currentSeries(); }
  const uint16_t* currentImage(int* width, int* height) const override {
    return m_p.display->currentImageData(width, height);
  }
  SResultSaveRequest resultSaveRequest(const QString& path) const override {
    return m_p.exports->saveRequest(path);
  }
  IHistoryView* historyView() const override { return m_p.historyView; }
  void pausePreviews() override { m_pause.pause(); }
  void resumePreviews() override { m_pause.resume(); }
  void openImages(const QStringList& paths) override { m_p.open->loadExposureLatitude(paths, true); }

 private:
  SHistoryHostParts m_p;
  CPreviewPause m_pause{m_p.postProcessing, m_p.presetsDock};
};

}  // namespace

std::unique_ptr<IHistoryHost> CreateWindowHistoryHost(const SHistoryHostParts& parts) {
  return std::make_unique<CWindowHistoryHost>(parts);
}
