// The project file: path parts, the version checks, the main keys, and the
// writer that keeps the previous project whole when a save fails half-way;
// the folder helpers.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

#include "app/project/write_limit.h"
#include "project/project_file.h"

namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// Every file below a folder with its bytes (paths relative to the folder).
std::map<QString, QByteArray> Tree(const QString& root) {
  std::map<QString, QByteArray> out;
  QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString p = it.next();
    QFile f(p);
    f.open(QIODevice::ReadOnly);
    out[QDir(root).relativeFilePath(p)] = f.readAll();
  }
  return out;
}

// The entries of a folder, hidden ones too, sorted.
QStringList Entries(const QString& folder) {
  QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  names.sort();
  return names;
}

class ProjectFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    m_path = m_dir.filePath(QStringLiteral("my.photo.vexoProject"));
  }
  // A save whose sections write a key and a side file of `bytes` bytes.
  SProjectSaveResult SaveWith(const QByteArray& bytes, bool sectionOk = true) {
    return SaveProjectFiles(m_path, m_keys, [&](QSettings& s, const QString& data) {
      s.setValue(QStringLiteral("Section/Key"), bytes.size());
      QFile f(data + QStringLiteral("/CMap0000.dat"));
      if (!f.open(QIODevice::WriteOnly)) return false;
      const bool written = f.write(bytes) == bytes.size() && f.flush();
      return written && sectionOk;
    });
  }
  QTemporaryDir m_dir;
  QString m_path;
  SProjectKeys m_keys;
};

TEST(ProjectPaths, SplitsAsTheProjectRules) {
  const SProjectPaths p = SplitProjectPath(QStringLiteral("/a/b/a.b.vexoProject"));
  EXPECT_EQ(p.folder, QStringLiteral("/a/b"));
  EXPECT_EQ(p.fileName, QStringLiteral("a.b.vexoProject"));
  EXPECT_EQ(p.baseName, QStringLiteral("a.b"));
  EXPECT_EQ(p.dataFolder, QStringLiteral("/a/b/a.b.vexodata"));
  const SProjectPaths q = SplitProjectPath(QStringLiteral("/x/old.UNUSED_STRING"));
  EXPECT_EQ(q.dataFolder, QStringLiteral("/x/oldUNUSED_STRING"));
}

TEST(ProjectVersion, AcceptsThisAndOlderVersionsOnly) {
  QTemporaryDir dir;
  struct SCase {
    QVariant version, major, minor, build;
    EProjectCheck expected;
  };
  const SCase cases[] = {
      {301, 3, 31, 4132, EProjectCheck::eIncompatible},
      {300, 3, 31, 4133, EProjectCheck::eVersionIncompatible},
      {300, 3, 31, 4132, EProjectCheck::eOk},
      {300, 3, 30, 104132, EProjectCheck::eOk},
      {{}, {}, {}, {}, EProjectCheck::eOk},
      // Numbers that wrap in 32 bits must not come out as an old version.
      {300, 2147483647, 0, 0, EProjectCheck::eVersionIncompatible},
      {300, 21474, 83647, 2147483647, EProjectCheck::eVersionIncompatible},
  };
  int i = 0;
  for (const SCase& c : cases) {
    SCOPED_TRACE(i);
    QSettings s(dir.filePath(QString::number(i++)), QSettings::IniFormat);
    if (c.version.isValid()) s.setValue(QStringLiteral("Version"), c.version);
    if (c.major.isValid()) s.setValue(QStringLiteral("VersionMajor"), c.major);
    if (c.minor.isValid()) s.setValue(QStringLiteral("VersionMinor"), c.minor);
    if (c.build.isValid()) s.setValue(QStringLiteral("VersionBuild"), c.build);
    EXPECT_EQ(CheckProjectVersion(s), c.expected);
  }
}

TEST_F(ProjectFile, SavedKeysReadBackAndSecondSaveKeepsSubFolders) {
  m_keys.bPostProcessing = true;
  m_keys.iSaveMode = 8;
  m_keys.bVideoIsLoaded = true;
  m_keys.sVideoFilePath = QStringLiteral("/v/clip.mp4");
  m_keys.iVideoFrameNr = 17;
  m_keys.fVideoDuration = 2.5f;
  ASSERT_TRUE(SaveWith("first").ok());
  const SProjectPaths p = SplitProjectPath(m_path);
  EXPECT_TRUE(ProjectFilesExist(p));
  WriteFile(p.dataFolder + QStringLiteral("/temp0/undo.dat"), "level");
  WriteFile(p.dataFolder + QStringLiteral("/loose.dat"), "loose");
  ASSERT_TRUE(SaveWith("second").ok());
  QSettings s(m_path, QSettings::IniFormat);
  EXPECT_EQ(CheckProjectVersion(s), EProjectCheck::eOk);
  EXPECT_EQ(s.value(QStringLiteral("Version")).toInt(), 300);
  EXPECT_EQ(s.value(QStringLiteral("VersionBuild")).toInt(), 4132);
  EXPECT_EQ(s.value(QStringLiteral("Section/Key")).toInt(), 6);
  const SProjectKeys k = ReadProjectKeys(s);
  EXPECT_TRUE(k.bPostProcessing);
  EXPECT_EQ(k.iSaveMode, 8);
  EXPECT_TRUE(k.bVideoIsLoaded);
  EXPECT_EQ(k.sVideoFilePath, m_keys.sVideoFilePath);
  EXPECT_EQ(k.iVideoFrameNr, 17);
  EXPECT_EQ(k.fVideoDuration, 2.5f);
  const auto tree = Tree(p.dataFolder);
  EXPECT_EQ(tree.size(), 2u);  // the loose file of the earlier save is gone
  EXPECT_EQ(tree.at(QStringLiteral("CMap0000.dat")), "second");
  EXPECT_EQ(tree.at(QStringLiteral("temp0/undo.dat")), "level");
  // Nothing temporary is left beside the project.
  EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 2);
}

TEST_F(ProjectFile, MissingKeysTakeTheirDefaults) {
  QSettings s(m_dir.filePath(QStringLiteral("empty.ini")), QSettings::IniFormat);
  const SProjectKeys k = ReadProjectKeys(s);
  EXPECT_EQ(k.iSaveMode, 3);
  EXPECT_FALSE(k.bPostProcessing);
  EXPECT_EQ(k.fVideoDuration, 1.0f);
}

// A save that fails half-way (a section fails, or the disk is full) keeps
// the previous project byte for byte and leaves nothing temporary behind.
TEST_F(ProjectFile, AFailedSaveKeepsThePreviousProjectWhole) {
  ASSERT_TRUE(SaveWith(QByteArray(5000, 'a')).ok());
  const auto before = Tree(m_dir.path());
  const SProjectSaveResult sectionFailed = SaveWith("b", false);
  EXPECT_EQ(sectionFailed.failure, SProjectSaveResult::eSectionFailed);
  EXPECT_EQ(Tree(m_dir.path()), before);
  {
    CFileSizeLimit full(4096);
    const SProjectSaveResult diskFull = SaveWith(QByteArray(100000, 'c'));
    EXPECT_FALSE(diskFull.ok());
  }
  EXPECT_EQ(Tree(m_dir.path()), before);
}

// What an open reads: the project file's keys, the section's key and every
// file of the folder that recovery names.
struct SOpened {
  SProjectKeys keys;
  int sectionKey = -1;
  std::map<QString, QByteArray> data;
  bool operator==(const SOpened& o) const {
    return keys.iVideoFrameNr == o.keys.iVideoFrameNr && keys.sVideoFilePath == o.keys.sVideoFilePath &&
           sectionKey == o.sectionKey && data == o.data;
  }
};

SOpened Open(const QString& project) {
  SOpened o;
  const QString data = RecoverProjectFiles(project);
  if (data.isEmpty()) return o;
  QSettings s(project, QSettings::IniFormat);
  o.keys = ReadProjectKeys(s);
  o.sectionKey = s.value(QStringLiteral("Section/Key"), -1).toInt();
  o.data = Tree(data);
  return o;
}

// A save stopped before each of its file-system steps in turn (as a killed
// process would stop, nothing cleaned up) opens as the old project or the
// new one, bit for bit, every time; the first open also removes every
// temporary, and the next save runs clean.
TEST_F(ProjectFile, ASaveStoppedAtAnyStepOpensAsTheOldOrTheNewProject) {
  const SProjectPaths p = SplitProjectPath(m_path);
  m_keys.iVideoFrameNr = 1;
  m_keys.sVideoFilePath = QStringLiteral("/v/äöü 写真.mp4");
  ASSERT_TRUE(SaveWith(QByteArray(5000, 'a')).ok());
  WriteFile(p.dataFolder + QStringLiteral("/temp0/undo.dat"), "level");
  const SOpened oldProject = Open(m_path);
  ASSERT_EQ(oldProject.data.size(), 2u);
  m_keys.iVideoFrameNr = 2;
  ASSERT_TRUE(SaveWith(QByteArray(7000, 'b')).ok());
  const SOpened newProject = Open(m_path);
  ASSERT_FALSE(newProject == oldProject);
  ASSERT_EQ(newProject.data.at(QStringLiteral("temp0/undo.dat")), "level");

  bool sawOld = false, sawNew = false;
  for (int n = 0;; ++n) {
    SCOPED_TRACE(n);
    // The old project again, written by a save of the same program.
    m_keys.iVideoFrameNr = 1;
    SetProjectSaveStepHook(nullptr);
    ASSERT_TRUE(SaveWith(QByteArray(5000, 'a')).ok());
    ASSERT_EQ(Open(m_path), oldProject);
    m_keys.iVideoFrameNr = 2;
    SetProjectSaveStepHook([n](int step) { return step < n; });
    const SProjectSaveResult r = SaveWith(QByteArray(7000, 'b'));
    SetProjectSaveStepHook(nullptr);
    const SOpened opened = Open(m_path);
    EXPECT_TRUE(opened == oldProject || opened == newProject);
    sawOld = sawOld || opened == oldProject;
    sawNew = sawNew || opened == newProject;
    EXPECT_EQ(Entries(m_dir.path()).join('|').toStdString(), "my.photo.vexoProject|my.photo.vexodata");
    if (r.ok()) break;
    ASSERT_LT(n, 50);
  }
  EXPECT_TRUE(sawOld);
  EXPECT_TRUE(sawNew);
}

// Projects without a generation key (earlier saves) open from the data
// folder; the data folder of a saved project holds the current data, so
// earlier versions of the program read it too. A start removes what killed
// saves left in a folder.
TEST_F(ProjectFile, EarlierProjectsOpenAndLeftOversAreRemovedAtStart) {
  const SProjectPaths p = SplitProjectPath(m_path);
  WriteFile(m_path, "[General]\nVersion=300\nVideoFrameNr=5\n");
  WriteFile(p.dataFolder + QStringLiteral("/CMap0000.dat"), "old form");
  // What a save of the earlier writer left when it was killed.
  WriteFile(m_dir.filePath(QStringLiteral(".my.photo.vexoProject.saving")), "half");
  WriteFile(p.dataFolder + QStringLiteral(".saving/CMap0000.dat"), "half");
  WriteFile(p.dataFolder + QStringLiteral(".7/CMap0000.dat"), "uncommitted");
  // A committed save of another project that was cut off before its rename.
  const QString other = m_dir.filePath(QStringLiteral("other.vexoProject"));
  WriteFile(other, "[General]\nVersion=300\nDataGeneration=3\n");
  WriteFile(m_dir.filePath(QStringLiteral("other.vexodata/CMap0000.dat")), "stale");
  WriteFile(m_dir.filePath(QStringLiteral("other.vexodata.3/CMap0000.dat")), "committed");
  RemoveProjectSaveLeftovers(m_dir.path());
  EXPECT_EQ(Entries(m_dir.path()).join('|').toStdString(),
            "my.photo.vexoProject|my.photo.vexodata|other.vexoProject|other.vexodata");
  const SOpened opened = Open(m_path);
  EXPECT_EQ(opened.keys.iVideoFrameNr, 5);
  EXPECT_EQ(opened.data.at(QStringLiteral("CMap0000.dat")), "old form");
  EXPECT_EQ(Tree(m_dir.filePath(QStringLiteral("other.vexodata"))).at(QStringLiteral("CMap0000.dat")),
            "committed");
  // A generation that is gone, or a hostile value, reads the data folder.
  WriteFile(other, "[General]\nDataGeneration=../../x\n");
  EXPECT_EQ(RecoverProjectFiles(other), m_dir.filePath(QStringLiteral("other.vexodata")));
  QDir(m_dir.filePath(QStringLiteral("other.vexodata"))).removeRecursively();
  EXPECT_TRUE(RecoverProjectFiles(other).isEmpty());
}

// The settings class writes the hidden project file through a lock file and
// a temporary of its own; a kill inside that write leaves them, and the next
// open, save or start removes them.
TEST_F(ProjectFile, LeftoversOfTheSettingsClassAreRemovedByTheNextOpenOrSave) {
  ASSERT_TRUE(SaveWith("a").ok());
  const QStringList committed = Entries(m_dir.path());
  const QStringList leftovers = {QStringLiteral(".my.photo.vexoProject.saving.lock"),
                                 QStringLiteral(".my.photo.vexoProject.saving.aB3xY9")};
  // A file of the user's that only looks alike stays.
  const QString kept = QStringLiteral(".my.photo.vexoProject.saving.notes");
  WriteFile(m_dir.filePath(kept), "mine");
  const auto plant = [&] {
    for (const QString& name : leftovers) WriteFile(m_dir.filePath(name), "left");
  };
  const QStringList expected = QStringList(committed) << kept;
  auto sorted = [](QStringList l) {
    l.sort();
    return l;
  };
  plant();
  EXPECT_FALSE(Open(m_path).data.empty());
  EXPECT_EQ(Entries(m_dir.path()), sorted(expected));
  plant();
  ASSERT_TRUE(SaveWith("b").ok());
  EXPECT_EQ(Entries(m_dir.path()), sorted(expected));
  plant();
  RemoveProjectSaveLeftovers(m_dir.path());
  EXPECT_EQ(Entries(m_dir.path()), sorted(expected));
}

// A commit whose rename fails is a failed save: whenever the project file
// cannot be replaced (here a folder stands in its place from the moment the
// new file exists), the save says so.
TEST_F(ProjectFile, AFailedRenameOfTheCommitIsReported) {
  ASSERT_TRUE(SaveWith("a").ok());
  const QString temporary = m_dir.filePath(QStringLiteral(".my.photo.vexoProject.saving"));
  int sabotaged = 0;
  for (int n = 0; n < 60; ++n) {
    SCOPED_TRACE(n);
    QFile::remove(m_path);
    QDir(m_path).removeRecursively();
    ASSERT_TRUE(SaveWith("a").ok());
    bool inTheWay = false;
    SetProjectSaveStepHook([&, n](int step) {
      if (step == n && QFileInfo(temporary).isFile()) {
        QFile::remove(m_path);
        WriteFile(m_path + QStringLiteral("/in the way"), "x");
        inTheWay = true;
      }
      return true;
    });
    const SProjectSaveResult r = SaveWith("b");
    SetProjectSaveStepHook(nullptr);
    if (!inTheWay) {
      EXPECT_TRUE(r.ok());
      if (n > 10) break;
      continue;
    }
    ++sabotaged;
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.failure, SProjectSaveResult::eSwapFailed);
    EXPECT_EQ(r.path, m_path);
  }
  EXPECT_GT(sabotaged, 0);
  QDir(m_path).removeRecursively();
}

TEST_F(ProjectFile, AnUnwritableFolderIsReportedWithItsPath) {
  // The project's folder cannot come into being: a file stands in its way.
  const QString blocker = m_dir.filePath(QStringLiteral("blocker"));
  WriteFile(blocker, "x");
  m_path = blocker + QStringLiteral("/p.vexoProject");
  const SProjectSaveResult r = SaveWith("x");
  EXPECT_EQ(r.failure, SProjectSaveResult::eFileNotWritable);
  EXPECT_EQ(r.path, m_path);
}

TEST(ProjectFolders, RemoveCopyAndLooseFiles) {
  QTemporaryDir dir;
  const QString src = dir.filePath(QStringLiteral("src"));
  WriteFile(src + QStringLiteral("/a.txt"), "a");
  WriteFile(src + QStringLiteral("/.hidden"), "h");
  WriteFile(src + QStringLiteral("/sub/b.txt"), "b");
  EXPECT_TRUE(removeDir(dir.filePath(QStringLiteral("missing"))));
  EXPECT_FALSE(copyDir(dir.filePath(QStringLiteral("missing")), dir.filePath(QStringLiteral("x")), true));
  const QString dst = dir.filePath(QStringLiteral("new/dst"));
  EXPECT_TRUE(copyDir(src, dst, true));
  EXPECT_EQ(Tree(dst), Tree(src));
  WriteFile(src + QStringLiteral("/a.txt"), "A");
  EXPECT_FALSE(copyDir(src, dst, false));  // the target exists
  EXPECT_TRUE(copyDir(src, dst, true));
  EXPECT_EQ(Tree(dst).at(QStringLiteral("a.txt")), "A");
  EXPECT_TRUE(removeAllFilesInDir(dst));
  EXPECT_EQ(Tree(dst).size(), 1u);  // sub/b.txt stays
  EXPECT_TRUE(removeDir(dst));
  EXPECT_FALSE(QFileInfo::exists(dst));
  // A link in a folder's place goes itself; what it leads to stays.
  const QString link = dir.filePath(QStringLiteral("link"));
  ASSERT_TRUE(QFile::link(src, link));
  EXPECT_TRUE(removeDir(link));
  EXPECT_FALSE(QFileInfo(link).isSymLink());
  EXPECT_EQ(Tree(src).size(), 3u);
}

}  // namespace
