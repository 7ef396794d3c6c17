#pragma once
// The version file the update check fetches (INI, keys in the general
// section, each named by the program's prefix, "Vexo Pro"): the newest
// version, the page about it, the news texts of the user's language and
// three links. Its bytes come from the network: the links are kept only as
// http or https addresses.

#include <QString>

struct SVersionFile {
  bool bNamesVersion = false;  // the file holds the major number at all
  int iMajor = 0, iMinor = 0, iBuild = 0;
  QString strPage;  // the new version's page
  QString strNews, strForcedNews;
  int iForcedNewsHours = 24;
  QString strYoutubeLink, strVideoLink, strNewsletterLink;
  // (major x 1000 + minor) x 100000 + build
  qint64 number() const { return (qint64(iMajor) * 1000 + iMinor) * 100000 + iBuild; }
};

// Reads the file at `path` (nothing when there is none) for the prefix and
// the locale ("de_DE", "fr_FR"; any other reads the "_en_GB" keys).
SVersionFile ReadVersionFile(const QString& path, const QString& prefix, const QString& locale);
