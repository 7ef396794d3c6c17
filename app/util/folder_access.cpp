#include "util/folder_access.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("FolderAccess", text); }

QString Shown(const QString& path) { return QDir::toNativeSeparators(QDir::cleanPath(path)); }

// The reason for an error number of a failed write into `folder`.
QString WriteErrorText(int error, const QString& folder) {
  switch (error) {
    case ENOSPC:
    case EDQUOT: return Tr("Auf dem Datenträger des Ordners %1 ist kein Platz mehr frei.").arg(Shown(folder));
    case EACCES:
    case EPERM:
    case EROFS: return Tr("Der Ordner %1 ist schreibgeschützt.").arg(Shown(folder));
    default:
      return Tr("In den Ordner %1 kann nicht geschrieben werden: %2")
          .arg(Shown(folder), QString::fromLocal8Bit(std::strerror(error)));
  }
}

// Writes one block into a file of the program's own name in the folder and
// removes it. A full file system still creates an empty file: the block,
// written through to the disk, is what needs room.
int ProbeWrite(const QString& folder) {
  QByteArray name = QFile::encodeName(QDir(folder).absoluteFilePath(QStringLiteral(".vexo-write-test-XXXXXX")));
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return errno;
  constexpr size_t kBlock = 4096;
  const char block[kBlock] = {};
  int error = 0;
  const ssize_t written = ::write(fd, block, kBlock);
  if (written < 0) error = errno;
  else if (size_t(written) < kBlock) error = ENOSPC;  // the rest found no room
  else if (::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  ::unlink(name.constData());
  return error;
}

}  // namespace

QString FolderWriteProblem(const QString& given, bool create) {
  // "…/Vexo/" of a file reads as missing: the name without the slash.
  const QString folder = QDir::cleanPath(given);
  const QFileInfo info(folder);
  if (info.exists() && !info.isDir())
    return Tr("An der Stelle des Ordners %1 steht eine Datei.").arg(Shown(folder));
  if (!info.exists()) {
    if (!create) return Tr("Der Ordner %1 existiert nicht.").arg(Shown(folder));
    if (!QDir().mkpath(folder)) {
      // The nearest folder that exists is the one that refuses it.
      QString parent = QFileInfo(QDir::cleanPath(QDir(folder).absolutePath())).path();
      while (!QFileInfo(parent).exists() && QFileInfo(parent).path() != parent) parent = QFileInfo(parent).path();
      if (!QFileInfo(parent).isDir())
        return Tr("Der Ordner %1 kann nicht angelegt werden: an der Stelle von %2 steht eine Datei.")
            .arg(Shown(folder), Shown(parent));
      const int error = ProbeWrite(parent);
      return Tr("Der Ordner %1 kann nicht angelegt werden: %2")
          .arg(Shown(folder), WriteErrorText(error ? error : EACCES, parent));
    }
  }
  const int error = ProbeWrite(folder);
  return error ? WriteErrorText(error, folder) : QString();
}

QString WriteFailureReason(int error, const QString& folder) {
  return error == 0 ? QString() : WriteErrorText(error, QDir::cleanPath(folder));
}

QString FolderFullOrRefusing(const QString& folder) {
  const QString problem = FolderWriteProblem(folder, false);
  if (!problem.isEmpty()) return problem;
  // Smaller than any result the program writes at a usual size.
  constexpr unsigned long long kFullBelowBytes = 64ull << 20;
  struct statvfs disk {};
  if (::statvfs(QFile::encodeName(QDir::cleanPath(folder)).constData(), &disk) == 0 &&
      static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize < kFullBelowBytes)
    return WriteErrorText(ENOSPC, QDir::cleanPath(folder));
  return QString();
}
