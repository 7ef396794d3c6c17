#pragma once
// The EXIF dock's interface: the calls the main window makes, every one
// pure; the dock of this folder implements it.

#include <QString>
#include "kit/dockwidget.h"
#include "windows/common/signal_types.h"

class CExposure;

class IExifDock : public HDRDockWidget {
  Q_OBJECT
 public:
  IExifDock(const QString& title, QWidget* parent);
  virtual void showExposure(CExposure* exposure) = 0;
  virtual void resetSections() = 0;
 Q_SIGNALS:
  void closeClicked();

 protected:
  void closeEvent(QCloseEvent* event) override;
};
