#pragma once
// The crop window's interface: the calls the main window makes, every one
// pure; the window of this folder implements it.

#include "files/result_writer.h"
#include "windows/common/child_window.h"

class CShortcutManager;

// The crop window's answer: left without cropping, or the crop data of the
// chosen rectangle.
struct SCropResult {
  bool bLeftWithoutCrop = true;
  SCropData crop;
};

class ICropWindow : public CChildWindow {
  Q_OBJECT
 public:
  explicit ICropWindow(QWidget* parent);
  virtual SCropResult ShowCrop(int mode) = 0;
  // A project reset is Reset(true, false).
  using CChildWindow::Reset;
  virtual void Reset(bool resetData, bool creation) = 0;
  virtual void SetShortcuts(CShortcutManager* manager) = 0;
};
