#pragma once
// The geometry painter as the main window calls it.
// Its own implementation behaves as on a freshly started program; the
// window of this folder derives from it.

#include "windows/common/child_window.h"

class IGeometryPainter : public IChildWindow {
  Q_OBJECT
 public:
  explicit IGeometryPainter(QWidget* parent);
  virtual void UpdateIfVisible() {}
};
