#include "kit/line.h"

#include "kit/style_manager.h"

namespace GUI {

CLine::CLine(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::HLine);
  setFrameShadow(QFrame::Plain);
  setObjectName(QStringLiteral("CLine"));
}

void CLine::showEvent(QShowEvent* event) {
  const QString sheet =
      ExpandStyleSheet(QStringLiteral("#CLine { background-color:#STYLE_BOXCOLOR; color:#STYLE_BORDERCOLOR; }"));
  if (sheet != styleSheet()) setStyleSheet(sheet);
  QFrame::showEvent(event);
}

}  // namespace GUI
