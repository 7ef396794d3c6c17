#include "windows/exif/exif.h"

#include <QCloseEvent>

CExifDockBase::CExifDockBase(const QString& title, QWidget* parent) : HDRDockWidget(title, parent) {}

void CExifDockBase::closeEvent(QCloseEvent* event) {
  Q_EMIT closeClicked();
  HDRDockWidget::closeEvent(event);
}
