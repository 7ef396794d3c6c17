#include "windows/exif/exif.h"

#include <QCloseEvent>

IExifDock::IExifDock(const QString& title, QWidget* parent) : HDRDockWidget(title, parent) {}

void IExifDock::closeEvent(QCloseEvent* event) {
  Q_EMIT closeClicked();
  HDRDockWidget::closeEvent(event);
}
