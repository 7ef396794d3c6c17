#include "mainwindow/work_session.h"

#include <QAction>
#include <QCoreApplication>

#include "instance/hand_over_file.h"
#include "mainwindow/controller_host.h"
#include "mainwindow/main_window_log.h"
#include "options/options_store.h"
#include "postprocessing/pp_dock_interface.h"
#include "services/app_services.h"
#include "windows/common/series.h"
#include "windows/common/window_views.h"
#include "windows/hdroperator/hdroperator.h"

namespace {
QString Tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }
}  // namespace

CWorkSession::CWorkSession(IControllerHost& common, const COptionsStore& settings, const SWindowViews& views)
    : m_common(common), m_settings(settings), m_views(views) {}

CWorkSession::~CWorkSession() = default;

void CWorkSession::setSeries(std::unique_ptr<ISeriesLink> series) { m_pSeries = std::move(series); }

int CWorkSession::askDiscardChanges(int) {
  if (!m_bChanged || m_bExampleProject || !m_settings.values().autoSafeBox) return 0;
  return m_common.ask(Tr("Warnung"), Tr("Wollen Sie Ihre aktuellen Bearbeitungsstand verwerfen?"), false) ? 1 : -1;
}

void CWorkSession::noteVideoLoaded(const QString& video) {
  m_bVideoLoaded = true;
  m_sVideoPath = video;
}

void CWorkSession::forgetVideo() {
  m_bVideoLoaded = false;
  m_sVideoPath.clear();
}

void CWorkSession::forgetHandOver() {
  m_bExampleProject = false;
  m_sSourcePath.clear();
  m_sExportImage.clear();
  m_sPluginType.clear();
  m_sImportPath.clear();
  m_sExportPath.clear();
  setImportApplication(QStringLiteral("none"), QString());
}

void CWorkSession::takeHandOver(const SHandOver& h) {
  m_sSourcePath = h.sourcePath;
  m_sExportImage = h.exportImage;
  m_sImportPath = h.importPath;
  m_sExportPath = h.exportPath;
  setImportApplication(h.sourceApplication, h.pluginType);
}

void CWorkSession::setImportApplication(const QString& application, const QString& pluginType) {
  m_sImportApplication = application;
  if (m_views.postProcessingDock) m_views.postProcessingDock->SetExportButtonsVisible(application, pluginType);
  if (m_views.operatorDock) m_views.operatorDock->setExportButtonsVisible(application, pluginType);
  MainWindowLog(QStringLiteral("Set ImportApplication: ") + application);
}

void CWorkSession::keepHandOverAround(const std::function<void()>& work) {
  const QString handOver[6] = {m_sImportApplication, m_sSourcePath, m_sExportImage,
                               m_sPluginType,        m_sImportPath, m_sExportPath};
  work();
  m_sImportApplication = handOver[0];
  m_sSourcePath = handOver[1];
  m_sExportImage = handOver[2];
  m_sPluginType = handOver[3];
  m_sImportPath = handOver[4];
  m_sExportPath = handOver[5];
  // The reset handed the window back to the plain mode; the hand-over
  // buttons of a filter plug-in must show again.
  setImportApplication(m_sImportApplication, m_sPluginType);
}

void SetProjectUnsaved(QAction& saveProject, IOpenWork& work, bool unsaved) {
  saveProject.setEnabled(unsaved);
  if (unsaved) work.noteChange();
  else work.markWorkUnchanged();
}
