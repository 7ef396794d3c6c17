#include "series/series_analysis.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "core/taskpool.h"
#include "framework/mask_planes.h"
#include "series/exposure_series.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

bool Measured(const SAnalysedExposure* e) { return e && e->dSharpness > 0.001; }

const char* LuminanceWord(int c) {
  switch (c) {
    case -2: return " - sehr dunkel";
    case -1: return " - dunkel";
    case 1: return " - hell";
    case 2: return " - sehr hell";
    default: return "";
  }
}

const char* LuminanceText(int c) {
  switch (c) {
    case -2: return "Belichtungsreihenanalyse: Lum -2";
    case -1: return "Belichtungsreihenanalyse: Lum -1";
    case 1: return "Belichtungsreihenanalyse: Lum 1";
    case 2: return "Belichtungsreihenanalyse: Lum 2";
    default: return nullptr;
  }
}

}  // namespace

int SSeriesAnalysis::activeCount() const {
  int n = 0;
  for (const SAnalysedExposure& e : vImages) n += e.bActive;
  return n;
}

void CalcAnalysisPlanes(const uint16_t* image, int width, int height, uint16_t* luminance, uint16_t* detail) {
  MP_MT_CalcMaskLuminance(image, nullptr, luminance, width, height, nullptr);
  MP_MT_CalcMaskDetail(0.25f, 0.0f, 1.0f, 1, MP_UI_GetIdealThreadCount(), width, height, luminance, detail,
                       nullptr);
}

SAnalysisRect MostDetailedRectangle(const uint16_t* detail, int W, int H) {
  SAnalysisRect best{0, 0, W, H};
  if (!detail || W < 1 || H < 1) return best;
  double bestScore = -1.0;
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 8; ++j) {
      const int y0 = std::max(0, i * H / 8 - H / 16), y1 = std::min(H, (i + 1) * H / 8 + H / 16);
      const int x0 = std::max(0, j * W / 8 - W / 16), x1 = std::min(W, (j + 1) * W / 8 + W / 16);
      uint64_t sum = 0;
      for (int y = y0; y < y1; ++y) {
        const uint16_t* row = detail + int64_t(y) * W;
        for (int x = x0; x < x1; ++x) sum += row[x];
      }
      const double score =
          double(sum) / 65535.0 / double(std::max<int64_t>(1, int64_t(x1 - x0) * int64_t(y1 - y0)));
      if (score > bestScore) {
        bestScore = score;
        best = {x0, y0, x1, y1};
      }
    }
  return best;
}

SSeriesAnalysis StartSeriesAnalysis(const CExposureSeries& series) {
  SSeriesAnalysis a;
  for (int i = 0; i < series.Count(); ++i) {
    const CExposure* e = series.GetExposure(i);
    if (!e || e->Synthetic) continue;
    SAnalysedExposure r;
    r.iIndex = i;
    r.strFileName = e->GetFileName();
    r.bActive = e->Active;
    a.vImages.push_back(r);
  }
  return a;
}

void ClassifySeriesAnalysis(SSeriesAnalysis& a, const SAnalysisThresholds& t) {
  a.iLuminanceCount = a.iSharpnessCount = a.iFlaggedCount = 0;
  const size_t n = a.vImages.size();
  for (size_t k = 0; k < n; ++k) {
    SAnalysedExposure& e = a.vImages[k];
    e.iLuminanceClass = e.iSharpnessClass = 0;
    if (!e.bActive) continue;
    std::printf("%03d: %s", e.iIndex + 1, e.strFileName.toLocal8Bit().constData());
    const double L = e.dLuminance;
    if (L < double(t.fDark) * 0.5) e.iLuminanceClass = -2;
    else if (L < double(t.fDark)) e.iLuminanceClass = -1;
    if (L > (double(t.fBright) + 1.0) * 0.5) e.iLuminanceClass = 2;
    else if (L > double(t.fBright)) e.iLuminanceClass = 1;
    if (e.iLuminanceClass) {
      ++a.iLuminanceCount;
      std::printf("%s", LuminanceWord(e.iLuminanceClass));
    }
    const SAnalysedExposure* prev = k > 0 && Measured(&a.vImages[k - 1]) ? &a.vImages[k - 1] : nullptr;
    const SAnalysedExposure* next = k + 1 < n && Measured(&a.vImages[k + 1]) ? &a.vImages[k + 1] : nullptr;
    const double S = e.dSharpness, F = double(t.fSharpness);
    if (S > 0.001 && (prev || next)) {
      if ((!prev || prev->dSharpness > (1.0 + F) * S) && (!next || next->dSharpness > (1.0 + 0.75 * F) * S)) {
        e.iSharpnessClass = 2;
        std::printf(" - unscharf");
      } else if ((!prev || prev->dSharpness > (1.0 + 0.5 * F) * S) &&
                 (!next || next->dSharpness > (1.0 + 0.25 * F) * S)) {
        e.iSharpnessClass = 1;
        std::printf(" - leicht unscharf");
      }
      if (e.iSharpnessClass) ++a.iSharpnessCount;
    }
    if (e.iLuminanceClass || e.iSharpnessClass) ++a.iFlaggedCount;
    std::printf(" \r\n");
  }
  std::printf("luminance_count: %d - sharpness_count: %d \r\n", a.iLuminanceCount, a.iSharpnessCount);
  std::fflush(stdout);
}

QString SeriesAnalysisReport(const SSeriesAnalysis& a) {
  const QString br = QStringLiteral("<br/>"), hr = QStringLiteral("<hr>");
  QString html = Tr("Belichtungsreihenanalyse: Einleitung") + br + hr;
  if (a.activeCount() == 1) return html + br + Tr("Belichtungsreihenanalyse: Nur 1 Bild aktiv") + br + hr;
  if (a.iLuminanceCount == 0 && a.iSharpnessCount == 0)
    return html + br + Tr("Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in den aktiven Bildern") +
           br + hr;
  int k = 0;
  bool gapShown = false;
  for (const SAnalysedExposure& e : a.vImages) {
    if (!e.iLuminanceClass && !e.iSharpnessClass) continue;
    if (k < 5 || k >= a.iFlaggedCount - 5) {
      // File names are text, not markup.
      html += br + QStringLiteral("<b>") + Tr("Belichtungsreihenanalyse: BildNr") +
              QString::asprintf(": %d - ", e.iIndex + 1) + e.strFileName.toHtmlEscaped() + QStringLiteral("</b>") +
              br + QStringLiteral("-> ");
      if (const char* lum = LuminanceText(e.iLuminanceClass)) html += Tr(lum);
      if (e.iLuminanceClass && e.iSharpnessClass) html += QStringLiteral(", ");
      if (e.iSharpnessClass)
        html +=
            Tr(e.iSharpnessClass == 2 ? "Belichtungsreihenanalyse: Sharp 2" : "Belichtungsreihenanalyse: Sharp 1");
      html += br;
    } else if (!gapShown) {
      html += QStringLiteral("<br/>.<br/>.<br/>");
      gapShown = true;
    }
    ++k;
  }
  return html + hr + br + Tr("Belichtungsreihenanalyse: mind. 1 Bild aktiv") + br;
}

int ApplySeriesAnalysisAction(CExposureSeries& series, const SSeriesAnalysis& a, EAnalysisAction action) {
  if (action == EAnalysisAction::eClose) return 0;
  int master = series.Count() / 2;
  for (int i = 0; i < series.Count(); ++i)
    if (const CExposure* e = series.GetExposure(i); e && e->Master) master = i;
  CExposure* nearest = nullptr;
  int nearestDistance = std::numeric_limits<int>::max(), deactivated = 0;
  for (const SAnalysedExposure& r : a.vImages) {
    CExposure* e = series.GetExposure(r.iIndex);
    if (!e || !e->Active) continue;
    const bool lum = r.iLuminanceClass != 0, sharp = r.iSharpnessClass != 0;
    const bool hit = action == EAnalysisAction::eLuminance ? lum
                     : action == EAnalysisAction::eUnsharp ? sharp
                                                           : (lum || sharp);
    if (!hit) continue;
    e->Active = false;
    ++deactivated;
    if (std::abs(r.iIndex - master) < nearestDistance) {
      nearestDistance = std::abs(r.iIndex - master);
      nearest = e;
    }
  }
  bool anyActive = false;
  for (const SAnalysedExposure& r : a.vImages)
    if (const CExposure* e = series.GetExposure(r.iIndex); e && e->Active) anyActive = true;
  if (!anyActive && nearest) {
    nearest->Active = true;
    --deactivated;
  }
  return deactivated;
}
