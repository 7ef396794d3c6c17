#pragma once
// What the program says about itself: its name, edition and version, the
// components it is built from with their licences, and the links a packager
// sets in the link table. Texts come from the translation files where they
// hold them; a key without a translation never reaches the screen, its
// built-in text is shown instead.

#include <QString>

#include <vector>

inline constexpr int kVersionMajor = 3;
inline constexpr int kVersionMinor = 31;
inline constexpr int kVersionBuild = 4132;
// (major x 1000 + minor) x 100000 + build, the number the version file is
// compared with.
inline constexpr qint64 kVersionNumber = (qint64(kVersionMajor) * 1000 + kVersionMinor) * 100000 + kVersionBuild;

// The translation of `key` in `context`, or `fallback` when the loaded
// translation has none (the key itself is never returned).
QString TranslatedOr(const char* context, const char* key, const QString& fallback);

// "Vexo" and "Pro": the translations of the program keys, or these.
QString ProductName();
QString ProductEdition();
// "V3.31.04132".
QString ProductVersionText();
// " V%d.%02d.%05d" of any version, as the update information shows it.
QString VersionText(int major, int minor, int build);

// A component the program uses, as the about window credits it.
struct SProductComponent {
  QString strName;     // "Qt", "FreeImage", ...
  QString strVersion;  // the version in use, empty when not known
  QString strUse;      // what the program takes it for (German)
  QString strLicence;  // the licence's name
  QString strUrl;      // the component's home page
};
// Qt, FreeImage, LibRaw (through FreeImage), libjpeg-turbo, libtiff, zlib,
// Exiv2, Little CMS, the OpenCL ICD loader, ffmpeg and the silk icon set.
std::vector<SProductComponent> ProductComponents();

// The about window's texts when the translation has none: the copyright
// (with the homepage link when one is set), the credits and the licences.
QString BuiltInCopyrightHtml(const QString& homepageUrl);
QString BuiltInCreditsHtml();
QString BuiltInLicenceHtml();

// A web address from the link table: kept only when it is an http or https
// address with a host; anything else reads as not set.
QString WebAddressOrEmpty(const QString& text);
