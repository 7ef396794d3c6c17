#include "windows/timeline/timeline.h"

#include <QCloseEvent>

ITimelineHost::~ITimelineHost() = default;

CTimelineDockBase::CTimelineDockBase(const QString& title, QWidget* parent) : QDockWidget(title, parent) {}

void CTimelineDockBase::closeEvent(QCloseEvent* event) {
  Q_EMIT SigClosed();
  QDockWidget::closeEvent(event);
}
