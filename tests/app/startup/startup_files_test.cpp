// The files each start writes: the family registry file, the plug-in
// settings and their plug-in copy, the language switch and the first-start
// page counter.
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/home_folder.h"
#include "startup/startup_files.h"

namespace {

void Touch(const QString& path, bool executable) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("x");
  f.close();
  if (executable) f.setPermissions(f.permissions() | QFile::ExeOwner);
}

QVariant Value(const QString& file, const char* key) {
  return QSettings(file, QSettings::IniFormat).value(QLatin1String(key));
}

}  // namespace

TEST(StartupFiles, FamilyFileNamesTheProgramNotTheProbeOrTheUninstaller) {
  CTemporaryHome home;
  QTemporaryDir program;
  Touch(program.path() + QStringLiteral("/Vexo"), true);
  Touch(program.path() + QStringLiteral("/devprobe"), true);
  Touch(program.path() + QStringLiteral("/unins000.exe"), false);
  Touch(program.path() + QStringLiteral("/libvexo.so"), true);
  Touch(program.path() + QStringLiteral("/readme"), false);
  WriteProductRegistryFile(program.path());
  const QString family = home.path() + QStringLiteral("/LumoraData/Vexo.ini");
  EXPECT_EQ(Value(family, "Path").toString(), program.path());
  EXPECT_EQ(Value(family, "Display_Name").toString(), QStringLiteral("Vexo"));
  EXPECT_EQ(Value(family, "Application").toString(), program.path() + QStringLiteral("/Vexo"));
  EXPECT_EQ(Value(family, "Version_Family").toInt(), 13);
  EXPECT_EQ(Value(family, "Version_Version").toInt(), 3);
  EXPECT_EQ(Value(family, "Version_Major").toInt(), 3);
  EXPECT_EQ(Value(family, "Version_Minor").toInt(), 31);
  EXPECT_EQ(Value(family, "Version_Build").toInt(), 4132);
  // Two qualifying programs: the later one in name order stands.
  Touch(program.path() + QStringLiteral("/Zeta.EXE"), false);
  WriteProductRegistryFile(program.path());
  EXPECT_EQ(Value(family, "Display_Name").toString(), QStringLiteral("Zeta"));
}

TEST(StartupFiles, PluginSettingsAndThePluginCopy) {
  CTemporaryHome home;
  QTemporaryDir program, appData;
  WritePluginSettingsFile(program.path());
  const QString plugin = home.path() + QStringLiteral("/Vexo/plugin.ini");
  EXPECT_EQ(Value(plugin, "ApplicationPath").toString(), program.path());
  EXPECT_EQ(Value(plugin, "MaxImages").toInt(), 1);

  QStringList copied;
  const auto copy = [&](const QString& from, const QString& to) {
    copied << from << to;
    return true;
  };
  EXPECT_FALSE(CopyEditorPluginFolder(program.path(), appData.path(), copy));  // no plug-in folder
  QDir().mkpath(program.path() + QStringLiteral("/LightroomPlugin"));
  EXPECT_FALSE(CopyEditorPluginFolder(program.path(), appData.path(), copy));  // no editor
  QDir().mkpath(appData.path() + QStringLiteral("/Adobe/Lightroom"));
  EXPECT_TRUE(CopyEditorPluginFolder(program.path(), appData.path(), copy));
  EXPECT_EQ(copied, QStringList({program.path() + QStringLiteral("/LightroomPlugin"),
                                 appData.path() + QStringLiteral("/Adobe/Lightroom/Modules")}));
}

TEST(StartupFiles, LanguageSwitches) {
  CTemporaryHome home;
  const std::pair<const char*, const char*> cases[] = {
      {"-Lang_DE", "de_DE"}, {"-Lang_EN", "en_GB"}, {"-Lang_FR", "fr_FR"}, {"-Lang_JP", "jp_JP"},
      {"-Lang_FI", "fi_FI"}, {"-lang_fr", ""},      {"Lang_FR", ""},       {"", ""}};
  for (const auto& [s, code] : cases) EXPECT_EQ(LanguageCodeOfSwitch(QLatin1String(s)), QLatin1String(code)) << s;
  EXPECT_FALSE(ApplyLanguageSwitch(QStringLiteral("-lang_fr")));
  EXPECT_FALSE(QFile::exists(home.path() + QStringLiteral("/Vexo/language.ini")));
  EXPECT_TRUE(ApplyLanguageSwitch(QStringLiteral("-Lang_FR")));
  EXPECT_EQ(Value(home.path() + QStringLiteral("/Vexo/language.ini"), "locale").toString(),
            QStringLiteral("fr_FR"));
}

TEST(StartupFiles, FirstStartPageOpensOnTheFirstTwoStarts) {
  CTemporaryHome home;
  QTemporaryDir program;
  const QString oem = home.path() + QStringLiteral("/Vexo/oem.ini");
  EXPECT_TRUE(CountStartAndGetFirstStartPage(program.path()).isEmpty());  // no link file
  const QString links = program.path() + QStringLiteral("/settings/link_vexo.ini");
  QDir().mkpath(program.path() + QStringLiteral("/settings"));
  QSettings(links, QSettings::IniFormat).setValue(QStringLiteral("openbrowserpage"), QString());
  EXPECT_TRUE(CountStartAndGetFirstStartPage(program.path()).isEmpty());
  EXPECT_FALSE(QFile::exists(oem));  // an empty page never counts

  QSettings(links, QSettings::IniFormat)
      .setValue(QStringLiteral("openbrowserpage"), QStringLiteral("https://example.org/welcome"));
  for (int start = 1; start <= 3; ++start) {
    const QUrl page = CountStartAndGetFirstStartPage(program.path());
    EXPECT_EQ(page.isValid(), start <= 2) << start;
    EXPECT_EQ(Value(oem, "loaded").toInt(), start);
  }
  // Only web pages are opened.
  QFile::remove(oem);
  QSettings(links, QSettings::IniFormat)
      .setValue(QStringLiteral("openbrowserpage"), QStringLiteral("file:///etc/passwd"));
  EXPECT_TRUE(CountStartAndGetFirstStartPage(program.path()).isEmpty());
}
