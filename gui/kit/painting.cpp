#include "kit/painting.h"

#include <QPainter>
#include <QPixmap>

#include "kit/screen.h"

namespace GUI {
namespace {

QRect SquareAround(QPoint c, int r) { return QRect(QPoint(c.x() - r, c.y() - r), QPoint(c.x() + r, c.y() + r)); }
QRectF SquareAroundF(QPointF c, float r) { return QRectF(c.x() - r, c.y() - r, 2.0 * r, 2.0 * r); }
QPointF RoundedCentre(QPointF c) { return QPointF(RoundHalfAway(c.x()), RoundHalfAway(c.y())); }

// Saves the state, draws the figure moved by (+1, +1) in the shadow pen, then
// at its place in the painter's pen, and restores the state.
template <class Figure>
void DrawShadowed(QPainter* painter, int penWidth, Figure figure) {
  painter->save();
  const QPen pen = painter->pen();
  QPen shadow = pen;
  shadow.setColor(QColor::fromRgb(kShadowColor));
  if (penWidth > 0) shadow.setWidth(penWidth);
  painter->setPen(shadow);
  figure(1);
  painter->setPen(pen);
  figure(0);
  painter->restore();
}

void CrossHairLines(QPainter* painter, QPointF centre, float size) {
  const QPointF c = RoundedCentre(centre);
  const double s = size / 2.0f;
  painter->drawLine(QLineF(c.x() - s, c.y() - s, c.x() + s, c.y() + s));
  painter->drawLine(QLineF(c.x() + s, c.y() - s, c.x() - s, c.y() + s));
}

void CrossLines(QPainter* painter, QPointF centre, float size) {
  const QPointF c = RoundedCentre(centre);
  const double s = size / 2.0f;
  painter->drawLine(QLineF(c.x() - s, c.y(), c.x() + s, c.y()));
  painter->drawLine(QLineF(c.x(), c.y() - s, c.x(), c.y() + s));
}

bool IsValidRect(const QRect& r) { return r.left() <= r.right() && r.top() <= r.bottom(); }

}  // namespace

void DrawArc(QPainter* painter, QPoint centre, int radius, int startDegrees, int spanDegrees) {
  if (radius > 0) painter->drawArc(SquareAround(centre, radius), startDegrees * 16, spanDegrees * 16);
}

void DrawCircle(QPainter* painter, QPoint centre, int radius) {
  if (radius > 0) painter->drawEllipse(SquareAround(centre, radius));
}

void DrawCircleF(QPainter* painter, QPointF centre, float radius) {
  if (radius > 0.0f) painter->drawEllipse(SquareAroundF(centre, radius));
}

void DrawArcF(QPainter* painter, QPointF centre, float radius, float startDegrees, float spanDegrees) {
  if (radius > 0.0f)
    painter->drawArc(SquareAroundF(centre, radius), RoundHalfAway(startDegrees * 16.0f),
                     RoundHalfAway(spanDegrees * 16.0f));
}

void DrawCrossHair(QPainter* painter, QPointF centre, float size) { CrossHairLines(painter, centre, size); }

void DrawCross(QPainter* painter, QPointF centre, float size) { CrossLines(painter, centre, size); }

void DrawRectOutline(QPainter* painter, QRect rect, QColor colour) {
  painter->save();
  if (IsValidRect(rect)) {
    painter->setPen(QPen(colour, 0, Qt::SolidLine));
    painter->drawRect(QRect(rect.topLeft(), QSize(rect.width() - 1, rect.height() - 1)));
  }
  painter->restore();
}

void DrawRectEdges(QPainter* painter, QRect rect, QColor topLeftColour, QColor bottomRightColour) {
  painter->save();
  if (IsValidRect(rect)) {
    const int l = rect.left(), t = rect.top();
    const int r = l + rect.width() - 1, b = t + rect.height() - 1;
    painter->setPen(QPen(bottomRightColour, 0, Qt::SolidLine));
    painter->drawLine(r, t, r, b);
    painter->drawLine(l, b, r, b);
    painter->setPen(QPen(topLeftColour, 0, Qt::SolidLine));
    painter->drawLine(l, t, r, t);
    painter->drawLine(l, t, l, b);
  }
  painter->restore();
}

void DrawPolygon(QPainter* painter, const QPoint* points, int count) {
  painter->save();
  if (count > 0) painter->drawPolygon(points, count, Qt::OddEvenFill);
  painter->restore();
}

void DrawShadowedLine(QPainter* painter, QLine line, int penWidth) {
  DrawShadowed(painter, penWidth, [&](int d) { painter->drawLine(line.translated(d, d)); });
}

void DrawShadowedArcAt(QPainter* painter, QPoint centre, int radius, int startDegrees, int spanDegrees,
                       int penWidth) {
  DrawShadowed(painter, penWidth,
               [&](int d) { DrawArc(painter, centre + QPoint(d, d), radius, startDegrees, spanDegrees); });
}

void DrawShadowedArc(QPainter* painter, QRect rect, int startDegrees, int spanDegrees, int penWidth) {
  DrawShadowed(painter, penWidth,
               [&](int d) { painter->drawArc(rect.translated(d, d), startDegrees * 16, spanDegrees * 16); });
}

void DrawShadowedCircle(QPainter* painter, QPoint centre, int radius, int penWidth) {
  if (radius <= 0) return;
  DrawShadowed(painter, penWidth, [&](int d) { DrawCircle(painter, centre + QPoint(d, d), radius); });
}

void DrawShadowedCrossHair(QPainter* painter, QPointF centre, float size, int penWidth) {
  DrawShadowed(painter, penWidth, [&](int d) { CrossHairLines(painter, centre + QPointF(d, d), size); });
}

void DrawShadowedCross(QPainter* painter, QPointF centre, float size, int penWidth) {
  DrawShadowed(painter, penWidth, [&](int d) { CrossLines(painter, centre + QPointF(d, d), size); });
}

bool IsValidPixmap(const QPixmap* pixmap) { return pixmap && !pixmap->isNull(); }
bool IsLeftButton(int button) { return button == 1; }
bool IsRightButton(int button) { return button == 2; }

}  // namespace GUI
