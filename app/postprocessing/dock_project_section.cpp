#include "postprocessing/dock_project_section.h"

#include "operators/colour/lut.h"

namespace {

const QString kGroup = QStringLiteral("PostProcessingDock/");

}  // namespace

SCubeLUTFile ReadCubeLUTFile(const QString& path) {
  SCubeLUTFile lut;
  lut.table.assign(MP_CUBE_MAX_ENTRIES * 3, 0.0f);
  char title[1024] = {};
  lut.bLoaded =
      MP_ReadCubeLUTFile(path.toLocal8Bit().constData(), lut.table.data(), &lut.iSize, title, sizeof title);
  if (lut.bLoaded) lut.strTitle = QString::fromLocal8Bit(title);
  else lut.table = std::vector<float>();
  return lut;
}

CPostProcessingDockProject CPostProcessingDockProject::Read(const QSettings& settings, const QString& dataFolder) {
  CPostProcessingDockProject p;
  for (const QString& key : settings.allKeys())
    if (key.startsWith(kGroup)) p.m_values.insert(key.mid(kGroup.size()), settings.value(key));
  p.m_Stencils = ReadStencilProjectKeys(settings);
  p.m_LUT = ReadCubeLUTFile(dataFolder + QStringLiteral("/lut.cube"));
  return p;
}

bool CPostProcessingDockProject::contains(const QString& name) const { return m_values.contains(name); }

std::optional<bool> CPostProcessingDockProject::flag(const QString& name) const {
  const auto it = m_values.constFind(name);
  if (it == m_values.cend()) return std::nullopt;
  return it->toBool();
}

std::optional<int> CPostProcessingDockProject::integer(const QString& name) const {
  const auto it = m_values.constFind(name);
  if (it == m_values.cend()) return std::nullopt;
  return it->toInt();
}

std::optional<float> CPostProcessingDockProject::number(const QString& name) const {
  const auto it = m_values.constFind(name);
  if (it == m_values.cend()) return std::nullopt;
  return it->toFloat();
}

std::optional<double> CPostProcessingDockProject::real(const QString& name) const {
  const auto it = m_values.constFind(name);
  if (it == m_values.cend()) return std::nullopt;
  return it->toDouble();
}
