#include "content/database_folders.h"

#include <QDir>
#include <QSettings>

#include <algorithm>

#include "core/settings_file.h"
#include "inputs/input_formats.h"
#include "util/desktop_utils.h"

namespace {

QString LUTSettingsFile() { return UserFolderPath() + QStringLiteral("lutdatabasepath.ini"); }
constexpr const char* kLUTKey = "LUTDatabasePath";
QString NNSettingsFile() { return UserFolderPath() + QStringLiteral("nndatabasepath.ini"); }
constexpr const char* kNNKey = "NNDatabasePath";

// One file name inside the database folder, or empty.
QString CheckedDatabaseName(const QString& entered) {
  const QString name = entered.trimmed();
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
      name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
    return QString();
  return name;
}

// The folder stored under `key`, or `fallback` when the file, the key or a
// folder name is missing: an empty value would make every file name of the
// database relative to the current folder.
QString StoredFolder(const QString& file, const char* key, const QString& fallback) {
  const CReadOnlySettings ini(file);
  const QString stored = ini.value(QLatin1String(key)).toString();
  return stored.trimmed().isEmpty() ? fallback : stored;
}

}  // namespace

QString GetDefaultLUTDatabasePath() { return FamilyFolderPath() + QStringLiteral("Lut/"); }

QString GetLUTDatabasePath() { return StoredFolder(LUTSettingsFile(), kLUTKey, GetDefaultLUTDatabasePath()); }

bool SetLUTDatabasePath(QString& path) {
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
  return UpdateSettingsFile(LUTSettingsFile(),
                            [&](QSettings& ini) { ini.setValue(QLatin1String(kLUTKey), path); });
}

QString CheckedLUTDatabaseName(const QString& entered) { return CheckedDatabaseName(entered); }

QStringList ListLUTDatabase(const QString& folder) {
  QStringList files = QDir(folder).entryList({QStringLiteral("*.cube")}, QDir::Files, QDir::Name);
  std::sort(files.begin(), files.end());  // character codes: capitals first
  QStringList names;
  for (QString f : files)
    if (f.contains(QLatin1String(".cube"), Qt::CaseInsensitive))
      names << f.remove(QLatin1String(".cube"), Qt::CaseInsensitive);
  return names;
}

QStringList LUTImageIndex(const QString& folder) {
  QStringList files =
      QDir(folder).entryList(InputNamePatterns(), QDir::Files, QDir::Name);  // patterns ignore case
  std::sort(files.begin(), files.end());                                     // character codes: capitals first
  return files;
}

QString GetDefaultNNDatabasePath() { return FamilyFolderPath() + QStringLiteral("AI/"); }

QString GetNNDatabasePath() { return StoredFolder(NNSettingsFile(), kNNKey, GetDefaultNNDatabasePath()); }

bool SetNNDatabasePath(QString path) {
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
  return UpdateSettingsFile(NNSettingsFile(), [&](QSettings& ini) { ini.setValue(QLatin1String(kNNKey), path); });
}

QString GetNNSystemPath() { return QDir::currentPath() + QStringLiteral("/ai/") + QStringLiteral("ai/"); }

QString CheckedNNDatabaseName(const QString& entered) { return CheckedDatabaseName(entered); }

QStringList ListNNFolder(const QString& folder) {
  QStringList files =
      QDir(folder).entryList({QStringLiteral("*.xai"), QStringLiteral("*.ai")}, QDir::Files, QDir::Name);
  std::sort(files.begin(), files.end());  // character codes: capitals first
  QStringList names;
  for (QString f : files) {
    if (f.contains(QLatin1String(".xai"), Qt::CaseInsensitive))
      names << f.remove(QLatin1String(".xai"), Qt::CaseInsensitive);
    else if (f.contains(QLatin1String(".ai"), Qt::CaseInsensitive))
      names << f.remove(QLatin1String(".ai"), Qt::CaseInsensitive);
  }
  return names;
}
