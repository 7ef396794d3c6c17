#include "mainwindow/series_edits.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <cstdlib>

#include "core/buffers.h"
#include "core/engine.h"
#include "core/parameters.h"
#include "image/image_stats.h"
#include "kit/gui_services.h"
#include "kit/prompt.h"
#include "kit/style_manager.h"
#include "mainwindow/display_stage.h"
#include "mainwindow/main_window_log.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/progress_scope.h"
#include "series/exposure_series.h"
#include "series/series_analysis.h"
#include "windows/common/series.h"
#include "windows/common/window_views.h"
#include "windows/crop/crop.h"
#include "windows/exposure/exposure_dock.h"
#include "windows/preview/image_preview.h"
#include "windows/presets/presets.h"

namespace {
QString Tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }
}  // namespace

SSeriesEditViews SSeriesEditViews::Of(const SWindowViews& v) { return {v.exposureDock, v.presetsDock, v.preview}; }

CSeriesEdits::CSeriesEdits(IControllerHost& common, IOpenWork& work, const SSeriesEditPeers& peers,
                           std::optional<SSeriesEditViews> views, const SWindowActions& actions,
                           const GUI::SGuiServices& gui)
    : m_common(common), m_work(work), m_peers(peers), m_actions(actions), m_gui(gui) {
  if (views) m_views.connect(*views);
}

CSeriesEdits::~CSeriesEdits() = default;

// --- Geometry buttons of the image preview -------------------------------------------------

void CSeriesEdits::transformSeries(bool rotation, int stepId, const char* title, const char* counter,
                                   int (CExposureSeries::*operation)()) {
  if (rotation && m_common.refuseInFilterMode(0)) return;
  if (m_actions.postProcessing->isChecked() && m_views->presetsDock) m_views->presetsDock->stopPreviewTimer();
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
  m_peers.postProcessing.geometryClicked();
}

void CSeriesEdits::mirror() {
  transformSeries(false, 26, "Bilddaten werden gespiegelt", "m_iHMirrorClicked", &CExposureSeries::Mirror);
}
void CSeriesEdits::flip() {
  transformSeries(false, 26, "Bilddaten werden gespiegelt", "m_iVMirrorClicked", &CExposureSeries::Flip);
}
void CSeriesEdits::rotateLeft() {
  transformSeries(true, 25, "Bilddaten werden gedreht", "m_iRotateLeftClicked", &CExposureSeries::RotateLeft);
}
void CSeriesEdits::rotateRight() {
  transformSeries(true, 25, "Bilddaten werden gedreht", "m_iRotateRightClicked", &CExposureSeries::RotateRight);
}

// --- De-ghosting and crop data ---------------------------------------------------------------

void CSeriesEdits::recalculateDeGhosting(bool recalculate) {
  if (!series()) return;
  {
    CProgressLinkScope scope(m_common.progress(), 1, 0);
    CExposureSeries& series = m_work.currentSeries()->exposureSeries();
    m_peers.postProcessing.handSeriesValues(series);
    const SRawDevelopmentOptions& o = series.Request().raw;
    series.ClearWeightAdjustMaps();
    series.DeGhost(o.deGhostSharpness, o.deGhostGradient, o.deGhostGradientMinimum, 0);
  }
  if (recalculate) m_peers.postProcessing.operatorUpdated(true);
}

void CSeriesEdits::clearWeightAdjustMaps(bool recalculate) {
  if (!series()) return;
  series()->exposureSeries().ClearWeightAdjustMaps();
  if (recalculate) m_peers.postProcessing.operatorUpdated(true);
}

void CSeriesEdits::recalculateIfLoaded() {
  if (series()) m_peers.postProcessing.operatorUpdated(true);
}

void CSeriesEdits::rawDevelopExposureSeries(SRawModuleData::ValueBlock values) {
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
  m_peers.postProcessing.geometryClicked();
}

int CSeriesEdits::cropRectFromCropData(const SCropData* crop, int* x0, int* x1, int* y0, int* y1) {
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

void CSeriesEdits::cropSeriesFromCropData(const SCropData* crop) {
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
    if (m_views->preview) m_views->preview->hidePreviewModeButton();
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

EAnalysisAction CSeriesEdits::askAnalysisAction(const SSeriesAnalysis& analysis) {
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

void CSeriesEdits::analyseExposureSeries() {
  SAnalysisThresholds t;
  if (m_views->exposureDock) m_views->exposureDock->GetAnalyseExposureValues(&t.fSharpness, &t.fDark, &t.fBright);
  // The analysis works on full-size images.
  const bool previewMode = m_work.runtime().m_bPreviewMode;
  if (previewMode) m_views->preview->togglePreviewMode();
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
  if (m_work.runtime().m_bPreviewMode != previewMode) {
    m_views->preview->togglePreviewMode();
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
