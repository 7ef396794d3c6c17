// Opening images and series: the forwarders to the open controller
// (open_controller.h), the window's adoption of a loaded series, the
// stacking workflow's run, and the plug-in host's send-back.

#include <QCoreApplication>

#include "kit/pushbutton.h"
#include "mainwindow/image_stacking.h"
#include "mainwindow/main_window_files.h"
#include "mainwindow/main_window_internal.h"
#include "mainwindow/open_controller.h"
#include "mainwindow/series_link.h"
#include "postprocessing/pp_dock.h"
#include "services/app_services.h"
#include "windows/options/options_window.h"

bool HDRMainWindow::loadImage(const QString& FilePath, bool bForceNewProject) {
  return m_pOpen->loadImage(FilePath, bForceNewProject);
}
bool HDRMainWindow::loadImageFromAction(const QString& FilePath, bool bForceNewProject) {
  return m_pOpen->loadImageFromAction(FilePath, bForceNewProject);
}
bool HDRMainWindow::loadExposureLatitudeFromAction(const QStringList& FilePaths, bool bForceNewProject) {
  return m_pOpen->loadExposureLatitudeFromAction(FilePaths, bForceNewProject);
}
bool HDRMainWindow::loadExposureLatitude(const QStringList& FilePaths, bool bForceNewProject) {
  return m_pOpen->loadExposureLatitude(FilePaths, bForceNewProject);
}
bool HDRMainWindow::loadExposureLatitudeVecSExp(VecSExp& vSExp, bool bForceNewProject) {
  return m_pOpen->loadExposureLatitudeVecSExp(vSExp, bForceNewProject);
}
void HDRMainWindow::loadAndStackImages() { m_pOpen->loadAndStackImages(); }
void HDRMainWindow::loadReplaceImageFromAction() { m_pOpen->loadReplaceImageFromAction(); }
void HDRMainWindow::loadVideoExposureLatitudeFromAction(bool forceNewProject) {
  (void)forceNewProject;
  m_pOpen->loadVideoExposureLatitudeFromAction();
}

QString HDRMainWindow::stackImages() {
  return RunImageStacking(*this, m_views.options, *m_pProgress, m_sImageFileFilter);
}

// The loaded series becomes the window's: the start is handled, the docks,
// actions and title follow and the history records the images.
void HDRMainWindow::adoptSeries(std::unique_ptr<ISeriesLink> loaded) {
  m_bStartHandled = true;
  m_pExposureSeries = std::move(loaded);
  m_pProcessing->createSeriesIfNeeded();
  m_pExposureSeries->HasCalculationStateChanged(true);
  updateActionsAfterLoad(false, false);
  updateWindowTitle();
  addHistoryEntry(false);
}

// --- The plug-in host ---------------------------------------------------------------------

void HDRMainWindow::setImportApplication(const QString& application, const QString& pluginType) {
  m_sImportApplication = application;
  if (m_views.postProcessingDock) m_views.postProcessingDock->SetExportButtonsVisible(application, pluginType);
  if (m_views.operatorDock) m_views.operatorDock->setExportButtonsVisible(application, pluginType);
  MainWindowLog(QStringLiteral("Set ImportApplication: ") + application);
}

void HDRMainWindow::sendResultToHostApplication() {
  int editor = -1;
  if (m_sImportApplication == QLatin1String("Photoshop")) editor = 1;
  else if (m_sImportApplication == QLatin1String("Lightroom")) editor = 2;
  else if (m_sImportApplication == QLatin1String("Photoshop Elements")) editor = 3;
  if (editor < 0) return;
  const bool previewBefore = m_pRuntime->m_bPreviewMode;
  m_views.preview->saveZoomAndScroll();
  if (previewBefore) m_views.preview->togglePreviewMode();
  if (m_views.options) m_views.options->setExternalEditorIndex(editor);
  sendResultImageTo();
  if (m_pRuntime->m_bPreviewMode != previewBefore) m_views.preview->togglePreviewMode();
  m_views.preview->restoreZoomAndScroll();
}
