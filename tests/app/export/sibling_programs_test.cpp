// The product family's installed programs: the registry files, the offer
// order, what is never listed, the choice file and the guard of an empty list.

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "export/sibling_programs.h"

namespace {

SSiblingProgram Entry(const char* name, int family, int version) {
  SSiblingProgram p;
  p.displayName = QLatin1String(name);
  p.path = QStringLiteral("/opt/") + p.displayName;
  p.application = p.path + QLatin1Char('/') + p.displayName;
  p.family = family;
  p.version = version;
  return p;
}

TEST(SiblingPrograms, FamiliesAscendVersionsDescend) {
  const std::vector<SSiblingProgram> entries{Entry("Twelve2", 12, 2), Entry("Twelve4", 12, 4),
                                             Entry("Eleven", 11, 0)};
  const SSiblingList list = SelectSiblingPrograms(entries, [](const QString&) { return true; });
  EXPECT_EQ(list.names, (QStringList{"Eleven", "Twelve4", "Twelve2"}));
  EXPECT_EQ(list.programs, (QStringList{"/opt/Eleven/Eleven", "/opt/Twelve4/Twelve4", "/opt/Twelve2/Twelve2"}));
}

TEST(SiblingPrograms, OwnProgramVideoProgramsAndMissingExecutablesAreLeftOut) {
  const std::vector<SSiblingProgram> entries{Entry("Self", 13, 3),  Entry("MyVIDEOtool", 5, 1),
                                             Entry("Gone", 5, 2),   Entry("Kept", 13, 2),
                                             Entry("Future", 5, 5), Entry("Negative", -1, 1)};
  const SSiblingList list =
      SelectSiblingPrograms(entries, [](const QString& p) { return !p.endsWith(QLatin1String("/Gone")); });
  EXPECT_EQ(list.names, QStringList{"Kept"});
}

TEST(SiblingPrograms, RegistryFilesAreReadByNameWithEmptyDefaults) {
  QTemporaryDir dir;
  {
    QSettings b(dir.filePath("b.ini"), QSettings::IniFormat);
    b.setValue("Application", "/opt/B/B");
    b.setValue("Path", "/opt/B");
    b.setValue("Display_Name", "B");
    b.setValue("Version_Family", 7);
    b.setValue("Version_Version", 1);
    QSettings a(dir.filePath("a.ini"), QSettings::IniFormat);
    a.setValue("Display_Name", "A");
  }
  QFile other(dir.filePath("c.txt"));
  ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  other.close();
  const std::vector<SSiblingProgram> entries = ReadSiblingRegistry(dir.path());
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].displayName, QStringLiteral("A"));
  EXPECT_EQ(entries[0].family, 0);
  EXPECT_TRUE(entries[0].application.isEmpty());
  EXPECT_EQ(entries[1].application, QStringLiteral("/opt/B/B"));
  EXPECT_EQ(entries[1].version, 1);
  EXPECT_EQ(SiblingExecutable(entries[1]), QStringLiteral("/opt/B/B"));
  EXPECT_TRUE(ReadSiblingRegistry(dir.filePath("missing")).empty());
}

TEST(SiblingPrograms, AnEmptyListGivesNoProgramForAnyIndex) {
  const SSiblingList empty;
  for (int i : {-1, 0, 1}) EXPECT_TRUE(SiblingProgramAt(empty, i).isEmpty()) << i;
  SSiblingList one;
  one.names << "A";
  one.programs << "/opt/A/A";
  EXPECT_EQ(SiblingProgramAt(one, 0), QStringLiteral("/opt/A/A"));
  EXPECT_TRUE(SiblingProgramAt(one, 1).isEmpty());
}

TEST(SiblingPrograms, TheChoiceIsKept) {
  QTemporaryDir dir;
  const QString folder = dir.path() + QLatin1Char('/');
  EXPECT_TRUE(LoadSelectedSibling(folder).isEmpty());
  SaveSelectedSibling(folder, QStringLiteral("Twelve4"));
  EXPECT_EQ(LoadSelectedSibling(folder), QStringLiteral("Twelve4"));
  EXPECT_TRUE(QFile::exists(folder + QStringLiteral("selectedexternal.ini")));
}

}  // namespace
