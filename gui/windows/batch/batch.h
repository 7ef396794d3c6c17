#pragma once
// The batch window as the main window calls it.
// Its own implementation behaves as on a freshly started program; the
// window of this folder derives from it.

#include <QString>
#include <QStringList>

#include "windows/common/child_window.h"

class IBatchWindow : public IChildWindow {
  Q_OBJECT
 public:
  explicit IBatchWindow(QWidget* parent);
  virtual void setSourcePath(const QString& path) { m_strSourcePath = path; }
  QString m_strSourcePath;
  // The mode of a start (0 batch processing, 1 image-data browser), whether
  // the preset selector is hidden, and what the user picked to open.
  virtual void setBrowserMode(int mode) { m_iBrowserMode = mode; }
  virtual void setPresetSelectorHidden(bool hidden) { m_bPresetSelectorHidden = hidden; }
  virtual QStringList pathsToOpen() const { return {}; }
  int m_iBrowserMode = 0;
  bool m_bPresetSelectorHidden = false;
};
