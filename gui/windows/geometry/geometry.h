#pragma once
// The geometry painter's interface: the calls the main window makes, every
// one pure; the window of this folder implements it.

#include "windows/common/child_window.h"

class HDRPositionPicker;

class IGeometryPainter : public CChildWindow {
  Q_OBJECT
 public:
  explicit IGeometryPainter(QWidget* parent);
  virtual void UpdateIfVisible() = 0;
  using CChildWindow::Show;
  // Runs the painter on a position picker's geometry, the operator named by
  // `text`; true when the user took the geometry over.
  virtual bool Show(HDRPositionPicker* picker, const QString& text) = 0;
};
