#include "windows/timeline/timeline.h"

#include <QCloseEvent>

ITimelineHost::~ITimelineHost() = default;

ITimelineDock::ITimelineDock(const QString& title, QWidget* parent) : QDockWidget(title, parent) {}

void ITimelineDock::closeEvent(QCloseEvent* event) {
  Q_EMIT SigClosed();
  QDockWidget::closeEvent(event);
}
