#include "windows/compare/compare.h"

#include <QCloseEvent>

ICompareDock::ICompareDock(QWidget* parent) : QDockWidget(parent) {}

void ICompareDock::closeEvent(QCloseEvent* event) {
  Q_EMIT SigClosed();
  QDockWidget::closeEvent(event);
}
