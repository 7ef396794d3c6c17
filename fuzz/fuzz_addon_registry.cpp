// Add-on descriptions and file lists in the user's Addons folder: the input
// is split into one description and one file list; the start-up cleaning and
// loading read them, the information text is built, and a removal runs. No
// file outside the Addons folder may disappear.
#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>

#include "content/addons.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vexo_fuzz::EnsureCoreApplication();
  const QString user = vexo_fuzz::Home() + QStringLiteral("/");
  const QString addons = user + QStringLiteral("Addons/");
  QDir().mkpath(addons + QStringLiteral("textures"));
  const QString sentinel = user + QStringLiteral("sentinel.txt");
  if (!QFile::exists(sentinel) && !vexo_fuzz::WriteFile(sentinel, reinterpret_cast<const uint8_t*>("s"), 1))
    return 0;
  const size_t cut = size / 2;
  if (!vexo_fuzz::WriteFile(addons + QStringLiteral("Fuzz.luaddon"), data, cut)) return 0;
  if (!vexo_fuzz::WriteFile(addons + QStringLiteral("Fuzz.ini"), data + cut, size - cut)) return 0;

  CAddonManager manager(user, [](const QString&) {});
  manager.removeUnusedAddonFiles();
  manager.loadAddons();
  for (const SAddonInfo& a : manager.table())
    if ((a.loaded && a.state != 0) || a.state < 0 || a.state > 2) __builtin_trap();
  (void)manager.infoText();
  (void)manager.enabledFamilies();
  manager.removeAddon(addons + QStringLiteral("Fuzz.luaddon"));
  if (!QFile::exists(sentinel)) __builtin_trap();

  SAddonInfo info;
  ReadAddonIni(addons + QStringLiteral("Fuzz.luaddon"), info);
  (void)AddonVersionNumber(info.majorversion, info.minorversion, info.buildversion);
  return 0;
}
