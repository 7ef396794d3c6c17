#pragma once
// The position picker's points file (the clipboard "spline.ini" and saved
// curves): keys x1..x6 and y1..y6, positions relative to the picture (0..1).

#include <QPointF>
#include <QString>

#include <array>
#include <optional>
#include <span>

inline constexpr int kCurvePointCount = 6;
using CurvePoints = std::array<std::optional<QPointF>, kCurvePointCount>;

// A point whose two keys hold finite numbers, held to 0..1; any other point
// is left empty (the picker keeps what it has there).
CurvePoints ReadCurvePoints(const QString& path);
// Writes the points (x, y pairs in point order), printing each.
bool WriteCurvePoints(const QString& path, std::span<const float, 2 * kCurvePointCount> xy);
