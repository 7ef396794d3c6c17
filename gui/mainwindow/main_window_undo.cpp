// The main window's side of the undo levels: the undo controller's view of
// the window and the window's undo commands, which the controller carries.

#include <QIcon>

#include <functional>

#include "mainwindow/children.h"
#include "windows/common/child_window.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_files.h"
#include "mainwindow/main_window_internal.h"
#include "services/app_services.h"
#include "mainwindow/series_link.h"
#include "mainwindow/undo_controller.h"

class CWindowUndoHost : public IUndoHost {
 public:
  // `closeKeepingHandOver`: the window's reset of the open work that keeps
  // a filter plug-in's hand-over.
  CWindowUndoHost(HDRMainWindow& window, const SWindowViews& views, const SWindowActions& actions,
                  std::function<void()> closeKeepingHandOver)
      : w(window), m_views(views), m_actions(actions), m_closeKeepingHandOver(std::move(closeKeepingHandOver)) {}
  ITimelineDock& timeline() override { return *m_views.timelineDock; }
  bool hasSeries() const override { return w.series() != nullptr; }
  const uint16_t* currentImage(int* width, int* height) const override {
    return w.getCurrentImageData(width, height);
  }
  void hoverPreviewSize(int* width, int* height) const override {
    HDRMainWindow::getHoverPreviewSize(width, height);
  }
  SResultSaveRequest resultSaveRequest(const QString& path) const override { return WindowSaveRequest(w, path); }
  void setUndoAction(bool enabled, const QString& icon) override {
    m_actions.getUndo->setEnabled(enabled);
    m_actions.getUndo->setIcon(QIcon::fromTheme(icon, QIcon()));
  }
  void enableUndoAction() override { m_actions.getUndo->setEnabled(true); }
  bool projectUnsaved() const override { return m_actions.saveProject->isEnabled(); }
  void setProjectUnsaved(bool unsaved) override { m_actions.saveProject->setEnabled(unsaved); }
  void closeWorkKeepingHandOver() override { m_closeKeepingHandOver(); }
  void pausePreviews() override {
    m_bPaused = m_actions.postProcessing->isChecked() && m_views.presetsDock;
    if (m_bPaused) m_views.presetsDock->stopPreviewTimer();
  }
  void resumePreviews() override {
    if (m_bPaused) m_views.presetsDock->updatePreviews(true);
    m_bPaused = false;
  }
  int maxUndoLevels() const override { return UndoAmount(w.settings()); }
  double minFreeUndoSpaceGB() const override { return w.settings().undoSafetyMem; }
  bool securityQueries() const override { return w.settings().autoSafeBox; }

 private:
  HDRMainWindow& w;
  const SWindowViews& m_views;
  const SWindowActions& m_actions;
  std::function<void()> m_closeKeepingHandOver;
  bool m_bPaused = false;
};

void HDRMainWindow::createUndoController() {
  m_pUndoHost = std::make_unique<CWindowUndoHost>(*this, m_views, m_actions, [this] {
    const QString handOver[6] = {m_sImportApplication, m_sSourcePath, m_sExportImage,
                                 m_sPluginType,        m_sImportPath, m_sExportPath};
    m_pProjectHost->closeCurrentWork();
    m_sImportApplication = handOver[0];
    m_sSourcePath = handOver[1];
    m_sExportImage = handOver[2];
    m_sPluginType = handOver[3];
    m_sImportPath = handOver[4];
    m_sExportPath = handOver[5];
    // The reset handed the window back to the plain mode; the hand-over
    // buttons of a filter plug-in must show again.
    setImportApplication(m_sImportApplication, m_sPluginType);
  });
  m_pUndo = std::make_unique<CUndoController>(AppServices(), GUI::GuiServices(), *this, *m_pUndoHost, *m_pProject);
}

void HDRMainWindow::connectUndoActions() {
  connect(m_actions.setUndo, &QAction::triggered, this, [this] { setUndo(); });
  connect(m_actions.getUndo, &QAction::triggered, this, [this] { getUndo(); });
}

int HDRMainWindow::incrementChangeCounter() { return m_pUndo->incrementChangeCounter(); }
void HDRMainWindow::setUndo() { m_pUndo->setUndo(); }
void HDRMainWindow::getUndo() { m_pUndo->getUndo(); }
void HDRMainWindow::clearUndo() { m_pUndo->clearUndo(); }
