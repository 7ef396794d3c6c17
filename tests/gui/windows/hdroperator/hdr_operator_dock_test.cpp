// The HDR operator dock: the operator definitions and what each kind of file
// gives, the presets and smoothing choices, the project section with its load
// defaults, the de-ghosting gradients, the resets, the export buttons and the
// batch's snapshot of the getters.

#include <QCheckBox>
#include <QGroupBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "kit/combobox.h"
#include "kit/hdrslider.h"
#include "kit/pushbutton.h"
#include "kit/style_manager.h"
#include "windows/hdroperator/hdr_operator_dock.h"
#include "support/fresh_gui_hosts.h"

namespace {

class CCountingHost : public testsupport::CFreshHDROperatorDockHost {
 public:
  void recalculateDeGhosting() override { ++deGhosting; }
  void clearWeightAdjustMaps() override { ++cleared; }
  void recalculateIfLoaded() override { ++recalculations; }
  void sendResultToHostApplication() override { ++handOvers; }
  void exitProgram() override { ++exits; }
  SRawDevelopmentOptions rawDevelopmentOptions() const override { return raw; }
  bool seriesDynamicRange(float* value) const override {
    *value = dynamicRange;
    return dynamicRange > 0.0f;
  }
  bool previewMode() const override { return preview; }
  bool previewModeButtonVisible() const override { return true; }
  // The HDR image: a grey level that each call may change.
  const uint16_t* hdrImage(int* width, int* height) override {
    *width = 4;
    *height = 2;
    image.assign(4 * 2 * 3, uint16_t(grey()));
    return image.data();
  }
  int deGhosting = 0, cleared = 0, recalculations = 0, handOvers = 0, exits = 0;
  SRawDevelopmentOptions raw;
  float dynamicRange = 0.0f;
  bool preview = true;
  std::function<int()> grey = [] { return 30000; };
  std::vector<uint16_t> image;
};

QByteArray Parameter(int order, const char* visible = "1", const char* type = "slider", const char* def = "0.5") {
  return QStringLiteral(
             "<parameter visible=\"%1\" order=\"%2\" type=\"%3\" name=\"P\" tooltip=\"t\" low=\"-\" "
             "high=\"+\" unit=\"%\" min=\"0\" max=\"100\" default=\"%4\" grating=\"0.0\" style=\" \"/>")
      .arg(QLatin1String(visible))
      .arg(order)
      .arg(QLatin1String(type), QLatin1String(def))
      .toUtf8();
}

QByteArray Operator(const char* kernel, const QByteArray& parameters, const char* visible = "1",
                    const char* version = "0") {
  return QByteArray("<operator visible=\"") + visible + "\" version=\"" + version + "\" name=\"" + kernel +
         "\" kernel=\"" + kernel + "\" whiteopacity=\"0\">" + parameters + "</operator>";
}

QByteArray File(const QByteArray& operators) {
  return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<operators>") + operators + "</operators>";
}

// Two listed operators with visible sliders in found 0 .. 4.
QByteArray TwoOperators() {
  QByteArray five;
  for (int o = 0; o < 5; ++o) five += Parameter(o);
  return File(Operator("MP_first", five) + Operator("MP_second", five));
}

class HDROperatorDock : public ::testing::Test {
 protected:
  HDROperatorDockWidget& make(const QByteArray& definitions = QByteArray()) {
    updates = forced = 0;
    auto counting = std::make_unique<CCountingHost>();
    host = counting.get();
    dock = definitions.isNull()
               ? std::make_unique<HDROperatorDockWidget>(QStringLiteral("HDR Algorithmen"), nullptr,
                                                         std::move(counting))
               : std::make_unique<HDROperatorDockWidget>(QStringLiteral("HDR Algorithmen"), nullptr, definitions,
                                                         std::move(counting));
    QObject::connect(dock.get(), &IHDROperatorDock::operatorUpdated, [this] { ++updates; });
    QObject::connect(dock.get(), &IHDROperatorDock::operatorUpdatedForced, [this] { ++forced; });
    return *dock;
  }
  std::vector<float> parameters() const {
    std::vector<float> rows(11 * 256, -1.0f);
    dock->getOperatorParameters(rows.data());
    return rows;
  }
  // The found whose element carries a non-zero value.
  static std::vector<int> NonZero(const std::vector<float>& rows) {
    std::vector<int> found;
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i] != 0.0f) found.push_back(int(i));
    return found;
  }
  QString iniPath() const { return dir.path() + QStringLiteral("/project.ini"); }

  QTemporaryDir dir;
  std::unique_ptr<HDROperatorDockWidget> dock;
  CCountingHost* host = nullptr;
  int updates = 0, forced = 0;
};

TEST_F(HDROperatorDock, ShippedDefinitionsListTheAverageWithItsOnePreset) {
  HDROperatorDockWidget& d = make();
  ASSERT_EQ(d.m_pOperatorList->count(), 1);
  EXPECT_EQ(d.m_pOperatorList->item(0)->text(), QStringLiteral("Durchschnitt"));
  EXPECT_EQ(d.getCurrentOperatorKernel(), QStringLiteral("MP_calcPixelHDRaverage"));
  ASSERT_EQ(d.m_pPresetComboBox->count(), 1);
  EXPECT_EQ(d.m_pPresetComboBox->itemText(0), QStringLiteral("HDR Preset Durchschintt"));
  EXPECT_EQ(d.m_pPresetComboBox->currentIndex(), -1);
  EXPECT_TRUE(NonZero(parameters()).empty());
  EXPECT_EQ(d.m_pSmoothingComboBox->count(), 1);
  EXPECT_FALSE(d.m_pSmoothingComboBox->isEnabled());
  // The reset leaves the combo box without an entry and changes nothing.
  d.ResetPreset();
  d.comboBoxIndexChanged(-1);
  EXPECT_EQ(d.m_pPresetComboBox->currentIndex(), -1);
  EXPECT_EQ(updates, 0);
  // The one entry sets "Entrauschung" (slot 2) and asks for one recalculation.
  d.m_pPresetComboBox->setCurrentIndex(0);
  EXPECT_EQ(updates, 1);
  const std::vector<float> rows = parameters();
  EXPECT_EQ(NonZero(rows), std::vector<int>{512});
  EXPECT_NEAR(rows[512], 0.2f, 0.011f);
}

TEST_F(HDROperatorDock, EachKindOfDefinitionFileBehavesAsWritten) {
  QByteArray twelve;
  for (int o = 0; o < 12; ++o) twelve += Parameter(o);
  struct SCase {
    const char* what;
    QByteArray file;
    int listed;
    std::vector<int> sliderSlots;  // of the current operator
    int presets;
    std::vector<int> nonZero = {};  // elements of the block, when not the slots' first elements
  } cases[] = {
      {"malformed", QByteArray("<operators><operator visible=\"1\""), 0, {}, 0},
      {"empty", QByteArray(), 0, {}, 0},
      {"hidden operator", File(Operator("MP_a", Parameter(0), "0") + Operator("MP_b", Parameter(0))), 1, {0}, 1},
      {"version 301", File(Operator("MP_a", Parameter(0), "1", "301")), 0, {}, 0},
      {"version 300", File(Operator("MP_a", Parameter(0), "1", "300")), 1, {0}, 1},
      {"order out of range", File(Operator("MP_a", Parameter(0) + Parameter(2))), 1, {0}, 1},
      {"hidden and other types",
       File(Operator("MP_a", Parameter(0, "0") + Parameter(1, "1", "combo") + Parameter(0))),
       1,
       {2},
       1},
      {"equal orders in document order", File(Operator("MP_a", Parameter(0) + Parameter(0))), 1, {0, 1}, 1},
      {"12 parameters", File(Operator("MP_a", twelve)), 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1},
      // The fresh dock's preset entry 3 does not match row 1: entry 0 applies
      // (operator 0 at 0.01, 0, 0.2, 0.5, 0).
      {"two operators", TwoOperators(), 2, {0, 1, 2, 3, 4}, 5, {0, 512, 768}},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.what);
    HDROperatorDockWidget& d = make(c.file.isNull() ? QByteArray("") : c.file);
    EXPECT_EQ(d.m_iOperatorCount, c.listed);
    EXPECT_EQ(d.m_pOperatorList->count(), c.listed);
    EXPECT_EQ(d.m_pPresetComboBox->count(), c.presets);
    std::vector<int> found;
    const int row = d.m_pOperatorList->currentRow();
    if (row >= 0)
      for (int j = 0; j < 11; ++j)
        if (d.m_pParameterSliders[size_t(row)][size_t(j)]) found.push_back(j);
    EXPECT_EQ(found, c.sliderSlots);
    // The block carries the default 0.5 exactly in the found with a slider.
    std::vector<int> expected = c.nonZero;
    if (expected.empty())
      for (int j : c.sliderSlots) expected.push_back(256 * j);
    EXPECT_EQ(NonZero(parameters()), expected);
    if (c.listed == 0) {
      EXPECT_TRUE(d.getCurrentOperatorKernel().isEmpty());
    }
  }
}

TEST_F(HDROperatorDock, PresetsAndSmoothingChoices) {
  HDROperatorDockWidget& d = make(TwoOperators());
  // "HDR Preset AI01 sehr weich": operator 1, found 0 .. 4.
  d.m_pPresetComboBox->setCurrentIndex(4);
  EXPECT_GE(updates, 1);
  EXPECT_EQ(d.m_pOperatorList->currentRow(), 1);
  EXPECT_TRUE(d.m_pSmoothingComboBox->isEnabled());
  const float expected[5] = {0.01f, 0.5f, 0.1f, 0.5f, 0.5f};
  for (int j = 0; j < 5; ++j)
    EXPECT_NEAR(d.m_pParameterSliders[1][size_t(j)]->relativeValue(), expected[j], 0.011f);
  EXPECT_FALSE(d.isPresetModified());
  EXPECT_EQ(d.m_pSmoothingComboBox->currentIndex(), 3);  // "weich"
  // A slider moved by the user leaves the preset: entry 0 is applied.
  d.m_pParameterSliders[1][2]->setRelativeValue(0.9f);
  d.parameterSliderValueChanged();
  EXPECT_EQ(d.m_pPresetComboBox->currentIndex(), 0);
  EXPECT_EQ(d.m_pOperatorList->currentRow(), 0);
  // Slot 4 near a choice (within 0.01) selects it.
  struct SCase {
    float value;
    int entry;
  } cases[] = {{0.26f, 2}, {0.27f, 0}, {0.0f, 1}, {0.75f, 4}};
  d.m_pOperatorList->setCurrentRow(1);
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.value);
    d.m_pParameterSliders[1][4]->setRelativeValue(c.value);
    d.updateSmoothingComboBox();
    EXPECT_EQ(d.m_pSmoothingComboBox->currentIndex(), c.entry);
  }
  // Choosing "normal" sets slot 4 and leaves the preset silently.
  d.m_pPresetComboBox->SetCurrentIndex(2, true);
  const int before = updates;
  d.m_pSmoothingComboBox->setCurrentIndex(2);
  EXPECT_NEAR(d.m_pParameterSliders[1][4]->relativeValue(), 0.25f, 0.001f);
  EXPECT_EQ(d.m_pPresetComboBox->currentIndex(), 0);
  EXPECT_EQ(updates, before + 1);
}

TEST_F(HDROperatorDock, ProjectRoundTripWritesExactlyTheSectionsKeys) {
  HDROperatorDockWidget& d = make();
  d.m_pPresetComboBox->setCurrentIndex(0);
  d.m_pSigmoidSlider->setRelativeValue(0.75f);
  d.m_pDeGhostGradientComboBox->setCurrentIndex(9);
  d.m_pDepthInvertButton->setChecked(true);
  d.m_pDeGhostPanoramaCheckBox->setChecked(true);
  {
    QSettings s(iniPath(), QSettings::IniFormat);
    d.SaveProject(s, dir.path());
  }
  QSettings s(iniPath(), QSettings::IniFormat);
  QStringList expected = {"Preset",
                          "Operator",
                          "Operator0000/Parameter0002",
                          "Sigmoid",
                          "DepthSmooth",
                          "DepthErode",
                          "DepthInverted",
                          "m_pDeGhostGroupBox",
                          "m_pDeGhostLocalCheckBox",
                          "m_pDeGhostLocalComboBox",
                          "m_pDeGhostBlendSlider",
                          "m_pDeGhostSlider",
                          "m_pDeGhostPanoramaCheckBox",
                          "m_pDeGhostGradientComboBox",
                          "m_pDeGhostGradientSlider",
                          "m_pDeGhostGradientMinimumSlider"};
  for (int i = 1; i <= 8; ++i) expected << QStringLiteral("m_pDeGhostGradientButton%1").arg(i);
  for (QString& k : expected) k.prepend(QStringLiteral("OperatorDock/"));
  QStringList keys = s.allKeys();
  keys.sort();
  expected.sort();
  EXPECT_EQ(keys, expected);

  // A fresh dock takes the values back.
  HDROperatorDockWidget& e = make();
  e.LoadProject(s, dir.path());
  EXPECT_EQ(updates, 0);  // loading asks for no recalculation itself
  EXPECT_EQ(e.m_pPresetComboBox->currentIndex(), 0);
  EXPECT_NEAR(e.m_pParameterSliders[0][2]->relativeValue(), 0.2f, 0.011f);
  EXPECT_NEAR(e.m_pSigmoidSlider->relativeValue(), 0.75f, 0.011f);
  EXPECT_EQ(e.m_pDeGhostGradientComboBox->currentIndex(), 9);
  EXPECT_TRUE(e.m_pDeGhostGradientButtons[0]->isChecked());
  EXPECT_TRUE(e.m_pDepthInvertButton->isChecked());
  EXPECT_TRUE(e.m_pDeGhostPanoramaCheckBox->isChecked());
}

TEST_F(HDROperatorDock, LoadingWithoutTheSectionGivesTheLoadDefaults) {
  HDROperatorDockWidget& d = make();
  // Construction: the group checked, local bitmaps off.
  EXPECT_TRUE(d.m_pDeGhostGroupBox->isChecked());
  EXPECT_FALSE(d.m_pDeGhostLocalCheckBox->isChecked());
  d.m_pSigmoidSlider->setRelativeValue(0.9f);
  d.m_pDeGhostGradientButtons[3]->setChecked(true);
  QSettings empty(iniPath(), QSettings::IniFormat);
  d.LoadProject(empty, dir.path());
  EXPECT_FALSE(d.m_pDeGhostGroupBox->isChecked());
  EXPECT_TRUE(d.m_pDeGhostLocalCheckBox->isChecked());
  EXPECT_EQ(d.m_pDeGhostLocalComboBox->currentIndex(), 2);
  EXPECT_EQ(d.m_pDeGhostGradientComboBox->currentIndex(), 1);
  EXPECT_FALSE(d.m_pDeGhostGradientButtons[3]->isChecked());
  EXPECT_NEAR(d.m_pSigmoidSlider->relativeValue(), 0.5f, 0.011f);
  EXPECT_NEAR(d.m_pDepthSmoothSlider->relativeValue(), 0.4f, 0.011f);
  EXPECT_NEAR(d.m_pDepthErodeSlider->relativeValue(), 0.2f, 0.011f);
  EXPECT_EQ(d.m_pFusionComboBox->currentIndex(), 0);
  EXPECT_TRUE(d.m_pHDRMode1Button->isChecked());
}

TEST_F(HDROperatorDock, AStoredOperatorRowOutsideTheListSelectsTheFirst) {
  for (int stored : {1, 7, -3}) {
    SCOPED_TRACE(stored);
    HDROperatorDockWidget& d = make();
    {
      QSettings s(iniPath(), QSettings::IniFormat);
      s.clear();
      s.setValue(QStringLiteral("OperatorDock/Operator"), stored);
    }
    QSettings s(iniPath(), QSettings::IniFormat);
    d.LoadProject(s, dir.path());
    EXPECT_EQ(d.m_pOperatorList->currentRow(), 0);
    EXPECT_EQ(d.getCurrentOperatorKernel(), QStringLiteral("MP_calcPixelHDRaverage"));
  }
}

TEST_F(HDROperatorDock, GradientRowsSetButtonsAndRedoDeGhostingOnce) {
  struct SCase {
    int row;
    int button;  // 1..8, 0 none
    float size;
  } cases[] = {
      {9, 1, 0.244f},   // "Oberer Bildbereich (gering)"
      {3, 2, 0.744f},   // "Unterer Bildbereich (intensiv)"
      {12, 3, 0.494f},  // "Linker Bildbereich (mittel)"
      {17, 4, 0.244f},  // "Rechter Bildbereich (gering)"
      {19, 5, 0.744f},  // "Zentraler Bildbereich (intensiv)"
      {25, 6, 0.244f},  // "Bildrand (gering)"
      {1, 0, 0.494f},   // "Vollständig"
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.row);
    HDROperatorDockWidget& d = make();
    d.m_pDeGhostGradientButtons[7]->setChecked(true);
    d.m_pDeGhostGradientMinimumSlider->setRelativeValue(0.6f);
    if (c.row == 1) d.m_pDeGhostGradientComboBox->setCurrentIndex(0);
    host->deGhosting = 0;
    d.m_pDeGhostGradientComboBox->setCurrentIndex(c.row);
    for (int b = 1; b <= 8; ++b)
      EXPECT_EQ(d.m_pDeGhostGradientButtons[size_t(b - 1)]->isChecked(), b == c.button) << b;
    EXPECT_NEAR(d.m_pDeGhostGradientSlider->relativeValue(), c.size, 0.011f);
    EXPECT_EQ(d.m_pDeGhostGradientMinimumSlider->relativeValue(), 0.0f);
    EXPECT_EQ(host->deGhosting, 1);
  }
  // "Benutzer" keeps buttons and sliders but still redoes the de-ghosting.
  HDROperatorDockWidget& d = make();
  d.m_pDeGhostGradientButtons[4]->setChecked(true);
  d.m_pDeGhostGradientSlider->setRelativeValue(0.8f);
  d.m_pDeGhostGradientComboBox->setCurrentIndex(0);
  EXPECT_TRUE(d.m_pDeGhostGradientButtons[4]->isChecked());
  EXPECT_NEAR(d.m_pDeGhostGradientSlider->relativeValue(), 0.8f, 0.011f);
  EXPECT_EQ(host->deGhosting, 1);
  // Moving the size slider switches to "Benutzer" without running its slot.
  d.m_pDeGhostGradientComboBox->SetCurrentIndex(5, true);
  host->deGhosting = 0;
  d.deGhostGradientSliderValueChanged();
  EXPECT_EQ(d.m_pDeGhostGradientComboBox->currentIndex(), 0);
  EXPECT_EQ(host->deGhosting, 1);
}

TEST_F(HDROperatorDock, ResetsRestoreTheDefaults) {
  HDROperatorDockWidget& d = make(TwoOperators());
  for (int row : {0, 1})
    for (int j = 0; j < 5; ++j) d.m_pParameterSliders[size_t(row)][size_t(j)]->setRelativeValue(0.9f);
  d.m_pSigmoidSlider->setRelativeValue(0.1f);
  d.m_pOperatorList->setCurrentRow(0);
  d.resetAllOperators();
  for (int row : {0, 1})
    for (int j = 0; j < 5; ++j)
      EXPECT_NEAR(d.m_pParameterSliders[size_t(row)][size_t(j)]->relativeValue(), 0.5f, 0.011f);
  EXPECT_EQ(d.m_pOperatorList->currentRow(), 1);
  EXPECT_NEAR(d.m_pSigmoidSlider->relativeValue(), 0.5f, 0.011f);
  // The project reset's preset: entry 3 applied with one recalculation.
  d.m_pPresetComboBox->setCurrentIndex(0);
  updates = 0;
  d.ResetPreset();
  EXPECT_EQ(d.m_pPresetComboBox->currentIndex(), 3);
  EXPECT_EQ(updates, 1);
  EXPECT_NEAR(d.m_pParameterSliders[1][4]->relativeValue(), 0.2f, 0.011f);
  // The depth map and the gradient reset.
  d.m_pDepthSmoothSlider->setRelativeValue(0.9f);
  d.m_pDepthInvertButton->setChecked(true);
  d.resetDepthMap();
  EXPECT_NEAR(d.m_pDepthSmoothSlider->relativeValue(), 0.4f, 0.011f);
  EXPECT_FALSE(d.m_pDepthInvertButton->isChecked());
  d.m_pDeGhostGradientComboBox->setCurrentIndex(7);
  host->deGhosting = 0;
  d.deGhostGradientResetButtonClicked();
  EXPECT_EQ(d.m_pDeGhostGradientComboBox->currentIndex(), 1);
  for (GUI::CPushButton* b : d.m_pDeGhostGradientButtons) EXPECT_FALSE(b->isChecked());
  EXPECT_NEAR(d.m_pDeGhostGradientSlider->relativeValue(), 0.5f, 0.011f);
  EXPECT_EQ(host->deGhosting, 1);
}

TEST_F(HDROperatorDock, RawDevelopmentValuesKeepTheGradientRow) {
  HDROperatorDockWidget& d = make();
  d.m_pDeGhostGradientComboBox->setCurrentIndex(9);
  host->raw.deGhostGroup = true;
  host->raw.deGhostLocal = true;
  host->raw.deGhostSharpness = 0.8f;
  host->raw.deGhostGradient = 0.3f;
  host->deGhosting = 0;
  d.SetDeGhostValuesFromRAWDevelopment();
  EXPECT_EQ(d.m_pDeGhostGradientComboBox->currentIndex(), 9);
  for (GUI::CPushButton* b : d.m_pDeGhostGradientButtons) EXPECT_FALSE(b->isChecked());
  EXPECT_TRUE(d.m_pDeGhostLocalCheckBox->isChecked());
  EXPECT_TRUE(d.m_pDeGhostLocalComboBox->isEnabled());
  EXPECT_NEAR(d.m_pDeGhostSlider->relativeValue(), 0.8f, 0.011f);
  EXPECT_NEAR(d.m_pDeGhostGradientSlider->relativeValue(), 0.3f, 0.011f);
  EXPECT_EQ(host->deGhosting, 0);
}

TEST_F(HDROperatorDock, FusionButtonsAndExportButtons) {
  HDROperatorDockWidget& d = make();
  // A sum button checked unchecks the other two; every click forces a recalculation.
  d.m_pFusionSum1Button->click();
  d.m_pFusionSum3Button->click();
  EXPECT_FALSE(d.m_pFusionSum1Button->isChecked());
  EXPECT_TRUE(d.m_pFusionSum3Button->isChecked());
  d.m_pFusionSharpButton->click();
  EXPECT_TRUE(d.m_pFusionSum3Button->isChecked());
  d.m_pFusionSum3Button->click();  // unchecked: the others stay
  EXPECT_EQ(forced, 4);
  d.m_pHDRMode2Button->click();
  EXPECT_EQ(d.m_pFusionComboBox->currentIndex(), 1);
  EXPECT_FALSE(d.m_pHDRMode1Button->isChecked());
  EXPECT_TRUE(d.m_pHDRMode2Button->isChecked());

  struct SCase {
    const char* application;
    const char* mode;
    bool lr, ps, pse, cancel;
  } cases[] = {
      {"Lightroom", "FILTER", true, false, false, true},
      {"", "FILTER", false, false, false, true},
      {"Photoshop", "", false, true, false, false},
      {"Photoshop Elements", "EXPORT", false, false, true, false},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.application);
    d.setExportButtonsVisible(QLatin1String(c.application), QLatin1String(c.mode));
    EXPECT_EQ(!d.m_pExportLRButton->isHidden(), c.lr);
    EXPECT_EQ(!d.m_pExportPSButton->isHidden(), c.ps);
    EXPECT_EQ(!d.m_pExportPSEButton->isHidden(), c.pse);
    EXPECT_EQ(!d.m_pExportCancelButton->isHidden(), c.cancel);
  }
  // A style change gives the buttons and the parameter pages their sheets anew.
  d.m_pExportLRButton->setStyleSheet(QString());
  d.m_pParameterStack->setStyleSheet(QString());
  Q_EMIT GUI::StyleManager().styleChanged();
  EXPECT_FALSE(d.m_pExportLRButton->styleSheet().isEmpty());
  EXPECT_TRUE(d.m_pParameterStack->styleSheet().contains(QLatin1String("transparent")));
  d.m_pExportPSEButton->click();
  EXPECT_EQ(host->handOvers, 1);
  d.m_pExportCancelButton->click();
  EXPECT_EQ(host->exits, 1);
}

TEST_F(HDROperatorDock, DynamicsOptimisationAndDisplay) {
  HDROperatorDockWidget& d = make();
  // A settled luminance stops after the second pass (the first compares with -1).
  d.sigmoidOptimalButtonClicked();
  EXPECT_EQ(forced, 2);
  // One that never settles stops after ten.
  int calls = 0;
  host->grey = [&calls] { return (calls++ % 2) ? 10000 : 50000; };
  forced = 0;
  d.sigmoidDarkButtonClicked();
  EXPECT_EQ(forced, 10);
  struct SCase {
    float range;
    bool preview;
    const char* text;
  } cases[] = {{1.0f, false, "Dynamik: 1:1 ( 1.00 EV)"},
               {255.0f, false, "Dynamik: 255:1 ( 8.00 EV)"},
               {255.0f, true, "Dynamik: nur im Vollbild-Modus"}};
  for (const SCase& c : cases) {
    host->dynamicRange = c.range;
    host->preview = c.preview;
    d.updateDynamicsLabel();
    EXPECT_EQ(d.m_pDynamicsLabel->text(), QLatin1String(c.text));
  }
  // Without a series the text stays.
  host->dynamicRange = 0.0f;
  d.updateDynamicsLabel();
  EXPECT_EQ(d.m_pDynamicsLabel->text(), QLatin1String("Dynamik: nur im Vollbild-Modus"));
}

TEST_F(HDROperatorDock, TheBatchThreadReadsTheLastCompletedChange) {
  HDROperatorDockWidget& d = make();
  d.m_pPresetComboBox->setCurrentIndex(0);
  auto readOnWorker = [&d] {
    std::vector<float> rows(11 * 256);
    QString kernel;
    std::thread worker([&] {
      kernel = d.getCurrentOperatorKernel();
      d.getOperatorParameters(rows.data());
    });
    worker.join();
    EXPECT_EQ(kernel, QStringLiteral("MP_calcPixelHDRaverage"));
    return rows[512];
  };
  EXPECT_NEAR(readOnWorker(), 0.2f, 0.011f);
  // A change in progress on the GUI thread is not seen until it completes.
  HDRSlider* s = d.m_pParameterSliders[0][2];
  s->setRelativeValue(0.7f);
  EXPECT_NEAR(readOnWorker(), 0.2f, 0.011f);
  d.parameterSliderValueChanged();
  EXPECT_NEAR(readOnWorker(), 0.7f, 0.011f);
}

TEST_F(HDROperatorDock, TheGradientPreviewIsRedrawnOnChangesNotOnPaints) {
  HDROperatorDockWidget& d = make();
  d.setFixedHeight(1200);
  d.m_pDeGhostGroupBox->show();
  d.m_pDeGhostGradientLabel->show();
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  const qint64 key = d.m_pDeGhostGradientLabel->pixmap().cacheKey();
  for (int i = 0; i < 3; ++i) d.m_pDeGhostGradientLabel->repaint();
  // A fixed wait: the check below is that nothing happens in it.
  QTest::qWait(50);
  EXPECT_EQ(d.m_pDeGhostGradientLabel->pixmap().cacheKey(), key);
  d.m_pDeGhostGradientSlider->setRelativeValue(0.9f);
  d.deGhostGradientSliderValueChanged();
  EXPECT_NE(d.m_pDeGhostGradientLabel->pixmap().cacheKey(), key);
}

}  // namespace
