#pragma once
// The HDR operator dock as the main window and the other windows call it.
// Its own implementation behaves as on a freshly started program; the
// window of this folder derives from it.

#include <QString>
#include "kit/dockwidget.h"

// Fusion operators, dynamics and depth map of the series.
class IHDROperatorDock : public HDRDockWidget {
  Q_OBJECT
 public:
  IHDROperatorDock(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
  void dockTitle(QString&) override {}
  virtual void resetAllOperators() {}
  virtual QString getCurrentOperatorKernel() const { return QString(); }
  // 11 rows of 256 floats; the fresh dock's rows are zero.
  virtual void getOperatorParameters(float* rows) const;
  virtual void syncFromRawDevelopmentWindow() {}
  virtual void updateDynamicsLabel() {}
  virtual void setDefaultHdrPreset() {}
  virtual void resetDepthMap() {}
  // The export buttons of a hand-over naming its host application and mode.
  virtual void setExportButtonsVisible(const QString& application, const QString& mode) {
    (void)application;
    (void)mode;
  }
  // The dynamics slider's position, 0..1, that the HDR calculation reads.
  virtual float sigmoidRelativeValue() const { return 0.5f; }
 Q_SIGNALS:
  void operatorUpdated();
  void operatorUpdatedForced();
};
