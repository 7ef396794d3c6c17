#include "presets/preset_gallery.h"

#include <QCoreApplication>
#include <QUrl>

#include "presets/preset_files.h"

namespace Presets {

namespace {
QString Tr(const char* key) { return QCoreApplication::translate("HDRPresetsDockWidget", key); }

// A relative link: every path segment percent-encoded, "/" kept.
QString Link(const QString& path) {
  return QString::fromLatin1(QUrl::toPercentEncoding(path, QByteArrayLiteral("/")));
}
}  // namespace

QString GalleryFolderName(const QString& programName, const QDateTime& when) {
  const QDate d = when.date();
  QString time = when.time().toString(QStringLiteral("hh:mm:ss"));
  time.remove(QLatin1Char(':'));
  return programName + QStringLiteral(" Gallery ") +
         QString::asprintf("%04d%02d%02d", d.year(), d.month(), d.day()) + QStringLiteral("_") + time;
}

QString GalleryLabel(const QString& filterLabel) {
  return filterLabel.size() < 2 ? QStringLiteral("gallery") : SanitiseFileName(filterLabel);
}

QString GalleryImageName(int index, const QString& presetName) {
  return QString::asprintf("%03d_", index) + SanitiseFileName(presetName) + QStringLiteral(".jpg");
}

QString GalleryPageHtml(const SGalleryPage& page) {
  QString out;
  auto line = [&out](const QString& text) { out += text + QLatin1Char('\n'); };
  const QString title = page.strTitle.toHtmlEscaped();
  const QString label = page.strLabel.toHtmlEscaped();
  const QString folder = QStringLiteral("images/") + page.strLabel + QStringLiteral("/");
  line(QStringLiteral("<!DOCTYPE html>"));
  line(QStringLiteral("    <html>"));
  line(QStringLiteral("    <font face=\"Arial\">"));
  line(QStringLiteral("    <head>"));
  line(QStringLiteral("        <title>") + title + QStringLiteral(" - ") + Tr("Gallery").toHtmlEscaped() +
       QStringLiteral("</title>"));
  line(QStringLiteral("    </head>"));
  line(QString());
  line(QStringLiteral("    <h1 align=\"center\">") + title + QStringLiteral(" - ") +
       Tr("Gallery").toHtmlEscaped() + QStringLiteral(" '") + label + QStringLiteral("'") +
       QStringLiteral("</h1>"));
  line(QStringLiteral("    <hr>"));
  line(QString());
  const bool model = page.strCameraModel.size() > 1;
  const bool iso = page.iIso > 0;
  if (model || iso) {
    QString camera =
        QStringLiteral("    <p align=\"center\">") + Tr("Kamera").toHtmlEscaped() + QStringLiteral(": ");
    if (model) camera += page.strCameraModel.toHtmlEscaped();
    if (model && iso) camera += QStringLiteral(" - ");
    if (iso) camera += Tr("ISO").toHtmlEscaped() + QStringLiteral(" ") + QString::number(page.iIso);
    line(camera + QStringLiteral("</p>"));
    line(QString());
  }
  line(QStringLiteral("    <body bgcolor=\"#bebebe\">"));
  const int n = int(page.imageNames.size());
  for (int i = 0; i < n; ++i) {
    const QString& name = page.imageNames.at(i);
    const QString href = Link(folder + name).toHtmlEscaped();
    const QString caption = name.mid(4, name.size() - 8).toHtmlEscaped();
    if (i % 4 == 0) {
      if (i != 0) line(QString());
      line(QStringLiteral(
          "        <table border=\"2\" bordercolor=\"#2e2e2e\" cellspacing=\"4\" align=\"center\">"));
      line(QStringLiteral("            <tr>"));
    }
    line(QStringLiteral("                <td align=\"center\">") + QStringLiteral("<a href=\"") + href +
         QStringLiteral("\">") + QStringLiteral("<img border=\"0\" src=\"") + href + QStringLiteral("\" alt=\"") +
         name.toHtmlEscaped() + QStringLiteral("\" width=\"400\">") + QStringLiteral("</a>"));
    line(QStringLiteral("                    <br/> <a href=\"") + href + QStringLiteral("\">") + caption +
         QStringLiteral("</a>"));
    line(QStringLiteral("                </td>"));
    if (i % 4 == 3 || i == n - 1) {
      line(QStringLiteral("            </tr>"));
      line(QStringLiteral("        </table>"));
    }
  }
  line(QStringLiteral("    </body>"));
  line(QString());
  line(QStringLiteral("    <hr>"));
  // Without a site address the name stands without a link.
  const QString name = title + QStringLiteral(" ") + QStringLiteral("V3.31.04132");
  const QString named = page.strSiteUrl.isEmpty()
                            ? name
                            : QStringLiteral("<a href=\"") +
                                  QUrl(page.strSiteUrl).toString(QUrl::FullyEncoded).toHtmlEscaped() +
                                  QStringLiteral("\">") + name + QStringLiteral("</a>");
  line(QStringLiteral("    <p align=\"center\">") + Tr("created with").toHtmlEscaped() + QStringLiteral(" ") +
       named + QStringLiteral(" - ") + page.strDate.toHtmlEscaped() + QStringLiteral("</p>"));
  line(QString());
  line(QStringLiteral("</font>"));
  line(QStringLiteral("</html>"));
  return out;
}

}  // namespace Presets
