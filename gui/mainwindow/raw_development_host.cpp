// The main window's side of the RAW development window.
#include "windows/rawdevelopment/raw_development_window.h"

#include "mainwindow/window_hosts.h"
#include "mainwindow/window_settings.h"
#include "windows/hdroperator/hdr_operator_dock.h"

class CWindowRawDevelopmentHost : public IRawDevelopmentHost {
 public:
  CWindowRawDevelopmentHost(CWindowSettings& dialogs, IHDROperatorDock* const& operatorDock)
      : m_dialogs(dialogs), m_operatorDock(operatorDock) {}
  std::optional<SDeGhostControls> operatorDeGhost() const override {
    return m_operatorDock ? m_operatorDock->deGhostControls() : std::nullopt;
  }
  void syncOperatorDock() override {
    if (m_operatorDock) m_operatorDock->syncFromRawDevelopmentWindow();
  }
  QString selectCalibrationFrame(const QString& title) override {
    return m_dialogs.selectCalibrationFrameFile(title);
  }

 private:
  CWindowSettings& m_dialogs;
  IHDROperatorDock* const& m_operatorDock;
};

std::unique_ptr<IRawDevelopmentHost> CreateWindowRawDevelopmentHost(CWindowSettings& dialogs,
                                                                    IHDROperatorDock* const& operatorDock) {
  return std::make_unique<CWindowRawDevelopmentHost>(dialogs, operatorDock);
}
