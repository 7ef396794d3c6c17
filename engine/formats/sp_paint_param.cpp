#include "formats/sp_paint_param.h"

#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include "core/settings_file.h"

namespace {
const QString kGroup = QStringLiteral("PaintParam_User");

float Between(float lower, float upper, float t) {
  const float v = lower + (upper - lower) * t;
  return std::clamp(v, std::min(lower, upper), std::max(lower, upper));
}
}  // namespace

void CSePa_PaintParam::SetBrushSizeRel(float f) {
  std::printf("CSePa_PaintParam::SetBrushSizeRel() -> %g\n", double(f));
  m_Current.m_fBrushSizeRel = std::clamp(f, 0.0f, 1.0f);
}

SSePa_BrushValues CSePa_PaintParam::ToBrush() const {
  SSePa_BrushValues b;
  b.iPickMode = m_Current.m_iPickMode;
  b.iBrushType = m_Current.m_bRayCastEnabled ? 1 : 2;
  const double d =
      double(m_iBrushSizeMin) + double(m_iBrushSizeMax - m_iBrushSizeMin) * double(m_Current.m_fBrushSizeRel);
  const long r = std::lround(d);
  b.uiDiameter = uint32_t(
      std::clamp<long>(r, std::min(m_iBrushSizeMin, m_iBrushSizeMax), std::max(m_iBrushSizeMin, m_iBrushSizeMax)));
  b.fRelativeSize = std::clamp(float(b.uiDiameter) / 1414.0f, 0.0f, 1.0f);
  b.fOpacity = Between(m_fOpacityMin, m_fOpacityMax, m_Current.m_fOpacityRel);
  b.fEdgeDetect = Between(m_fEdgeDetectMin, m_fEdgeDetectMax, m_Current.m_fEdgeDetectRel);
  b.fSoftness = Between(m_fSoftnessMin, m_fSoftnessMax, m_Current.m_fSoftnessRel);
  b.fTolerance = Between(m_fToleranceMin, m_fToleranceMax, m_Current.m_fToleranceRel);
  return b;
}

void CSePa_PaintParam::Save(QSettings& s) const {
  s.setValue(QStringLiteral("m_bRayCastEnabled"), m_Current.m_bRayCastEnabled);
  s.setValue(QStringLiteral("m_iPickMode"), m_Current.m_iPickMode);
  s.setValue(QStringLiteral("m_fBrushSizeRel"), m_Current.m_fBrushSizeRel);
  s.setValue(QStringLiteral("m_fOpacityRel"), m_Current.m_fOpacityRel);
  s.setValue(QStringLiteral("m_fEdgeDetectRel"), m_Current.m_fEdgeDetectRel);
  s.setValue(QStringLiteral("m_fSoftnessRel"), m_Current.m_fSoftnessRel);
  s.setValue(QStringLiteral("m_fToleranceRel"), m_Current.m_fToleranceRel);
}

void CSePa_PaintParam::Load(QSettings& s, int major, int minor) {
  SValues& c = m_Current;
  auto f = [&](const char* key, float current) {
    bool ok = false;
    const float v = s.value(QLatin1String(key), current).toFloat(&ok);
    return ok && std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : current;
  };
  c.m_bRayCastEnabled = s.value(QStringLiteral("m_bRayCastEnabled"), c.m_bRayCastEnabled).toBool();
  bool ok = false;
  const int pick = s.value(QStringLiteral("m_iPickMode"), c.m_iPickMode).toInt(&ok);
  if (ok) c.m_iPickMode = pick;
  c.m_fBrushSizeRel = f("m_fBrushSizeRel", c.m_fBrushSizeRel);
  c.m_fOpacityRel = f("m_fOpacityRel", c.m_fOpacityRel);
  c.m_fEdgeDetectRel = f("m_fEdgeDetectRel", c.m_fEdgeDetectRel);
  c.m_fSoftnessRel = f("m_fSoftnessRel", c.m_fSoftnessRel);
  c.m_fToleranceRel = f("m_fToleranceRel", c.m_fToleranceRel);
  if (major == 2 && minor == 0 && s.value(QStringLiteral("m_bPickLuminanceEnabled"), false).toBool())
    c.m_iPickMode = 2;
}

void CSePa_PaintParam::ResetToFallback() {
  m_bValid = false;
  m_iBrushSizeMin = m_iBrushSizeMax = 2;
  m_fOpacityMin = m_fEdgeDetectMin = m_fSoftnessMin = m_fToleranceMin = 0.0f;
  m_fOpacityMax = m_fEdgeDetectMax = m_fSoftnessMax = m_fToleranceMax = 1.0f;
  m_Current = m_Defaults;
}

bool SaveSePaBrushFile(const QString& path, const CSePa_PaintParam& record) {
  return WriteSettingsFile(path, [&](QSettings& ini) {
    ini.setValue(QStringLiteral("VersionMajor"), 2);
    ini.setValue(QStringLiteral("VersionMinor"), 1);
    if (record.m_bValid) {
      ini.beginGroup(kGroup);
      record.Save(ini);
      ini.endGroup();
    }
  });
}

bool LoadSePaBrushFile(const QString& path, CSePa_PaintParam& record) {
  if (!QFileInfo(path).isFile()) return false;
  QSettings ini(path, QSettings::IniFormat);
  if (ini.status() != QSettings::NoError) return false;
  bool ok = false;
  const int major = ini.value(QStringLiteral("VersionMajor"), -1).toInt(&ok);
  if (!ok || major != 2) return false;
  const int minor = ini.value(QStringLiteral("VersionMinor"), -1).toInt();
  ini.beginGroup(kGroup);
  record.Load(ini, 2, minor);
  ini.endGroup();
  return true;
}
