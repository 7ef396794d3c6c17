#pragma once
// The EXIF dock as the main window calls it.
// Its own implementation behaves as on a freshly started program; the
// window of this folder derives from it.

#include <QString>
#include "kit/dockwidget.h"
#include "windows/common/signal_types.h"

class CExposure;

class IExifDock : public HDRDockWidget {
  Q_OBJECT
 public:
  IExifDock(const QString& title, QWidget* parent);
  void dockTitle(QString&) override {}
  virtual void showExposure(CExposure* exposure) { m_pShown = exposure; }
  virtual void resetSections() {}
  CExposure* m_pShown = nullptr;
 Q_SIGNALS:
  void closeClicked();

 protected:
  void closeEvent(QCloseEvent* event) override;
};
