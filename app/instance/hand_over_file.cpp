#include "instance/hand_over_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamReader>

#include <cstring>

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
    if (name.startsWith(QLatin1String("Image")) && name.size() == 9) {
      for (int i = 0; i < h.imageCount; ++i) {
        if (name == QString::asprintf("Image%04d", i)) {
          h.paths << h.importPath + QLatin1Char('/') + text();
          break;
        }
      }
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

namespace {

// The next blank-separated header word, from `pos`; advances past it.
QByteArray NextWord(const QByteArray& bytes, qsizetype& pos) {
  auto blank = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
  while (pos < bytes.size() && blank(bytes[pos])) ++pos;
  const qsizetype start = pos;
  while (pos < bytes.size() && !blank(bytes[pos])) ++pos;
  return bytes.mid(start, pos - start);
}

}  // namespace

bool ParsePfmHeader(const QByteArray& bytes, int* width, int* height, int* channels, qsizetype* dataOffset) {
  qsizetype pos = 0;
  const QByteArray magic = NextWord(bytes, pos);
  int c = 0;
  if (magic == "PF") c = 3;
  else if (magic == "Pf") c = 1;
  else return false;
  bool okW = false, okH = false, okS = false;
  const int w = NextWord(bytes, pos).toInt(&okW);
  const int h = NextWord(bytes, pos).toInt(&okH);
  NextWord(bytes, pos).toDouble(&okS);
  // One white-space byte ends the header.
  if (!okW || !okH || !okS || w <= 0 || h <= 0 || pos >= bytes.size()) return false;
  ++pos;
  const qint64 rowBytes = qint64(w) * c * 4;
  if (rowBytes > (qint64(1) << 40) || qint64(h) > (bytes.size() - pos) / rowBytes) return false;
  *width = w;
  *height = h;
  *channels = c;
  *dataOffset = pos;
  return true;
}

QByteArray FlipPfmRows(const QByteArray& bytes) {
  int w = 0, h = 0, c = 0;
  qsizetype offset = 0;
  if (!ParsePfmHeader(bytes, &w, &h, &c, &offset)) return QByteArray();
  const qsizetype rowBytes = qsizetype(w) * c * 4;
  QByteArray out = bytes;
  for (int y = 0; y < h; ++y)
    std::memcpy(out.data() + offset + qsizetype(y) * rowBytes,
                bytes.constData() + offset + qsizetype(h - 1 - y) * rowBytes, size_t(rowBytes));
  return out;
}

QString OrientHandOverImage(const QString& path, const QString& folder) {
  if (!path.endsWith(QLatin1String(".pfm"), Qt::CaseInsensitive)) return path;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return path;
  const QByteArray flipped = FlipPfmRows(file.readAll());
  if (flipped.isEmpty()) return path;
  if (!QDir().mkpath(folder)) return QString();
  const QString target = QDir(folder).filePath(QFileInfo(path).fileName());
  QSaveFile out(target);
  if (!out.open(QIODevice::WriteOnly) || out.write(flipped) != flipped.size() || !out.commit()) return QString();
  return target;
}
