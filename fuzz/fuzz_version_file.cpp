// The version file the update check fetches: any bytes as versiondownload.ini,
// read for each language; the links it gives are web addresses or nothing.
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "fuzz_support.h"
#include "links/version_file.h"

namespace {
bool WebOrEmpty(const QString& link) {
  return link.isEmpty() || link.startsWith(QLatin1String("http://")) || link.startsWith(QLatin1String("https://"));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vexo_fuzz::EnsureCoreApplication();
  const QString path = vexo_fuzz::Home() + QStringLiteral("/versiondownload.ini");
  if (!vexo_fuzz::WriteFile(path, data, size)) return 0;
  for (const char* locale : {"de_DE", "fr_FR", "en_GB"}) {
    const SVersionFile v = ReadVersionFile(path, QStringLiteral("Vexo Pro"), QLatin1String(locale));
    for (const QString* link : {&v.strPage, &v.strYoutubeLink, &v.strVideoLink, &v.strNewsletterLink})
      if (!WebOrEmpty(*link)) __builtin_trap();
    (void)v.number();
  }
  return 0;
}
