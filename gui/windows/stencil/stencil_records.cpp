#include "windows/stencil/stencil_records.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "core/settings_file.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kInUse = QStringLiteral("m_bInUse");

// NaN goes to the lower bound.
float Limit(float v, float lo, float hi) {
  if (!(v >= lo)) return lo;
  return v > hi ? hi : v;
}

// A value read from a file counts only when it is a finite number.
bool ReadFloat(const QSettings& s, const QString& key, float* out) {
  if (!s.contains(key)) return false;
  bool ok = false;
  const float v = s.value(key).toFloat(&ok);
  if (!ok || !std::isfinite(v)) return false;
  *out = v;
  return true;
}

bool ReadPoint(const QSettings& s, const QString& key, QPointF* out) {
  if (!s.contains(key)) return false;
  const QVariant v = s.value(key);
  if (v.metaType().id() != QMetaType::QPointF && v.metaType().id() != QMetaType::QPoint) return false;
  const QPointF p = v.toPointF();
  if (!std::isfinite(p.x()) || !std::isfinite(p.y())) return false;
  *out = p;
  return true;
}

bool ReadBool(const QSettings& s, const QString& key, bool* out) {
  if (!s.contains(key)) return false;
  const QVariant v = s.value(key);
  const QString text = v.toString().trimmed().toLower();
  if (text == QLatin1String("true") || text == QLatin1String("1")) *out = true;
  else if (text == QLatin1String("false") || text == QLatin1String("0")) *out = false;
  else if (v.metaType().id() == QMetaType::Bool) *out = v.toBool();
  else return false;
  return true;
}

QString SlotGroup(unsigned i) { return QStringLiteral("Stencil%1").arg(i); }

}  // namespace

void SStencil::Save(QSettings& settings) const {
  settings.setValue(QStringLiteral("bFindBestMatch"), bFindBestMatch);
  settings.setValue(QStringLiteral("fRadiusRel"), fRadiusRel);
  settings.setValue(QStringLiteral("fOpacity"), fOpacity);
  settings.setValue(QStringLiteral("fPntDstPosRel"), fPntDstPosRel);
  settings.setValue(QStringLiteral("fPntSrcPosRel"), fPntSrcPosRel);
}

void SStencil::Load(QSettings& settings) {
  ReadBool(settings, QStringLiteral("bFindBestMatch"), &bFindBestMatch);
  ReadFloat(settings, QStringLiteral("fRadiusRel"), &fRadiusRel);
  ReadFloat(settings, QStringLiteral("fOpacity"), &fOpacity);
  ReadPoint(settings, QStringLiteral("fPntDstPosRel"), &fPntDstPosRel);
  ReadPoint(settings, QStringLiteral("fPntSrcPosRel"), &fPntSrcPosRel);
}

QPointF& SStencilHandle::Point() {
  return m_iKind == eSOURCE ? m_pSlot->m_Stencil.fPntSrcPosRel : m_pSlot->m_Stencil.fPntDstPosRel;
}

const QPointF& SStencilHandle::Point() const {
  return m_iKind == eSOURCE ? m_pSlot->m_Stencil.fPntSrcPosRel : m_pSlot->m_Stencil.fPntDstPosRel;
}

void SStencilSlot::Save(QSettings& settings, unsigned i) const {
  if (!m_bInUse) return;
  settings.beginGroup(SlotGroup(i));
  settings.setValue(kInUse, true);
  m_Stencil.Save(settings);
  settings.endGroup();
}

void SStencilSlot::Load(QSettings& settings, unsigned i) {
  settings.beginGroup(SlotGroup(i));
  ReadBool(settings, kInUse, &m_bInUse);
  if (m_bInUse) m_Stencil.Load(settings);
  settings.endGroup();
}

void CreateStencilSlots(TStencilSlots& set, CStencilLabel* owner) {
  for (auto& slot : set) slot = std::make_unique<SStencilSlot>(owner);
}

void ClampStencil(SStencil& s, int width, int height) {
  const int W = std::max(width, 1), H = std::max(height, 1);
  const float r = Limit(s.fRadiusRel, kStencilMinRadius, kStencilMaxRadius);
  s.fRadiusRel = r;
  s.fPntDstPosRel.setX(Limit(float(s.fPntDstPosRel.x()), 0.0f, float(W - 1) / float(W)));
  s.fPntDstPosRel.setY(Limit(float(s.fPntDstPosRel.y()), 0.0f, float(H - 1) / float(H)));
  const float shortSide = float(std::min(W, H)), longSide = float(std::max(W, H));
  const float longMargin = r * shortSide / longSide;
  const float mx = W <= H ? r : longMargin;
  const float my = H <= W ? r : longMargin;
  s.fPntSrcPosRel.setX(Limit(float(s.fPntSrcPosRel.x()), mx, 1.0f - mx));
  s.fPntSrcPosRel.setY(Limit(float(s.fPntSrcPosRel.y()), my, 1.0f - my));
}

float StencilRadiusToRelative(float radius) {
  const float r = Limit(radius, kStencilMinRadius, kStencilMaxRadius);
  return Limit((r - kStencilMinRadius) / (kStencilMaxRadius - kStencilMinRadius), 0.0f, 1.0f);
}

float StencilRelativeToRadius(float relative) {
  const float v = Limit(relative, 0.0f, 1.0f);
  return Limit(kStencilMinRadius + (kStencilMaxRadius - kStencilMinRadius) * v, kStencilMinRadius,
               kStencilMaxRadius);
}

void BuildStencilList(const TStencilSlots& set, SStencilList& list) {
  list = SStencilList();
  for (const auto& slot : set) {
    if (!slot || !slot->m_bInUse) continue;
    const int n = list.iCount;
    const SStencil& s = slot->m_Stencil;
    list.afValues[0][n] = float(s.fPntDstPosRel.x());
    list.afValues[1][n] = float(s.fPntDstPosRel.y());
    list.afValues[2][n] = float(s.fPntSrcPosRel.x());
    list.afValues[3][n] = float(s.fPntSrcPosRel.y());
    list.afValues[4][n] = s.fRadiusRel;
    list.iCount = n + 1;
  }
}

void CompactStencilSlots(TStencilSlots& set) {
  size_t to = 0;
  for (size_t from = 0; from < set.size(); ++from) {
    if (!set[from]->m_bInUse) continue;
    if (from != to) {
      set[to]->Reset();
      set[to]->m_bInUse = true;
      set[to]->m_Stencil = set[from]->m_Stencil;
      set[from]->Reset();
    }
    ++to;
  }
}

bool WriteStencilFile(const QString& path, const TStencilSlots& set) {
  // Committed whole: the previous file stays until the new one is complete.
  return WriteSettingsFile(path, [&](QSettings& settings) {
    settings.setValue(QStringLiteral("VersionMajor"), 1);
    settings.setValue(QStringLiteral("VersionMinor"), 0);
    settings.beginGroup(QStringLiteral("Stencils"));
    settings.setValue(QStringLiteral("eMAX_STENCILS"), int(eMAX_STENCILS));
    for (unsigned i = 0; i < unsigned(eMAX_STENCILS); ++i) set[i]->Save(settings, i);
    settings.endGroup();
  });
}

EStencilImport ReadStencilFile(const QString& path, TStencilSlots& set) {
  // The settings class reads a copy without the serialised values that could
  // make it reserve more than the file holds (only points are kept).
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return EStencilImport::eWrongVersion;
  const QByteArray bytes = WithoutUnboundedValues(file.readAll());
  file.close();
  QTemporaryDir copyFolder;
  const QString copy = copyFolder.filePath(QStringLiteral("stencils.sec"));
  QFile written(copy);
  if (!copyFolder.isValid() || !written.open(QIODevice::WriteOnly) || written.write(bytes) != bytes.size())
    return EStencilImport::eWrongVersion;
  written.close();
  QSettings settings(copy, QSettings::IniFormat);
  bool ok = false;
  const int major = settings.value(QStringLiteral("VersionMajor"), -1).toInt(&ok);
  if (!ok || major != 1) return EStencilImport::eWrongVersion;
  (void)settings.value(QStringLiteral("VersionMinor"));
  settings.beginGroup(QStringLiteral("Stencils"));
  const int count = settings.value(QStringLiteral("eMAX_STENCILS"), 0).toInt(&ok);
  if (!ok || count < 1 || count > eMAX_STENCILS) {
    settings.endGroup();
    return EStencilImport::eNoStencils;
  }
  for (auto& slot : set) slot->Reset();
  for (unsigned i = 0; i < unsigned(eMAX_STENCILS); ++i) set[i]->Load(settings, i);
  settings.endGroup();
  CompactStencilSlots(set);
  return EStencilImport::eLoaded;
}
