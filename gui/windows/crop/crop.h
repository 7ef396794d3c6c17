#pragma once
// The crop window's base class (not an interface): the calls the main window makes,
// each answered as on a freshly started program, the stand-in while the
// window is not built; the window of this folder derives from it.

#include "files/result_writer.h"
#include "windows/common/child_window.h"

class CShortcutManager;

// The crop window's answer: left without cropping, or the crop data of the
// chosen rectangle.
struct SCropResult {
  bool bLeftWithoutCrop = true;
  SCropData crop;
};

class CCropWindowBase : public CChildWindow {
  Q_OBJECT
 public:
  explicit CCropWindowBase(QWidget* parent);
  virtual SCropResult ShowCrop(int mode);
  void Reset() override { Reset(true, false); }
  virtual void Reset(bool resetData, bool creation) {
    (void)resetData;
    (void)creation;
  }
  virtual void SetShortcuts(CShortcutManager* manager) { (void)manager; }
};
