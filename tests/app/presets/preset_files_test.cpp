// Preset files: the numbering of new user presets, unique time stamps, the
// import check and its report, and safe file names.

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "presets/preset_files.h"

using namespace Presets;

namespace {

struct SNumbering {
  QStringList names;
  int next;
};

class PresetFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    system = dir.path() + QStringLiteral("/settings/");
    user = dir.path() + QStringLiteral("/Vexo/");
    QDir().mkpath(system);
    QDir().mkpath(user);
    QDir().mkpath(dir.path() + QStringLiteral("/in"));
  }
  // An INI file with the given top-level keys.
  QString write(const QString& path, const QList<QPair<QString, QString>>& keys) {
    QSettings s(path, QSettings::IniFormat);
    for (const auto& k : keys) s.setValue(k.first, k.second);
    s.sync();
    return path;
  }
  QString candidate(const QString& name, const QList<QPair<QString, QString>>& keys) {
    return write(dir.path() + QStringLiteral("/in/") + name, keys);
  }
  QTemporaryDir dir;
  QString system, user;
};

const QList<QPair<QString, QString>> kIdentity = {
    {"TimeStamp", "1700000000"}, {"DisplayName", "Warm"}, {"Category", "natural"}};
QList<QPair<QString, QString>> WithVersion(QList<QPair<QString, QString>> keys, const QString& family,
                                           const QString& build) {
  keys << qMakePair(QStringLiteral("VersionFamily"), family)
       << qMakePair(QStringLiteral("VersionMajor"), QStringLiteral("3"))
       << qMakePair(QStringLiteral("VersionMinor"), QStringLiteral("31"))
       << qMakePair(QStringLiteral("VersionBuild"), build);
  return keys;
}

}  // namespace

TEST(PresetNumbering, TheNextNumberFollowsTheHighestOfAllNames) {
  const SNumbering cases[] = {
      {{}, 0},
      {{"vexopp_vu_000007.ini"}, 8},
      // Only the last sorted name would give 1 and land on 000001.
      {{"vexopp_vu_000001.ini", "vexopp_vu_000007.ini", "vexopp_vu_x.ini"}, 8},
      {{"vexopp_vu_x.ini"}, 1},
      {{"vexopp_vu_000003.ini", "vexopp_vu_1000000.ini", "vexopp_vu_000010.ini"}, 1000001},
  };
  for (const SNumbering& c : cases)
    EXPECT_EQ(NextUserPresetNumber(c.names), c.next) << c.names.join(',').toStdString();
}

TEST_F(PresetFolders, ANewUserPresetPathNeverNamesAnExistingFile) {
  EXPECT_EQ(NextUserPresetPath(user), user + QStringLiteral("vexopp_vu_000000.ini"));
  for (const char* name : {"vexopp_vu_000000.ini", "vexopp_vu_000005.ini", "vexopp_vu_x.ini"}) {
    QFile f(user + QLatin1String(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  const QString next = NextUserPresetPath(user);
  EXPECT_EQ(next, user + QStringLiteral("vexopp_vu_000006.ini"));
  EXPECT_FALSE(QFile::exists(next));
}

TEST(PresetTimeStamps, StampsAreUniqueWithinARunAndAvoidTakenOnes) {
  const uint a = UniqueTimeStamp({});
  const uint b = UniqueTimeStamp({});
  EXPECT_GT(b, a);  // two copies within one second
  const uint c = UniqueTimeStamp({b + 1, b + 2});
  EXPECT_EQ(c, b + 3);
  EXPECT_GE(qint64(a), QDateTime::currentSecsSinceEpoch() - 5);
}

TEST_F(PresetFolders, TheImportCheckGivesEveryCode) {
  write(system + QStringLiteral("vexopp_v3_a.ini"), kIdentity);
  write(user + QStringLiteral("vexopp_vu_000000.ini"),
        {{"TimeStamp", "1800000000"}, {"DisplayName", "Mine"}, {"Category", "user"}});
  QDir().mkpath(dir.path() + QStringLiteral("/in/pp_va_folder"));
  struct SCase {
    QString path;
    int code;
  } cases[] = {
      {candidate("ok.ini", {{"TimeStamp", "1"}, {"DisplayName", "New"}, {"Category", "user"}}),
       ePRESET_IMPORTABLE},
      {candidate("no_stamp.ini", {{"DisplayName", "a"}, {"Category", "b"}}), ePRESET_NO_TIMESTAMP},
      {candidate("no_name.ini", {{"TimeStamp", "1"}, {"Category", "b"}}), ePRESET_NO_DISPLAYNAME},
      {candidate("nothing.ini", {{"SearchTag", "x"}}), ePRESET_NO_CATEGORY},
      // The version rule replaces the key codes.
      {candidate("old.ini", WithVersion({{"TimeStamp", "1"}, {"DisplayName", "a"}}, "12", "4132")),
       ePRESET_INCOMPATIBLE},
      {candidate("this.ini",
                 WithVersion({{"TimeStamp", "2"}, {"DisplayName", "a"}, {"Category", "c"}}, "13", "4132")),
       ePRESET_IMPORTABLE},
      {candidate("newer.ini",
                 WithVersion({{"TimeStamp", "2"}, {"DisplayName", "a"}, {"Category", "c"}}, "13", "4133")),
       ePRESET_INCOMPATIBLE},
      {candidate("partial.ini",
                 {{"TimeStamp", "3"}, {"DisplayName", "a"}, {"Category", "c"}, {"VersionFamily", "2"}}),
       ePRESET_IMPORTABLE},
      {candidate("system_copy.ini", kIdentity), ePRESET_PRESENT},
      {candidate("user_copy.ini", {{"TimeStamp", "1800000000"}, {"DisplayName", "Mine"}, {"Category", "user"}}),
       ePRESET_PRESENT},
      {candidate("pp_va_folder/addon.ini", {{"TimeStamp", "4"}, {"DisplayName", "a"}, {"Category", "c"}}),
       ePRESET_ADDON},
      {candidate("pp_va_folder/faulty.ini", {{"DisplayName", "a"}, {"Category", "c"}}), ePRESET_NO_TIMESTAMP},
      {dir.path() + QStringLiteral("/in/missing.ini"), ePRESET_NO_CATEGORY},
  };
  for (const SCase& c : cases) EXPECT_EQ(CheckPresetFile(c.path, system, user), c.code) << c.path.toStdString();
}

TEST(PresetImportReport, ListsOnlyNonEmptyBlocksInOrderAndEscapesNames) {
  CImportReport report;
  report.add(ePRESET_NO_TIMESTAMP, QStringLiteral("b.ini"));
  report.add(ePRESET_IMPORTABLE, QStringLiteral("a.ini"));
  report.add(ePRESET_NO_CATEGORY, QStringLiteral("<c>.ini"));
  EXPECT_EQ(report.count(CImportReport::eFAULTY), 2);
  EXPECT_EQ(
      report.html(),
      QStringLiteral("<font color=\"#5fbf5f\">Importierte Presets:<br/> - a.ini</font><br/><br/>"
                     "<font color=\"#bf5f5f\">Fehlerhafte Presets:<br/> - b.ini<br/> - &lt;c&gt;.ini</font>"));
  CImportReport incompatible;
  incompatible.add(ePRESET_INCOMPATIBLE, QStringLiteral("x.ini"));
  EXPECT_EQ(incompatible.html(),
            QStringLiteral("<font color=\"#bf5f5f\">Inkompatible Presets:<br/> -  x.ini</font>"));
  EXPECT_TRUE(CImportReport().html().isEmpty());
}

TEST(PresetFileNames, UnsafeCharactersAreReplaced) {
  const QPair<QString, QString> cases[] = {
      {"Warm Light", "Warm Light"},
      {"../../etc/passwd", "_.._etc_passwd"},
      {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
      {"..", "_"},
      {"", "_"},
      {QStringLiteral("tab\there"), "tab_here"},
      {"name. ", "name"},
  };
  for (const auto& c : cases) EXPECT_EQ(SanitiseFileName(c.first), c.second) << c.first.toStdString();
}

TEST_F(PresetFolders, ACopyNeverReplacesAFile) {
  const QString from = candidate("from.ini", kIdentity);
  const QString to = user + QStringLiteral("vexopp_vu_000000.ini");
  write(to, {{"DisplayName", "keep"}});
  EXPECT_FALSE(CopyToNewFile(from, to));
  EXPECT_EQ(QSettings(to, QSettings::IniFormat).value("DisplayName").toString(), QStringLiteral("keep"));
  EXPECT_TRUE(CopyToNewFile(from, user + QStringLiteral("vexopp_vu_000001.ini")));
}
