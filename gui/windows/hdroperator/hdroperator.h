#pragma once
// The HDR operator dock's base class (not an interface): the calls the main window and the other windows make,
// each answered as on a freshly started program, the stand-in while the
// window is not built; the window of this folder derives from it.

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
class CHDROperatorDockBase : public HDRDockWidget {
  Q_OBJECT
 public:
  CHDROperatorDockBase(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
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
  // The operator list's entries, the current one, and a selection by its
  // text that emits no update (a batch shows the operator of its run).
  virtual QStringList operatorTexts() const { return {}; }
  virtual QString currentOperatorText() const { return {}; }
  virtual void selectOperatorText(const QString& text) { (void)text; }
  // None without the dock's controls.
  virtual std::optional<SDeGhostControls> deGhostControls() const { return std::nullopt; }
 Q_SIGNALS:
  void operatorUpdated();
  void operatorUpdatedForced();
};
