#include "instance/hand_over_file.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

SHandOver ParseHandOver(const QByteArray& text, QStringList* log) {
  SHandOver h;
  QXmlStreamReader reader(text);
  while (!reader.atEnd()) {
    if (reader.hasError()) break;
    const QXmlStreamReader::TokenType token = reader.readNext();
    if (token == QXmlStreamReader::Invalid) {
      if (log) *log << QStringLiteral("Invalid token found");
      break;
    }
    if (token != QXmlStreamReader::StartElement) continue;
    const QString name = reader.name().toString();
    auto text = [&reader] { return reader.readElementText(); };
    if (name == QLatin1String("SourceApplication")) h.sourceApplication = text();
    if (name == QLatin1String("ImageCount")) h.imageCount = text().toInt();
    if (name == QLatin1String("ImportPath")) h.importPath = text();
    if (name == QLatin1String("ExportPath")) h.exportPath = text();
    if (name == QLatin1String("PluginType")) h.pluginType = text();
    if (name == QLatin1String("ExportImage")) h.exportImage = text();
    if (name == QLatin1String("SourcePath")) {
      h.sourcePath = text();
      if (h.sourcePath == QLatin1String("NA")) h.sourcePath.clear();
      else h.sourcePath += QLatin1Char('/');
    }
    // "Image" and four digits naming an index below the count; the index is
    // read from the name, so a huge count in the file costs nothing.
    if (name.startsWith(QLatin1String("Image")) && name.size() == 9) {
      int index = 0;
      bool digits = true;
      for (int k = 5; k < 9 && digits; ++k) {
        const char16_t c = name.at(k).unicode();
        digits = c >= u'0' && c <= u'9';
        index = index * 10 + (c - u'0');
      }
      if (digits && index < h.imageCount) h.paths << h.importPath + QLatin1Char('/') + text();
    }
  }
  h.stoppedAtError = reader.hasError();
  return h;
}

SHandOver ReadHandOverFile(const QString& path, QStringList* log) {
  QByteArray text;
  QFile file(path);
  if (file.open(QIODevice::ReadOnly)) text = file.readAll();
  SHandOver h = ParseHandOver(text, log);
  // An empty text gives the reader no token at all: it counts as invalid.
  if (text.isEmpty()) {
    h.stoppedAtError = true;
    if (log) *log << QStringLiteral("Invalid token found");
  }
  return h;
}

bool HandOverExportTarget(const QString& exportPath, const QString& exportImage, QString* folder, QString* name,
                          QString* extension) {
  if (exportPath.isEmpty() || exportImage.isEmpty()) return false;
  if (exportImage.contains(QLatin1Char('/')) || exportImage.contains(QLatin1Char('\\')) ||
      exportImage.contains(QLatin1Char(':')) || exportImage == QLatin1String(".") ||
      exportImage == QLatin1String(".."))
    return false;
  const int dot = exportImage.lastIndexOf(QLatin1Char('.'));
  if (dot <= 0) return false;
  QString dir = exportPath;
  dir.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (!QFileInfo(dir).isDir()) return false;
  if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
  *folder = dir;
  *name = exportImage.left(dot);
  *extension = exportImage.mid(dot);
  return true;
}
