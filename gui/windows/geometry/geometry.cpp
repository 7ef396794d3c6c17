#include "windows/geometry/geometry.h"

CGeometryPainterBase::CGeometryPainterBase(QWidget* parent)
    : CChildWindow(parent, QStringLiteral("geometry_painter_window")) {}
