#include "core/settings_file.h"

#include <QFile>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>

bool WriteSettingsFile(const QString& path, const std::function<void(QSettings&)>& fill) {
  if (path.isEmpty()) return false;
  QTemporaryDir dir;
  if (!dir.isValid()) return false;
  const QString tmpPath = dir.filePath(QStringLiteral("settings.ini"));
  {
    QSettings settings(tmpPath, QSettings::IniFormat);
    settings.clear();
    fill(settings);
    settings.sync();
    if (settings.status() != QSettings::NoError) return false;
  }
  QFile written(tmpPath);
  if (!written.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = written.readAll();
  written.close();
  QSaveFile target(path);
  if (!target.open(QIODevice::WriteOnly)) return false;
  if (target.write(bytes) != bytes.size()) {
    target.cancelWriting();
    return false;
  }
  return target.commit();
}
