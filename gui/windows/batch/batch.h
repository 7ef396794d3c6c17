#pragma once
// The batch window's base class (not an interface): the calls the main window makes,
// each answered as on a freshly started program, the stand-in while the
// window is not built; the window of this folder derives from it.

#include <QString>
#include <QStringList>

#include "windows/common/child_window.h"

class CBatchWindowBase : public CChildWindow {
  Q_OBJECT
 public:
  explicit CBatchWindowBase(QWidget* parent);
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
