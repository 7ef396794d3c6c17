#include "project/project_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>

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
  return QFileInfo(paths.folder + QLatin1Char('/') + paths.fileName).isFile() && QFileInfo::exists(paths.dataFolder);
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

// Replaces `to` by `from` in one step (the POSIX rename replaces a file).
bool ReplaceFile(const QString& from, const QString& to) {
  return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

}  // namespace

SProjectSaveResult SaveProjectFiles(const QString& projectPath, const SProjectKeys& keys,
                                    const std::function<bool(QSettings&, const QString&)>& sections) {
  const SProjectPaths p = SplitProjectPath(projectPath);
  // The saved form always uses the current data extension.
  const QString dataFolder = p.folder + QLatin1Char('/') + p.baseName + QLatin1String(kProjectDataExtension);
  const QString newFile = p.folder + QStringLiteral("/.") + p.fileName + QStringLiteral(".saving");
  const QString newData = dataFolder + QStringLiteral(".saving");
  const QString oldData = dataFolder + QStringLiteral(".previous");
  SProjectSaveResult result;
  auto fail = [&](SProjectSaveResult::EFailure f, const QString& path) {
    QFile::remove(newFile);
    removeDir(newData);
    result.failure = f;
    result.path = path;
    return result;
  };
  if (!QDir().mkpath(p.folder)) return fail(SProjectSaveResult::eFileNotWritable, projectPath);
  QFile::remove(newFile);
  removeDir(newData);
  {
    QFile probe(newFile);
    if (!probe.open(QIODevice::WriteOnly)) return fail(SProjectSaveResult::eFileNotWritable, projectPath);
  }
  if (!QDir().mkdir(newData)) return fail(SProjectSaveResult::eDataFolderNotCreatable, p.folder);
  bool written = false;
  {
    QSettings settings(newFile, QSettings::IniFormat);
    settings.clear();
    WriteProjectKeys(settings, keys);
    written = sections(settings, newData);
    settings.sync();
    written = written && settings.status() == QSettings::NoError;
  }
  if (!written) return fail(SProjectSaveResult::eSectionFailed, projectPath);

  // Swap: the old data folder steps aside, the new one takes its name, the
  // new file replaces the old one; only then is the old folder removed.
  removeDir(oldData);
  const bool hadData = QFileInfo::exists(dataFolder);
  if (hadData && !QDir().rename(dataFolder, oldData)) return fail(SProjectSaveResult::eSwapFailed, projectPath);
  if (!QDir().rename(newData, dataFolder)) {
    if (hadData) QDir().rename(oldData, dataFolder);
    return fail(SProjectSaveResult::eSwapFailed, projectPath);
  }
  if (!ReplaceFile(newFile, projectPath)) {
    removeDir(dataFolder);
    if (hadData) QDir().rename(oldData, dataFolder);
    return fail(SProjectSaveResult::eSwapFailed, projectPath);
  }
  if (hadData) {
    // Sub-folders of the previous data folder (stored undo levels) stay
    // unless this save wrote folders of the same names.
    const QDir old(oldData);
    for (const QString& name : old.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
      const QString target = dataFolder + QLatin1Char('/') + name;
      if (QFileInfo::exists(target)) continue;
      if (!QDir().rename(oldData + QLatin1Char('/') + name, target))
        copyDir(oldData + QLatin1Char('/') + name, target, true);
    }
    removeDir(oldData);
  }
  return result;
}

bool removeDir(const QString& path) {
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
