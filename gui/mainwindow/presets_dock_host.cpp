#include "mainwindow/presets_dock_host.h"

#include "files/result_writer.h"
#include "kit/gui_services.h"
#include "kit/hdrslider.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "mainwindow/children.h"
#include "mainwindow/content_catalogue.h"
#include "mainwindow/controller_host.h"
#include "mainwindow/export_controller.h"
#include "mainwindow/start_page_controller.h"
#include "mainwindow/window_hosts.h"
#include "windows/common/window_views.h"
#include "mainwindow/window_settings.h"
#include "mainwindow/work_session.h"
#include "options/options_store.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/series_link.h"
#include "postprocessing/pp_dock.h"
#include "windows/variantbrowser/variant_browser.h"
#include "windows/presets/preset_gallery.h"
#include "windows/preview/image_preview.h"
#include "presets/preset_files.h"

bool CMainWindowPresetsHost::previewSource(SPreviewSource* source) const {
  ISeriesLink* series = m_p.work.currentSeries();
  if (!series || !series->previewRgb48()) return false;
  source->pRgb48 = series->previewRgb48();
  source->iWidth = series->previewWidth();
  source->iHeight = series->previewHeight();
  source->iFullWidth = series->width();
  source->iFullHeight = series->height();
  source->values = m_p.postProcessing.renderValues();
  return true;
}

void CMainWindowPresetsHost::addToCounter(const QString& counter, int value) {
  m_p.common.countUse(counter, value);
}
bool CMainWindowPresetsHost::isAddonLoaded(int slot) const { return m_p.content.isAddonLoaded(slot); }
QString CMainWindowPresetsHost::addonPresets(int slot) const { return m_p.content.getAddonPresets(slot); }
QString CMainWindowPresetsHost::addonPPXml(int slot) const { return m_p.content.getAddonPPXml(slot); }

QString CMainWindowPresetsHost::userFolder() const {
  const QString folder = m_p.common.userFolder();
  return folder.isEmpty() ? Presets::UserFolder() : folder;
}

QString CMainWindowPresetsHost::lastDialogPath() const {
  return m_p.dialogs.lastDialogPath(QStringLiteral("lastDialogPath"));
}

QString CMainWindowPresetsHost::resultsPath() const { return StandardPath(m_p.settings.values(), eResultsPath); }

QString CMainWindowPresetsHost::presetsPath() const { return StandardPath(m_p.settings.values(), ePresetsPath); }

void CMainWindowPresetsHost::setPostProcessingIntensity(float relative) {
  if (m_p.postProcessingDock) m_p.postProcessingDock->SetPostProcessingIntensity(relative);
}

const uint16_t* CMainWindowPresetsHost::currentImage(int* width, int* height) const {
  return m_p.display.currentImageData(width, height);
}

const uint16_t* CMainWindowPresetsHost::masterImage(int* width, int* height) const {
  return m_p.display.masterImageData(width, height);
}

QString CMainWindowPresetsHost::cameraModel() const {
  ISeriesLink* series = m_p.work.currentSeries();
  return series && series->master() ? series->master()->GetModel() : QString();
}

QString CMainWindowPresetsHost::homepageUrl() const { return m_p.dialogs.homepage(); }

int CMainWindowPresetsHost::cameraIso() const {
  ISeriesLink* series = m_p.work.currentSeries();
  return series && series->master() ? int(series->master()->m_iISO) : 0;
}

bool CMainWindowPresetsHost::isPreviewMode() const { return m_p.work.runtime().m_bPreviewMode; }

void CMainWindowPresetsHost::togglePreviewMode() {
  if (m_p.preview) m_p.preview->togglePreviewMode();
}

void CMainWindowPresetsHost::saveZoomAndScroll() {
  if (m_p.preview) m_p.preview->saveZoomAndScroll();
}

void CMainWindowPresetsHost::restoreZoomAndScroll() {
  if (m_p.preview) m_p.preview->restoreZoomAndScroll();
}

bool CMainWindowPresetsHost::writeImage(const QString& path, const uint16_t* rgb48, int width, int height) {
  return writeResult(m_p.exports.resultSaveRequest(path), rgb48, width, height).bWritten;
}

int RunProgramVariantBrowser(IVariantBrowser* browser, const std::vector<SBrowserPreview>& previews,
                             const QStringList& names, int current) {
  if (!browser) return RunVariantBrowser(previews, names, current);
  return browser->run(previews, names, current);
}

int CMainWindowPresetsHost::runBrowser(const std::vector<SBrowserPreview>& previews, const QStringList& names,
                                       int current) {
  return RunProgramVariantBrowser(m_p.variantBrowser, previews, names, current);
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

HDRPresetsDockWidget* CreateProgramPresetsDock(QWidget* parent, const QString& title,
                                               const SPresetsDockHostParts& parts) {
  return new CProgramPresetsDock(parent, title, std::make_unique<CMainWindowPresetsHost>(parts));
}
