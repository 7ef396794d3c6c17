// The main window's side of the RAW development window.
#include "windows/rawdevelopment/raw_development_window.h"

#include "mainwindow/main_window.h"
#include "windows/hdroperator/hdr_operator_dock.h"

class CWindowRawDevelopmentHost : public IRawDevelopmentHost {
 public:
  explicit CWindowRawDevelopmentHost(HDRMainWindow& window) : w(window) {}
  HDROperatorDockWidget* operatorDock() const override {
    return dynamic_cast<HDROperatorDockWidget*>(w.m_pHDROperatorDock);
  }
  void syncOperatorDock() override {
    if (w.m_pHDROperatorDock) w.m_pHDROperatorDock->syncFromRawDevelopmentWindow();
  }
  QString selectCalibrationFrame(const QString& title) override { return w.selectCalibrationFrameFile(title); }

 private:
  HDRMainWindow& w;
};

std::unique_ptr<IRawDevelopmentHost> CreateWindowRawDevelopmentHost(HDRMainWindow& window) {
  return std::make_unique<CWindowRawDevelopmentHost>(window);
}
