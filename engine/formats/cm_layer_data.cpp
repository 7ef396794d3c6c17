#include "formats/cm_layer_data.h"

#include <QSettings>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include "core/settings_file.h"

namespace {

inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

// A stored value brought into [lo, hi]; not a number gives the fallback.
inline void Fit(float& v, float lo, float hi, float fallback) {
  v = std::isfinite(v) ? Clamp(v, lo, hi) : fallback;
}

// The record's keys in the order they are written.
// clang-format off
#define CM_LAYER_FIELDS(X)                                                                                         \
  X(m_bActive) X(m_bSrcFirstSet) X(m_bDstFirstSet) X(m_bShowModifiedMask) X(m_bShowSrcBaseCtrls)                  \
  X(m_pntSrcImagePosRel) X(m_pntDstImagePosRel) X(m_bInverted) X(m_fSrcHue) X(m_fSrcHueMin) X(m_fSrcHueMax)        \
  X(m_fSrcHueReset) X(m_fSrcSat) X(m_fSrcSatMin) X(m_fSrcSatMax) X(m_fSrcSatReset) X(m_fSrcVal) X(m_fSrcValReset) \
  X(m_fSrcSoftness) X(m_fDstHue) X(m_fDstHueReset) X(m_fDstSat) X(m_fDstSatReset) X(m_fDstVal) X(m_fDstValReset)  \
  X(m_fDstSatContrast) X(m_fDstValContrast)
// clang-format on

void Read(QSettings& s, const char* key, bool& v) { v = s.value(QLatin1String(key), v).toBool(); }
void Read(QSettings& s, const char* key, float& v) {
  bool ok = false;
  const float f = s.value(QLatin1String(key), v).toFloat(&ok);
  if (ok) v = f;
}
void Read(QSettings& s, const char* key, QPointF& v) {
  const QVariant x = s.value(QLatin1String(key), v);
  if (x.canConvert<QPointF>()) v = x.toPointF();
}

QString GroupName(int index) { return index < 0 ? QString() : QStringLiteral("Layer%1").arg(index); }

}  // namespace

float CMWrapHue(float x) {
  if (!std::isfinite(x)) return 0.0f;
  if (x < 0.0f) x += std::ceil(-x);
  if (x > 1.0f) x += std::floor(1.0f - x);
  if (x == 1.0f) x -= 1.0f;
  return Clamp01(x);
}

SColorLayerData::SColorLayerData() {
  SetSrcColor(QColor(255, 0, 0), QPointF(-1.0, -1.0));
  m_fSrcHueReset = Clamp01(m_fSrcHue);
  m_fSrcSatReset = Clamp01(m_fSrcSat);
  m_fSrcValReset = Clamp01(m_fSrcVal);
  m_fDstHue = m_fDstHueReset = Clamp01(m_fSrcHue);
  m_fDstSat = m_fDstSatReset = Clamp01(m_fSrcSat);
  m_fDstVal = m_fDstValReset = Clamp01(m_fSrcVal);
}

void SColorLayerData::SetSrcHSV(float h, float s, float v, float dHueMin, float dHueMax, float dSatMin,
                                float dSatMax) {
  m_fSrcHue = Clamp01(h);
  m_fSrcSat = Clamp01(s);
  m_fSrcVal = Clamp01(v);
  m_fSrcHueMin = CMWrapHue(m_fSrcHue + dHueMin);
  m_fSrcHueMax = CMWrapHue(m_fSrcHue + dHueMax);
  m_fSrcSatMin = Clamp(m_fSrcSat + dSatMin, 0.1f, 1.0f);
  m_fSrcSatMax = Clamp(m_fSrcSat + dSatMax, 0.1f, 1.0f);
  UpdateCenters();
}

void SColorLayerData::SetSrcColor(const QColor& colour, const QPointF& position) {
  SetSrcHSV(float(colour.hsvHueF()), float(colour.hsvSaturationF()), float(colour.valueF()), -0.05f, 0.05f, -0.2f,
            0.2f);
  m_pntSrcImagePosRel = position;
}

void SColorLayerData::UpdateCenters() {
  if (m_fSrcHueMax >= m_fSrcHueMin) m_fSrcHue = (m_fSrcHueMax + m_fSrcHueMin) / 2.0f;
  else m_fSrcHue = CMWrapHue((m_fSrcHueMax + 1.0f + m_fSrcHueMin) / 2.0f);
  m_fSrcSat = (m_fSrcSatMax + m_fSrcSatMin) / 2.0f;
}

float SColorLayerData::GetHueLowerWidth() const {
  return CMWrapHue((m_fSrcHue >= m_fSrcHueMin ? m_fSrcHue : m_fSrcHue + 1.0f) - m_fSrcHueMin);
}

float SColorLayerData::GetHueUpperWidth() const {
  return CMWrapHue((m_fSrcHueMax >= m_fSrcHue ? m_fSrcHueMax : m_fSrcHueMax + 1.0f) - m_fSrcHue);
}

void SColorLayerData::SetDstColor(const QColor& colour, const QPointF& position) {
  m_fDstHue = Clamp01(float(colour.hsvHueF()));
  m_fDstSat = Clamp01(float(colour.hsvSaturationF()));
  m_pntDstImagePosRel = position;
}

bool SColorLayerData::IsColorPartEqual(const SColorLayerData& o) const {
  return m_bInverted == o.m_bInverted && m_fSrcHue == o.m_fSrcHue && m_fSrcHueMin == o.m_fSrcHueMin &&
         m_fSrcHueMax == o.m_fSrcHueMax && m_fSrcHueReset == o.m_fSrcHueReset && m_fSrcSat == o.m_fSrcSat &&
         m_fSrcSatMin == o.m_fSrcSatMin && m_fSrcSatMax == o.m_fSrcSatMax && m_fSrcSatReset == o.m_fSrcSatReset &&
         m_fSrcVal == o.m_fSrcVal && m_fSrcValReset == o.m_fSrcValReset && m_fSrcSoftness == o.m_fSrcSoftness &&
         m_fDstHue == o.m_fDstHue && m_fDstHueReset == o.m_fDstHueReset && m_fDstSat == o.m_fDstSat &&
         m_fDstSatReset == o.m_fDstSatReset && m_fDstVal == o.m_fDstVal && m_fDstValReset == o.m_fDstValReset &&
         m_fDstSatContrast == o.m_fDstSatContrast && m_fDstValContrast == o.m_fDstValContrast;
}

void SColorLayerData::CopyColorPart(const SColorLayerData& o) {
  const bool active = m_bActive, srcFirst = m_bSrcFirstSet, dstFirst = m_bDstFirstSet, mask = m_bShowModifiedMask,
             base = m_bShowSrcBaseCtrls;
  const QPointF src = m_pntSrcImagePosRel, dst = m_pntDstImagePosRel;
  *this = o;
  m_bActive = active;
  m_bSrcFirstSet = srcFirst;
  m_bDstFirstSet = dstFirst;
  m_bShowModifiedMask = mask;
  m_bShowSrcBaseCtrls = base;
  m_pntSrcImagePosRel = src;
  m_pntDstImagePosRel = dst;
}

void SColorLayerData::Sanitize() {
  const SColorLayerData d;
  Fit(m_fSrcHue, 0.0f, 1.0f, d.m_fSrcHue);
  m_fSrcHueMin = std::isfinite(m_fSrcHueMin) ? CMWrapHue(m_fSrcHueMin) : d.m_fSrcHueMin;
  m_fSrcHueMax = std::isfinite(m_fSrcHueMax) ? CMWrapHue(m_fSrcHueMax) : d.m_fSrcHueMax;
  Fit(m_fSrcHueReset, 0.0f, 1.0f, d.m_fSrcHueReset);
  Fit(m_fSrcSat, 0.0f, 1.0f, d.m_fSrcSat);
  Fit(m_fSrcSatMin, 0.0f, 1.0f, d.m_fSrcSatMin);
  Fit(m_fSrcSatMax, 0.0f, 1.0f, d.m_fSrcSatMax);
  Fit(m_fSrcSatReset, 0.0f, 1.0f, d.m_fSrcSatReset);
  Fit(m_fSrcVal, 0.0f, 1.0f, d.m_fSrcVal);
  Fit(m_fSrcValReset, 0.0f, 1.0f, d.m_fSrcValReset);
  Fit(m_fSrcSoftness, 0.0f, 1.0f, d.m_fSrcSoftness);
  Fit(m_fDstHue, 0.0f, 1.0f, d.m_fDstHue);
  Fit(m_fDstHueReset, 0.0f, 1.0f, d.m_fDstHueReset);
  Fit(m_fDstSat, 0.0f, 1.0f, d.m_fDstSat);
  Fit(m_fDstSatReset, 0.0f, 1.0f, d.m_fDstSatReset);
  Fit(m_fDstVal, 0.0f, 1.0f, d.m_fDstVal);
  Fit(m_fDstValReset, 0.0f, 1.0f, d.m_fDstValReset);
  Fit(m_fDstSatContrast, 0.0f, 1.0f, d.m_fDstSatContrast);
  Fit(m_fDstValContrast, 0.0f, 1.0f, d.m_fDstValContrast);
  for (QPointF* p : {&m_pntSrcImagePosRel, &m_pntDstImagePosRel})
    if (!std::isfinite(p->x()) || !std::isfinite(p->y())) *p = QPointF(-1.0, -1.0);
}

void SColorLayerData::WriteSettings(QSettings& s) const {
#define CM_WRITE(f) s.setValue(QLatin1String(#f), f);
  CM_LAYER_FIELDS(CM_WRITE)
#undef CM_WRITE
}

void SColorLayerData::ReadSettings(QSettings& s) {
#define CM_READ(f) Read(s, #f, f);
  CM_LAYER_FIELDS(CM_READ)
#undef CM_READ
  Sanitize();
}

namespace ColorModule {

void ClearCalcParams(SCMCalcParams& p) {
  const uint32_t mode = p.calcMode;
  std::memset(static_cast<void*>(&p), 0, sizeof(p));
  p.calcMode = mode;
}

bool CalcParamsEqual(const SCMCalcParams& a, const SCMCalcParams& b) {
  for (int k = 0; k < MP_CM_LAYER_SLOTS; ++k)
    if (a.active[k] != b.active[k] || a.hueMin[k] != b.hueMin[k] || a.hueMax[k] != b.hueMax[k] ||
        a.satMin[k] != b.satMin[k] || a.satMax[k] != b.satMax[k] || a.srcVal[k] != b.srcVal[k] ||
        a.softness[k] != b.softness[k] || a.inverted[k] != b.inverted[k] || a.dstHue[k] != b.dstHue[k] ||
        a.dstSat[k] != b.dstSat[k] || a.dstVal[k] != b.dstVal[k] || a.dstSatContrast[k] != b.dstSatContrast[k] ||
        a.dstValContrast[k] != b.dstValContrast[k])
      return false;
  return a.source == b.source && a.destination == b.destination && a.width == b.width && a.height == b.height;
}

void FillCalcParams(SCMCalcParams& p, const std::vector<SColorLayerData>& layers, int limit) {
  ClearCalcParams(p);
  const int n = std::min<int>(int(layers.size()), MP_CM_LAYER_SLOTS);
  for (int i = 0; i < n; ++i) {
    if (limit >= 0 && i >= limit) break;
    const SColorLayerData& l = layers[size_t(i)];
    if (!l.m_bActive) continue;
    p.active[i] = 1;
    p.hueMin[i] = l.m_fSrcHueMin;
    p.hueMax[i] = l.m_fSrcHueMax;
    p.satMin[i] = l.m_fSrcSatMin;
    p.satMax[i] = l.m_fSrcSatMax;
    p.srcVal[i] = l.m_fSrcVal;
    p.softness[i] = l.m_fSrcSoftness;
    p.inverted[i] = l.m_bInverted ? 1 : 0;
    p.dstHue[i] = l.m_fDstHue;
    p.dstSat[i] = l.m_fDstSat;
    p.dstVal[i] = l.m_fDstVal;
    p.dstSatContrast[i] = l.m_fDstSatContrast;
    p.dstValContrast[i] = l.m_fDstValContrast;
  }
}

void WriteLayers(QSettings& s, const std::vector<SColorLayerData>& layers) {
  std::puts("ColorModule::CColorControls::tSave()");
  s.setValue(QStringLiteral("Layer"), int(layers.size()));
  for (size_t i = 0; i < layers.size(); ++i) {
    const QString group = GroupName(int(i));
    if (group.isEmpty()) continue;
    s.beginGroup(group);
    layers[i].WriteSettings(s);
    s.endGroup();
  }
}

void WriteLayerFile(QSettings& s, const std::vector<SColorLayerData>& layers) {
  s.setValue(QStringLiteral("VersionMajor"), 1);
  s.setValue(QStringLiteral("VersionMinor"), 0);
  WriteLayers(s, layers);
  s.sync();
}

bool WriteLayerFile(const QString& path, const std::vector<SColorLayerData>& layers) {
  return WriteSettingsFile(path, [&](QSettings& s) {
    s.setValue(QStringLiteral("VersionMajor"), 1);
    s.setValue(QStringLiteral("VersionMinor"), 0);
    WriteLayers(s, layers);
  });
}

std::vector<SColorLayerData> ReadLayers(QSettings& s) {
  std::puts("ColorModule::CColorControls::tLoad()");
  std::vector<SColorLayerData> layers;
  const int count = std::clamp(s.value(QStringLiteral("Layer"), 0).toInt(), 0, MP_CM_LAYER_SLOTS);
  for (int i = 0; i < count; ++i) {
    SColorLayerData d;
    s.beginGroup(GroupName(i));
    d.ReadSettings(s);
    s.endGroup();
    layers.push_back(d);
  }
  return layers;
}

bool ReadLayerFile(QSettings& s, std::vector<SColorLayerData>* layers) {
  if (s.value(QStringLiteral("VersionMajor"), -1).toInt() != 1) return false;
  *layers = ReadLayers(s);
  return true;
}

}  // namespace ColorModule
