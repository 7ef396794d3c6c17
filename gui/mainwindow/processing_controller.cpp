// The main window's processing and display (see processing_controller.h).

#include "mainwindow/processing_controller.h"
#include "mainwindow/main_window_log.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QToolBar>

#include <algorithm>
#include <climits>
#include <new>
#include <cstdlib>

#include <QThread>
#include <QCoreApplication>

#include "core/buffers.h"
#include "core/colormath.h"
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
#include "windows/exposure/exposure_dock.h"
#include "windows/preview/image_preview.h"
#include "mainwindow/progress_scope.h"
#include "mainwindow/series_link.h"
#include "windows/sidedocks/side_docks.h"
#include "network/nn_current.h"
#include "postprocessing/post_processing.h"
#include "image/resample.h"
#include "windows/aimasks/ai_masks.h"
#include "windows/colormodule/colormodule.h"
#include "windows/crop/crop.h"
#include "windows/rawmodule/rawmodule.h"
#include "windows/selectivepainter/selectivepainter.h"
#include "windows/stencil/stencil.h"
#include "series/exposure_series.h"
#include "series/series_analysis.h"
#include "exposure/exposure_display.h"
#include "services/app_services.h"
#include "windows/options/options_window.h"

#include <QCheckBox>

namespace {
QString Tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }
}  // namespace

void CProcessingController::enterNesting() {
  if (m_uNesting == 0 && m_views.presetsDock) m_views.presetsDock->stopPreviewTimer();
  ++m_uNesting;
}

void CProcessingController::releaseNesting() {
  if (m_uNesting > 0) --m_uNesting;
  if (m_uNesting == 0 && m_views.presetsDock) m_views.presetsDock->startPreviewTimer(20);
}

CProcessingController::CProcessingController(IControllerHost& common, IMainWindowShell& shell,
                                             IDisplayStage& display, IOpenWork& work, IOpenTools& tools,
                                             const SProcessingPeers& peers, const SWindowViews& views,
                                             const SWindowActions& actions, const COptionsStore* settings,
                                             SAppServices& app, const GUI::SGuiServices& gui)
    : m_common(common),
      m_shell(shell),
      m_display(display),
      m_work(work),
      m_tools(tools),
      m_peers(peers),
      m_views(views),
      m_actions(actions),
      m_pSettings(settings),
      m_app(app),
      m_gui(gui) {}

CProcessingController::~CProcessingController() = default;

// --- Working image and stage ---------------------------------------------------------------

// --- Post-processing ----------------------------------------------------------------------

void CProcessingController::openPostProcessingScope(IProgressLink& p) {
  const bool vd = m_views.postProcessingDock->IsVirtualDetailActive();
  const bool nn = MP_NN_GetNeuronCount() > 0 && m_views.postProcessingDock->IsNNActive();
  p.addStep(5, false);
  if (vd) p.addStep(44, false);
  if (nn) p.addStep(49, false);
  p.setText(5, Tr("Berechne Post Processing"), 0);
  p.setTitle(QCoreApplication::translate("ProgressWindowTitle", "Tonemapping"));
}

// The progress steps of a chain run: the chain, the virtual detail's second
// pass and the network.
int CProcessingController::postProcessingSteps() const {
  const bool vd = m_views.postProcessingDock->IsVirtualDetailActive();
  const bool nn = MP_NN_GetNeuronCount() > 0 && m_views.postProcessingDock->IsNNActive();
  return (vd ? 2 : 1) + (nn ? 1 : 0);
}

SPPRenderValues CProcessingController::renderValues() const {
  SPPRenderValues v;
  v.dock = m_app.postProcessingDock().RenderValues();
  v.pSeries = series();
  v.iVideoFrameNr = MP_UI_GetVideoFrameNr();
  if (v.dock.bStencilActive && m_views.stencilPainter)
    if (const SStencilList* list = m_views.stencilPainter->GetStencils())
      v.window.stencils = std::make_shared<SStencilList>(*list);
  if (v.dock.bColorModuleActive && m_views.colorModule)
    if (const SCMCalcParams* record = m_views.colorModule->CreateExternalCalcParams())
      v.window.colorModule = *record;
  if (m_views.selectivePainter) v.window.selectivePaint = m_views.selectivePainter->paintFunction();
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

void CProcessingController::updateCurrentPostProcessing() {
  CNestingGuard guard(*this);
  CPostProcessing* chain = m_display.currentChain();
  if (!chain || !series() || !m_display.workingImage().buffer || !m_views.preview) return;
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
    m_views.preview->finishChange(true);
    if (m_views.presetsDock->selectedTile() && !chain->m_bSliderPressed)
      m_views.presetsDock->enableTileEditing(m_views.presetsDock->selectedTile());
    return;
  }
  const int fullW = series()->width(), fullH = series()->height();
  const SWorkingImage image = m_display.workingImage();
  const int w = image.width, h = image.height;
  if (MP_UI_GetRealtimePreviewRunning() == 0 && m_views.presetsDock->selectedTile()) {
    HDRPresetGroupBox* tile = m_views.presetsDock->selectedTile();
    if ((chain->m_bChanged || chain->m_bRecalcRequested) && !keep) {
      const QSize label = m_views.presetsDock->tileLabelSize();
      if (CPostProcessing::AllocImageBuffer(image.buffer, w, h, label.width(), label.height(), true)) {
        chain->Process(renderValues(), fullW, fullH, true);
        m_views.presetsDock->updateTilePreview(tile);
      }
    }
    if (chain->m_bChanged && !chain->m_bSliderPressed) m_views.presetsDock->enableTileEditing(tile);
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
    if (m_views.geometryPainter) m_views.geometryPainter->UpdateIfVisible();
  }
  chain->m_bSliderPressed = false;
  if (m_bUpdatePending && !CPostProcessing::IsProcessing()) {
    m_bUpdatePending = false;
    if (m_display.currentChain()) m_display.currentChain()->m_bChanged = true;
    updateCurrentPostProcessing();
  }
}

void CProcessingController::updatePostProcessing(CPostProcessing* chain, HDRPresetGroupBox* tile, bool tileOnly) {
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
        const QSize label = m_views.presetsDock->tileLabelSize();
        if (CPostProcessing::AllocImageBuffer(buffer, w, h, label.width(), label.height(), true)) {
          chain->Process(renderValues(), fullW, fullH, true);
          m_views.presetsDock->updateTilePreview(tile);
        }
      }
      skipToEnd = tileOnly && !chain->m_bRecalcRequested;
    }
    if (!skipToEnd) {
      m_views.postProcessingDock->SetPostProcessing(chain);
      if (chain != m_display.currentChain() || chain->m_bRecalcRequested) {
        if (CPostProcessing::AllocImageBuffer(buffer, w, h, w, h, tileOnly)) {
          chain->Process(renderValues(), fullW, fullH, tileOnly);
          m_display.showPostProcessingResult(tileOnly);
          m_display.refreshChainHistogram();
        }
      }
      m_views.presetsDock->resetCalculatedStates();
      m_views.presetsDock->selectTile(tile);
      m_display.setCurrentChain(chain);
      m_views.postProcessingDock->ResetSRZoomPreset();
      m_display.refreshCompareDock();
      if (!tileOnly && m_views.preview->histogramShown()) m_display.showPostProcessingResult(false);
      chain->m_bRecalcRequested = false;
    }
  }
  m_views.exposureDock->resetLabelHighlights();
}

void CProcessingController::updatePostProcessing(CPostProcessing* chain, HDRPresetGroupBox* tile) {
  CNestingGuard guard(*this);
  m_display.updateDockWidgets(3);
  m_views.preview->finishChange(false);
  if (!chain) return;
  CProgressLinkScope scope(m_common.progress(), postProcessingSteps(), m_display.progressDelay());
  openPostProcessingScope(scope.progress());
  if (!runtime().m_bRealTimeMode) chain->m_bRecalcRequested = true;
  updatePostProcessing(chain, tile, false);
}

void CProcessingController::operatorUpdated(bool forced) {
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
      } else {
        m_views.preview->finishChange(true);
      }
    }
  }
  m_display.updateDockWidgets(2);
}

void CProcessingController::recalculateHDR(bool updateDisplay, bool skipPreviewPass) {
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

void CProcessingController::previewModeToggled(bool previewMode) {
  CNestingGuard guard(*this);
  runtime().m_bPreviewMode = previewMode;
  SetExposurePreviewMode(previewMode);
  if (!series() || series()->exposureCount() == 0) return;
  const bool pp = m_display.currentChain() && !m_display.seriesStageShown();
  {
    CProgressLinkScope scope(m_common.progress(), pp ? 1 + postProcessingSteps() : 1, m_display.progressDelay());
    series()->HasCalculationStateChanged(true);
    series()->CalculateHDR(false, true);
    if (pp) {
      openPostProcessingScope(scope.progress());
      const SWorkingImage image = m_display.workingImage();
      if (CPostProcessing::AllocImageBuffer(image.buffer, image.width, image.height, image.width, image.height,
                                            false))
        m_display.currentChain()->Process(renderValues(), series()->width(), series()->height(), false);
      m_display.refreshCompareDock();
      m_views.postProcessingDock->ResetSRZoomPreset();
    }
  }
  if (pp) {
    m_display.showPostProcessingResult(false);
    m_display.refreshChainHistogram();
  } else {
    m_display.updateExposureDisplay(true, true, true);
  }
  m_views.preview->finishChange(false);
  m_views.preview->actualSizeClicked();
  m_views.operatorDock->updateDynamicsLabel();
}

void CProcessingController::realTimeModeToggled(bool realTime) {
  runtime().m_bRealTimeMode = realTime;
  SetExposureRealTimeMode(realTime);
  if (realTime) refreshClicked();
  else m_views.preview->finishChange(false);
}

void CProcessingController::refreshClicked() {
  if (m_display.postProcessingShown()) {
    const bool was = runtime().m_bRealTimeMode;
    runtime().m_bRealTimeMode = true;
    m_display.currentChain()->m_bRecalcRequested = true;
    updateCurrentPostProcessing();
    runtime().m_bRealTimeMode = was;
    if (m_display.currentChain()) m_display.currentChain()->m_bRecalcRequested = false;
  }
  m_views.preview->setChangePending(false);
  m_views.preview->finishChange(false);
}

// The shown chain rendered again after a display or geometry change, with
// the selected preset tile.
void CProcessingController::renderShownChainAgain() {
  m_display.currentChain()->m_bRecalcRequested = true;
  updateCurrentPostProcessing();
  if (m_display.currentChain()) m_display.currentChain()->m_bRecalcRequested = false;
  m_views.presetsDock->updatePreviews(true);
  m_views.preview->finishChange(false);
}

void CProcessingController::showLimitsClicked() {
  if (!series()) return;
  m_display.updateExposureDisplay(true, m_display.seriesStageShown(), false);
  if (m_display.postProcessingShown()) renderShownChainAgain();
}

void CProcessingController::showHeatmapClicked() {
  if (!series()) return;
  {
    CProgressLinkScope scope(m_common.progress(), 1, m_display.progressDelay() / 2);
    series()->HasCalculationStateChanged(true);
    series()->CalculateHDR(false, true);
  }
  m_display.updateExposureDisplay(true, m_display.seriesStageShown() || m_actions.showFullscreen->isChecked(),
                                  true);
}

void CProcessingController::geometryClicked() {
  if (!series()) return;
  m_views.cropWindow->Reset(true, false);
  {
    CProgressLinkScope scope(m_common.progress(), 1, m_display.progressDelay());
    series()->HasCalculationStateChanged(true);
    series()->CalculateHDR(true, false);
  }
  m_display.updateExposureDisplay(true, m_display.seriesStageShown(), true);
  if (m_display.postProcessingShown()) renderShownChainAgain();
}

SRawDevelopmentOptions CProcessingController::rawOptions() const {
  return m_views.rawDevelopment ? m_views.rawDevelopment->options() : SRawDevelopmentOptions();
}

SSeriesCalculation CProcessingController::calculationValues() const {
  SSeriesCalculation c;
  if (m_views.exposureDock) {
    c.weightPreset = m_views.exposureDock->presetIndex();
    c.masterMode = m_views.exposureDock->getMasterMode();
  }
  if (m_views.operatorDock) c.sigmoid = m_views.operatorDock->sigmoidRelativeValue();
  if (m_pSettings) c.luminanceWeights = m_pSettings->values().luminanceWeights;
  return c;
}

void CProcessingController::handSeriesValues(CExposureSeries& series) const {
  series.SetRawOptions(rawOptions());
  series.SetCalculation(calculationValues());
}

bool CProcessingController::createSeriesIfNeeded() {
  bool result = true;
  if (!series()) {
    if (MP_UI_GetRawDevelopmentOnLoad() == 1 && m_views.rawDevelopment->isShowAlwaysChecked()) {
      m_tools.runRawDevelopment();
      result = m_views.rawDevelopment->isConfirmed();
    }
    m_views.operatorDock->syncFromRawDevelopmentWindow();
    m_display.installExposureHost();
    m_work.setSeries(CreateSeriesLink());
  }
  std::vector<float> rows(11 * 256);
  m_views.operatorDock->getOperatorParameters(rows.data());
  series()->SetFusionOperator(m_views.operatorDock->getCurrentOperatorKernel(), rows.data());
  handSeriesValues(series()->exposureSeries());
  return result;
}

void CProcessingController::postProcessing(bool uncheckedByAction) {
  if (uncheckedByAction) {
    m_display.updateDockWidgets(3);
    m_actions.postProcessing->setChecked(true);
    return;
  }
  MP_UI_SetExposureEditMode(0);
  m_views.preview->showBorderPixelButton();
  if (!runtime().m_bRealTimeMode && m_display.seriesStageShown()) refreshClicked();
  CProgressLinkScope scope(m_common.progress(), postProcessingSteps(), m_display.progressDelay());
  openPostProcessingScope(scope.progress());
  m_views.presetsDock->updatePreviews(true);
  m_views.preview->finishChange(false);
  if (series()) m_views.exifDock->showExposure(series()->master());
  m_display.updateDockWidgets(3);
  m_display.refreshCompareDock();
}

void CProcessingController::editExposureLatitude() {
  MP_UI_SetExposureEditMode(1);
  m_views.preview->hideBorderPixelButton();
  m_display.updateExposureDisplay(false, true, false);
  if (!m_display.seriesStageShown()) m_display.showResultImage();
  m_display.setCurrentChain(nullptr);
  m_display.updateDockWidgets(1);
  m_display.refreshCompareDock();
}

void CProcessingController::editWeightMaps() {
  MP_UI_SetExposureEditMode(1);
  m_views.preview->hideBorderPixelButton();
  m_display.updateExposureDisplay(false, true, false);
  m_display.refreshCompareDock();
}

// --- Adopting a loaded series ---------------------------------------------------------------

// The loaded series becomes the workspace's: the start is handled, the docks,
// actions and title follow.
void CProcessingController::adoptSeries(std::unique_ptr<ISeriesLink> loaded) {
  m_work.markStartHandled();
  m_work.setSeries(std::move(loaded));
  createSeriesIfNeeded();
  series()->HasCalculationStateChanged(true);
  updateActionsAfterLoad(false, false);
  m_shell.updateWindowTitle();
}

void CProcessingController::closeProjectWithoutAsking() {
  m_actions.saveProject->setEnabled(false);
  newProject();
}

void CProcessingController::seriesExposuresRemoved() {
  if (!series()) return;
  series()->CalculateHDR(true, false);
  m_display.updateExposureDisplay(false, true, false);
  m_display.updateDockWidgets(1);
}

// --- Loading, reset and the state after loading -------------------------------------------

bool CProcessingController::newProject() {
  m_views.compareDock->SetUpdateLocked(true, false);
  const bool result = resetProject();
  m_views.compareDock->SetUpdateLocked(false, false);
  return result;
}

bool CProcessingController::newProjectFromAction() {
  if (m_common.refuseInFilterMode(1)) return false;
  return newProject();
}

// The open tool windows closed: the dialogs rejected, the controlled ones
// closed, the modules and painters closed always.
void CProcessingController::closeToolWindows() {
  for (CChildWindow* c : m_views.dialogs)
    if (c && c->isVisible()) c->reject();
  for (CChildWindow* c : m_views.controlledWindows)
    if (c && c->isVisible()) c->CloseControlled();
  for (CChildWindow* c : m_views.modules)
    if (c) c->CloseControlled();
}

void CProcessingController::resetToolWindows() {
  for (CChildWindow* c : m_views.seriesViews)
    if (c) c->Reset();
}

// With logging on, each step's time.
class CProcessingController::CStepLog {
 public:
  CStepLog() : m_bOn(MP_UI_GetLogging() == 1), m_dTicks(MP_GetTicks()) {}
  bool on() const { return m_bOn; }
  void operator()(const char* name) {
    if (m_bOn)
      MainWindowLog(QString::asprintf(" %11.4f ms - ", MP_GetElapsedMs(m_dTicks)) + QLatin1String(name) +
                    QStringLiteral(" \r"));
    m_dTicks = MP_GetTicks();
  }

 private:
  bool m_bOn;
  double m_dTicks;
};

// The window as on a fresh start: the switches, presets, docks, tool
// windows and actions reset, the start page shown.
void CProcessingController::showEmptyWindow(CStepLog& step) {
  runtime().init();
  SetExposurePreviewMode(runtime().m_bPreviewMode);
  SetExposureRealTimeMode(runtime().m_bRealTimeMode);
  m_views.preview->resetButtons();
  step("g_Options.init()");
  m_actions.frameColor->setEnabled(false);
  m_views.presetsDock->reloadAllPresets();
  step("ResetAllPresets()");
  m_views.presetsDock->clearAllPreviews();
  step("ClearAllPreviews()");
  m_views.postProcessingDock->ClickFilterAllButton();
  m_views.postProcessingDock->ActivateColorModule();
  step("ResetRadar, POI, SelectivePainter");
  m_views.operatorDock->setDefaultHdrPreset();
  step("m_pHDROperatorDock->ResetPreset()");
  m_views.operatorDock->resetDepthMap();
  step("Reset DepthMap");
  m_views.exposureDock->ResetPresetToIndex(1);
  m_views.exifDock->resetSections();
  m_views.cropWindow->Reset(true, false);
  m_views.compareDock->Reset();
  resetToolWindows();
  m_views.timelineDock->clear();
  step("Reset SubWindows");
  m_actions.saveProject->setEnabled(false);
  m_actions.saveProjectAs->setEnabled(false);
  m_peers.project.clearProjectPath();
  m_peers.undo.forgetLevels();
  m_actions.setUndo->setEnabled(false);
  m_actions.getUndo->setEnabled(false);
  m_actions.timelineWindow->setEnabled(false);
  m_shell.rebuildToolBar(false);
  m_display.updateDockWidgets(0);
  step("updateDockWidgets(eNONE)");
  m_views.infoDock->setSizeLocked(false);
  m_views.infoDock->hide();
  m_views.infoDock->setInfoText(m_peers.startPage.startPageHtml());
  m_actions.info->setEnabled(false);
  m_views.startInfoDock->setInfoText(m_peers.startPage.startPageHtml());
  m_views.startInfoDock->show();
}

bool CProcessingController::resetProject() {
  CStepLog step;
  const bool log = step.on();
  if (log) {
    MainWindowLog(QStringLiteral("--------------------------------------------------"));
    MainWindowLog(QStringLiteral("----------------- newProject() -------------------"));
    MainWindowLog(QStringLiteral("--------------------------------------------------"));
  }
  closeToolWindows();
  if (m_actions.showFullscreen->isChecked()) m_actions.showFullscreen->trigger();
  step("CloseControlled()");
  if (!series()) return true;
  m_work.forgetVideo();
  MP_UI_SetVideoFrameNr(0);
  ApplyLuminanceWeights(m_pSettings);
  MP_UI_SetExposureEditMode(0);
  step("endPaintMode()");
  m_views.operatorDock->syncFromRawDevelopmentWindow();
  step("SetDeGhostValuesFromRAWDevelopment()");
  if (MP_UI_GetSaveProjectQuery() && m_actions.saveProject->isEnabled() && m_work.keepCurrentWork()) return false;
  if (m_actions.postProcessing->isChecked()) m_views.presetsDock->stopPreviewTimer();
  m_work.forgetHandOver();
  if (SettingsOf(m_pSettings).resetVirtualDetail) m_views.postProcessingDock->ResetVirtualDetail();
  m_views.postProcessingDock->ResetSRChangedFlags();
  step("Reset Areas");
  m_shell.armPreviewCentring();
  step("FreeAllTextures()");
  m_views.exposureDock->resetCurrentIndex(series());
  step("ClearAllSelectedExposureDockStates()");
  m_display.forgetSelectedExposure();
  m_display.setCurrentChain(nullptr);
  m_work.setSeries(nullptr);
  step("SAFE_DELETE(m_pExposureSeries)");
  editExposureLatitude();
  step("editExposureLatitude()");
  m_shell.resetDockLayout();
  step("hideAllSubWindows()");
  MP_ClearBuffer();
  step("MP_ClearBuffer()");
  MP_ClearAutoAdaptBuffer();
  step("MP_ClearAutoAdaptBuffer()");
  MP_free_TMcalcColmap();
  step("MP_free_TMcalcColmap()");
  showEmptyWindow(step);
  m_shell.updateWindowTitle();
  if (log) MainWindowLog(QStringLiteral("--------------------------------------------------"));
  return true;
}

void CProcessingController::updateActionsAfterLoad(bool fromProject, bool postProcessingStage) {
  const bool E = fromProject && !postProcessingStage;
  MP_UI_SetExposureEditMode(0);
  m_display.updateExposureDisplay(false, true, false);
  m_views.exifDock->showExposure(series() ? series()->master() : nullptr);
  m_views.exposureDock->setVisible(E);
  m_views.operatorDock->setVisible(E);
  m_views.exifDock->setVisible(m_actions.showExif->isChecked());
  m_views.histogramDock->setVisible(m_actions.showHistogram->isChecked());
  m_views.presetsDock->setVisible(!E);
  m_views.postProcessingDock->setVisible(!E);
  m_views.preview->setVisible(true);
  m_views.imageToolBar->setVisible(true);
  m_display.setCurrentChain(nullptr);
  m_views.preview->hidePreviewModeButton();
  if (series() && series()->HasCalculationStateChanged(true)) m_views.preview->finishChange(false);
  m_views.exposureDock->scrollToTop();
  m_views.infoDock->setSizeLocked(true);
  m_views.infoDock->setVisible(m_actions.info->isChecked());
  m_actions.info->setEnabled(true);
  m_views.startInfoDock->hide();
  m_actions.saveProjectAs->setEnabled(true);
  m_actions.frameColor->setEnabled(true);
  m_actions.setUndo->setEnabled(true);
  m_actions.timelineWindow->setEnabled(true);
  m_shell.rebuildToolBar(true);
  m_peers.textures.ensureSystemTexturesLoaded();
  if (E) m_display.updateDockWidgets(1);
  else postProcessing(false);
  m_views.compareDock->setVisible(m_actions.compareWindow->isChecked());
}

// --- Exposure list operations -------------------------------------------------------------

void CProcessingController::activateExposure(CExposure* exposure, bool active) {
  if (exposure && series()) {
    series()->StoreCalculationState();
    exposure->Active = active;
    recalculateAfterExposureChange(false, true, false);
  }
  m_display.updateDockWidgets(1);
}

void CProcessingController::recalculateAfterExposureChange(bool showSelected, bool updatePreview, bool dockFlag) {
  if (runtime().m_bRealTimeMode) {
    bool ok = false;
    {
      CProgressLinkScope scope(m_common.progress(), 1, m_display.progressDelay());
      ok = series()->CalculateHDR(false, true);
    }
    if (ok) m_display.updateExposureDisplay(showSelected, updatePreview, dockFlag);
  } else {
    m_views.preview->finishChange(true);
  }
}

void CProcessingController::syntheticExposure(CExposure* exposure) {
  if (series()) {
    CExposureSeries& series = m_work.currentSeries()->exposureSeries();
    const int count = series.Count();
    const bool fromFile = exposure && exposure->Synthetic && !exposure->GetFileName().isEmpty();
    handSeriesValues(series);
    {
      int steps = 1;
      unsigned delay = m_display.progressDelay();
      if (fromFile) {
        const SRawDevelopmentOptions& o = series.Request().raw;
        const bool align = o.alignmentGroup && (o.alignDisplacement || o.alignDetail || o.alignMicroDetails);
        steps = (align ? 3 : 2) + (o.optimizeGroup ? 1 : 0) + (o.deGhostGroup ? 1 : 0);
        delay = 0;
      }
      CProgressLinkScope scope(m_common.progress(), steps, delay);
      series.AddSyntheticExposure(exposure, -1.0f, true, true);
      if (fromFile) {
        series.PrepareExposures(exposure);
        series.CalculateHDR(false, true);
      }
    }
    m_display.updateExposureDisplay(series.Count() == count, true, false);
    if (!runtime().m_bRealTimeMode && series.Count() != count) m_views.preview->finishChange(true);
  }
  m_display.updateDockWidgets(1);
}

void CProcessingController::deleteExposure(CExposure* exposure) {
  if (exposure && series()) {
    if (m_display.selectedExposure() == exposure) m_display.forgetSelectedExposure();
    {
      CProgressLinkScope scope(m_common.progress(), 1, m_display.progressDelay());
      series()->exposureSeries().RemoveExposure(exposure, true, false);
    }
    m_display.updateExposureDisplay(false, true, false);
    m_views.exifDock->showExposure(series()->master());
    m_views.preview->finishChange(false);
  }
  m_display.updateDockWidgets(1);
}

void CProcessingController::globalWeightChanged(CExposure* exposure, float weight) {
  if (exposure && series()) {
    // A weight set by hand (not by a preset, which marks it with -1) leaves
    // the preset.
    if (exposure->GlobalWeight != -1.0f) m_views.exposureDock->ResetPresetToIndex(0);
    handSeriesValues(series()->exposureSeries());
    series()->StoreCalculationState();
    exposure->GlobalWeight = weight;
    if (series()->HasCalculationStateChanged(false)) recalculateAfterExposureChange(true, true, true);
  }
  m_display.updateDockWidgets(1);
}

void CProcessingController::synExposureValueChanged(CExposure* exposure, float value) {
  if (!exposure || !series() || value == exposure->ExposureValue) {
    m_display.updateDockWidgets(1);
    return;
  }
  CExposureSeries& series = m_work.currentSeries()->exposureSeries();
  series.StoreCalculationState();
  bool ok = false;
  {
    CProgressLinkScope scope(m_common.progress(), 1, m_display.progressDelay());
    if (exposure->Synthetic) {
      if (series.m_pMaster) exposure->MakeSynthetic(series.m_pMaster, value);
    } else {
      exposure->ReExpose(value);
      if (exposure == series.m_pMaster) series.UpdateSyntheticExposures();
    }
    if (runtime().m_bRealTimeMode) ok = series.CalculateHDR(false, true);
  }
  if (!runtime().m_bRealTimeMode || ok) m_display.updateExposureDisplay(true, true, true);
  if (m_display.selectedExposure()) m_display.updateHistogram();
  if (!runtime().m_bRealTimeMode) m_views.preview->finishChange(true);
  m_display.updateDockWidgets(1);
}

// --- Series actions of the exposure dock ---------------------------------------------------

void CProcessingController::seriesListChanged() {
  geometryClicked();
  m_display.updateExposureDisplay(false, true, false);
  m_display.updateDockWidgets(1);
}

void CProcessingController::reverseExposureOrder() {
  if (!series()) return;
  CExposureSeries& series = m_work.currentSeries()->exposureSeries();
  const int n = series.Count();
  for (int i = 0; i < n / 2; ++i) series.SwapExposures(i, n - 1 - i);
  seriesListChanged();
}

void CProcessingController::skipImages(int n) {
  if (!series()) return;
  CExposureSeries& series = m_work.currentSeries()->exposureSeries();
  const int step = std::max(1, n);
  for (int i = 0; i < series.Count(); ++i)
    if (CExposure* e = series.GetExposure(i)) e->Active = i % step == 0;
  seriesListChanged();
}

void CProcessingController::activateAllExposures() {
  if (!series()) return;
  CExposureSeries& series = m_work.currentSeries()->exposureSeries();
  for (int i = 0; i < series.Count(); ++i)
    if (CExposure* e = series.GetExposure(i)) e->Active = true;
  seriesListChanged();
}

// --- Geometry buttons of the image preview -------------------------------------------------

void CProcessingController::transformSeries(bool rotation, int stepId, const char* title, const char* counter,
                                            int (CExposureSeries::*operation)()) {
  if (rotation && m_common.refuseInFilterMode(0)) return;
  if (m_actions.postProcessing->isChecked() && m_views.presetsDock) m_views.presetsDock->stopPreviewTimer();
  {
    CProgressLinkScope scope(m_common.progress(), 1, 0);
    IProgressLink& p = scope.progress();
    p.addStep(stepId, false);
    p.setTitle(Tr(title));
    p.setValue(stepId, 0.01f);
    m_common.countUse(QLatin1String(counter), 1);
    if (series() && series()->exposureCount() > 0) (series()->exposureSeries().*operation)();
    p.setValue(stepId, 1.0f);
  }
  geometryClicked();
}

void CProcessingController::mirror() {
  transformSeries(false, 26, "Bilddaten werden gespiegelt", "m_iHMirrorClicked", &CExposureSeries::Mirror);
}
void CProcessingController::flip() {
  transformSeries(false, 26, "Bilddaten werden gespiegelt", "m_iVMirrorClicked", &CExposureSeries::Flip);
}
void CProcessingController::rotateLeft() {
  transformSeries(true, 25, "Bilddaten werden gedreht", "m_iRotateLeftClicked", &CExposureSeries::RotateLeft);
}
void CProcessingController::rotateRight() {
  transformSeries(true, 25, "Bilddaten werden gedreht", "m_iRotateRightClicked", &CExposureSeries::RotateRight);
}

// --- De-ghosting and crop data ---------------------------------------------------------------

void CProcessingController::recalculateDeGhosting(bool recalculate) {
  if (!series()) return;
  {
    CProgressLinkScope scope(m_common.progress(), 1, 0);
    CExposureSeries& series = m_work.currentSeries()->exposureSeries();
    handSeriesValues(series);
    const SRawDevelopmentOptions& o = series.Request().raw;
    series.ClearWeightAdjustMaps();
    series.DeGhost(o.deGhostSharpness, o.deGhostGradient, o.deGhostGradientMinimum, 0);
  }
  if (recalculate) operatorUpdated(true);
}

void CProcessingController::clearWeightAdjustMaps(bool recalculate) {
  if (!series()) return;
  series()->exposureSeries().ClearWeightAdjustMaps();
  if (recalculate) operatorUpdated(true);
}

void CProcessingController::recalculateIfLoaded() {
  if (series()) operatorUpdated(true);
}

void CProcessingController::rawDevelopExposureSeries(SRawModuleData::ValueBlock values) {
  if (!series()) return;
  {
    constexpr int kStep = 22;
    CProgressLinkScope scope(m_common.progress(), 1, 0);
    IProgressLink& p = scope.progress();
    p.addStep(kStep, false);
    p.setTitle(QCoreApplication::translate("ProgressWindowTitle", "RAW-Entwicklung"));
    p.setValue(kStep, 0.0f);
    series()->exposureSeries().RawDevelop(values);
    p.setValue(kStep, 1.0f);
  }
  geometryClicked();
}

int CProcessingController::cropRectFromCropData(const SCropData* crop, int* x0, int* x1, int* y0, int* y1) {
  auto store = [&](int a, int b, int c, int d) {
    if (x0) *x0 = a;
    if (x1) *x1 = b;
    if (y0) *y0 = c;
    if (y1) *y1 = d;
  };
  if (!crop || !series()) {
    store(0, 32, 0, 32);
    return -2;
  }
  const int W = series()->width(), H = series()->height();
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

void CProcessingController::cropSeriesFromCropData(const SCropData* crop) {
  if (!crop || !series()) return;
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  const int result = cropRectFromCropData(crop, &x0, &x1, &y0, &y1);
  MainWindowLog(QString::asprintf("Crop to (%d,%d) - (%d,%d) ", x0, y0, x1, y1));
  if (result == -2) return;
  if (result == -9) {
    QString text = Tr("Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst");
    if (text.contains(QLatin1String("%1"))) text = text.arg(32);
    GUI::SPrompt p;
    p.eKind = GUI::EPromptKind::eError;  // the warning box
    p.pParent = m_common.dialogParent();
    p.strTitle = Tr("Warnung");
    p.strText = text;
    p.strReject = Tr("Ok");
    m_gui.prompt().ask(p);
  }
  CExposureSeries& series = m_work.currentSeries()->exposureSeries();
  if (series.Resize(x0, y0, x1, y1, true) == 0) {
    series.UpdateSyntheticExposures();
    if (m_views.preview) m_views.preview->hidePreviewModeButton();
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

EAnalysisAction CProcessingController::askAnalysisAction(const SSeriesAnalysis& analysis) {
  QMessageBox box;
  QPushButton* unsharp = nullptr;
  QPushButton* luminance = nullptr;
  QPushButton* all = nullptr;
  if (analysis.iSharpnessCount > 0)
    unsharp = box.addButton(SeriesTr("Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren"),
                            QMessageBox::ActionRole);
  if (analysis.iLuminanceCount > 0) {
    luminance = box.addButton(SeriesTr("Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren"),
                              QMessageBox::ActionRole);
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
  box.setStyleSheet(
      GUI::ExpandStyleSheet(QStringLiteral("QPushButton{min-width:%1px; min-height: 32px}").arg(width)));
  GUI::SPrompt p;
  p.eKind = GUI::EPromptKind::eModalWindow;
  p.pDialog = &box;
  m_gui.prompt().ask(p);
  QAbstractButton* clicked = box.clickedButton();
  if (clicked && clicked == luminance) return EAnalysisAction::eLuminance;
  if (clicked && clicked == unsharp) return EAnalysisAction::eUnsharp;
  if (clicked && clicked == all) return EAnalysisAction::eAll;
  return EAnalysisAction::eClose;
}

void CProcessingController::analyseExposureSeries() {
  SAnalysisThresholds t;
  if (m_views.exposureDock) m_views.exposureDock->GetAnalyseExposureValues(&t.fSharpness, &t.fDark, &t.fBright);
  // The analysis works on full-size images.
  const bool previewMode = runtime().m_bPreviewMode;
  if (previewMode) m_views.preview->togglePreviewMode();
  if (series() && series()->exposureCount() > 0) {
    CExposureSeries& series = m_work.currentSeries()->exposureSeries();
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
      MainWindowLog(
          QStringLiteral("------------------------------------ \r\n") +
          QString::asprintf("Most detailed rectangle: (%d,%d)-(%d,%d) \r\n", rect.x0, rect.y0, rect.x1, rect.y1));
      SSeriesAnalysis analysis = StartSeriesAnalysis(series);
      {
        CProgressLinkScope scope(m_common.progress(), 1, 0);
        IProgressLink& p = scope.progress();
        p.addStep(37, false);
        p.setTitle(QCoreApplication::translate("ProgressWindowTitle", "Belichtungsreihe analysieren"));
        int visited = 0;
        for (SAnalysedExposure& r : analysis.vImages) {
          const CExposure* e = series.GetExposure(r.iIndex);
          if (e && e->m_pRGB48) {
            CalcAnalysisPlanes(e->m_pRGB48, W, H, planes.luminance, planes.detail);
            r.dSharpness = AnalysisValue(e->m_pRGB48, planes.detail, W, H, rect.x0, rect.x1, rect.y0, rect.y1);
            r.dLuminance = double(MP_MT_GetAverageLuminance(float(W), float(H), e->m_pRGB48));
          }
          MainWindowLog(
              QString::asprintf("Nr: %03d - S:%8.6f L:%6.6f \r\n", r.iIndex + 1, r.dSharpness, r.dLuminance));
          p.setValue(37, float(++visited) / float(series.Count()));
        }
        ClassifySeriesAnalysis(analysis, t);
      }
      ApplySeriesAnalysisAction(series, analysis, askAnalysisAction(analysis));
    }
  }
  if (runtime().m_bPreviewMode != previewMode) {
    m_views.preview->togglePreviewMode();
  } else if (series()) {
    {
      CProgressLinkScope scope(m_common.progress(), 1, MP_UI_GetKeepBuffers() ? 0u : m_display.progressDelay());
      series()->CalculateHDR(true, false);
    }
    m_display.updateExposureDisplay(false, true, false);
    m_display.updateDockWidgets(1);
  }
}
