// The import of an add-on package: the input is the package's description
// (the paths of its definition file, preset and texture folders come from
// it) beside a fixed package; files of the user's lie outside it. The import
// must copy only from inside the package and write only inside the user's
// Addons folder.
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "content/addons.h"
#include "fuzz_support.h"

namespace {

bool Put(const QString& path, const char* text) {
  QDir().mkpath(QFileInfo(path).path());
  return QFile::exists(path) ||
         vexo_fuzz::WriteFile(path, reinterpret_cast<const uint8_t*>(text), std::strlen(text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vexo_fuzz::EnsureCoreApplication();
  const QString home = vexo_fuzz::Home() + QStringLiteral("/");
  const QString user = home + QStringLiteral("user/");
  const QString package = home + QStringLiteral("package/");
  const QString mine = home + QStringLiteral("private/");
  // The package's own files and the user's, "secret" in every one of the latter.
  if (!Put(package + QStringLiteral("xml/looks.xml"), "<operators/>") ||
      !Put(package + QStringLiteral("presets/Looks_a.ini"), "[General]") ||
      !Put(package + QStringLiteral("tex/an_stone.dat"), "texture") ||
      !Put(mine + QStringLiteral("secret.ini"), "secret") || !Put(mine + QStringLiteral("secret.dat"), "secret") ||
      !Put(mine + QStringLiteral("looks.xml"), "secret") || !Put(home + QStringLiteral("secret.ini"), "secret"))
    return 0;
  const QString description = package + QStringLiteral("Looks.luaddon");
  if (!vexo_fuzz::WriteFile(description, data, size)) return 0;

  CAddonManager manager(user, [](const QString&) {});
  (void)manager.importAddon(description);

  // Nothing of the user's was copied in, nothing outside the Addons folder written.
  QDirIterator it(home, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    if (path.startsWith(user + QStringLiteral("Addons/"))) {
      // The description's copy and the file list may hold any text.
      if (path == user + QStringLiteral("Addons/Looks.luaddon") ||
          path == user + QStringLiteral("Addons/Looks.ini"))
        continue;
      QFile f(path);
      if (f.open(QIODevice::ReadOnly) && f.readAll() == "secret") __builtin_trap();
    } else if (!path.startsWith(package) && !path.startsWith(mine) &&
               path != home + QStringLiteral("secret.ini")) {
      __builtin_trap();
    }
  }
  for (const char* name : {"secret.ini", "secret.dat", "looks.xml"})
    if (!QFile::exists(mine + QLatin1String(name))) __builtin_trap();
  QDir(user).removeRecursively();
  return 0;
}
