#include "mainwindow/series_stage.h"

#include <QAction>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QToolBar>

#include <algorithm>
#include <cstdlib>

#include "core/buffers.h"
#include "core/engine.h"
#include "core/parameters.h"
#include "exposure/exposure_services.h"
#include "framework/presmooth.h"
#include "image/image_stats.h"
#include "kit/gui_services.h"
#include "kit/prompt.h"
#include "kit/style_manager.h"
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
#include "series/series_analysis.h"
#include "windows/common/child_window.h"
#include "windows/common/series.h"
#include "windows/common/window_views.h"
#include "windows/crop/crop.h"
#include "windows/exposure/exposure_dock.h"
#include "windows/preview/image_preview.h"
#include "windows/sidedocks/side_docks.h"

namespace {
QString Tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }
}  // namespace

SSeriesViews SSeriesViews::Of(const SWindowViews& v) {
  return {
      v.exposureDock, v.operatorDock,  v.exifDock,          v.histogramDock, v.presetsDock, v.postProcessingDock,
      v.infoDock,     v.startInfoDock, v.compareDock,       v.timelineDock,  v.preview,     v.imageToolBar,
      v.cropWindow,   v.dialogs,       v.controlledWindows, v.modules,       v.seriesViews};
}

CSeriesStage::CSeriesStage(IControllerHost& common, IMainWindowShell& shell, IOpenWork& work,
                           const SSeriesStagePeers& peers, const SSeriesViews& views,
                           const SWindowActions& actions, const COptionsStore* settings,
                           const GUI::SGuiServices& gui)
    : m_common(common),
      m_shell(shell),
      m_work(work),
      m_peers(peers),
      m_views(views),
      m_actions(actions),
      m_pSettings(settings),
      m_gui(gui) {}

CSeriesStage::~CSeriesStage() = default;

void CSeriesStage::seriesPixelsChanged() { m_peers.processing.geometryClicked(); }

void CSeriesStage::readyExposureHost() { m_peers.display.installExposureHost(); }

// --- Adopting a loaded series ---------------------------------------------------------------

// The loaded series becomes the workspace's: the start is handled, the docks,
// actions and title follow.
void CSeriesStage::adoptSeries(std::unique_ptr<ISeriesLink> loaded) {
  m_work.markStartHandled();
  m_work.setSeries(std::move(loaded));
  m_peers.processing.createSeriesIfNeeded();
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
  m_views.compareDock->SetUpdateLocked(true, false);
  const bool result = resetProject();
  m_views.compareDock->SetUpdateLocked(false, false);
  return result;
}

bool CSeriesStage::newProjectFromAction() {
  if (m_common.refuseInFilterMode(1)) return false;
  return newProject();
}

// The open tool windows closed: the dialogs rejected, the controlled ones
// closed, the modules and painters closed always.
void CSeriesStage::closeToolWindows() {
  for (CChildWindow* c : m_views.dialogs)
    if (c && c->isVisible()) c->reject();
  for (CChildWindow* c : m_views.controlledWindows)
    if (c && c->isVisible()) c->CloseControlled();
  for (CChildWindow* c : m_views.modules)
    if (c) c->CloseControlled();
}

void CSeriesStage::resetToolWindows() {
  for (CChildWindow* c : m_views.seriesViews)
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
  m_peers.display.updateDockWidgets(0);
  step("updateDockWidgets(eNONE)");
  m_views.infoDock->setSizeLocked(false);
  m_views.infoDock->hide();
  m_views.infoDock->setInfoText(m_peers.startPage.startPageHtml());
  m_actions.info->setEnabled(false);
  m_views.startInfoDock->setInfoText(m_peers.startPage.startPageHtml());
  m_views.startInfoDock->show();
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
  m_peers.display.forgetSelectedExposure();
  m_peers.display.setCurrentChain(nullptr);
  m_work.setSeries(nullptr);
  step("SAFE_DELETE(m_pExposureSeries)");
  m_peers.processing.editExposureLatitude();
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
  m_views.exifDock->showExposure(series() ? series()->master() : nullptr);
  m_views.exposureDock->setVisible(E);
  m_views.operatorDock->setVisible(E);
  m_views.exifDock->setVisible(m_actions.showExif->isChecked());
  m_views.histogramDock->setVisible(m_actions.showHistogram->isChecked());
  m_views.presetsDock->setVisible(!E);
  m_views.postProcessingDock->setVisible(!E);
  m_views.preview->setVisible(true);
  m_views.imageToolBar->setVisible(true);
  m_peers.display.setCurrentChain(nullptr);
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
  if (E) m_peers.display.updateDockWidgets(1);
  else m_peers.processing.postProcessing(false);
  m_views.compareDock->setVisible(m_actions.compareWindow->isChecked());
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
    m_views.preview->finishChange(true);
  }
}

void CSeriesStage::syntheticExposure(CExposure* exposure) {
  if (series()) {
    CExposureSeries& series = m_work.currentSeries()->exposureSeries();
    const int count = series.Count();
    const bool fromFile = exposure && exposure->Synthetic && !exposure->GetFileName().isEmpty();
    m_peers.processing.handSeriesValues(series);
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
    if (!runtime().m_bRealTimeMode && series.Count() != count) m_views.preview->finishChange(true);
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
    m_views.exifDock->showExposure(series()->master());
    m_views.preview->finishChange(false);
  }
  m_peers.display.updateDockWidgets(1);
}

void CSeriesStage::globalWeightChanged(CExposure* exposure, float weight) {
  if (exposure && series()) {
    // A weight set by hand (not by a preset, which marks it with -1) leaves
    // the preset.
    if (exposure->GlobalWeight != -1.0f) m_views.exposureDock->ResetPresetToIndex(0);
    m_peers.processing.handSeriesValues(series()->exposureSeries());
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
  if (!runtime().m_bRealTimeMode) m_views.preview->finishChange(true);
  else m_work.noteChange();
  m_peers.display.updateDockWidgets(1);
}

// --- Series actions of the exposure dock ---------------------------------------------------

void CSeriesStage::seriesListChanged() {
  m_peers.processing.geometryClicked();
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

// --- Geometry buttons of the image preview -------------------------------------------------

void CSeriesStage::transformSeries(bool rotation, int stepId, const char* title, const char* counter,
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
  m_peers.processing.geometryClicked();
}

void CSeriesStage::mirror() {
  transformSeries(false, 26, "Bilddaten werden gespiegelt", "m_iHMirrorClicked", &CExposureSeries::Mirror);
}
void CSeriesStage::flip() {
  transformSeries(false, 26, "Bilddaten werden gespiegelt", "m_iVMirrorClicked", &CExposureSeries::Flip);
}
void CSeriesStage::rotateLeft() {
  transformSeries(true, 25, "Bilddaten werden gedreht", "m_iRotateLeftClicked", &CExposureSeries::RotateLeft);
}
void CSeriesStage::rotateRight() {
  transformSeries(true, 25, "Bilddaten werden gedreht", "m_iRotateRightClicked", &CExposureSeries::RotateRight);
}

// --- De-ghosting and crop data ---------------------------------------------------------------

void CSeriesStage::recalculateDeGhosting(bool recalculate) {
  if (!series()) return;
  {
    CProgressLinkScope scope(m_common.progress(), 1, 0);
    CExposureSeries& series = m_work.currentSeries()->exposureSeries();
    m_peers.processing.handSeriesValues(series);
    const SRawDevelopmentOptions& o = series.Request().raw;
    series.ClearWeightAdjustMaps();
    series.DeGhost(o.deGhostSharpness, o.deGhostGradient, o.deGhostGradientMinimum, 0);
  }
  if (recalculate) m_peers.processing.operatorUpdated(true);
}

void CSeriesStage::clearWeightAdjustMaps(bool recalculate) {
  if (!series()) return;
  series()->exposureSeries().ClearWeightAdjustMaps();
  if (recalculate) m_peers.processing.operatorUpdated(true);
}

void CSeriesStage::recalculateIfLoaded() {
  if (series()) m_peers.processing.operatorUpdated(true);
}

void CSeriesStage::rawDevelopExposureSeries(SRawModuleData::ValueBlock values) {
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
  m_peers.processing.geometryClicked();
}

int CSeriesStage::cropRectFromCropData(const SCropData* crop, int* x0, int* x1, int* y0, int* y1) {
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

void CSeriesStage::cropSeriesFromCropData(const SCropData* crop) {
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

EAnalysisAction CSeriesStage::askAnalysisAction(const SSeriesAnalysis& analysis) {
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

void CSeriesStage::analyseExposureSeries() {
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
      CProgressLinkScope scope(m_common.progress(), 1,
                               MP_UI_GetKeepBuffers() ? 0u : m_peers.display.progressDelay());
      series()->CalculateHDR(true, false);
    }
    m_peers.display.updateExposureDisplay(false, true, false);
    m_peers.display.updateDockWidgets(1);
  }
}
