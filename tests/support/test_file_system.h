#pragma once
// A small file system of the test's own (a tmpfs), where the machine lets a
// test mount one (as root): filled up or remounted read-only on request, so
// that a write fails as on a full disk or a read-only folder.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sched.h>
#include <sys/mount.h>

namespace testsupport {

// Makes the mounts the calling thread and the threads it starts from now on
// make their own (a mount namespace of their own; root only): they go with
// the process however it ends. For a program's start before its threads.
inline bool UseOwnMounts() {
  return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// A 40 MB tmpfs with a home and a work folder; mounted() says whether it is.
class CTestFileSystem {
 public:
  CTestFileSystem() {
    m_bMounted = ::mount("tmpfs", root().constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=40m,mode=0700") == 0;
    if (m_bMounted) {
      QDir().mkpath(home());
      QDir().mkpath(work());
    }
  }
  ~CTestFileSystem() {
    if (m_bMounted) ::umount2(root().constData(), MNT_DETACH);
  }
  CTestFileSystem(const CTestFileSystem&) = delete;
  CTestFileSystem& operator=(const CTestFileSystem&) = delete;
  bool mounted() const { return m_bMounted; }
  QString home() const { return m_dir.path() + QStringLiteral("/home"); }
  QString work() const { return m_dir.path() + QStringLiteral("/work"); }
  bool setReadOnly(bool readOnly) {
    const unsigned long flags =
        MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? static_cast<unsigned long>(MS_RDONLY) : 0ul);
    return ::mount("tmpfs", root().constData(), "tmpfs", flags, nullptr) == 0;
  }
  // Fills the file system until not one byte more fits.
  bool fill() {
    QFile filler(m_dir.path() + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    const QByteArray block(1 << 16, 'f');
    for (qint64 chunk : {qint64(1) << 16, qint64(4096), qint64(1)})
      while (filler.write(block.constData(), chunk) == chunk) {
      }
    return true;
  }
  void clear() { QFile::remove(m_dir.path() + QStringLiteral("/filler")); }

 private:
  QByteArray root() const { return QFile::encodeName(m_dir.path()); }
  QTemporaryDir m_dir;
  bool m_bMounted = false;
};

}  // namespace testsupport
