#include "core/settings_file.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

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

// The temporary of a commit: "." + the file's name + this mark + six
// characters, so that leftovers of a killed write are known as the program's own.
constexpr char kTemporaryMark[] = ".vexo-";
constexpr int kTemporaryRandom = 6;

bool IsTemporaryTail(const char* tail) {
  int n = 0;
  for (; tail[n]; ++n)
    if (n >= kTemporaryRandom || !std::isalnum(static_cast<unsigned char>(tail[n]))) return false;
  return n == kTemporaryRandom;
}

// True when `name` is a commit's temporary; *target receives the name of the
// file it was to become.
bool IsTemporaryName(const char* name, std::string* target) {
  if (name[0] != '.') return false;
  const char* mark = std::strstr(name + 1, kTemporaryMark);
  // The last mark in the name is the one the commit added.
  for (const char* next = mark; next; next = std::strstr(next + 1, kTemporaryMark)) mark = next;
  if (!mark || mark == name + 1 || !IsTemporaryTail(mark + sizeof(kTemporaryMark) - 1)) return false;
  if (target) target->assign(name + 1, size_t(mark - name - 1));
  return true;
}

// Removes the temporary `name` of `folderFd` when it is a file that no
// running commit holds: a commit keeps its temporary locked from creation to
// rename, and a killed process's lock is gone with it.
bool RemoveWhenStale(int folderFd, const char* name) {
  const int fd = ::openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  bool removed = false;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
    removed = ::unlinkat(folderFd, name, 0) == 0;
  ::close(fd);
  return removed;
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
  if (m_iLockFd >= 0) ::close(m_iLockFd);
}

bool CFileCommit::failWith(int error, const char* what) {
  m_bFailed = true;
  m_iErrorNumber = error;
  m_bNoSpace = error == ENOSPC || error == EDQUOT;
  m_strError =
      QStringLiteral("%1: %2").arg(QString::fromLatin1(what), QString::fromLocal8Bit(std::strerror(error)));
  return false;
}

// Asks the test seam; an injected fault fails the step as the system would.
// *refuse becomes true when the step's call is to run and then fail.
bool CFileCommit::step(ECommitStep s, bool* refuse) {
  if (refuse) *refuse = false;
  if (m_bKilled) return false;
  const ECommitFault fault = FaultHook() ? FaultHook()(s, m_strPath) : ECommitFault::eNone;
  switch (fault) {
    case ECommitFault::eNone: return true;
    case ECommitFault::eRefused:
      if (refuse) *refuse = true;
      return true;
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
  bool refuse = false;
  if (!step(ECommitStep::eCreate, &refuse)) return false;
  if (QFileInfo(m_strPath).isDir()) return failWith(EISDIR, "cannot replace a folder");
  const QFileInfo info(m_strPath);
  // What a killed earlier write of this file left goes first.
  RemoveStaleCommitTemporaries(info.absolutePath(), info.fileName());
  QByteArray name = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName()) +
                    kTemporaryMark + QByteArray(kTemporaryRandom, 'X');
  // mkostemp creates the file with mode 0600.
  m_iFd = ::mkostemp(name.data(), O_CLOEXEC);
  if (refuse && m_iFd >= 0) {
    // The file exists, but the answer is a failure: it stays as a leftover.
    ::close(m_iFd);
    m_iFd = -1;
    errno = EIO;
  }
  if (m_iFd < 0) return failWith(errno, "cannot create a temporary file");
  m_strTemporary = QFile::decodeName(name);
  // Held until the rename: a temporary nobody holds is a leftover. The lock
  // is taken on a second, read-only opening, so it outlives the close before
  // the rename and keeps nothing open for writing.
  m_iLockFd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
  if (m_iLockFd >= 0 && ::flock(m_iLockFd, LOCK_EX | LOCK_NB) != 0) {
    ::close(m_iLockFd);
    m_iLockFd = -1;
  }
  return true;
}

bool CFileCommit::write(const void* data, qint64 bytes) {
  if (m_bFailed || m_iFd < 0) return false;
  if (bytes <= 0) return true;
  bool refuse = false;
  if (!step(ECommitStep::eWrite, &refuse)) return false;
  const char* p = static_cast<const char*>(data);
  while (bytes > 0) {
    ssize_t n = ::write(m_iFd, p, size_t(std::min<qint64>(bytes, qint64(1) << 30)));
    if (refuse) {
      n = -1;
      errno = EIO;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return failWith(n < 0 ? errno : ENOSPC, "cannot write");
    p += n;
    bytes -= n;
  }
  return true;
}

bool CFileCommit::seek(qint64 pos) {
  if (m_bFailed || m_iFd < 0) return false;
  if (pos < 0 || ::lseek(m_iFd, off_t(pos), SEEK_SET) < 0)
    return failWith(pos < 0 ? EINVAL : errno, "cannot seek");
  return true;
}

qint64 CFileCommit::pos() const { return m_iFd < 0 ? -1 : qint64(::lseek(m_iFd, 0, SEEK_CUR)); }

qint64 CFileCommit::size() const {
  struct stat info {};
  return m_iFd < 0 || ::fstat(m_iFd, &info) != 0 ? -1 : qint64(info.st_size);
}

void CFileCommit::startWriteback() {
  if (!m_bFailed && m_iFd >= 0) ::sync_file_range(m_iFd, 0, 0, SYNC_FILE_RANGE_WRITE);
}

bool CFileCommit::commit() {
  if (m_bFailed || m_iFd < 0 || m_bDone) return false;
  bool refuse = false;
  if (!step(ECommitStep::eSync, &refuse)) return false;
  if (::fsync(m_iFd) != 0 || (refuse && (errno = EIO))) return failWith(errno, "cannot sync");
  // The file keeps the permissions of the one it replaces.
  struct stat old {};
  const QByteArray target = QFile::encodeName(m_strPath);
  ::fchmod(m_iFd, ::stat(target.constData(), &old) == 0 ? (old.st_mode & 07777) : NewFileMode());
  if (!step(ECommitStep::eClose, &refuse)) return false;
  const int fd = m_iFd;
  m_iFd = -1;
  if (::close(fd) != 0 || (refuse && (errno = EIO))) return failWith(errno, "cannot close");
  if (!step(ECommitStep::eRename, &refuse)) return false;
  if (std::rename(QFile::encodeName(m_strTemporary).constData(), target.constData()) != 0 ||
      (refuse && (errno = EIO)))
    return failWith(errno, "cannot replace the file");
  m_bDone = true;
  m_strTemporary.clear();
  if (m_iLockFd >= 0) ::close(m_iLockFd);
  m_iLockFd = -1;
  // The new file is in place; a folder that cannot be synced leaves it there.
  if (step(ECommitStep::eSyncFolder)) SyncFolder(QFileInfo(m_strPath).absolutePath());
  m_bFailed = false;
  m_bNoSpace = false;
  m_iErrorNumber = 0;
  m_strError.clear();
  return true;
}

void CFileCommit::cancel() {
  if (m_iFd >= 0) ::close(m_iFd);
  m_iFd = -1;
  if (!m_strTemporary.isEmpty()) QFile::remove(m_strTemporary);
  m_strTemporary.clear();
  if (m_iLockFd >= 0) ::close(m_iLockFd);
  m_iLockFd = -1;
  m_bFailed = true;
}

int RemoveStaleCommitTemporaries(const QString& folder, const QString& fileName) {
  const int dirFd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) return 0;
  DIR* dir = ::fdopendir(dirFd);
  if (!dir) {
    ::close(dirFd);
    return 0;
  }
  const std::string wanted = fileName.isEmpty() ? std::string() : QFile::encodeName(fileName).toStdString();
  std::vector<std::string> stale;
  std::string target;
  while (const dirent* entry = ::readdir(dir))
    if (IsTemporaryName(entry->d_name, &target) && (wanted.empty() || target == wanted))
      stale.emplace_back(entry->d_name);
  int removed = 0;
  for (const std::string& name : stale) removed += RemoveWhenStale(::dirfd(dir), name.c_str()) ? 1 : 0;
  ::closedir(dir);
  return removed;
}

int RemoveStaleCommitTemporariesBelow(const QString& root) {
  int removed = RemoveStaleCommitTemporaries(root, QString());
  // Folders only as they are: a link to a folder elsewhere is not entered.
  QDirIterator it(root, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) removed += RemoveStaleCommitTemporaries(it.next(), QString());
  return removed;
}

bool CommitFile(const QString& path, const QByteArray& bytes, QString* error, int* errorNumber) {
  CFileCommit file(path);
  const bool ok = file.open() && file.write(bytes) && file.commit();
  if (!ok && error) *error = file.errorString();
  if (errorNumber) *errorNumber = ok ? 0 : file.errorNumber();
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
  // A settings object without keys writes no file at all: an empty file.
  if (keys == 0 && !written.exists()) return QByteArray("", 0);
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
          const CReadOnlySettings old(path);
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
  // What spans lines (quoted text) is left to the reading of whole lines.
  int spanning = 0;
  out = WithBoundedValues(out, &spanning);
  if (dropped) *dropped = removed + spanning;
  return out;
}

// ---------------------------------------------------------------------------
// Reading settings files within what their bytes hold.

namespace {

constexpr int kQt40 = 7;   // the stream version of "@Variant(…)"
constexpr int kQt56 = 17;  // the stream version of "@DateTime(…)"
constexpr int kMaxNesting = 16;

// Walks a serialised value as the settings class's stream reads it, without
// building it: every count must be followed by its entries.
class CValueWalk {
 public:
  CValueWalk(const QByteArray& data, int version) : m_data(data), m_iVersion(version) {}

  bool variant(int depth) {
    if (depth > kMaxNesting) return false;
    quint32 type = 0;
    if (!u32(type)) return false;
    if (m_iVersion >= kQt56 && !skip(1)) return false;  // the null flag
    return value(type, depth);
  }

 private:
  bool skip(qint64 bytes) {
    if (bytes < 0 || bytes > m_data.size() - m_iPos) return false;
    m_iPos += bytes;
    return true;
  }
  bool u32(quint32& v) {
    if (m_data.size() - m_iPos < 4) return false;
    const auto* p = reinterpret_cast<const uchar*>(m_data.constData() + m_iPos);
    v = (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
    m_iPos += 4;
    return true;
  }
  // A string or a byte array: a byte count (all ones for a null one), then the bytes.
  bool bytes() {
    quint32 n = 0;
    return u32(n) && (n == 0xffffffffu || skip(n));
  }
  // A count, then that many entries; an entry takes at least one byte, so a
  // count larger than the bytes left is refused before any entry is walked.
  template <class F>
  bool entries(F entry) {
    quint32 n = 0;
    if (!u32(n) || n > quint32(m_data.size() - m_iPos)) return false;
    for (quint32 i = 0; i < n; ++i)
      if (!entry()) return false;
    return true;
  }
  bool date() { return skip(m_iVersion >= kQt56 ? 8 : 4); }
  bool dateTime() {
    if (!date() || !skip(4)) return false;  // the day, the time of day
    if (m_iPos >= m_data.size()) return false;
    const char spec = m_data[m_iPos++];
    if (m_iVersion < kQt56) return true;
    if (spec == 2) return skip(4);  // an offset from UTC
    if (spec != 3) return true;
    // A time zone: its name, and for a zone of its own the fields after it.
    const qsizetype at = m_iPos;
    if (!bytes()) return false;
    static const QByteArray custom = QByteArray::fromRawData("\0O\0f\0f\0s\0e\0t\0F\0r\0o\0m\0U\0t\0c", 26);
    if (m_data.mid(at + 4, m_iPos - at - 4) != custom) return true;
    return bytes() && skip(4) && bytes() && bytes() && skip(4) && bytes();
  }

  bool value(quint32 type, int depth) {
    const bool qt4 = m_iVersion < kQt56;
    switch (type) {
      case 0: return bytes();  // no value: a string follows
      case 1: return skip(1);  // bool
      case 2:
      case 3: return skip(4);  // int, uint
      case 4:
      case 5:
      case 6: return skip(8);  // 64-bit integers, double
      case 7: return skip(2);  // a character
      case 8:                  // a map or a hash of values by name
      case 28: return entries([&] { return bytes() && variant(depth + 1); });
      case 9: return entries([&] { return variant(depth + 1); });  // a list of values
      case 10:                                                     // string, byte array, URL, locale name
      case 12:
      case 17:
      case 18: return bytes();
      case 11:  // a string list, a byte array list
      case 49: return entries([&] { return bytes(); });
      case 13: {  // a bit array: a bit count, then the bytes
        quint32 bits = 0;
        return u32(bits) && skip((qint64(bits) + 7) / 8);
      }
      case 14: return date();
      case 15: return skip(4);  // a time of day
      case 16: return dateTime();
      case 19:  // rectangle, line
      case 23: return skip(16);
      case 20:  // their floating-point forms
      case 24: return skip(32);
      case 21:  // size, point
      case 25: return skip(8);
      case 22:  // their floating-point forms
      case 26: return skip(16);
      case 30: return skip(16);  // a UUID
      case 33:                   // short, unsigned short
      case 36: return skip(2);
      case 34:  // char, unsigned char, signed char
      case 37:
      case 40: return skip(1);
      case 38: return skip(qt4 ? 4 : 8);                 // float (written as a double since 4.6)
      case 67: return skip(11);                          // a colour: its spec, then five 16-bit fields
      case 71: return entries([&] { return skip(8); });  // a polygon of points
      default: break;
    }
    if (!qt4) return false;
    // The older stream numbers the small scalar types 97 higher.
    switch (type) {
      case 130:
      case 133: return skip(2);
      case 131:
      case 134: return skip(1);
      case 135: return skip(4);
      default: return false;
    }
  }

  const QByteArray& m_data;
  const int m_iVersion;
  qsizetype m_iPos = 0;
};

// What the settings class counts as space and as the end of a token.
bool IniSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IniSpecial(char c) { return c == '\n' || c == '\r' || c == '"' || c == ';' || c == '=' || c == '\\'; }

// One logical line from `pos`, as the settings class splits a file: quoted
// text and an escaped line break continue it, a ';' at its start makes it a
// comment. False at the end of the data.
bool ReadIniLine(const QByteArray& data, qsizetype& pos, qsizetype& lineStart, qsizetype& lineLen,
                 qsizetype& equalsPos) {
  const qsizetype size = data.size();
  bool inQuotes = false;
  equalsPos = -1;
  lineStart = pos;
  while (lineStart < size && IniSpace(data[lineStart])) ++lineStart;
  qsizetype i = lineStart;
  while (i < size) {
    char ch = data[i];
    while (!IniSpecial(ch)) {
      if (++i == size) goto done;
      ch = data[i];
    }
    ++i;
    if (ch == '=') {
      if (!inQuotes && equalsPos == -1) equalsPos = i - 1;
    } else if (ch == '\n' || ch == '\r') {
      if (i == lineStart + 1) {
        ++lineStart;
      } else if (!inQuotes) {
        --i;
        goto done;
      }
    } else if (ch == '\\') {
      if (i < size) {
        const char c = data[i++];
        if (i < size) {
          const char c2 = data[i];
          if ((c == '\n' && c2 == '\r') || (c == '\r' && c2 == '\n')) ++i;
        }
      }
    } else if (ch == '"') {
      inQuotes = !inQuotes;
    } else {  // ';'
      if (i == lineStart + 1) {
        while (i < size && data[i] != '\n' && data[i] != '\r') ++i;
        while (i < size && IniSpace(data[i])) ++i;
        lineStart = i;
      } else if (!inQuotes) {
        --i;
        goto done;
      }
    }
  }
done:
  pos = i;
  lineLen = i - lineStart;
  return lineLen > 0;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A value's text as the settings class unescapes it: the strings of a list
// (split at commas outside quotes), or one string.
QStringList UnescapedValues(const QByteArray& str) {
  static const char escapes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                                    {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
  QStringList list;
  QString current;
  bool inQuotes = false;
  bool quoted = false;
  bool chopAtEnd = true;  // a value ending inside an escape keeps its spaces
  QStringDecoder fromUtf8(QStringDecoder::Utf8);
  qsizetype i = 0;
  qsizetype chopLimit = 0;
  const qsizetype size = str.size();
  // Trailing spaces of an unquoted entry go, up to the last escape.
  const auto chop = [&] {
    qsizetype n = current.size();
    while (n > chopLimit && (current[n - 1] == u' ' || current[n - 1] == u'\t')) --n;
    current.truncate(n);
  };
  const auto skipSpaces = [&] {
    while (i < size && (str[i] == ' ' || str[i] == '\t')) ++i;
  };
  skipSpaces();
  chopLimit = current.size();
  while (i < size) {
    const char c = str[i];
    if (c == '\\') {
      ++i;
      if (i >= size) {
        chopAtEnd = false;
        break;
      }
      const char e = str[i++];
      bool single = false;
      for (const auto& escape : escapes) {
        if (e == escape[0]) {
          current += QLatin1Char(escape[1]);
          single = true;
          break;
        }
      }
      if (single) {
        chopLimit = current.size();
        continue;
      }
      if (e == 'x' || (e >= '0' && e <= '7')) {
        const bool hex = e == 'x';
        char16_t code = hex ? 0 : char16_t(e - '0');
        if (hex && i >= size) {
          chopAtEnd = false;
          break;
        }
        if (hex && HexDigit(str[i]) < 0) {
          chopLimit = current.size();
          continue;  // "\x" without a digit stands for nothing
        }
        while (i < size) {
          const int d = hex ? HexDigit(str[i]) : (str[i] >= '0' && str[i] <= '7' ? str[i] - '0' : -1);
          if (d < 0) break;
          code = char16_t((code << (hex ? 4 : 3)) + d);
          ++i;
        }
        current += QChar(code);
        if (i >= size) chopAtEnd = false;
        chopLimit = current.size();
        continue;
      }
      if ((e == '\n' || e == '\r') && i < size) {
        const char e2 = str[i];
        if ((e2 == '\n' || e2 == '\r') && e2 != e) ++i;
      }
      chopLimit = current.size();
      continue;
    }
    if (c == '"') {
      ++i;
      quoted = true;
      inQuotes = !inQuotes;
      if (!inQuotes) {
        skipSpaces();
        chopLimit = current.size();
      }
      continue;
    }
    if (c == ',' && !inQuotes) {
      if (!quoted) chop();
      list.append(current);
      current.clear();
      quoted = false;
      ++i;
      skipSpaces();
      chopLimit = current.size();
      continue;
    }
    qsizetype j = i + 1;
    while (j < size && str[j] != '\\' && str[j] != '"' && str[j] != ',') ++j;
    current += fromUtf8(QByteArrayView(str.constData() + i, j - i));
    i = j;
  }
  if (!quoted && chopAtEnd) chop();
  list.append(current);
  return list;
}

// True when the settings class would read `text` into a value whose
// serialised bytes do not fit.
bool UnboundedValue(const QString& text) {
  if (!text.startsWith(u'@') || !text.endsWith(u')')) return false;
  int version = 0;
  qsizetype offset = 0;
  if (text.startsWith(QLatin1String("@Variant("))) {
    version = kQt40;
    offset = 9;
  } else if (text.startsWith(QLatin1String("@DateTime("))) {
    version = kQt56;
    offset = 10;
  } else {
    return false;
  }
  return !SerialisedValueFits(text.mid(offset, text.size() - offset - 1).toLatin1(), version);
}

}  // namespace

bool SerialisedValueFits(const QByteArray& data, int streamVersion) {
  return CValueWalk(data, streamVersion).variant(0);
}

QByteArray WithBoundedValues(const QByteArray& ini, int* dropped) {
  int removed = 0;
  QByteArray out;
  qsizetype copied = 0;  // bytes of `ini` up to here are in `out`
  // The settings class skips a byte-order mark before it reads lines.
  qsizetype pos = ini.startsWith("\xef\xbb\xbf") ? 3 : 0;
  qsizetype lineStart = 0;
  qsizetype lineLen = 0;
  qsizetype equalsPos = -1;
  while (ReadIniLine(ini, pos, lineStart, lineLen, equalsPos)) {
    if (equalsPos < 0 || ini[lineStart] == '[') continue;
    const QByteArray raw = ini.mid(equalsPos + 1, lineStart + lineLen - equalsPos - 1);
    // Only an '@' or an escape can start a serialised value.
    if (!raw.contains('@') && !raw.contains('\\')) continue;
    bool unbounded = false;
    for (const QString& text : UnescapedValues(raw.trimmed())) unbounded = unbounded || UnboundedValue(text);
    if (!unbounded) continue;
    // The line's bytes go; what ends it (a line break, a ';') stays, so the
    // lines after it read as before.
    out += ini.mid(copied, lineStart - copied);
    copied = lineStart + lineLen;
    ++removed;
  }
  if (dropped) *dropped = removed;
  if (removed == 0) return ini;
  out += ini.mid(copied);
  return out;
}

namespace settings_file_detail {

SBoundedCopy::SBoundedCopy(const QString& path) : m_strReadPath(path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return;
  const QByteArray bytes = file.readAll();
  file.close();
  const QByteArray bounded = WithBoundedValues(bytes, &m_iDropped);
  if (m_iDropped == 0) return;
  m_pCopyFolder = std::make_unique<QTemporaryDir>();
  const QString copy = m_pCopyFolder->isValid() ? m_pCopyFolder->filePath(QStringLiteral("settings.ini"))
                                                : QStringLiteral("/nonexistent/settings.ini");
  QFile written(copy);
  if (written.open(QIODevice::WriteOnly) && written.write(bounded) == bounded.size() && written.flush()) {
    m_strReadPath = copy;
    return;
  }
  // Without a copy nothing of the file is read: a name that holds no file.
  written.remove();
  m_strReadPath = copy;
}

SBoundedCopy::~SBoundedCopy() = default;

}  // namespace settings_file_detail

CReadOnlySettings::CReadOnlySettings(const QString& path)
    : SBoundedCopy(path), QSettings(m_strReadPath, QSettings::IniFormat) {}
