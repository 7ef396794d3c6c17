#include "export/send_to.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "files/output_formats.h"
#include "util/folder_access.h"

QString ExportExtensionForFormat(int index) {
  const std::vector<const SOutputFormat*> formats = OutputFormatList(EFormatList::eExport);
  if (index >= 0 && index < int(formats.size())) return QLatin1String(formats[size_t(index)]->ending);
  return QStringLiteral(".tiff");
}

QString SendToExportFolder() {
  QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  if (base.isEmpty()) base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  return base.isEmpty() ? QString() : base + QStringLiteral("/VexoLumoraExport/");
}

namespace {

// The record of the files the exports wrote into the folder: one name a
// line, percent-encoded (a file name may hold any byte but "/").
constexpr char kRecord[] = ".vexo-exports";

QString SendToTr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

// The folder's path without a trailing "/": with one, the system would
// follow a link in the folder's place.
QByteArray FolderPath(const QString& folder) { return QFile::encodeName(QDir::cleanPath(folder)); }

// Whether an open folder is the program's own: a folder of the user's that
// no other user may enter, holding the record as a plain file.
bool OwnFolder(int folder) {
  struct stat info {};
  if (::fstat(folder, &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() ||
      (info.st_mode & 077) != 0)
    return false;
  struct stat record {};
  return ::fstatat(folder, kRecord, &record, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(record.st_mode) &&
         record.st_uid == ::geteuid();
}

// The program's own export folder opened (never through a link), or -1.
int OpenOwnFolder(const QString& folder) {
  const int fd = ::open(FolderPath(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd >= 0 && !OwnFolder(fd)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Makes the folder with its empty record: both in a new private folder
// beside it, which then takes the folder's name unless something took that
// name first. 0 or the error number.
int MakeFolder(const QString& folder) {
  const QString path = QDir::cleanPath(folder);
  const QString parent = QFileInfo(path).path();
  if (!QDir().mkpath(parent)) return errno ? errno : EACCES;
  QByteArray fresh = QFile::encodeName(path + QStringLiteral(".XXXXXX"));
  if (!::mkdtemp(fresh.data())) return errno;  // mode 0700
  const int record = ::open((fresh + '/' + kRecord).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  int error = record < 0 ? errno : 0;
  if (record >= 0) ::close(record);
  if (error == 0 && ::rename(fresh.constData(), FolderPath(folder).constData()) != 0) error = errno;
  if (error != 0) {
    ::unlink((fresh + '/' + kRecord).constData());
    ::rmdir(fresh.constData());
  }
  return error;
}

// Whether a name of the record is a file name in the folder.
bool PlainName(const QByteArray& name) {
  return !name.isEmpty() && name != "." && name != ".." && name != kRecord && !name.contains('/') &&
         !name.contains('\0');
}

}  // namespace

QString PrepareSendToExportFolder(const QString& folder) {
  if (folder.isEmpty()) return SendToTr("Es gibt keinen Ordner für den Export.");
  const QString shown = QDir::toNativeSeparators(QDir::cleanPath(folder));
  struct stat info {};
  if (::lstat(FolderPath(folder).constData(), &info) != 0) {
    if (errno != ENOENT) return WriteFailureReason(errno, folder);
    // Something else may take the name meanwhile: the check below decides.
    if (const int error = MakeFolder(folder); error != 0 && error != EEXIST && error != ENOTEMPTY)
      return SendToTr("Der Exportordner %1 kann nicht angelegt werden: %2")
          .arg(shown, WriteFailureReason(error, QFileInfo(QDir::cleanPath(folder)).path()));
    if (::lstat(FolderPath(folder).constData(), &info) != 0) return WriteFailureReason(errno, folder);
  }
  if (S_ISLNK(info.st_mode))
    return SendToTr("Der Exportordner %1 wird nicht verwendet: an seiner Stelle steht ein Link.").arg(shown);
  const int fd = OpenOwnFolder(folder);
  if (fd < 0) return SendToTr("Der Exportordner %1 wird nicht verwendet: Vexo hat ihn nicht angelegt.").arg(shown);
  ::close(fd);
  return QString();
}

QStringList ClearSendToExportFolder(const QString& folder) {
  QStringList removed;
  const int fd = OpenOwnFolder(folder);
  if (fd < 0) return removed;
  QByteArray names;
  if (const int record = ::openat(fd, kRecord, O_RDONLY | O_NOFOLLOW | O_CLOEXEC); record >= 0) {
    char buffer[4096];
    for (ssize_t n; (n = ::read(record, buffer, sizeof buffer)) > 0;) names.append(buffer, n);
    ::close(record);
  }
  const QString base = QDir::cleanPath(folder) + QLatin1Char('/');
  for (const QByteArray& line : names.split('\n')) {
    const QByteArray name = QByteArray::fromPercentEncoding(line);
    if (!PlainName(name)) continue;
    struct stat info {};
    if (::fstatat(fd, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode) ||
        info.st_uid != ::geteuid())
      continue;
    if (::unlinkat(fd, name.constData(), 0) == 0) removed << base + QFile::decodeName(name);
  }
  if (const int record = ::openat(fd, kRecord, O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC); record >= 0)
    ::close(record);
  ::close(fd);
  return removed;
}

bool RecordSendToExport(const QString& folder, const QString& target) {
  QString name = QFileInfo(target).fileName();
  if (name.endsWith(QLatin1String(".tif32"), Qt::CaseInsensitive)) name.chop(2);
  const QByteArray bytes = QFile::encodeName(name);
  if (!PlainName(bytes) ||
      QFileInfo(target).absolutePath() != QFileInfo(QDir::cleanPath(folder)).absoluteFilePath())
    return false;
  const int fd = OpenOwnFolder(folder);
  if (fd < 0) return false;
  bool ok = false;
  if (const int record = ::openat(fd, kRecord, O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC); record >= 0) {
    const QByteArray line = bytes.toPercentEncoding() + '\n';
    ok = ::write(record, line.constData(), size_t(line.size())) == line.size();
    ok = ::close(record) == 0 && ok;
  }
  ::close(fd);
  return ok;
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
