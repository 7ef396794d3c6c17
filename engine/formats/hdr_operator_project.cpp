#include "formats/hdr_operator_project.h"

QString HDROperatorParameterKey(int row, int slot) {
  return QString::asprintf("OperatorDock/Operator%04i/Parameter%04i", row, slot);
}

SHDROperatorDockProject ReadHDROperatorDockProject(const QSettings& s, int operatorCount,
                                                   const std::vector<std::pair<int, int>>& sliders) {
  SHDROperatorDockProject p;
  auto has = [&s](const char* key) { return s.contains(QLatin1String(key)); };
  auto real = [&s](const QString& key) { return s.value(key, 0.0f).toFloat(); };
  auto optReal = [&](const char* key) {
    return has(key) ? std::optional<float>(real(QLatin1String(key))) : std::nullopt;
  };
  auto optBool = [&](const char* key) {
    return has(key) ? std::optional<bool>(s.value(QLatin1String(key)).toBool()) : std::nullopt;
  };
  auto optInt = [&](const char* key) {
    return has(key) ? std::optional<int>(s.value(QLatin1String(key)).toInt()) : std::nullopt;
  };
  p.values.reserve(sliders.size());
  for (const auto& [row, slot] : sliders) p.values.push_back(real(HDROperatorParameterKey(row, slot)));
  // A stored row outside the list selects the first operator, so the
  // getters always have a current one.
  p.operatorRow = s.value(QStringLiteral("OperatorDock/Operator"), 0).toInt();
  if (p.operatorRow < 0 || p.operatorRow >= operatorCount) p.operatorRow = 0;
  p.preset = s.value(QStringLiteral("OperatorDock/Preset"), 0).toInt();
  p.sigmoid = optReal("OperatorDock/Sigmoid");
  p.depthSmooth = optReal("OperatorDock/DepthSmooth");
  p.depthErode = optReal("OperatorDock/DepthErode");
  p.depthInverted = s.value(QStringLiteral("OperatorDock/DepthInverted"), false).toBool();
  p.deGhostGroup = optBool("OperatorDock/m_pDeGhostGroupBox");
  p.deGhostLocal = optBool("OperatorDock/m_pDeGhostLocalCheckBox");
  p.deGhostLocalMethod = optInt("OperatorDock/m_pDeGhostLocalComboBox");
  p.deGhostBlend = optReal("OperatorDock/m_pDeGhostBlendSlider");
  p.deGhostSharpness = optReal("OperatorDock/m_pDeGhostSlider");
  p.deGhostPanorama = optBool("OperatorDock/m_pDeGhostPanoramaCheckBox");
  p.deGhostGradientMethod = optInt("OperatorDock/m_pDeGhostGradientComboBox");
  for (int i = 0; i < 8; ++i) {
    const QByteArray key = QStringLiteral("OperatorDock/m_pDeGhostGradientButton%1").arg(i + 1).toLatin1();
    p.deGhostGradientButtons[size_t(i)] = optBool(key.constData());
  }
  p.deGhostGradient = optReal("OperatorDock/m_pDeGhostGradientSlider");
  p.deGhostGradientMinimum = optReal("OperatorDock/m_pDeGhostGradientMinimumSlider");
  return p;
}
