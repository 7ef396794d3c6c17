#include "stacking/stacking_options.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "core/settings_file.h"

CStackingOptions::CStackingOptions(const QString& path) : m_strPath(path) {
  const CReadOnlySettings file(path);
  for (const QString& key : file.allKeys()) m_values.insert(key, file.value(key));
}

int CStackingOptions::value(const QString& key, int fallback) const {
  bool ok = false;
  const int v = m_values.value(key).toInt(&ok);
  return ok ? v : fallback;
}

bool CStackingOptions::set(const QString& key, int value) {
  m_values.insert(key, value);
  return commit();
}

bool CStackingOptions::clear() {
  m_values.clear();
  return commit();
}

bool CStackingOptions::commit() {
  QDir().mkpath(QFileInfo(m_strPath).absolutePath());
  return WriteSettingsFile(m_strPath, [this](QSettings& file) {
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) file.setValue(it.key(), it.value());
  });
}
