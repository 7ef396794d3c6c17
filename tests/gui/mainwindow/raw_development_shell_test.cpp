// The RAW import options window in the main window: the loaders and the HDR
// operator dock read it, a new series waits for it when it is to be shown
// always, and the profile chosen in it develops a camera RAW file.
#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QSettings>
#include <QTest>

#include <algorithm>

#include "app/exposure/dng_fixture.h"
#include "app/home_folder.h"
#include "exposure/exposure_services.h"
#include "kit/combobox.h"
#include "kit/hdrslider.h"
#include "kit/pushbutton.h"
#include "windows/hdroperator/hdr_operator_dock.h"
#include "windows/rawdevelopment/raw_development_window.h"
#include "mainwindow/series_link.h"
#include "mw_fixture.h"
#include "series/exposure_series.h"
#include "series/raw_profiles.h"
#include "window_lookup.h"

namespace mwtest {
namespace {

class RawDevelopmentShell : public MainWindowTest {
 protected:
  HDRRAWDevelopmentWindow* rawWindow(HDRMainWindow& w) {
    return dynamic_cast<HDRRAWDevelopmentWindow*>(winlookup::RawDevelopmentWindow(w));
  }
};

TEST_F(RawDevelopmentShell, TheLoadersReadTheWindowAndTheDockSharesItsDeGhostingValues) {
  HDRMainWindow& w = build();
  HDRRAWDevelopmentWindow* raw = rawWindow(w);
  ASSERT_NE(raw, nullptr);
  raw->m_pWhiteBalanceGroupBox->setChecked(true);
  raw->m_pWhiteBalanceListWidget->setCurrentRow(1);  // "Kerzenschein"
  raw->m_pColorspaceGroupBox->setChecked(true);
  raw->m_pColorspaceComboBox->setCurrentIndex(3);
  ASSERT_TRUE(CWorkspaceParts::open(w.workspace()).loadImage(photo()));
  // The series keeps the options it was opened with.
  const SRawDevelopmentOptions o = w.workspace().series()->exposureSeries().Request().raw;
  EXPECT_TRUE(o.whiteBalanceGroup);
  EXPECT_NEAR(o.whiteBalanceTemperature, 1500.0f, 0.01f);
  EXPECT_TRUE(o.colorspaceGroup);
  EXPECT_EQ(o.colorspaceIndex, 3);

  auto* dock = dynamic_cast<HDROperatorDockWidget*>(winlookup::OperatorDock(w));
  ASSERT_NE(dock, nullptr);
  raw->m_pDeGhostGroupBox->setChecked(true);
  raw->m_pDeGhostLocalComboBox->setCurrentIndex(0);
  raw->m_pDeGhostSlider->setRelativeValue(0.8f);
  raw->m_pDeGhostPanoramaCheckBox->setChecked(true);
  dock->syncFromRawDevelopmentWindow();
  EXPECT_TRUE(dock->m_pDeGhostGroupBox->isChecked());
  EXPECT_EQ(dock->m_pDeGhostLocalComboBox->currentIndex(), 0);
  EXPECT_TRUE(dock->m_pDeGhostLocalComboBox->isEnabled());
  EXPECT_NEAR(dock->m_pDeGhostSlider->relativeValue(), 0.8f, 0.02f);
  EXPECT_TRUE(dock->m_pDeGhostPanoramaCheckBox->isChecked());

  // Back from the dock: with its group off the window's method box is off.
  dock->m_pDeGhostGroupBox->setChecked(false);
  dock->m_pDeGhostLocalComboBox->setCurrentIndex(3);
  raw->syncFromOperatorDock();
  EXPECT_FALSE(raw->m_pDeGhostGroupBox->isChecked());
  EXPECT_EQ(raw->m_pDeGhostLocalComboBox->currentIndex(), 3);
  EXPECT_FALSE(raw->m_pDeGhostLocalComboBox->isEnabled());
}

TEST_F(RawDevelopmentShell, WithShowAlwaysOnANewSeriesWaitsForTheWindowAndClosingItCancelsTheLoad) {
  HDRMainWindow& w = build();
  HDRRAWDevelopmentWindow* raw = rawWindow(w);
  ASSERT_NE(raw, nullptr);
  raw->m_pShowAgainCheckBox->setChecked(true);
  MP_UI_SetRawDevelopmentOnLoad(1);
  testing::internal::CaptureStdout();
  prompt.queueWindow([&](QDialog& d) {
    EXPECT_EQ(&d, raw);
    QTest::mouseClick(raw->m_pConfirmButton, Qt::LeftButton);
  });
  EXPECT_TRUE(CWorkspaceParts::open(w.workspace()).loadImage(photo()));
  EXPECT_NE(w.workspace().series(), nullptr);
  ASSERT_TRUE(CWorkspaceParts::stages(w.workspace()).series.newProject());
  prompt.queueWindow([](QDialog&) {}, QDialog::Rejected);  // closed without continuing
  EXPECT_FALSE(CWorkspaceParts::open(w.workspace()).loadImage(photo()));
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(w.workspace().series(), nullptr);
  EXPECT_EQ(prompt.pending(), 0u);
  EXPECT_TRUE(QSettings(QDir::homePath() + QStringLiteral("/Vexo/rawdev.ini"), QSettings::IniFormat)
                  .value(QStringLiteral("m_pShowAgainCheckBox"))
                  .toBool());
  // Without the switch the photo loads at once; its subject is counted.
  raw->m_pShowAgainCheckBox->setChecked(false);
  raw->m_pTypButtons[3]->setChecked(true);
  EXPECT_TRUE(CWorkspaceParts::open(w.workspace()).loadImage(photo()));
  ASSERT_NE(kids->statistic, nullptr);
  EXPECT_EQ(kids->statistic->counts.value(QStringLiteral("m_iRawDevMotiv4")), 1);
}

TEST_F(RawDevelopmentShell, TheProfileChosenInTheWindowDevelopsTheCameraRawFile) {
  CTemporaryHome home;
  QDir().mkpath(home.path() + QStringLiteral("/Vexo"));
  QSettings(home.path() + QStringLiteral("/Vexo/welcome.ini"), QSettings::IniFormat)
      .setValue(QStringLiteral("ShowAlways"), false);
  extest::SDngFixture dng;
  dng.previewJpeg = extest::FlatJpeg(dng.previewWidth, dng.previewHeight, 120, 120, 120);
  const QString path = workPath(QStringLiteral("photo.dng"));
  ASSERT_TRUE(extest::WriteDng(path, dng));
  // A profile whose white reference has less red: red is raised against blue.
  CRawModuleProfile warm;
  warm.strBaseName = QStringLiteral("Warm Light");
  warm.Data.Values = SRawModuleData::NeutralBlock();
  warm.Data.Values.SetValue(SRawModuleData::eWHITEBALANCE_RED, 0.7f);
  warm.Data.strName = QStringLiteral("Warm Light");
  warm.Data.strHash = CRawModuleProfiles::GetProfileHash(warm.GetFileName());
  const std::vector<uint32_t> active = g_ActiveFloatValues;
  g_ActiveFloatValues = {SRawModuleData::eWHITEBALANCE_RED};
  testing::internal::CaptureStdout();
  warm.Save(home.path());
  testing::internal::GetCapturedStdout();
  g_ActiveFloatValues = active;

  HDRMainWindow& w = build();
  HDRRAWDevelopmentWindow* raw = rawWindow(w);
  ASSERT_NE(raw, nullptr);
  auto redOverBlue = [&] {
    testing::internal::CaptureStdout();
    const bool loaded = CWorkspaceParts::open(w.workspace()).loadImage(path);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(loaded);
    if (!loaded || !w.workspace().series() || !w.workspace().series()->master()) return 0.0;
    const CExposure* e = w.workspace().series()->master();
    double r = 0, b = 0;
    for (size_t i = 0; i < size_t(e->m_iWidth) * size_t(e->m_iHeight); ++i) {
      r += e->m_pRGB48[i * 3];
      b += e->m_pRGB48[i * 3 + 2];
    }
    return r / std::max(b, 1.0);
  };
  const double plain = redOverBlue();
  std::string chosen;
  prompt.queueWindow([&](QDialog&) {
    GUI::CComboBox* box = raw->m_pRAWProfileComboBox;
    const int item = box->findText(QStringLiteral("Warm Light"));
    ASSERT_GE(item, 2);
    testing::internal::CaptureStdout();
    box->setCurrentIndex(item);
    chosen = testing::internal::GetCapturedStdout();
    QTest::mouseClick(raw->m_pConfirmButton, Qt::LeftButton);
  });
  prompt.queueYes();  // the hint about profiles, once per run
  winlookup::Action(w, "rawDevelopmentAct")->trigger();
  EXPECT_NE(chosen.find("SetRAWProfileSelectedName: Warm_Light\n"), std::string::npos);
  EXPECT_TRUE(raw->isConfirmed());
  EXPECT_GT(redOverBlue(), plain * 1.2);
  dropWindow();
}

}  // namespace
}  // namespace mwtest
