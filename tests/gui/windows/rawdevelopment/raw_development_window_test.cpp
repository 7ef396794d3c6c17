// The RAW import options window on its own (a throw-away home folder): the
// options file with its defaults and stored values, the profile box over the
// profile catalogue, the white-balance picker, and the options the loaders
// read from it.
#include <QCheckBox>
#include <cstdlib>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "core/align_params.h"
#include "exposure/colour_spaces.h"
#include "kit/combobox.h"
#include "kit/gui_services.h"
#include "kit/hdrslider.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "windows/rawdevelopment/raw_development_window.h"
#include "series/raw_profiles.h"
#include "series/raw_value_tables.h"
#include "views/option_previews.h"

namespace {

class RawDevelopmentWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    QDir().mkpath(home.path() + QStringLiteral("/Vexo"));
    prompt.onUnscripted = [](const GUI::SPrompt& p) {
      ADD_FAILURE() << "unscripted prompt: " << p.strTitle.toStdString();
    };
    gui.services.pPrompt = &prompt;
    HDRRAWDevelopmentWindow::resetProfileHint();
  }
  QString iniPath() const { return home.path() + QStringLiteral("/Vexo/rawdev.ini"); }
  void store(std::initializer_list<std::pair<const char*, QVariant>> values) {
    QSettings s(iniPath(), QSettings::IniFormat);
    for (const auto& v : values) s.setValue(QLatin1String(v.first), v.second);
  }
  std::unique_ptr<HDRRAWDevelopmentWindow> make() {
    testing::internal::CaptureStdout();
    auto w = std::make_unique<HDRRAWDevelopmentWindow>(nullptr, home.path());
    testing::internal::GetCapturedStdout();
    return w;
  }
  // The profile file under the home folder, valid for its name.
  void writeProfile(int type, const QString& baseName, const QString& name) {
    CRawModuleProfile p;
    p.strBaseName = baseName;
    p.Data = RawModuleDefaultData();
    p.Data.strName = name;
    p.Data.iType = type;
    p.Data.strHash = CRawModuleProfiles::GetProfileHash(p.GetFileName());
    testing::internal::CaptureStdout();
    p.Save(home.path());
    testing::internal::GetCapturedStdout();
  }

  QTemporaryDir home;
  GUI::CScopedGuiServices gui;
  GUI::CScriptedPrompt prompt;
};

TEST_F(RawDevelopmentWindowTest, ClosingWithoutAFileWritesEveryKeyWithItsDefaults) {
  MP_UI_SetAlignMTBSize(2);
  auto w = make();
  EXPECT_EQ(MP_UI_GetAlignMTBSize(), 4);
  ASSERT_FALSE(QFile::exists(iniPath()));
  w->reject();
  ASSERT_TRUE(QFile::exists(iniPath()));
  const QSettings s(iniPath(), QSettings::IniFormat);
  EXPECT_EQ(s.allKeys().size(), 69);
  struct SKey {
    const char* key;
    QVariant value;
  };
  const SKey keys[] = {{"m_pScaleSpinBox", 100.0},
                       {"m_pScaleWidthSpinBox", 6000},
                       {"m_pScaleHeightSpinBox", 4000},
                       {"m_pScaleComboBox", 4},
                       {"m_pColorspaceComboBox", 1},
                       {"m_pAlignmentMTBsizeComboBox", 1},
                       {"m_pShowAgainCheckBox", false},
                       {"m_pRAWjpgprvlumCheckBox", true},
                       {"m_pDenoiseQualityButton2", true},
                       {"m_pAlignmentQualityButton2", true},
                       {"m_pAlignmentReduceArtifactsComboBox", 1},
                       {"m_pDeGhostLocalComboBox", 2},
                       {"m_pDeGhostLocalCheckBox", true},
                       {"m_pOptimizeUseSensorDataCheckBox", true},
                       {"Typ9Button", false},
                       {"m_pDeGhostGradientButton8", false},
                       {"m_pFramesDarkLineEdit", QString()}};
  for (const SKey& k : keys) {
    ASSERT_TRUE(s.contains(QLatin1String(k.key))) << k.key;
    EXPECT_EQ(s.value(QLatin1String(k.key)).toString(), k.value.toString()) << k.key;
  }
  EXPECT_FLOAT_EQ(s.value(QStringLiteral("m_pDenoiseSlider")).toFloat(), 24.0f / 99.0f);
  EXPECT_FLOAT_EQ(s.value(QStringLiteral("m_pDeGhostGradientMinimumSlider")).toFloat(), 0.0f);
  EXPECT_EQ(MP_UI_GetAlignMTBSize(), 4);
  // The loaders see the same defaults.
  const SRawDevelopmentOptions o = w->options();
  EXPECT_EQ(o.colorspaceIndex, 1);
  EXPECT_EQ(o.denoiseQuality, 1);
  EXPECT_EQ(o.alignmentQuality, 1);
  EXPECT_FALSE(o.whiteBalanceGroup);
  EXPECT_NEAR(o.whiteBalanceTemperature, -1.0f, 0.001f);
  EXPECT_TRUE(o.rawProfileName.isEmpty());
}

TEST_F(RawDevelopmentWindowTest, StoredValuesAreAppliedAtStartAndIndexesOutsideTheBoxKeepTheDefault) {
  struct SCase {
    QVariant mtb;
    int mtbSize;
    QVariant colourSpace;
    int colourIndex;
  } cases[] = {{2, 6, 3, 3},  {0, 2, 15, 15}, {1, 4, 0, 0},
               {7, 4, -1, 1}, {-1, 4, 16, 1}, {QStringLiteral("abc"), 4, QStringLiteral("x"), 1}};
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.mtb.toString().toStdString() + " / " + c.colourSpace.toString().toStdString());
    QFile::remove(iniPath());
    store({{"m_pAlignmentMTBsizeComboBox", c.mtb}, {"m_pColorspaceComboBox", c.colourSpace}});
    auto w = make();
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), c.mtbSize);
    EXPECT_EQ(w->m_pColorspaceComboBox->currentIndex(), c.colourIndex);
    EXPECT_EQ(w->options().colorspaceIndex, c.colourIndex);
  }
  QFile::remove(iniPath());
  store({{"m_pScaleWidthSpinBox", 6000.9},
         {"m_pDeGhostSlider", 1.5},
         {"m_pDeGhostBlendSlider", -1},
         {"m_pScaleWidthCheckBox", true},
         {"m_pDeGhostGroupBox", true}});
  auto w = make();
  EXPECT_EQ(w->m_pScaleWidthSpinBox->value(), 6000);
  EXPECT_EQ(w->m_pDeGhostSlider->value(), w->m_pDeGhostSlider->maximum());
  EXPECT_EQ(w->m_pDeGhostBlendSlider->value(), w->m_pDeGhostBlendSlider->minimum());
  EXPECT_TRUE(w->m_pDeGhostLocalComboBox->isEnabled());  // group and local switch on
  w->updateScaleControls();
  EXPECT_FALSE(w->m_pScaleSpinBox->isEnabled());
  EXPECT_TRUE(w->m_pScaleWidthSpinBox->isEnabled());
  EXPECT_EQ(w->options().scaleWidthValue, 6000);

  // Numbers that are none, or no finite one, keep the defaults; a size far
  // outside the box is held to it.
  w.reset();
  QFile::remove(iniPath());
  store({{"m_pDenoiseSlider", QStringLiteral("nan")},
         {"m_pDeGhostSlider", QStringLiteral("inf")},
         {"m_pScaleSpinBox", QStringLiteral("nan")},
         {"m_pScaleWidthSpinBox", 1e300},
         {"m_pScaleHeightSpinBox", QStringLiteral("-inf")}});
  w = make();
  const SRawDevelopmentOptions defaults;
  EXPECT_NEAR(w->options().denoiseSlider, defaults.denoiseSlider, 0.01f);
  EXPECT_NEAR(w->options().deGhostSharpness, defaults.deGhostSharpness, 0.01f);
  EXPECT_DOUBLE_EQ(w->options().scalePercent, defaults.scalePercent);
  EXPECT_EQ(w->m_pScaleWidthSpinBox->value(), w->m_pScaleWidthSpinBox->maximum());
  EXPECT_EQ(w->options().scaleHeightValue, defaults.scaleHeightValue);

  // A file holding only the show-again switch changes it alone.
  w.reset();
  QFile::remove(iniPath());
  store({{"m_pShowAgainCheckBox", true}});
  w = make();
  EXPECT_TRUE(w->isShowAlwaysChecked());
  EXPECT_EQ(w->m_pColorspaceComboBox->currentIndex(), 1);
  EXPECT_TRUE(w->m_pRAWjpgprvlumCheckBox->isChecked());
}

TEST_F(RawDevelopmentWindowTest, TheProfileBoxOffersEveryProfileWithASeparatorAfterTheLastUserProfile) {
  writeProfile(1, QStringLiteral("UserProfile1"), QStringLiteral("Erstes"));
  writeProfile(1, QStringLiteral("UserProfile2"), QStringLiteral("Zweites"));
  writeProfile(0, QStringLiteral("My Profile"), QStringLiteral("My Profile"));
  // The catalogue as the box reads it (the camera's automatic profile made).
  CRawModuleProfiles catalogue(home.path());
  testing::internal::CaptureStdout();
  {
    CRawAllValuesActive all;
    catalogue.LoadProfiles(RawModuleDefaultData(), QStringLiteral("Unknown"));
    catalogue.LoadProfiles(RawModuleDefaultData(), QStringLiteral("Unknown"));  // as listed from now on
  }
  testing::internal::GetCapturedStdout();
  auto w = make();
  testing::internal::CaptureStdout();
  w->updateRAWProfileComboBox();
  const std::string refill = testing::internal::GetCapturedStdout();
  EXPECT_NE(refill.find("SetRAWProfileSelectedName: \n"), std::string::npos);
  const int n = int(catalogue.Profiles().size());
  ASSERT_EQ(n, 4);
  GUI::CComboBox* box = w->m_pRAWProfileComboBox;
  ASSERT_EQ(box->count(), n + 3);  // the "none" item and two separators
  EXPECT_EQ(box->itemText(0), QStringLiteral("kein RAW Profil ausgewaehlt"));
  EXPECT_FALSE(box->itemData(0).isValid());
  auto isSeparator = [box](int i) {
    return box->itemData(i, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator");
  };
  EXPECT_TRUE(isSeparator(1));
  int lastUser = -1;
  for (int i = 0; i < n; ++i)
    if (catalogue.Profiles()[i].GetKey().contains(QLatin1String("UserProfile"))) lastUser = i;
  ASSERT_GE(lastUser, 0);
  int item = 2;
  for (int i = 0; i < n; ++i, ++item) {
    EXPECT_EQ(box->itemText(item), catalogue.Profiles()[i].GetName());
    EXPECT_EQ(box->itemData(item).toString(), catalogue.Profiles()[i].GetKey());
    if (i == lastUser) {
      EXPECT_TRUE(isSeparator(++item));
    }
  }
  EXPECT_EQ(box->itemData(box->count() - 1).toString(), catalogue.Profiles().last().GetKey())
      << "the last entry is offered";

  // Choosing "My Profile": its key is stored and logged; the hint comes once.
  prompt.queueYes();
  testing::internal::CaptureStdout();
  box->setCurrentIndex(box->findText(QStringLiteral("My Profile")));
  const std::string chosen = testing::internal::GetCapturedStdout();
  EXPECT_NE(chosen.find("SetRAWProfileSelectedName: My_Profile\n"), std::string::npos);
  EXPECT_EQ(w->getRAWProfileSelectedName(), QStringLiteral("My_Profile"));
  EXPECT_EQ(w->options().rawProfileName, QStringLiteral("My_Profile"));
  EXPECT_EQ(prompt.pending(), 0u);
  testing::internal::CaptureStdout();
  box->setCurrentIndex(box->findText(QStringLiteral("Erstes")));  // no second hint
  w->updateRAWProfileComboBox();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(box->currentIndex(), 0);
  EXPECT_TRUE(w->options().rawProfileName.isEmpty());
}

// The marker is the column drawn inverted against the bar without it.
int MarkerColumn(const QImage& bar) {
  QImage plain(100, 30, QImage::Format_ARGB32);
  MP_UI_RenderTemperatureBar(reinterpret_cast<uint32_t*>(plain.bits()), 100, 30, 100, 1000, 16500, -1.0f);
  for (int x = 0; x < 100; ++x) {
    const QRgb a = plain.pixel(x, 15), b = bar.pixel(x, 15);
    if (a == b) continue;
    auto inverted = [](int u, int v) { return std::abs(u + v - 255) <= 1; };
    if (inverted(qRed(a), qRed(b)) && inverted(qGreen(a), qGreen(b)) && inverted(qBlue(a), qBlue(b))) return x;
  }
  return -1;
}

TEST_F(RawDevelopmentWindowTest, TheTemperatureBarPresetsAndSpinBoxStayInStep) {
  auto w = make();
  testing::internal::CaptureStdout();
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  testing::internal::GetCapturedStdout();
  QListWidget* list = w->m_pWhiteBalanceListWidget;
  ASSERT_EQ(list->count(), 15);
  EXPECT_TRUE(list->item(14)->isHidden());
  EXPECT_EQ(list->currentRow(), 0);
  EXPECT_EQ(MarkerColumn(w->m_WhiteBalanceBar), -1);  // automatic: no marker

  // A press at the left edge and drags beyond either end.
  HDRWhiteBalanceLabel* bar = w->m_pWhiteBalanceLabel;
  EXPECT_FALSE(bar->isEnabled());  // until the section is switched on
  w->m_pWhiteBalanceGroupBox->setChecked(true);
  QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, QPoint(0, 10));
  EXPECT_FLOAT_EQ(w->options().whiteBalanceTemperature, 1000.0f);
  EXPECT_EQ(list->currentRow(), 14);
  EXPECT_EQ(w->m_pWhiteBalanceSpinBox->value(), 1000);
  struct SDrag {
    float kelvin;
    float expected;
  } drags[] = {{30000.0f, 16500.0f}, {-400.0f, 1000.0f}, {4000.0f, 4000.0f}};
  for (const SDrag& d : drags) {
    Q_EMIT bar->valueSelected(d.kelvin);
    EXPECT_NEAR(w->m_fWhiteBalanceTemperature, d.expected, 0.01f);
  }

  // "Kerzenschein": 1500 K, the spin box, the marker in column 3.
  list->setCurrentRow(1);
  EXPECT_NEAR(w->m_fWhiteBalanceTemperature, 1500.0f, 0.01f);
  EXPECT_EQ(w->m_pWhiteBalanceSpinBox->value(), 1500);
  EXPECT_EQ(MarkerColumn(w->m_WhiteBalanceBar), 3);

  // Typing without confirming changes only the spin box; return selects
  // the hidden row and moves the marker.
  w->m_pWhiteBalanceSpinBox->setFocus();
  w->m_pWhiteBalanceSpinBox->setValue(4000);
  EXPECT_NEAR(w->m_fWhiteBalanceTemperature, 1500.0f, 0.01f);
  Q_EMIT w->m_pWhiteBalanceSpinBox->editingFinished();
  EXPECT_NEAR(w->m_fWhiteBalanceTemperature, 4000.0f, 0.01f);
  EXPECT_EQ(list->currentRow(), 14);
  EXPECT_EQ(MarkerColumn(w->m_WhiteBalanceBar), 19);  // trunc(100 x 3000 / 15500)

  // Back to "automatisch".
  list->setCurrentRow(0);
  EXPECT_NEAR(w->m_fWhiteBalanceTemperature, -1.0f, 0.01f);
  EXPECT_EQ(w->m_pWhiteBalanceSpinBox->value(), 1000);
  EXPECT_EQ(MarkerColumn(w->m_WhiteBalanceBar), -1);
}

// The upper end of the bar balances as the temperature just below it.
TEST(WhiteBalanceMirror, TheWholePickerRangeIsMirroredItsUpperEndIncluded) {
  EXPECT_NEAR(MirrorWhiteBalanceTemperature(16500.0f), 1000.0f, 0.01f);
  EXPECT_NEAR(MirrorWhiteBalanceTemperature(16499.0f), MirrorWhiteBalanceTemperature(16500.0f), 1.0f);
  EXPECT_NEAR(MirrorWhiteBalanceTemperature(1000.0f), 16500.0f, 0.01f);
  EXPECT_FLOAT_EQ(MirrorWhiteBalanceTemperature(16501.0f), 16501.0f);
  EXPECT_FLOAT_EQ(MirrorWhiteBalanceTemperature(-1.0f), -1.0f);
}

TEST_F(RawDevelopmentWindowTest, ButtonGroupsScaleSizesAndGroupStates) {
  auto w = make();
  // Image type: at most one, the checked one unchecks itself.
  w->m_pTypButtons[3]->click();
  EXPECT_EQ(w->getImageType(), 4);
  w->m_pTypButtons[5]->click();
  EXPECT_EQ(w->getImageType(), 6);
  w->m_pTypButtons[5]->click();
  EXPECT_EQ(w->getImageType(), 0);
  // Quality buttons: exactly one stays; none checked answers 1.
  w->m_pDenoiseQualityButtons[2]->click();
  EXPECT_EQ(w->getDenoiseQuality(), 2);
  w->m_pDenoiseQualityButtons[2]->click();
  EXPECT_EQ(w->getDenoiseQuality(), 2);
  for (QPushButton* b : w->m_pAlignmentQualityButtons) b->setChecked(false);
  EXPECT_EQ(w->getAlignmentQuality(), 1);
  prompt.queueYes();  // "ultra PLUS" warns every time it is switched on
  w->m_pAlignmentQualityButtons[4]->click();
  EXPECT_EQ(w->getAlignmentQuality(), 4);
  w->m_pAlignmentQualityButtons[4]->click();
  EXPECT_EQ(w->getAlignmentQuality(), 4);
  EXPECT_EQ(prompt.pending(), 0u);
  // Sizes.
  w->m_pScaleSizeSDButton->click();
  EXPECT_TRUE(w->m_pScaleWidthCheckBox->isChecked());
  EXPECT_EQ(w->m_pScaleWidthSpinBox->value(), 1280);
  EXPECT_EQ(w->m_pScaleHeightSpinBox->value(), 720);
  EXPECT_FALSE(w->m_pScaleSpinBox->isEnabled());
  w->m_pScaleSizeOffButton->click();
  EXPECT_FALSE(w->m_pScaleWidthCheckBox->isChecked());
  EXPECT_EQ(w->m_pScaleWidthSpinBox->value(), 3840);
  EXPECT_TRUE(w->m_pScaleSpinBox->isEnabled());
  EXPECT_FALSE(w->m_pScaleWidthSpinBox->isEnabled());
  // Genetic alignment needs one pass.
  EXPECT_FALSE(w->m_pAlignmentAlignGeneticCheckBox->isEnabled());
  w->m_pAlignmentRotateCheckBox->setChecked(true);
  EXPECT_TRUE(w->m_pAlignmentAlignGeneticCheckBox->isEnabled());
  // Group states round trip; the frames group is left alone.
  w->m_pWhiteBalanceGroupBox->setChecked(true);
  w->m_pDeGhostGroupBox->setChecked(true);
  w->m_pFramesGroupBox->setChecked(true);
  w->saveGroupStates();
  w->uncheckAllGroups();
  EXPECT_FALSE(w->options().whiteBalanceGroup);
  EXPECT_FALSE(w->options().deGhostGroup);
  EXPECT_TRUE(w->m_pFramesGroupBox->isChecked());
  w->restoreGroupStates();
  EXPECT_TRUE(w->options().whiteBalanceGroup);
  EXPECT_TRUE(w->options().deGhostGroup);
  EXPECT_FALSE(w->options().colorspaceGroup);
  // The defaults button puts everything back and writes nothing.
  w->defaultClicked();
  EXPECT_EQ(w->getImageType(), 0);
  EXPECT_EQ(w->getAlignmentQuality(), 1);
  EXPECT_FALSE(w->m_pWhiteBalanceGroupBox->isChecked());
  EXPECT_FALSE(QFile::exists(iniPath()));
}

}  // namespace
