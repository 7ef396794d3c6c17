#include "kit/baselabel.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "kit/helpers_geometry.h"
#include "kit/style_manager.h"

namespace GUI {
namespace {

QColor PlaceholderColor(const char* placeholder) {
  QColor colour(Qt::black);
  StyleColor(QLatin1String(placeholder), colour);
  return colour;
}

}  // namespace

CBaseLabel::CBaseLabel(QWidget* parent) : QLabel(parent) {}

void CBaseLabel::SetMargin(float margin) { m_fMargin = margin > 0.0f ? margin : 0.0f; }

QRect CBaseLabel::GetContentsRect() const { return contentsRect(); }

QRectF CBaseLabel::GetContentsRectF() const { return QRectF(contentsRect()); }

QRectF CBaseLabel::GetPixmapRect() const {
  const QPixmap pm = pixmap();
  if (pm.isNull()) return QRectF(0, 0, 0, 0);
  return QRectF(QPointF(0, 0), QSizeF(pm.size()));
}

QRectF CBaseLabel::GetDrawRectF() const {
  const QRectF r = GetContentsRectF();
  const double m = m_fMargin;
  if (r.width() > 2 * m && r.height() > 2 * m)
    return QRectF(r.x() + m, r.y() + m, r.width() - 2 * m, r.height() - 2 * m);
  return QRectF(0, 0, 0, 0);
}

QRect CBaseLabel::GetDrawRect() const {
  // The margin counts in whole pixels, rounded up, so that the integer area
  // never exceeds the float one.
  const int m = int(std::ceil(m_fMargin));
  const QRect r = contentsRect();
  if (!Helper::IsRectLargerThan(r, QSize(2 * m, 2 * m))) return QRect();
  return QRect(r.x() + m, r.y() + m, r.width() - 2 * m, r.height() - 2 * m);
}

QPointF CBaseLabel::ToRelativeContentsPos(QPointF p) const {
  const double w = contentsRect().width(), h = contentsRect().height();
  if (!(w > 0) || !(h > 0)) return QPointF(0, 0);
  return QPointF(Helper::MiddleOfThree(p.x() / w, 0.0, 1.0), Helper::MiddleOfThree(p.y() / h, 0.0, 1.0));
}

QPointF CBaseLabel::ToRelativeContentsPosInt(QPoint p) const { return ToRelativeContentsPos(QPointF(p)); }

QPointF CBaseLabel::ToRelativePos(QPoint p) const {
  const QRect r = contentsRect();
  if (!r.isValid() || r.width() <= 0 || r.height() <= 0) return QPointF(0, 0);
  const float x = float(p.x()) / float(r.width());
  const float y = float(p.y()) / float(r.height());
  return QPointF(Helper::MiddleOfThree(x, 0.0f, 1.0f), Helper::MiddleOfThree(y, 0.0f, 1.0f));
}

void CBaseLabel::DrawStyledFrame(QPainter* painter) const {
  painter->save();
  const QRect r = contentsRect();
  if (r.left() <= r.right() && r.top() <= r.bottom()) {
    QColor colour;
    if (StyleColor(QStringLiteral("STYLE_BORDERCOLOR"), colour)) {
      QPen pen(colour, 1, Qt::SolidLine);
      painter->setPen(pen);
      painter->drawLine(r.right(), r.bottom(), r.left(), r.bottom());
      painter->drawLine(r.right(), r.bottom(), r.right(), r.top());
      painter->drawLine(r.left(), r.top(), r.right(), r.top());
      painter->drawLine(r.left(), r.top(), r.left(), r.bottom());
    }
  }
  painter->restore();
}

QPointF CBaseLabel::ToRelativeDrawPos(QPointF p) const {
  const QRect c = contentsRect();
  if (c.width() < 1 || c.height() < 1) return QPointF(0, 0);
  return QPointF(std::clamp(p.x() / c.width(), 0.0, 1.0), std::clamp(p.y() / c.height(), 0.0, 1.0));
}

QColor CBaseLabel::StyleBackgroundColor() const { return PlaceholderColor("STYLE_BACKGROUND"); }

QColor CBaseLabel::StyleBackground2Color() const { return PlaceholderColor("STYLE_BACKGROUND+2"); }

}  // namespace GUI
