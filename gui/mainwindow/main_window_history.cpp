// The main window's side of the history: the history controller's view of
// the window and the window's history commands, which the controller
// carries (an entry's own questions are CHistoryStore's).

#include "mainwindow/children.h"
#include "mainwindow/history_controller.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_files.h"
#include "mainwindow/main_window_internal.h"
#include "services/app_services.h"
#include "project/history_store.h"
#include "windows/common/child_window.h"

class CWindowHistoryHost : public IHistoryHost {
 public:
  CWindowHistoryHost(HDRMainWindow& window, const SWindowViews& views, const SWindowActions& actions)
      : w(window), m_views(views), m_actions(actions) {}
  ISeriesLink* series() const override { return w.series(); }
  const uint16_t* currentImage(int* width, int* height) const override {
    return w.getCurrentImageData(width, height);
  }
  SResultSaveRequest resultSaveRequest(const QString& path) const override { return WindowSaveRequest(w, path); }
  IHistoryView* historyView() const override { return m_views.historyView; }
  void pausePreviews() override {
    m_bPaused = m_actions.postProcessing->isChecked() && m_views.presetsDock;
    if (m_bPaused) m_views.presetsDock->stopPreviewTimer();
  }
  void resumePreviews() override {
    if (m_bPaused) m_views.presetsDock->updatePreviews(true);
    m_bPaused = false;
  }
  void openImages(const QStringList& paths) override { w.loadExposureLatitude(paths, true); }

 private:
  HDRMainWindow& w;
  const SWindowViews& m_views;
  const SWindowActions& m_actions;
  bool m_bPaused = false;
};

void HDRMainWindow::createHistoryController() {
  m_pHistoryHost = std::make_unique<CWindowHistoryHost>(*this, m_views, m_actions);
  m_pHistory =
      std::make_unique<CHistoryController>(AppServices(), GUI::GuiServices(), *this, *m_pHistoryHost, *m_pProject);
}

QString HDRMainWindow::getHistoryFolderPath() const { return m_pHistory->historyFolder(); }
void HDRMainWindow::addHistoryEntry(bool isProject) { m_pHistory->addEntry(isProject); }
void HDRMainWindow::clearHistory() { CHistoryStore(getHistoryFolderPath()).clear(); }
void HDRMainWindow::CreateHistoryLists(QStringList* projectList, QStringList* imageList, bool wantProjectEntries,
                                       bool wantImageEntries, bool withProgress) {
  m_pHistory->createLists(projectList, imageList, wantProjectEntries, wantImageEntries, withProgress);
}
void HDRMainWindow::historyShow() { m_pHistory->show(); }
void HDRMainWindow::openHistoryEntry(const QString& entryFile) { m_pHistory->openEntry(entryFile); }
