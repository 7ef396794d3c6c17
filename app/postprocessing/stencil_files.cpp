#include "postprocessing/stencil_files.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

#include "core/settings_file.h"

namespace {

const QString kInUse = QStringLiteral("m_bInUse");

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

// "true"/"1" and "false"/"0" in any case, or a stored boolean.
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

const QString kPrefix = QStringLiteral("PostProcessingDock/");

QString ProjectKey(unsigned i, const char* key) {
  return kPrefix + QStringLiteral("Stencil%1/").arg(i) + QLatin1String(key);
}

// A stored number counts only when it reads as a finite value.
template <class T>
void ReadProjectNumber(const QSettings& s, const QString& key, T* value) {
  if (!s.contains(key)) return;
  bool ok = false;
  const double v = s.value(key).toDouble(&ok);
  if (ok && std::isfinite(v)) *value = T(v);
}

// "true"/"1" and "false"/"0" in any case; anything else reads as missing.
std::optional<bool> ReadProjectBool(const QSettings& s, const QString& key) {
  if (!s.contains(key)) return std::nullopt;
  const QString text = s.value(key).toString().trimmed().toLower();
  if (text == QLatin1String("true") || text == QLatin1String("1")) return true;
  if (text == QLatin1String("false") || text == QLatin1String("0")) return false;
  return std::nullopt;
}

}  // namespace

void SStencil::Save(QSettings& settings) const {
  settings.setValue(QStringLiteral("bFindBestMatch"), bFindBestMatch);
  settings.setValue(QStringLiteral("fRadiusRel"), fRadiusRel);
  settings.setValue(QStringLiteral("fOpacity"), fOpacity);
  settings.setValue(QStringLiteral("fPntDstPosRel"), fPntDstPosRel);
  settings.setValue(QStringLiteral("fPntSrcPosRel"), fPntSrcPosRel);
}

void SStencil::Load(const QSettings& settings) {
  ReadBool(settings, QStringLiteral("bFindBestMatch"), &bFindBestMatch);
  ReadFloat(settings, QStringLiteral("fRadiusRel"), &fRadiusRel);
  ReadFloat(settings, QStringLiteral("fOpacity"), &fOpacity);
  ReadPoint(settings, QStringLiteral("fPntDstPosRel"), &fPntDstPosRel);
  ReadPoint(settings, QStringLiteral("fPntSrcPosRel"), &fPntSrcPosRel);
}

bool WriteStencilExchangeFile(const QString& path, const TStencilSlotRecords& records) {
  // Committed whole: the previous file stays until the new one is complete.
  return WriteSettingsFile(path, [&](QSettings& settings) {
    settings.setValue(QStringLiteral("VersionMajor"), 1);
    settings.setValue(QStringLiteral("VersionMinor"), 0);
    settings.beginGroup(QStringLiteral("Stencils"));
    settings.setValue(QStringLiteral("eMAX_STENCILS"), int(eMAX_STENCILS));
    for (unsigned i = 0; i < unsigned(eMAX_STENCILS); ++i) {
      if (!records[i]) continue;
      settings.beginGroup(SlotGroup(i));
      settings.setValue(kInUse, true);
      records[i]->Save(settings);
      settings.endGroup();
    }
    settings.endGroup();
  });
}

SStencilImport ReadStencilExchangeFile(const QString& path) {
  SStencilImport result;
  // The settings class reads a copy without the serialised values that could
  // make it reserve more than the file holds (only points are kept).
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return result;
  const QByteArray bytes = WithoutUnboundedValues(file.readAll());
  file.close();
  QTemporaryDir copyFolder;
  const QString copy = copyFolder.filePath(QStringLiteral("stencils.sec"));
  QFile written(copy);
  if (!copyFolder.isValid() || !written.open(QIODevice::WriteOnly) || written.write(bytes) != bytes.size())
    return result;
  written.close();
  QSettings settings(copy, QSettings::IniFormat);
  bool ok = false;
  const int major = settings.value(QStringLiteral("VersionMajor"), -1).toInt(&ok);
  if (!ok || major != 1) return result;
  (void)settings.value(QStringLiteral("VersionMinor"));
  settings.beginGroup(QStringLiteral("Stencils"));
  const int count = settings.value(QStringLiteral("eMAX_STENCILS"), 0).toInt(&ok);
  if (!ok || count < 1 || count > eMAX_STENCILS) {
    result.eResult = EStencilImport::eNoStencils;
    return result;
  }
  // Every slot by its index; the free ones drop out, so the index order stays.
  for (unsigned i = 0; i < unsigned(eMAX_STENCILS); ++i) {
    settings.beginGroup(SlotGroup(i));
    bool inUse = false;
    ReadBool(settings, kInUse, &inUse);
    if (inUse) {
      SStencil s;
      s.Load(settings);
      result.stencils.push_back(s);
    }
    settings.endGroup();
  }
  result.eResult = EStencilImport::eLoaded;
  return result;
}

void WriteStencilProjectKeys(QSettings& settings, const std::vector<SStencil>& stencils, bool active) {
  const unsigned count = unsigned(stencils.size());
  settings.setValue(kPrefix + QStringLiteral("StencilAmount"), count);
  for (unsigned i = 0; i < count; ++i) {
    const SStencil& s = stencils[i];
    settings.setValue(ProjectKey(i, "srcx"), s.fPntSrcPosRel.x());
    settings.setValue(ProjectKey(i, "srcy"), s.fPntSrcPosRel.y());
    settings.setValue(ProjectKey(i, "radius"), s.fRadiusRel);
    settings.setValue(ProjectKey(i, "opacity"), s.fOpacity);
    settings.setValue(ProjectKey(i, "dstx"), s.fPntDstPosRel.x());
    settings.setValue(ProjectKey(i, "dsty"), s.fPntDstPosRel.y());
    settings.setValue(ProjectKey(i, "findbestmatch"), s.bFindBestMatch);
  }
  settings.setValue(kPrefix + QStringLiteral("StencilActive"), active);
}

SStencilProjectKeys ReadStencilProjectKeys(const QSettings& settings) {
  SStencilProjectKeys keys;
  bool ok = false;
  const qlonglong stored = settings.value(kPrefix + QStringLiteral("StencilAmount"), 0).toLongLong(&ok);
  // Only the painter's slots can hold stencils: a larger count reads no further.
  const unsigned count = ok ? unsigned(std::clamp<qlonglong>(stored, 0, eMAX_STENCILS)) : 0u;
  keys.stencils.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    SStencil s;
    double x = s.fPntSrcPosRel.x(), y = s.fPntSrcPosRel.y();
    ReadProjectNumber(settings, ProjectKey(i, "srcx"), &x);
    ReadProjectNumber(settings, ProjectKey(i, "srcy"), &y);
    s.fPntSrcPosRel = QPointF(x, y);
    ReadProjectNumber(settings, ProjectKey(i, "radius"), &s.fRadiusRel);
    ReadProjectNumber(settings, ProjectKey(i, "opacity"), &s.fOpacity);
    x = s.fPntDstPosRel.x();
    y = s.fPntDstPosRel.y();
    ReadProjectNumber(settings, ProjectKey(i, "dstx"), &x);
    ReadProjectNumber(settings, ProjectKey(i, "dsty"), &y);
    s.fPntDstPosRel = QPointF(x, y);
    if (const std::optional<bool> b = ReadProjectBool(settings, ProjectKey(i, "findbestmatch")))
      s.bFindBestMatch = *b;
    keys.stencils.push_back(s);
  }
  keys.active = ReadProjectBool(settings, kPrefix + QStringLiteral("StencilActive"));
  return keys;
}
