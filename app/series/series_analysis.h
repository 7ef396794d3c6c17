#pragma once
// The exposure-series check: which real images of a series are too dark,
// too bright or less sharp than their neighbours, the report that says so
// and the deactivation the user then picks. The window measures (the
// sharpness measure is its own) and asks; the rules live here.

#include <QString>

#include <cstdint>
#include <vector>

class CExposureSeries;

struct SAnalysisThresholds {
  float fSharpness = 0.25f;  // relative sharpness drop that marks an image
  float fDark = 0.02f;       // average luminance below which an image is dark
  float fBright = 0.9f;      // average luminance above which it is bright
};

struct SAnalysisRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

struct SAnalysedExposure {
  int iIndex = 0;  // list index in the series
  QString strFileName;
  bool bActive = false;
  double dSharpness = -1.0;  // S
  double dLuminance = -1.0;  // L, 0..1
  int iLuminanceClass = 0;   // -2 very dark, -1 dark, 1 bright, 2 very bright
  int iSharpnessClass = 0;   // 1 slightly unsharp, 2 unsharp
};

struct SSeriesAnalysis {
  std::vector<SAnalysedExposure> vImages;  // the non-synthetic exposures, in list order
  int iLuminanceCount = 0;
  int iSharpnessCount = 0;
  int iFlaggedCount = 0;
  int activeCount() const;
};

// What the user asked for in the report's box.
enum class EAnalysisAction { eClose = 0, eLuminance = 1, eUnsharp = 2, eAll = 3 };

// The luminance plane (engine weights) and the detail plane of an RGB48
// image, both width x height.
void CalcAnalysisPlanes(const uint16_t* image, int width, int height, uint16_t* luminance, uint16_t* detail);

// The window of the 8 x 8 overlapping candidates with the highest mean detail
// (the first of equal ones).
SAnalysisRect MostDetailedRectangle(const uint16_t* detail, int width, int height);

// The analysed images of the series (every exposure that is not synthetic),
// with their file names and active flags, values not yet measured.
SSeriesAnalysis StartSeriesAnalysis(const CExposureSeries& series);

// Classes and counts of the measured images (inactive ones stay
// unclassified); logs each image's line and the counts.
void ClassifySeriesAnalysis(SSeriesAnalysis& analysis, const SAnalysisThresholds& thresholds);

// The report shown in the box (HTML, texts of the main window's context).
QString SeriesAnalysisReport(const SSeriesAnalysis& analysis);

// Deactivates the flagged active images the action names; when no analysed
// image would stay active, the deactivated one nearest the master is
// activated again. Returns the number deactivated for good.
int ApplySeriesAnalysisAction(CExposureSeries& series, const SSeriesAnalysis& analysis, EAnalysisAction action);
