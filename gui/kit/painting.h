#pragma once
// Painting helpers for the overlays of image views (crop frames, stencil
// circles, markers, guide lines). A shadowed figure is drawn twice: first one
// pixel down and right in a dark grey, then in the painter's own pen, so it
// stays visible on light and dark image content.

#include <QColor>
#include <QLine>
#include <QPoint>
#include <QPointF>
#include <QRect>

class QPainter;
class QPixmap;

namespace GUI {

inline constexpr unsigned kShadowColor = 0x2E2E2E;

// Plain figures; none changes the pen. Angles in degrees.
void DrawArc(QPainter* painter, QPoint centre, int radius, int startDegrees, int spanDegrees);
void DrawCircle(QPainter* painter, QPoint centre, int radius);
void DrawCircleF(QPainter* painter, QPointF centre, float radius);
void DrawArcF(QPainter* painter, QPointF centre, float radius, float startDegrees, float spanDegrees);
void DrawCrossHair(QPainter* painter, QPointF centre, float size);  // an X
void DrawCross(QPainter* painter, QPointF centre, float size);      // a plus sign

// Figures that save the painter state and restore it at the end.
void DrawRectOutline(QPainter* painter, QRect rect, QColor colour);
void DrawRectEdges(QPainter* painter, QRect rect, QColor topLeftColour, QColor bottomRightColour);
void DrawPolygon(QPainter* painter, const QPoint* points, int count);

// Shadowed figures; penWidth > 0 sets the shadow pen's width, else the
// painter pen's width is kept.
void DrawShadowedLine(QPainter* painter, QLine line, int penWidth);
void DrawShadowedArcAt(QPainter* painter, QPoint centre, int radius, int startDegrees, int spanDegrees,
                       int penWidth);
void DrawShadowedArc(QPainter* painter, QRect rect, int startDegrees, int spanDegrees, int penWidth);
void DrawShadowedCircle(QPainter* painter, QPoint centre, int radius, int penWidth);
void DrawShadowedCrossHair(QPainter* painter, QPointF centre, float size, int penWidth);
void DrawShadowedCross(QPainter* painter, QPointF centre, float size, int penWidth);

bool IsValidPixmap(const QPixmap* pixmap);
bool IsLeftButton(int button);
bool IsRightButton(int button);

}  // namespace GUI
