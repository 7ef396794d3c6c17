#include "mainwindow/tool_window_runs.h"

#include <QAction>
#include <QCoreApplication>

#include <new>
#include <vector>

#include "core/buffers.h"
#include "core/engine.h"
#include "core/parameters.h"
#include "image/resample.h"
#include "mainwindow/display_stage.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/series_edits.h"
#include "mainwindow/undo_controller.h"
#include "options/options_store.h"
#include "windows/aimasks/ai_masks.h"
#include "windows/common/child_window.h"
#include "windows/common/series.h"
#include "windows/common/window_views.h"
#include "windows/crop/crop.h"
#include "windows/options/options_window.h"
#include "windows/preview/image_preview.h"
#include "windows/rawdevelopment/rawdevelopment.h"
#include "windows/rawmodule/rawmodule.h"
#include "windows/sidedocks/side_docks.h"

namespace {
QString Tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }
}  // namespace

SToolRunViews SToolRunViews::Of(const SWindowViews& v) {
  return {v.presetsDock, v.preview, v.options, v.rawDevelopment, v.cropWindow, v.rawModule, v.presetCombine};
}

CToolWindowRuns::CToolWindowRuns(IControllerHost& common, IOpenWork& work, const SToolRunPeers& peers,
                                 std::optional<SToolRunViews> views, const SWindowActions& actions,
                                 const COptionsStore* settings)
    : m_common(common), m_work(work), m_peers(peers), m_actions(actions), m_pSettings(settings) {
  if (views) m_views.connect(*views);
}

void CToolWindowRuns::runOptionsWindow() {
  m_common.countUse(QStringLiteral("m_iOptionsOpened"), 1);
  const bool pp = m_actions.postProcessing->isChecked();
  if (series() && pp) m_views->presetsDock->stopPreviewTimer();
  if (!m_appliedSettings) m_appliedSettings = SettingsOf(m_pSettings);
  m_views->options->Show();
  // An OK or Apply that left every setting as the work was calculated with
  // changes nothing of it: no recalculation, and nothing the discard question
  // would ask about.
  const SOptionsValues now = SettingsOf(m_pSettings);
  const bool changed = m_views->options->wasApplied() && now != *m_appliedSettings;
  if (m_views->options->wasApplied()) m_appliedSettings = now;
  if (series() && changed) {
    // A lowered undo limit holds at once, not from the next level on.
    m_peers.undo.ensureUndoSpace(false);
    {
      CProgressLinkScope scope(m_common.progress(), 1, m_peers.display.progressDelay());
      series()->HasCalculationStateChanged(true);
      series()->CalculateHDR(false, true);
    }
    if (m_peers.display.seriesStageShown()) {
      m_peers.display.updateExposureDisplay(true, true, false);
      if (!MP_UI_GetKeepBuffers()) m_peers.display.updateDockWidgets(2);
    } else if (m_peers.postProcessing.currentChain()) {
      m_peers.postProcessing.renderCurrentChainAgain();
      m_views->preview->finishChange(false);
    }
  }
  if (series() && pp) m_views->presetsDock->updatePreviews(true);
}

void CToolWindowRuns::resetCalculationSettings() {
  if (SettingsOf(m_pSettings).autoSafeBox &&
      !m_common.ask(Tr("Berechnungseinstellungen zurücksetzen"),
                    Tr("Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?"), false))
    return;
  const bool pp = m_actions.postProcessing->isChecked();
  if (pp) m_views->presetsDock->stopPreviewTimer();
  m_views->rawDevelopment->resetToDefaults();
  m_views->options->resetAndApply(0, 0, 1, 0, 0, 0);
  // The work is calculated with the defaults from here on.
  m_appliedSettings = SettingsOf(m_pSettings);
  if (pp) {
    m_views->presetsDock->updatePreviews(true);
  } else if (series()) {
    series()->HasCalculationStateChanged(true);
    series()->CalculateHDR(false, true);
    m_peers.display.updateExposureDisplay(true, true, false);
  }
}

void CToolWindowRuns::cropFromWindow() {
  if (m_common.refuseInFilterMode(0)) return;
  m_common.countUse(QStringLiteral("m_iOriginalImageCropOpened"), 1);
  const bool pp = m_actions.postProcessing->isChecked();
  if (pp) m_views->presetsDock->stopPreviewTimer();
  const SCropResult result = m_views->cropWindow->ShowCrop(1);
  if (result.bLeftWithoutCrop) {
    if (pp) m_views->presetsDock->updatePreviews(true);
    return;
  }
  {
    CProgressLinkScope scope(m_common.progress(), 1, 0);
    IProgressLink& progress = scope.progress();
    progress.addStep(24, false);
    progress.setTitle(Tr("Bilddaten werden zugeschnitten"));
    progress.setValue(24, 0.0f);
    progress.setValue(24, 0.01f);
    m_peers.series.cropSeriesFromCropData(&result.crop);
    progress.setValue(24, 1.0f);
  }
  m_peers.postProcessing.geometryClicked();
}

void CToolWindowRuns::runRawModule() {
  // The automatic undo level comes first: it is kept even when the window is cancelled.
  if (SettingsOf(m_pSettings).autoUndoRAW) m_peers.undo.setUndo();
  m_common.countUse(QStringLiteral("m_iRawWindowOpened"), 1);
  MP_ClearBuffer();
  m_views->preview->saveZoomAndScroll();
  const bool pp = m_actions.postProcessing->isChecked();
  if (pp) m_views->presetsDock->stopPreviewTimer();
  if (m_views->rawModule) m_views->rawModule->ShowOnSeries();
  m_views->preview->restoreZoomAndScroll();
  if (pp) m_views->presetsDock->updatePreviews(true);
}

void CToolWindowRuns::runPresetCombine() {
  IPostProcessingStage::CNestingGuard guard(m_peers.postProcessing);
  if (m_views->presetCombine) m_views->presetCombine->Show();
}

int CToolWindowRuns::copyDepthMapFromFocusFusion(int width, int height, uint16_t* mask) {
  if (!mask || width < 1 || height < 1) return -2;
  if (!m_common.ask(Tr("Tiefenkarte"), Tr("Soll die Tiefenkarte aus der Focus-Fusion kopiert werden?"), true))
    return AI_MASK_CANCELLED;
  int dw = 0, dh = 0;
  const uint16_t* depth = series() ? series()->getDepthMap(&dw, &dh) : nullptr;
  if (!depth || dw < 1 || dh < 1) return -2;
  // The depth map is grey in all three channels; its green one is taken.
  std::vector<uint16_t> scaled;
  try {
    scaled.resize(size_t(width) * size_t(height) * 3);
  } catch (const std::bad_alloc&) {
    return -1;
  }
  MP_MT_zoomPictureRect(float(width), float(height), float(width), float(dw), float(dh), 0.0f, 0.0f, float(dw),
                        float(dh), depth, scaled.data());
  for (size_t i = 0, n = size_t(width) * size_t(height); i < n; ++i) mask[i] = scaled[i * 3 + 1];
  return 0;
}
