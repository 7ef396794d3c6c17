#include "fuzz_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace vexo_fuzz {

const QString& Home() {
  // Removed at exit, once the statics made after it (those that may write
  // below it as they go) are gone; a target that crashes leaves it.
  static QTemporaryDir* dir = [] {
    auto* d = new QTemporaryDir();
    qputenv("HOME", QFile::encodeName(d->path()));
    QDir(d->path()).mkpath(QStringLiteral("Vexo"));
    std::atexit([] { delete dir; });
    return d;
  }();
  static const QString path = dir->path();
  return path;
}

bool WriteFile(const QString& path, const uint8_t* data, size_t size) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return f.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size);
}

void EnsureCoreApplication() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "vexo_fuzz";
  static char* argv[] = {name, nullptr};
  new QCoreApplication(argc, argv);
}

}  // namespace vexo_fuzz
