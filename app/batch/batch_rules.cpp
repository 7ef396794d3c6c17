#include "batch/batch_rules.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include "core/settings_file.h"
#include "files/output_formats.h"
#include "files/result_writer.h"

namespace {

QString ThreadTr(const char* text) { return QCoreApplication::translate("HDRBatchProcessThread", text); }

}  // namespace

bool BatchFilePasses(const QString& path, int groups, const QString& filterText) {
  bool typed = false;
  for (const QString& e : InputEndingsOfBatchGroups(groups))
    if (path.endsWith(e, Qt::CaseInsensitive)) typed = true;
  if (!typed) return false;
  if (filterText.isEmpty()) return true;
  const int slash = path.lastIndexOf(QLatin1Char('/'));
  return path.mid(std::max(0, slash)).contains(filterText, Qt::CaseInsensitive);
}

void BatchSortFiles(QStringList& files) {
  std::stable_sort(files.begin(), files.end(),
                   [](const QString& a, const QString& b) { return b.toLower() < a.toLower(); });
}

QStringList BatchListFolder(const QString& folder, bool recursive) {
  QStringList files;
  if (folder.isEmpty()) return files;
  if (recursive) {
    QDirIterator it(QDir(folder).absolutePath(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      it.next();
      if (!it.fileInfo().isDir()) files << it.filePath();
    }
  } else {
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.*")}, QDir::Files | QDir::Hidden);
    for (const QString& name : names) files << folder + QLatin1Char('/') + name;
  }
  BatchSortFiles(files);
  return files;
}

const SBatchSizeFilter kBatchSizeFilters[] = {
    {1, QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: alle Groessen")},
    {11, QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: kleiner als 1 Megapixel")},
    {12, QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: kleiner als 5 Megapixel")},
    {13, QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: kleiner als 10 Megapixel")},
    {14, QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: kleiner als 25 Megapixel")},
    {15, QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: kleiner als 50 Megapixel")},
    {16, QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: kleiner als 100 Megapixel")},
    {21, QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: groesser als 1 Megapixel")},
    {22, QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: groesser als 5 Megapixel")},
    {23, QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: groesser als 10 Megapixel")},
    {24, QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: groesser als 25 Megapixel")},
    {25, QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: groesser als 50 Megapixel")},
    {26, QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: groesser als 100 Megapixel")},
    {31, QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: Landscape (breiter als hoch)")},
    {32, QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: Landscape (2:1 oder breiter)")},
    {33, QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: Portrait (hoeher als breit)")},
    {34, QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: Portrait (1:2 oder hoeher)")},
    {41, QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: kleiner als 5cm bei 300dpi")},
    {42, QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: kleiner als 10cm bei 300dpi")},
    {43, QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: kleiner als 20cm bei 300dpi")},
    {44, QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: kleiner als 30cm bei 300dpi")},
    {45, QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: kleiner als 40cm bei 300dpi")},
    {46, QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: kleiner als 50cm bei 300dpi")},
    {47, QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: kleiner als 60cm bei 300dpi")},
    {48, QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: kleiner als 80cm bei 300dpi")},
    {49, QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: kleiner als 100cm bei 300dpi")},
    {51, QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: groesser als 5cm bei 300dpi")},
    {52, QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: groesser als 10cm bei 300dpi")},
    {53, QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: groesser als 20cm bei 300dpi")},
    {54, QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: groesser als 30cm bei 300dpi")},
    {55, QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: groesser als 40cm bei 300dpi")},
    {56, QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: groesser als 50cm bei 300dpi")},
    {57, QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: groesser als 60cm bei 300dpi")},
    {58, QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: groesser als 80cm bei 300dpi")},
    {59, QT_TRANSLATE_NOOP("HDRBatchWindow", "Sizefilter: groesser als 100cm bei 300dpi")},
};
const int kBatchSizeFilterCount = int(sizeof(kBatchSizeFilters) / sizeof(kBatchSizeFilters[0]));

bool BatchSizePasses(int code, int width, int height) {
  // The pixel product is a 32-bit signed product, as the codes are written.
  const int32_t pixels = int32_t(uint32_t(width) * uint32_t(height));
  static const int kMegapixels[] = {1, 5, 10, 25, 50, 100};
  static const int kCentimetres[] = {5, 10, 20, 30, 40, 50, 60, 80, 100};
  if (code == 1) return true;
  if (code >= 11 && code <= 16) return pixels < kMegapixels[code - 11] * 1000000;
  if (code >= 21 && code <= 26) return pixels >= kMegapixels[code - 21] * 1000000;
  switch (code) {
    case 31: return width > height;
    case 32: return width >= 2 * height;
    case 33: return height > width;
    case 34: return height >= 2 * width;
    default: break;
  }
  const float inches = float(std::min(width, height)) / 300.0f;
  if (code >= 41 && code <= 49) return inches < float(kCentimetres[code - 41]) / 2.54f;
  if (code >= 51 && code <= 59) return inches >= float(kCentimetres[code - 51]) / 2.54f;
  return false;
}

std::vector<SBatchFormat> BatchFormats(bool fusionOnly) {
  std::vector<SBatchFormat> formats;
  for (const SOutputFormat* f :
       OutputFormatList(fusionOnly ? EFormatList::eBatchFusion : EFormatList::eBatchProcessed))
    formats.push_back({f->batchCaption, f->ending});
  return formats;
}

QString BatchSourceKey(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

QString BatchResultName(const QString& folder, const QString& title, const QString& extension,
                        const QSet<QString>& written, bool overwrite, const QSet<QString>& sources,
                        bool* sourceKept) {
  if (sourceKept) *sourceKept = false;
  auto free = [&](const QString& name) {
    const QString path = folder + name;
    if (written.contains(path)) return false;
    const QString disk = ResultDiskPath(path);
    if (sources.contains(BatchSourceKey(disk)) || sources.contains(BatchSourceKey(path))) {
      if (sourceKept) *sourceKept = true;
      return false;
    }
    return overwrite || (!QFileInfo::exists(path) && !QFileInfo::exists(disk));
  };
  QString name = title + extension;
  for (int k = 0; !free(name); ++k) name = QStringLiteral("%1_%2%3").arg(title).arg(k).arg(extension);
  return name;
}

QString BatchSummaryText(const SBatchRunSummary& summary, int linesShown) {
  QStringList lines{ThreadTr("Letzter Lauf: %1 geschrieben, %2 fehlgeschlagen, %3 ausgelassen")
                        .arg(summary.written)
                        .arg(summary.failed)
                        .arg(summary.leftOut)};
  const QStringList details = summary.failures + summary.reasons + summary.fileNotes;
  const int shown = std::clamp(linesShown, 0, int(details.size()));
  lines << details.mid(0, shown);
  if (details.size() > shown)
    lines << ThreadTr("... und %1 weitere (im Protokoll des Laufs)").arg(details.size() - shown);
  return lines.join(QLatin1Char('\n'));
}

QString BatchCompletionLine(int processed, int total, qint64 elapsedMs) {
  QString text = QStringLiteral("%1/%2 ").arg(processed).arg(total) + ThreadTr("abgeschlossen");
  if (processed < 1) return text;
  const qint64 remaining = qint64(total - processed) * elapsedMs / processed;
  const int minutes = int(remaining / 60000);
  const int seconds = int((remaining / 1000) % 60);
  if (minutes >= 1 || seconds >= 1) {
    text += QStringLiteral(" - ") + ThreadTr("geschätze Restzeit") + QStringLiteral(": ");
    if (minutes > 1)
      text += QStringLiteral("%1").arg(minutes) + QLatin1Char(' ') + ThreadTr("Minuten") + QLatin1Char(' ');
    else if (minutes == 1)
      text += QStringLiteral("%1").arg(minutes) + QLatin1Char(' ') + ThreadTr("Minute") + QLatin1Char(' ');
    if (seconds > 1) text += QStringLiteral("%1").arg(seconds) + QLatin1Char(' ') + ThreadTr("Sekunden");
    else if (seconds == 1) text += QStringLiteral("%1").arg(seconds) + QLatin1Char(' ') + ThreadTr("Sekunde");
  }
  return text;
}

QString BatchSanitizeMask(const QString& mask) {
  static const QString allowed =
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ #&$");
  QString text = mask;
  for (QChar& c : text)
    if (!allowed.contains(c, Qt::CaseSensitive)) c = QLatin1Char('_');
  return text;
}

QString BatchMaskName(const QString& mask, int series, int image) {
  QString m = mask;
  int fields = 0;
  for (int i = 0; i < m.size(); ++i)
    if (m[i] == QLatin1Char('#') && (i == 0 || m[i - 1] != QLatin1Char('#'))) ++fields;
  if (fields == 0) m += QStringLiteral("_###_##");
  else if (fields == 1) m += QStringLiteral("_##");
  QString out;
  int field = 0;
  for (int i = 0; i < m.size();) {
    if (m[i] != QLatin1Char('#')) {
      out += m[i++];
      continue;
    }
    int width = 0;
    while (i < m.size() && m[i] == QLatin1Char('#')) ++width, ++i;
    const int value = field == 0 ? series : field == 1 ? image : 0;
    out += QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
    ++field;
  }
  return out;
}

QString BatchSubfolderName(const QString& title) {
  if (title.isEmpty() || title == QLatin1String(".") || title == QLatin1String("..")) return QStringLiteral("_");
  QString name = title;
  name.replace(QLatin1Char('/'), QLatin1Char('_'));
  name.replace(QLatin1Char('\\'), QLatin1Char('_'));
  return name;
}

int BatchLoadFormatIndex(const QString& folder, bool fusionOnly, int entries) {
  const QString key = fusionOnly ? QStringLiteral("saveformat_fusion") : QStringLiteral("saveformat_pp");
  const int fallback = fusionOnly ? 0 : 1;
  const QString path = folder + QStringLiteral("batchsaveformat.ini");
  if (!QFileInfo::exists(path)) return fallback;
  CReadOnlySettings settings(path);
  bool ok = false;
  const int value = settings.value(key).toInt(&ok);
  if (!ok) return fallback;
  // An index the format list does not have selects its first entry, so the
  // batch never runs without a format.
  return value >= 0 && value < entries ? value : 0;
}

bool BatchSaveFormatIndex(const QString& folder, bool fusionOnly, int index) {
  return UpdateSettingsFile(folder + QStringLiteral("batchsaveformat.ini"), [&](QSettings& settings) {
    settings.setValue(fusionOnly ? QStringLiteral("saveformat_fusion") : QStringLiteral("saveformat_pp"), index);
  });
}
