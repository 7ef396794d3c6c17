#pragma once
// Writing a file whole or not at all: every file the program writes for the
// user (settings, presets, networks, profiles, registries) is committed here.
//
// A commit writes into a private temporary beside the target (mode 0600 while
// it is written, so no other user reads a half-written file), checks every
// write, flushes and syncs it, closes it (a close can report a late write
// error) and replaces the target with one rename, then syncs the folder. Up to
// the rename the previous file stays as it was; afterwards the new one is in
// place. A failure removes the temporary and says why.
//
// The temporary is named "." + the file's name + ".vexo-" + six characters
// and stays locked while its commit runs; a killed process leaves it
// unlocked, and the next commit of the same file removes it.

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <functional>
#include <memory>

class QTemporaryDir;

// The file-system steps of a commit, in order. Tests fail them in turn.
enum class ECommitStep { eCreate, eWrite, eSync, eClose, eRename, eSyncFolder };

// What the test seam does at a step: nothing, fail it with an error, fail it
// as a full disk does, or stop as a killed process would (the temporary stays
// where it is and the call returns false). These act before the step's
// system call. eRefused lets the call run and then answers as a failing
// device does (EIO), so that the commit's own handling of the system's
// answer runs.
enum class ECommitFault { eNone, eError, eNoSpace, eKill, eRefused };

// The test seam: asked before every file-system step of every commit with the
// step and the target's path. An empty function removes it.
void SetCommitFaultHook(std::function<ECommitFault(ECommitStep step, const QString& target)> hook);

// One commit of one file, written in pieces (so large files are not held twice
// in memory). Destroyed without a successful commit(), it removes its temporary.
class CFileCommit {
 public:
  explicit CFileCommit(const QString& path);
  ~CFileCommit();
  CFileCommit(const CFileCommit&) = delete;
  CFileCommit& operator=(const CFileCommit&) = delete;

  // Creates the temporary; false when the folder does not take it.
  bool open();
  // Appends bytes; after the first failure every later call fails too.
  bool write(const void* data, qint64 bytes);
  bool write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }
  // Moves the write position (for writers that fill in what they wrote
  // before); the size and the position, -1 when there is no temporary.
  bool seek(qint64 pos);
  qint64 pos() const;
  qint64 size() const;
  // Asks the system to start storing the bytes written so far, without
  // waiting: a large file's commit then has less left to sync. What the
  // commit guarantees stays the same.
  void startWriteback();
  // Syncs, closes and renames; true when the new file is in place.
  bool commit();
  // Removes the temporary; the target stays as it was.
  void cancel();

  // Why the last step failed, for a message ("No space left on device", …).
  QString errorString() const { return m_strError; }
  // True when the failure was a full disk or a quota.
  bool noSpace() const { return m_bNoSpace; }
  // The system's error number of the failure (ENOSPC, EACCES, …), 0 when
  // there was none or the commit was stopped.
  int errorNumber() const { return m_iErrorNumber; }
  const QString& path() const { return m_strPath; }

 private:
  bool step(ECommitStep s, bool* refuse = nullptr);
  bool failWith(int error, const char* what);

  QString m_strPath;
  QString m_strTemporary;
  QString m_strError;
  int m_iFd = -1;
  int m_iLockFd = -1;  // holds the temporary's lock from creation to rename
  int m_iErrorNumber = 0;
  bool m_bFailed = false;
  bool m_bNoSpace = false;
  bool m_bKilled = false;
  bool m_bDone = false;
};

// Removes the temporaries that killed commits left in `folder`: of the file
// `fileName`, or of every file when it is empty. Only the program's own
// temporaries (named as above) that no running commit holds are removed;
// links are never followed. Returns how many went.
int RemoveStaleCommitTemporaries(const QString& folder, const QString& fileName);
// The same in `root` and every folder below it (links to folders are not entered).
int RemoveStaleCommitTemporariesBelow(const QString& root);

// Writes `bytes` as `path` in one commit; *error receives the reason of a
// failure, *errorNumber the system's error number (0 when none is known).
bool CommitFile(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                int* errorNumber = nullptr);

// Fills a settings object on a private temporary file and, once that is
// complete, commits its bytes as `path` (above). On failure the previous file
// stays as it was, and no unsaved value lingers in the settings class's
// per-file cache of `path` to be read back later as if stored.
bool WriteSettingsFile(const QString& path, const std::function<void(QSettings&)>& fill, QString* error = nullptr);

// As WriteSettingsFile, starting from the keys `path` holds now: for writers
// that change some keys of a file and keep the others. A missing folder of
// `path` is created (the other writers leave that to their callers).
bool UpdateSettingsFile(const QString& path, const std::function<void(QSettings&)>& change,
                        QString* error = nullptr);

// The bytes a settings object writes for `fill`, or an empty array when the
// settings class fails (for writers that commit more than one file at once).
QByteArray SettingsFileBytes(const std::function<void(QSettings&)>& fill, QString* error = nullptr);

// Settings files from outside (imported exchange files) may hold serialised
// values ("@Variant(…)") whose counts make the settings class reserve far more
// memory than the file holds before it reads one entry. Returns the file with
// every line dropped whose value could become such a value, except points
// (a fixed size, nothing reserved); a dropped key reads as missing.
// *dropped receives the number of lines dropped.
QByteArray WithoutUnboundedValues(const QByteArray& ini, int* dropped = nullptr);

// Reading settings files. The settings class turns a value spelt
// "@Variant(…)" or "@DateTime(…)" into a value by deserialising its bytes,
// and for lists it reserves room for the count those bytes claim before it
// reads one entry: a few bytes can make it ask for many gigabytes. Every
// settings file the program reads goes through CReadOnlySettings, which hands
// the settings class only values that cannot do that.

// True when `data` (the bytes of such a value, read by a stream of the given
// version) holds only known value types, nested at most a few levels, and
// every count it holds is matched by the entries that follow it.
bool SerialisedValueFits(const QByteArray& data, int streamVersion);

// The file's bytes without the entries whose values would be deserialised
// and do not fit (above); such a key reads as missing, the rest of the file
// as it was. Lines are read as the settings class reads them (quotes and
// escapes span lines). *dropped receives the number of entries dropped.
QByteArray WithBoundedValues(const QByteArray& ini, int* dropped = nullptr);

namespace settings_file_detail {
// Holds the copy a bounded read works on, made before the settings object.
struct SBoundedCopy {
  explicit SBoundedCopy(const QString& path);
  ~SBoundedCopy();
  QString m_strReadPath;
  std::unique_ptr<QTemporaryDir> m_pCopyFolder;
  int m_iDropped = 0;
};
}  // namespace settings_file_detail

// A settings file opened for reading. When the file holds values that do not
// fit, the settings object reads a private copy without them (a missing key);
// otherwise it reads the file itself. Not for writing: values set on it may go
// to the copy.
class CReadOnlySettings : private settings_file_detail::SBoundedCopy, public QSettings {
 public:
  explicit CReadOnlySettings(const QString& path);
  // The number of entries left out.
  int droppedValues() const { return m_iDropped; }
};
