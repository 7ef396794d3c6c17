#include "links/version_file.h"

#include <QFileInfo>
#include <QSettings>

#include "core/settings_file.h"
#include "runtime/product_info.h"

SVersionFile ReadVersionFile(const QString& path, const QString& prefix, const QString& locale) {
  SVersionFile v;
  if (!QFileInfo(path).isFile()) return v;
  CReadOnlySettings ini(path);
  const QString L = locale == QLatin1String("de_DE")   ? QStringLiteral("_de_DE")
                    : locale == QLatin1String("fr_FR") ? QStringLiteral("_fr_FR")
                                                       : QStringLiteral("_en_GB");
  // Only a file that names the newest version tells whether this one is.
  v.bNamesVersion = ini.contains(prefix + QStringLiteral("_major"));
  v.iMajor = ini.value(prefix + QStringLiteral("_major"), 0).toInt();
  v.iMinor = ini.value(prefix + QStringLiteral("_minor"), 0).toInt();
  v.iBuild = ini.value(prefix + QStringLiteral("_build"), 0).toInt();
  v.strPage = WebAddressOrEmpty(ini.value(prefix + QStringLiteral("_win_url")).toString());
  v.strNews = ini.value(prefix + L).toString();
  v.strForcedNews = ini.value(prefix + QStringLiteral("_forced") + L).toString();
  if (ini.contains(prefix + QStringLiteral("_forced_hours")))
    v.iForcedNewsHours = ini.value(prefix + QStringLiteral("_forced_hours")).toInt();
  const QString youtube = QStringLiteral("Youtubelink") +
                          (locale == QLatin1String("de_DE") ? QStringLiteral("_de_DE") : QStringLiteral("_en_GB"));
  v.strYoutubeLink = WebAddressOrEmpty(ini.value(youtube).toString());
  v.strVideoLink = WebAddressOrEmpty(ini.value(prefix + QStringLiteral("_videolink") + L).toString());
  v.strNewsletterLink = WebAddressOrEmpty(ini.value(prefix + QStringLiteral("_newsletter") + L).toString());
  return v;
}
