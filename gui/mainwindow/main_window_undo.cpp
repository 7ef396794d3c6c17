// The main window's side of the undo levels: the undo controller's view of
// the window and the window's undo commands, which the controller carries.

#include <QIcon>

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
  CWindowUndoHost(HDRMainWindow& window, const SMainWindowViews& views) : w(window), m_views(views) {}
  ITimelineDock& timeline() override { return *m_views.timelineDock; }
  bool hasSeries() const override { return w.m_pExposureSeries != nullptr; }
  const uint16_t* currentImage(int* width, int* height) const override {
    return w.getCurrentImageData(width, height);
  }
  void hoverPreviewSize(int* width, int* height) const override {
    HDRMainWindow::getHoverPreviewSize(width, height);
  }
  SResultSaveRequest resultSaveRequest(const QString& path) const override { return WindowSaveRequest(w, path); }
  void setUndoAction(bool enabled, const QString& icon) override {
    m_views.getUndoAct->setEnabled(enabled);
    m_views.getUndoAct->setIcon(QIcon::fromTheme(icon, QIcon()));
  }
  void enableUndoAction() override { m_views.getUndoAct->setEnabled(true); }
  bool projectUnsaved() const override { return m_views.saveProjectAct->isEnabled(); }
  void setProjectUnsaved(bool unsaved) override { m_views.saveProjectAct->setEnabled(unsaved); }
  void closeWorkKeepingHandOver() override {
    const QString handOver[6] = {w.m_sImportApplication, w.m_sSourcePath, w.m_sExportImage,
                                 w.m_sPluginType,        w.m_sImportPath, w.m_sExportPath};
    w.m_pProjectHost->closeCurrentWork();
    w.m_sImportApplication = handOver[0];
    w.m_sSourcePath = handOver[1];
    w.m_sExportImage = handOver[2];
    w.m_sPluginType = handOver[3];
    w.m_sImportPath = handOver[4];
    w.m_sExportPath = handOver[5];
    // The reset handed the window back to the plain mode; the hand-over
    // buttons of a filter plug-in must show again.
    w.setImportApplication(w.m_sImportApplication, w.m_sPluginType);
  }
  void pausePreviews() override {
    m_bPaused = m_views.postProcessingAct->isChecked() && m_views.presetsDock;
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
  const SMainWindowViews& m_views;
  bool m_bPaused = false;
};

void HDRMainWindow::createUndoController() {
  m_pUndoHost = std::make_unique<CWindowUndoHost>(*this, m_views);
  m_pUndo = std::make_unique<CUndoController>(AppServices(), GUI::GuiServices(), *this, *m_pUndoHost, *m_pProject);
}

void HDRMainWindow::connectUndoActions() {
  connect(setUndoAct, &QAction::triggered, this, [this] { setUndo(); });
  connect(m_views.getUndoAct, &QAction::triggered, this, [this] { getUndo(); });
}

int HDRMainWindow::changeCounter() const { return m_pUndo->changeCounter(); }
int HDRMainWindow::incrementChangeCounter() { return m_pUndo->incrementChangeCounter(); }
QString HDRMainWindow::undoFolder(int level) const { return m_pUndo->undoFolder(level); }
void HDRMainWindow::setUndo() { m_pUndo->setUndo(); }
void HDRMainWindow::getUndo() { m_pUndo->getUndo(); }
void HDRMainWindow::clearUndo() { m_pUndo->clearUndo(); }
void HDRMainWindow::updateUndoMenu(int level) { m_pUndo->updateUndoMenu(level); }
void HDRMainWindow::saveUndoLevel() { m_pUndo->saveUndoLevel(); }
void HDRMainWindow::loadUndoLevel(int i) { m_pUndo->loadUndoLevel(i); }
void HDRMainWindow::ensureUndoSpace(bool ask) { m_pUndo->ensureUndoSpace(ask); }
void HDRMainWindow::recoverUndoLevels(const QString& dataFolder) { m_pUndo->recoverUndoLevels(dataFolder); }
