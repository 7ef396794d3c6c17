// Settings file: writes whole and a failed write leaves no trace.
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/settings_file.h"

TEST(SettingsFile, WritesWholeAndAFailedWriteLeavesNoTrace) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("a.ini"));
  ASSERT_TRUE(WriteSettingsFile(path, [](QSettings& s) { s.setValue("key", 1); }));
  EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("key").toInt(), 1);

  // Keys not given again are gone: the file is replaced, not merged.
  ASSERT_TRUE(WriteSettingsFile(path, [](QSettings& s) { s.setValue("other", 2); }));
  {
    QSettings read(path, QSettings::IniFormat);
    EXPECT_FALSE(read.contains("key"));
    EXPECT_EQ(read.value("other").toInt(), 2);
  }

  // A folder in the file's place makes the write fail; nothing of it may be
  // read back later in the same process as if it had been stored.
  const QString blocked = dir.filePath(QStringLiteral("b.ini"));
  ASSERT_TRUE(QDir().mkpath(blocked));
  EXPECT_FALSE(WriteSettingsFile(blocked, [](QSettings& s) { s.setValue("key", 3); }));
  ASSERT_TRUE(QDir(blocked).removeRecursively());
  EXPECT_FALSE(QSettings(blocked, QSettings::IniFormat).contains("key"));
  EXPECT_FALSE(WriteSettingsFile(QString(), [](QSettings&) {}));
}

// A large file written in parts, each part handed to the writeback, commits
// whole; a commit given up after a writeback leaves the earlier file.
TEST(SettingsFile, WritebackHintsKeepTheCommitWhole) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("large.dat"));
  QByteArray bytes(3 << 20, '\0');
  for (int i = 0; i < bytes.size(); ++i) bytes[i] = char(i * 7 + (i >> 11));
  {
    CFileCommit file(path);
    ASSERT_TRUE(file.open());
    for (int at = 0; at < bytes.size(); at += 1 << 20) {
      ASSERT_TRUE(file.write(bytes.constData() + at, 1 << 20));
      file.startWriteback();
    }
    ASSERT_TRUE(file.commit());
  }
  QFile back(path);
  ASSERT_TRUE(back.open(QIODevice::ReadOnly));
  EXPECT_TRUE(back.readAll() == bytes);
  back.close();
  {
    CFileCommit file(path);
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(file.write(QByteArray(100, 'x')));
    file.startWriteback();
    file.cancel();
    file.startWriteback();  // after a cancel: nothing
    EXPECT_FALSE(file.commit());
  }
  ASSERT_TRUE(back.open(QIODevice::ReadOnly));
  EXPECT_TRUE(back.readAll() == bytes);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}
