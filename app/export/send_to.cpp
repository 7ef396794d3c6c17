#include "export/send_to.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <vector>

#include "files/output_formats.h"
#include "util/folder_access.h"
#include "util/private_folder.h"

QString ExportExtensionForFormat(int index) {
  const std::vector<const SOutputFormat*> formats = OutputFormatList(EFormatList::eExport);
  if (index >= 0 && index < int(formats.size())) return QLatin1String(formats[size_t(index)]->ending);
  return QStringLiteral(".tiff");
}

QString SendToExportFolder() { return UserPrivateFolder(QStringLiteral("VexoLumoraExport")); }

namespace {

QString SendToTr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

}  // namespace

QString PrepareSendToExportFolder(const QString& folder) {
  using EState = SPrivateFolder::EState;
  const QString shown = QDir::toNativeSeparators(QDir::cleanPath(folder));
  const SPrivateFolder prepared = PreparePrivateFolder(folder);
  switch (prepared.state) {
    case EState::eOwn: return QString();
    case EState::eNoPath: return SendToTr("Es gibt keinen Ordner für den Export.");
    case EState::eUnreadable: return WriteFailureReason(prepared.error, folder);
    case EState::eNotMade:
      return SendToTr("Der Exportordner %1 kann nicht angelegt werden: %2")
          .arg(shown, WriteFailureReason(prepared.error, QFileInfo(QDir::cleanPath(folder)).path()));
    case EState::eLink:
      return SendToTr("Der Exportordner %1 wird nicht verwendet: an seiner Stelle steht ein Link.").arg(shown);
    case EState::eForeign: break;
  }
  return SendToTr("Der Exportordner %1 wird nicht verwendet: Vexo hat ihn nicht angelegt.").arg(shown);
}

QStringList ClearSendToExportFolder(const QString& folder) { return ClearPrivateFolder(folder); }

bool RecordSendToExport(const QString& folder, const QString& target) {
  QString name = QFileInfo(target).fileName();
  if (name.endsWith(QLatin1String(".tif32"), Qt::CaseInsensitive)) name.chop(2);
  if (QFileInfo(target).absolutePath() != QFileInfo(QDir::cleanPath(folder)).absoluteFilePath()) return false;
  return RecordPrivateFile(folder, name);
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
