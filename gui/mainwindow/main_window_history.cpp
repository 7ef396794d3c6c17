// The main window's history: an entry for every loaded image set and every
// saved project in the user folder's "History/", the clean-ups that follow
// each entry, the questions the history view asks, and reopening an entry.

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QSettings>

#include <vector>

#include "core/parameters.h"
#include "core/taskpool.h"
#include "files/result_writer.h"
#include "image/resample.h"
#include "mainwindow/children.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_files.h"
#include "mainwindow/main_window_internal.h"
#include "mainwindow/series_link.h"
#include "project/history_store.h"
#include "runtime/runtime_settings.h"
#include "series/exposure_series.h"

namespace {

CHistoryStore Store(const HDRMainWindow& window) { return CHistoryStore(window.getHistoryFolderPath()); }

std::function<void(const QString&)> LogSink() {
  if (MP_UI_GetLogging() == 0) return nullptr;
  return [](const QString& line) { MainWindowLog(line); };
}

}  // namespace

QString HDRMainWindow::getHistoryFolderPath() const { return m_sUserFolder + QStringLiteral("History/"); }

int HDRMainWindow::readHistoryIndex() const { return Store(*this).readIndex(); }

void HDRMainWindow::writeHistoryIndex(int index) { Store(*this).writeIndex(index); }

void HDRMainWindow::addHistoryEntry(bool isProject) {
  if (MP_UI_GetBatchMode() != 0 || MP_UI_GetHistoryEnabled() != 1) return;
  const CHistoryStore store = Store(*this);
  SHistoryEntryData data;
  data.bIsProject = isProject;
  data.strProjectPath = m_sProjectPath;
  if (m_pExposureSeries) {
    data.bHasSeries = true;
    const QString automatic = QCoreApplication::translate("CExposureSeries", "Automatic exposure");
    for (int i = 0; i < m_pExposureSeries->exposureCount(); ++i) {
      const CExposure* e = m_pExposureSeries->exposure(i);
      if (!e || e->Synthetic || e->GetFilePath().contains(automatic)) continue;
      data.images << e->GetFilePath();
    }
    if (const CExposure* master = m_pExposureSeries->master()) {
      data.bHasMaster = true;
      data.strCamera = CExposureSeries::GetCameraName(false);
      data.uWidth = unsigned(std::max(master->m_iWidth, 0));
      data.uHeight = unsigned(std::max(master->m_iHeight, 0));
    }
  }
  const int n = store.writeEntry(data, QDateTime::currentDateTime());
  if (n > 0 && m_pExposureSeries) {
    int w = 0, h = 0;
    const uint16_t* source = getCurrentImageData(&w, &h);
    int tw = 0, th = 0;
    CHistoryStore::previewSize(w, h, &tw, &th);
    if (source && tw > 0 && th > 0) {
      std::vector<uint16_t> preview;
      bool allocated = true;
      try {
        preview.resize(size_t(tw) * size_t(th) * 3);
      } catch (const std::bad_alloc&) {
        allocated = false;  // the entry stays without a preview
      }
      if (allocated) {
        MP_MT_zoomPictureRect(float(tw), float(th), float(tw), float(w), float(h), 0.0f, 0.0f, float(w), float(h),
                              source, preview.data());
        const CWindowResultWriterHost host(*this);
        writeResultImage(store.previewWriteName(n), preview.data(), 100, false, nullptr, tw, th, QString(),
                         nullptr, host);
      }
    }
  }
  removeDuplicateHistoryEntries(readHistoryIndex());
  CleanupHistoryEntries();
  if (auto* view = dynamic_cast<IHistoryView*>(m_pHistoryView)) view->invalidatePage(isProject);
}

void HDRMainWindow::removeDuplicateHistoryEntries(int n) { Store(*this).removeDuplicates(n); }

void HDRMainWindow::CleanupHistoryEntries() { Store(*this).cleanup(LogSink()); }

void HDRMainWindow::clearHistory() { Store(*this).clear(); }

void HDRMainWindow::CreateHistoryLists(QStringList* projectList, QStringList* imageList, bool wantProjectEntries,
                                       bool wantImageEntries, bool withProgress) {
  const CHistoryStore store = Store(*this);
  if (!withProgress) {
    store.createLists(projectList, imageList, wantProjectEntries, wantImageEntries, nullptr, LogSink());
    return;
  }
  CProgressScope scope(*this, 1, 125);
  m_pProgress->addStep(27, false);
  m_pProgress->setTitle(QCoreApplication::translate("ProgressWindowTitle", "Verlauf aktualisieren"));
  store.createLists(projectList, imageList, wantProjectEntries, wantImageEntries,
                    [this](float v) { m_pProgress->setValue(27, v); }, LogSink());
}

bool HDRMainWindow::isHistoryEntryValid(const QString& entryFile) const { return CHistoryStore::isValid(entryFile); }

bool HDRMainWindow::isHistoryEntryValidAt(int n) const { return Store(*this).isValidAt(n); }

bool HDRMainWindow::isHistoryProject(int n) const { return Store(*this).isProject(n); }

QString HDRMainWindow::getHistoryDateTime(const QString& f) const { return CHistoryStore::dateTime(f); }
int HDRMainWindow::getHistoryImageCount(const QString& f) const { return CHistoryStore::imageCount(f); }
int HDRMainWindow::getHistoryDayNumber(const QString& f) const { return CHistoryStore::dayNumber(f); }
QString HDRMainWindow::getHistoryCameraData(const QString& f) const { return CHistoryStore::cameraData(f); }
unsigned HDRMainWindow::getHistoryWidth(const QString& f) const { return CHistoryStore::width(f); }
unsigned HDRMainWindow::getHistoryHeight(const QString& f) const { return CHistoryStore::height(f); }
QString HDRMainWindow::getHistoryProjectPath(const QString& f) const { return CHistoryStore::projectPath(f); }
QStringList HDRMainWindow::getHistoryImagePaths(const QString& f) const { return CHistoryStore::imagePaths(f); }

void HDRMainWindow::historyShow() {
  if (isFilterMode()) {
    showFilterModeMessage(3);
    return;
  }
  addToCounter(QStringLiteral("m_iHistoryBrowserOpened"), 1);
  const bool pp = postProcessingAct->isChecked();
  if (pp && m_pPresetsDockWidget) m_pPresetsDockWidget->stopPreviewTimer();
  if (m_pHistoryView) m_pHistoryView->Show();
  const auto* view = dynamic_cast<IHistoryView*>(m_pHistoryView);
  const QString chosen = view ? view->getSelectedEntry() : QString();
  if (!chosen.isEmpty()) {
    openHistoryEntry(chosen);
    return;
  }
  if (pp && m_pPresetsDockWidget) m_pPresetsDockWidget->updatePreviews(true);
}

void HDRMainWindow::openHistoryEntry(const QString& entryFile) {
  MP_UI_SetHistoryEnabled(0);
  const QSettings entry(entryFile, QSettings::IniFormat);
  if (entry.value(QStringLiteral("IsProject"), false).toBool()) {
    openProject(CHistoryStore::projectPath(entryFile));
  } else {
    const QStringList images = CHistoryStore::imagePaths(entryFile);
    if (!images.isEmpty()) loadExposureLatitude(images, true);
  }
  MP_UI_SetHistoryEnabled(1);
}
