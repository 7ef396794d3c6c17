// The main window's post-processing stage (see post_processing_stage.h).

#include "mainwindow/post_processing_stage.h"

#include <QAction>
#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "core/buffers.h"
#include "core/colormath.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "exposure/exposure_services.h"
#include "mainwindow/main_window_log.h"
#include "mainwindow/progress_scope.h"
#include "mainwindow/series_link.h"
#include "network/nn_current.h"
#include "options/options_store.h"
#include "postprocessing/post_processing.h"
#include "postprocessing/pp_dock_interface.h"
#include "series/exposure_series.h"
#include "services/app_services.h"
#include "windows/colormodule/colormodule.h"
#include "windows/common/window_views.h"
#include "windows/crop/crop.h"
#include "windows/exif/exif.h"
#include "windows/exposure/exposure_dock.h"
#include "windows/geometry/geometry.h"
#include "windows/hdroperator/hdroperator.h"
#include "windows/presets/presets.h"
#include "windows/presets/preset_tile.h"
#include "windows/preview/image_preview.h"
#include "windows/rawdevelopment/rawdevelopment.h"
#include "windows/selectivepainter/selectivepainter.h"
#include "windows/sidedocks/side_docks.h"
#include "windows/stencil/stencil.h"

namespace {
QString Tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }
}  // namespace

void CPostProcessingStage::enterNesting() {
  if (m_uNesting == 0 && m_views->presetsDock) m_views->presetsDock->stopPreviewTimer();
  ++m_uNesting;
}

void CPostProcessingStage::releaseNesting() {
  if (m_uNesting > 0) --m_uNesting;
  if (m_uNesting == 0 && m_views->presetsDock) m_views->presetsDock->startPreviewTimer(20);
}

SPostProcessingViews SPostProcessingViews::Of(const SWindowViews& v) {
  return {v.exposureDock,       v.operatorDock,   v.exifDock,         v.presetsDock,
          v.postProcessingDock, v.preview,        v.rawDevelopment,   v.cropWindow,
          v.geometryPainter,    v.stencilPainter, v.selectivePainter, v.colorModule};
}

CPostProcessingStage::CPostProcessingStage(IControllerHost& common, IDisplayStage& display, IOpenWork& work,
                                           IOpenTools& tools, std::optional<SPostProcessingViews> views,
                                           const SWindowActions& actions, const COptionsStore* settings,
                                           SAppServices& app)
    : m_common(common),
      m_display(display),
      m_work(work),
      m_tools(tools),
      m_actions(actions),
      m_pSettings(settings),
      m_app(app) {
  if (views) m_views.connect(*views);
}

CPostProcessingStage::~CPostProcessingStage() = default;

// --- Working image and stage ---------------------------------------------------------------

// --- Post-processing ----------------------------------------------------------------------

void CPostProcessingStage::openPostProcessingScope(IProgressLink& p) {
  const bool vd = m_views->postProcessingDock->IsVirtualDetailActive();
  const bool nn = MP_NN_GetNeuronCount() > 0 && m_views->postProcessingDock->IsNNActive();
  p.addStep(5, false);
  if (vd) p.addStep(44, false);
  if (nn) p.addStep(49, false);
  p.setText(5, Tr("Berechne Post Processing"), 0);
  p.setTitle(QCoreApplication::translate("ProgressWindowTitle", "Tonemapping"));
}

// The progress steps of a chain run: the chain, the virtual detail's second
// pass and the network.
int CPostProcessingStage::postProcessingSteps() const {
  const bool vd = m_views->postProcessingDock->IsVirtualDetailActive();
  const bool nn = MP_NN_GetNeuronCount() > 0 && m_views->postProcessingDock->IsNNActive();
  return (vd ? 2 : 1) + (nn ? 1 : 0);
}

SPPRenderValues CPostProcessingStage::renderValues() const {
  SPPRenderValues v;
  v.dock = m_app.postProcessingDock().RenderValues();
  v.pSeries = series();
  v.iVideoFrameNr = MP_UI_GetVideoFrameNr();
  if (v.dock.bStencilActive && m_views->stencilPainter)
    if (const SStencilList* list = m_views->stencilPainter->GetStencils())
      v.window.stencils = std::make_shared<SStencilList>(*list);
  if (v.dock.bColorModuleActive && m_views->colorModule)
    if (const SCMCalcParams* record = m_views->colorModule->CreateExternalCalcParams())
      v.window.colorModule = *record;
  if (m_views->selectivePainter) v.window.selectivePaint = m_views->selectivePainter->paintFunction();
  const SOptionsValues settings = SettingsOf(m_pSettings);
  v.iMaskMode = settings.vrMaskMode;
  v.iTM3dLevel = settings.tm3dLevel;
  v.iCalcForceMode = CalcForceModeOf(settings);
  if (m_pSettings) {
    // The engine normalises the settings' weights; the recipe keeps its result.
    ApplyLuminanceWeights(settings);
    std::array<float, 3> weights{};
    MP_UI_GetLuminanceWeights(&weights[0], &weights[1], &weights[2]);
    v.luminanceWeights = weights;
  }
  return v;
}

void CPostProcessingStage::setCurrentChain(CPostProcessing* chain) {
  m_pCurrentChain = chain;
  m_display.setChainShown(chain != nullptr);
}

void CPostProcessingStage::renderCurrentChainAgain() {
  if (!m_pCurrentChain) return;
  m_pCurrentChain->m_bRecalcRequested = true;
  updateCurrentPostProcessing();
  if (m_pCurrentChain) m_pCurrentChain->m_bRecalcRequested = false;
}

void CPostProcessingStage::updateCurrentPostProcessing() {
  CNestingGuard guard(*this);
  CPostProcessing* chain = m_pCurrentChain;
  if (!chain || !series() || !m_display.workingImage().buffer || !m_views->preview) return;
  // Asked again while a chain runs (events processed by its progress
  // reports): the pipeline would refuse, so the newest request is kept and
  // runs once the running update has finished.
  if (CPostProcessing::IsProcessing()) {
    m_bUpdatePending = true;
    return;
  }
  const bool keep = MP_UI_GetKeepBuffers() != 0;
  if (!keep) m_display.updateDockWidgets(4);
  if (!runtime().m_bRealTimeMode) {
    m_views->preview->finishChange(true);
    if (m_views->presetsDock->selectedTile() && !chain->m_bSliderPressed)
      m_views->presetsDock->enableTileEditing(m_views->presetsDock->selectedTile());
    return;
  }
  const int fullW = series()->width(), fullH = series()->height();
  const SWorkingImage image = m_display.workingImage();
  const int w = image.width, h = image.height;
  if (MP_UI_GetRealtimePreviewRunning() == 0 && m_views->presetsDock->selectedTile()) {
    HDRPresetGroupBox* tile = m_views->presetsDock->selectedTile();
    if ((chain->m_bChanged || chain->m_bRecalcRequested) && !keep) {
      const QSize label = m_views->presetsDock->tileLabelSize();
      if (CPostProcessing::AllocImageBuffer(image.buffer, w, h, label.width(), label.height(), true)) {
        chain->Process(renderValues(), fullW, fullH, true);
        m_views->presetsDock->updateTilePreview(tile);
      }
    }
    if (chain->m_bChanged && !chain->m_bSliderPressed) m_views->presetsDock->enableTileEditing(tile);
  }
  if (chain->m_bChanged || chain->m_bRecalcRequested) {
    SPPRunResult result;
    bool ran = false;
    auto render = [&] {
      if (CPostProcessing::AllocImageBuffer(image.buffer, w, h, w, h, false)) {
        result = chain->Process(renderValues(), fullW, fullH, false);
        ran = true;
      }
    };
    if (keep) {
      render();
    } else {
      CProgressLinkScope scope(m_common.progress(), postProcessingSteps(), m_display.progressDelay());
      openPostProcessingScope(scope.progress());
      render();
    }
    if (ran && result.eStatus == EPPRunStatus::Busy) m_bUpdatePending = true;
    bool refresh = !keep;
    if (keep) {
      const double interval = double(SettingsOf(m_pSettings).mainImageRefreshInterval);
      const double factor = std::max(1.0, double(w) * double(h) / 8294400.0);
      refresh = MP_GetElapsedMs(m_dLastPreviewRefresh) >= interval * factor;
    }
    if (ran && refresh) {
      m_dLastPreviewRefresh = MP_GetTicks();
      m_display.showPostProcessingResult(false);
    }
    if (!keep) {
      m_display.refreshChainHistogram();
    }
  }
  if (!keep) {
    m_display.refreshCompareDock();
    if (m_views->geometryPainter) m_views->geometryPainter->UpdateIfVisible();
  }
  chain->m_bSliderPressed = false;
  if (m_bUpdatePending && !CPostProcessing::IsProcessing()) {
    m_bUpdatePending = false;
    if (m_pCurrentChain) m_pCurrentChain->m_bChanged = true;
    updateCurrentPostProcessing();
  }
}

void CPostProcessingStage::updatePostProcessing(CPostProcessing* chain, HDRPresetGroupBox* tile, bool tileOnly) {
  CNestingGuard guard(*this);
  if (chain && series() && m_display.workingImage().buffer) {
    const bool preview = tileOnly || runtime().m_bPreviewMode;
    const int w = preview ? series()->previewWidth() : series()->width();
    const int h = preview ? series()->previewHeight() : series()->height();
    uint16_t* buffer = preview ? series()->previewRgb48() : series()->rgb48();
    const int fullW = series()->width(), fullH = series()->height();
    bool skipToEnd = false;
    if (tileOnly || chain->m_bRecalcRequested) {
      if (tile) {
        const QSize label = m_views->presetsDock->tileLabelSize();
        if (CPostProcessing::AllocImageBuffer(buffer, w, h, label.width(), label.height(), true)) {
          chain->Process(renderValues(), fullW, fullH, true);
          m_views->presetsDock->updateTilePreview(tile);
        }
      }
      skipToEnd = tileOnly && !chain->m_bRecalcRequested;
    }
    if (!skipToEnd) {
      m_views->postProcessingDock->SetPostProcessing(chain);
      if (chain != m_pCurrentChain || chain->m_bRecalcRequested) {
        if (CPostProcessing::AllocImageBuffer(buffer, w, h, w, h, tileOnly)) {
          chain->Process(renderValues(), fullW, fullH, tileOnly);
          m_display.showPostProcessingResult(tileOnly);
          m_display.refreshChainHistogram();
        }
      }
      m_views->presetsDock->resetCalculatedStates();
      m_views->presetsDock->selectTile(tile);
      setCurrentChain(chain);
      m_views->postProcessingDock->ResetSRZoomPreset();
      m_display.refreshCompareDock();
      if (!tileOnly && m_views->preview->histogramShown()) m_display.showPostProcessingResult(false);
      chain->m_bRecalcRequested = false;
    }
  }
  m_views->exposureDock->resetLabelHighlights();
}

void CPostProcessingStage::updatePostProcessing(CPostProcessing* chain, HDRPresetGroupBox* tile) {
  CNestingGuard guard(*this);
  m_display.updateDockWidgets(3);
  m_views->preview->finishChange(false);
  if (!chain) return;
  // A preset picked on the photo is a change, also the one a photo opened
  // after another shows already (no new run then marks it).
  if (series()) m_work.noteChange();
  CProgressLinkScope scope(m_common.progress(), postProcessingSteps(), m_display.progressDelay());
  openPostProcessingScope(scope.progress());
  if (!runtime().m_bRealTimeMode) chain->m_bRecalcRequested = true;
  updatePostProcessing(chain, tile, false);
}

void CPostProcessingStage::operatorUpdated(bool forced) {
  if (series()) {
    series()->StoreCalculationState();
    createSeriesIfNeeded();
    if (forced || series()->HasCalculationStateChanged(false)) {
      if (runtime().m_bRealTimeMode) {
        bool ok = false;
        {
          CProgressLinkScope scope(m_common.progress(), 1, m_display.progressDelay());
          ok = series()->CalculateHDR(forced, true);
        }
        if (ok) m_display.updateExposureDisplay(!m_display.selectedExposureColour(), true, true);
        m_work.noteChange();
      } else {
        m_views->preview->finishChange(true);
      }
    }
  }
  m_display.updateDockWidgets(2);
}

void CPostProcessingStage::recalculateHDR(bool updateDisplay, bool skipPreviewPass) {
  if (!series()) return;
  handSeriesValues(series()->exposureSeries());
  if (!MP_UI_GetKeepBuffers()) {
    CProgressLinkScope scope(m_common.progress(), 1, m_display.progressDelay());
    series()->CalculateHDR(true, skipPreviewPass);
  } else {
    series()->CalculateHDR(true, skipPreviewPass);
  }
  if (updateDisplay) {
    m_display.updateExposureDisplay(false, true, false);
    m_display.updateDockWidgets(1);
  }
}

void CPostProcessingStage::previewModeToggled(bool previewMode) {
  CNestingGuard guard(*this);
  runtime().m_bPreviewMode = previewMode;
  SetExposurePreviewMode(previewMode);
  if (!series() || series()->exposureCount() == 0) return;
  const bool pp = m_pCurrentChain && !m_display.seriesStageShown();
  {
    CProgressLinkScope scope(m_common.progress(), pp ? 1 + postProcessingSteps() : 1, m_display.progressDelay());
    series()->HasCalculationStateChanged(true);
    series()->CalculateHDR(false, true);
    if (pp) {
      openPostProcessingScope(scope.progress());
      const SWorkingImage image = m_display.workingImage();
      if (CPostProcessing::AllocImageBuffer(image.buffer, image.width, image.height, image.width, image.height,
                                            false))
        m_pCurrentChain->Process(renderValues(), series()->width(), series()->height(), false);
      m_display.refreshCompareDock();
      m_views->postProcessingDock->ResetSRZoomPreset();
    }
  }
  if (pp) {
    m_display.showPostProcessingResult(false);
    m_display.refreshChainHistogram();
  } else {
    m_display.updateExposureDisplay(true, true, true);
  }
  m_views->preview->finishChange(false);
  m_views->preview->actualSizeClicked();
  m_views->operatorDock->updateDynamicsLabel();
}

void CPostProcessingStage::realTimeModeToggled(bool realTime) {
  runtime().m_bRealTimeMode = realTime;
  SetExposureRealTimeMode(realTime);
  if (realTime) refreshClicked();
  else m_views->preview->finishChange(false);
}

void CPostProcessingStage::refreshClicked() {
  if (m_display.postProcessingShown()) {
    const bool was = runtime().m_bRealTimeMode;
    runtime().m_bRealTimeMode = true;
    renderCurrentChainAgain();
    runtime().m_bRealTimeMode = was;
  }
  m_views->preview->setChangePending(false);
  m_views->preview->finishChange(false);
}

// The shown chain rendered again after a display or geometry change, with
// the selected preset tile.
void CPostProcessingStage::renderShownChainAgain() {
  renderCurrentChainAgain();
  m_views->presetsDock->updatePreviews(true);
  m_views->preview->finishChange(false);
}

void CPostProcessingStage::showLimitsClicked() {
  if (!series()) return;
  m_display.updateExposureDisplay(true, m_display.seriesStageShown(), false);
  if (m_display.postProcessingShown()) renderShownChainAgain();
}

void CPostProcessingStage::showHeatmapClicked() {
  if (!series()) return;
  {
    CProgressLinkScope scope(m_common.progress(), 1, m_display.progressDelay() / 2);
    series()->HasCalculationStateChanged(true);
    series()->CalculateHDR(false, true);
  }
  m_display.updateExposureDisplay(true, m_display.seriesStageShown() || m_actions.showFullscreen->isChecked(),
                                  true);
}

void CPostProcessingStage::geometryClicked() {
  if (!series()) return;
  m_views->cropWindow->Reset(true, false);
  {
    CProgressLinkScope scope(m_common.progress(), 1, m_display.progressDelay());
    series()->HasCalculationStateChanged(true);
    series()->CalculateHDR(true, false);
  }
  m_display.updateExposureDisplay(true, m_display.seriesStageShown(), true);
  if (m_display.postProcessingShown()) renderShownChainAgain();
}

SRawDevelopmentOptions CPostProcessingStage::rawOptions() const {
  return m_views->rawDevelopment ? m_views->rawDevelopment->options() : SRawDevelopmentOptions();
}

SSeriesCalculation CPostProcessingStage::calculationValues() const {
  SSeriesCalculation c;
  if (m_views->exposureDock) {
    c.weightPreset = m_views->exposureDock->presetIndex();
    c.masterMode = m_views->exposureDock->getMasterMode();
  }
  if (m_views->operatorDock) c.sigmoid = m_views->operatorDock->sigmoidRelativeValue();
  if (m_pSettings) c.luminanceWeights = m_pSettings->values().luminanceWeights;
  return c;
}

void CPostProcessingStage::handSeriesValues(CExposureSeries& series) const {
  series.SetRawOptions(rawOptions());
  series.SetCalculation(calculationValues());
}

bool CPostProcessingStage::createSeriesIfNeeded() {
  bool result = true;
  if (!series()) {
    if (MP_UI_GetRawDevelopmentOnLoad() == 1 && m_views->rawDevelopment->isShowAlwaysChecked()) {
      m_tools.runRawDevelopment();
      result = m_views->rawDevelopment->isConfirmed();
    }
    m_views->operatorDock->syncFromRawDevelopmentWindow();
    m_display.installExposureHost();
    m_work.setSeries(CreateSeriesLink());
  }
  std::vector<float> rows(11 * 256);
  m_views->operatorDock->getOperatorParameters(rows.data());
  series()->SetFusionOperator(m_views->operatorDock->getCurrentOperatorKernel(), rows.data());
  handSeriesValues(series()->exposureSeries());
  return result;
}

void CPostProcessingStage::postProcessing(bool uncheckedByAction) {
  if (uncheckedByAction) {
    m_display.updateDockWidgets(3);
    m_actions.postProcessing->setChecked(true);
    return;
  }
  MP_UI_SetExposureEditMode(0);
  m_views->preview->showBorderPixelButton();
  if (!runtime().m_bRealTimeMode && m_display.seriesStageShown()) refreshClicked();
  CProgressLinkScope scope(m_common.progress(), postProcessingSteps(), m_display.progressDelay());
  openPostProcessingScope(scope.progress());
  m_views->presetsDock->updatePreviews(true);
  m_views->preview->finishChange(false);
  if (series()) m_views->exifDock->showExposure(series()->master());
  m_display.updateDockWidgets(3);
  m_display.refreshCompareDock();
}

void CPostProcessingStage::editExposureLatitude() {
  MP_UI_SetExposureEditMode(1);
  m_views->preview->hideBorderPixelButton();
  m_display.updateExposureDisplay(false, true, false);
  if (!m_display.seriesStageShown()) m_display.showResultImage();
  setCurrentChain(nullptr);
  m_display.updateDockWidgets(1);
  m_display.refreshCompareDock();
}

void CPostProcessingStage::editWeightMaps() {
  MP_UI_SetExposureEditMode(1);
  m_views->preview->hideBorderPixelButton();
  m_display.updateExposureDisplay(false, true, false);
  m_display.refreshCompareDock();
}
