#pragma once
// The EXIF dock's base class (not an interface): the calls the main window makes,
// each answered as on a freshly started program, the stand-in while the
// window is not built; the window of this folder derives from it.

#include <QString>
#include "kit/dockwidget.h"
#include "windows/common/signal_types.h"

class CExposure;

class CExifDockBase : public HDRDockWidget {
  Q_OBJECT
 public:
  CExifDockBase(const QString& title, QWidget* parent);
  void dockTitle(QString&) override {}
  virtual void showExposure(CExposure* exposure) { m_pShown = exposure; }
  virtual void resetSections() {}
  CExposure* m_pShown = nullptr;
 Q_SIGNALS:
  void closeClicked();

 protected:
  void closeEvent(QCloseEvent* event) override;
};
