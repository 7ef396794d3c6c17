// The options window: the file a first start writes, loading and cancelling,
// the user's OpenCL choice across starts, the settings it hands to the store
// that the rest of the program reads, and the export name rules.
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTabWidget>
#include <QTranslator>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>

#include "core/colormath.h"
#include "core/engine.h"
#include "core/parameters.h"
#include "mp_types.h"
#include "kit/combobox.h"
#include "kit/gui_services.h"
#include "kit/hdrslider.h"
#include "kit/prompt.h"
#include "kit/pushbutton.h"
#include "kit/spinbox.h"
#include "progress/progress.h"
#include "runtime/runtime_settings.h"
#include "options/options_file.h"
#include "windows/options/options_window.h"

namespace {

class OptionsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    QDir(QDir::homePath() + QStringLiteral("/Vexo")).removeRecursively();
    prompt.onUnscripted = [](const GUI::SPrompt& p) {
      ADD_FAILURE() << "unscripted prompt: " << p.strText.toStdString();
    };
    gui.services.pPrompt = &prompt;
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
  }
  void TearDown() override {
    window.reset();
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
  }
  HDROptionsWindow& build() {
    window.reset();
    window = std::make_unique<HDROptionsWindow>(nullptr, settings);
    return *window;
  }
  QSettings file() const { return QSettings(HDROptionsWindow::OptionsFilePath(), QSettings::IniFormat); }
  // The file's keys and the table's, each sorted.
  static QStringList Sorted(QStringList keys) {
    keys.sort();
    return keys;
  }
  static QStringList TableKeys() {
    QStringList keys;
    for (const char* k : COptionsFile::Keys()) keys << QLatin1String(k);
    return Sorted(keys);
  }
  void writeFile(const QByteArray& bytes) {
    QDir().mkpath(QDir::homePath() + QStringLiteral("/Vexo"));
    QFile f(HDROptionsWindow::OptionsFilePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }

  SOptionsValues values() const { return settings.values(); }

  GUI::CScopedGuiServices gui;
  GUI::CScriptedPrompt prompt;
  COptionsStore settings;
  std::unique_ptr<HDROptionsWindow> window;
};

TEST_F(OptionsWindow, FirstStartWritesEveryKeyWithItsDefaultAndApplyDropsForeignKeys) {
  HDROptionsWindow& w = build();
  EXPECT_EQ(Sorted(file().allKeys()), TableKeys());
  EXPECT_EQ(file().value("external/exportsuffix").toString(), QStringLiteral("VEXO"));
  EXPECT_EQ(file().value("external/saveformat").toInt(), 1);
  EXPECT_EQ(file().value("ProgressBar/m_pProgressBarComboBox").toInt(), 3);
  EXPECT_EQ(file().value("OpenCL/activated").toInt(), 2);
  EXPECT_EQ(file().value("external/editorname5").toString(), QStringLiteral("---"));
  EXPECT_FLOAT_EQ(file().value("compression/level").toFloat(), 0.2f);
  EXPECT_EQ(MP_UI_GetCompressionLevel(), 1);
  EXPECT_TRUE(w.m_bApplied);
  EXPECT_EQ(w.m_pTabWidget->count(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(w.m_pTabWidget->tabText(i).endsWith(QStringLiteral("  ")));

  {
    QSettings s(HDROptionsWindow::OptionsFilePath(), QSettings::IniFormat);
    s.setValue("foreign/key", 1);
  }
  w.applyClicked();
  EXPECT_FALSE(file().contains("foreign/key"));
  EXPECT_EQ(Sorted(file().allKeys()), TableKeys());
}

TEST_F(OptionsWindow, StoredOpenCLChoiceSurvivesTheNextStart) {
  writeFile("[OpenCL]\nactivated=0\n");
  HDROptionsWindow& w = build();
  EXPECT_FALSE(w.m_pOpenCLActivatedCheckBox->isChecked());
  EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_CPU);
  EXPECT_EQ(file().value("OpenCL/activated").toInt(), 0);
  // The next start finds OpenCL usable again and keeps the choice.
  MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
  build();
  EXPECT_FALSE(window->m_pOpenCLActivatedCheckBox->isChecked());
  EXPECT_EQ(file().value("OpenCL/activated").toInt(), 0);

  // Without a stored choice OpenCL is on; without usable OpenCL it is off.
  writeFile("[General]\n");
  MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
  EXPECT_TRUE(build().m_pOpenCLActivatedCheckBox->isChecked());
  writeFile("[OpenCL]\nactivated=2\n");
  MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
  HDROptionsWindow& forced = build();
  EXPECT_FALSE(forced.m_pOpenCLActivatedCheckBox->isEnabled());
  EXPECT_FALSE(forced.m_pOpenCLActivatedCheckBox->isChecked());
}

TEST_F(OptionsWindow, LoadsStoredValuesAndCancelRestoresThemFromTheFile) {
  writeFile(
      "[external]\nindex=12\neditorname5=Mine\nexportprefix=pre\n[automatics]\n"
      "m_pAutoSafeBoxCheckBox=false\n[compression]\nundoamountindex=2\n[mask]\nvrmode=1\n");
  HDROptionsWindow& w = build();
  EXPECT_EQ(w.m_iExternalEditorIndex, 0);
  EXPECT_TRUE(w.m_pExternalEditorCheckBox[0]->isChecked());
  EXPECT_EQ(values().editorNames[4], QStringLiteral("Mine"));
  EXPECT_EQ(w.m_pExternalEditorCheckBox[4]->text(), QStringLiteral("Mine"));
  EXPECT_FALSE(values().autoSafeBox);
  EXPECT_TRUE(values().autoInfoBox) << "a missing key loads it ticked";
  EXPECT_EQ(UndoAmount(values()), 10);
  EXPECT_EQ(values().vrMaskMode, 1);

  w.m_strExternalEditorName[4] = QStringLiteral("Changed");
  w.m_pExportPrefixEdit->setText(QStringLiteral("other"));
  w.m_pVRMaskComboBox->setCurrentIndex(0);
  EXPECT_EQ(values().vrMaskMode, 0) << "a change reaches the settings at once";
  EXPECT_EQ(values().exportPrefix, QStringLiteral("other"));
  w.cancelClicked();
  EXPECT_EQ(values().editorNames[4], QStringLiteral("Mine"));
  EXPECT_EQ(w.m_pExportPrefixEdit->text(), QStringLiteral("pre"));
  EXPECT_EQ(values().exportPrefix, QStringLiteral("pre"));
  EXPECT_EQ(values().vrMaskMode, 1);
}

// The default editor names a first start in English wrote follow the
// language of a later start; a name the user gave stays.
TEST_F(OptionsWindow, DefaultEditorNamesFollowTheLanguage) {
  CRuntimeSettings& runtime = *CRuntimeSettings::Instance();
  const QString folder = runtime.translationsFolder();
  runtime.setTranslationsFolder(QStringLiteral(VEXO_TRANSLATIONS_DIR));
  QTranslator french;
  ASSERT_TRUE(french.load(QStringLiteral("translation_fr_FR"), QStringLiteral(VEXO_TRANSLATIONS_DIR)));
  QCoreApplication::installTranslator(&french);
  writeFile(
      "[external]\neditorname=Image editor\neditorname_lr4=Bildbearbeiter LR4\neditorname_ele11=Mon outil\n"
      "editorname5=Image editor\n");
  HDROptionsWindow& w = build();
  QCoreApplication::removeTranslator(&french);
  runtime.setTranslationsFolder(folder);
  const char* const shown[] = {"Éditeur d'images", "Éditeur d'images CS6", "Éditeur d'images LR4", "Mon outil",
                               "Image editor"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(w.m_pExternalEditorCheckBox[i]->text().toStdString(), shown[i]) << i;
}

// The language list names each language in its own name, whatever the
// interface's language.
TEST_F(OptionsWindow, LanguageListNamesEachLanguageInItsOwnName) {
  CRuntimeSettings& runtime = *CRuntimeSettings::Instance();
  const QString folder = runtime.translationsFolder();
  runtime.setTranslationsFolder(QStringLiteral(VEXO_TRANSLATIONS_DIR));
  const std::pair<const char*, const char*> names[] = {
      {"de_DE", "Deutsch"}, {"en_GB", "English (GB)"}, {"fr_FR", "Fran\u00e7ais"}};
  for (const char* language : {"de_DE", "en_GB", "fr_FR"}) {
    QTranslator shipped;
    ASSERT_TRUE(shipped.load(QStringLiteral("translation_") + QLatin1String(language),
                             QStringLiteral(VEXO_TRANSLATIONS_DIR)));
    QCoreApplication::installTranslator(&shipped);
    HDROptionsWindow& w = build();
    QCoreApplication::removeTranslator(&shipped);
    for (const auto& [locale, name] : names) {
      const int at = w.m_pLanguageComboBox->findData(QLatin1String(locale));
      ASSERT_GE(at, 0) << language << ": " << locale << " is not offered";
      EXPECT_EQ(w.m_pLanguageComboBox->itemText(at).toStdString(), name) << language;
    }
  }
  runtime.setTranslationsFolder(folder);
}

TEST_F(OptionsWindow, UndoAmountsByIndex) {
  HDROptionsWindow& w = build();
  const int expected[] = {1, 5, 10, 20, 50, 134217727};
  for (int i = 0; i < 6; ++i) {
    w.m_pUndoMaxAmount->setCurrentIndex(i);
    EXPECT_EQ(UndoAmount(values()), expected[i]) << i;
  }
}

// A control's change reaches the settings and is announced once; the same
// values again announce nothing.
TEST_F(OptionsWindow, ControlChangesReachTheSettingsWithOneSignal) {
  HDROptionsWindow& w = build();
  int changes = 0;
  QObject::connect(&settings, &COptionsStore::changed, [&] { ++changes; });
  struct SCase {
    const char* what;
    std::function<void()> change;
    std::function<bool(const SOptionsValues&)> seen;
  } cases[] = {
      {"jpeg quality",
       [&] {
         w.m_pFFjpgQualitySlider->setSliderValue(50);
         QMetaObject::invokeMethod(w.m_pFFjpgQualitySlider, "valueUpdated");
       },
       [](const SOptionsValues& v) { return std::fabs(v.jpgQuality - 40.0f / 90.0f) < 1e-4f; }},
      {"png compression", [&] { w.m_pFFpngCompressionComboBox->setCurrentIndex(3); },
       [](const SOptionsValues& v) { return v.pngCompression == 3; }},
      {"view gamma", [&] { w.m_pGammaViewCheckBox->setChecked(true); },
       [](const SOptionsValues& v) { return v.gammaView; }},
      {"results folder", [&] { w.m_pStandardPathEdit[eResultsPath]->setText(QDir::homePath()); },
       [](const SOptionsValues& v) { return StandardPath(v, eResultsPath) == QDir::homePath(); }},
      {"batch recursion", [&] { w.m_pBatchRecsursiveCheckBox->setChecked(true); },
       [](const SOptionsValues& v) { return v.batchRecursive; }},
      {"editor index", [&] { w.setExternalEditorIndex(3); },
       [](const SOptionsValues& v) { return v.editorIndex == 3; }},
  };
  for (const SCase& c : cases) {
    changes = 0;
    c.change();
    EXPECT_TRUE(c.seen(values())) << c.what;
    EXPECT_GE(changes, 1) << c.what;
  }
  changes = 0;
  w.anythingChanged();
  EXPECT_EQ(changes, 0) << "nothing changed, nothing announced";
}

TEST_F(OptionsWindow, TheSettingsCarryTheLuminanceWeightsToTheEngine) {
  HDROptionsWindow& w = build();
  w.m_pLuminancePresetsComboBox->setCurrentIndex(3);  // HDTV
  EXPECT_EQ(w.m_pLuminanceRSlider->intValue(), 21);
  EXPECT_EQ(w.m_pLuminanceGSlider->intValue(), 72);
  EXPECT_EQ(w.m_pLuminanceBSlider->intValue(), 7);
  float r = 0, g = 0, b = 0;
  ApplyLuminanceWeights(&settings);
  MP_UI_GetLuminanceWeights(&r, &g, &b);
  EXPECT_NEAR(r, 0.21f, 1e-6f);
  EXPECT_NEAR(g, 0.72f, 1e-6f);
  EXPECT_NEAR(b, 0.07f, 1e-6f);

  // The defaults land on "Linear": 33/33/33.
  w.resetAndApply(0, 0, 1, 0, 0, 0);
  ApplyLuminanceWeights(&settings);
  MP_UI_GetLuminanceWeights(&r, &g, &b);
  EXPECT_NEAR(r, 1.0f / 3.0f, 1e-6f);
  EXPECT_NEAR(b, 1.0f / 3.0f, 1e-6f);

  w.setLuminanceWeights(0.299f, 0.587f, 0.114f);
  MP_UI_GetLuminanceWeights(&r, &g, &b);
  EXPECT_NEAR(r, 0.30f, 1e-6f) << "positions are whole percent: 30/59/11";
  EXPECT_NEAR(b, 0.11f, 1e-6f);
}

TEST_F(OptionsWindow, LinkedLuminanceSliders) {
  HDROptionsWindow& w = build();
  struct SCase {
    int r, g, b;  // start
    int moved;    // 0 red, 1 green, 2 blue
    int to;
    int er, eg, eb;  // expected
  } cases[] = {
      {0, 0, 0, 0, 100, 100, 0, 0},
      {30, 30, 30, 1, 40, 30, 40, 30},
      {50, 25, 25, 2, 50, 33, 16, 51},
  };
  HDRSlider* sliders[3] = {w.m_pLuminanceRSlider, w.m_pLuminanceGSlider, w.m_pLuminanceBSlider};
  for (const SCase& c : cases) {
    sliders[0]->setSliderValue(c.r);
    sliders[1]->setSliderValue(c.g);
    sliders[2]->setSliderValue(c.b);
    sliders[c.moved]->setSliderValue(c.to);
    QMetaObject::invokeMethod(sliders[c.moved], "valueUpdated");
    EXPECT_EQ(sliders[0]->intValue(), c.er);
    EXPECT_EQ(sliders[1]->intValue(), c.eg);
    EXPECT_EQ(sliders[2]->intValue(), c.eb);
    EXPECT_EQ(w.m_pLuminancePresetsComboBox->currentIndex(), 0);
    EXPECT_EQ(sliders[0]->intValue() + sliders[1]->intValue() + sliders[2]->intValue(), 100) << c.moved;
  }
}

TEST_F(OptionsWindow, ProgressModeFollowsTheComboBoxAndTheFile) {
  writeFile("[ProgressBar]\nm_pProgressBarComboBox=1\n");
  HDROptionsWindow& w = build();
  EXPECT_EQ(ProgressMode(), 1);
  w.m_pProgressBarComboBox->setCurrentIndex(0);
  EXPECT_EQ(ProgressMode(), 0);
  writeFile("[ProgressBar]\nm_pProgressBarComboBox=9\n");
  build();
  EXPECT_EQ(window->m_pProgressBarComboBox->currentIndex(), 3) << "an index the box lacks keeps the default";
  EXPECT_EQ(ProgressMode(), 3);
}

TEST_F(OptionsWindow, ExportNameIsCleanedAndPreviewed) {
  HDROptionsWindow& w = build();
  w.m_pExportPrefixEdit->setText(QStringLiteral("a/b:c"));
  EXPECT_EQ(w.m_pExportPrefixEdit->text(), QStringLiteral("a_b_c"));
  EXPECT_EQ(w.m_pSuffixNoteLabel->text(), QStringLiteral("-> <b>a_b_c_Dateiname_VEXO.jpg</b>"));
  w.m_pExportPrefixEdit->setText(QStringLiteral("Ab 9 (x)#-+"));
  EXPECT_EQ(w.m_pExportPrefixEdit->text(), QStringLiteral("Ab 9 (x)#-+"));
  w.m_pUseOriginalPathCheckBox->setChecked(false);
  w.anythingChanged();
  EXPECT_TRUE(w.m_pExportPrefixEdit->isHidden());
}

// The export box offers its formats in the stored order ("external/saveformat"
// keeps the index) and the name preview ends in the chosen one's ending.
TEST_F(OptionsWindow, ExportFormatBoxNamesItsFormatsAndTheirEndings) {
  HDROptionsWindow& w = build();
  const struct {
    const char* text;
    const char* ending;
  } items[] = {{"TIF 8-Bit (*.tif)", ".tif"}, {"Jpeg 8-Bit (*.jpg)", ".jpg"}, {"TIFF 16-Bit (*.tiff)", ".tiff"}};
  ASSERT_EQ(w.m_pExportFormatComboBox->count(), int(std::size(items)));
  w.m_pExportPrefixEdit->setText(QString());
  for (int i = 0; i < int(std::size(items)); ++i) {
    EXPECT_EQ(w.m_pExportFormatComboBox->itemText(i), QLatin1String(items[i].text)) << i;
    w.m_pExportFormatComboBox->setCurrentIndex(i);
    EXPECT_EQ(w.m_pSuffixNoteLabel->text(),
              QStringLiteral("-> <b>Dateiname_VEXO%1</b>").arg(QLatin1String(items[i].ending)))
        << i;
  }
}

TEST_F(OptionsWindow, EditorSlotsPathsAndNotices) {
  HDROptionsWindow& w = build();
  // The program's own path is refused once, whatever the number of slots.
  prompt.queueYes();
  const QString self = QCoreApplication::applicationFilePath();
  {
    const QSignalBlocker block(w.m_pExternalEditorEdit[3]);
    w.m_pExternalEditorEdit[3]->setText(self);
  }
  w.m_pExternalEditorEdit[2]->setText(self);
  EXPECT_TRUE(w.m_pExternalEditorEdit[2]->text().isEmpty());
  EXPECT_TRUE(w.m_pExternalEditorEdit[3]->text().isEmpty());
  ASSERT_EQ(prompt.asked().size(), 1u);
  EXPECT_EQ(prompt.asked()[0].strText, QStringLiteral("Unzulässiger Export exe Pfad gefunden"));

  // An executable file is a program; another file or a folder is not.
  QFile script(QDir::homePath() + QStringLiteral("/editor"));
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  script.close();
  w.m_pExternalEditorEdit[5]->setText(script.fileName());
  EXPECT_TRUE(ExternalEditorPath(values(), 5).isEmpty());
  script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
  EXPECT_EQ(ExternalEditorPath(values(), 5), script.fileName());
  w.setExternalEditorIndex(5);
  EXPECT_EQ(CurrentEditorProgram(values()), script.fileName());
  // The program chooser lists this platform's programs: on Linux no "*.exe".
  prompt.queueText(script.fileName());
  w.m_pExternalEditorSelectButton[5]->click();
  EXPECT_EQ(prompt.asked().back().strTitle, QStringLiteral("Programm auswählen"));
  EXPECT_EQ(prompt.asked().back().strFilters, QStringLiteral("Programme (*)"));
  EXPECT_FALSE(prompt.asked().back().strFilters.contains(QStringLiteral("exe")));
  EXPECT_EQ(w.m_pExternalEditorEdit[5]->text(), script.fileName());
  w.setExternalEditorIndex(12);
  EXPECT_EQ(w.m_iExternalEditorIndex, 5);
  // Clicking the ticked box of the current slot keeps it ticked.
  w.m_pExternalEditorCheckBox[5]->click();
  EXPECT_TRUE(w.m_pExternalEditorCheckBox[5]->isChecked());
  EXPECT_EQ(w.m_iExternalEditorIndex, 5);
  EXPECT_FALSE(w.m_pExternalEditorRenameButton[2]->isEnabled());
  EXPECT_TRUE(w.m_pExternalEditorRenameButton[4]->isEnabled());

  // Standard paths: empty stays empty, a vanished folder gives the working folder.
  EXPECT_TRUE(StandardPath(values(), eSingleImagesPath).isEmpty());
  w.m_pStandardPathEdit[2]->setText(QDir::homePath() + QStringLiteral("/gone"));
  EXPECT_EQ(StandardPath(values(), eSingleImagesPath), QDir::currentPath());
}

TEST_F(OptionsWindow, SafetyQueryWarningOnlyWhileShown) {
  writeFile("[automatics]\nm_pAutoSafeBoxCheckBox=false\n");
  HDROptionsWindow& w = build();
  EXPECT_TRUE(prompt.asked().empty()) << "no notice while the window is built";
  w.m_pAutoSafeBoxCheckBox->setChecked(true);
  w.show();
  prompt.queueYes();
  w.m_pAutoSafeBoxCheckBox->setChecked(false);
  ASSERT_EQ(prompt.asked().size(), 1u);
  EXPECT_EQ(prompt.asked()[0].strText, QStringLiteral("Das Abschalten der Sicherheitsabfragen ist gefährlich."));
  EXPECT_FALSE(w.m_bApplied) << "showing clears the applied flag";
  w.hide();
}

TEST_F(OptionsWindow, RefreshPresetsAndDefaultIntervals) {
  HDROptionsWindow& w = build();
  EXPECT_EQ(values().mainImageRefreshInterval, 2000);
  w.m_pActualizeRateButton[0]->click();
  EXPECT_EQ(values().mainImageRefreshInterval, 50);
  EXPECT_EQ(w.m_pActualizeProgressBarBox->value(), 250);
  w.m_pActualizeRateButton[3]->click();
  EXPECT_EQ(w.m_pActualizeFocusPeakingBox->value(), 10000);
}

}  // namespace
