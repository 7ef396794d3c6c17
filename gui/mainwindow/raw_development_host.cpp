// The main window's side of the RAW development window.
#include "windows/rawdevelopment/raw_development_window.h"

#include "mainwindow/main_window.h"
#include "windows/hdroperator/hdr_operator_dock.h"

class CWindowRawDevelopmentHost : public IRawDevelopmentHost {
 public:
  CWindowRawDevelopmentHost(HDRMainWindow& window, const SWindowViews& views) : w(window), m_views(views) {}
  std::optional<SDeGhostControls> operatorDeGhost() const override {
    return m_views.operatorDock ? m_views.operatorDock->deGhostControls() : std::nullopt;
  }
  void syncOperatorDock() override {
    if (m_views.operatorDock) m_views.operatorDock->syncFromRawDevelopmentWindow();
  }
  QString selectCalibrationFrame(const QString& title) override { return w.selectCalibrationFrameFile(title); }

 private:
  HDRMainWindow& w;
  const SWindowViews& m_views;
};

std::unique_ptr<IRawDevelopmentHost> CreateWindowRawDevelopmentHost(HDRMainWindow& window,
                                                                    const SWindowViews& views) {
  return std::make_unique<CWindowRawDevelopmentHost>(window, views);
}
