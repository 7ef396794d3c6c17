#include "util/own_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The folder with links resolved, ending in "/"; empty when it does not exist.
QString Resolved(const QString& folder) {
  const QString canonical = QFileInfo(folder).canonicalFilePath();
  return canonical.isEmpty() ? QString() : canonical + QLatin1Char('/');
}

}  // namespace

bool LiesInsideFolder(const QString& root, const QString& path) {
  const QString resolvedRoot = Resolved(root);
  if (resolvedRoot.isEmpty()) return false;
  const QString cleanRoot = QDir::cleanPath(QFileInfo(root).absoluteFilePath()) + QLatin1Char('/');
  const QString cleanPath = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  // By name below the root ...
  if (!cleanPath.startsWith(cleanRoot)) return false;
  // ... and on disk: the holding folder resolves to the same place below the resolved root.
  const QString holder = QFileInfo(cleanPath).absolutePath() + QLatin1Char('/');
  const QString resolvedHolder = Resolved(holder);
  return !resolvedHolder.isEmpty() && resolvedHolder == resolvedRoot + holder.mid(cleanRoot.size());
}

bool RemoveOwnFile(const QString& root, const QString& path) {
  const QFileInfo info(path);
  if (!info.isSymLink() && !info.isFile()) return false;
  return LiesInsideFolder(root, path) && QFile::remove(path);
}

bool RemoveOwnEmptyFolder(const QString& root, const QString& path) {
  const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  const QFileInfo info(clean);
  if (info.isSymLink() || !info.isDir() || !LiesInsideFolder(root, clean)) return false;
  return QDir().rmdir(clean);
}
