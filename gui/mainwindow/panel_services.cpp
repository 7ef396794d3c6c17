// The workspace's side of the post-processing dock: the services its panels
// reach beyond the dock (presets dock tiles, the variant browser, the image
// preview, the options window, undo and the series), the dock's own host and
// the super-resolution panel's.

#include <QCheckBox>
#include <QCoreApplication>

#include <string>
#include <vector>

#include "files/result_writer.h"
#include "windows/preview/image_preview.h"
#include "core/buffers.h"
#include "core/parameters.h"
#include "files/image_files.h"
#include "kit/hdrslider.h"
#include "mainwindow/content_catalogue.h"
#include "mainwindow/controller_host.h"
#include "mainwindow/export_controller.h"
#include "mainwindow/hand_off_controller.h"
#include "mainwindow/file_dialogs.h"
#include "mainwindow/open_controller.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/tool_window_runs.h"
#include "mainwindow/undo_controller.h"
#include "mainwindow/window_actions.h"
#include "mainwindow/window_settings.h"
#include "mainwindow/work_session.h"
#include "options/options_store.h"
#include "postprocessing/pp_dock.h"
#include "postprocessing/sr_panel.h"
#include "windows/geometry/geometry.h"
#include "windows/texture/texture.h"
#include "windows/presets/presets_dock.h"
#include "mainwindow/series_link.h"
#include "mainwindow/presets_dock_host.h"
#include "mainwindow/window_hosts.h"
#include "windows/common/window_views.h"
#include "windows/variantbrowser/variantbrowser.h"
#include "postprocessing/panel_common.h"
#include "windows/colormodule/colormodule.h"
#include "windows/options/options_window.h"
#include "windows/measuremodule/measuremodule.h"
#include "windows/selectivepainter/selectivepainter.h"
#include "windows/srcompare/sr_compare_window.h"
#include "windows/stencil/stencil.h"

class CWindowPanelServices : public IPPPanelServices {
 public:
  explicit CWindowPanelServices(const SPanelServicesParts& parts) : m_p(parts) {}

  void setGreyScaleForAllPresets(float colour, float saturation) override {
    if (IPresetsDock* p = m_p.presetsDock) p->setGreyScaleForAllPresets(colour, saturation);
  }
  void setFilmTypeForAllPresets(int filmType) override {
    if (IPresetsDock* p = m_p.presetsDock) p->setFilmTypeForAllPresets(filmType);
  }
  void setStructureDetectionForAllPresets(const SStructureDetection& s) override {
    if (IPresetsDock* p = m_p.presetsDock)
      p->setStructureDetectionForAllPresets(s.iType, s.fSmooth, s.afValues[0], s.afValues[1], s.afValues[2],
                                            s.afValues[3], s.bShow, s.auiColors[0], s.auiColors[1], s.auiColors[2],
                                            s.auiColors[3]);
  }
  void setPresetsIntensity(float relative) override {
    if (IPresetsDock* p = m_p.presetsDock) p->SetPPIntensity(relative);
  }
  bool isPresetsDockVisible() const override { return m_p.presetsDock && m_p.presetsDock->isVisible(); }
  int runVariantBrowser(const SVariantBrowserRun& run) override {
    std::vector<SBrowserPreview> previews(size_t(run.previews.size()));
    for (qsizetype i = 0; i < run.previews.size(); ++i) {
      previews[size_t(i)].pRgb = run.previews[i];
      previews[size_t(i)].iWidth = i < run.widths.size() ? run.widths[i] : 0;
      previews[size_t(i)].iHeight = i < run.heights.size() ? run.heights[i] : 0;
    }
    // The presets dock and the panels share one browser window.
    return RunProgramVariantBrowser(m_p.variantBrowser, previews, run.names, run.iPreselected);
  }
  const uint16_t* getCurrentImageData(int* width, int* height) override {
    return m_p.display.currentImageData(width, height);
  }
  const uint16_t* getPostProcessingImageData(int* width, int* height) override {
    return m_p.display.postProcessingImageData(width, height);
  }
  const uint16_t* getHDRImageData(int* width, int* height) override {
    return m_p.display.resultImageData(width, height);
  }
  QString selectImageFile() override { return m_p.dialogs.selectImageFile(); }
  bool writeResultImage(const QString& path, const uint16_t* image, int width, int height) override {
    if (!image || width < 1 || height < 1) return false;
    return writeResult(m_p.exports.resultSaveRequest(path), image, width, height).bWritten;
  }
  QString lastDialogPath() const override { return m_p.dialogs.lastDialogPath(QStringLiteral("lastDialogPath")); }
  void saveLastDialogPath(const QString& file) override {
    m_p.dialogs.rememberDialogPath(file, QStringLiteral("lastDialogPath"), true);
  }
  QString presetsPath() const override { return StandardPath(m_p.settings.values(), ePresetsPath); }
  QString resultsPath() const override { return StandardPath(m_p.settings.values(), eResultsPath); }
  void saveZoomAndScroll() override {
    if (m_p.preview) m_p.preview->saveZoomAndScroll();
  }
  void restoreZoomAndScroll() override {
    if (m_p.preview) m_p.preview->restoreZoomAndScroll();
  }
  void processEvents() override { QCoreApplication::processEvents(); }
  bool hasStencilPainter() const override { return stencilPainter() != nullptr; }
  bool showStencilPainter(const uint16_t* image, int width, int height) override {
    IStencilPainter* painter = stencilPainter();
    return painter && painter->Show(image, width, height);
  }
  void clearStencilPainter() override {
    if (IStencilPainter* painter = stencilPainter()) painter->Clear();
  }
  IStencilPainter* stencilPainter() const override { return m_p.stencilPainter; }
  bool isAutoUndoStencilChecked() const override { return m_p.settings.values().autoUndoStencil; }
  bool isAutoUndoColorModuleChecked() const override { return m_p.settings.values().autoUndoColorModule; }
  bool hasSelectivePainter() const override { return m_p.selectivePainter != nullptr; }
  bool showSelectivePainter(const uint16_t* image, int width, int height) override {
    ISelectivePainter* painter = m_p.selectivePainter;
    return painter && painter->Show(image, width, height);
  }
  void setSelectivePaintSuspended(bool on) override {
    if (ISelectivePainter* painter = m_p.selectivePainter) painter->SetSuspended(on);
  }
  bool hasMeasureModule() const override { return m_p.measureModule != nullptr; }
  bool showMeasureModule(const uint16_t* image, int width, int height) override {
    IMeasureModule* module = m_p.measureModule;
    return module && module->Show(image, width, height);
  }
  bool hasColorModule() const override { return m_p.colorModule != nullptr; }
  bool showColorModule() override { return m_p.colorModule && m_p.colorModule->ShowModule(); }
  void clearColorModule() override {
    if (IColorModule* m = m_p.colorModule) m->Clear();
  }
  bool openRawModule() override {
    if (!m_p.rawModule || !m_p.rawModuleAction || !m_p.rawModuleAction->isEnabled()) return false;
    m_p.toolRuns.runRawModule();
    return true;
  }
  void setUndo() override { m_p.undo.setUndo(); }
  bool isPostProcessingActionChecked() const override {
    return m_p.postProcessingAction && m_p.postProcessingAction->isChecked();
  }
  CExposureSeries* exposureSeries() const override {
    return m_p.work.currentSeries() ? &m_p.work.currentSeries()->exposureSeries() : nullptr;
  }
  void recalculateHDR(bool updateDisplay) override { m_p.postProcessing.recalculateHDR(updateDisplay, false); }
  // The main window reports the outcome of the save itself.
  bool saveWebAnimation(int jpegQuality, const QString& author, const QString& title) override {
    if (!m_p.work.currentSeries()) return false;
    m_p.animations.saveWebAnimation(jpegQuality, author, title);
    return true;
  }
  // The training images side by side in the enlargement's compare window.
  bool showImageCompare(const SImageCompare& c) override {
    if (!m_p.srCompare || !c.pLeft || !c.pRight) return false;
    const std::u16string title = c.strTitle.toStdU16String(), left = c.strLeft.toStdU16String(),
                         right = c.strRight.toStdU16String();
    SSRCompareData data;
    data.pTitle = title.c_str();
    data.pSourceCaption = left.c_str();
    data.pProcessedCaption = right.c_str();
    data.request.pImage1 = c.pLeft;
    data.request.iWidth1 = c.iWidth;
    data.request.iHeight1 = c.iHeight;
    data.request.pImage2 = c.pRight;
    data.request.iWidth2 = c.iWidth;
    data.request.iHeight2 = c.iHeight;
    data.fCenterX = data.fCenterY = 0.5f;
    m_p.srCompare->Show(data);
    return true;
  }
  bool saveAnimationVideo(int jpegQuality, const QString& author, const QString& title) override {
    if (!m_p.work.currentSeries()) return false;
    m_p.animations.saveAnimationVideo(jpegQuality, author, title);
    return true;
  }

 private:
  SPanelServicesParts m_p;
};

std::unique_ptr<IPPPanelServices> CreateWindowPanelServices(const SPanelServicesParts& parts) {
  return std::make_unique<CWindowPanelServices>(parts);
}

namespace {

// The operator dock's view of the workspace: its add-on table and user
// folder, the presets dock's previews, the image preview's preview mode and
// change count, the texture selector and the geometry painter.
class CWindowPostProcessingDockHost : public IPostProcessingDockHost {
 public:
  explicit CWindowPostProcessingDockHost(const SPostProcessingDockHostParts& parts) : m_p(parts) {}
  bool isAddonLoaded(int index) const override { return m_p.content.isAddonLoaded(index); }
  QString getAddonPPXml(int index) const override { return m_p.content.getAddonPPXml(index); }
  QString userFolderPath() const override { return m_p.common.userFolder(); }
  // The usage hook records nothing.
  void reportUsage(const QString& code) override { (void)code; }
  void addToCounter(const QString& counter, int value) override { m_p.common.countUse(counter, value); }
  void stopPreviewTimer() override {
    if (IPresetsDock* presets = m_p.presetsDock) presets->stopPreviewTimer();
  }
  void updatePreviews(bool onlySelected) override {
    if (IPresetsDock* presets = m_p.presetsDock) presets->updatePreviews(onlySelected);
  }
  bool isPreviewMode() const override { return m_p.work.runtime().m_bPreviewMode; }
  // Through the preview's button, whose toggle recomputes the image at the
  // other size.
  void togglePreviewMode() override {
    HDRImagePreview* preview = m_p.preview;
    if (preview) preview->togglePreviewMode();
  }
  void finishChange() override { m_p.previewOwner.previewChangeFinished(); }
  void setPressedSliderName(const QString& text) override {
    if (m_p.preview) m_p.preview->setPressedSliderButtonName(text);
  }
  int selectTexture(HDRSlider* slider) override {
    ITextureSelector* selector = m_p.textureSelector;
    return selector && slider ? selector->SelectTexture(slider) : -1;
  }
  bool editGeometry(HDRPositionPicker* picker, const QString& name) override {
    IGeometryPainter* painter = m_p.geometryPainter;
    return painter && painter->Show(picker, name);
  }

 private:
  SPostProcessingDockHostParts m_p;
};

}  // namespace

std::unique_ptr<IPostProcessingDockHost> CreateWindowPostProcessingDockHost(
    const SPostProcessingDockHostParts& parts) {
  return std::make_unique<CWindowPostProcessingDockHost>(parts);
}

class CWindowSRPanelHost : public ISRPanelHost {
 public:
  explicit CWindowSRPanelHost(const SSRPanelHostParts& parts) : m_p(parts) {}
  bool hasSeries() const override { return m_p.work.currentSeries() != nullptr; }
  void currentImageSize(int* width, int* height) const override { m_p.display.currentImageData(width, height); }
  int sourceDpi() const override {
    const CExposure* master = MasterWithResolution(m_p.work.currentSeries());
    return master ? master->m_iSourceDPI : 0;
  }
  void setSourceDpi(int dpi) override {
    if (CExposure* master = MasterWithResolution(m_p.work.currentSeries())) master->SetSourceDPIValue(dpi);
  }
  void setDestDpi(int dpi) override {
    if (CExposure* master = MasterWithResolution(m_p.work.currentSeries())) master->SetDestDPIValue(dpi);
  }
  HDRSlider* previewZoomSlider() const override { return m_p.preview ? m_p.preview->zoomSlider() : nullptr; }
  void previewZoomUpdated() override {
    if (m_p.preview) m_p.preview->sliderValueUpdated();
  }
  void openCrop() override { m_p.toolRuns.cropFromWindow(); }
  void saveResult() override { m_p.exports.saveResultThroughDialog(); }
  void batchProcessing() override { m_p.batch.batchProcessing(); }
  // The training images: the window's image dialog, the file's size and its
  // pixels decoded with the progress window.
  QStringList selectImageFiles() override { return m_p.dialogs.selectImageFiles(); }
  void imageFileSize(const QString& path, int* width, int* height) override {
    *width = *height = 0;
    getImageFileSize(path, width, height);
  }
  int loadImageToRGB48(const QString& path, int width, int height, uint16_t* target) override {
    int fileWidth = 0, fileHeight = 0;
    return ::loadImageToRGB48(path, width, height, target, &fileWidth, &fileHeight, true);
  }
  QString lastDialogPath() const override { return m_p.dialogs.lastDialogPath(QStringLiteral("lastDialogPath")); }
  QString resultsPath() const override { return StandardPath(m_p.settings.values(), eResultsPath); }
  QString presetsPath() const override { return StandardPath(m_p.settings.values(), ePresetsPath); }
  bool confirmRemovals() const override { return m_p.settings.values().autoSafeBox; }
  double availableMemoryMB() const override {
    float total = 0.0f, available = 0.0f;
    MP_UI_GetMemoryInfo(&total, &available);
    return double(available);
  }

 private:
  SSRPanelHostParts m_p;
};

std::unique_ptr<ISRPanelHost> CreateWindowSRPanelHost(const SSRPanelHostParts& parts) {
  return std::make_unique<CWindowSRPanelHost>(parts);
}
