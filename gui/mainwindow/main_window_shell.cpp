// The window's side of IMainWindowShell: the few things its controllers
// reach of it.

#include "files/result_writer.h"
#include "mainwindow/main_window_files.h"
#include "mainwindow/main_window_internal.h"
#include "mainwindow/series_link.h"

bool HDRMainWindow::refuseInFilterMode(int kind) {
  if (!isFilterMode()) return false;
  showFilterModeMessage(kind);
  return true;
}

uint16_t* HDRMainWindow::finishedImageData(int* width, int* height) const {
  return getPostProcessingImageData(width, height);
}

SWorkingImage HDRMainWindow::workingImage() const { return {workingBuffer(), workingWidth(), workingHeight()}; }

bool HDRMainWindow::previewModeOn() const { return m_pRuntime->m_bPreviewMode; }

bool HDRMainWindow::tilePreviewsRunning() const { return postProcessingAct && postProcessingAct->isChecked(); }

std::unique_ptr<IResultWriterHost> HDRMainWindow::resultWriter() const {
  return std::make_unique<CWindowResultWriterHost>(*this);
}

void HDRMainWindow::inform(const QString& title, const QString& text, const QString& button) {
  information(title, text, button);
}

bool HDRMainWindow::ask(const QString& title, const QString& text, bool acceptDefault) {
  return askYesNo(title, text, acceptDefault);
}

QString HDRMainWindow::lastFileFilter(bool video) const { return video ? loadLastVideoFileFilter() : loadLastFileFilter(); }

void HDRMainWindow::rememberFileFilter(const QString& filter, bool video) {
  if (video) saveLastVideoFileFilter(filter);
  else saveLastFileFilter(filter);
}

void HDRMainWindow::syncOperatorDock() { m_pHDROperatorDock->syncFromRawDevelopmentWindow(); }

void HDRMainWindow::keepUndoLevel() {
  saveUndoLevel();
  ensureUndoSpace(true);
}

void HDRMainWindow::noteVideoLoaded(const QString& video) {
  m_bVideoIsLoaded = true;
  m_sVideoFilePath = video;
}
