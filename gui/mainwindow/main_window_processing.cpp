// The main window's processing slots: series recalculation, the
// post-processing update, the image accessors, the result display with its
// histogram and dock groups, the project reset and the state after loading.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QToolBar>

#include <algorithm>
#include <cstdlib>

#include <QThread>
#include <QCoreApplication>

#include "core/buffers.h"
#include "core/engine.h"
#include "core/taskpool.h"
#include "core/parameters.h"
#include "exposure/exposure_services.h"
#include "files/result_writer.h"
#include "framework/presmooth.h"
#include "image/image_stats.h"
#include "kit/gui_services.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "kit/style_manager.h"
#include "lifecycle/engine_lifecycle.h"
#include "mainwindow/exposure_dock.h"
#include "mainwindow/main_window_internal.h"
#include "mainwindow/series_link.h"
#include "mainwindow/side_docks.h"
#include "network/nn_current.h"
#include "postprocessing/post_processing.h"
#include "series/exposure_series.h"
#include "series/series_analysis.h"
#include "series/series_display.h"
#include "services/app_services.h"

#include <QCheckBox>

namespace {
QString Tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }
}  // namespace

void HDRMainWindow::releasePostProcessingNesting() {
  if (g_iPostProcessingNesting > 0) --g_iPostProcessingNesting;
  if (g_iPostProcessingNesting == 0 && m_pPresetsDockWidget) m_pPresetsDockWidget->startPreviewTimer(20);
}

// --- Working image and stage ---------------------------------------------------------------

bool HDRMainWindow::exposureDockVisible() const {
  return m_pExposureSeriesDock && m_pExposureSeriesDock->isVisibleTo(this);
}

// The post-processing result is on display: a series, the exposure dock
// hidden and a chain current.
bool HDRMainWindow::postProcessingShown() const {
  return m_pExposureSeries && !exposureDockVisible() && m_pCurrentPostProcessing;
}

int HDRMainWindow::workingWidth() const {
  if (!m_pExposureSeries) return 0;
  return m_pRuntime->m_bPreviewMode ? m_pExposureSeries->previewWidth() : m_pExposureSeries->width();
}

int HDRMainWindow::workingHeight() const {
  if (!m_pExposureSeries) return 0;
  return m_pRuntime->m_bPreviewMode ? m_pExposureSeries->previewHeight() : m_pExposureSeries->height();
}

uint16_t* HDRMainWindow::workingBuffer() const {
  if (!m_pExposureSeries) return nullptr;
  return m_pRuntime->m_bPreviewMode ? m_pExposureSeries->previewRgb48() : m_pExposureSeries->rgb48();
}

unsigned HDRMainWindow::getProgressWindowDelay() const {
  if (!m_pExposureSeries) return 0;
  const float mp = float(workingWidth()) * float(workingHeight()) / 1000000.0f;
  return mp > MP_UI_GetPreviewMegapixels() ? 0u : 500u;
}

// --- Image accessors ----------------------------------------------------------------------

uint16_t* HDRMainWindow::getCurrentImageData(int* width, int* height) const {
  *width = *height = 0;
  if (!m_pExposureSeries) return nullptr;
  *width = workingWidth();
  *height = workingHeight();
  if (!exposureDockVisible()) return CPostProcessing::GetImageBuffer();
  return workingBuffer();
}

uint16_t* HDRMainWindow::getHDRImageData(int* width, int* height) const {
  *width = *height = 0;
  if (!m_pExposureSeries) return nullptr;
  *width = workingWidth();
  *height = workingHeight();
  return workingBuffer();
}

uint16_t* HDRMainWindow::getMasterImageData(int* width, int* height) const {
  *width = *height = 0;
  if (!m_pExposureSeries) return nullptr;
  *width = workingWidth();
  *height = workingHeight();
  const CExposure* master = m_pExposureSeries->master();
  if (!master) return nullptr;
  return m_pRuntime->m_bPreviewMode ? master->m_pPreviewRGB48 : master->m_pRGB48;
}

uint16_t* HDRMainWindow::getPostProcessingImageData(int* width, int* height) const {
  *width = *height = 0;
  if (!postProcessingShown()) return nullptr;
  CPostProcessing::GetImageBufferSize(width, height);
  return CPostProcessing::GetImageBuffer();
}

void HDRMainWindow::setPixmapFromImageData(QPixmap& pixmap, const uint16_t* buffer, int width, int height) {
  if (!buffer || width <= 0 || height <= 0) return;
  pixmap = QPixmap::fromImage(ScaleRGB48ToPixmap(buffer, width, height, width, height));
}

QPixmap HDRMainWindow::getSwapPixmap() {
  QPixmap pm;
  if (!m_pExposureSeries) return pm;
  int w = 0, h = 0;
  const uint16_t* buffer =
      postProcessingAct->isChecked() ? getHDRImageData(&w, &h) : getMasterImageData(&w, &h);
  setPixmapFromImageData(pm, buffer, w, h);
  return pm;
}

QPixmap HDRMainWindow::getDisplayedPixmap() {
  QPixmap pm;
  if (!postProcessingAct->isChecked()) {
    if (m_pSelectedExposure) {
      return QPixmap::fromImage(m_bSelectedExposureColour ? m_pSelectedExposure->GetPixmap(0, 0)
                                                          : m_pSelectedExposure->GetWeightMapPixmap(0, 0));
    }
    if (m_pExposureSeries && m_pExposureSeriesDock) {
      int w = 0, h = 0;
      const uint16_t* buffer = getHDRImageData(&w, &h);
      setPixmapFromImageData(pm, buffer, w, h);
    }
    return pm;
  }
  int w = 0, h = 0;
  const uint16_t* buffer = getPostProcessingImageData(&w, &h);
  setPixmapFromImageData(pm, buffer, w, h);
  return pm;
}

// --- Histograms ---------------------------------------------------------------------------

bool HDRMainWindow::histogramOption(int index) const {
  QCheckBox* const boxes[] = {m_pHistogramDock->m_pLuminanceCheckBox, m_pHistogramDock->m_pRedCheckBox,
                              m_pHistogramDock->m_pGreenCheckBox, m_pHistogramDock->m_pBlueCheckBox,
                              m_pHistogramDock->m_pCumulativeCheckBox};
  return boxes[index]->isChecked();
}

// The large and the small (tool-bar icon) histogram of an exposure, or of
// the post-processing result buffer without one.
void HDRMainWindow::renderHistograms(IExposure* exposure, int width, int height, bool intoDock) {
  const bool o[5] = {histogramOption(0), histogramOption(1), histogramOption(2), histogramOption(3),
                     histogramOption(4)};
  if (width < 1 || height < 1) {
    width = HDRHistogramDockWidget::HistogramSize().width() * 2;
    height = HDRHistogramDockWidget::HistogramSize().height() * 2;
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
    if (intoDock) m_pHistogramDock->setHistogramPixmap(QPixmap::fromImage(large));
    else m_pImagePreview->setPreviewPixmap(QPixmap::fromImage(large));
  }
  if (!small.isNull()) showHistogramAct->setIcon(QIcon(QPixmap::fromImage(small)));
}

void HDRMainWindow::refreshHistogram(CExposure* exposure, bool fromPostProcessing, int width, int height,
                                     bool intoDock) {
  if (exposure) renderHistograms(exposure, width, height, intoDock);
  else if (fromPostProcessing) renderHistograms(nullptr, width, height, intoDock);
}

void HDRMainWindow::refreshHistogramOfSeries(int width, int height, bool intoDock) {
  if (!m_pExposureSeries || m_pExposureSeries->exposureCount() == 0) return;
  renderHistograms(&m_pExposureSeries->exposureSeries(), width, height, intoDock);
}

void HDRMainWindow::updateHistogram() {
  if (!m_pExposureSeries) return;
  const QSize size = m_pHistogramDock->m_pHistogramLabel->size();
  if (exposureDockVisible()) {
    if (m_pSelectedExposure) refreshHistogram(m_pSelectedExposure, false, size.width(), size.height(), true);
    else refreshHistogramOfSeries(size.width(), size.height(), true);
  } else if (m_pCurrentPostProcessing) {
    refreshHistogram(nullptr, true, size.width(), size.height(), true);
  } else {
    return;
  }
  if (m_pImagePreview->m_bHistogramShown) showHistogram();
}

void HDRMainWindow::showHistogram() {
  if (!m_pExposureSeries) return;
  if (exposureDockVisible()) {
    if (m_pSelectedExposure) refreshHistogram(m_pSelectedExposure, false, 0, 0, false);
    else refreshHistogramOfSeries(0, 0, false);
    m_pImagePreview->setFitPending(true);
  } else if (m_pCurrentPostProcessing) {
    refreshHistogram(nullptr, true, workingWidth(), workingHeight(), false);
    m_pImagePreview->setFitPending(true);
  }
}

// --- Display ------------------------------------------------------------------------------

void HDRMainWindow::showResultImage() {
  if (m_pExposureSeries) {
    m_pImagePreview->setPreviewPixmap(QPixmap::fromImage(m_pExposureSeries->exposureSeries().GetPixmap(0, 0)));
    m_pExifDock->showExposure(m_pExposureSeries->master());
    const QSize size = m_pHistogramDock->m_pHistogramLabel->size();
    refreshHistogramOfSeries(size.width(), size.height(), true);
    m_pSelectedExposure = nullptr;
  }
  m_pExposureSeriesDock->resetLabelHighlights();
  if (m_pPresetsDockWidget->isVisible()) m_pPresetsDockWidget->resetLabelHighlights();
}

void HDRMainWindow::updateExposureDock() {
  if (m_pExposureSeriesDock && m_pExposureSeries) m_pExposureSeriesDock->resetCurrentIndex(m_pExposureSeries.get());
}

void HDRMainWindow::updateExposureDisplay(bool showSelected, bool updatePreview, bool dockFlag) {
  const double t = MP_GetTicks();
  QAction* const actions[] = {rawModuleAct,         saveResultImageAct,   printResultImageAct,
                              clipboardResultImageAct, sendResultImageToLumoraAct, sendResultImageToAct,
                              postProcessingAct,    editExposureLatitudeAct, showExifAct, showHistogramAct,
                              showHistogramMenuAct, showFullscreenAct};
  if (!m_pExposureSeries || m_pExposureSeries->exposureCount() == 0) {
    m_pImagePreview->clearImage();
    m_pExposureSeriesDock->setExposureSeries(nullptr, dockFlag);
    m_pExposureSeriesDock->resetLabelHighlights();
    for (QAction* a : actions) a->setEnabled(false);
    showHistogramAct->setIcon(QIcon::fromTheme(QStringLiteral("histogramm")));
  } else {
    const QSize size = m_pHistogramDock->m_pHistogramLabel->size();
    if (!showSelected || !m_pSelectedExposure) {
      if (updatePreview) {
        m_pImagePreview->setPreviewPixmap(
            QPixmap::fromImage(m_pExposureSeries->exposureSeries().GetPixmap(0, 0)));
        refreshHistogramOfSeries(size.width(), size.height(), true);
      }
      m_pSelectedExposure = nullptr;
      m_pExposureSeriesDock->resetLabelHighlights();
    } else if (m_bSelectedExposureColour) {
      if (updatePreview) m_pImagePreview->setPreviewPixmap(QPixmap::fromImage(m_pSelectedExposure->GetPixmap(0, 0)));
    } else if (updatePreview) {
      m_pImagePreview->setPreviewPixmap(QPixmap::fromImage(m_pSelectedExposure->GetWeightMapPixmap(0, 0)));
      refreshHistogram(m_pSelectedExposure, false, size.width(), size.height(), true);
    }
    m_pExposureSeriesDock->setExposureSeries(m_pExposureSeries.get(), dockFlag);
    for (QAction* a : actions) a->setEnabled(true);
  }
  MainWindowLog(QStringLiteral("updateExposureDisplay(): ") + QString::number(MP_GetElapsedMs(t)) +
                QStringLiteral(" ms"));
}

void HDRMainWindow::updateDockWidgets(unsigned mode) {
  if (!m_pExposureSeriesDock || !m_pHDROperatorDock || !m_pPresetsDockWidget || !m_pPostProcessingDockWidget)
    return;
  QDockWidget* const docks[] = {m_pExposureSeriesDock, m_pHDROperatorDock, m_pPresetsDockWidget,
                                m_pPostProcessingDockWidget};
  bool blocked[4];
  for (int i = 0; i < 4; ++i) blocked[i] = docks[i]->blockSignals(true);
  const bool exposureStage = mode == 1 || mode == 2;
  const bool ppStage = mode == 3 || mode == 4;
  m_pExposureSeriesDock->setVisible(exposureStage);
  m_pHDROperatorDock->setVisible(exposureStage);
  m_pPresetsDockWidget->setVisible(ppStage);
  m_pPostProcessingDockWidget->setVisible(ppStage);
  if (mode == 2) m_pHDROperatorDock->raise();
  m_pPresetsDockWidget->setActiveTitle(mode == 3);
  if (mode == 3) m_pPresetsDockWidget->raise();
  m_pPostProcessingDockWidget->setActiveTitle(mode == 4);
  if (mode == 4) m_pPostProcessingDockWidget->raise();
  postProcessingAct->setChecked(ppStage);
  if (editExposureLatitudeAct) editExposureLatitudeAct->setChecked(exposureStage);
  for (int i = 0; i < 4; ++i) docks[i]->blockSignals(blocked[i]);
  m_pHDROperatorDock->updateDynamicsLabel();
  if (m_pImagePreview && m_pImagePreview->m_pStatusBarWidget)
    m_pImagePreview->m_pStatusBarWidget->setVisible(m_pOptionsWindow->isStatusBarEnabled());
}

void HDRMainWindow::refreshCompareDock() {
  if ((m_pHDROperatorDock->isVisible() || m_pPostProcessingDockWidget->isVisible()) && m_pCompareDock &&
      m_pCompareDock->UpdateIfVisible())
    MainWindowLog(QStringLiteral("m_pCompareDock->Refresh()"));
}

// Shows the exposure in colour or as its weight map; the same view again
// returns to the HDR image.
void HDRMainWindow::displayExposure(CExposure* exposure, bool colour) {
  if (exposure) {
    if (m_pSelectedExposure == exposure && m_bSelectedExposureColour == colour) {
      showResultImage();
    } else {
      m_pImagePreview->setPreviewPixmap(
          QPixmap::fromImage(colour ? exposure->GetPixmap(0, 0) : exposure->GetWeightMapPixmap(0, 0)));
      const QSize size = m_pHistogramDock->m_pHistogramLabel->size();
      refreshHistogram(exposure, false, size.width(), size.height(), true);
      m_pSelectedExposure = exposure;
      m_bSelectedExposureColour = colour;
      m_pExifDock->showExposure(exposure);
    }
  }
  updateDockWidgets(1);
}

void HDRMainWindow::displayExposureColour(CExposure* exposure) { displayExposure(exposure, true); }
void HDRMainWindow::displayExposureWeightmap(CExposure* exposure) { displayExposure(exposure, false); }

// --- Post-processing ----------------------------------------------------------------------

void HDRMainWindow::openPostProcessingScope(CProgressScope& scope, int extraSteps) {
  IProgressLink& p = scope.progress();
  const bool vd = m_pPostProcessingDockWidget->IsVirtualDetailActive();
  const bool nn = MP_NN_GetNeuronCount() > 0 && m_pPostProcessingDockWidget->IsNNActive();
  (void)extraSteps;
  p.addStep(5, false);
  if (vd) p.addStep(44, false);
  if (nn) p.addStep(49, false);
  p.setText(5, Tr("Berechne Post Processing"), 0);
  p.setTitle(QCoreApplication::translate("ProgressWindowTitle", "Tonemapping"));
}

namespace {
int PostProcessingSteps(bool virtualDetail, bool network) { return (virtualDetail ? 2 : 1) + (network ? 1 : 0); }
}  // namespace

void HDRMainWindow::showPostProcessingResult(bool alternate) {
  const QImage image = CPostProcessing::ImageBufferToPixmap(true, alternate);
  if (!image.isNull()) m_pImagePreview->setPreviewPixmap(QPixmap::fromImage(image));
}

void HDRMainWindow::updateCurrentPostProcessing() {
  CNestingGuard guard(*this);
  CPostProcessing* chain = m_pCurrentPostProcessing;
  if (!chain || !m_pExposureSeries || !workingBuffer() || !m_pImagePreview) return;
  // Asked again while a chain runs (events processed by its progress
  // reports): the pipeline would refuse, so the newest request is kept and
  // runs once the running update has finished.
  if (CPostProcessing::IsProcessing()) {
    m_bPostProcessingUpdatePending = true;
    return;
  }
  const bool keep = MP_UI_GetKeepBuffers() != 0;
  if (!keep) updateDockWidgets(4);
  if (!m_pRuntime->m_bRealTimeMode) {
    m_pImagePreview->finishChange(true);
    if (m_pPresetsDockWidget->selectedTile() && !chain->m_bSliderPressed)
      m_pPresetsDockWidget->enableTileEditing(m_pPresetsDockWidget->selectedTile());
    return;
  }
  const int fullW = m_pExposureSeries->width(), fullH = m_pExposureSeries->height();
  const int w = workingWidth(), h = workingHeight();
  if (MP_UI_GetRealtimePreviewRunning() == 0 && m_pPresetsDockWidget->selectedTile()) {
    HDRPresetGroupBox* tile = m_pPresetsDockWidget->selectedTile();
    if ((chain->m_bChanged || chain->m_bRecalcRequested) && !keep) {
      chain->SetExposureSeries(m_pExposureSeries.get());
      const QSize label = m_pPresetsDockWidget->tileLabelSize();
      if (CPostProcessing::AllocImageBuffer(workingBuffer(), w, h, label.width(), label.height(), true)) {
        chain->Process(fullW, fullH, true);
        m_pPresetsDockWidget->updateTilePreview(tile);
      }
    }
    if (chain->m_bChanged && !chain->m_bSliderPressed) m_pPresetsDockWidget->enableTileEditing(tile);
  }
  if (chain->m_bChanged || chain->m_bRecalcRequested) {
    SPPRunResult result;
    bool ran = false;
    auto render = [&] {
      chain->SetExposureSeries(m_pExposureSeries.get());
      if (CPostProcessing::AllocImageBuffer(workingBuffer(), w, h, w, h, false)) {
        result = chain->Process(fullW, fullH, false);
        ran = true;
      }
    };
    if (keep) {
      render();
    } else {
      const bool vd = m_pPostProcessingDockWidget->IsVirtualDetailActive();
      const bool nn = MP_NN_GetNeuronCount() > 0 && m_pPostProcessingDockWidget->IsNNActive();
      CProgressScope scope(*this, PostProcessingSteps(vd, nn), getProgressWindowDelay());
      openPostProcessingScope(scope, 0);
      render();
    }
    if (ran && result.eStatus == EPPRunStatus::Busy) m_bPostProcessingUpdatePending = true;
    bool refresh = !keep;
    if (keep) {
      const double interval = double(m_pOptionsWindow->mainImageRefreshInterval());
      const double factor = std::max(1.0, double(w) * double(h) / 8294400.0);
      refresh = MP_GetElapsedMs(m_dLastPreviewRefresh) >= interval * factor;
    }
    if (ran && refresh) {
      m_dLastPreviewRefresh = MP_GetTicks();
      showPostProcessingResult(false);
    }
    if (!keep) {
      const QSize size = m_pHistogramDock->m_pHistogramLabel->size();
      refreshHistogram(nullptr, true, size.width(), size.height(), true);
    }
  }
  if (!keep) {
    refreshCompareDock();
    if (m_pGeometryPainter) m_pGeometryPainter->UpdateIfVisible();
  }
  chain->m_bSliderPressed = false;
  if (m_bPostProcessingUpdatePending && !CPostProcessing::IsProcessing()) {
    m_bPostProcessingUpdatePending = false;
    if (m_pCurrentPostProcessing) m_pCurrentPostProcessing->m_bChanged = true;
    updateCurrentPostProcessing();
  }
}

void HDRMainWindow::updatePostProcessing(CPostProcessing* chain, HDRPresetGroupBox* tile, bool tileOnly) {
  CNestingGuard guard(*this);
  if (chain && m_pExposureSeries && workingBuffer()) {
    const bool preview = tileOnly || m_pRuntime->m_bPreviewMode;
    const int w = preview ? m_pExposureSeries->previewWidth() : m_pExposureSeries->width();
    const int h = preview ? m_pExposureSeries->previewHeight() : m_pExposureSeries->height();
    uint16_t* buffer = preview ? m_pExposureSeries->previewRgb48() : m_pExposureSeries->rgb48();
    const int fullW = m_pExposureSeries->width(), fullH = m_pExposureSeries->height();
    bool skipToEnd = false;
    if (tileOnly || chain->m_bRecalcRequested) {
      if (tile) {
        chain->SetExposureSeries(m_pExposureSeries.get());
        const QSize label = m_pPresetsDockWidget->tileLabelSize();
        if (CPostProcessing::AllocImageBuffer(buffer, w, h, label.width(), label.height(), true)) {
          chain->Process(fullW, fullH, true);
          m_pPresetsDockWidget->updateTilePreview(tile);
        }
      }
      skipToEnd = tileOnly && !chain->m_bRecalcRequested;
    }
    if (!skipToEnd) {
      m_pPostProcessingDockWidget->SetPostProcessing(chain);
      if (chain != m_pCurrentPostProcessing || chain->m_bRecalcRequested) {
        chain->SetExposureSeries(m_pExposureSeries.get());
        if (CPostProcessing::AllocImageBuffer(buffer, w, h, w, h, tileOnly)) {
          chain->Process(fullW, fullH, tileOnly);
          showPostProcessingResult(tileOnly);
          const QSize size = m_pHistogramDock->m_pHistogramLabel->size();
          refreshHistogram(nullptr, true, size.width(), size.height(), true);
        }
      }
      m_pPresetsDockWidget->resetCalculatedStates();
      m_pPresetsDockWidget->selectTile(tile);
      m_pCurrentPostProcessing = chain;
      m_pPostProcessingDockWidget->ResetSRZoomPreset();
      refreshCompareDock();
      if (!tileOnly && m_pImagePreview->m_bHistogramShown) showPostProcessingResult(false);
      chain->m_bRecalcRequested = false;
    }
  }
  m_pExposureSeriesDock->resetLabelHighlights();
}

void HDRMainWindow::updatePostProcessing(CPostProcessing* chain, HDRPresetGroupBox* tile) {
  CNestingGuard guard(*this);
  updateDockWidgets(3);
  m_pImagePreview->finishChange(false);
  if (!chain) return;
  const bool vd = m_pPostProcessingDockWidget->IsVirtualDetailActive();
  const bool nn = MP_NN_GetNeuronCount() > 0 && m_pPostProcessingDockWidget->IsNNActive();
  CProgressScope scope(*this, PostProcessingSteps(vd, nn), getProgressWindowDelay());
  openPostProcessingScope(scope, 0);
  if (!m_pRuntime->m_bRealTimeMode) chain->m_bRecalcRequested = true;
  updatePostProcessing(chain, tile, false);
}

void HDRMainWindow::operatorUpdatedImpl(bool forced) {
  if (m_pExposureSeries) {
    m_pExposureSeries->StoreCalculationState();
    createExposureSeriesIfNeeded();
    if (forced || m_pExposureSeries->HasCalculationStateChanged(false)) {
      if (m_pRuntime->m_bRealTimeMode) {
        bool ok = false;
        {
          CProgressScope scope(*this, 1, getProgressWindowDelay());
          ok = m_pExposureSeries->CalculateHDR(forced, true);
        }
        if (ok) updateExposureDisplay(!m_bSelectedExposureColour, true, true);
      } else {
        m_pImagePreview->finishChange(true);
      }
    }
  }
  updateDockWidgets(2);
}

void HDRMainWindow::operatorUpdated() { operatorUpdatedImpl(false); }
void HDRMainWindow::operatorUpdatedForced() { operatorUpdatedImpl(true); }

void HDRMainWindow::recalculateHDR(bool updateDisplay, bool skipPreviewPass) {
  if (!m_pExposureSeries) return;
  if (!MP_UI_GetKeepBuffers()) {
    CProgressScope scope(*this, 1, getProgressWindowDelay());
    m_pExposureSeries->CalculateHDR(true, skipPreviewPass);
  } else {
    m_pExposureSeries->CalculateHDR(true, skipPreviewPass);
  }
  if (updateDisplay) {
    updateExposureDisplay(false, true, false);
    updateDockWidgets(1);
  }
}

void HDRMainWindow::previewModeToggled(bool previewMode) {
  CNestingGuard guard(*this);
  m_pRuntime->m_bPreviewMode = previewMode;
  SetExposurePreviewMode(previewMode);
  if (!m_pExposureSeries || m_pExposureSeries->exposureCount() == 0) return;
  const bool pp = m_pCurrentPostProcessing && !exposureDockVisible();
  const bool vd = m_pPostProcessingDockWidget->IsVirtualDetailActive();
  const bool nn = MP_NN_GetNeuronCount() > 0 && m_pPostProcessingDockWidget->IsNNActive();
  {
    CProgressScope scope(*this, pp ? 1 + PostProcessingSteps(vd, nn) : 1, getProgressWindowDelay());
    m_pExposureSeries->HasCalculationStateChanged(true);
    m_pExposureSeries->CalculateHDR(false, true);
    if (pp) {
      openPostProcessingScope(scope, 0);
      m_pCurrentPostProcessing->SetExposureSeries(m_pExposureSeries.get());
      if (CPostProcessing::AllocImageBuffer(workingBuffer(), workingWidth(), workingHeight(), workingWidth(),
                                            workingHeight(), false))
        m_pCurrentPostProcessing->Process(m_pExposureSeries->width(), m_pExposureSeries->height(), false);
      refreshCompareDock();
      m_pPostProcessingDockWidget->ResetSRZoomPreset();
    }
  }
  if (pp) {
    showPostProcessingResult(false);
    const QSize size = m_pHistogramDock->m_pHistogramLabel->size();
    refreshHistogram(nullptr, true, size.width(), size.height(), true);
  } else {
    updateExposureDisplay(true, true, true);
  }
  m_pImagePreview->finishChange(false);
  m_pImagePreview->actualSizeClicked();
  m_pHDROperatorDock->updateDynamicsLabel();
}

void HDRMainWindow::realTimeModeToggled(bool realTime) {
  m_pRuntime->m_bRealTimeMode = realTime;
  SetExposureRealTimeMode(realTime);
  if (realTime) refreshClicked();
  else m_pImagePreview->finishChange(false);
}

void HDRMainWindow::refreshClicked() {
  if (postProcessingShown()) {
    const bool was = m_pRuntime->m_bRealTimeMode;
    m_pRuntime->m_bRealTimeMode = true;
    m_pCurrentPostProcessing->m_bRecalcRequested = true;
    updateCurrentPostProcessing();
    m_pRuntime->m_bRealTimeMode = was;
    if (m_pCurrentPostProcessing) m_pCurrentPostProcessing->m_bRecalcRequested = false;
  }
  m_pImagePreview->setChangePending(false);
  m_pImagePreview->finishChange(false);
}

// The shown chain rendered again after a display or geometry change, with
// the selected preset tile.
void HDRMainWindow::renderShownChainAgain() {
  m_pCurrentPostProcessing->m_bRecalcRequested = true;
  updateCurrentPostProcessing();
  if (m_pCurrentPostProcessing) m_pCurrentPostProcessing->m_bRecalcRequested = false;
  m_pPresetsDockWidget->updatePreviews(true);
  m_pImagePreview->finishChange(false);
}

void HDRMainWindow::showLimitsClicked() {
  if (!m_pExposureSeries) return;
  updateExposureDisplay(true, exposureDockVisible(), false);
  if (postProcessingShown()) renderShownChainAgain();
}

void HDRMainWindow::showHeatmapClicked() {
  if (!m_pExposureSeries) return;
  {
    CProgressScope scope(*this, 1, getProgressWindowDelay() / 2);
    m_pExposureSeries->HasCalculationStateChanged(true);
    m_pExposureSeries->CalculateHDR(false, true);
  }
  updateExposureDisplay(true, exposureDockVisible() || showFullscreenAct->isChecked(), true);
}

void HDRMainWindow::geometryClicked() {
  if (!m_pExposureSeries) return;
  m_pCropWindow->Reset(true, false);
  {
    CProgressScope scope(*this, 1, getProgressWindowDelay());
    m_pExposureSeries->HasCalculationStateChanged(true);
    m_pExposureSeries->CalculateHDR(true, false);
  }
  updateExposureDisplay(true, exposureDockVisible(), true);
  if (postProcessingShown()) renderShownChainAgain();
}

bool HDRMainWindow::createExposureSeriesIfNeeded() {
  bool result = true;
  if (!m_pExposureSeries) {
    if (MP_UI_GetRawDevelopmentOnLoad() == 1 && m_pRAWDevelopmentWindow->isShowAlwaysChecked()) {
      rawDevelopment();
      result = m_pRAWDevelopmentWindow->isConfirmed();
    }
    m_pHDROperatorDock->syncFromRawDevelopmentWindow();
    installExposureHost();
    m_pExposureSeries = CreateSeriesLink();
    AppServices().pSeries = m_pExposureSeries.get();
  }
  std::vector<float> rows(11 * 256);
  m_pHDROperatorDock->getOperatorParameters(rows.data());
  m_pExposureSeries->SetFusionOperator(m_pHDROperatorDock->getCurrentOperatorKernel(), rows.data());
  return result;
}

void HDRMainWindow::postProcessing() {
  if (sender() == postProcessingAct && !postProcessingAct->isChecked()) {
    updateDockWidgets(3);
    postProcessingAct->setChecked(true);
    return;
  }
  MP_UI_SetExposureEditMode(0);
  m_pImagePreview->showBorderPixelButton();
  if (!m_pRuntime->m_bRealTimeMode && exposureDockVisible()) refreshClicked();
  const bool vd = m_pPostProcessingDockWidget->IsVirtualDetailActive();
  const bool nn = MP_NN_GetNeuronCount() > 0 && m_pPostProcessingDockWidget->IsNNActive();
  CProgressScope scope(*this, PostProcessingSteps(vd, nn), getProgressWindowDelay());
  openPostProcessingScope(scope, 0);
  m_pPresetsDockWidget->updatePreviews(true);
  m_pImagePreview->finishChange(false);
  if (m_pExposureSeries) m_pExifDock->showExposure(m_pExposureSeries->master());
  updateDockWidgets(3);
  refreshCompareDock();
}

void HDRMainWindow::editExposureLatitude() {
  MP_UI_SetExposureEditMode(1);
  m_pImagePreview->hideBorderPixelButton();
  updateExposureDisplay(false, true, false);
  if (!exposureDockVisible()) showResultImage();
  m_pCurrentPostProcessing = nullptr;
  updateDockWidgets(1);
  refreshCompareDock();
}

void HDRMainWindow::editWeightMaps() {
  MP_UI_SetExposureEditMode(1);
  m_pImagePreview->hideBorderPixelButton();
  updateExposureDisplay(false, true, false);
  refreshCompareDock();
}

// --- Loading, reset and the state after loading -------------------------------------------

bool HDRMainWindow::newProject() {
  m_pCompareDock->SetUpdateLocked(true, false);
  const bool result = resetProject();
  m_pCompareDock->SetUpdateLocked(false, false);
  return result;
}

bool HDRMainWindow::newProjectFromAction() {
  if (isFilterMode()) {
    showFilterModeMessage(1);
    return false;
  }
  return newProject();
}

bool HDRMainWindow::resetProject() {
  const bool log = MP_UI_GetLogging() == 1;
  double t = MP_GetTicks();
  auto step = [&](const char* name) {
    if (log) MainWindowLog(QString::asprintf(" %11.4f ms - ", MP_GetElapsedMs(t)) + QLatin1String(name) + QStringLiteral(" \r"));
    t = MP_GetTicks();
  };
  if (log) {
    MainWindowLog(QStringLiteral("--------------------------------------------------"));
    MainWindowLog(QStringLiteral("----------------- newProject() -------------------"));
    MainWindowLog(QStringLiteral("--------------------------------------------------"));
  }
  for (IChildWindow* w : {m_pAboutWindow, m_pShortcutWindow, m_pRawformatWindow, m_pTMStyleWindow,
                          m_pGrainDefaultWindow, m_pGradientWindow, m_pHistoryView})
    if (w && w->isVisible()) w->reject();
  for (IChildWindow* w : {static_cast<IChildWindow*>(m_pBenchmarkWindow), static_cast<IChildWindow*>(m_pOptionsWindow),
                          m_pAlgorithmBrowser})
    if (w && w->isVisible()) w->CloseControlled();
  for (IChildWindow* w : {static_cast<IChildWindow*>(m_pRawModule), m_pSequencePlayer, static_cast<IChildWindow*>(m_pSRCompareWindow),
                          static_cast<IChildWindow*>(m_pCropWindow), m_pStencilPainter,
                          static_cast<IChildWindow*>(m_pGeometryPainter)})
    if (w) w->CloseControlled();
  if (showFullscreenAct->isChecked()) showFullscreenAct->trigger();
  step("CloseControlled()");
  if (!m_pExposureSeries) return true;
  m_bVideoIsLoaded = false;
  m_sVideoFilePath.clear();
  MP_UI_SetVideoFrameNr(0);
  m_pOptionsWindow->applyLuminanceWeights();
  MP_UI_SetExposureEditMode(0);
  step("endPaintMode()");
  m_pHDROperatorDock->syncFromRawDevelopmentWindow();
  step("SetDeGhostValuesFromRAWDevelopment()");
  if (MP_UI_GetSaveProjectQuery() && saveProjectAct->isEnabled() && askDiscardChanges(1) == -1) return false;
  if (postProcessingAct->isChecked()) m_pPresetsDockWidget->stopPreviewTimer();
  m_bExampleProjectLoaded = false;
  m_sSourcePath.clear();
  m_sExportImage.clear();
  m_sPluginType.clear();
  m_sImportPath.clear();
  m_sExportPath.clear();
  setImportApplication(QStringLiteral("none"), QString());
  if (m_pOptionsWindow->isResetVirtualDetailChecked()) m_pPostProcessingDockWidget->ResetVirtualDetail();
  m_pPostProcessingDockWidget->ResetSRChangedFlags();
  step("Reset Areas");
  m_bCenterPreviewPending = true;
  step("FreeAllTextures()");
  m_pExposureSeriesDock->resetCurrentIndex(m_pExposureSeries.get());
  step("ClearAllSelectedExposureDockStates()");
  m_pSelectedExposure = nullptr;
  m_pCurrentPostProcessing = nullptr;
  if (AppServices().pSeries == m_pExposureSeries.get()) AppServices().pSeries = nullptr;
  m_pExposureSeries.reset();
  step("SAFE_DELETE(m_pExposureSeries)");
  editExposureLatitude();
  step("editExposureLatitude()");
  resetDockLayout();
  step("hideAllSubWindows()");
  MP_ClearBuffer();
  step("MP_ClearBuffer()");
  MP_ClearAutoAdaptBuffer();
  step("MP_ClearAutoAdaptBuffer()");
  MP_free_TMcalcColmap();
  step("MP_free_TMcalcColmap()");
  m_pRuntime->init();
  SetExposurePreviewMode(m_pRuntime->m_bPreviewMode);
  SetExposureRealTimeMode(m_pRuntime->m_bRealTimeMode);
  m_pImagePreview->resetButtons();
  step("g_Options.init()");
  frameColorAct->setEnabled(false);
  m_pPresetsDockWidget->reloadAllPresets();
  step("ResetAllPresets()");
  m_pPresetsDockWidget->clearAllPreviews();
  step("ClearAllPreviews()");
  m_pPostProcessingDockWidget->ClickFilterAllButton();
  m_pPostProcessingDockWidget->ActivateColorModule();
  step("ResetRadar, POI, SelectivePainter");
  m_pHDROperatorDock->setDefaultHdrPreset();
  step("m_pHDROperatorDock->ResetPreset()");
  m_pHDROperatorDock->resetDepthMap();
  step("Reset DepthMap");
  m_pExposureSeriesDock->ResetPresetToIndex(1);
  m_pExifDock->resetSections();
  m_pCropWindow->Reset(true, false);
  m_pCompareDock->Reset();
  for (IChildWindow* w : {m_pPanoramaView, m_pStencilPainter, static_cast<IChildWindow*>(m_pSRCompareWindow), m_pSequencePlayer, m_pColorModule,
                          static_cast<IChildWindow*>(m_pRawModule), m_pSelectivePainter})
    if (w) w->Reset();
  m_pTimelineDock->clear();
  step("Reset SubWindows");
  saveProjectAct->setEnabled(false);
  saveProjectAsAct->setEnabled(false);
  m_pProject->clearProjectPath();
  m_pUndo->forgetLevels();
  setUndoAct->setEnabled(false);
  getUndoAct->setEnabled(false);
  timelineWindowAct->setEnabled(false);
  rebuildToolBar(false);
  updateDockWidgets(0);
  step("updateDockWidgets(eNONE)");
  m_pInfoDockWidget->setSizeLocked(false);
  m_pInfoDockWidget->hide();
  m_pInfoDockWidget->setInfoText(startPageHtml());
  infoAct->setEnabled(false);
  m_pInfoDockWidgetStart->setInfoText(startPageHtml());
  m_pInfoDockWidgetStart->show();
  updateWindowTitle();
  if (log) MainWindowLog(QStringLiteral("--------------------------------------------------"));
  return true;
}

void HDRMainWindow::updateActionsAfterLoad(bool fromProject, bool postProcessingStage) {
  const bool E = fromProject && !postProcessingStage;
  MP_UI_SetExposureEditMode(0);
  updateExposureDisplay(false, true, false);
  m_pExifDock->showExposure(m_pExposureSeries ? m_pExposureSeries->master() : nullptr);
  m_pExposureSeriesDock->setVisible(E);
  m_pHDROperatorDock->setVisible(E);
  m_pExifDock->setVisible(showExifAct->isChecked());
  m_pHistogramDock->setVisible(showHistogramAct->isChecked());
  m_pPresetsDockWidget->setVisible(!E);
  m_pPostProcessingDockWidget->setVisible(!E);
  m_pImagePreview->setVisible(true);
  toolBarImage->setVisible(true);
  m_pCurrentPostProcessing = nullptr;
  m_pImagePreview->hidePreviewModeButton();
  if (m_pExposureSeries && m_pExposureSeries->HasCalculationStateChanged(true)) m_pImagePreview->finishChange(false);
  m_pExposureSeriesDock->scrollToTop();
  m_pInfoDockWidget->setSizeLocked(true);
  m_pInfoDockWidget->setVisible(infoAct->isChecked());
  infoAct->setEnabled(true);
  m_pInfoDockWidgetStart->hide();
  saveProjectAsAct->setEnabled(true);
  frameColorAct->setEnabled(true);
  setUndoAct->setEnabled(true);
  timelineWindowAct->setEnabled(true);
  rebuildToolBar(true);
  ensureSystemTexturesLoaded();
  if (E) updateDockWidgets(1);
  else postProcessing();
  m_pCompareDock->setVisible(compareWindowAct->isChecked());
}

// --- The window's side of the series ------------------------------------------------------

namespace {

class CWindowExposureHost : public IExposureHost {
 public:
  explicit CWindowExposureHost(HDRMainWindow& window) : m_window(window) { AppServices().pExposureHost = this; }
  ~CWindowExposureHost() override {
    if (AppServices().pExposureHost == this) AppServices().pExposureHost = nullptr;
  }
  SRawDevelopmentOptions rawDevelopmentOptions() const override {
    return m_window.m_pRAWDevelopmentWindow ? m_window.m_pRAWDevelopmentWindow->options() : SRawDevelopmentOptions();
  }
  bool isVideoLoaded() const override { return m_window.m_bVideoIsLoaded; }
  bool isFilterMode() const override { return m_window.isFilterMode(); }
  QString importApplication() const override { return m_window.getImportApplication(); }
  // A series the batch thread calculates reads no control and touches no
  // window: off the GUI thread the dock's values are those it last had there.
  bool hasExposureDock() const override { return m_window.m_pExposureSeriesDock != nullptr; }
  int weightPresetIndex() const override {
    if (!OnGuiThread()) return m_iLastPresetIndex;
    return m_iLastPresetIndex = m_window.m_pExposureSeriesDock ? m_window.m_pExposureSeriesDock->presetIndex() : 0;
  }
  int masterMode() const override {
    if (!OnGuiThread()) return m_iLastMasterMode;
    return m_iLastMasterMode = m_window.m_pExposureSeriesDock ? m_window.m_pExposureSeriesDock->getMasterMode() : 2;
  }
  // After every calculation: the timeline's selection goes from the third
  // calculation on, and the title follows the series.
  void onSeriesCalculation() override {
    if (!OnGuiThread()) return;
    if (++m_iCalculations >= 3) m_window.deselectTimeline();
    m_window.updateWindowTitle();
  }
  void refreshCompareDock() override {
    if (OnGuiThread()) m_window.refreshCompareDock();
  }
  float sigmoidRelativeValue() const override {
    return m_window.m_pHDROperatorDock ? m_window.m_pHDROperatorDock->sigmoidRelativeValue() : 0.5f;
  }

 private:
  static bool OnGuiThread() { return QThread::currentThread() == QCoreApplication::instance()->thread(); }
  HDRMainWindow& m_window;
  int m_iCalculations = 0;
  mutable int m_iLastPresetIndex = 0, m_iLastMasterMode = 2;
};

}  // namespace

void HDRMainWindow::installExposureHost() {
  if (!m_pExposureHost) m_pExposureHost = std::make_unique<CWindowExposureHost>(*this);
  SetExposurePreviewMode(m_pRuntime->m_bPreviewMode);
  SetExposureRealTimeMode(m_pRuntime->m_bRealTimeMode);
}

// --- Exposure list operations -------------------------------------------------------------

void HDRMainWindow::activateExposure(CExposure* exposure, bool active) {
  if (exposure && m_pExposureSeries) {
    m_pExposureSeries->StoreCalculationState();
    exposure->Active = active;
    if (m_pRuntime->m_bRealTimeMode) {
      bool ok = false;
      {
        CProgressScope scope(*this, 1, getProgressWindowDelay());
        ok = m_pExposureSeries->CalculateHDR(false, true);
      }
      if (ok) updateExposureDisplay(false, true, false);
    } else {
      m_pImagePreview->finishChange(true);
    }
  }
  updateDockWidgets(1);
}

void HDRMainWindow::syntheticExposure(CExposure* exposure) {
  if (m_pExposureSeries) {
    CExposureSeries& series = m_pExposureSeries->exposureSeries();
    const int count = series.Count();
    const bool fromFile = exposure && exposure->Synthetic && !exposure->GetFileName().isEmpty();
    {
      int steps = 1;
      unsigned delay = getProgressWindowDelay();
      if (fromFile) {
        const SRawDevelopmentOptions o = ExposureHost().rawDevelopmentOptions();
        const bool align = o.alignmentGroup && (o.alignDisplacement || o.alignDetail || o.alignMicroDetails);
        steps = (align ? 3 : 2) + (o.optimizeGroup ? 1 : 0) + (o.deGhostGroup ? 1 : 0);
        delay = 0;
      }
      CProgressScope scope(*this, steps, delay);
      series.AddSyntheticExposure(exposure, -1.0f, true, true);
      if (fromFile) {
        series.PrepareExposures(exposure);
        series.CalculateHDR(false, true);
      }
    }
    updateExposureDisplay(series.Count() == count, true, false);
    if (!m_pRuntime->m_bRealTimeMode && series.Count() != count) m_pImagePreview->finishChange(true);
  }
  updateDockWidgets(1);
}

void HDRMainWindow::deleteExposure(CExposure* exposure) {
  if (exposure && m_pExposureSeries) {
    if (m_pSelectedExposure == exposure) m_pSelectedExposure = nullptr;
    {
      CProgressScope scope(*this, 1, getProgressWindowDelay());
      m_pExposureSeries->exposureSeries().RemoveExposure(exposure, true, false);
    }
    updateExposureDisplay(false, true, false);
    m_pExifDock->showExposure(m_pExposureSeries->master());
    m_pImagePreview->finishChange(false);
  }
  updateDockWidgets(1);
}

void HDRMainWindow::globalWeightChanged(CExposure* exposure, float weight) {
  if (exposure && m_pExposureSeries) {
    // A weight set by hand (not by a preset, which marks it with -1) leaves
    // the preset.
    if (exposure->GlobalWeight != -1.0f) m_pExposureSeriesDock->ResetPresetToIndex(0);
    m_pExposureSeries->StoreCalculationState();
    exposure->GlobalWeight = weight;
    if (m_pExposureSeries->HasCalculationStateChanged(false)) {
      if (m_pRuntime->m_bRealTimeMode) {
        bool ok = false;
        {
          CProgressScope scope(*this, 1, getProgressWindowDelay());
          ok = m_pExposureSeries->CalculateHDR(false, true);
        }
        if (ok) updateExposureDisplay(true, true, true);
      } else {
        m_pImagePreview->finishChange(true);
      }
    }
  }
  updateDockWidgets(1);
}

void HDRMainWindow::synExposureValueChanged(CExposure* exposure, float value) {
  if (!exposure || !m_pExposureSeries || value == exposure->ExposureValue) {
    updateDockWidgets(1);
    return;
  }
  CExposureSeries& series = m_pExposureSeries->exposureSeries();
  series.StoreCalculationState();
  bool ok = false;
  {
    CProgressScope scope(*this, 1, getProgressWindowDelay());
    if (exposure->Synthetic) {
      if (series.m_pMaster) exposure->MakeSynthetic(series.m_pMaster, value);
    } else {
      exposure->ReExpose(value);
      if (exposure == series.m_pMaster) series.UpdateSyntheticExposures();
    }
    if (m_pRuntime->m_bRealTimeMode) ok = series.CalculateHDR(false, true);
  }
  if (!m_pRuntime->m_bRealTimeMode || ok) updateExposureDisplay(true, true, true);
  if (m_pSelectedExposure) updateHistogram();
  if (!m_pRuntime->m_bRealTimeMode) m_pImagePreview->finishChange(true);
  updateDockWidgets(1);
}

// --- Series actions of the exposure dock ---------------------------------------------------

void HDRMainWindow::seriesListChanged() {
  geometryClicked();
  updateExposureDisplay(false, true, false);
  updateDockWidgets(1);
}

void HDRMainWindow::reverseExposureOrder() {
  if (!m_pExposureSeries) return;
  CExposureSeries& series = m_pExposureSeries->exposureSeries();
  const int n = series.Count();
  for (int i = 0; i < n / 2; ++i) series.SwapExposures(i, n - 1 - i);
  seriesListChanged();
}

void HDRMainWindow::skipImages(int n) {
  if (!m_pExposureSeries) return;
  CExposureSeries& series = m_pExposureSeries->exposureSeries();
  const int step = std::max(1, n);
  for (int i = 0; i < series.Count(); ++i)
    if (CExposure* e = series.GetExposure(i)) e->Active = i % step == 0;
  seriesListChanged();
}

void HDRMainWindow::activateAllExposures() {
  if (!m_pExposureSeries) return;
  CExposureSeries& series = m_pExposureSeries->exposureSeries();
  for (int i = 0; i < series.Count(); ++i)
    if (CExposure* e = series.GetExposure(i)) e->Active = true;
  seriesListChanged();
}

// --- Geometry buttons of the image preview -------------------------------------------------

void HDRMainWindow::transformSeries(bool rotation, int stepId, const char* title, const char* counter,
                                    int (CExposureSeries::*operation)()) {
  if (rotation && isFilterMode()) {
    showFilterModeMessage(0);
    return;
  }
  if (postProcessingAct->isChecked() && m_pPresetsDockWidget) m_pPresetsDockWidget->stopPreviewTimer();
  {
    CProgressScope scope(*this, 1, 0);
    IProgressLink& p = scope.progress();
    p.addStep(stepId, false);
    p.setTitle(Tr(title));
    p.setValue(stepId, 0.01f);
    addToCounter(QLatin1String(counter), 1);
    if (m_pExposureSeries && m_pExposureSeries->exposureCount() > 0) (m_pExposureSeries->exposureSeries().*operation)();
    p.setValue(stepId, 1.0f);
  }
  geometryClicked();
}

void HDRMainWindow::Mirror() {
  transformSeries(false, 26, "Bilddaten werden gespiegelt", "m_iHMirrorClicked", &CExposureSeries::Mirror);
}
void HDRMainWindow::Flip() {
  transformSeries(false, 26, "Bilddaten werden gespiegelt", "m_iVMirrorClicked", &CExposureSeries::Flip);
}
void HDRMainWindow::RotateLeft() {
  transformSeries(true, 25, "Bilddaten werden gedreht", "m_iRotateLeftClicked", &CExposureSeries::RotateLeft);
}
void HDRMainWindow::RotateRight() {
  transformSeries(true, 25, "Bilddaten werden gedreht", "m_iRotateRightClicked", &CExposureSeries::RotateRight);
}

// --- De-ghosting and crop data ---------------------------------------------------------------

void HDRMainWindow::recalculateDeGhosting(bool recalculate) {
  if (!m_pExposureSeries) return;
  {
    CProgressScope scope(*this, 1, 0);
    const SRawDevelopmentOptions o = ExposureHost().rawDevelopmentOptions();
    CExposureSeries& series = m_pExposureSeries->exposureSeries();
    series.ClearWeightAdjustMaps();
    series.DeGhost(o.deGhostSharpness, o.deGhostGradient, o.deGhostGradientMinimum, 0);
  }
  if (recalculate) operatorUpdatedForced();
}

void HDRMainWindow::clearWeightAdjustMaps(bool recalculate) {
  if (!m_pExposureSeries) return;
  m_pExposureSeries->exposureSeries().ClearWeightAdjustMaps();
  if (recalculate) operatorUpdatedForced();
}

void HDRMainWindow::recalculateIfLoaded() {
  if (m_pExposureSeries) operatorUpdatedForced();
}

void HDRMainWindow::rawDevelopExposureSeries(SRawModuleData::ValueBlock values) {
  if (!m_pExposureSeries) return;
  {
    constexpr int kStep = 22;
    CProgressScope scope(*this, 1, 0);
    IProgressLink& p = scope.progress();
    p.addStep(kStep, false);
    p.setTitle(QCoreApplication::translate("ProgressWindowTitle", "RAW-Entwicklung"));
    p.setValue(kStep, 0.0f);
    m_pExposureSeries->exposureSeries().RawDevelop(values);
    p.setValue(kStep, 1.0f);
  }
  geometryClicked();
}

int HDRMainWindow::CalcCropRectCoordsFromCropData(const SCropData* crop, int* x0, int* x1, int* y0, int* y1) {
  auto store = [&](int a, int b, int c, int d) {
    if (x0) *x0 = a;
    if (x1) *x1 = b;
    if (y0) *y0 = c;
    if (y1) *y1 = d;
  };
  if (!crop || !m_pExposureSeries) {
    store(0, 32, 0, 32);
    return -2;
  }
  const int W = m_pExposureSeries->width(), H = m_pExposureSeries->height();
  int l = 0, r = 0, t = 0, b = 0, cw = 0, ch = 0;
  calcCropRect(*crop, W, H, &l, &r, &t, &b, &cw, &ch);
  l = std::max(l, 0);
  t = std::max(t, 0);
  r = std::min(r, W);
  b = std::min(b, H);
  const int result = (r - l < 32 || b - t < 32) ? -9 : 0;
  // Widened by a pixel on each side per step; an image narrower than the
  // minimum ends the widening at its border.
  while (r - l < 32 && (l > 0 || r < W)) {
    l = std::max(0, l - 1);
    r = std::min(W, r + 1);
  }
  while (b - t < 32 && (t > 0 || b < H)) {
    t = std::max(0, t - 1);
    b = std::min(H, b + 1);
  }
  store(l, r, t, b);
  return result;
}

void HDRMainWindow::CropExposureSeriesFromCropData(const SCropData* crop) {
  if (!crop || !m_pExposureSeries) return;
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  const int result = CalcCropRectCoordsFromCropData(crop, &x0, &x1, &y0, &y1);
  MainWindowLog(QString::asprintf("Crop to (%d,%d) - (%d,%d) ", x0, y0, x1, y1));
  if (result == -2) return;
  if (result == -9) {
    QString text = Tr("Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst");
    if (text.contains(QLatin1String("%1"))) text = text.arg(32);
    GUI::SPrompt p;
    p.eKind = GUI::EPromptKind::eError;  // the warning box
    p.pParent = this;
    p.strTitle = Tr("Warnung");
    p.strText = text;
    p.strReject = Tr("Ok");
    GUI::GuiServices().prompt().ask(p);
  }
  CExposureSeries& series = m_pExposureSeries->exposureSeries();
  if (series.Resize(x0, y0, x1, y1, true) == 0) {
    series.UpdateSyntheticExposures();
    if (m_pImagePreview) m_pImagePreview->hidePreviewModeButton();
  }
}

// --- Exposure-series analysis ----------------------------------------------------------------

namespace {

// The two working planes of the analysis, freed on every path.
struct SAnalysisPlanes {
  uint16_t* luminance = nullptr;
  uint16_t* detail = nullptr;
  SAnalysisPlanes(int w, int h) {
    const size_t bytes = size_t(std::max(0, w)) * size_t(std::max(0, h)) * 2;
    if (bytes == 0) return;
    luminance = static_cast<uint16_t*>(std::malloc(bytes));
    detail = static_cast<uint16_t*>(std::malloc(bytes));
  }
  ~SAnalysisPlanes() {
    std::free(luminance);
    std::free(detail);
  }
  bool ok() const { return luminance && detail; }
};

QString SeriesTr(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }

}  // namespace

EAnalysisAction HDRMainWindow::askAnalysisAction(const SSeriesAnalysis& analysis) {
  QMessageBox box;
  QPushButton* unsharp = nullptr;
  QPushButton* luminance = nullptr;
  QPushButton* all = nullptr;
  if (analysis.iSharpnessCount > 0)
    unsharp = box.addButton(SeriesTr("Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren"), QMessageBox::ActionRole);
  if (analysis.iLuminanceCount > 0) {
    luminance =
        box.addButton(SeriesTr("Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren"), QMessageBox::ActionRole);
    if (analysis.iSharpnessCount > 0)
      all = box.addButton(SeriesTr("Belichtungsreihenanalyse: Alle entfernen"), QMessageBox::ActionRole);
  }
  QPushButton* close = box.addButton(SeriesTr("Belichtungsreihenanalyse: Schließen"), QMessageBox::RejectRole);
  if (unsharp) GUI::StyleManager().setGreenButtonStyleSheet(unsharp);
  GUI::StyleManager().setRedButtonStyleSheet(close);
  box.setIcon(QMessageBox::Information);
  box.setText(SeriesTr("Belichtungsreihenanalyse: Window Caption"));
  box.setInformativeText(SeriesAnalysisReport(analysis));
  const bool both = analysis.iLuminanceCount > 0 && analysis.iSharpnessCount > 0;
  const int width = !unsharp && !luminance ? 500 : both ? 230 : 310;
  box.setStyleSheet(GUI::ExpandStyleSheet(QStringLiteral("QPushButton{min-width:%1px; min-height: 32px}").arg(width)));
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eModalWindow;
  p.pDialog = &box;
  GUI::GuiServices().prompt().ask(p);
  QAbstractButton* clicked = box.clickedButton();
  if (clicked && clicked == luminance) return EAnalysisAction::eLuminance;
  if (clicked && clicked == unsharp) return EAnalysisAction::eUnsharp;
  if (clicked && clicked == all) return EAnalysisAction::eAll;
  return EAnalysisAction::eClose;
}

void HDRMainWindow::analyseExposureSeries() {
  SAnalysisThresholds t;
  if (m_pExposureSeriesDock) m_pExposureSeriesDock->GetAnalyseExposureValues(&t.fSharpness, &t.fDark, &t.fBright);
  // The analysis works on full-size images.
  const bool previewMode = m_pRuntime->m_bPreviewMode;
  if (previewMode) m_pImagePreview->m_pPreviewModeButton->toggle();
  if (m_pExposureSeries && m_pExposureSeries->exposureCount() > 0) {
    CExposureSeries& series = m_pExposureSeries->exposureSeries();
    const int W = series.m_iWidth, H = series.m_iHeight;
    SAnalysisPlanes planes(W, H);
    if (planes.ok()) {
      SAnalysisRect rect{0, 0, W, H};
      for (int i = 0; i < series.Count(); ++i) {
        const CExposure* e = series.GetExposure(i);
        if (!e || !e->Master || !e->m_pRGB48) continue;
        CalcAnalysisPlanes(e->m_pRGB48, W, H, planes.luminance, planes.detail);
        rect = MostDetailedRectangle(planes.detail, W, H);
      }
      MainWindowLog(QStringLiteral("------------------------------------ \r\n") +
                    QString::asprintf("Most detailed rectangle: (%d,%d)-(%d,%d) \r\n", rect.x0, rect.y0, rect.x1,
                                      rect.y1));
      SSeriesAnalysis analysis = StartSeriesAnalysis(series);
      {
        CProgressScope scope(*this, 1, 0);
        IProgressLink& p = scope.progress();
        p.addStep(37, false);
        p.setTitle(QCoreApplication::translate("ProgressWindowTitle", "Belichtungsreihe analysieren"));
        int visited = 0;
        for (SAnalysedExposure& r : analysis.vImages) {
          const CExposure* e = series.GetExposure(r.iIndex);
          if (e && e->m_pRGB48) {
            CalcAnalysisPlanes(e->m_pRGB48, W, H, planes.luminance, planes.detail);
            r.dSharpness = calcAnalysisValue(e->m_pRGB48, planes.detail, W, H, rect.x0, rect.x1, rect.y0, rect.y1);
            r.dLuminance = double(MP_MT_GetAverageLuminance(float(W), float(H), e->m_pRGB48));
          }
          MainWindowLog(QString::asprintf("Nr: %03d - S:%8.6f L:%6.6f \r\n", r.iIndex + 1, r.dSharpness, r.dLuminance));
          p.setValue(37, float(++visited) / float(series.Count()));
        }
        ClassifySeriesAnalysis(analysis, t);
      }
      ApplySeriesAnalysisAction(series, analysis, askAnalysisAction(analysis));
    }
  }
  if (m_pRuntime->m_bPreviewMode != previewMode) {
    m_pImagePreview->m_pPreviewModeButton->toggle();
  } else if (m_pExposureSeries) {
    {
      CProgressScope scope(*this, 1, MP_UI_GetKeepBuffers() ? 0u : getProgressWindowDelay());
      m_pExposureSeries->CalculateHDR(true, false);
    }
    updateExposureDisplay(false, true, false);
    updateDockWidgets(1);
  }
}
