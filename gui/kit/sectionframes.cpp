#include "kit/sectionframes.h"

#include <QStyle>
#include <QStyleOption>

#include "kit/style_manager.h"

namespace GUI {

CGlobalSectionFrame::CGlobalSectionFrame(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("GlobalFrame"));
}

void CGlobalSectionFrame::showEvent(QShowEvent* event) { QWidget::showEvent(event); }

CLocalSectionFrame::CLocalSectionFrame(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  QStyleOption option;
  option.initFrom(this);
  setFrameRect(QStyle::visualRect(option.direction, rect(), rect()));
  setObjectName(QStringLiteral("LocalFrame"));
}

void CLocalSectionFrame::showEvent(QShowEvent* event) {
  const QString sheet =
      ExpandStyleSheet(QStringLiteral("#LocalFrame { border: 1px solid; border-color: #STYLE_BORDERCOLOR; }"));
  if (sheet != styleSheet()) setStyleSheet(sheet);
  QWidget::showEvent(event);
}

CScrollArea::CScrollArea(QWidget* parent, bool framed) : QScrollArea(parent), m_bFramed(framed) {}

void CScrollArea::showEvent(QShowEvent* event) {
  if (m_bFramed)
    setStyleSheet(
        ExpandStyleSheet(QStringLiteral("QScrollArea { border: 1px solid; border-color: #STYLE_BORDERCOLOR; }")));
  QWidget::showEvent(event);
}

}  // namespace GUI
