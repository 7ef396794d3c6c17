#include "project/project_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include "core/settings_file.h"

SProjectPaths SplitProjectPath(const QString& projectPath) {
  SProjectPaths p;
  const qsizetype slash = projectPath.lastIndexOf(QLatin1Char('/'));
  p.folder = slash >= 0 ? projectPath.left(slash) : QString();
  p.fileName = slash >= 0 ? projectPath.mid(slash + 1) : projectPath;
  const qsizetype dot = p.fileName.lastIndexOf(QLatin1Char('.'));
  p.baseName = dot >= 0 ? p.fileName.left(dot) : p.fileName;
  p.dataExtension = projectPath.contains(QLatin1String(kProjectSecondEnding), Qt::CaseSensitive)
                        ? QString::fromLatin1(kProjectSecondEnding)
                        : QString::fromLatin1(kProjectDataExtension);
  p.dataFolder = p.folder + QLatin1Char('/') + p.baseName + p.dataExtension;
  return p;
}

bool ProjectFilesExist(const SProjectPaths& paths) {
  return QFileInfo(paths.folder + QLatin1Char('/') + paths.fileName).isFile() &&
         QFileInfo::exists(paths.dataFolder);
}

EProjectCheck CheckProjectVersion(const QSettings& settings) {
  if (settings.value(QStringLiteral("Version"), 0).toInt() > kProjectVersion) return EProjectCheck::eIncompatible;
  // 64-bit, so that huge numbers in a foreign file cannot wrap into an
  // accepted version.
  const int64_t major = settings.value(QStringLiteral("VersionMajor"), 0).toInt();
  const int64_t minor = settings.value(QStringLiteral("VersionMinor"), 0).toInt();
  const int64_t build = settings.value(QStringLiteral("VersionBuild"), 0).toInt();
  const int64_t written =
      (int64_t(kProjectVersionMajor) * 100 + kProjectVersionMinor) * 100000 + kProjectVersionBuild;
  if ((major * 100 + minor) * 100000 + build > written) return EProjectCheck::eVersionIncompatible;
  return EProjectCheck::eOk;
}

SProjectKeys ReadProjectKeys(const QSettings& settings) {
  SProjectKeys k;
  k.bPostProcessing = settings.value(QStringLiteral("PostProcessing"), false).toBool();
  k.iSaveMode = settings.value(QStringLiteral("SaveMode"), 3).toInt();
  k.bIsActualProjectUndo = settings.value(QStringLiteral("IsActualProjectUndo"), false).toBool();
  k.bVideoIsLoaded = settings.value(QStringLiteral("VideoIsLoaded"), false).toBool();
  k.sVideoFilePath = settings.value(QStringLiteral("VideoFilePath"), QString()).toString();
  k.iVideoFrameNr = settings.value(QStringLiteral("VideoFrameNr"), 0).toInt();
  k.fVideoDuration = settings.value(QStringLiteral("VideoDuration"), 1.0f).toFloat();
  return k;
}

void WriteProjectKeys(QSettings& settings, const SProjectKeys& keys) {
  settings.setValue(QStringLiteral("Version"), kProjectVersion);
  settings.setValue(QStringLiteral("VersionMajor"), kProjectVersionMajor);
  settings.setValue(QStringLiteral("VersionMinor"), kProjectVersionMinor);
  settings.setValue(QStringLiteral("VersionBuild"), kProjectVersionBuild);
  settings.setValue(QStringLiteral("PostProcessing"), keys.bPostProcessing);
  settings.setValue(QStringLiteral("SaveMode"), keys.iSaveMode);
  settings.setValue(QStringLiteral("IsActualProjectUndo"), keys.bIsActualProjectUndo);
  settings.setValue(QStringLiteral("VideoIsLoaded"), keys.bVideoIsLoaded);
  settings.setValue(QStringLiteral("VideoFilePath"), keys.sVideoFilePath);
  settings.setValue(QStringLiteral("VideoFrameNr"), keys.iVideoFrameNr);
  settings.setValue(QStringLiteral("VideoDuration"), keys.fVideoDuration);
}

namespace {

std::function<bool(int)>& StepHook() {
  static std::function<bool(int)> hook;
  return hook;
}

// Counts the file-system steps of one save and asks the test seam before each.
class CSaveSteps {
 public:
  bool next() { return !StepHook() || StepHook()(m_iStep++); }

 private:
  int m_iStep = 0;
};

// Replaces `to` by `from` in one step (the POSIX rename replaces a file).
bool ReplaceFile(const QString& from, const QString& to) {
  return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Flushes a file's or a folder's entries to the disk.
bool SyncPath(const QString& path, bool folder) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// The generation folder a project file names; 0 when it names none.
qint64 NamedGeneration(const QString& projectFile) {
  if (!QFileInfo(projectFile).isFile()) return 0;
  const CReadOnlySettings settings(projectFile);
  bool ok = false;
  const qint64 g = settings.value(QLatin1String(kProjectDataGenerationKey)).toLongLong(&ok);
  return ok && g > 0 && g < (qint64(1) << 40) ? g : 0;
}

QString GenerationFolder(const QString& dataFolder, qint64 generation) {
  return dataFolder + QLatin1Char('.') + QString::number(generation);
}

QString PreviousFolder(const QString& dataFolder) { return dataFolder + QStringLiteral(".previous"); }

// The hidden temporary a save writes the project file into.
QString TemporaryProjectFile(const QString& folder, const QString& fileName) {
  return folder + QStringLiteral("/.") + fileName + QStringLiteral(".saving");
}

// The ending the settings class gives its lock file or its temporary.
bool IsSettingsClassLeftover(const QString& ending) {
  if (ending == QLatin1String("lock")) return true;
  if (ending.size() != 6) return false;
  for (const QChar c : ending)
    if (!c.isLetterOrNumber() || c.unicode() > 127) return false;
  return true;
}

// Removes the temporaries of uncommitted saves beside the project: the hidden
// project file, generation folders the project file does not name, and the
// ".saving" folder of earlier versions.
void RemoveUncommitted(const QString& folder, const QString& fileName, const QString& dataFolder, qint64 named) {
  const QString temporary = TemporaryProjectFile(folder, fileName);
  QFile::remove(temporary);
  // The settings class writes the hidden project file through a lock file
  // and a temporary of its own ("….saving.lock", "….saving.XXXXXX"); a kill
  // inside its write leaves them.
  const QString hidden = QFileInfo(temporary).fileName() + QLatin1Char('.');
  for (const QString& name :
       QDir(folder).entryList({hidden + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System))
    if (IsSettingsClassLeftover(name.mid(hidden.size()))) QFile::remove(folder + QLatin1Char('/') + name);
  removeDir(dataFolder + QStringLiteral(".saving"));
  const QString prefix = QFileInfo(dataFolder).fileName() + QLatin1Char('.');
  for (const QString& name : QDir(folder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
    if (!name.startsWith(prefix)) continue;
    bool isNumber = false;
    const qint64 g = name.mid(prefix.size()).toLongLong(&isNumber);
    if (isNumber && g != named && name.mid(prefix.size()) == QString::number(g))
      removeDir(folder + QLatin1Char('/') + name);
  }
}

// The committed generation folder takes the data folder's name: the old data
// folder steps aside and is removed. Returns the folder that holds the data
// afterwards; false from `steps` stops it where it is.
QString RollForward(const QString& dataFolder, const QString& generation, CSaveSteps* steps) {
  const QString previous = PreviousFolder(dataFolder);
  removeDir(previous);
  if (steps && !steps->next()) return generation;
  if (QFileInfo::exists(dataFolder) && !QDir().rename(dataFolder, previous)) return generation;
  if (steps && !steps->next()) return generation;
  if (!QDir().rename(generation, dataFolder)) return generation;
  if (steps && !steps->next()) return dataFolder;
  removeDir(previous);
  return dataFolder;
}

QString Recover(const QString& projectFile, const QString& folder, const QString& fileName,
                const QString& dataFolder) {
  const qint64 named = NamedGeneration(projectFile);
  RemoveUncommitted(folder, fileName, dataFolder, named);
  if (!QFileInfo(projectFile).isFile()) return QString();
  if (named > 0) {
    const QString generation = GenerationFolder(dataFolder, named);
    if (QFileInfo(generation).isDir()) return RollForward(dataFolder, generation, nullptr);
  }
  removeDir(PreviousFolder(dataFolder));
  return QFileInfo::exists(dataFolder) ? dataFolder : QString();
}

// Gives `dst` the files of `src` without copying their bytes where the file
// system allows it (hard links: saves replace files, never write into them).
bool LinkTree(const QString& src, const QString& dst) {
  if (!QDir().mkpath(dst)) return false;
  const QDir source(src);
  bool ok = true;
  for (const QString& name : source.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
    ok = LinkTree(src + QLatin1Char('/') + name, dst + QLatin1Char('/') + name) && ok;
  for (const QString& name : source.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    const QString from = src + QLatin1Char('/') + name, to = dst + QLatin1Char('/') + name;
    if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
      ok = QFile::copy(from, to) && ok;
  }
  return ok;
}

}  // namespace

void SetProjectSaveStepHook(std::function<bool(int step)> hook) { StepHook() = std::move(hook); }

QString RecoverProjectFiles(const QString& projectPath) {
  const SProjectPaths p = SplitProjectPath(projectPath);
  return Recover(p.folder + QLatin1Char('/') + p.fileName, p.folder, p.fileName, p.dataFolder);
}

void RemoveProjectSaveLeftovers(const QString& folderIn) {
  const QString folder = QDir(folderIn).absolutePath();
  const QString data = QLatin1String(kProjectDataExtension);
  QStringList projects;
  for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
    QString project;
    if (name.startsWith(QLatin1Char('.'))) {
      const qsizetype saving = name.lastIndexOf(QStringLiteral(".saving"));
      const QString ending = saving > 0 ? name.mid(saving + 7) : QString();
      if (saving > 0 &&
          (ending.isEmpty() || (ending.startsWith(QLatin1Char('.')) && IsSettingsClassLeftover(ending.mid(1)))))
        project = name.mid(1, saving - 1);
    }
    const qsizetype at = name.lastIndexOf(data + QLatin1Char('.'));
    if (project.isEmpty() && at > 0) project = name.left(at) + QLatin1String(kProjectExtension);
    if (project.endsWith(QLatin1String(kProjectExtension)) && !projects.contains(project)) projects << project;
  }
  for (const QString& project : projects) RecoverProjectFiles(folder + QLatin1Char('/') + project);
}

SProjectSaveResult SaveProjectFiles(const QString& projectPath, const SProjectKeys& keys,
                                    const std::function<bool(QSettings&, const QString&)>& sections) {
  const SProjectPaths p = SplitProjectPath(projectPath);
  // The saved form always uses the current data extension.
  const QString dataFolder = p.folder + QLatin1Char('/') + p.baseName + QLatin1String(kProjectDataExtension);
  const QString newFile = TemporaryProjectFile(p.folder, p.fileName);
  SProjectSaveResult result;
  CSaveSteps steps;
  auto stopped = [&] {
    result.failure = SProjectSaveResult::eStopped;
    result.path = projectPath;
    return result;
  };
  QString newData;
  auto fail = [&](SProjectSaveResult::EFailure f, const QString& path) {
    QFile::remove(newFile);
    if (!newData.isEmpty()) removeDir(newData);
    result.failure = f;
    result.path = path;
    return result;
  };
  if (!QDir().mkpath(p.folder)) return fail(SProjectSaveResult::eFileNotWritable, projectPath);
  // What an earlier save left is finished or removed first, so the data
  // folder holds the project as it is now.
  Recover(projectPath, p.folder, p.fileName, dataFolder);
  qint64 generation = NamedGeneration(projectPath) + 1;
  while (QFileInfo::exists(GenerationFolder(dataFolder, generation))) ++generation;
  if (!steps.next()) return stopped();
  {
    QFile probe(newFile);
    if (!probe.open(QIODevice::WriteOnly)) return fail(SProjectSaveResult::eFileNotWritable, projectPath);
  }
  if (!steps.next()) return stopped();
  if (!QDir().mkdir(GenerationFolder(dataFolder, generation)))
    return fail(SProjectSaveResult::eDataFolderNotCreatable, p.folder);
  newData = GenerationFolder(dataFolder, generation);
  if (!steps.next()) return stopped();
  bool written = false;
  {
    QSettings settings(newFile, QSettings::IniFormat);
    settings.clear();
    WriteProjectKeys(settings, keys);
    settings.setValue(QLatin1String(kProjectDataGenerationKey), generation);
    written = sections(settings, newData);
    settings.sync();
    written = written && settings.status() == QSettings::NoError;
  }
  if (!written) return fail(SProjectSaveResult::eSectionFailed, projectPath);
  if (!steps.next()) return stopped();
  // Sub-folders of the previous data folder (stored undo levels) stay unless
  // this save wrote folders of the same names.
  const QDir old(dataFolder);
  for (const QString& name : old.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
    const QString target = newData + QLatin1Char('/') + name;
    if (!QFileInfo::exists(target) && !LinkTree(dataFolder + QLatin1Char('/') + name, target))
      return fail(SProjectSaveResult::eSectionFailed, projectPath);
  }
  if (!steps.next()) return stopped();
  if (!SyncPath(newFile, false) || !SyncPath(newData, true))
    return fail(SProjectSaveResult::eSectionFailed, projectPath);
  if (!steps.next()) return stopped();
  // The commit.
  if (!ReplaceFile(newFile, projectPath)) return fail(SProjectSaveResult::eSwapFailed, projectPath);
  SyncPath(p.folder, true);
  if (!steps.next()) return stopped();
  // A failed rename here leaves the data in the generation folder the
  // project file names; the next open or save finishes it.
  RollForward(dataFolder, newData, &steps);
  if (StepHook() && !steps.next()) return stopped();
  return result;
}

bool removeDir(const QString& path) {
  // A link is removed itself: what it leads to is not the folder's.
  const QFileInfo self(QDir::cleanPath(path));
  if (self.isSymLink()) return QFile::remove(self.absoluteFilePath());
  QDir dir(path);
  if (!dir.exists()) return true;
  const QFileInfoList entries = dir.entryInfoList(
      QDir::NoDotAndDotDot | QDir::System | QDir::Hidden | QDir::AllDirs | QDir::Files, QDir::DirsFirst);
  for (const QFileInfo& info : entries) {
    const bool ok = info.isDir() && !info.isSymLink() ? removeDir(info.absoluteFilePath())
                                                      : QFile::remove(info.absoluteFilePath());
    if (!ok) return false;
  }
  return dir.rmdir(path);
}

bool removeAllFilesInDir(const QString& path) {
  const QDir dir(path);
  if (!dir.exists()) return true;
  for (const QFileInfo& info : dir.entryInfoList(QDir::NoDotAndDotDot | QDir::System | QDir::Hidden | QDir::Files))
    if (!QFile::remove(info.absoluteFilePath())) return false;
  return true;
}

bool copyDir(const QString& src, const QString& dst, bool overwrite) {
  const QDir source(src);
  if (!source.exists()) return false;
  bool ok = true;
  for (const QString& name : source.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
    const QString target = dst + QLatin1Char('/') + name;
    QDir().mkpath(target);
    ok = copyDir(src + QLatin1Char('/') + name, target, overwrite) && ok;
  }
  QDir().mkpath(dst);
  for (const QString& name : source.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    const QString target = dst + QLatin1Char('/') + name;
    if (overwrite && QFileInfo::exists(target)) QFile::remove(target);
    ok = QFile::copy(src + QLatin1Char('/') + name, target) && ok;
  }
  return ok;
}
