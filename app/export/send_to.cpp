#include "export/send_to.h"

#include <QDir>
#include <QFileInfo>

#include <vector>

#include "files/output_formats.h"

QString ExportExtensionForFormat(int index) {
  const std::vector<const SOutputFormat*> formats = OutputFormatList(EFormatList::eExport);
  if (index >= 0 && index < int(formats.size())) return QLatin1String(formats[size_t(index)]->ending);
  return QStringLiteral(".tiff");
}

QString SendToExportFolder() { return QDir::tempPath() + QStringLiteral("/VexoLumoraExport/"); }

QStringList ClearSendToExportFolder(const QString& folder) {
  QStringList removed;
  QDir dir(folder);
  for (const QString& name : dir.entryList({QStringLiteral("*.ti*"), QStringLiteral("*.jp*")}, QDir::Files)) {
    const QString path = dir.filePath(name);
    if (QFile::remove(path)) removed << path;
  }
  return removed;
}

QString ExportBaseName(const QString& name, const QString& prefix, const QString& suffix) {
  QString result = name;
  if (!prefix.isEmpty()) result = prefix + QLatin1Char('_') + result;
  if (!suffix.isEmpty()) result += QLatin1Char('_') + suffix;
  return result;
}

QString ExportFolderOfSource(const QString& sourcePath) {
  QString path = sourcePath;
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString ExportDiskExtension(const QString& extension) {
  return extension.compare(QLatin1String(".tif32"), Qt::CaseInsensitive) == 0 ? QStringLiteral(".tif") : extension;
}

QString SendToTarget(const QString& folder, const QString& name, const QString& extension, bool keepName,
                     const QDateTime& now) {
  QString plain = folder + name + extension;
  if (keepName || !QFileInfo::exists(folder + name + ExportDiskExtension(extension))) return plain;
  const QDate d = now.date();
  const QTime t = now.time();
  return folder + name +
         QString::asprintf("_%04d%02d%02d_%02d%02d%02d", d.year(), d.month(), d.day(), t.hour(), t.minute(),
                           t.second()) +
         extension;
}

QStringList ExistingFiles(const QStringList& paths) {
  QStringList existing;
  for (const QString& p : paths)
    if (QFileInfo(p).isFile()) existing << p;
  return existing;
}
