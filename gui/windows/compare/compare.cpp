#include "windows/compare/compare.h"

#include <QCloseEvent>

CCompareDockBase::CCompareDockBase(QWidget* parent) : QDockWidget(parent) {}

void CCompareDockBase::closeEvent(QCloseEvent* event) {
  Q_EMIT SigClosed();
  QDockWidget::closeEvent(event);
}
