#include "formats/curve_points.h"

#include <QSettings>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/settings_file.h"

CurvePoints ReadCurvePoints(const QString& path) {
  CurvePoints points;
  const QSettings ini(path, QSettings::IniFormat);
  for (int k = 1; k <= kCurvePointCount; ++k) {
    const QString xk = QStringLiteral("x%1").arg(k), yk = QStringLiteral("y%1").arg(k);
    if (!ini.contains(xk) || !ini.contains(yk)) continue;
    bool okX = false, okY = false;
    const float x = ini.value(xk).toFloat(&okX), y = ini.value(yk).toFloat(&okY);
    if (!okX || !okY || !std::isfinite(x) || !std::isfinite(y)) continue;
    points[size_t(k - 1)] = QPointF(std::clamp(x, 0.0f, 1.0f), std::clamp(y, 0.0f, 1.0f));
  }
  return points;
}

bool WriteCurvePoints(const QString& path, std::span<const float, 2 * kCurvePointCount> xy) {
  const bool written = UpdateSettingsFile(path, [&](QSettings& ini) {
    for (int k = 1; k <= kCurvePointCount; ++k) {
      const float x = xy[size_t(2 * (k - 1))], y = xy[size_t(2 * (k - 1) + 1)];
      ini.setValue(QStringLiteral("x%1").arg(k), x);
      ini.setValue(QStringLiteral("y%1").arg(k), y);
      std::printf("x%d: %g - y%d: %g\n", k, double(x), k, double(y));
    }
  });
  std::fflush(stdout);
  return written;
}
