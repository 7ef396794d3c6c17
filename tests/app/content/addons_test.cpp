// Addon version: is one carrying number. Addons: reading a missing description leaves the defaults;
// import installs the package and writes its file list; an empty settings folder takes the presets
// from the package folder; description paths outside the package install nothing from there;
// incompatible or newer packages are refused without writing anything; import restart accepts and
// an edited texture rejects; a newer installed description is refused at start with state 1;
// importing the installed description itself keeps it; removal deletes only marked files inside the
// addons folder; cleaning keeps image twins of listed textures only; no installed addons give the
// empty information.
#include "content/addons.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void WriteFile(const QString& path, const QByteArray& data) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(data);
}

class Addons : public ::testing::Test {
 protected:
  void SetUp() override {
    user = dir.path() + QStringLiteral("/user/");
    package = dir.path() + QStringLiteral("/package/");
    QDir().mkpath(user);
  }
  // A package with two preset files and three texture files.
  QString MakePackage(int build = 4132, int family = 13, int hash = kAddonIdentification,
                      const QString& settings = QStringLiteral("presets")) {
    const QString desc = package + QStringLiteral("Looks.luaddon");
    {
      QSettings ini(desc, QSettings::IniFormat);
      ini.setValue(QStringLiteral("Addon/name"), QStringLiteral("Looks"));
      ini.setValue(QStringLiteral("Addon/textures_an"), true);
      ini.setValue(QStringLiteral("Addon/ppxml"), QStringLiteral("looks.xml"));
      ini.setValue(QStringLiteral("Addon/xml"), QStringLiteral("xml"));
      ini.setValue(QStringLiteral("Addon/settings"), settings);
      ini.setValue(QStringLiteral("Addon/textures"), QStringLiteral("tex"));
      ini.setValue(QStringLiteral("Addon/presets"), QStringLiteral("Looks_"));
      ini.setValue(QStringLiteral("Addon/hash"), hash);
      ini.setValue(QStringLiteral("Addon/family"), family);
      ini.setValue(QStringLiteral("Addon/majorversion"), 3);
      ini.setValue(QStringLiteral("Addon/minorversion"), 31);
      ini.setValue(QStringLiteral("Addon/buildversion"), build);
    }
    WriteFile(package + QStringLiteral("xml/looks.xml"), "<xml/>");
    const QString presets = settings.isEmpty() ? package : package + settings + QStringLiteral("/");
    WriteFile(presets + QStringLiteral("Looks_b.ini"), "b");
    WriteFile(presets + QStringLiteral("Looks_a.ini"), "a");
    WriteFile(package + QStringLiteral("tex/an_stone01.dat"), QByteArray(60, 'x'));
    WriteFile(package + QStringLiteral("tex/an_stone02.dat"), QByteArray(61, 'x'));
    WriteFile(package + QStringLiteral("tex/an_stone03.dat"), QByteArray(62, 'x'));
    WriteFile(package + QStringLiteral("tex/readme.txt"), "not installed");
    return desc;
  }
  CAddonManager Manager() {
    return CAddonManager(user, [this](const QString& line) { log << line; });
  }

  QTemporaryDir dir;
  QString user, package;
  QStringList log;
};

TEST(AddonVersion, IsOneCarryingNumber) {
  EXPECT_EQ(AddonVersionNumber(3, 31, 4132), kProgramVersionNumber);
  EXPECT_EQ(AddonVersionNumber(3, 100, 0), AddonVersionNumber(4, 0, 0));
  EXPECT_GT(AddonVersionNumber(3, 31, 4133), kProgramVersionNumber);
}

TEST_F(Addons, ReadingAMissingDescriptionLeavesTheDefaults) {
  SAddonInfo info;
  info.name = QStringLiteral("old");
  info.loaded = true;
  ReadAddonIni(dir.path() + QStringLiteral("/missing.luaddon"), info);
  EXPECT_FALSE(info.loaded);
  EXPECT_TRUE(info.name.isEmpty());
  EXPECT_EQ(info.family, -1);
  EXPECT_EQ(info.majorversion, -1);
  EXPECT_EQ(info.addonversion, -1);
  EXPECT_EQ(info.hash, 0);
  EXPECT_EQ(info.state, 0);
}

TEST_F(Addons, ImportInstallsThePackageAndWritesItsFileList) {
  CAddonManager m = Manager();
  const SAddonMessage msg = m.importAddon(MakePackage());
  EXPECT_EQ(msg.title, QStringLiteral("Addon importiert"));
  const QString addons = user + QStringLiteral("Addons/");
  QSettings list(addons + QStringLiteral("Looks.ini"), QSettings::IniFormat);
  ASSERT_EQ(list.value(QStringLiteral("Amount")).toInt(), 7);
  const QStringList names = {
      addons + QStringLiteral("Looks.luaddon"),           addons + QStringLiteral("xml/looks.xml"),
      addons + QStringLiteral("settings/Looks_a.ini"),    addons + QStringLiteral("settings/Looks_b.ini"),
      addons + QStringLiteral("textures/an_stone01.dat"), addons + QStringLiteral("textures/an_stone02.dat"),
      addons + QStringLiteral("textures/an_stone03.dat")};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(list.value(QStringLiteral("name%1").arg(i)).toString(), names[i]);
    EXPECT_TRUE(QFileInfo::exists(names[i])) << i;
    EXPECT_EQ(list.value(QStringLiteral("size%1").arg(i)).toInt(), int(QFileInfo(names[i]).size()));
    EXPECT_EQ(list.value(QStringLiteral("remove%1").arg(i)).toBool(), i < 2) << i;
    EXPECT_EQ(list.value(QStringLiteral("checksize%1").arg(i)).toBool(), i < 2 || i > 3) << i;
  }
  EXPECT_FALSE(QFileInfo::exists(addons + QStringLiteral("textures/readme.txt")));
  m.importAddon(package + QStringLiteral("Looks.luaddon"));
  EXPECT_EQ(m.importedThisRun(), QStringList{QStringLiteral("Looks.luaddon")});
}

TEST_F(Addons, AnEmptySettingsFolderTakesThePresetsFromThePackageFolder) {
  CAddonManager m = Manager();
  m.importAddon(MakePackage(4132, 13, kAddonIdentification, QString()));
  EXPECT_TRUE(QFileInfo::exists(user + QStringLiteral("Addons/settings/Looks_a.ini")));
}

// A description whose folders lead out of the package ("../", absolute
// paths) installs nothing from there: the user's own files stay where they are.
TEST_F(Addons, DescriptionPathsOutsideThePackageInstallNothingFromThere) {
  WriteFile(dir.path() + QStringLiteral("/private/secret.ini"), "secret");
  WriteFile(dir.path() + QStringLiteral("/private/secret.dat"), "secret");
  WriteFile(dir.path() + QStringLiteral("/private/looks.xml"), "secret");
  const struct {
    const char* key;
    QString value;
  } cases[] = {{"Addon/settings", QStringLiteral("../private")},
               {"Addon/textures", dir.path() + QStringLiteral("/private")},
               {"Addon/xml", QStringLiteral("../private")}};
  for (const auto& c : cases) {
    const QString desc = MakePackage();
    QSettings(desc, QSettings::IniFormat).setValue(QLatin1String(c.key), c.value);
    CAddonManager m = Manager();
    EXPECT_EQ(m.importAddon(desc).title, QStringLiteral("Addon importiert")) << c.key;
    const QString addons = user + QStringLiteral("Addons/");
    EXPECT_FALSE(QFileInfo::exists(addons + QStringLiteral("settings/secret.ini"))) << c.key;
    EXPECT_FALSE(QFileInfo::exists(addons + QStringLiteral("textures/secret.dat"))) << c.key;
    QFile xml(addons + QStringLiteral("xml/looks.xml"));
    if (xml.open(QIODevice::ReadOnly)) {
      EXPECT_NE(xml.readAll(), QByteArray("secret")) << c.key;
    }
    QDir(addons).removeRecursively();
  }
}

TEST_F(Addons, IncompatibleOrNewerPackagesAreRefusedWithoutWritingAnything) {
  struct Case {
    int build, family, hash;
    const char* needle;
  };
  const Case cases[] = {{4133, 13, kAddonIdentification, "V3.31.4133"},
                        {4132, 12, kAddonIdentification, "nicht kompatibel"},
                        {4132, 13, 1, "nicht kompatibel"}};
  for (const Case& c : cases) {
    CAddonManager m = Manager();
    const SAddonMessage msg = m.importAddon(MakePackage(c.build, c.family, c.hash));
    EXPECT_EQ(msg.icon, SAddonMessage::EIcon::eWarning);
    EXPECT_TRUE(msg.text.contains(QLatin1String(c.needle))) << msg.text.toStdString();
    if (c.build == 4133) {
      EXPECT_TRUE(msg.text.contains(QLatin1String(kProgramVersionText)));
    }
    EXPECT_FALSE(QFileInfo::exists(user + QStringLiteral("Addons")));
  }
}

TEST_F(Addons, ImportRestartAcceptsAndAnEditedTextureRejects) {
  Manager().importAddon(MakePackage());
  {
    CAddonManager m = Manager();
    m.removeUnusedAddonFiles();
    m.loadAddons();
    EXPECT_TRUE(m.table()[0].loaded);
    EXPECT_EQ(m.table()[0].state, 0);
    EXPECT_TRUE(m.enabledFamilies().an);
    EXPECT_FALSE(m.enabledFamilies().f2d);
    EXPECT_TRUE(log.contains(QStringLiteral(" Addon 'Looks' accepted")));
    EXPECT_TRUE(m.infoText().contains(QStringLiteral("<font color=\"#5fbf5f\">Addon -> Looks -  aktiv</font>")))
        << m.infoText().toStdString();
  }
  log.clear();
  const QString texture = user + QStringLiteral("Addons/textures/an_stone02.dat");
  WriteFile(texture, QByteArray(99, 'y'));
  CAddonManager m = Manager();
  m.loadAddons();
  EXPECT_FALSE(m.table()[0].loaded);
  EXPECT_EQ(m.table()[0].state, 2);
  EXPECT_FALSE(m.enabledFamilies().an);
  EXPECT_TRUE(log.contains(QStringLiteral(" Addon File ") + texture + QStringLiteral(" -> wrong size: 61/99")));
  EXPECT_TRUE(log.contains(QStringLiteral(" Addon 'Looks' rejected")));
  EXPECT_TRUE(
      m.infoText().contains(QStringLiteral("<font color=\"#bf5f5f\">Addon -> Looks -  deaktiviert - "
                                           "veränderte Dateien wurden festgestellt.</font>")));
}

TEST_F(Addons, ANewerInstalledDescriptionIsRefusedAtStartWithState1) {
  const QString addons = user + QStringLiteral("Addons/");
  Manager().importAddon(MakePackage());
  QSettings(addons + QStringLiteral("Looks.luaddon"), QSettings::IniFormat)
      .setValue(QStringLiteral("Addon/buildversion"), 4133);
  CAddonManager m = Manager();
  m.loadAddons();
  EXPECT_EQ(m.table()[0].state, 1);
  EXPECT_TRUE(m.infoText().contains(QStringLiteral("erfordert")));
  EXPECT_TRUE(m.infoText().contains(QLatin1String(kProgramVersionText)));
}

TEST_F(Addons, ImportingTheInstalledDescriptionItselfKeepsIt) {
  Manager().importAddon(MakePackage());
  const QString installed = user + QStringLiteral("Addons/Looks.luaddon");
  const QByteArray before = [&] {
    QFile f(installed);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }();
  Manager().importAddon(installed);
  QFile f(installed);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), before);
}

TEST_F(Addons, RemovalDeletesOnlyMarkedFilesInsideTheAddonsFolder) {
  Manager().importAddon(MakePackage());
  const QString addons = user + QStringLiteral("Addons/");
  const QString outside = dir.path() + QStringLiteral("/precious.txt");
  WriteFile(outside, "keep");
  {
    QSettings list(addons + QStringLiteral("Looks.ini"), QSettings::IniFormat);
    list.setValue(QStringLiteral("Amount"), 9);
    list.setValue(QStringLiteral("name7"), outside);
    list.setValue(QStringLiteral("remove7"), true);
    list.setValue(QStringLiteral("name8"), addons + QStringLiteral("../../precious.txt"));
    list.setValue(QStringLiteral("remove8"), true);
  }
  CAddonManager m = Manager();
  m.removeAddon(QStringLiteral("C:\\elsewhere\\Looks.luaddon"));
  EXPECT_TRUE(QFileInfo::exists(outside));
  EXPECT_FALSE(QFileInfo::exists(addons + QStringLiteral("Looks.luaddon")));
  EXPECT_FALSE(QFileInfo::exists(addons + QStringLiteral("xml/looks.xml")));
  EXPECT_FALSE(QFileInfo::exists(addons + QStringLiteral("Looks.ini")));
  EXPECT_TRUE(QFileInfo::exists(addons + QStringLiteral("textures/an_stone01.dat")));
  EXPECT_EQ(m.removedThisRun(), QStringList{QStringLiteral("Looks.luaddon")});
  EXPECT_TRUE(m.infoText().contains(QStringLiteral("Looks.luaddon - Deaktivierung")));

  // The next start removes what no file list names any more.
  CAddonManager next = Manager();
  next.removeUnusedAddonFiles();
  EXPECT_FALSE(QFileInfo::exists(addons + QStringLiteral("textures/an_stone01.dat")));
  EXPECT_FALSE(QFileInfo::exists(addons + QStringLiteral("settings/Looks_a.ini")));
}

TEST_F(Addons, CleaningKeepsImageTwinsOfListedTexturesOnly) {
  Manager().importAddon(MakePackage());
  const QString tex = user + QStringLiteral("Addons/textures/");
  WriteFile(tex + QStringLiteral("an_stone01.jpg"), "j");
  WriteFile(tex + QStringLiteral("an_stone02.tif"), "t");
  WriteFile(tex + QStringLiteral("an_stone03.png"), "p");
  CAddonManager m = Manager();
  m.removeUnusedAddonFiles();
  EXPECT_TRUE(QFileInfo::exists(tex + QStringLiteral("an_stone01.jpg")));
  EXPECT_TRUE(QFileInfo::exists(tex + QStringLiteral("an_stone02.tif")));
  EXPECT_FALSE(QFileInfo::exists(tex + QStringLiteral("an_stone03.png")));
  EXPECT_TRUE(log.contains(QStringLiteral(" Removing: ") + tex + QStringLiteral("an_stone03.png")));
}

TEST_F(Addons, NoInstalledAddonsGiveTheEmptyInformation) {
  CAddonManager m = Manager();
  m.removeUnusedAddonFiles();
  m.loadAddons();
  EXPECT_FALSE(m.anyListed());
  EXPECT_EQ(m.infoText(), QStringLiteral("Es konnten keine importierten Addons gefunden werden."));
  EXPECT_EQ(log.first(), QStringLiteral("Removing unused Addon files..."));
  EXPECT_EQ(log.last(), QString(61, QLatin1Char('_')));
}

// The start's sweep cleans the Addons folder of the user folder only: a link
// there (the whole Addons folder, or one of its folders) to a folder
// elsewhere is not followed, and nothing there is removed.
TEST_F(Addons, TheSweepDoesNotFollowLinksOutOfTheUserFolder) {
  const QString elsewhere = dir.path() + QStringLiteral("/elsewhere/");
  const QStringList kept = {elsewhere + QStringLiteral("textures/photo.dat"),
                            elsewhere + QStringLiteral("settings/notes.ini"),
                            elsewhere + QStringLiteral("tex/own.dat")};
  for (const QString& f : kept) WriteFile(f, "mine");
  QDir().mkpath(elsewhere + QStringLiteral("xml"));
  const QString addons = user + QStringLiteral("Addons");
  for (int linkWhat = 0; linkWhat < 2; ++linkWhat) {
    QFile::remove(addons);
    QDir(addons).removeRecursively();
    if (linkWhat == 0) {
      ASSERT_TRUE(QFile::link(QDir::cleanPath(elsewhere), addons));
    } else {
      QDir().mkpath(addons);
      ASSERT_TRUE(QFile::link(elsewhere + QStringLiteral("tex"), addons + QStringLiteral("/textures")));
    }
    Manager().removeUnusedAddonFiles();
    for (const QString& f : kept) EXPECT_TRUE(QFileInfo::exists(f)) << linkWhat << " " << f.toStdString();
    EXPECT_TRUE(QFileInfo(elsewhere + QStringLiteral("xml")).isDir()) << linkWhat;
  }
}

// A re-import whose files cannot all take their places after the file list
// was written (here a folder stands in one texture's place) is reported; the
// next start moves the staged files into place and accepts the new version.
TEST_F(Addons, TheStartCompletesAnImportStoppedAfterItsFileList) {
  ASSERT_EQ(Manager().importAddon(MakePackage()).title, QStringLiteral("Addon importiert"));
  const QString addons = user + QStringLiteral("Addons/");
  WriteFile(package + QStringLiteral("tex/an_stone02.dat"), QByteArray(5000, 'n'));
  const QString blocked = addons + QStringLiteral("textures/an_stone02.dat");
  ASSERT_TRUE(QFile::remove(blocked));
  WriteFile(blocked + QStringLiteral("/inside"), "x");
  const SAddonMessage msg = Manager().importAddon(package + QStringLiteral("Looks.luaddon"));
  EXPECT_EQ(msg.icon, SAddonMessage::EIcon::eWarning);
  QDir(blocked).removeRecursively();

  CAddonManager start = Manager();
  start.removeUnusedAddonFiles();
  start.loadAddons();
  EXPECT_TRUE(start.table()[0].loaded);
  EXPECT_EQ(QFileInfo(blocked).size(), 5000);
  const QStringList hidden = QDir(addons).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  EXPECT_TRUE(hidden.filter(QStringLiteral(".staging-")).isEmpty()) << hidden.join(QLatin1Char(' ')).toStdString();
}

}  // namespace
