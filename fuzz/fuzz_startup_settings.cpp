// The settings files a start reads: the language file, the program's
// link file with its first-start page and the start counter, and the
// user's mimeapps.list the file-type registration edits.
#include <QDir>
#include <QSettings>

#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "links/file_type_registry.h"
#include "runtime/runtime_settings.h"
#include "startup/startup_files.h"
#include "util/desktop_utils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vexo_fuzz::EnsureCoreApplication();
  const QString& home = vexo_fuzz::Home();
  const QString program = home + QStringLiteral("/program");
  QDir().mkpath(program + QStringLiteral("/settings"));
  if (!vexo_fuzz::WriteFile(CRuntimeSettings::LanguageFilePath(), data, size)) return 0;
  if (!vexo_fuzz::WriteFile(program + QStringLiteral("/settings/link_vexo.ini"), data, size)) return 0;
  if (!vexo_fuzz::WriteFile(UserFolderPath() + QStringLiteral("oem.ini"), data, size)) return 0;

  CRuntimeSettings* settings = CRuntimeSettings::Instance();
  settings->setTranslationsFolder(home + QStringLiteral("/none"));
  settings->SelectLanguage(QStringLiteral("de_AT"));
  // Whatever the file held, the saved code is a supported one.
  if (!CRuntimeSettings::SupportedLocales().contains(settings->m_strLocale)) __builtin_trap();
  CRuntimeSettings::Destroy();

  const QUrl page = CountStartAndGetFirstStartPage(program);
  if (page.isValid() && page.scheme() != QLatin1String("http") && page.scheme() != QLatin1String("https"))
    __builtin_trap();

  const QByteArray apps(reinterpret_cast<const char*>(data), qsizetype(size));
  const QByteArray edited =
      WithDefaultApplication(apps, QStringLiteral("application/x-vexo-project"), QStringLiteral("vexo.desktop"));
  // Only ever adds: what the user had stays.
  if (edited != apps && edited.size() <= apps.size()) __builtin_trap();
  return 0;
}
