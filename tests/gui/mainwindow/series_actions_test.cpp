// The exposure dock's series actions through the window, on a photo opened
// by the menu: order, skipping, activating all, the analysis with its report
// and deactivation. The edits' own behaviour on the stages is
// series_edits_stages_test.cpp's.
#include <QMessageBox>
#include <QPushButton>

#include <cstring>
#include <vector>

#include "files/result_writer.h"
#include "windows/exposure/exposure_dock.h"
#include "mainwindow/series_link.h"
#include "mw_fixture.h"
#include "exposure_copy.h"
#include "series/exposure_series.h"
#include "window_drive.h"
#include "window_lookup.h"

namespace mwtest {
namespace {

// The window with a photo and `extra` copies of it appended to its series.
CExposureSeries& SeriesOf(HDRMainWindow& w, GUI::CScriptedPrompt& prompt, const QString& photo,
                          const std::vector<double>& extra) {
  EXPECT_TRUE(OpenPhotoByMenu(w, prompt, photo));
  CExposureSeries& s = w.workspace().series()->exposureSeries();
  for (size_t i = 0; i < extra.size(); ++i)
    s.m_vExposures.push_back(ScaledCopy(*s.GetExposure(0), extra[i], QStringLiteral("copy%1.png").arg(i)));
  return s;
}

QPushButton* ButtonOf(QDialog& box, const QString& text) {
  for (QPushButton* b : box.findChildren<QPushButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

}  // namespace

TEST_F(MainWindowTest, OrderSkipAndActivateAllFromTheDock) {
  HDRMainWindow& w = build();
  CExposureSeries& s = SeriesOf(w, prompt, photo(), {1.0, 1.0, 1.0, 1.0});
  std::vector<CExposure*> before(s.m_vExposures);
  HDRExposureDockWidget* dock = winlookup::ExposureDock(w);
  dock->invertOrder();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(s.GetExposure(i), before[size_t(4 - i)]) << i;
  dock->skipImagesSecond();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(s.GetExposure(i)->Active, i % 2 == 0) << i;
  dock->skipImagesThird();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(s.GetExposure(i)->Active, i % 3 == 0) << i;
  dock->resetAnalyseExposureSeries();
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(s.GetExposure(i)->Active) << i;
  dock->skipImagesThird();
  dock->skipImagesNone();
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(s.GetExposure(i)->Active) << i;
  // One image: reversing changes nothing.
  ASSERT_TRUE(OpenPhotoByMenu(w, prompt, photo()));
  ASSERT_EQ(w.workspace().series()->exposureCount(), 1);
  CExposure* only = w.workspace().series()->exposure(0);
  dock->invertOrder();
  EXPECT_EQ(w.workspace().series()->exposure(0), only);
}

TEST_F(MainWindowTest, AnalysisReportsAndDeactivatesTheDarkImage) {
  HDRMainWindow& w = build();
  CExposureSeries& s = SeriesOf(w, prompt, photo(96, 80), {0.01, 1.0});
  QString report;
  QStringList buttons;
  prompt.queueWindow([&](QDialog& dialog) {
    auto& box = static_cast<QMessageBox&>(dialog);
    report = box.informativeText();
    for (QAbstractButton* b : box.buttons()) buttons << b->text();
    QPushButton* deactivate =
        ButtonOf(dialog, QStringLiteral("Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren"));
    ASSERT_NE(deactivate, nullptr);
    deactivate->click();
  });
  winlookup::ExposureDock(w)->analyseExposureSeries();
  EXPECT_EQ(kids->statistic->counts.value(QStringLiteral("m_iAnalyseExposureSeries")), 1);
  EXPECT_TRUE(report.contains(QStringLiteral(": 2 - copy0.png</b><br/>-> Belichtungsreihenanalyse: Lum -2")))
      << report.toStdString();
  EXPECT_TRUE(buttons.contains(QStringLiteral("Belichtungsreihenanalyse: Schließen")));
  EXPECT_TRUE(s.GetExposure(0)->Active);
  EXPECT_FALSE(s.GetExposure(1)->Active);
  EXPECT_TRUE(s.GetExposure(2)->Active);
  EXPECT_TRUE(log.join(QString()).contains(QStringLiteral("Most detailed rectangle: (")));
  EXPECT_TRUE(log.join(QString()).contains(QStringLiteral("Nr: 002 - S:")));
  // The reset button activates it again.
  winlookup::ExposureDock(w)->resetAnalyseExposureSeries();
  EXPECT_TRUE(s.GetExposure(1)->Active);
}

}  // namespace mwtest
