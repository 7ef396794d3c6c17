// Settings files: written whole (a failed write leaves no trace) and read
// within what their serialised values hold.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDateTime>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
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

namespace {

QString WriteIni(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
  const QString path = dir.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return QString();
  return path;
}

// The most address space the process has held ("VmPeak"), in bytes.
qint64 PeakBytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmPeak:")) return line.mid(7).trimmed().split(' ').first().toLongLong() * 1024;
  return -1;
}

}  // namespace

// What the settings class writes for every kind of value the program stores
// reads back unchanged: nothing of it is dropped.
TEST(SettingsRead, ValuesTheProgramWritesReadBackUnchanged) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QVariantMap map{{QStringLiteral("a"), 1}, {QStringLiteral("b"), QStringList{"x", "y"}}};
  const QList<QPair<QString, QVariant>> values = {
      {"int", 7},
      {"float", 0.25f},
      {"double", 0.2},
      {"text", QStringLiteral("Grün, \"quoted\"\\ @at")},
      {"list", QStringList{"one", "two, three", "@Variant(x)"}},
      {"one", QVariantList{QPointF(0.5, 0.25)}},
      {"map", map},
      {"point", QPointF(0.3, 0.7)},
      {"ipoint", QPoint(3, 4)},
      {"rect", QRectF(1, 2, 3, 4)},
      {"size", QSizeF(5, 6)},
      {"bytes", QByteArray("\0\1\2@", 4)},
      {"date", QDate(2026, 12, 18)},
      {"when", QDateTime(QDate(2026, 12, 18), QTime(5, 10), Qt::UTC)},
      {"nested", QVariantList{QVariantList{1, 2.5, QStringLiteral("s")}, QVariantMap{{"k", QLineF(1, 2, 3, 4)}}}},
  };
  const QString path = dir.filePath(QStringLiteral("program.ini"));
  ASSERT_TRUE(WriteSettingsFile(path, [&](QSettings& s) {
    for (const auto& [key, value] : values) s.setValue(key, value);
  }));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  int dropped = -1;
  EXPECT_EQ(WithBoundedValues(bytes, &dropped), bytes);
  EXPECT_EQ(dropped, 0);
  const CReadOnlySettings read(path);
  EXPECT_EQ(read.droppedValues(), 0);
  EXPECT_EQ(read.fileName(), path);
  for (const auto& [key, value] : values) EXPECT_EQ(read.value(key), value) << key.toStdString();
}

// Serialised values whose counts claim more entries than their bytes hold,
// or whose types are not plain values, are dropped before the settings class
// sees them, however the file spells them; the other keys stay.
TEST(SettingsRead, ValuesThatClaimMoreThanTheyHoldAreDropped) {
  struct SCase {
    const char* line;
    bool kept;
  };
  const SCase cases[] = {
      // A string list (type 11, "\v") whose count says 828,456,790 entries.
      {"s=@Variant(\\0\\0\\0\\v1a?Vex99)", false},
      {"s=@Variant(\\0\\0\\0\\v\\0\\0\\0\\x2\\0\\0\\0\\x2\\0x\\0\\0\\0\\x2\\0y)", true},
      {"s=@Variant(\\0\\0\\0\\v\\0\\0\\0\\x3\\0\\0\\0\\x2\\0x\\0\\0\\0\\x2\\0y)", false},
      // Spelt with escapes for the '@', in a list, in quotes.
      {"u=\\x40Variant(\\0\\0\\0\\v1a?V)", false},
      {"v=\\100Variant(\\0\\0\\0\\v1a?V)", false},
      {"w=1, @Variant(\\0\\0\\0\\v1a?V)", false},
      {"x=\"@Variant(\\0\\0\\0\\v1a?V)\"", false},
      // Quoted text spans lines: the value begins on the line before.
      {"y=\"\n\",@Variant(\\0\\0\\0\\v1a?V)", false},
      // A list of values claiming 2^32-1 entries; one nested too deep.
      {"l=@Variant(\\0\\0\\0\\t\\xff\\xff\\xff\\xff\\0\\0\\0\\x2\\0\\0\\0\\x1)", false},
      {"l=@Variant(\\0\\0\\0\\t\\0\\0\\0\\x1\\0\\0\\0\\x2\\0\\0\\0\\x1)", true},
      // A polygon of a billion points; an image (not a plain value).
      {"p=@Variant(\\0\\0\\0G@\\0\\0\\0\\0\\0\\0\\x1\\0\\0\\0\\x2)", false},
      {"i=@Variant(\\0\\0\\0\\x46\\0\\0\\0\\0)", false},
      // A time zone named in a date: plain strings, kept.
      {"d=@DateTime(\\0\\0\\0\\x10\\0\\0%\\x8b\\xc2\\x2\\x12\\xcd\\x80\\x3\\0\\0\\0\\x6\\0U\\0T\\0\\x43)", true},
      {"d=@DateTime(\\0\\0\\0\\x10\\0\\0%\\x8b\\xc2\\x2\\x12\\xcd\\x80\\x4\\0\\0\\0\\x6\\0U\\0T)", true},
      {"d=@DateTime(\\0\\0\\0\\v\\0\\xff\\xff\\xff\\xff)", false},
      // Not deserialised by the settings class: kept as they are.
      {"b=@ByteArray(\\0\\0\\0\\v1a?V)", true},
      {"t=text @Variant(\\0\\0\\0\\v1a?V)", true},
      {"c=;@Variant(\\0\\0\\0\\v1a?V)", true},
  };
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  int n = 0;
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.line);
    const QByteArray in = QByteArray("[General]\nbefore=1\n") + c.line + "\nafter=2\n";
    int dropped = -1;
    const QByteArray out = WithBoundedValues(in, &dropped);
    EXPECT_EQ(dropped, c.kept ? 0 : 1);
    EXPECT_EQ(out == in, c.kept);
    const QString path = WriteIni(dir, QStringLiteral("case%1.ini").arg(++n), in);
    ASSERT_FALSE(path.isEmpty());
    const qint64 before = PeakBytes();
    const CReadOnlySettings read(path);
    EXPECT_EQ(read.value("before").toInt(), 1);
    EXPECT_EQ(read.value("after").toInt(), 2);
    EXPECT_EQ(read.allKeys().size(), c.kept ? 3 : 2);
    EXPECT_LT(PeakBytes() - before, qint64(64) << 20);
  }
}

// The damaged stencil values of a project (string lists claiming hundreds of
// millions of entries) are read within what their few bytes allow.
TEST(SettingsRead, DamagedCountsReserveNoMoreThanTheirLength) {
  const QDir data(QStringLiteral(VEXO_STENCIL_COUNTS_DIR));
  const QStringList files = data.entryList({QStringLiteral("*.sec")}, QDir::Files, QDir::Name);
  ASSERT_EQ(files.size(), 4);
  for (const QString& name : files) {
    SCOPED_TRACE(name.toStdString());
    const qint64 before = PeakBytes();
    ASSERT_GT(before, 0);
    const CReadOnlySettings read(data.filePath(name));
    EXPECT_GE(read.droppedValues(), 1);
    EXPECT_EQ(read.value(QStringLiteral("VersionMajor")).toInt(), 1);
    for (const QString& key : read.allKeys()) (void)read.value(key);
    EXPECT_LT(PeakBytes() - before, qint64(64) << 20);
  }
}

// Read as the settings class reads them, whatever mix of quotes, commas,
// escapes and line breaks spells them: every value the settings class would
// deserialise from a type left out is dropped, every other key reads as in
// the file itself.
TEST(SettingsRead, LinesAreSplitAndUnescapedAsTheSettingsClassDoes) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // A long integer (type 32): harmless to read, but not a type kept.
  const char* pieces[] = {"@Variant(\\0\\0\\0 \\0\\0\\0\\0\\0\\0\\0\\x1)",
                          "\\x40Variant(\\0\\0\\0 \\0\\0\\0\\0\\0\\0\\0\\x1)",
                          "\\100Variant(\\0\\0\\0 \\0\\0\\0\\0\\0\\0\\0\\x1)",
                          "\"",
                          ",",
                          " ",
                          "\t",
                          "\\",
                          "\n",
                          "\r\n",
                          ";",
                          "=",
                          "a",
                          "\\x",
                          "\\x4",
                          "\\0",
                          "\\\"",
                          "\\n",
                          ")",
                          "@",
                          "\xc3\xa9",
                          "\xc3"};
  quint32 seed = 80;
  const auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
  };
  int files = 0, variants = 0;
  for (int round = 0; round < 400; ++round) {
    QByteArray in;
    for (int line = 0; line < 6; ++line) {
      in += "k" + QByteArray::number(line) + "=";
      const int count = int(next() % 8);
      for (int p = 0; p < count; ++p) in += pieces[next() % (sizeof(pieces) / sizeof(pieces[0]))];
      in += "\n";
    }
    const QString path = WriteIni(dir, QStringLiteral("random%1.ini").arg(++files), in);
    ASSERT_FALSE(path.isEmpty());
    const CReadOnlySettings bounded(path);
    const QSettings plain(path, QSettings::IniFormat);
    for (const QString& key : plain.allKeys()) {
      if (key.isEmpty()) continue;
      const QVariant original = plain.value(key);
      bool deserialised = original.metaType().id() == QMetaType::Long;
      for (const QVariant& v : original.toList())
        deserialised = deserialised || v.metaType().id() == QMetaType::Long;
      SCOPED_TRACE(in.toStdString());
      if (deserialised) {
        ++variants;
        EXPECT_FALSE(bounded.contains(key)) << key.toStdString();
      } else if (bounded.contains(key)) {
        EXPECT_EQ(bounded.value(key), original) << key.toStdString();
      }
    }
  }
  // The mixes reach the serialised form often enough to mean something.
  EXPECT_GT(variants, 100);
}

// A file written without keys replaces the old one with an empty file.
TEST(SettingsFile, NoKeysWriteAnEmptyFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("a.ini"));
  ASSERT_TRUE(WriteSettingsFile(path, [](QSettings& s) { s.setValue("key", 1); }));
  ASSERT_TRUE(WriteSettingsFile(path, [](QSettings&) {}));
  EXPECT_EQ(QFileInfo(path).size(), 0);
  EXPECT_TRUE(QSettings(path, QSettings::IniFormat).allKeys().isEmpty());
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

namespace {

QStringList HiddenFiles(const QString& folder) {
  QStringList hidden;
  for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
    if (name.startsWith(QLatin1Char('.'))) hidden << name;
  return hidden;
}

// Commits `path` up to its rename and stops there, as a killed process
// would: its temporary stays.
void KilledCommit(const QString& path) {
  SetCommitFaultHook([](ECommitStep s, const QString&) {
    return s == ECommitStep::eRename ? ECommitFault::eKill : ECommitFault::eNone;
  });
  EXPECT_FALSE(CommitFile(path, QByteArray("killed")));
  SetCommitFaultHook({});
}

}  // namespace

// A killed write leaves its temporary; the next write of the same file
// removes it, while the temporaries of other files, a running commit's
// temporary and the user's own hidden files stay.
TEST(SettingsFile, TheNextWriteRemovesTheTemporaryOfAKilledWrite) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("a.ini"));
  ASSERT_TRUE(CommitFile(path, QByteArray("old")));
  KilledCommit(path);
  ASSERT_EQ(HiddenFiles(dir.path()).size(), 1);
  const QString killed = HiddenFiles(dir.path())[0];
  EXPECT_TRUE(killed.startsWith(QStringLiteral(".a.ini.vexo-")));
  KilledCommit(dir.filePath(QStringLiteral("b.ini")));
  for (const char* own : {".a.ini.backup", ".a.ini.vexo-12345", ".a.ini.vexo-1234567"}) {
    QFile file(dir.filePath(QLatin1String(own)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  ASSERT_EQ(HiddenFiles(dir.path()).size(), 5);

  // The next write of a.ini takes the killed one's temporary along.
  CFileCommit running(path);
  ASSERT_TRUE(running.open());
  EXPECT_FALSE(HiddenFiles(dir.path()).contains(killed));
  ASSERT_TRUE(CommitFile(path, QByteArray("new")));
  const QStringList left = HiddenFiles(dir.path());
  EXPECT_EQ(left.size(), 5) << left.join(QLatin1Char(' ')).toStdString();
  EXPECT_EQ(left.filter(QStringLiteral(".b.ini.vexo-")).size(), 1);
  EXPECT_EQ(left.filter(QStringLiteral(".a.ini.vexo-")).size(), 3);  // the running one and two not ours

  // The start's sweep of a folder takes the other file's, still not the
  // running one's; a link to a folder elsewhere is not entered.
  QTemporaryDir elsewhere;
  QFile foreign(elsewhere.filePath(QStringLiteral(".c.ini.vexo-abcdef")));
  ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
  foreign.close();
  ASSERT_TRUE(QFile::link(elsewhere.path(), dir.filePath(QStringLiteral("linked"))));
  QDir().mkpath(dir.filePath(QStringLiteral("sub")));
  KilledCommit(dir.filePath(QStringLiteral("sub/d.ini")));
  EXPECT_EQ(RemoveStaleCommitTemporariesBelow(dir.path()), 2);
  EXPECT_TRUE(HiddenFiles(dir.filePath(QStringLiteral("sub"))).isEmpty());
  EXPECT_TRUE(foreign.exists());
  EXPECT_EQ(HiddenFiles(dir.path()).filter(QStringLiteral(".vexo-")).size(), 3);
  EXPECT_TRUE(running.write(QByteArray("running")) && running.commit());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("running"));
}
