#include "windows/geometry/geometry.h"

IGeometryPainter::IGeometryPainter(QWidget* parent)
    : CChildWindow(parent, QStringLiteral("geometry_painter_window")) {}
