// Style settings: file lives in the product folder under the temporary home; without a file the
// defaults hold and the colour is logged in hex; missing keys of an existing file give zero; bad
// values fall back to the defaults; a font family cannot inject style rules; save writes all five
// keys and sets the members; an unwritable file is reported and the members still change; reset
// deletes the file and takes the defaults; font menus follow the members.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <gtest/gtest.h>

#include "kit/style_manager.h"
#include "kit_test_support.h"

using GUI::CStyleManager;
using GUI::StyleManager;

namespace {

class StyleSettings : public ::testing::Test {
 protected:
  void SetUp() override { QFile::remove(CStyleManager::StyleSettingsPath()); }
  void TearDown() override { QFile::remove(CStyleManager::StyleSettingsPath()); }

  static void WriteRaw(const QByteArray& text) {
    QDir().mkpath(QFileInfo(CStyleManager::StyleSettingsPath()).absolutePath());
    QFile f(CStyleManager::StyleSettingsPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
  }
};

}  // namespace

TEST_F(StyleSettings, FileLivesInTheProductFolderUnderTheTemporaryHome) {
  EXPECT_EQ(CStyleManager::StyleSettingsPath(), QDir::homePath() + QStringLiteral("/Vexo/stylecode.ini"));
  // The GUI suites' home is a folder of their own in the temporary folder.
  EXPECT_TRUE(QDir::homePath().startsWith(QDir::tempPath() + QLatin1Char('/'))) << QDir::homePath().toStdString();
}

TEST_F(StyleSettings, WithoutAFileTheDefaultsHoldAndTheColourIsLoggedInHex) {
  testing::internal::CaptureStdout();
  const GUI::SStyleSettings s = StyleManager().storedSettings();
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(s.iCode, 99);
  EXPECT_EQ(s.iColor, 0x63635B);
  EXPECT_FALSE(s.bRounded);
  EXPECT_EQ(s.iFontSizeLevel, 2);
  EXPECT_TRUE(s.strFontFamily.isEmpty());
  EXPECT_NE(log.find("StyleColorFromFolderSettings: 63635b\n"), std::string::npos);
  EXPECT_NE(log.find("StyleCodeFromFolderSettings: 99\n"), std::string::npos);
  EXPECT_NE(log.find("StyleBorderFromFolderSettings: 0\n"), std::string::npos);
}

TEST_F(StyleSettings, MissingKeysOfAnExistingFileGiveZero) {
  WriteRaw("[General]\nstylecode=3\n");
  const GUI::SStyleSettings s = StyleManager().storedSettings();
  EXPECT_EQ(s.iCode, 3);
  EXPECT_EQ(s.iColor, 0);
  EXPECT_FALSE(s.bRounded);
  EXPECT_EQ(s.iFontSizeLevel, 0);
  EXPECT_TRUE(s.strFontFamily.isEmpty());
}

TEST_F(StyleSettings, BadValuesFallBackToTheDefaults) {
  struct Case {
    const char* text;
    int code, colour, level;
  } cases[] = {
      {"stylecode=12\nstylecolor=-5\nstylefontsize=7\n", 99, 0x63635B, 2},
      {"stylecode=abc\nstylecolor=16777216\nstylefontsize=-1\n", 99, 0x63635B, 2},
      {"stylecode=98\nstylecolor=1.5\nstylefontsize=x\n", 99, 0x63635B, 2},
      {"stylecode=11\nstylecolor=16777215\nstylefontsize=4\n", 11, 0xFFFFFF, 4},
  };
  for (const Case& c : cases) {
    WriteRaw(QByteArray("[General]\n") + c.text);
    const GUI::SStyleSettings s = StyleManager().storedSettings();
    EXPECT_EQ(s.iCode, c.code) << c.text;
    EXPECT_EQ(s.iColor, c.colour) << c.text;
    EXPECT_EQ(s.iFontSizeLevel, c.level) << c.text;
  }
}

TEST_F(StyleSettings, AFontFamilyCannotInjectStyleRules) {
  const char* bad[] = {
      "Arial\"; } QWidget { color: red; } x { font-family: \"", "Sans;color:red", "A{", "B}", "C\\\\22", "D/*x*/"};
  for (const char* family : bad) {
    EXPECT_FALSE(CStyleManager::IsSafeFontFamily(QString::fromUtf8(family))) << family;
    StyleManager().saveStyleSettings(2, 0x676767, false, 2, QString::fromUtf8(family));
    EXPECT_TRUE(StyleManager().StyleFontFamilyFromFolderSettings().isEmpty()) << family;
    // The expander refuses it as well, so no rule of the sheet can change.
    EXPECT_EQ(StyleManager().expandStyleSheet(QStringLiteral("font-family: \"STYLE_FONTFAMILY\";")),
              QStringLiteral("font-family: \"\";"));
  }
  for (const char* good : {"Arial", "DejaVu Sans Mono", "Noto Sans CJK JP", "Times New Roman, Bold"}) {
    EXPECT_TRUE(CStyleManager::IsSafeFontFamily(QString::fromUtf8(good))) << good;
    StyleManager().saveStyleSettings(2, 0x676767, false, 2, QString::fromUtf8(good));
    EXPECT_EQ(StyleManager().StyleFontFamilyFromFolderSettings(), QString::fromUtf8(good));
  }
}

TEST_F(StyleSettings, SaveWritesAllFiveKeysAndSetsTheMembers) {
  ASSERT_TRUE(StyleManager().saveStyleSettings(7, 0x123456, true, 3, QStringLiteral("Arial")));
  QSettings file(CStyleManager::StyleSettingsPath(), QSettings::IniFormat);
  EXPECT_EQ(file.value("stylecode").toInt(), 7);
  EXPECT_EQ(file.value("stylecolor").toInt(), 0x123456);
  EXPECT_TRUE(file.value("styleborder").toBool());
  EXPECT_EQ(file.value("stylefontsize").toInt(), 3);
  EXPECT_EQ(file.value("stylefontfamily").toString(), QStringLiteral("Arial"));
  const GUI::SStyleSettings expected{7, 0x123456, true, 3, QStringLiteral("Arial")};
  EXPECT_EQ(StyleManager().settings(), expected);
  EXPECT_EQ(StyleManager().storedSettings(), expected);
}

TEST_F(StyleSettings, AnUnwritableFileIsReportedAndTheMembersStillChange) {
  // A folder where the file should be makes the write fail.
  QDir().mkpath(CStyleManager::StyleSettingsPath());
  EXPECT_FALSE(StyleManager().saveStyleSettings(4, 0x010203, false, 1, QString()));
  EXPECT_EQ(StyleManager().settings().iCode, 4);
  QDir(CStyleManager::StyleSettingsPath()).removeRecursively();
  // What was not written is not read back later as if it had been.
  EXPECT_EQ(StyleManager().storedSettings().iCode, 99);
  WriteRaw("[General]\nstylecode=3\n");
  EXPECT_EQ(StyleManager().storedSettings().iCode, 3);
  EXPECT_EQ(StyleManager().storedSettings().iColor, 0);
}

TEST_F(StyleSettings, ResetDeletesTheFileAndTakesTheDefaults) {
  StyleManager().saveStyleSettings(3, 0xBFBFBF, false, 0, QStringLiteral("Arial"));
  StyleManager().resetStyleSettings();
  EXPECT_FALSE(QFileInfo::exists(CStyleManager::StyleSettingsPath()));
  EXPECT_EQ(StyleManager().settings(), (GUI::SStyleSettings{99, 0x63635B, false, 2, QString()}));
}

TEST_F(StyleSettings, FontMenusFollowTheMembers) {
  GUI::InitIconTheme();
  QMenu fontMenu, sizeMenu;
  GUI::SStyleMenus menus;
  menus.pFontMenu = &fontMenu;
  menus.pFontSizeMenu = &sizeMenu;
  QAction sizes[5];
  for (int i = 0; i < 5; ++i) {
    sizes[i].setCheckable(true);
    menus.fontSizeActions[i] = &sizes[i];
  }
  StyleManager().setStyleMenus(menus);

  StyleManager().saveStyleSettings(99, 0x63635B, false, 4, QStringLiteral("Arial"));
  StyleManager().setupFontMenu();
  StyleManager().setupFontSizeMenu();
  EXPECT_EQ(fontMenu.title(), QStringLiteral("Font... (Arial)"));
  EXPECT_EQ(sizeMenu.icon().pixmap(16).toImage(), QIcon::fromTheme("FontSize5").pixmap(16).toImage());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(sizes[i].isChecked(), i == 4);

  StyleManager().saveStyleSettings(99, 0x63635B, false, 7, QString());
  StyleManager().setupFontMenu();
  StyleManager().setupFontSizeMenu();
  EXPECT_EQ(fontMenu.title(), QStringLiteral("Font..."));
  EXPECT_EQ(sizeMenu.icon().pixmap(16).toImage(), QIcon::fromTheme("FontSize5").pixmap(16).toImage());
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(sizes[i].isChecked());
  StyleManager().setStyleMenus(GUI::SStyleMenus());
}
