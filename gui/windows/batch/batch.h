#pragma once
// The batch window's interface: the calls the main window makes, every one
// pure; the window of this folder implements it.

#include <QString>
#include <QStringList>

#include "windows/common/child_window.h"

class IBatchWindow : public CChildWindow {
  Q_OBJECT
 public:
  explicit IBatchWindow(QWidget* parent);
  // Each setter keeps its value in the member below it.
  virtual void setSourcePath(const QString& path) = 0;
  QString m_strSourcePath;
  // The mode of a start (0 batch processing, 1 image-data browser), whether
  // the preset selector is hidden, and what the user picked to open.
  virtual void setBrowserMode(int mode) = 0;
  virtual void setPresetSelectorHidden(bool hidden) = 0;
  virtual QStringList pathsToOpen() const = 0;
  int m_iBrowserMode = 0;
  bool m_bPresetSelectorHidden = false;
};
