#pragma once
// The RAW development window's interface: the calls the main window makes,
// every one pure; the window of this folder implements it.

#include "exposure/exposure_services.h"
#include "windows/common/child_window.h"

class IRawDevelopmentWindow : public CChildWindow {
  Q_OBJECT
 public:
  explicit IRawDevelopmentWindow(QWidget* parent);
  // "Fenster immer anzeigen"
  virtual bool isShowAlwaysChecked() const = 0;
  virtual bool isConfirmed() const = 0;
  virtual void resetToDefaults() = 0;
  // The options the loaders read.
  virtual SRawDevelopmentOptions options() const = 0;
  // Takes the HDR operator dock's de-ghosting values.
  virtual void syncFromOperatorDock() = 0;
  // The checked states of the option groups, kept around a hand-over.
  virtual void saveGroupStates() = 0;
  virtual void restoreGroupStates() = 0;
  virtual void uncheckAllGroups() = 0;
  // The subject chosen for the images, 0 for none, 1..9.
  virtual int imageType() const = 0;
  bool m_bConfirmed = true;
};
