// The preset combine window: A + B is A's operators followed by B's, under
// a new user preset name that never was a file; closing leaves no
// temporary file behind, confirming adds the preset to the dock.

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/fresh_gui_hosts.h"
#include "kit/combobox.h"
#include "kit/gui_services.h"
#include "kit/prompt.h"
#include "windows/presets/presets_dock.h"
#include "windows/presets/presets_dock_combine.h"
#include "postprocessing/post_processing.h"

namespace {

class Host : public testsupport::CFreshPresetsHost {
 public:
  QString userFolder() const override { return folder; }
  QString folder;
};

void Preset(const QString& path, const QString& name, const QString& category, uint stamp,
            const QStringList& kernels) {
  QSettings s(path, QSettings::IniFormat);
  s.setValue("TimeStamp", stamp);
  s.setValue("DisplayName", name);
  s.setValue("Category", category);
  for (int i = 0; i < kernels.size(); ++i) {
    const QString g = QStringLiteral("Operator_%1/").arg(i, 6, 10, QLatin1Char('0'));
    s.setValue(g + "Kernel", kernels[i]);
    s.setValue(g + "bActive", true);
  }
  s.sync();
}

class PresetCombineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(work.isValid());
    previous = QDir::currentPath();
    QDir::setCurrent(work.path());
    QDir().mkpath("settings");
    host.folder = work.path() + QStringLiteral("/Vexo/");
    QDir().mkpath(host.folder);
    Preset("settings/vexopp_v3_a.ini", "Klar", "natural", 1,
           {"MP_calcPixelSharpen", "MP_calcPixelColorIntensity"});
    Preset("settings/vexopp_v3_b.ini", "Warm", "natural", 2, {"MP_calcPixelColorTemperature"});
    // A user preset with number 5, and after it a name without a number
    // whose preset does not load (it is not offered).
    Preset(host.folder + "vexopp_vu_000005.ini", "Mein", "user", 3, {"MP_calcPixelSharpen"});
    QFile odd(host.folder + "vexopp_vu_zz.ini");
    ASSERT_TRUE(odd.open(QIODevice::WriteOnly));
    odd.write("[General]\nTimeStamp=not a number\n");
    odd.close();
    prompt.onUnscripted = [](const GUI::SPrompt& p) {
      ADD_FAILURE() << "unscripted " << p.strTitle.toStdString();
    };
    gui.services.pPrompt = &prompt;
    dock = std::make_unique<HDRPresetsDockWidget>(QStringLiteral("Voreinstellungen"), nullptr, Qt::WindowFlags(),
                                                  host);
    window = std::make_unique<HDRPresetCombineWindow>(nullptr, dock.get());
  }
  void TearDown() override {
    window.reset();
    dock.reset();
    QDir::setCurrent(previous);
  }
  QStringList files() const { return QDir(host.folder).entryList(QDir::Files, QDir::Name); }

  QTemporaryDir work;
  QString previous;
  Host host;
  GUI::CScriptedPrompt prompt;
  GUI::CScopedGuiServices gui;
  std::unique_ptr<HDRPresetsDockWidget> dock;
  std::unique_ptr<HDRPresetCombineWindow> window;
};

}  // namespace

TEST_F(PresetCombineTest, APlusADoublesTheOperatorsAndClosingLeavesNoFiles) {
  const QStringList before = files();
  window->show();
  EXPECT_EQ(window->m_sNewPresetFilePath, host.folder + QStringLiteral("vexopp_vu_000006.ini"));
  ASSERT_EQ(window->m_pPresetAComboBox->count(), 3);
  EXPECT_EQ(window->m_pPresetBComboBox->currentIndex(), 0);
  CPostProcessing* result = window->m_pResultGroupBox->m_pPostProcessing;
  ASSERT_EQ(result->m_vOperators.size(), 4);
  EXPECT_EQ(result->m_vOperators[2].strKernel, QStringLiteral("MP_calcPixelSharpen"));
  EXPECT_EQ(result->m_strDisplayName, QStringLiteral("Klar + Klar"));
  EXPECT_EQ(result->m_strCategory, QStringLiteral("user"));
  EXPECT_NE(result->m_iTimeStamp, 0u);
  EXPECT_TRUE(QFile::exists(window->m_sNewPresetFilePath));
  // B = "Warm": A's operators, then B's.
  window->m_pPresetBComboBox->setCurrentIndex(1);
  ASSERT_EQ(result->m_vOperators.size(), 3);
  EXPECT_EQ(result->m_vOperators[2].strKernel, QStringLiteral("MP_calcPixelColorTemperature"));
  // Cancelling the name keeps the window; closing removes every new file.
  prompt.queueNo();
  window->confirmClicked();
  EXPECT_TRUE(window->isVisible());
  window->close();
  EXPECT_EQ(files(), before);
  EXPECT_EQ(dock->m_pPresetGroupBoxes.size(), 4u);
}

TEST_F(PresetCombineTest, ConfirmingAddsTheNamedPresetToTheDock) {
  window->show();
  const QString path = window->m_sNewPresetFilePath;
  prompt.queueText(QStringLiteral("Kombi"));
  window->confirmClicked();
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(QFile::exists(window->tempPathA()));
  EXPECT_FALSE(QFile::exists(window->tempPathB()));
  ASSERT_EQ(dock->m_pPresetGroupBoxes.size(), 5u);
  HDRPresetGroupBox* tile = dock->m_pPresetGroupBoxes.back();
  EXPECT_EQ(tile->m_pPostProcessing->m_strFilePath, path);
  EXPECT_EQ(tile->title(), QStringLiteral("Kombi"));
  EXPECT_TRUE(tile->isSelected());
  // The user preset that existed is untouched, the next opening takes the next name.
  CPostProcessing mine;
  mine.SetFilePath(host.folder + "vexopp_vu_000005.ini");
  ASSERT_TRUE(mine.LoadPreset());
  EXPECT_EQ(mine.m_strDisplayName, QStringLiteral("Mein"));
  window->show();
  EXPECT_EQ(window->m_sNewPresetFilePath, host.folder + QStringLiteral("vexopp_vu_000007.ini"));
  window->close();
}
