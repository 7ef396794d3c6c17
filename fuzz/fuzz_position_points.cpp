// The position picker's points file: six points read from whatever bytes
// the file holds, written back and read again.
#include <QFile>

#include <array>
#include <cstddef>
#include <cstdint>

#include "formats/curve_points.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vexo_fuzz::EnsureCoreApplication();
  const QString path = vexo_fuzz::Home() + QStringLiteral("/points.ini");
  if (!vexo_fuzz::WriteFile(path, data, size)) return 0;
  const CurvePoints points = ReadCurvePoints(path);
  // Every point read lies inside the picture; written back, it reads the same.
  std::array<float, 2 * kCurvePointCount> xy{};
  for (size_t k = 0; k < points.size(); ++k) {
    if (!points[k]) continue;
    const QPointF p = *points[k];
    if (!(p.x() >= 0.0 && p.x() <= 1.0 && p.y() >= 0.0 && p.y() <= 1.0)) __builtin_trap();
    xy[2 * k] = float(p.x());
    xy[2 * k + 1] = float(p.y());
  }
  const QString again = vexo_fuzz::Home() + QStringLiteral("/points_again.ini");
  QFile::remove(again);
  if (!WriteCurvePoints(again, xy)) return 0;
  const CurvePoints back = ReadCurvePoints(again);
  for (size_t k = 0; k < points.size(); ++k) {
    if (!back[k]) __builtin_trap();  // every point is written
    if (points[k] && *back[k] != *points[k]) __builtin_trap();
  }
  return 0;
}
