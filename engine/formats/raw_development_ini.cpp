#include "formats/raw_development_ini.h"

#include <QFile>
#include <QSettings>

#include <cmath>

CRawDevelopmentIni CRawDevelopmentIni::Read(const QString& path) {
  CRawDevelopmentIni ini;
  if (!QFile::exists(path)) return ini;
  ini.m_bExists = true;
  const QSettings s(path, QSettings::IniFormat);
  for (const QString& key : s.allKeys()) ini.m_values.insert(key, s.value(key));
  return ini;
}

std::optional<bool> CRawDevelopmentIni::flag(const QString& key) const {
  const auto it = m_values.constFind(key);
  if (it == m_values.cend()) return std::nullopt;
  return it->toBool();
}

std::optional<QString> CRawDevelopmentIni::text(const QString& key) const {
  const auto it = m_values.constFind(key);
  if (it == m_values.cend()) return std::nullopt;
  return it->toString();
}

std::optional<double> CRawDevelopmentIni::number(const QString& key) const {
  const auto it = m_values.constFind(key);
  if (it == m_values.cend()) return std::nullopt;
  bool ok = false;
  const double v = it->toDouble(&ok);
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<int> CRawDevelopmentIni::index(const QString& key) const {
  const auto it = m_values.constFind(key);
  if (it == m_values.cend()) return std::nullopt;
  bool ok = false;
  const int v = it->toInt(&ok);
  if (!ok || v < 0) return std::nullopt;
  return v;
}
