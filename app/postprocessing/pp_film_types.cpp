#include "postprocessing/pp_film_types.h"

#include <QXmlStreamReader>

const char* const kFilmTypAttributes[PP_FILMTYPE_VALUES] = {
    "gradation", "brightness", "contrast",   "denoisesharp", "saturation", "temperature", "grainstrength",
    "grainsize", "pal_red",    "pal_ora",    "pal_yel",      "pal_grn",    "pal_cya",     "pal_blu",
    "pal_pur",   "pal_mag",    "infrared",   "colorize_i",   "colorize_r", "colorize_g",  "colorize_b",
    "aura",      "vignette",   "blackpoint", "whitepoint"};

namespace {

QString Attr(const QXmlStreamAttributes& a, const char* name) { return a.value(QLatin1String(name)).toString(); }

}  // namespace

SFilmTypFile ReadFilmTypes(const QByteArray& xml) {
  SFilmTypFile file;
  QXmlStreamReader reader(xml);
  int depth = 0;
  int n = 0;
  while (!reader.atEnd()) {
    const QXmlStreamReader::TokenType token = reader.readNext();
    if (token == QXmlStreamReader::EndElement) --depth;
    if (token != QXmlStreamReader::StartElement) continue;
    ++depth;
    // Entries are the "operator" elements below the document element.
    if (depth < 2 || reader.name() != QLatin1String("operator")) continue;
    const QXmlStreamAttributes a = reader.attributes();
    const QString name = Attr(a, "name");
    bool ok = false;
    int version = Attr(a, "version").trimmed().toInt(&ok);
    if (!ok) version = 0;
    if (Attr(a, "visible") != QLatin1String("1") || version >= 301 || n >= PP_MAX_FILMTYPES) continue;
    SFilmTypEntry entry;
    entry.strName = name;
    if (name.contains(QLatin1String("Separator"))) {
      entry.bSeparator = true;
    } else {
      entry.iNumber = n++;
      SFilmTypValues row;
      for (int i = 0; i < PP_FILMTYPE_VALUES; ++i) {
        bool valid = false;
        const float v = Attr(a, kFilmTypAttributes[i]).trimmed().toFloat(&valid);
        row.afValues[size_t(i)] = valid ? v : 0.0f;
      }
      file.values << row;
    }
    file.entries << entry;
    file.strLog += QString::fromLatin1(name.toLatin1()) + QStringLiteral(", ");
  }
  if (reader.hasError()) {
    file.bParseError = true;
    file.strError = reader.errorString();
    file.iErrorLine = reader.lineNumber();
    file.iErrorColumn = reader.columnNumber();
  }
  return file;
}
