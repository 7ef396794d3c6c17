#include "kit/opacity.h"

#include <QPainter>
#include <QStyleOptionGroupBox>
#include <QTextOption>

namespace GUI {

COpacityLabel::COpacityLabel(const QString& text, QWidget* parent) : COpacityBase<QLabel>(parent) {
  setText(text);
}

void COpacityLabel::SetStyle(const QString& styleSheet) { m_strStyleSheet = styleSheet; }

void COpacityLabel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setOpacity(m_fOpacity);
  const QRect r = contentsRect();
  painter.drawText(QRectF(r.x(), r.y(), r.width(), r.height()), text(), QTextOption());
}

void COpacityLabel::showEvent(QShowEvent* event) {
  if (!m_strStyleSheet.isEmpty() && m_strStyleSheet != styleSheet()) setStyleSheet(m_strStyleSheet);
  QLabel::showEvent(event);
}

COpacityGroupBox::COpacityGroupBox(QWidget* parent) : COpacityBase<QGroupBox>(parent) {}

void COpacityGroupBox::paintEvent(QPaintEvent* /*event*/) {
  QStyleOptionGroupBox option;
  initStyleOption(&option);
  QPainter painter(this);
  painter.setOpacity(m_fOpacity);
  style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
}

}  // namespace GUI
