#include "kit/helpers_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QStandardPaths>
#include <QThread>

namespace Helper {
namespace {

bool IsInsideOrSame(const QString& path, const QString& folder) {
  return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// The canonical form of a path that may not exist yet: its nearest existing
// ancestor resolved, the rest appended.
QString CanonicalOrPlanned(const QString& path) {
  QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
  QStringList rest;
  while (!info.exists() && !info.isRoot() && !info.fileName().isEmpty()) {
    rest.prepend(info.fileName());
    info = QFileInfo(info.absolutePath());
  }
  QString base = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
  for (const QString& part : rest) base += QLatin1Char('/') + part;
  return QDir::cleanPath(base);
}

bool CopyEntry(const QFileInfo& source, const QString& destination, bool overwrite, bool createPath) {
  if (source.isFile()) {
    if (QFileInfo::exists(destination) || QFileInfo(destination).isSymLink()) {
      if (!overwrite) return true;
      if (!QFile::remove(destination)) return false;
    }
    return QFile::copy(source.filePath(), destination);
  }
  if (!source.isDir()) return false;

  QDir target(destination);
  const QString parentPath = QFileInfo(destination).absolutePath();
  if (createPath && !QFileInfo::exists(destination) && !QDir().mkpath(parentPath)) return false;
  if (!target.exists()) {
    QDir parent(parentPath);
    if (!parent.exists() || !parent.mkdir(QFileInfo(destination).fileName())) return false;
  }

  const QFileInfoList entries =
      QDir(source.filePath()).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QFileInfo& entry : entries) {
    if (entry.isSymLink()) continue;  // links are not followed
    if (!CopyEntry(entry, destination + QLatin1Char('/') + entry.fileName(), overwrite, createPath)) return false;
  }
  return true;
}

}  // namespace

bool FileExists(const QString& path) { return !path.isEmpty() && QFileInfo::exists(path); }

bool FileExistsNotEmpty(const QString& path) {
  if (!FileExists(path)) return false;
  return QFileInfo(path).size() > 0;
}

bool RemoveFile(const QString& path) {
  if (!FileExists(path)) return false;
  return QFile::remove(path);
}

bool CopyRecursively(const QString& source, const QString& destination, bool overwrite, bool createPath) {
  if (source.isEmpty() || destination.isEmpty()) return false;
  const QFileInfo info(source);
  if (info.isSymLink() || !info.exists()) return false;
  if (info.isDir() && IsInsideOrSame(CanonicalOrPlanned(destination), info.canonicalFilePath())) return false;
  return CopyEntry(info, destination, overwrite, createPath);
}

QString GetAppDataPath() { return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation); }

QString JoinSplitText(const QString& context, const QString& text, const QString& separator,
                      const QString& joiner) {
  if (context.isEmpty() || text.isEmpty() || separator.isEmpty()) return QString();
  const QByteArray ctx = context.toLatin1();
  const QStringList parts = text.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
  QString result;
  for (int i = 0; i < parts.size(); ++i) {
    if (i > 0 && !joiner.isEmpty()) result += joiner;
    if (parts[i].isEmpty()) continue;
    const QByteArray part = parts[i].toLatin1();
    result += QCoreApplication::translate(ctx.constData(), part.constData());
  }
  return result;
}

void SleepAndProcessEvents(unsigned milliseconds, bool processEvents) {
  QThread::msleep(milliseconds);
  if (processEvents && QCoreApplication::instance()) QCoreApplication::processEvents();
}

}  // namespace Helper

namespace GUI {

QString ElideMiddle(const QString& text, const QString& ellipsis, int n) {
  if (text.size() <= n) return text;
  if (n < 2) return QString();
  return text.left(n / 2) + ellipsis + text.right(n - n / 2);
}

QString ElideMiddleToWidth(const QString& text, const QString& ellipsis, const QFont& font, int width) {
  const QFontMetrics metrics(font);
  const int available = width - 2 * metrics.averageCharWidth();
  if (available < 1) return QString();
  for (int n = int(text.size()); n >= 0; --n) {
    const QString candidate = ElideMiddle(text, ellipsis, n);
    if (metrics.horizontalAdvance(candidate) <= available) return candidate;
  }
  return ElideMiddle(text, ellipsis, 0);
}

}  // namespace GUI
