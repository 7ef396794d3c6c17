// The LUT database folder, LUT file paths, silent combo selection and the
// LUT output size.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "postprocessing/panel_lut_state.h"
#include "content/database_folders.h"
#include "util/desktop_utils.h"

namespace {

class LUTStateTest : public ::testing::Test {
 protected:
  void SetUp() override { QFile::remove(UserFolderPath() + QStringLiteral("lutdatabasepath.ini")); }
  void TearDown() override { SetUp(); }
};

TEST_F(LUTStateTest, DatabaseFolderIsRememberedInOneNormalForm) {
  EXPECT_EQ(GetLUTDatabasePath(), QDir::homePath() + QStringLiteral("/LumoraData/Lut/"));
  struct {
    const char* given;
    const char* stored;
  } const cases[] = {{"C:\\data\\Lut", "C:/data/Lut/"}, {"/data/Lut/", "/data/Lut/"}, {"rel\\dir/", "rel/dir/"}};
  for (const auto& c : cases) {
    QString path = QLatin1String(c.given);
    SetLUTDatabasePath(path);
    EXPECT_EQ(path, QLatin1String(c.stored));
    EXPECT_EQ(GetLUTDatabasePath(), QLatin1String(c.stored));
  }
}

// An empty or blank stored folder reads as missing: the default folder, not
// the current one.
TEST_F(LUTStateTest, AnEmptyStoredFolderReadsAsTheDefault) {
  QFile::remove(UserFolderPath() + QStringLiteral("nndatabasepath.ini"));
  ASSERT_TRUE(QDir().mkpath(UserFolderPath()));
  const struct {
    const char* file;
    const char* key;
    QString (*read)();
    QString (*fallback)();
  } folders[] = {{"lutdatabasepath.ini", "LUTDatabasePath", &GetLUTDatabasePath, &GetDefaultLUTDatabasePath},
                 {"nndatabasepath.ini", "NNDatabasePath", &GetNNDatabasePath, &GetDefaultNNDatabasePath}};
  for (const auto& f : folders) {
    for (const char* text : {"", "   ", "\"\""}) {
      const QString path = UserFolderPath() + QLatin1String(f.file);
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(QByteArray(f.key) + '=' + text + '\n');
      file.close();
      EXPECT_EQ(f.read(), f.fallback()) << f.file << " '" << text << "'";
      QFile::remove(path);
    }
  }
}

TEST_F(LUTStateTest, FilePathsAndSilentSelection) {
  QString folder = QStringLiteral("/data/Lut/");
  SetLUTDatabasePath(folder);
  QComboBox combo;
  combo.addItems({QStringLiteral("Film"), QStringLiteral("Warm"), QStringLiteral("Film")});
  EXPECT_EQ(GetLUTFilePath(&combo, 1), QStringLiteral("/data/Lut/Warm.cube"));
  EXPECT_EQ(GetLUTFilePath(&combo, 7), QStringLiteral("/data/Lut/.cube"));
  QSignalSpy spy(&combo, &QComboBox::currentIndexChanged);
  SelectLUTComboEntry(&combo, QStringLiteral("Film"));
  EXPECT_EQ(combo.currentIndex(), 2);
  SelectLUTComboEntry(&combo, QStringLiteral("None"));
  EXPECT_EQ(combo.currentIndex(), 2);
  SelectLUTComboEntry(nullptr, QStringLiteral("Film"));
  EXPECT_EQ(spy.count(), 0);
}

TEST(LUTCalcSize, LaterButtonsOverride) {
  EXPECT_EQ(GetLUTCalcSize(false, false, false, false), 17);
  EXPECT_EQ(GetLUTCalcSize(false, true, false, true), 64);
  EXPECT_EQ(GetLUTCalcSize(true, false, true, false), 32);
}

}  // namespace

// --- The dock's LUT controls and getters ------------------------------------------------

#include <thread>

#include "kit/combobox.h"
#include "kit/hdrslider.h"
#include "kit/pushbutton.h"
#include "panel_fixture.h"
#include "postprocessing/pp_dock.h"

namespace {

using panel_test::PanelTest;

class LUTDockTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    QFile::remove(UserFolderPath() + QStringLiteral("lutdatabasepath.ini"));
    MakeDock();
    lut = dock->lutState();
    ASSERT_NE(lut, nullptr);
  }
  void TearDown() override {
    QFile::remove(UserFolderPath() + QStringLiteral("lutdatabasepath.ini"));
    PanelTest::TearDown();
  }
  CLUTState* lut = nullptr;
};

// Every slider reaches its own getter and its own field of the pipeline's
// adjustment record; a slip in the mapping moves the wrong colour.
TEST_F(LUTDockTest, EverySliderReachesItsGetterAndItsAdjustment) {
  using S = ELUTSlider;
  using D = HDRPostProcessingDockWidget;
  struct {
    S slider;
    float (D::*getter)() const;
    float (*field)(const SLUTAdjustments&);
  } const cases[] = {
      {S::Intensity, &D::GetLUTIntensity, [](const SLUTAdjustments& a) { return a.intensity; }},
      {S::Brightness, &D::GetLUTBrightness, [](const SLUTAdjustments& a) { return a.brightness; }},
      {S::Contrast, &D::GetLUTContrast, [](const SLUTAdjustments& a) { return a.contrast; }},
      {S::Saturation, &D::GetLUTSaturation, [](const SLUTAdjustments& a) { return a.saturation; }},
      {S::Compression, &D::GetLUTCompression, [](const SLUTAdjustments& a) { return a.compression; }},
      {S::Whitepoint, &D::GetLUTWhitepoint, [](const SLUTAdjustments& a) { return a.whitepoint; }},
      {S::Blackpoint, &D::GetLUTBlackpoint, [](const SLUTAdjustments& a) { return a.blackpoint; }},
      {S::BalanceShadows, &D::GetLUTBalanceShadows, [](const SLUTAdjustments& a) { return a.balanceShadows; }},
      {S::BalanceLights, &D::GetLUTBalanceLights, [](const SLUTAdjustments& a) { return a.balanceLights; }},
      {S::BalanceRed, &D::GetLUTBalanceRed, [](const SLUTAdjustments& a) { return a.balanceRed; }},
      {S::BalanceGreen, &D::GetLUTBalanceGreen, [](const SLUTAdjustments& a) { return a.balanceGreen; }},
      {S::BalanceBlue, &D::GetLUTBalanceBlue, [](const SLUTAdjustments& a) { return a.balanceBlue; }},
      {S::BalanceShadowRed, &D::GetLUTBalanceShadowRed, [](const SLUTAdjustments& a) { return a.shadowRed; }},
      {S::BalanceShadowGreen, &D::GetLUTBalanceShadowGreen,
       [](const SLUTAdjustments& a) { return a.shadowGreen; }},
      {S::BalanceShadowBlue, &D::GetLUTBalanceShadowBlue, [](const SLUTAdjustments& a) { return a.shadowBlue; }},
      {S::BalanceLightRed, &D::GetLUTBalanceLightRed, [](const SLUTAdjustments& a) { return a.lightRed; }},
      {S::BalanceLightGreen, &D::GetLUTBalanceLightGreen, [](const SLUTAdjustments& a) { return a.lightGreen; }},
      {S::BalanceLightBlue, &D::GetLUTBalanceLightBlue, [](const SLUTAdjustments& a) { return a.lightBlue; }},
      {S::BalanceColortemp, &D::GetLUTBalanceColortemp,
       [](const SLUTAdjustments& a) { return a.balanceColortemp; }},
      {S::BalanceShadowColortemp, &D::GetLUTBalanceShadowColortemp,
       [](const SLUTAdjustments& a) { return a.shadowColortemp; }},
      {S::BalanceLightColortemp, &D::GetLUTBalanceLightColortemp,
       [](const SLUTAdjustments& a) { return a.lightColortemp; }},
      {S::BalanceHue, &D::GetLUTBalanceHue, [](const SLUTAdjustments& a) { return a.balanceHue; }},
      {S::BalanceShadowHue, &D::GetLUTBalanceShadowHue, [](const SLUTAdjustments& a) { return a.shadowHue; }},
      {S::BalanceLightHue, &D::GetLUTBalanceLightHue, [](const SLUTAdjustments& a) { return a.lightHue; }},
      {S::BalanceRybHue, &D::GetLUTBalanceRybHue, [](const SLUTAdjustments& a) { return a.balanceRybHue; }},
      {S::BalanceShadowRybHue, &D::GetLUTBalanceShadowRybHue,
       [](const SLUTAdjustments& a) { return a.shadowRybHue; }},
      {S::BalanceLightRybHue, &D::GetLUTBalanceLightRybHue,
       [](const SLUTAdjustments& a) { return a.lightRybHue; }},
      {S::ColortoneRed, &D::GetLUTColortoneRed, [](const SLUTAdjustments& a) { return a.colortone[0]; }},
      {S::ColortoneRedC, &D::GetLUTColortoneRedC, [](const SLUTAdjustments& a) { return a.colortone[3]; }},
      {S::ColortoneYellowS, &D::GetLUTColortoneYellowS, [](const SLUTAdjustments& a) { return a.colortone[5]; }},
      {S::ColortoneGreenV, &D::GetLUTColortoneGreenV, [](const SLUTAdjustments& a) { return a.colortone[10]; }},
      {S::ColortoneCyan, &D::GetLUTColortoneCyan, [](const SLUTAdjustments& a) { return a.colortone[12]; }},
      {S::ColortoneBlueS, &D::GetLUTColortoneBlueS, [](const SLUTAdjustments& a) { return a.colortone[17]; }},
      {S::ColortonePurpleC, &D::GetLUTColortonePurpleC, [](const SLUTAdjustments& a) { return a.colortone[23]; }},
      {S::ProtectLights, &D::GetLUTProtectLights, [](const SLUTAdjustments& a) { return a.protectLights; }},
      {S::ProtectMidtones, &D::GetLUTProtectMidtones, [](const SLUTAdjustments& a) { return a.protectMidtones; }},
      {S::ProtectShadows, &D::GetLUTProtectShadows, [](const SLUTAdjustments& a) { return a.protectShadows; }},
      {S::ProtectSaturation, &D::GetLUTProtectSaturation,
       [](const SLUTAdjustments& a) { return a.protectSaturation; }},
      {S::ProtectSkin, &D::GetLUTProtectSkin, [](const SLUTAdjustments& a) { return a.protectSkin; }},
      {S::ProtectSky, &D::GetLUTProtectSky, [](const SLUTAdjustments& a) { return a.protectSky; }},
      {S::ProtectOrganic, &D::GetLUTProtectOrganic, [](const SLUTAdjustments& a) { return a.protectOrganic; }},
  };
  const SLUTAdjustments neutral;
  for (const auto& c : cases) {
    const SLUTAdjustments start = dock->GetLUTAdjustments();
    // The fresh panel's slider is neutral; the record says so too.
    EXPECT_NEAR((dock.get()->*c.getter)(), c.field(neutral), 1e-4) << int(c.slider);
    EXPECT_NEAR(c.field(start), c.field(neutral), 1e-4) << int(c.slider);
    HDRSlider* s = lut->slider(c.slider);
    s->setSliderValue(s->maximum());
    EXPECT_FLOAT_EQ((dock.get()->*c.getter)(), 1.0f) << int(c.slider);
    EXPECT_FLOAT_EQ(c.field(dock->GetLUTAdjustments()), 1.0f) << int(c.slider);
    s->setSliderValue(s->minimum());
    EXPECT_FLOAT_EQ(c.field(dock->GetLUTAdjustments()), 0.0f) << int(c.slider);
    s->resetToDefault();
  }
  // Each of the 24 colour-tone sliders has its own place in the record.
  for (int i = 0; i < 24; ++i) {
    HDRSlider* s = lut->slider(ELUTSlider(int(ELUTSlider::ColortoneRed) + i));
    s->setSliderValue(s->maximum());
    const SLUTAdjustments a = dock->GetLUTAdjustments();
    for (int k = 0; k < 24; ++k) EXPECT_FLOAT_EQ(a.colortone[size_t(k)], k == i ? 1.0f : 0.5f) << i << " " << k;
    s->resetToDefault();
  }
}

TEST_F(LUTDockTest, SwitchSizesLayerModeAndColourSpace) {
  EXPECT_TRUE(dock->IsLUTActive());
  EXPECT_EQ(dock->GetLUTSize(), 0);  // nothing loaded
  ASSERT_NE(dock->GetLUTData(), nullptr);
  ASSERT_NE(dock->GetLUTCalcData(), nullptr);
  EXPECT_EQ(dock->GetLUTCalcSize(), 17);
  EXPECT_EQ(dock->GetLUTColortoneColorspace(), 0);
  EXPECT_EQ(lut->m_pLUTColortoneColorspaceComboBox->count(), 2);
  lut->m_pLUTActiveButton->setChecked(false);
  EXPECT_FALSE(dock->IsLUTActive());
  struct {
    bool s17, s25, s32, s64;
    int size;
  } const sizes[] = {
      {false, false, false, false, 17}, {false, true, false, true, 64}, {true, true, false, false, 25}};
  for (const auto& c : sizes) {
    lut->m_pLUTSize17Button->setChecked(c.s17);
    lut->m_pLUTSize25Button->setChecked(c.s25);
    lut->m_pLUTSize32Button->setChecked(c.s32);
    lut->m_pLUTSize64Button->setChecked(c.s64);
    EXPECT_EQ(dock->GetLUTCalcSize(), c.size);
  }
  // The layer mode is the entry's blend-mode number, not its row.
  bool differs = false;
  for (int row = 0; row < lut->m_pLUTLayerComboBox->count(); ++row) {
    const QVariant data = lut->m_pLUTLayerComboBox->itemData(row);
    if (!data.isValid()) continue;  // a separator
    lut->m_pLUTLayerComboBox->setCurrentIndex(row);
    EXPECT_EQ(dock->GetLUTLayerMode(), data.toInt()) << row;
    differs = differs || data.toInt() != row;
  }
  EXPECT_TRUE(differs);
  lut->m_pLUTColortoneColorspaceComboBox->setCurrentIndex(1);
  EXPECT_EQ(dock->GetLUTColortoneColorspace(), 1);
  EXPECT_EQ(dock->GetLUTAdjustments().colortoneColorspace, 1);
}

TEST_F(LUTDockTest, StylesComboGivesFilePathsAndSelectsSilently) {
  QString folder = QStringLiteral("/data/Lut");
  HDRPostProcessingDockWidget::SetLUTDatabasePath(folder);
  EXPECT_EQ(folder, QStringLiteral("/data/Lut/"));
  lut->m_pLUTComboBox->blockSignals(true);
  lut->m_pLUTComboBox->clear();
  lut->m_pLUTComboBox->blockSignals(false);
  lut->m_pLUTComboBox->addItems({QStringLiteral("Film"), QStringLiteral("Warm"), QStringLiteral("Film")});
  EXPECT_EQ(dock->GetLUTFilePath(0), QStringLiteral("/data/Lut/Film.cube"));
  EXPECT_EQ(dock->GetLUTFilePath(-1), QStringLiteral("/data/Lut/.cube"));
  QSignalSpy spy(lut->m_pLUTComboBox, &QComboBox::currentIndexChanged);
  dock->SelectLUTComboEntry(QStringLiteral("Film"));
  EXPECT_EQ(lut->m_pLUTComboBox->currentIndex(), 2);
  EXPECT_EQ(spy.count(), 0);
}

// A run (the batch's too) reads the LUT values of its recipe, taken on the
// GUI thread, never the controls, which the user may be changing.
TEST_F(LUTDockTest, TheRecipeKeepsTheLUTValuesAsTheyStoodWhenTaken) {
  HDRSlider* s = lut->slider(ELUTSlider::Contrast);
  s->setSliderValue(s->maximum());
  lut->m_pLUTColortoneColorspaceComboBox->setCurrentIndex(1);
  const SPPDockValues taken = dock->RenderValues();
  s->setSliderValue(s->minimum());
  lut->m_pLUTActiveButton->setChecked(false);
  EXPECT_FLOAT_EQ(taken.lutAdjustments.contrast, 1.0f);
  EXPECT_EQ(taken.lutAdjustments.colortoneColorspace, 1);
  EXPECT_TRUE(taken.bLUTActive);
  EXPECT_EQ(taken.pLUT, dock->GetLUTData());
  EXPECT_EQ(taken.pLUTAdjusted, dock->GetLUTCalcData());
  EXPECT_EQ(taken.iLUTSize, dock->GetLUTSize());
  const SPPDockValues now = dock->RenderValues();
  EXPECT_FLOAT_EQ(now.lutAdjustments.contrast, 0.0f);
  EXPECT_FALSE(now.bLUTActive);
}

TEST_F(LUTDockTest, VirtualDetailValuesThroughPointers) {
  float strength = -1.0f, purple = -1.0f;
  dock->GetVirtualDetailValues(&strength, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &purple);
  const std::array<float, 8> v = dock->GetVirtualDetailValues();
  EXPECT_FLOAT_EQ(strength, v[0]);
  EXPECT_FLOAT_EQ(purple, v[7]);
}

}  // namespace
