#include "util/private_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// The record of the files the program wrote into the folder: one name a
// line, percent-encoded (a file name may hold any byte but "/"). Its name
// is the one the export folder had first.
constexpr char kRecord[] = ".vexo-exports";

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

// The program's own folder opened (never through a link), or -1.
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

QString UserPrivateFolder(const QString& name) {
  QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  if (base.isEmpty()) base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  return base.isEmpty() ? QString() : base + QLatin1Char('/') + name + QLatin1Char('/');
}

SPrivateFolder PreparePrivateFolder(const QString& folder) {
  using EState = SPrivateFolder::EState;
  if (folder.isEmpty()) return {EState::eNoPath, 0};
  struct stat info {};
  if (::lstat(FolderPath(folder).constData(), &info) != 0) {
    if (errno != ENOENT) return {EState::eUnreadable, errno};
    // Something else may take the name meanwhile: the check below decides.
    if (const int error = MakeFolder(folder); error != 0 && error != EEXIST && error != ENOTEMPTY)
      return {EState::eNotMade, error};
    if (::lstat(FolderPath(folder).constData(), &info) != 0) return {EState::eUnreadable, errno};
  }
  if (S_ISLNK(info.st_mode)) return {EState::eLink, 0};
  const int fd = OpenOwnFolder(folder);
  if (fd < 0) return {EState::eForeign, 0};
  ::close(fd);
  return {EState::eOwn, 0};
}

QStringList ClearPrivateFolder(const QString& folder) {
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

bool RecordPrivateFile(const QString& folder, const QString& name) {
  const QByteArray bytes = QFile::encodeName(name);
  if (!PlainName(bytes)) return false;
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
