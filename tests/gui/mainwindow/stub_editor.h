#pragma once
// The stand-in editor (it records its arguments, one start after another,
// into the file VEXO_RECORD_ARGUMENTS names) and the waits for its starts.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringList>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mwtest {

// The recorded starts of the stand-in editor: one list of arguments each.
inline QList<QStringList> ReadStarts(const QString& record) {
  QFile f(record);
  QList<QStringList> starts;
  if (!f.open(QIODevice::ReadOnly)) return starts;
  QStringList current;
  for (const QByteArray& line : f.readAll().split('\n')) {
    if (line == "--") {
      starts << current;
      current.clear();
    } else if (!line.isEmpty()) {
      current << QString::fromLocal8Bit(line);
    }
  }
  return starts;
}

// The window starts the editor detached: its child starts the editor and
// ends at once. The fixture makes the test process the subreaper of its
// descendants, so every editor it started is a child of the test process by
// the time the start returns, and the test can wait for its end.
inline void WaitForEditors() {
  const QString comm = QFileInfo(QStringLiteral(VEXO_RECORD_ARGUMENTS)).fileName().left(15);
  for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    bool number = false;
    const pid_t pid = pid_t(entry.toInt(&number));
    if (!number) continue;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
    if (!stat.open(QIODevice::ReadOnly)) continue;
    // "pid (comm) state ppid ...": the name may hold spaces, the last ')' ends it.
    const QByteArray line = stat.readAll();
    const qsizetype open = line.indexOf('('), close = line.lastIndexOf(')');
    if (open < 0 || close < open) continue;
    const QList<QByteArray> rest = line.mid(close + 2).split(' ');
    if (rest.size() < 2 || rest[1].toInt() != int(getpid())) continue;
    if (QString::fromLocal8Bit(line.mid(open + 1, close - open - 1)) != comm) continue;
    waitpid(pid, nullptr, 0);
  }
}

// The editor starts so far, each one finished.
inline QList<QStringList> FinishedStarts(const QString& record) {
  WaitForEditors();
  return ReadStarts(record);
}

// While it lives, the stand-in records into `record` and the test process
// is the subreaper of the editors the code under test starts.
class CStubEditor {
 public:
  explicit CStubEditor(const QString& record) : m_record(record) {
    qputenv("VEXO_RECORD_ARGUMENTS", QFile::encodeName(record));
    m_bReaper = prctl(PR_SET_CHILD_SUBREAPER, 1) == 0;
  }
  ~CStubEditor() {
    WaitForEditors();
    prctl(PR_SET_CHILD_SUBREAPER, 0);
    qunsetenv("VEXO_RECORD_ARGUMENTS");
  }
  CStubEditor(const CStubEditor&) = delete;
  CStubEditor& operator=(const CStubEditor&) = delete;
  bool ready() const { return m_bReaper; }
  static QString program() { return QStringLiteral(VEXO_RECORD_ARGUMENTS); }
  // The starts so far, each one finished.
  QList<QStringList> starts() const { return FinishedStarts(m_record); }

 private:
  QString m_record;
  bool m_bReaper = false;
};

}  // namespace mwtest
