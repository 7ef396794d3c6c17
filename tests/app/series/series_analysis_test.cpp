// The exposure-series check: the most detailed window, the luminance and
// sharpness classes, the report and the deactivation that keeps one image.

#include <gtest/gtest.h>

#include <vector>

#include "series/exposure_series.h"
#include "series/series_analysis.h"

namespace {

SSeriesAnalysis Measured(const std::vector<double>& sharpness, const std::vector<double>& luminance,
                         const std::vector<bool>& active = {}) {
  SSeriesAnalysis a;
  for (size_t i = 0; i < sharpness.size(); ++i) {
    SAnalysedExposure e;
    e.iIndex = int(i);
    e.strFileName = QStringLiteral("img%1.jpg").arg(i);
    e.bActive = active.empty() || active[i];
    e.dSharpness = sharpness[i];
    e.dLuminance = luminance[i];
    a.vImages.push_back(e);
  }
  return a;
}

void Classify(SSeriesAnalysis& a) {
  testing::internal::CaptureStdout();
  ClassifySeriesAnalysis(a, SAnalysisThresholds());
  testing::internal::GetCapturedStdout();
}

}  // namespace

TEST(SeriesAnalysis, MostDetailedWindowOfTheOverlappingGrid) {
  const int W = 64, H = 64;
  std::vector<uint16_t> detail(size_t(W) * H, 0);
  // Without detail the first window wins (a later one needs a higher score).
  SAnalysisRect r = MostDetailedRectangle(detail.data(), W, H);
  EXPECT_EQ(r.x0, 0);
  EXPECT_EQ(r.y0, 0);
  EXPECT_EQ(r.x1, 12);
  EXPECT_EQ(r.y1, 12);
  // A block inside window (row 5, column 2): x 12..28, y 36..52.
  for (int y = 42; y < 46; ++y)
    for (int x = 18; x < 22; ++x) detail[size_t(y) * W + size_t(x)] = 65535;
  r = MostDetailedRectangle(detail.data(), W, H);
  EXPECT_EQ(r.x0, 12);
  EXPECT_EQ(r.x1, 28);
  EXPECT_EQ(r.y0, 36);
  EXPECT_EQ(r.y1, 52);
  r = MostDetailedRectangle(nullptr, W, H);
  EXPECT_EQ(r.x1, W);
  EXPECT_EQ(r.y1, H);
}

TEST(SeriesAnalysis, LuminanceAndSharpnessClasses) {
  struct Case {
    double L;
    int cls;
  };
  const Case lum[] = {{0.015, -1}, {0.005, -2}, {0.92, 1}, {0.96, 2}, {0.5, 0}, {0.021, 0}, {0.89, 0}};
  for (const Case& c : lum) {
    SSeriesAnalysis a = Measured({1.0}, {c.L});
    Classify(a);
    EXPECT_EQ(a.vImages[0].iLuminanceClass, c.cls) << c.L;
    EXPECT_EQ(a.iLuminanceCount, c.cls ? 1 : 0);
  }
  // Neighbours 1.0 around 0.7: unsharp; around 0.85: slightly unsharp;
  // 0.95 stays; the first image has only its next neighbour.
  SSeriesAnalysis a = Measured({1.0, 0.7, 1.0, 0.85, 1.0, 0.95, 1.0}, {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
  Classify(a);
  const int sharp[] = {0, 2, 0, 1, 0, 0, 0};
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(a.vImages[i].iSharpnessClass, sharp[i]) << i;
  EXPECT_EQ(a.iSharpnessCount, 2);
  EXPECT_EQ(a.iFlaggedCount, 2);
  // An unmeasurable neighbour does not count; an unmeasurable image gets no class;
  // inactive images stay unclassified and uncounted.
  SSeriesAnalysis b = Measured({0.0005, 0.5, 1.0, 0.3}, {0.5, 0.5, 0.001, 0.001}, {true, true, true, false});
  Classify(b);
  EXPECT_EQ(b.vImages[0].iSharpnessClass, 0);
  EXPECT_EQ(b.vImages[1].iSharpnessClass, 2);  // only the next neighbour counts: 1.0 > 1.1875 x 0.5
  EXPECT_EQ(b.vImages[2].iLuminanceClass, -2);
  EXPECT_EQ(b.vImages[3].iLuminanceClass, 0);
  EXPECT_EQ(b.vImages[3].iSharpnessClass, 0);
  EXPECT_EQ(b.iLuminanceCount, 1);
  EXPECT_EQ(b.iFlaggedCount, 2);
}

TEST(SeriesAnalysis, ReportCases) {
  SSeriesAnalysis one = Measured({1.0, 0.5}, {0.001, 0.5}, {true, false});
  Classify(one);
  QString html = SeriesAnalysisReport(one);
  EXPECT_TRUE(html.contains(QStringLiteral("Belichtungsreihenanalyse: Nur 1 Bild aktiv")));
  EXPECT_FALSE(html.contains(QStringLiteral("BildNr")));
  SSeriesAnalysis fine = Measured({1.0, 1.0}, {0.5, 0.5});
  Classify(fine);
  EXPECT_TRUE(SeriesAnalysisReport(fine).contains(QStringLiteral("keine Auffälligkeiten")));
  // Twelve dark images: the first five and the last five, the gap once.
  SSeriesAnalysis many = Measured(std::vector<double>(12, 1.0), std::vector<double>(12, 0.015));
  many.vImages[6].strFileName = QStringLiteral("<b>x.jpg");
  many.vImages[7].strFileName = QStringLiteral("a&<b>.jpg");
  many.vImages[11].iIndex = 11;
  Classify(many);
  html = SeriesAnalysisReport(many);
  EXPECT_EQ(html.count(QStringLiteral("Belichtungsreihenanalyse: BildNr")), 10);
  EXPECT_EQ(html.count(QStringLiteral("<br/>.<br/>.<br/>")), 1);
  EXPECT_TRUE(html.contains(QStringLiteral(": 5 - img4.jpg</b><br/>-> Belichtungsreihenanalyse: Lum -1<br/>")));
  EXPECT_FALSE(html.contains(QStringLiteral("img5.jpg")));
  EXPECT_TRUE(html.contains(QStringLiteral(": 8 - a&amp;&lt;b&gt;.jpg</b>")));  // names are text
  EXPECT_TRUE(html.endsWith(QStringLiteral("<hr><br/>Belichtungsreihenanalyse: mind. 1 Bild aktiv<br/>")));
  // Both classes of one image are joined by a comma.
  SSeriesAnalysis both = Measured({1.0, 0.5, 1.0}, {0.5, 0.96, 0.5});
  Classify(both);
  EXPECT_TRUE(SeriesAnalysisReport(both).contains(
      QStringLiteral("Belichtungsreihenanalyse: Lum 2, Belichtungsreihenanalyse: Sharp 2")));
}

TEST(SeriesAnalysis, DeactivationKeepsTheImageNearestTheMaster) {
  CExposureSeries series;
  for (int i = 0; i < 5; ++i) series.m_vExposures.push_back(new CExposure);
  SSeriesAnalysis a = StartSeriesAnalysis(series);
  ASSERT_EQ(a.vImages.size(), 5u);
  for (SAnalysedExposure& e : a.vImages) e.iLuminanceClass = -1;
  a.vImages[1].iSharpnessClass = 2;
  a.vImages[1].iLuminanceClass = 0;
  auto actives = [&] {
    std::vector<bool> v;
    for (int i = 0; i < series.Count(); ++i) v.push_back(series.GetExposure(i)->Active);
    return v;
  };
  EXPECT_EQ(ApplySeriesAnalysisAction(series, a, EAnalysisAction::eUnsharp), 1);
  EXPECT_EQ(actives(), (std::vector<bool>{true, false, true, true, true}));
  // All flagged away: the one nearest the middle (no master) comes back.
  EXPECT_EQ(ApplySeriesAnalysisAction(series, a, EAnalysisAction::eAll), 3);
  EXPECT_EQ(actives(), (std::vector<bool>{false, false, true, false, false}));
  for (int i = 0; i < 5; ++i) series.GetExposure(i)->Active = true;
  series.GetExposure(4)->Master = true;
  // The unsharp image stays active, so nothing comes back.
  EXPECT_EQ(ApplySeriesAnalysisAction(series, a, EAnalysisAction::eLuminance), 4);
  EXPECT_EQ(actives(), (std::vector<bool>{false, true, false, false, false}));
  EXPECT_EQ(ApplySeriesAnalysisAction(series, a, EAnalysisAction::eAll), 0);  // the last one comes back
  EXPECT_EQ(actives(), (std::vector<bool>{false, true, false, false, false}));
  for (int i = 0; i < 5; ++i) series.GetExposure(i)->Active = true;
  EXPECT_EQ(ApplySeriesAnalysisAction(series, a, EAnalysisAction::eAll), 4);  // the master comes back
  EXPECT_EQ(actives(), (std::vector<bool>{false, false, false, false, true}));
  EXPECT_EQ(ApplySeriesAnalysisAction(series, a, EAnalysisAction::eClose), 0);
  // Synthetic exposures are not analysed.
  series.GetExposure(0)->Synthetic = true;
  EXPECT_EQ(StartSeriesAnalysis(series).vImages.size(), 4u);
}
