#pragma once
// The compare dock's base class (not an interface): the calls the main window makes,
// each answered as on a freshly started program, the stand-in while the
// window is not built; the window of this folder derives from it.

#include <QDockWidget>

class CCompareDockBase : public QDockWidget {
  Q_OBJECT
 public:
  explicit CCompareDockBase(QWidget* parent);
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
