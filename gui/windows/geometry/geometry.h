#pragma once
// The geometry painter as the main window calls it.
// Its own implementation behaves as on a freshly started program; the
// window of this folder derives from it.

#include "windows/common/child_window.h"

class HDRPositionPicker;

class IGeometryPainter : public IChildWindow {
  Q_OBJECT
 public:
  explicit IGeometryPainter(QWidget* parent);
  virtual void UpdateIfVisible() {}
  using IChildWindow::Show;
  // Runs the painter on a position picker's geometry, the operator named by
  // `text`; true when the user took the geometry over.
  virtual bool Show(HDRPositionPicker* picker, const QString& text) {
    (void)picker;
    (void)text;
    return false;
  }
};
