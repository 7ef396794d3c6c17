#include "mainwindow/window_links.h"

#include <QAction>
#include <QCoreApplication>

#include <algorithm>

#include "core/parameters.h"
#include "instance/hand_over_file.h"
#include "mainwindow/controller_host.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_log.h"
#include "mainwindow/open_controller.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/series_edits.h"
#include "mainwindow/tool_window_runs.h"
#include "mainwindow/progress_scope.h"
#include "mainwindow/series_link.h"
#include "mainwindow/undo_controller.h"
#include "mainwindow/work_session.h"
#include "mainwindow/display_stage.h"
#include "mainwindow/window_actions.h"
#include "mainwindow/window_hosts.h"
#include "windows/common/window_views.h"
#include "options/options_store.h"
#include "postprocessing/pp_dock_interface.h"
#include "series/exposure_series.h"
#include "windows/batch/batch.h"
#include "windows/rawdevelopment/rawdevelopment.h"
#include "windows/style/style.h"
#include "windows/timeline/timeline.h"

namespace {
QString TrMessage(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }
}  // namespace

// --- The post-processing run's main window ------------------------------------------------

void CPostProcessingLink::centerPreviewOnce() { m_p.window.centerPreviewOnce(); }
void CPostProcessingLink::enableSaveAction() { SetProjectUnsaved(*m_p.saveProject, m_p.work, true); }
int CPostProcessingLink::incrementChangeCounter() { return m_p.changes.incrementChangeCounter(); }
void CPostProcessingLink::deselectTimeline() { m_p.window.deselectTimeline(); }
void CPostProcessingLink::updateWindowTitle() { m_p.window.updateWindowTitle(); }
void CPostProcessingLink::finishPreviewChange(bool changed) {
  if (m_p.preview) m_p.preview->finishChange(changed);
}
void CPostProcessingLink::setPreviewChangePending(bool pending) {
  if (m_p.preview) m_p.preview->setChangePending(pending);
}
bool CPostProcessingLink::hasStatistics() const { return m_p.common.counting(); }
void CPostProcessingLink::addToCounter(const QString& counter, int value) { m_p.common.countUse(counter, value); }
void CPostProcessingLink::showCriticalError(const QString& title, const QString& text) {
  m_p.common.reportError(title, text);
}

// --- The widget kit's main window ------------------------------------------------------------

QWidget* CMainWindowLink::mainWindowWidget() { return &m_p.window; }
bool CMainWindowLink::isInfoActionChecked() const { return m_p.info && m_p.info->isChecked(); }
void CMainWindowLink::setInfoActionChecked(bool checked) { m_p.window.setInfoActionChecked(checked); }
void CMainWindowLink::setActiveSliderName(const QString& name) {
  if (m_p.preview) m_p.preview->setActiveSliderName(name);
}
void CMainWindowLink::setPressedSliderButtonName(const QString& text) {
  if (m_p.preview) m_p.preview->setPressedSliderButtonName(text);
}
// The own-colour choice of the style menu: the interface style window run
// modally on the stored values; discarding returns them unchanged.
void CMainWindowLink::runStyleSelectWindow(int& colour, bool& rounded) {
  if (m_p.styleSelect) m_p.styleSelect->chooseStyle(colour, rounded);
}

// --- The preview's owner -----------------------------------------------------------------------

void CPreviewOwner::previewModeToggled(bool previewMode) { m_p.postProcessing.previewModeToggled(previewMode); }
void CPreviewOwner::OnImageCrop() { m_p.toolRuns.cropFromWindow(); }
void CPreviewOwner::Mirror() { m_p.series.mirror(); }
void CPreviewOwner::Flip() { m_p.series.flip(); }
void CPreviewOwner::RotateLeft() { m_p.series.rotateLeft(); }
void CPreviewOwner::RotateRight() { m_p.series.rotateRight(); }
QPixmap CPreviewOwner::getSwapPixmap() { return m_p.display.swapPixmap(); }
QPixmap CPreviewOwner::getDisplayedPixmap() { return m_p.display.displayedPixmap(); }

void CPreviewOwner::previewChangeFinished() {
  SetProjectUnsaved(*m_p.saveProject, m_p.session, true);
  if (m_p.changes.incrementChangeCounter() > 2) m_p.shell.deselectTimeline();
  m_p.shell.updateWindowTitle();
}

void CPreviewOwner::addToCounter(const QString& counter) { m_p.common.countUse(counter, 1); }

bool CPreviewOwner::statusSource(SStatus* s) const {
  const ISeriesLink* series = m_p.session.currentSeries();
  if (!series) return false;
  const CExposure* master = series->master();
  s->name = master ? master->FilePath : QString();
  if (!m_p.session.videoPath().isEmpty()) s->name = m_p.session.videoPath();
  s->exposures = series->exposureCount();
  s->width = series->width();
  s->height = series->height();
  const bool preview = m_p.session.runtime().m_bPreviewMode;
  s->shownWidth = preview ? series->previewWidth() : series->width();
  s->shownHeight = preview ? series->previewHeight() : series->height();
  s->iso = master ? master->m_iISO : -1;
  s->model = master ? master->m_strModel : QString();
  s->reduction = std::max(1, MP_UI_GetPreviewReduction());
  return true;
}

// The preview's zoom changed; the super-resolution panel follows it.
void CPreviewOwner::previewZoomChanged() {
  IPostProcessingDock* dock = m_p.postProcessingDock;
  if (!dock) return;
  dock->UpdateSRZoomSlider();
  dock->SRZoomSliderChanged();
}

// --- The message interpreter's target ------------------------------------------------------

bool CMessageTarget::batchWindowVisible() const { return m_p.batch && m_p.batch->isVisible(); }
bool CMessageTarget::calculationRunning() const { return m_p.common.progress().isActive(); }
bool CMessageTarget::isFilterMode() const { return m_p.session.isFilterMode(); }
void CMessageTarget::refuse(const QString& title, const QString& text) {
  m_p.common.inform(TrMessage(title.toUtf8().constData()), TrMessage(text.toUtf8().constData()), TrMessage("Ok"));
}
void CMessageTarget::showFilterModeMessage(int kind) { m_p.common.showFilterModeMessage(kind); }
// "Bildvorbereitung bei Import anzeigen" of the options window (on in a
// fresh program).
bool CMessageTarget::autoRawDevelopmentOnImport() const { return m_p.settings.values().autoRawDevOnImport; }
// Without the RAW development window there are no groups to keep.
void CMessageTarget::saveRawGroupStates() {
  if (IRawDevelopmentWindow* window = m_p.rawDevelopment) window->saveGroupStates();
}
void CMessageTarget::uncheckAllRawGroups() {
  if (IRawDevelopmentWindow* window = m_p.rawDevelopment) window->uncheckAllGroups();
}
void CMessageTarget::restoreRawGroupStates() {
  if (IRawDevelopmentWindow* window = m_p.rawDevelopment) window->restoreGroupStates();
}
void CMessageTarget::activateAndRaise() {
  m_p.window.activateWindow();
  m_p.window.raise();
}
void CMessageTarget::setStartHandled() { m_p.session.markStartHandled(); }
// Unsaved changes (a series whose save action is on) are replaced only
// when the user agrees, as on the menu, drop and open-shortcut paths.
bool CMessageTarget::keepUnsavedWork() {
  return m_p.session.currentSeries() && m_p.saveProject->isEnabled() && m_p.session.askDiscardChanges(1) == -1;
}
void CMessageTarget::openProject(const QString& path) { m_p.projectFiles.openProject(path); }
void CMessageTarget::loadImage(const QString& path) { m_p.open.loadImage(path, true); }
// The series holds one image: when a message named more, the user is told
// that only the first could be loaded.
void CMessageTarget::loadExposureLatitude(const QStringList& paths) {
  if (m_p.open.loadExposureLatitude(paths, true) && paths.size() > 1 && m_p.session.currentSeries() &&
      m_p.session.currentSeries()->exposureCount() < paths.size())
    m_p.common.inform(
        TrMessage("Info"),
        QCoreApplication::translate("CExposureSeries", "Die maximale Anzahl ladbarer Bilddateien ist erreicht."),
        TrMessage("Ok"));
}
void CMessageTarget::addToCounter(const QString& counter, int value) { m_p.common.countUse(counter, value); }
void CMessageTarget::setPluginType(const QString& type) { m_p.session.setPluginType(type); }
void CMessageTarget::takeHandOver(const SHandOver& h) {
  m_p.session.takeHandOver(h);
  m_p.shell.updateWindowTitle();
}
void CMessageTarget::log(const QString& line) { MainWindowLog(line); }
