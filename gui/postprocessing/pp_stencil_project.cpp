#include "postprocessing/pp_stencil_project.h"

#include <QSettings>

#include <algorithm>
#include <cmath>

#include "windows/stencil/stencil_painter.h"

namespace {

const QString kPrefix = QStringLiteral("PostProcessingDock/");

QString StencilKey(unsigned i, const char* key) {
  return kPrefix + QStringLiteral("Stencil%1/").arg(i) + QLatin1String(key);
}

// A stored number counts only when it reads as a finite value.
template <class T>
void Read(const QSettings& s, const QString& key, T* value) {
  if (!s.contains(key)) return;
  bool ok = false;
  const double v = s.value(key).toDouble(&ok);
  if (ok && std::isfinite(v)) *value = T(v);
}

void ReadBool(const QSettings& s, const QString& key, bool* value) {
  if (!s.contains(key)) return;
  const QString text = s.value(key).toString().trimmed().toLower();
  if (text == QLatin1String("true") || text == QLatin1String("1")) *value = true;
  else if (text == QLatin1String("false") || text == QLatin1String("0")) *value = false;
}

}  // namespace

void SaveStencilProjectKeys(QSettings& settings, CStencilPainter& painter, bool active) {
  const unsigned count = painter.GetStencilCount();
  settings.setValue(kPrefix + QStringLiteral("StencilAmount"), count);
  for (unsigned i = 0; i < count; ++i) {
    const SStencil& s = painter.GetStencil(i);
    settings.setValue(StencilKey(i, "srcx"), s.fPntSrcPosRel.x());
    settings.setValue(StencilKey(i, "srcy"), s.fPntSrcPosRel.y());
    settings.setValue(StencilKey(i, "radius"), s.fRadiusRel);
    settings.setValue(StencilKey(i, "opacity"), s.fOpacity);
    settings.setValue(StencilKey(i, "dstx"), s.fPntDstPosRel.x());
    settings.setValue(StencilKey(i, "dsty"), s.fPntDstPosRel.y());
    settings.setValue(StencilKey(i, "findbestmatch"), s.bFindBestMatch);
  }
  settings.setValue(kPrefix + QStringLiteral("StencilActive"), active);
}

void LoadStencilProjectKeys(QSettings& settings, CStencilPainter& painter, bool* active) {
  painter.Clear();
  bool ok = false;
  const qlonglong stored = settings.value(kPrefix + QStringLiteral("StencilAmount"), 0).toLongLong(&ok);
  // Only the painter's slots can hold stencils: a larger count reads no further.
  const unsigned count = ok ? unsigned(std::clamp<qlonglong>(stored, 0, eMAX_STENCILS)) : 0u;
  for (unsigned i = 0; i < count; ++i) {
    SStencil s;
    double x = s.fPntSrcPosRel.x(), y = s.fPntSrcPosRel.y();
    Read(settings, StencilKey(i, "srcx"), &x);
    Read(settings, StencilKey(i, "srcy"), &y);
    s.fPntSrcPosRel = QPointF(x, y);
    Read(settings, StencilKey(i, "radius"), &s.fRadiusRel);
    Read(settings, StencilKey(i, "opacity"), &s.fOpacity);
    x = s.fPntDstPosRel.x();
    y = s.fPntDstPosRel.y();
    Read(settings, StencilKey(i, "dstx"), &x);
    Read(settings, StencilKey(i, "dsty"), &y);
    s.fPntDstPosRel = QPointF(x, y);
    ReadBool(settings, StencilKey(i, "findbestmatch"), &s.bFindBestMatch);
    painter.SetStencil(i, s);
  }
  if (active) ReadBool(settings, kPrefix + QStringLiteral("StencilActive"), active);
}
