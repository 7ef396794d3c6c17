// The window's side of the interfaces its controllers receive
// (controller_host.h, main_window_shell.h): the few things they reach of it.

#include "files/result_writer.h"
#include "mainwindow/main_window_files.h"
#include "mainwindow/main_window_internal.h"
#include "mainwindow/processing_controller.h"
#include "mainwindow/series_link.h"
#include "series/open_request.h"
#include "windows/exposure/exposure_dock.h"

bool HDRMainWindow::refuseInFilterMode(int kind) {
  if (!isFilterMode()) return false;
  showFilterModeMessage(kind);
  return true;
}

uint16_t* HDRMainWindow::finishedImageData(int* width, int* height) const {
  return getPostProcessingImageData(width, height);
}

SWorkingImage HDRMainWindow::workingImage() const {
  return m_pProcessing ? m_pProcessing->workingImage() : SWorkingImage();
}

bool HDRMainWindow::previewModeOn() const { return m_pRuntime->m_bPreviewMode; }

bool HDRMainWindow::tilePreviewsRunning() const {
  return m_actions.postProcessing && m_actions.postProcessing->isChecked();
}

SResultSaveRequest HDRMainWindow::resultSaveRequest(const QString& path, const QString& masterPath) const {
  return WindowSaveRequest(*this, path, masterPath);
}

void HDRMainWindow::inform(const QString& title, const QString& text, const QString& button) {
  information(title, text, button);
}

bool HDRMainWindow::ask(const QString& title, const QString& text, bool acceptDefault) {
  return askYesNo(title, text, acceptDefault);
}

QString HDRMainWindow::lastFileFilter(bool video) const {
  return video ? loadLastVideoFileFilter() : loadLastFileFilter();
}

void HDRMainWindow::rememberFileFilter(const QString& filter, bool video) {
  if (video) saveLastVideoFileFilter(filter);
  else saveLastFileFilter(filter);
}

void HDRMainWindow::syncOperatorDock() { m_views.operatorDock->syncFromRawDevelopmentWindow(); }

SSeriesCalculation HDRMainWindow::seriesCalculation() const { return m_pProcessing->calculationValues(); }

void HDRMainWindow::keepUndoLevel() {
  m_pUndo->saveUndoLevel();
  m_pUndo->ensureUndoSpace(true);
}

void HDRMainWindow::noteVideoLoaded(const QString& video) {
  m_bVideoIsLoaded = true;
  m_sVideoFilePath = video;
}

void HDRMainWindow::forgetVideo() {
  m_bVideoIsLoaded = false;
  m_sVideoFilePath.clear();
}

void HDRMainWindow::forgetHandOver() {
  m_bExampleProjectLoaded = false;
  m_sSourcePath.clear();
  m_sExportImage.clear();
  m_sPluginType.clear();
  m_sImportPath.clear();
  m_sExportPath.clear();
  setImportApplication(QStringLiteral("none"), QString());
}

void HDRMainWindow::forgetProjectFile() {
  m_pProject->clearProjectPath();
  m_pUndo->forgetLevels();
}

void HDRMainWindow::setSeries(std::unique_ptr<ISeriesLink> series) { m_pExposureSeries = std::move(series); }
