#include "windows/geometry/geometry.h"

IGeometryPainter::IGeometryPainter(QWidget* parent)
    : IChildWindow(parent, QStringLiteral("geometry_painter_window")) {}
