#pragma once
// The RAW module window as the main window calls it.
// Its own implementation behaves as on a freshly started program; the
// window of this folder derives from it.

#include "windows/common/child_window.h"

class IRawModule : public IChildWindow {
  Q_OBJECT
 public:
  explicit IRawModule(QWidget* parent);
  // Runs the RAW adjustment window modally on the loaded series.
  virtual void ShowOnSeries() { Show(); }
};
