#include "instance/command_line.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

namespace {

bool RoundTrips(const QByteArray& bytes) { return QFile::encodeName(QFile::decodeName(bytes)) == bytes; }

// The argument's bytes as an absolute path, in bytes.
QByteArray AbsoluteBytes(const QByteArray& bytes) {
  if (bytes.startsWith('/')) return bytes;
  char folder[PATH_MAX];
  if (!::getcwd(folder, sizeof folder)) return QByteArray();
  return QByteArray(folder) + '/' + bytes;
}

// A link to the file the bytes name, in a folder of its own below
// `linkFolder`; empty when it cannot be made.
QString LinkTo(const QByteArray& bytes, const QString& linkFolder) {
  const QByteArray target = AbsoluteBytes(bytes);
  const QByteArray nameBytes = target.mid(target.lastIndexOf('/') + 1);
  if (target.isEmpty() || nameBytes.isEmpty()) return QString();
  const QString utf8 = QString::fromUtf8(nameBytes);
  const QString name = utf8.toUtf8() == nameBytes ? utf8 : QString::fromLatin1(nameBytes);
  if (!QDir().mkpath(linkFolder)) return QString();
  QTemporaryDir folder(QDir::cleanPath(linkFolder) + QStringLiteral("/XXXXXX"));
  if (!folder.isValid()) return QString();
  const QString link = folder.filePath(name);
  if (::symlink(target.constData(), QFile::encodeName(link).constData()) != 0) return QString();
  folder.setAutoRemove(false);
  return link;
}

}  // namespace

QStringList CommandLineArguments(int argc, char** argv, const QString& linkFolder) {
  QStringList arguments;
  for (int i = 1; i < argc && argv[i]; ++i) {
    const QByteArray bytes(argv[i]);
    QString argument = QFile::decodeName(bytes);
    struct stat info {};
    if (!RoundTrips(bytes) && ::stat(bytes.constData(), &info) == 0 && S_ISREG(info.st_mode)) {
      const QString link = LinkTo(bytes, linkFolder);
      if (!link.isEmpty()) argument = link;
    }
    arguments << argument;
  }
  return arguments;
}

void RemoveArgumentLinks(const QString& linkFolderIn, const QStringList& keepIn) {
  // Compared as clean paths: the user folder may come with a trailing "/".
  const QString linkFolder = QDir::cleanPath(linkFolderIn);
  QStringList keep;
  for (const QString& k : keepIn) keep << QDir::cleanPath(k);
  const QFileInfo top(linkFolder);
  if (!top.isDir() || top.isSymLink()) return;
  const QDir root(linkFolder);
  for (const QString& sub : root.entryList(QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot | QDir::Hidden)) {
    QDir folder(root.filePath(sub));
    for (const QFileInfo& entry :
         folder.entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
      if (entry.isSymLink() && !keep.contains(QDir::cleanPath(entry.filePath())))
        ::unlink(QFile::encodeName(entry.filePath()).constData());
    }
    root.rmdir(sub);  // only when nothing else is left in it
  }
}
