// The main window's side of the RAW development window.
#include "windows/rawdevelopment/raw_development_window.h"

#include "mainwindow/window_hosts.h"
#include "mainwindow/window_settings.h"
#include "mainwindow/workspace.h"
#include "windows/hdroperator/hdr_operator_dock.h"

class CWindowRawDevelopmentHost : public IRawDevelopmentHost {
 public:
  explicit CWindowRawDevelopmentHost(CWorkspace& workspace) : m_ws(workspace), m_views(workspace.views()) {}
  std::optional<SDeGhostControls> operatorDeGhost() const override {
    return m_views.operatorDock ? m_views.operatorDock->deGhostControls() : std::nullopt;
  }
  void syncOperatorDock() override {
    if (m_views.operatorDock) m_views.operatorDock->syncFromRawDevelopmentWindow();
  }
  QString selectCalibrationFrame(const QString& title) override {
    return m_ws.dialogs().selectCalibrationFrameFile(title);
  }

 private:
  CWorkspace& m_ws;
  const SWindowViews& m_views;
};

std::unique_ptr<IRawDevelopmentHost> CreateWindowRawDevelopmentHost(CWorkspace& workspace) {
  return std::make_unique<CWindowRawDevelopmentHost>(workspace);
}
