#pragma once
// The compare dock's interface: the calls the main window makes, every one
// pure; the dock of this folder implements it.

#include <QDockWidget>

class ICompareDock : public QDockWidget {
  Q_OBJECT
 public:
  explicit ICompareDock(QWidget* parent);
  // True when it refreshed (it does so only while visible).
  virtual bool UpdateIfVisible() = 0;
  virtual void Reset() = 0;
  // Keeps `locked` in m_bLocked.
  virtual void SetUpdateLocked(bool locked, bool refresh) = 0;
  virtual void UpdateLayout(bool floating) = 0;
  bool m_bLocked = false;
 Q_SIGNALS:
  void SigClosed();

 protected:
  void closeEvent(QCloseEvent* event) override;
};
