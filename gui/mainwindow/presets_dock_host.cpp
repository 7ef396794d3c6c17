#include "mainwindow/presets_dock_host.h"

#include "files/result_writer.h"
#include "kit/gui_services.h"
#include "kit/hdrslider.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "mainwindow/children.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_files.h"
#include "mainwindow/processing_controller.h"
#include "mainwindow/series_link.h"
#include "postprocessing/pp_dock.h"
#include "windows/variantbrowser/variant_browser.h"
#include "windows/presets/preset_gallery.h"
#include "presets/preset_files.h"

bool CMainWindowPresetsHost::previewSource(SPreviewSource* source) const {
  ISeriesLink* series = m_window.series();
  if (!series || !series->previewRgb48()) return false;
  source->pRgb48 = series->previewRgb48();
  source->iWidth = series->previewWidth();
  source->iHeight = series->previewHeight();
  source->iFullWidth = series->width();
  source->iFullHeight = series->height();
  source->values = m_window.processing().renderValues();
  return true;
}

void CMainWindowPresetsHost::addToCounter(const QString& counter, int value) {
  m_window.addToCounter(counter, value);
}
bool CMainWindowPresetsHost::isAddonLoaded(int slot) const { return m_window.isAddonLoaded(slot); }
QString CMainWindowPresetsHost::addonPresets(int slot) const { return m_window.getAddonPresets(slot); }
QString CMainWindowPresetsHost::addonPPXml(int slot) const { return m_window.getAddonPPXml(slot); }

QString CMainWindowPresetsHost::userFolder() const {
  const QString folder = m_window.userFolderPath();
  return folder.isEmpty() ? Presets::UserFolder() : folder;
}

QString CMainWindowPresetsHost::lastDialogPath() const {
  return m_window.loadLastDialogPath(QStringLiteral("lastDialogPath"));
}

QString CMainWindowPresetsHost::resultsPath() const { return StandardPath(m_window.settings(), eResultsPath); }

QString CMainWindowPresetsHost::presetsPath() const { return StandardPath(m_window.settings(), ePresetsPath); }

void CMainWindowPresetsHost::setPostProcessingIntensity(float relative) {
  if (m_views.postProcessingDock) m_views.postProcessingDock->SetPostProcessingIntensity(relative);
}

const uint16_t* CMainWindowPresetsHost::currentImage(int* width, int* height) const {
  return m_window.getCurrentImageData(width, height);
}

const uint16_t* CMainWindowPresetsHost::masterImage(int* width, int* height) const {
  return m_window.getMasterImageData(width, height);
}

QString CMainWindowPresetsHost::cameraModel() const {
  ISeriesLink* series = m_window.series();
  return series && series->master() ? series->master()->GetModel() : QString();
}

QString CMainWindowPresetsHost::homepageUrl() const { return m_window.getHomepageUrl(); }

int CMainWindowPresetsHost::cameraIso() const {
  ISeriesLink* series = m_window.series();
  return series && series->master() ? int(series->master()->m_iISO) : 0;
}

bool CMainWindowPresetsHost::isPreviewMode() const { return m_window.runtimeSettings().m_bPreviewMode; }

void CMainWindowPresetsHost::togglePreviewMode() {
  if (m_views.preview) m_views.preview->togglePreviewMode();
}

void CMainWindowPresetsHost::saveZoomAndScroll() {
  if (m_views.preview) m_views.preview->saveZoomAndScroll();
}

void CMainWindowPresetsHost::restoreZoomAndScroll() {
  if (m_views.preview) m_views.preview->restoreZoomAndScroll();
}

bool CMainWindowPresetsHost::writeImage(const QString& path, const uint16_t* rgb48, int width, int height) {
  return writeResult(WindowSaveRequest(m_window, path), rgb48, width, height).bWritten;
}

int CMainWindowPresetsHost::runBrowser(const std::vector<SBrowserPreview>& previews, const QStringList& names,
                                       int current) {
  // The program's one browser; without it a browser of its own.
  if (!m_views.variantBrowser) return RunVariantBrowser(previews, names, current);
  return m_views.variantBrowser->run(previews, names, current);
}

bool CMainWindowPresetsHost::openUrl(const QUrl& url) { return CDesktopUrlOpener().openUrl(url); }

namespace {
// The dock owns its host through this holder.
class CProgramPresetsDock : public HDRPresetsDockWidget {
 public:
  CProgramPresetsDock(QWidget* parent, const QString& title, std::unique_ptr<IPresetsHost> host)
      : HDRPresetsDockWidget(title, parent, Qt::WindowFlags(), *host), m_host(std::move(host)) {}

 private:
  std::unique_ptr<IPresetsHost> m_host;
};
}  // namespace

HDRPresetsDockWidget* CreateProgramPresetsDock(QWidget* parent, const QString& title, HDRMainWindow& window,
                                               const SWindowViews& views) {
  return new CProgramPresetsDock(parent, title, std::make_unique<CMainWindowPresetsHost>(window, views));
}
