#pragma once
// The RAW development window's base class (not an interface): the calls the main window makes,
// each answered as on a freshly started program, the stand-in while the
// window is not built; the window of this folder derives from it.

#include "exposure/exposure_services.h"
#include "windows/common/child_window.h"

class CRawDevelopmentWindowBase : public CChildWindow {
  Q_OBJECT
 public:
  explicit CRawDevelopmentWindowBase(QWidget* parent);
  // "Fenster immer anzeigen"
  virtual bool isShowAlwaysChecked() const { return false; }
  virtual bool isConfirmed() const { return m_bConfirmed; }
  virtual void resetToDefaults() {}
  // The options the loaders read (a fresh program's without the window).
  virtual SRawDevelopmentOptions options() const { return SRawDevelopmentOptions(); }
  // Takes the HDR operator dock's de-ghosting values.
  virtual void syncFromOperatorDock() {}
  // The checked states of the option groups, kept around a hand-over.
  virtual void saveGroupStates() {}
  virtual void restoreGroupStates() {}
  virtual void uncheckAllGroups() {}
  // The subject chosen for the images, 0 for none, 1..9.
  virtual int imageType() const { return 0; }
  bool m_bConfirmed = true;
};
