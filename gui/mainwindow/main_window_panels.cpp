// The main window's side of the post-processing dock's panels: the services
// they reach beyond the dock (presets dock tiles, the variant browser, the
// image preview, the options window, undo and the series), the snapshot of
// the dock's values before a render leaves the GUI thread, and the link from
// the preview's zoom to the super-resolution panel.

#include <QCheckBox>
#include <QCoreApplication>

#include <string>
#include <vector>

#include "files/result_writer.h"
#include "windows/preview/image_preview.h"
#include "mainwindow/main_window_files.h"
#include "mainwindow/main_window_internal.h"
#include "windows/presets/presets_dock.h"
#include "mainwindow/presets_dock_host.h"
#include "mainwindow/series_link.h"
#include "mainwindow/window_hosts.h"
#include "postprocessing/panel_common.h"
#include "windows/colormodule/colormodule.h"
#include "windows/options/options_window.h"
#include "windows/measuremodule/measuremodule.h"
#include "windows/selectivepainter/selectivepainter.h"
#include "windows/srcompare/sr_compare_window.h"
#include "windows/stencil/stencil.h"

class CWindowPanelServices : public IPPPanelServices {
 public:
  CWindowPanelServices(HDRMainWindow& window, const SWindowViews& views, const SWindowActions& actions)
      : m_window(window), m_views(views), m_actions(actions) {}

  void setGreyScaleForAllPresets(float colour, float saturation) override {
    if (IPresetsDock* p = m_views.presetsDock) p->setGreyScaleForAllPresets(colour, saturation);
  }
  void setFilmTypeForAllPresets(int filmType) override {
    if (IPresetsDock* p = m_views.presetsDock) p->setFilmTypeForAllPresets(filmType);
  }
  void setStructureDetectionForAllPresets(const SStructureDetection& s) override {
    if (IPresetsDock* p = m_views.presetsDock)
      p->setStructureDetectionForAllPresets(s.iType, s.fSmooth, s.afValues[0], s.afValues[1], s.afValues[2],
                                            s.afValues[3], s.bShow, s.auiColors[0], s.auiColors[1], s.auiColors[2],
                                            s.auiColors[3]);
  }
  void setPresetsIntensity(float relative) override {
    if (IPresetsDock* p = m_views.presetsDock) p->SetPPIntensity(relative);
  }
  bool isPresetsDockVisible() const override { return m_views.presetsDock && m_views.presetsDock->isVisible(); }
  int runVariantBrowser(const SVariantBrowserRun& run) override {
    std::vector<SBrowserPreview> previews(size_t(run.previews.size()));
    for (qsizetype i = 0; i < run.previews.size(); ++i) {
      previews[size_t(i)].pRgb = run.previews[i];
      previews[size_t(i)].iWidth = i < run.widths.size() ? run.widths[i] : 0;
      previews[size_t(i)].iHeight = i < run.heights.size() ? run.heights[i] : 0;
    }
    // The presets dock and the panels share one browser window.
    return CMainWindowPresetsHost(m_window, m_views).runBrowser(previews, run.names, run.iPreselected);
  }
  const uint16_t* getCurrentImageData(int* width, int* height) override {
    return m_window.getCurrentImageData(width, height);
  }
  const uint16_t* getPostProcessingImageData(int* width, int* height) override {
    return m_window.getPostProcessingImageData(width, height);
  }
  const uint16_t* getHDRImageData(int* width, int* height) override {
    return m_window.getHDRImageData(width, height);
  }
  QString selectImageFile() override { return m_window.selectImageFile(); }
  bool writeResultImage(const QString& path, const uint16_t* image, int width, int height) override {
    if (!image || width < 1 || height < 1) return false;
    return writeResult(WindowSaveRequest(m_window, path), image, width, height).bWritten;
  }
  QString lastDialogPath() const override { return m_window.loadLastDialogPath(QStringLiteral("lastDialogPath")); }
  void saveLastDialogPath(const QString& file) override {
    m_window.saveLastDialogPath(file, QStringLiteral("lastDialogPath"), true);
  }
  QString presetsPath() const override { return StandardPath(m_window.settings(), ePresetsPath); }
  QString resultsPath() const override { return StandardPath(m_window.settings(), eResultsPath); }
  void saveZoomAndScroll() override {
    if (m_views.preview) m_views.preview->saveZoomAndScroll();
  }
  void restoreZoomAndScroll() override {
    if (m_views.preview) m_views.preview->restoreZoomAndScroll();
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
  IStencilPainter* stencilPainter() const override { return m_views.stencilPainter; }
  bool isAutoUndoStencilChecked() const override { return m_window.settings().autoUndoStencil; }
  bool isAutoUndoColorModuleChecked() const override { return m_window.settings().autoUndoColorModule; }
  bool hasSelectivePainter() const override { return m_views.selectivePainter != nullptr; }
  bool showSelectivePainter(const uint16_t* image, int width, int height) override {
    ISelectivePainter* painter = m_views.selectivePainter;
    return painter && painter->Show(image, width, height);
  }
  void setSelectivePaintSuspended(bool on) override {
    if (ISelectivePainter* painter = m_views.selectivePainter) painter->SetSuspended(on);
  }
  bool hasMeasureModule() const override { return m_views.measureModule != nullptr; }
  bool showMeasureModule(const uint16_t* image, int width, int height) override {
    IMeasureModule* module = m_views.measureModule;
    return module && module->Show(image, width, height);
  }
  bool hasColorModule() const override { return m_views.colorModule != nullptr; }
  bool showColorModule() override { return m_views.colorModule && m_views.colorModule->ShowModule(); }
  void clearColorModule() override {
    if (IColorModule* m = m_views.colorModule) m->Clear();
  }
  bool openRawModule() override {
    if (!m_views.rawModule || !m_actions.rawModule || !m_actions.rawModule->isEnabled()) return false;
    m_window.rawModule();
    return true;
  }
  void setUndo() override { m_window.setUndo(); }
  bool isPostProcessingActionChecked() const override {
    return m_actions.postProcessing && m_actions.postProcessing->isChecked();
  }
  CExposureSeries* exposureSeries() const override {
    return m_window.series() ? &m_window.series()->exposureSeries() : nullptr;
  }
  void recalculateHDR(bool updateDisplay) override { m_window.recalculateHDR(updateDisplay, false); }
  // The main window reports the outcome of the save itself.
  bool saveWebAnimation(int jpegQuality, const QString& author, const QString& title) override {
    if (!m_window.series()) return false;
    m_window.saveWebAnimation(jpegQuality, author, title);
    return true;
  }
  // The training images side by side in the enlargement's compare window.
  bool showImageCompare(const SImageCompare& c) override {
    if (!m_views.srCompare || !c.pLeft || !c.pRight) return false;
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
    m_views.srCompare->Show(data);
    return true;
  }
  bool saveAnimationVideo(int jpegQuality, const QString& author, const QString& title) override {
    if (!m_window.series()) return false;
    m_window.saveAnimationVideo(jpegQuality, author, title);
    return true;
  }

 private:
  HDRMainWindow& m_window;
  const SWindowViews& m_views;
  const SWindowActions& m_actions;
};

std::unique_ptr<IPPPanelServices> CreateWindowPanelServices(HDRMainWindow& window, const SWindowViews& views,
                                                            const SWindowActions& actions) {
  return std::make_unique<CWindowPanelServices>(window, views, actions);
}

void HDRMainWindow::previewZoomChanged() {
  if (!m_views.postProcessingDock) return;
  m_views.postProcessingDock->UpdateSRZoomSlider();
  m_views.postProcessingDock->SRZoomSliderChanged();
}
