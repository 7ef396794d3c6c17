#pragma once
// The HDR operator dock's interface: the calls the main window and the other
// windows make, every one pure; the dock of this folder implements it.

#include <QString>
#include <QStringList>

#include <optional>

#include "kit/dockwidget.h"

// The dock's de-ghosting controls as the RAW development window takes them
// over: the switches, the local mode's index and the sliders' positions.
struct SDeGhostControls {
  bool enabled = false, local = false, panorama = false;
  int localMode = 0;
  float blend = 0.0f, strength = 0.0f, gradient = 0.0f, gradientMinimum = 0.0f;
};

// Fusion operators, dynamics and depth map of the series.
class IHDROperatorDock : public HDRDockWidget {
  Q_OBJECT
 public:
  IHDROperatorDock(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
  virtual void resetAllOperators() = 0;
  virtual QString getCurrentOperatorKernel() const = 0;
  // 11 rows of 256 floats.
  virtual void getOperatorParameters(float* rows) const = 0;
  virtual void syncFromRawDevelopmentWindow() = 0;
  virtual void updateDynamicsLabel() = 0;
  virtual void setDefaultHdrPreset() = 0;
  virtual void resetDepthMap() = 0;
  // The export buttons of a hand-over naming its host application and mode.
  virtual void setExportButtonsVisible(const QString& application, const QString& mode) = 0;
  // The dynamics slider's position, 0..1, that the HDR calculation reads.
  virtual float sigmoidRelativeValue() const = 0;
  // The operator list's entries, the current one, and a selection by its
  // text that emits no update (a batch shows the operator of its run).
  virtual QStringList operatorTexts() const = 0;
  virtual QString currentOperatorText() const = 0;
  virtual void selectOperatorText(const QString& text) = 0;
  // None without the dock's controls.
  virtual std::optional<SDeGhostControls> deGhostControls() const = 0;
 Q_SIGNALS:
  void operatorUpdated();
  void operatorUpdatedForced();
};
