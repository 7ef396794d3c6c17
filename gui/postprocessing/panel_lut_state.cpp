#include "postprocessing/panel_lut_state.h"

#include <QComboBox>
#include <QSettings>

#include "util/desktop_utils.h"

namespace {

QString SettingsFile() { return UserFolderPath() + QStringLiteral("lutdatabasepath.ini"); }

constexpr const char* kKey = "LUTDatabasePath";

}  // namespace

QString GetDefaultLUTDatabasePath() { return FamilyFolderPath() + QStringLiteral("Lut/"); }

QString GetLUTDatabasePath() {
  const QSettings ini(SettingsFile(), QSettings::IniFormat);
  return ini.contains(QLatin1String(kKey)) ? ini.value(QLatin1String(kKey)).toString() : GetDefaultLUTDatabasePath();
}

void SetLUTDatabasePath(QString& path) {
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
  QSettings ini(SettingsFile(), QSettings::IniFormat);
  ini.setValue(QLatin1String(kKey), path);
  ini.sync();
}

QString GetLUTFilePath(const QComboBox* combo, int index) {
  const QString text = combo && index >= 0 && index < combo->count() ? combo->itemText(index) : QString();
  return GetLUTDatabasePath() + text + QStringLiteral(".cube");
}

void SelectLUTComboEntry(QComboBox* combo, const QString& text) {
  if (!combo) return;
  const bool blocked = combo->blockSignals(true);
  for (int i = 0; i < combo->count(); ++i)
    if (combo->itemText(i) == text) combo->setCurrentIndex(i);
  combo->blockSignals(blocked);
}

int GetLUTCalcSize(bool size17, bool size25, bool size32, bool size64) {
  int size = 17;
  if (size17) size = 17;
  if (size25) size = 25;
  if (size32) size = 32;
  if (size64) size = 64;
  return size;
}
