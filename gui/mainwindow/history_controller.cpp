#include "mainwindow/history_controller.h"
#include "core/settings_file.h"
#include "mainwindow/controller_host.h"
#include "mainwindow/main_window_log.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSettings>

#include <algorithm>
#include <new>
#include <vector>

#include "core/parameters.h"
#include "files/result_writer.h"
#include "image/resample.h"
#include "mainwindow/children.h"
#include "mainwindow/progress_scope.h"
#include "mainwindow/project_controller.h"
#include "mainwindow/series_link.h"
#include "project/history_store.h"
#include "windows/historyview/historyview.h"
#include "series/exposure_series.h"
#include "services/app_services.h"

namespace {

std::function<void(const QString&)> LogSink() {
  if (MP_UI_GetLogging() == 0) return nullptr;
  return [](const QString& line) { MainWindowLog(line); };
}

}  // namespace

CHistoryController::CHistoryController(SAppServices& app, const GUI::SGuiServices& gui, IControllerHost& common,
                                       IHistoryHost& host, CProjectController& project)
    : m_app(app), m_gui(gui), m_common(common), m_host(host), m_project(project) {}

QString CHistoryController::historyFolder() const { return m_common.userFolder() + QStringLiteral("History/"); }

void CHistoryController::addEntry(bool isProject) {
  if (MP_UI_GetBatchMode() != 0 || MP_UI_GetHistoryEnabled() != 1) return;
  const CHistoryStore store(historyFolder());
  SHistoryEntryData data;
  data.bIsProject = isProject;
  data.strProjectPath = m_project.projectPath();
  const ISeriesLink* series = m_host.series();
  if (series) {
    data.bHasSeries = true;
    const QString automatic = QCoreApplication::translate("CExposureSeries", "Automatic exposure");
    for (int i = 0; i < series->exposureCount(); ++i) {
      const CExposure* e = series->exposure(i);
      if (!e || e->Synthetic || e->GetFilePath().contains(automatic)) continue;
      data.images << e->GetFilePath();
    }
    if (const CExposure* master = series->master()) {
      data.bHasMaster = true;
      data.strCamera = CExposureSeries::GetCameraName(false);
      data.uWidth = unsigned(std::max(master->m_iWidth, 0));
      data.uHeight = unsigned(std::max(master->m_iHeight, 0));
    }
  }
  const int n = store.writeEntry(data, QDateTime::currentDateTime());
  if (n > 0 && series) {
    int w = 0, h = 0;
    const uint16_t* source = m_host.currentImage(&w, &h);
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
        writeResult(m_host.resultSaveRequest(store.previewWriteName(n)), preview.data(), tw, th);
      }
    }
  }
  removeDuplicates(store.readIndex());
  cleanup();
  if (IHistoryView* view = m_host.historyView()) view->invalidatePage(isProject);
}

void CHistoryController::removeDuplicates(int n) { CHistoryStore(historyFolder()).removeDuplicates(n); }

void CHistoryController::cleanup() { CHistoryStore(historyFolder()).cleanup(LogSink()); }

void CHistoryController::createLists(QStringList* projectList, QStringList* imageList, bool wantProjectEntries,
                                     bool wantImageEntries, bool withProgress) {
  const CHistoryStore store(historyFolder());
  if (!withProgress) {
    store.createLists(projectList, imageList, wantProjectEntries, wantImageEntries, nullptr, LogSink());
    return;
  }
  CProgressLinkScope scope(m_common.progress(), 1, 125);
  IProgressLink& progress = scope.progress();
  progress.addStep(27, false);
  progress.setTitle(QCoreApplication::translate("ProgressWindowTitle", "Verlauf aktualisieren"));
  store.createLists(
      projectList, imageList, wantProjectEntries, wantImageEntries,
      [&progress](float v) { progress.setValue(27, v); }, LogSink());
}

void CHistoryController::show() {
  if (m_common.refuseInFilterMode(3)) return;
  m_app.mainWindow().addToCounter(QStringLiteral("m_iHistoryBrowserOpened"), 1);
  m_host.pausePreviews();
  IHistoryView* view = m_host.historyView();
  if (view) view->run();
  const QString chosen = view ? view->getSelectedEntry() : QString();
  if (!chosen.isEmpty()) {
    openEntry(chosen);
    return;
  }
  m_host.resumePreviews();
}

void CHistoryController::openEntry(const QString& entryFile) {
  MP_UI_SetHistoryEnabled(0);
  const CReadOnlySettings entry(entryFile);
  if (entry.value(QStringLiteral("IsProject"), false).toBool()) {
    m_project.openProject(CHistoryStore::projectPath(entryFile));
  } else {
    const QStringList images = CHistoryStore::imagePaths(entryFile);
    if (!images.isEmpty()) m_host.openImages(images);
  }
  MP_UI_SetHistoryEnabled(1);
}
