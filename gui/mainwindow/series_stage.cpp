#include "mainwindow/series_stage.h"

#include <QAction>
#include <QToolBar>

#include <algorithm>

#include "core/buffers.h"
#include "core/engine.h"
#include "core/parameters.h"
#include "exposure/exposure_services.h"
#include "framework/presmooth.h"
#include "lifecycle/engine_lifecycle.h"
#include "mainwindow/content_catalogue.h"
#include "mainwindow/display_stage.h"
#include "mainwindow/main_window_log.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/progress_scope.h"
#include "mainwindow/project_controller.h"
#include "mainwindow/start_page_controller.h"
#include "mainwindow/undo_controller.h"
#include "options/options_store.h"
#include "series/exposure_series.h"
#include "windows/common/child_window.h"
#include "windows/common/series.h"
#include "windows/common/window_views.h"
#include "windows/crop/crop.h"
#include "windows/exposure/exposure_dock.h"
#include "windows/preview/image_preview.h"
#include "windows/sidedocks/side_docks.h"

SSeriesViews SSeriesViews::Of(const SWindowViews& v) {
  return {v.exposureDock, v.operatorDock,      v.exifDock,    v.histogramDock, v.presetsDock, v.postProcessingDock,
          v.infoDock,     v.startInfoDock,     v.compareDock, v.timelineDock,  v.preview,     v.cropWindow,
          v.dialogs,      v.controlledWindows, v.modules,     v.seriesViews};
}

CSeriesStage::CSeriesStage(IControllerHost& common, IMainWindowShell& shell, IOpenWork& work,
                           const SSeriesStagePeers& peers, std::optional<SSeriesViews> views,
                           const SWindowActions& actions, const COptionsStore* settings)
    : m_common(common), m_shell(shell), m_work(work), m_peers(peers), m_actions(actions), m_pSettings(settings) {
  if (views) m_views.connect(*views);
}

CSeriesStage::~CSeriesStage() = default;

void CSeriesStage::seriesPixelsChanged() { m_peers.postProcessing.geometryClicked(); }

void CSeriesStage::readyExposureHost() { m_peers.display.installExposureHost(); }

// --- Adopting a loaded series ---------------------------------------------------------------

// The loaded series becomes the workspace's: the start is handled, the docks,
// actions and title follow.
void CSeriesStage::adoptSeries(std::unique_ptr<ISeriesLink> loaded) {
  m_work.markStartHandled();
  m_work.setSeries(std::move(loaded));
  m_peers.postProcessing.createSeriesIfNeeded();
  series()->HasCalculationStateChanged(true);
  updateActionsAfterLoad(false, false);
  // Its first render is the program's own: a photo only opened holds no
  // change a project save would keep.
  m_work.markWorkUnchanged();
  m_shell.updateWindowTitle();
}

void CSeriesStage::closeProjectWithoutAsking() {
  m_actions.saveProject->setEnabled(false);
  newProject();
}

void CSeriesStage::seriesExposuresRemoved() {
  if (!series()) return;
  series()->CalculateHDR(true, false);
  m_peers.display.updateExposureDisplay(false, true, false);
  m_peers.display.updateDockWidgets(1);
}

// --- Loading, reset and the state after loading -------------------------------------------

bool CSeriesStage::newProject() {
  m_views->compareDock->SetUpdateLocked(true, false);
  const bool result = resetProject();
  m_views->compareDock->SetUpdateLocked(false, false);
  return result;
}

bool CSeriesStage::newProjectFromAction() {
  if (m_common.refuseInFilterMode(1)) return false;
  return newProject();
}

// The open tool windows closed: the dialogs rejected, the controlled ones
// closed, the modules and painters closed always.
void CSeriesStage::closeToolWindows() {
  for (CChildWindow* c : m_views->dialogs)
    if (c && c->isVisible()) c->reject();
  for (CChildWindow* c : m_views->controlledWindows)
    if (c && c->isVisible()) c->CloseControlled();
  for (CChildWindow* c : m_views->modules)
    if (c) c->CloseControlled();
}

void CSeriesStage::resetToolWindows() {
  for (CChildWindow* c : m_views->seriesViews)
    if (c) c->Reset();
}

// With logging on, each step's time.
class CSeriesStage::CStepLog {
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
void CSeriesStage::showEmptyWindow(CStepLog& step) {
  runtime().init();
  SetExposurePreviewMode(runtime().m_bPreviewMode);
  SetExposureRealTimeMode(runtime().m_bRealTimeMode);
  m_views->preview->resetButtons();
  step("g_Options.init()");
  m_actions.frameColor->setEnabled(false);
  m_views->presetsDock->reloadAllPresets();
  step("ResetAllPresets()");
  m_views->presetsDock->clearAllPreviews();
  step("ClearAllPreviews()");
  m_views->postProcessingDock->ClickFilterAllButton();
  m_views->postProcessingDock->ActivateColorModule();
  step("ResetRadar, POI, SelectivePainter");
  m_views->operatorDock->setDefaultHdrPreset();
  step("m_pHDROperatorDock->ResetPreset()");
  m_views->operatorDock->resetDepthMap();
  step("Reset DepthMap");
  m_views->exposureDock->ResetPresetToIndex(1);
  m_views->exifDock->resetSections();
  m_views->cropWindow->Reset(true, false);
  m_views->compareDock->Reset();
  resetToolWindows();
  m_views->timelineDock->clear();
  step("Reset SubWindows");
  m_actions.saveProject->setEnabled(false);
  m_actions.saveProjectAs->setEnabled(false);
  m_peers.project.clearProjectPath();
  m_peers.undo.forgetLevels();
  m_actions.setUndo->setEnabled(false);
  m_actions.getUndo->setEnabled(false);
  m_actions.timelineWindow->setEnabled(false);
  m_shell.rebuildToolBar(false);
  m_peers.display.updateDockWidgets(0);
  step("updateDockWidgets(eNONE)");
  m_views->infoDock->setSizeLocked(false);
  m_views->infoDock->hide();
  m_views->infoDock->setInfoText(m_peers.startPage.startPageHtml());
  m_actions.info->setEnabled(false);
  m_views->startInfoDock->setInfoText(m_peers.startPage.startPageHtml());
  m_views->startInfoDock->show();
}

bool CSeriesStage::resetProject() {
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
  m_views->operatorDock->syncFromRawDevelopmentWindow();
  step("SetDeGhostValuesFromRAWDevelopment()");
  if (MP_UI_GetSaveProjectQuery() && m_actions.saveProject->isEnabled() && m_work.keepCurrentWork()) return false;
  if (m_actions.postProcessing->isChecked()) m_views->presetsDock->stopPreviewTimer();
  m_work.forgetHandOver();
  if (SettingsOf(m_pSettings).resetVirtualDetail) m_views->postProcessingDock->ResetVirtualDetail();
  m_views->postProcessingDock->ResetSRChangedFlags();
  step("Reset Areas");
  m_shell.armPreviewCentring();
  step("FreeAllTextures()");
  m_views->exposureDock->resetCurrentIndex(series());
  step("ClearAllSelectedExposureDockStates()");
  m_peers.display.forgetSelectedExposure();
  m_peers.postProcessing.setCurrentChain(nullptr);
  m_work.setSeries(nullptr);
  step("SAFE_DELETE(m_pExposureSeries)");
  m_peers.postProcessing.editExposureLatitude();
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

void CSeriesStage::updateActionsAfterLoad(bool fromProject, bool postProcessingStage) {
  const bool E = fromProject && !postProcessingStage;
  MP_UI_SetExposureEditMode(0);
  m_peers.display.updateExposureDisplay(false, true, false);
  m_views->exifDock->showExposure(series() ? series()->master() : nullptr);
  m_views->exposureDock->setVisible(E);
  m_views->operatorDock->setVisible(E);
  m_views->exifDock->setVisible(m_actions.showExif->isChecked());
  m_views->histogramDock->setVisible(m_actions.showHistogram->isChecked());
  m_views->presetsDock->setVisible(!E);
  m_views->postProcessingDock->setVisible(!E);
  m_views->preview->showWithToolBar();
  m_peers.postProcessing.setCurrentChain(nullptr);
  m_views->preview->hidePreviewModeButton();
  if (series() && series()->HasCalculationStateChanged(true)) m_views->preview->finishChange(false);
  m_views->exposureDock->scrollToTop();
  m_views->infoDock->setSizeLocked(true);
  m_views->infoDock->setVisible(m_actions.info->isChecked());
  m_actions.info->setEnabled(true);
  m_views->startInfoDock->hide();
  m_actions.saveProjectAs->setEnabled(true);
  m_actions.frameColor->setEnabled(true);
  m_actions.setUndo->setEnabled(true);
  m_actions.timelineWindow->setEnabled(true);
  m_shell.rebuildToolBar(true);
  m_peers.textures.ensureSystemTexturesLoaded();
  if (E) m_peers.display.updateDockWidgets(1);
  else m_peers.postProcessing.postProcessing(false);
  m_views->compareDock->setVisible(m_actions.compareWindow->isChecked());
}

// --- Exposure list operations -------------------------------------------------------------

void CSeriesStage::activateExposure(CExposure* exposure, bool active) {
  if (exposure && series()) {
    series()->StoreCalculationState();
    exposure->Active = active;
    recalculateAfterExposureChange(false, true, false);
  }
  m_peers.display.updateDockWidgets(1);
}

void CSeriesStage::recalculateAfterExposureChange(bool showSelected, bool updatePreview, bool dockFlag) {
  if (runtime().m_bRealTimeMode) {
    bool ok = false;
    {
      CProgressLinkScope scope(m_common.progress(), 1, m_peers.display.progressDelay());
      ok = series()->CalculateHDR(false, true);
    }
    if (ok) m_peers.display.updateExposureDisplay(showSelected, updatePreview, dockFlag);
    m_work.noteChange();
  } else {
    m_views->preview->finishChange(true);
  }
}

void CSeriesStage::syntheticExposure(CExposure* exposure) {
  if (series()) {
    CExposureSeries& series = m_work.currentSeries()->exposureSeries();
    const int count = series.Count();
    const bool fromFile = exposure && exposure->Synthetic && !exposure->GetFileName().isEmpty();
    m_peers.postProcessing.handSeriesValues(series);
    {
      int steps = 1;
      unsigned delay = m_peers.display.progressDelay();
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
    m_peers.display.updateExposureDisplay(series.Count() == count, true, false);
    if (!runtime().m_bRealTimeMode && series.Count() != count) m_views->preview->finishChange(true);
  }
  m_peers.display.updateDockWidgets(1);
}

void CSeriesStage::deleteExposure(CExposure* exposure) {
  if (exposure && series()) {
    if (m_peers.display.selectedExposure() == exposure) m_peers.display.forgetSelectedExposure();
    {
      CProgressLinkScope scope(m_common.progress(), 1, m_peers.display.progressDelay());
      series()->exposureSeries().RemoveExposure(exposure, true, false);
    }
    m_peers.display.updateExposureDisplay(false, true, false);
    m_views->exifDock->showExposure(series()->master());
    m_views->preview->finishChange(false);
  }
  m_peers.display.updateDockWidgets(1);
}

void CSeriesStage::globalWeightChanged(CExposure* exposure, float weight) {
  if (exposure && series()) {
    // A weight set by hand (not by a preset, which marks it with -1) leaves
    // the preset.
    if (exposure->GlobalWeight != -1.0f) m_views->exposureDock->ResetPresetToIndex(0);
    m_peers.postProcessing.handSeriesValues(series()->exposureSeries());
    series()->StoreCalculationState();
    exposure->GlobalWeight = weight;
    if (series()->HasCalculationStateChanged(false)) recalculateAfterExposureChange(true, true, true);
  }
  m_peers.display.updateDockWidgets(1);
}

void CSeriesStage::synExposureValueChanged(CExposure* exposure, float value) {
  if (!exposure || !series() || value == exposure->ExposureValue) {
    m_peers.display.updateDockWidgets(1);
    return;
  }
  CExposureSeries& series = m_work.currentSeries()->exposureSeries();
  series.StoreCalculationState();
  bool ok = false;
  {
    CProgressLinkScope scope(m_common.progress(), 1, m_peers.display.progressDelay());
    if (exposure->Synthetic) {
      if (series.m_pMaster) exposure->MakeSynthetic(series.m_pMaster, value);
    } else {
      exposure->ReExpose(value);
      if (exposure == series.m_pMaster) series.UpdateSyntheticExposures();
    }
    if (runtime().m_bRealTimeMode) ok = series.CalculateHDR(false, true);
  }
  if (!runtime().m_bRealTimeMode || ok) m_peers.display.updateExposureDisplay(true, true, true);
  if (m_peers.display.selectedExposure()) m_peers.display.updateHistogram();
  if (!runtime().m_bRealTimeMode) m_views->preview->finishChange(true);
  else m_work.noteChange();
  m_peers.display.updateDockWidgets(1);
}

// --- Series actions of the exposure dock ---------------------------------------------------

void CSeriesStage::seriesListChanged() {
  m_peers.postProcessing.geometryClicked();
  m_peers.display.updateExposureDisplay(false, true, false);
  m_peers.display.updateDockWidgets(1);
}

void CSeriesStage::reverseExposureOrder() {
  if (!series()) return;
  CExposureSeries& series = m_work.currentSeries()->exposureSeries();
  const int n = series.Count();
  for (int i = 0; i < n / 2; ++i) series.SwapExposures(i, n - 1 - i);
  seriesListChanged();
}

void CSeriesStage::skipImages(int n) {
  if (!series()) return;
  CExposureSeries& series = m_work.currentSeries()->exposureSeries();
  const int step = std::max(1, n);
  for (int i = 0; i < series.Count(); ++i)
    if (CExposure* e = series.GetExposure(i)) e->Active = i % step == 0;
  seriesListChanged();
}

void CSeriesStage::activateAllExposures() {
  if (!series()) return;
  CExposureSeries& series = m_work.currentSeries()->exposureSeries();
  for (int i = 0; i < series.Count(); ++i)
    if (CExposure* e = series.GetExposure(i)) e->Active = true;
  seriesListChanged();
}
