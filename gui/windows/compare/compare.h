#pragma once
// The compare dock as the main window calls it.
// Its own implementation behaves as on a freshly started program; the
// window of this folder derives from it.

#include <QDockWidget>

class ICompareDock : public QDockWidget {
  Q_OBJECT
 public:
  explicit ICompareDock(QWidget* parent);
  // True when it refreshed (it does so only while visible).
  virtual bool UpdateIfVisible() { return false; }
  virtual void Reset() {}
  virtual void SetUpdateLocked(bool locked, bool refresh) {
    m_bLocked = locked;
    (void)refresh;
  }
  virtual void UpdateLayout(bool floating) { (void)floating; }
  bool m_bLocked = false;
 Q_SIGNALS:
  void SigClosed();

 protected:
  void closeEvent(QCloseEvent* event) override;
};
