#pragma once
// The geometry painter's base class (not an interface): the calls the main window makes,
// each answered as on a freshly started program, the stand-in while the
// window is not built; the window of this folder derives from it.

#include "windows/common/child_window.h"

class HDRPositionPicker;

class CGeometryPainterBase : public CChildWindow {
  Q_OBJECT
 public:
  explicit CGeometryPainterBase(QWidget* parent);
  virtual void UpdateIfVisible() {}
  using CChildWindow::Show;
  // Runs the painter on a position picker's geometry, the operator named by
  // `text`; true when the user took the geometry over.
  virtual bool Show(HDRPositionPicker* picker, const QString& text) {
    (void)picker;
    (void)text;
    return false;
  }
};
