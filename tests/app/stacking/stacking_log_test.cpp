// The sharpness check's log beside the photos: written through the commit
// helper, its own earlier log replaced, a file of its name it did not write
// (or a link) never touched.

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "stacking/stacking_log.h"

namespace {

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Put(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

}  // namespace

TEST(StackingLog, OwnLogsAreReplacedAndOtherFilesOfTheNameAreKept) {
  const QByteArray own = QByteArray(kStackingLogFirstLine) + "\r\nold table\r\n";
  const QByteArray foreign = "the photographer's notes\r\n";
  const struct {
    const char* name;
    QByteArray first, second;  // Stacking_log.txt, "Stacking_log (2).txt" before (empty: absent)
    bool firstIsLink;
    const char* written;
  } cases[] = {
      {"none there", {}, {}, false, "Stacking_log.txt"},
      {"an own log", own, {}, false, "Stacking_log.txt"},
      {"another file", foreign, {}, false, "Stacking_log (2).txt"},
      {"another file and an own log", foreign, own, false, "Stacking_log (2).txt"},
      {"two other files", foreign, foreign, false, "Stacking_log (3).txt"},
      {"a link to an own log", own, {}, true, "Stacking_log (2).txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("Stacking_log.txt"));
    const QString second = dir.filePath(QStringLiteral("Stacking_log (2).txt"));
    const QString target = dir.filePath(QStringLiteral("elsewhere.txt"));
    if (c.firstIsLink) {
      Put(target, c.first);
      ASSERT_TRUE(QFile::link(target, first));
    } else if (!c.first.isEmpty()) {
      Put(first, c.first);
    }
    if (!c.second.isEmpty()) Put(second, c.second);

    const QString written =
        WriteStackingLog(dir.path(), {QStringLiteral("Sharpness Average  : 1"), QStringLiteral("frame.jpg 1.0")});
    EXPECT_EQ(written, dir.filePath(QLatin1String(c.written)));
    EXPECT_EQ(Read(written),
              QByteArray(kStackingLogFirstLine) + "\r\nSharpness Average  : 1\r\nframe.jpg 1.0\r\n");
    // What the program did not write stays as it was.
    if (c.firstIsLink) {
      EXPECT_TRUE(QFileInfo(first).isSymLink());
      EXPECT_EQ(Read(target), c.first);
    } else if (c.first == foreign) {
      EXPECT_EQ(Read(first), foreign);
    }
    if (c.second == foreign) {
      EXPECT_EQ(Read(second), foreign);
    }
    // No temporary of the commit is left behind.
    for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
      EXPECT_TRUE(name.startsWith(QLatin1String("Stacking_log")) || name == QLatin1String("elsewhere.txt"))
          << name.toStdString();
  }
}
