#include "core/settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <algorithm>
#include <cstring>

namespace {

std::function<ECommitFault(ECommitStep, const QString&)>& FaultHook() {
  static std::function<ECommitFault(ECommitStep, const QString&)> hook;
  return hook;
}

// The mode a new file gets from open(2): 0666 without the process's umask,
// read without changing it (umask(2) would race with other threads).
mode_t NewFileMode() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (status.open(QIODevice::ReadOnly)) {
    for (const QByteArray& line : status.readAll().split('\n')) {
      if (!line.startsWith("Umask:")) continue;
      bool ok = false;
      const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
      if (ok) return mode_t(0666 & ~mask);
    }
  }
  return 0644;
}

bool SyncFolder(const QString& folder) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

void SetCommitFaultHook(std::function<ECommitFault(ECommitStep, const QString&)> hook) {
  FaultHook() = std::move(hook);
}

CFileCommit::CFileCommit(const QString& path) : m_strPath(path) {}

CFileCommit::~CFileCommit() {
  if (!m_bDone && !m_bKilled) cancel();
  // A simulated kill leaves the temporary as a killed process would.
  if (m_iFd >= 0) ::close(m_iFd);
}

bool CFileCommit::failWith(int error, const char* what) {
  m_bFailed = true;
  m_bNoSpace = error == ENOSPC || error == EDQUOT;
  m_strError =
      QStringLiteral("%1: %2").arg(QString::fromLatin1(what), QString::fromLocal8Bit(std::strerror(error)));
  return false;
}

// Asks the test seam; an injected fault fails the step as the system would.
bool CFileCommit::step(ECommitStep s) {
  if (m_bKilled) return false;
  const ECommitFault fault = FaultHook() ? FaultHook()(s, m_strPath) : ECommitFault::eNone;
  switch (fault) {
    case ECommitFault::eNone: return true;
    case ECommitFault::eError: return failWith(EIO, "injected");
    case ECommitFault::eNoSpace: return failWith(ENOSPC, "injected");
    case ECommitFault::eKill:
      m_bKilled = true;
      m_bFailed = true;
      m_strError = QStringLiteral("stopped");
      return false;
  }
  return true;
}

bool CFileCommit::open() {
  if (m_iFd >= 0 || m_bDone) return false;
  if (m_strPath.isEmpty()) return failWith(EINVAL, "no file name");
  if (!step(ECommitStep::eCreate)) return false;
  if (QFileInfo(m_strPath).isDir()) return failWith(EISDIR, "cannot replace a folder");
  const QFileInfo info(m_strPath);
  QByteArray name = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName()) + ".XXXXXX";
  // mkostemp creates the file with mode 0600.
  m_iFd = ::mkostemp(name.data(), O_CLOEXEC);
  if (m_iFd < 0) return failWith(errno, "cannot create a temporary file");
  m_strTemporary = QFile::decodeName(name);
  return true;
}

bool CFileCommit::write(const void* data, qint64 bytes) {
  if (m_bFailed || m_iFd < 0) return false;
  if (bytes <= 0) return true;
  if (!step(ECommitStep::eWrite)) return false;
  const char* p = static_cast<const char*>(data);
  while (bytes > 0) {
    const ssize_t n = ::write(m_iFd, p, size_t(std::min<qint64>(bytes, qint64(1) << 30)));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return failWith(n < 0 ? errno : ENOSPC, "cannot write");
    p += n;
    bytes -= n;
  }
  return true;
}

void CFileCommit::startWriteback() {
  if (!m_bFailed && m_iFd >= 0) ::sync_file_range(m_iFd, 0, 0, SYNC_FILE_RANGE_WRITE);
}

bool CFileCommit::commit() {
  if (m_bFailed || m_iFd < 0 || m_bDone) return false;
  if (!step(ECommitStep::eSync)) return false;
  if (::fsync(m_iFd) != 0) return failWith(errno, "cannot sync");
  // The file keeps the permissions of the one it replaces.
  struct stat old {};
  const QByteArray target = QFile::encodeName(m_strPath);
  ::fchmod(m_iFd, ::stat(target.constData(), &old) == 0 ? (old.st_mode & 07777) : NewFileMode());
  if (!step(ECommitStep::eClose)) return false;
  const int fd = m_iFd;
  m_iFd = -1;
  if (::close(fd) != 0) return failWith(errno, "cannot close");
  if (!step(ECommitStep::eRename)) return false;
  if (std::rename(QFile::encodeName(m_strTemporary).constData(), target.constData()) != 0)
    return failWith(errno, "cannot replace the file");
  m_bDone = true;
  m_strTemporary.clear();
  // The new file is in place; a folder that cannot be synced leaves it there.
  if (step(ECommitStep::eSyncFolder)) SyncFolder(QFileInfo(m_strPath).absolutePath());
  m_bFailed = false;
  m_bNoSpace = false;
  m_strError.clear();
  return true;
}

void CFileCommit::cancel() {
  if (m_iFd >= 0) ::close(m_iFd);
  m_iFd = -1;
  if (!m_strTemporary.isEmpty()) QFile::remove(m_strTemporary);
  m_strTemporary.clear();
  m_bFailed = true;
}

bool CommitFile(const QString& path, const QByteArray& bytes, QString* error) {
  CFileCommit file(path);
  const bool ok = file.open() && file.write(bytes) && file.commit();
  if (!ok && error) *error = file.errorString();
  return ok;
}

QByteArray SettingsFileBytes(const std::function<void(QSettings&)>& fill, QString* error) {
  QTemporaryDir dir;
  if (!dir.isValid()) {
    if (error) *error = QStringLiteral("no temporary folder");
    return QByteArray();
  }
  const QString tmpPath = dir.filePath(QStringLiteral("settings.ini"));
  qsizetype keys = 0;
  {
    QSettings settings(tmpPath, QSettings::IniFormat);
    settings.clear();
    fill(settings);
    settings.sync();
    keys = settings.allKeys().size();
    if (settings.status() != QSettings::NoError) {
      if (error) *error = QStringLiteral("the settings could not be stored");
      return QByteArray();
    }
  }
  QFile written(tmpPath);
  if (!written.open(QIODevice::ReadOnly)) {
    if (error) *error = written.errorString();
    return QByteArray();
  }
  QByteArray bytes = written.readAll();
  // The settings class ignores a short write (a full disk, a size limit) and
  // reports success with a file cut short: the file must end a line and hold
  // one line per key.
  qsizetype lines = 0;
  for (const QByteArray& line : bytes.split('\n'))
    if (!line.isEmpty() && !line.startsWith('[') && line.contains('=')) ++lines;
  if ((!bytes.isEmpty() && !bytes.endsWith('\n')) || lines != keys) {
    if (error) *error = QStringLiteral("the settings could not be stored completely");
    return QByteArray();
  }
  // An empty settings object writes no file content at all; keep it apart
  // from a failure.
  if (bytes.isEmpty()) bytes = QByteArray("", 0);
  return bytes;
}

bool WriteSettingsFile(const QString& path, const std::function<void(QSettings&)>& fill, QString* error) {
  if (path.isEmpty()) return false;
  QString why;
  const QByteArray bytes = SettingsFileBytes(fill, &why);
  if (bytes.isNull()) {
    if (error) *error = why;
    return false;
  }
  return CommitFile(path, bytes, error);
}

bool UpdateSettingsFile(const QString& path, const std::function<void(QSettings&)>& change, QString* error) {
  if (path.isEmpty()) return false;
  // As the settings class did for these writers, a missing folder is created.
  QDir().mkpath(QFileInfo(path).absolutePath());
  return WriteSettingsFile(
      path,
      [&](QSettings& settings) {
        if (QFileInfo(path).isFile()) {
          const QSettings old(path, QSettings::IniFormat);
          for (const QString& key : old.allKeys()) settings.setValue(key, old.value(key));
        }
        change(settings);
      },
      error);
}

namespace {

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool IsOctal(char c) { return c >= '0' && c <= '7'; }

// True when the value, with the settings class's escapes ("\x" and octal
// digits taken greedily, the one-letter escapes), holds an '@' anywhere: only
// then can any part of it be read as a serialised value.
bool MayHoldSerialisedValue(const QByteArray& value) {
  for (qsizetype i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c == '@') return true;
    if (c != '\\' || i + 1 >= value.size()) continue;
    const char e = value[i + 1];
    uint code = 0;
    qsizetype j = i + 2;
    if (e == 'x' || e == 'X') {
      while (j < value.size() && IsHex(value[j]))
        code = (code << 4) + uint(QByteArray(1, value[j++]).toUInt(nullptr, 16));
    } else if (IsOctal(e)) {
      j = i + 1;
      while (j < value.size() && IsOctal(value[j])) code = (code << 3) + uint(value[j++] - '0');
    } else {
      ++i;
      continue;
    }
    if ((code & 0xffff) == '@') return true;
    i = j - 1;
  }
  return false;
}

// The one serialised form kept: a point (QPoint 25, QPointF 26) as the
// settings class writes it, one value, nothing after its closing quote.
bool IsSerialisedPoint(QByteArray value) {
  bool quoted = false;
  if (value.startsWith('"')) {
    if (value.size() < 2 || !value.endsWith('"')) return false;
    value = value.mid(1, value.size() - 2);
    quoted = true;
  }
  for (const char* prefix : {"@Variant(\\0\\0\\0\\x1a", "@Variant(\\0\\0\\0\\x19"}) {
    const QByteArray p(prefix);
    if (!value.startsWith(p) || (value.size() > p.size() && IsHex(value[p.size()]))) continue;
    for (qsizetype i = p.size(); i < value.size(); ++i) {
      if (value[i] == '\\') {
        ++i;
        continue;
      }
      if (value[i] == '"' || (!quoted && value[i] == ',')) return false;
    }
    return true;
  }
  return false;
}

}  // namespace

QByteArray WithoutUnboundedValues(const QByteArray& ini, int* dropped) {
  QByteArray out;
  out.reserve(ini.size());
  int removed = 0;
  qsizetype start = 0;
  while (start < ini.size()) {
    qsizetype end = start;
    while (end < ini.size() && ini[end] != '\n' && ini[end] != '\r') ++end;
    const QByteArray line = ini.mid(start, end - start);
    bool keep = true;
    // A line that ends in a backslash continues on the next one; dropped, the
    // next line stands alone.
    if (line.endsWith('\\')) keep = false;
    const qsizetype equals = line.indexOf('=');
    if (keep && equals >= 0) {
      const QByteArray value = line.mid(equals + 1).trimmed();
      keep = !MayHoldSerialisedValue(value) || IsSerialisedPoint(value);
    }
    if (keep) out += line;
    else ++removed;
    if (end < ini.size()) out += ini[end];
    start = end + 1;
  }
  if (dropped) *dropped = removed;
  return out;
}
