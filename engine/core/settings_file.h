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

#include <QByteArray>
#include <QString>
#include <functional>

class QSettings;

// The file-system steps of a commit, in order. Tests fail them in turn.
enum class ECommitStep { eCreate, eWrite, eSync, eClose, eRename, eSyncFolder };

// What the test seam does at a step: nothing, fail it with an error, fail it
// as a full disk does, or stop as a killed process would (the temporary stays
// where it is and the call returns false).
enum class ECommitFault { eNone, eError, eNoSpace, eKill };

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
  const QString& path() const { return m_strPath; }

 private:
  bool step(ECommitStep s);
  bool failWith(int error, const char* what);

  QString m_strPath;
  QString m_strTemporary;
  QString m_strError;
  int m_iFd = -1;
  bool m_bFailed = false;
  bool m_bNoSpace = false;
  bool m_bKilled = false;
  bool m_bDone = false;
};

// Writes `bytes` as `path` in one commit; *error receives the reason of a failure.
bool CommitFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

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
