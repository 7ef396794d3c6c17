#include "runtime/product_info.h"

#include <QCoreApplication>
#include <QUrl>

#include <FreeImage.h>
#include <cstdio>  // before jpeglib.h, which needs FILE
#include <jpeglib.h>
#include <tiffio.h>
#include <zlib.h>

#include <exiv2/exiv2.hpp>
#include <lcms2.h>

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("HDRAboutWindow", text); }

#define VEXO_STRINGIFY_(x) #x
#define VEXO_STRINGIFY(x) VEXO_STRINGIFY_(x)

QString JpegVersion() {
#ifdef LIBJPEG_TURBO_VERSION
  return QStringLiteral(VEXO_STRINGIFY(LIBJPEG_TURBO_VERSION));
#else
  return QString();
#endif
}

// "LIBTIFF, Version 4.5.0\nCopyright ..." -> "4.5.0".
QString TiffVersion() {
  const QString text = QString::fromLatin1(TIFFGetVersion()).section(QLatin1Char('\n'), 0, 0);
  const qsizetype at = text.lastIndexOf(QLatin1Char(' '));
  return at < 0 ? text : text.mid(at + 1);
}

// 2140 -> "2.14".
QString LcmsVersion() {
  const int v = cmsGetEncodedCMMversion();
  return QStringLiteral("%1.%2").arg(v / 1000).arg(v / 10 % 100);
}

}  // namespace

QString TranslatedOr(const char* context, const char* key, const QString& fallback) {
  const QString text = QCoreApplication::translate(context, key);
  return text.isEmpty() || text == QLatin1String(key) ? fallback : text;
}

QString ProductName() { return TranslatedOr("Program", "VERSION_NAME_NEUTRAL VEXO", QStringLiteral("Vexo")); }
QString ProductEdition() { return TranslatedOr("Program", "VEXO VERSION_PRO", QStringLiteral("Pro")); }
QString ProductVersionText() { return VersionText(kVersionMajor, kVersionMinor, kVersionBuild).trimmed(); }
QString VersionText(int major, int minor, int build) {
  return QString::asprintf(" V%d.%02d.%05d", major, minor, build);
}

std::vector<SProductComponent> ProductComponents() {
  return {
      {QStringLiteral("Qt"), QString::fromLatin1(qVersion()), Tr("Bedienoberfläche, Bilder und Netzwerk"),
       QStringLiteral("LGPL-3.0"), QStringLiteral("https://www.qt.io/")},
      {QStringLiteral("FreeImage"), QString::fromLatin1(FreeImage_GetVersion()),
       Tr("Lesen und Schreiben der Bilddateien"),
       QStringLiteral("FreeImage Public License 1.0 / GPL-2.0 / GPL-3.0"),
       QStringLiteral("https://freeimage.sourceforge.io/")},
      {QStringLiteral("LibRaw"), QString(), Tr("RAW-Dateien der Kameras (über FreeImage)"),
       QStringLiteral("LGPL-2.1 / CDDL-1.0"), QStringLiteral("https://www.libraw.org/")},
      {QStringLiteral("libjpeg-turbo"), JpegVersion(), Tr("JPEG-Fotos"),
       QStringLiteral("IJG License / BSD-3-Clause / Zlib"), QStringLiteral("https://libjpeg-turbo.org/")},
      {QStringLiteral("libtiff"), TiffVersion(), Tr("TIFF-Dateien und Texturen"),
       QStringLiteral("libtiff License"), QStringLiteral("https://libtiff.gitlab.io/libtiff/")},
      {QStringLiteral("zlib"), QString::fromLatin1(zlibVersion()), Tr("Komprimierte Projektdaten"),
       QStringLiteral("Zlib"), QStringLiteral("https://zlib.net/")},
      {QStringLiteral("Exiv2"), QString::fromLatin1(Exiv2::versionString().c_str()),
       Tr("Metadaten der Fotos (EXIF, GPS, IPTC, XMP)"), QStringLiteral("GPL-2.0-or-later"),
       QStringLiteral("https://exiv2.org/")},
      {QStringLiteral("Little CMS"), LcmsVersion(), Tr("Prüfen der Farbprofile"), QStringLiteral("MIT"),
       QStringLiteral("https://www.littlecms.com/")},
      {QStringLiteral("OpenCL ICD Loader"), QString(),
       Tr("Berechnung auf der Grafikkarte, wenn eine OpenCL-Laufzeit installiert ist"),
       QStringLiteral("BSD-2-Clause (ocl-icd) / Apache-2.0 (Khronos)"),
       QStringLiteral("https://github.com/KhronosGroup/OpenCL-ICD-Loader")},
      {QStringLiteral("FFmpeg"), QString(),
       Tr("Umwandeln von Videos, als eigenes Programm aufgerufen, wenn installiert"),
       QStringLiteral("LGPL-2.1 / GPL-2.0"), QStringLiteral("https://ffmpeg.org/")},
      {QStringLiteral("Silk Icons (Mark James)"), QStringLiteral("1.3"), Tr("Symbole"),
       QStringLiteral("CC BY 2.5"), QStringLiteral("http://www.famfamfam.com/lab/icons/silk/")},
  };
}

QString BuiltInCopyrightHtml(const QString& homepageUrl) {
  QString html = QStringLiteral("<p>Copyright © 2026 ") + Tr("Die Entwickler von Vexo").toHtmlEscaped() +
                 QStringLiteral("</p>");
  if (!homepageUrl.isEmpty()) html += QStringLiteral("<p><a href=\"CODE_HOMEPAGEURL\">CODE_HOMEPAGEURL</a></p>");
  return html;
}

QString BuiltInCreditsHtml() {
  QString html =
      QStringLiteral("<p>") + Tr("Dieses Programm verwendet:").toHtmlEscaped() + QStringLiteral("</p><ul>");
  for (const SProductComponent& c : ProductComponents()) {
    html += QStringLiteral("<li><a href=\"%1\">%2</a>").arg(c.strUrl, c.strName.toHtmlEscaped());
    if (!c.strVersion.isEmpty()) html += QLatin1Char(' ') + c.strVersion.toHtmlEscaped();
    html += QStringLiteral(" – ") + c.strUse.toHtmlEscaped() + QStringLiteral("</li>");
  }
  return html + QStringLiteral("</ul>");
}

QString BuiltInLicenceHtml() {
  QString html = QStringLiteral("<p>") + Tr("Die Komponenten stehen unter diesen Lizenzen:").toHtmlEscaped() +
                 QStringLiteral("</p><ul>");
  for (const SProductComponent& c : ProductComponents())
    html += QStringLiteral("<li>%1: %2</li>").arg(c.strName.toHtmlEscaped(), c.strLicence.toHtmlEscaped());
  return html + QStringLiteral("</ul>");
}

QString WebAddressOrEmpty(const QString& text) {
  const QUrl url(text.trimmed(), QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || url.host().isEmpty() ||
      (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
    return QString();
  return url.toString();
}
