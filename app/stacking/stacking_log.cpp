#include "stacking/stacking_log.h"

#include <QFile>
#include <QFileInfo>

#include "core/settings_file.h"

namespace {

// Whether the file at `path` is one the program wrote: a plain file whose
// first line is the log's own.
bool IsOwnLog(const QString& path) {
  const QFileInfo info(path);
  if (info.isSymLink() || !info.isFile()) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray first = file.readLine(256);
  return first == QByteArray(kStackingLogFirstLine) + "\r\n";
}

}  // namespace

QString StackingLogPath(const QString& folder) {
  for (int n = 1; n <= 100; ++n) {
    const QString path =
        folder + (n == 1 ? QStringLiteral("/Stacking_log.txt") : QStringLiteral("/Stacking_log (%1).txt").arg(n));
    const QFileInfo info(path);
    if ((!info.exists() && !info.isSymLink()) || IsOwnLog(path)) return path;
  }
  return QString();
}

QString WriteStackingLog(const QString& folder, const QStringList& table) {
  const QString path = StackingLogPath(folder);
  if (path.isEmpty()) return QString();
  QByteArray bytes = QByteArray(kStackingLogFirstLine) + "\r\n";
  for (const QString& line : table) bytes += line.toLocal8Bit() + "\r\n";
  return CommitFile(path, bytes) ? path : QString();
}
