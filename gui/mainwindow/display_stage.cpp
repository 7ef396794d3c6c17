#include "mainwindow/display_stage.h"

#include <QAction>
#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <climits>

#include "core/engine.h"
#include "core/parameters.h"
#include "exposure/exposure_display.h"
#include "exposure/exposure_services.h"
#include "image/resample.h"
#include "mainwindow/main_window_log.h"
#include "options/options_store.h"
#include "postprocessing/post_processing.h"
#include "series/exposure_series.h"
#include "services/app_services.h"
#include "windows/common/series.h"
#include "windows/common/window_views.h"
#include "windows/exposure/exposure_dock.h"
#include "windows/preview/image_preview.h"
#include "windows/sidedocks/side_docks.h"

SDisplayViews SDisplayViews::Of(const SWindowViews& v) {
  return {v.exposureDock, v.operatorDock,       v.exifDock,    v.histogramDock,
          v.presetsDock,  v.postProcessingDock, v.compareDock, v.preview};
}

CDisplayStage::CDisplayStage(IControllerHost& common, IMainWindowShell& shell, IOpenWork& work,
                             std::optional<SDisplayViews> views, const SWindowActions& actions,
                             const COptionsStore* settings, SAppServices& app)
    : m_common(common), m_shell(shell), m_work(work), m_actions(actions), m_pSettings(settings), m_app(app) {
  if (views) m_views.connect(*views);
}

CDisplayStage::~CDisplayStage() = default;

bool CDisplayStage::seriesStageShown() const {
  return m_views->exposureDock && m_views->exposureDock->isVisibleTo(m_common.dialogParent());
}

bool CDisplayStage::postProcessingShown() const { return series() && !seriesStageShown() && m_bChainShown; }

int CDisplayStage::workingWidth() const {
  if (!series()) return 0;
  return runtime().m_bPreviewMode ? series()->previewWidth() : series()->width();
}

int CDisplayStage::workingHeight() const {
  if (!series()) return 0;
  return runtime().m_bPreviewMode ? series()->previewHeight() : series()->height();
}

uint16_t* CDisplayStage::workingBuffer() const {
  if (!series()) return nullptr;
  return runtime().m_bPreviewMode ? series()->previewRgb48() : series()->rgb48();
}

SWorkingImage CDisplayStage::workingImage() const { return {workingBuffer(), workingWidth(), workingHeight()}; }

unsigned CDisplayStage::progressDelay() const {
  if (!series()) return 0;
  const float mp = float(workingWidth()) * float(workingHeight()) / 1000000.0f;
  return mp > MP_UI_GetPreviewMegapixels() ? 0u : 500u;
}

// --- Image accessors ----------------------------------------------------------------------

uint16_t* CDisplayStage::currentImageData(int* width, int* height) const {
  *width = *height = 0;
  if (!series()) return nullptr;
  *width = workingWidth();
  *height = workingHeight();
  if (!seriesStageShown()) return CPostProcessing::GetImageBuffer();
  return workingBuffer();
}

uint16_t* CDisplayStage::resultImageData(int* width, int* height) const {
  *width = *height = 0;
  if (!series()) return nullptr;
  *width = workingWidth();
  *height = workingHeight();
  return workingBuffer();
}

uint16_t* CDisplayStage::masterImageData(int* width, int* height) const {
  *width = *height = 0;
  if (!series()) return nullptr;
  *width = workingWidth();
  *height = workingHeight();
  const CExposure* master = series()->master();
  if (!master) return nullptr;
  return runtime().m_bPreviewMode ? master->m_pPreviewRGB48 : master->m_pRGB48;
}

uint16_t* CDisplayStage::postProcessingImageData(int* width, int* height) const {
  *width = *height = 0;
  if (!postProcessingShown()) return nullptr;
  CPostProcessing::GetImageBufferSize(width, height);
  return CPostProcessing::GetImageBuffer();
}

void CDisplayStage::setPixmapFromImageData(QPixmap& pixmap, const uint16_t* buffer, int width, int height) {
  if (!buffer || width <= 0 || height <= 0) return;
  pixmap = QPixmap::fromImage(ScaleRGB48ToPixmap(buffer, width, height, width, height));
}

QPixmap CDisplayStage::swapPixmap() const {
  QPixmap pm;
  if (!series()) return pm;
  int w = 0, h = 0;
  const uint16_t* buffer =
      m_actions.postProcessing->isChecked() ? resultImageData(&w, &h) : masterImageData(&w, &h);
  setPixmapFromImageData(pm, buffer, w, h);
  return pm;
}

QPixmap CDisplayStage::displayedPixmap() const {
  QPixmap pm;
  if (!m_actions.postProcessing->isChecked()) {
    if (m_pSelectedExposure) {
      return QPixmap::fromImage(m_bSelectedExposureColour ? m_pSelectedExposure->GetPixmap(0, 0)
                                                          : m_pSelectedExposure->GetWeightMapPixmap(0, 0));
    }
    if (series() && m_views->exposureDock) {
      int w = 0, h = 0;
      const uint16_t* buffer = resultImageData(&w, &h);
      setPixmapFromImageData(pm, buffer, w, h);
    }
    return pm;
  }
  int w = 0, h = 0;
  const uint16_t* buffer = postProcessingImageData(&w, &h);
  setPixmapFromImageData(pm, buffer, w, h);
  return pm;
}

void CDisplayStage::showPostProcessingResult(bool alternate) {
  const QImage image = CPostProcessing::ImageBufferToPixmap(true, alternate);
  if (!image.isNull()) m_views->preview->setPreviewPixmap(QPixmap::fromImage(image));
}

// --- Histograms ---------------------------------------------------------------------------

// The large and the small (tool-bar icon) histogram of an exposure, or of
// the post-processing result buffer without one.
void CDisplayStage::renderHistograms(IExposure* exposure, int width, int height, bool intoDock) {
  const SHistogramChannels c = m_views->histogramDock->channels();
  const bool o[5] = {c.luminance, c.red, c.green, c.blue, c.cumulative};
  if (width < 1 || height < 1) {
    width = IHistogramDock::HistogramSize().width() * 2;
    height = IHistogramDock::HistogramSize().height() * 2;
  }
  auto render = [&](int w, int h) {
    if (exposure) return exposure->GetDisplayPixmap(w, h, o[0], o[1], o[2], o[3], o[4]);
    int iw = 0, ih = 0;
    CPostProcessing::GetImageBufferSize(&iw, &ih);
    return RenderRGB48ToPixmap(CPostProcessing::GetImageBuffer(), iw, ih, w, h, o[0], o[1], o[2], o[3], o[4]);
  };
  const QImage large = render(width, height);
  const QImage small = render(32, 28);
  if (!large.isNull()) {
    if (intoDock) m_views->histogramDock->setHistogramPixmap(QPixmap::fromImage(large));
    else m_views->preview->setPreviewPixmap(QPixmap::fromImage(large));
  }
  if (!small.isNull()) m_actions.showHistogram->setIcon(QIcon(QPixmap::fromImage(small)));
}

void CDisplayStage::refreshHistogram(CExposure* exposure, bool fromPostProcessing, int width, int height,
                                     bool intoDock) {
  if (exposure) renderHistograms(exposure, width, height, intoDock);
  else if (fromPostProcessing) renderHistograms(nullptr, width, height, intoDock);
}

void CDisplayStage::refreshChainHistogram() {
  const QSize size = m_views->histogramDock->shownHistogramSize();
  refreshHistogram(nullptr, true, size.width(), size.height(), true);
}

void CDisplayStage::refreshHistogramOfSeries(int width, int height, bool intoDock) {
  if (!series() || series()->exposureCount() == 0) return;
  renderHistograms(&series()->exposureSeries(), width, height, intoDock);
}

void CDisplayStage::updateHistogram() {
  if (!series()) return;
  const QSize size = m_views->histogramDock->shownHistogramSize();
  if (seriesStageShown()) {
    if (m_pSelectedExposure) refreshHistogram(m_pSelectedExposure, false, size.width(), size.height(), true);
    else refreshHistogramOfSeries(size.width(), size.height(), true);
  } else if (m_bChainShown) {
    refreshHistogram(nullptr, true, size.width(), size.height(), true);
  } else {
    return;
  }
  if (m_views->preview->histogramShown()) showHistogram();
}

void CDisplayStage::showHistogram() {
  if (!series()) return;
  if (seriesStageShown()) {
    if (m_pSelectedExposure) refreshHistogram(m_pSelectedExposure, false, 0, 0, false);
    else refreshHistogramOfSeries(0, 0, false);
    m_views->preview->setFitPending(true);
  } else if (m_bChainShown) {
    refreshHistogram(nullptr, true, workingWidth(), workingHeight(), false);
    m_views->preview->setFitPending(true);
  }
}

// --- Display ------------------------------------------------------------------------------

void CDisplayStage::showResultImage() {
  if (series()) {
    m_views->preview->setPreviewPixmap(QPixmap::fromImage(series()->exposureSeries().GetPixmap(0, 0)));
    m_views->exifDock->showExposure(series()->master());
    const QSize size = m_views->histogramDock->shownHistogramSize();
    refreshHistogramOfSeries(size.width(), size.height(), true);
    m_pSelectedExposure = nullptr;
  }
  m_views->exposureDock->resetLabelHighlights();
  if (m_views->presetsDock->isVisible()) m_views->presetsDock->resetLabelHighlights();
}

void CDisplayStage::updateExposureDock() {
  if (m_views->exposureDock && series()) m_views->exposureDock->resetCurrentIndex(series());
}

void CDisplayStage::updateExposureDisplay(bool showSelected, bool updatePreview, bool dockFlag) {
  const double t = MP_GetTicks();
  QAction* const actions[] = {m_actions.rawModule,
                              m_actions.saveResultImage,
                              m_actions.printResultImage,
                              m_actions.clipboardResultImage,
                              m_actions.sendResultImageToLumora,
                              m_actions.sendResultImageTo,
                              m_actions.postProcessing,
                              m_actions.editExposureLatitude,
                              m_actions.showExif,
                              m_actions.showHistogram,
                              m_actions.showHistogramMenu,
                              m_actions.showFullscreen};
  if (!series() || series()->exposureCount() == 0) {
    m_views->preview->clearImage();
    m_views->exposureDock->setExposureSeries(nullptr, dockFlag);
    m_views->exposureDock->resetLabelHighlights();
    for (QAction* a : actions) a->setEnabled(false);
    m_actions.showHistogram->setIcon(QIcon::fromTheme(QStringLiteral("histogramm")));
  } else {
    const QSize size = m_views->histogramDock->shownHistogramSize();
    if (!showSelected || !m_pSelectedExposure) {
      if (updatePreview) {
        m_views->preview->setPreviewPixmap(QPixmap::fromImage(series()->exposureSeries().GetPixmap(0, 0)));
        refreshHistogramOfSeries(size.width(), size.height(), true);
      }
      m_pSelectedExposure = nullptr;
      m_views->exposureDock->resetLabelHighlights();
    } else if (m_bSelectedExposureColour) {
      if (updatePreview)
        m_views->preview->setPreviewPixmap(QPixmap::fromImage(m_pSelectedExposure->GetPixmap(0, 0)));
    } else if (updatePreview) {
      m_views->preview->setPreviewPixmap(QPixmap::fromImage(m_pSelectedExposure->GetWeightMapPixmap(0, 0)));
      refreshHistogram(m_pSelectedExposure, false, size.width(), size.height(), true);
    }
    m_views->exposureDock->setExposureSeries(series(), dockFlag);
    for (QAction* a : actions) a->setEnabled(true);
  }
  MainWindowLog(QStringLiteral("updateExposureDisplay(): ") + QString::number(MP_GetElapsedMs(t)) +
                QStringLiteral(" ms"));
}

void CDisplayStage::updateDockWidgets(unsigned mode) {
  if (!m_views->exposureDock || !m_views->operatorDock || !m_views->presetsDock || !m_views->postProcessingDock)
    return;
  QDockWidget* const docks[] = {m_views->exposureDock, m_views->operatorDock, m_views->presetsDock,
                                m_views->postProcessingDock};
  bool blocked[4];
  for (int i = 0; i < 4; ++i) blocked[i] = docks[i]->blockSignals(true);
  const bool exposureStage = mode == 1 || mode == 2;
  const bool ppStage = mode == 3 || mode == 4;
  m_views->exposureDock->setVisible(exposureStage);
  m_views->operatorDock->setVisible(exposureStage);
  m_views->presetsDock->setVisible(ppStage);
  m_views->postProcessingDock->setVisible(ppStage);
  if (mode == 2) m_views->operatorDock->raise();
  m_views->presetsDock->setActiveTitle(mode == 3);
  if (mode == 3) m_views->presetsDock->raise();
  m_views->postProcessingDock->setActiveTitle(mode == 4);
  if (mode == 4) m_views->postProcessingDock->raise();
  m_actions.postProcessing->setChecked(ppStage);
  if (m_actions.editExposureLatitude) m_actions.editExposureLatitude->setChecked(exposureStage);
  for (int i = 0; i < 4; ++i) docks[i]->blockSignals(blocked[i]);
  m_views->operatorDock->updateDynamicsLabel();
  if (m_views->preview) m_views->preview->setStatusBarShown(SettingsOf(m_pSettings).statusBar);
}

void CDisplayStage::refreshCompareDock() {
  if ((m_views->operatorDock->isVisible() || m_views->postProcessingDock->isVisible()) && m_views->compareDock &&
      m_views->compareDock->UpdateIfVisible())
    MainWindowLog(QStringLiteral("m_pCompareDock->Refresh()"));
}

void CDisplayStage::displayExposure(CExposure* exposure, bool colour) {
  if (exposure) {
    if (m_pSelectedExposure == exposure && m_bSelectedExposureColour == colour) {
      showResultImage();
    } else {
      m_views->preview->setPreviewPixmap(
          QPixmap::fromImage(colour ? exposure->GetPixmap(0, 0) : exposure->GetWeightMapPixmap(0, 0)));
      const QSize size = m_views->histogramDock->shownHistogramSize();
      refreshHistogram(exposure, false, size.width(), size.height(), true);
      m_pSelectedExposure = exposure;
      m_bSelectedExposureColour = colour;
      m_views->exifDock->showExposure(exposure);
    }
  }
  updateDockWidgets(1);
}

// --- The window's side of the series ------------------------------------------------------

namespace {

// What the series tells the window; a series the batch thread calculates
// touches no window.
class CWindowExposureHost : public IExposureHost {
 public:
  CWindowExposureHost(IControllerHost& common, IMainWindowShell& shell, IDisplayStage& display, SAppServices& app)
      : m_common(common), m_shell(shell), m_display(display), m_app(app) {
    m_app.pExposureHost = this;
  }
  ~CWindowExposureHost() override {
    if (m_app.pExposureHost == this) m_app.pExposureHost = nullptr;
  }
  // After every calculation: the timeline's selection goes from the third
  // calculation on, and the title follows the series.
  void onSeriesCalculation() override {
    if (!OnGuiThread()) return;
    if (++m_iCalculations >= 3) m_shell.deselectTimeline();
    m_shell.updateWindowTitle();
  }
  void refreshCompareDock() override {
    if (OnGuiThread()) m_display.refreshCompareDock();
  }
  // The usage counter keeps the largest value; counted on the GUI thread.
  void reportLargestImageLoaded(int64_t pixels) override {
    if (OnGuiThread())
      m_common.countUse(QStringLiteral("m_iLargestImageLoaded"), int(std::min<int64_t>(pixels, INT_MAX)));
  }

 private:
  static bool OnGuiThread() { return QThread::currentThread() == QCoreApplication::instance()->thread(); }
  IControllerHost& m_common;
  IMainWindowShell& m_shell;
  IDisplayStage& m_display;
  SAppServices& m_app;
  int m_iCalculations = 0;
};

}  // namespace

void CDisplayStage::installExposureHost() {
  if (!m_pExposureHost) m_pExposureHost = std::make_unique<CWindowExposureHost>(m_common, m_shell, *this, m_app);
  SetExposurePreviewMode(runtime().m_bPreviewMode);
  SetExposureRealTimeMode(runtime().m_bRealTimeMode);
}
