#pragma once
// Helpers for running the probe program as a real process: a folder with a
// copy of the probe, and a folder that stands in for the system's runtime
// (found first through LD_LIBRARY_PATH).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

enum class ProbeRuntime {
  System,         // the machine's own runtime
  Fake,           // the failure-injecting stand-in
  NoPlatformIDs,  // a runtime without clGetPlatformIDs
  Missing,        // no loadable runtime at all
};

// Copies the probe into `dir` and returns the folder.
inline QString CopyProbeInto(const QTemporaryDir& dir) {
  const QString target = dir.filePath(QStringLiteral("devprobe"));
  QFile::remove(target);
  QFile::copy(QStringLiteral(VEXO_DEVPROBE), target);
  QFile::setPermissions(target, QFile::permissions(QStringLiteral(VEXO_DEVPROBE)));
  return dir.path();
}

// Fills `dir` with the runtime of `kind` under the names the probe loads and
// returns the value for LD_LIBRARY_PATH (empty for the system runtime).
inline QByteArray PrepareRuntimeFolder(const QTemporaryDir& dir, ProbeRuntime kind) {
  const QStringList names = {QStringLiteral("libOpenCL.so"), QStringLiteral("libOpenCL.so.1")};
  switch (kind) {
    case ProbeRuntime::System: return QByteArray();
    case ProbeRuntime::Fake: QFile::copy(QStringLiteral(VEXO_FAKE_OPENCL), dir.filePath(names[0])); break;
    case ProbeRuntime::NoPlatformIDs:
      QFile::copy(QStringLiteral(VEXO_FAKE_OPENCL_NOPLATFORMIDS), dir.filePath(names[0]));
      break;
    case ProbeRuntime::Missing:
      // Files that are no libraries stop the search before the system's.
      for (const QString& name : names) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::WriteOnly)) f.write("not a library");
      }
      break;
  }
  return QFile::encodeName(dir.path());
}

// Sets (or, with an empty value, removes) an environment variable for the
// scope of the object; child processes inherit it.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const QByteArray& value)
      : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
    if (value.isEmpty()) qunsetenv(name);
    else qputenv(name, value);
  }
  ~ScopedEnv() {
    if (m_had) qputenv(m_name, m_old);
    else qunsetenv(m_name);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* m_name;
  bool m_had;
  QByteArray m_old;
};
