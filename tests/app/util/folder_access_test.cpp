// Whether a folder takes files, and the reason when it does not.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "support/test_file_system.h"
#include "util/folder_access.h"

namespace {

// A folder that refuses new files to this user, root included: the
// kernel's own file system takes none.
const QString kRefusing = QStringLiteral("/sys/kernel");

}  // namespace

TEST(FolderAccess, EachFolderSaysWhetherItTakesFilesAndWhyNot) {
  QTemporaryDir home;
  const QString file = home.filePath(QStringLiteral("Vexo"));
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  const QString missing = home.filePath(QStringLiteral("a/b"));
  const QString refusedChild = kRefusing + QStringLiteral("/Vexo");
  struct SCase {
    QString folder;
    bool create;
    QString expected;  // empty: the folder takes files
  };
  const SCase cases[] = {
      {home.path(), false, QString()},
      {missing, true, QString()},
      {file, true, QStringLiteral("An der Stelle des Ordners %1 steht eine Datei.").arg(file)},
      {file + QLatin1Char('/'), true, QStringLiteral("An der Stelle des Ordners %1 steht eine Datei.").arg(file)},
      {home.filePath(QStringLiteral("none")), false,
       QStringLiteral("Der Ordner %1 existiert nicht.").arg(home.filePath(QStringLiteral("none")))},
      {kRefusing, false, QStringLiteral("Der Ordner /sys/kernel ist schreibgeschützt.")},
      {refusedChild, true,
       QStringLiteral(
           "Der Ordner /sys/kernel/Vexo kann nicht angelegt werden: Der Ordner /sys/kernel ist schreibgeschützt.")},
      {file + QStringLiteral("/sub"), true,
       QStringLiteral("Der Ordner %1/sub kann nicht angelegt werden: an der Stelle von %1 steht eine Datei.")
           .arg(file)},
  };
  for (const SCase& c : cases)
    EXPECT_EQ(FolderWriteProblem(c.folder, c.create), c.expected) << c.folder.toStdString();
  EXPECT_TRUE(QFileInfo(missing).isDir());
  // The probe leaves nothing behind.
  EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
            QStringList({QStringLiteral("Vexo"), QStringLiteral("a")}));
}

// Without root, a folder without write permission is read-only too.
TEST(FolderAccess, AFolderWithoutWritePermissionIsReadOnlyForAUser) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
  QTemporaryDir home;
  ASSERT_EQ(::chmod(QFile::encodeName(home.path()).constData(), 0555), 0);
  EXPECT_EQ(FolderWriteProblem(home.path(), false),
            QStringLiteral("Der Ordner %1 ist schreibgeschützt.").arg(home.path()));
  ::chmod(QFile::encodeName(home.path()).constData(), 0755);
}

// A full disk still creates an empty file: the folder on it is told as full.
TEST(FolderAccess, AFolderOnAFullDiskIsToldAsFull) {
  testsupport::CTestFileSystem disk;
  if (!disk.mounted()) GTEST_SKIP() << "no file system of the test's own can be mounted here (root mounts one)";
  ASSERT_TRUE(disk.fill());
  QFile empty(disk.home() + QStringLiteral("/empty"));
  ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  EXPECT_EQ(FolderWriteProblem(disk.home(), false),
            QStringLiteral("Auf dem Datenträger des Ordners %1 ist kein Platz mehr frei.").arg(disk.home()));
}
