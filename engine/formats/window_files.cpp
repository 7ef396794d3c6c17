#include "formats/window_files.h"

#include <QFileInfo>

#include "core/settings_file.h"

SWindowIni ReadWindowIni(const QString& path) {
  SWindowIni w;
  const CReadOnlySettings ini(path);
  auto has = [&](const char* key) { return ini.contains(QLatin1String(key)); };
  auto flag = [&](const char* key) {
    return has(key) ? std::optional<bool>(ini.value(QLatin1String(key)).toBool()) : std::nullopt;
  };
  auto size = [&](const char* width, const char* height) {
    if (!has(width) || !has(height)) return std::optional<QSize>();
    return std::optional<QSize>(
        QSize(int(ini.value(QLatin1String(width)).toUInt()), int(ini.value(QLatin1String(height)).toUInt())));
  };
  if (has("window/geometry")) w.geometry = ini.value(QStringLiteral("window/geometry")).toByteArray();
  if (has("window/state")) w.state = ini.value(QStringLiteral("window/state")).toByteArray();
  w.presetsDock = size("presetsdock/width", "presetsdock/height");
  w.infoShown = flag("infoact/checked");
  w.infoDock = size("infodock/width", "infodock/height");
  w.exifShown = flag("exifact/checked");
  w.histogramShown = flag("histogramact/checked");
  w.frameColour = flag("framecoloract/checked");
  w.additionalPreview = flag("imagepreview/additional/checked");
  w.compareWindow = flag("comparewindowact/checked");
  w.timelineWindow = flag("timelinewindowact/checked");
  return w;
}

bool ReadCollapsibleOpen(const QString& path, const QString& key) {
  if (key.isEmpty()) return true;
  return CReadOnlySettings(path).value(key, true).toBool();
}

bool HasCollapsibleState(const QString& path, const QString& key) {
  if (key.isEmpty()) return false;
  return CReadOnlySettings(path).contains(key);
}

QString ReadLastDialogPath(const QString& path, const QString& key) { return ReadDialogMemory(path, key); }

QString ReadDialogMemory(const QString& path, const QString& key) {
  if (!QFileInfo::exists(path)) return QString();
  return CReadOnlySettings(path).value(key).toString();
}

bool WriteDialogMemory(const QString& path, const QString& key, const QString& value, QString* error) {
  return UpdateSettingsFile(
      path, [&](QSettings& s) { s.setValue(key, value); }, error);
}

std::optional<bool> ReadWelcomeShowAlways(const QString& path) {
  const CReadOnlySettings settings(path);
  const QString key = QStringLiteral("ShowAlways");
  if (!settings.contains(key)) return std::nullopt;
  return settings.value(key).toBool();
}
