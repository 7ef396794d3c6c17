#pragma once
// Base of every label that shows an image and lets the user point into it:
// an inner margin, conversions between widget pixels and relative
// coordinates, a frame in the theme's border colour and the theme's
// background colours for painting.

#include <QColor>
#include <QLabel>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace GUI {

class CBaseLabel : public QLabel {
  Q_OBJECT
 public:
  explicit CBaseLabel(QWidget* parent);

  void SetMargin(float margin);
  float Margin() const { return m_fMargin; }
  QRect GetContentsRect() const;
  QRectF GetContentsRectF() const;
  QRectF GetPixmapRect() const;
  QRectF GetDrawRectF() const;
  QRect GetDrawRect() const;

  QPointF ToRelativeContentsPos(QPointF p) const;
  QPointF ToRelativeContentsPosInt(QPoint p) const;
  QPointF ToRelativePos(QPoint p) const;
  // x / contents width and y / contents height, each held to 0..1.
  QPointF ToRelativeDrawPos(QPointF p) const;

  void DrawStyledFrame(QPainter* painter) const;
  QColor StyleBackgroundColor() const;
  QColor StyleBackground2Color() const;

 private:
  float m_fMargin = 0.0f;
};

}  // namespace GUI
